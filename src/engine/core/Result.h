#pragma once

#include "engine/core/Assert.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {

// Why an operation failed, in one line a person can act on ("cannot open 'x.png': No such file").
struct Failure {
    std::string why;
};
inline Failure Fail(std::string why) {
    return Failure{std::move(why)};
}

// The outcome of an operation that can fail for reasons outside the program (a file, a display,
// a driver): the value, or the Failure. Callers must look at it. Programming errors throw
// instead, and broken invariants stop at FR_ASSERT.
//
//     Result<std::unique_ptr<Window>> w = Window::Open(settings);
//     if (!w) return Fail("no window: " + w.Error());
template <class T = void> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.why)) {}

    explicit operator bool() const noexcept { return value_.has_value(); }
    bool Ok() const noexcept { return value_.has_value(); }
    // Empty when it succeeded.
    const std::string& Error() const noexcept { return error_; }

    T& Value() & {
        FR_ASSERT(value_, "the value of a failed result");
        return *value_;
    }
    const T& Value() const& {
        FR_ASSERT(value_, "the value of a failed result");
        return *value_;
    }
    T&& Value() && {
        FR_ASSERT(value_, "the value of a failed result");
        return std::move(*value_);
    }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }

private:
    std::optional<T> value_;
    std::string error_;
};

// Success carries nothing: `return {};`.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : ok_(false), error_(std::move(failure.why)) {}

    explicit operator bool() const noexcept { return ok_; }
    bool Ok() const noexcept { return ok_; }
    const std::string& Error() const noexcept { return error_; }

private:
    bool ok_ = true;
    std::string error_;
};

} // namespace engine
