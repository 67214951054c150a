#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as mono float samples at Rate per second, made once and never changed, so the mixer
// can read it from the audio thread without locks.
class AudioClip {
public:
    static constexpr int Rate = 44100;

    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples);

    const std::string& Name() const noexcept { return name_; }
    const std::vector<float>& Samples() const noexcept { return samples_; }
    int Length() const noexcept { return static_cast<int>(samples_.size()); }
    float Seconds() const noexcept { return static_cast<float>(samples_.size()) / Rate; }

    AudioClip(std::string name, std::vector<float> samples)
        : name_(std::move(name)), samples_(std::move(samples)) {}

private:
    std::string name_;
    std::vector<float> samples_;
};

} // namespace engine
