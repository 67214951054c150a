#include "toolkit/M.h"

#include <cmath>
#include <cstdint>

// Integer helpers work in unsigned arithmetic and convert back, so that results wrap like the
// 32-bit ints they are instead of overflowing into undefined behaviour.

namespace M {

int Fibonacci(int n) {
    if (n < 2) return n;
    std::uint32_t a = 0, b = 1;
    for (int i = 2; i <= n; ++i) {
        const std::uint32_t c = a + b;
        a = b;
        b = c;
    }
    return static_cast<int>(b);
}

int GCD(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    // Euclid on the magnitudes: on signed values the remainder loop can stop making progress
    // (GCD(-4, 6) would spin forever).
    std::uint32_t x = a < 0 ? 0u - static_cast<std::uint32_t>(a) : static_cast<std::uint32_t>(a);
    std::uint32_t y = b < 0 ? 0u - static_cast<std::uint32_t>(b) : static_cast<std::uint32_t>(b);
    while (x != 0 && y != 0) {
        if (x > y)
            x %= y;
        else
            y %= x;
    }
    return static_cast<int>(x == 0 ? y : x);
}

int LCM(int a, int b) {
    if (a == 0 || b == 0) return 0;
    const int product = static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    return product / GCD(a, b); // the divisor is a positive magnitude, never -1
}

int Factorial(int n) {
    std::uint32_t r = 1;
    for (int i = 2; i <= n && r != 0; ++i) r *= static_cast<std::uint32_t>(i); // 0 stays 0 (from 34!)
    return static_cast<int>(r);
}

// Float division of the int factorials: exact up to 12!, and no division by a wrapped 0 beyond.
float Permutation(int n, int k) {
    return static_cast<float>(Factorial(n)) / static_cast<float>(Factorial(n - k));
}
float Combination(int n, int k) {
    return static_cast<float>(Factorial(n)) /
           (static_cast<float>(Factorial(k)) * static_cast<float>(Factorial(n - k)));
}

bool IsPrime(int n) {
    if (n < 2) return false;
    if (n < 4) return true;
    // Testing divisors up to the square root decides the same as testing up to n / 2.
    for (std::int64_t k = 2; k * k <= n; ++k)
        if (n % k == 0) return false;
    return true;
}

int Prime(int n) {
    if (n < 0) return 2;
    int found = -1;
    for (int candidate = 2;; ++candidate)
        if (IsPrime(candidate) && ++found == n) return candidate;
}

engine::Vector2 QuadraticEquation(float a, float b, float c) {
    if (std::fabs(a) <= 0.001f) {
        if (std::fabs(b) <= 0.001f) return engine::Vector2{NaN, NaN};
        return engine::Vector2{-c / b, NaN};
    }
    const float d = b * b - 4.0f * a * c;
    if (d < 0.0f) return engine::Vector2{NaN, NaN};
    const float root = std::sqrt(d);
    return engine::Vector2{(-b + root) / (2.0f * a), (-b - root) / (2.0f * a)};
}

} // namespace M
