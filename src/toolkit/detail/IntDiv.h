#pragma once

#include <cstdint>

namespace toolkit_detail {

// Truncating int division for the integer vectors: a divisor of 0 yields 0, and INT_MIN / -1
// wraps to INT_MIN like the other int results instead of trapping.
inline int IntDiv(int a, int b) {
    if (b == 0) return 0;
    if (b == -1) return static_cast<int>(0u - static_cast<std::uint32_t>(a));
    return a / b;
}

} // namespace toolkit_detail
