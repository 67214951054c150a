#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

// A path of child indexes below an object: a list of indexes, or a text in which every run of
// digits is one index and anything else separates them ("1/0", "x1y0z" and {1, 0} are the same
// path; "" is the empty path, the object itself). It views the caller's data without copying,
// so it lives only for the call it is passed to.
class ChildPath {
public:
    ChildPath() noexcept = default;
    ChildPath(const char* text) noexcept : text_(text ? text : "") {}
    ChildPath(std::string_view text) noexcept : text_(text) {}
    ChildPath(const std::string& text) noexcept : text_(text) {}
    // A braced list is copied (up to kInline indexes; a longer one leads nowhere).
    ChildPath(std::initializer_list<int> idx) noexcept;
    ChildPath(const std::vector<int>& idx) noexcept : idx_(idx.data()), n_(idx.size()), isIdx_(true) {}

    // The transform reached by walking down from `from`; null when an index has no child.
    engine::Transform* Walk(engine::Transform* from) const;

    static constexpr std::size_t kInline = 16;

private:
    std::array<int, kInline> inline_{};
    std::string_view text_;
    const int* idx_ = nullptr;
    std::size_t n_ = 0;
    bool isIdx_ = false;
    bool isInline_ = false; // the indexes are in inline_ (copies stay valid)
};
