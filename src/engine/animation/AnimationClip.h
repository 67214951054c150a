#pragma once

#include <string>
#include <string_view>

namespace engine {

class AnimationClip {
public:
    explicit AnimationClip(std::string_view name = {}, float length = 1.0f) : name_(name), length_(length) {}
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

private:
    std::string name_;
    float length_;
};

} // namespace engine
