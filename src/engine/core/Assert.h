#pragma once

// Invariants: what must hold whatever the input, so that a broken one is a bug in this program.
// FR_ASSERT checks in every build and, when the condition is false, names it with the file and
// line on stderr and stops the program. Bad input is never asserted: it is reported (Result.h);
// a caller breaking a documented precondition gets an exception.
#define FR_ASSERT(condition, what)                                                                           \
    ((condition) ? static_cast<void>(0)                                                                      \
                 : ::engine::detail::AssertFailed(#condition, what, __FILE__, __LINE__))

namespace engine::detail {

[[noreturn]] void AssertFailed(const char* condition, const char* what, const char* file, int line) noexcept;

} // namespace engine::detail
