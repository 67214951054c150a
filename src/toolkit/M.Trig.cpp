/*
 * Offers each trigonometric function twice on top of the standard library: the plain names scale
 * their input by DegRad, or an inverse's result by RadDeg, while the Rad names pass radians
 * straight through.
 */
#include "toolkit/M.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace M {

float Sin(float f) {
    return std::sin(f * DegRad);
}
float Cos(float f) {
    return std::cos(f * DegRad);
}
float Tan(float f) {
    return std::tan(f * DegRad);
}
float Csc(float f) {
    // A zero sine divides by zero: Csc(0) gives infinity, not an error.
    return 1.0f / std::sin(f * DegRad);
}
float Sec(float f) {
    return 1.0f / std::cos(f * DegRad);
}
float Cot(float f) {
    return 1.0f / std::tan(f * DegRad);
}
float Asin(float f) {
    return std::asin(f) * RadDeg;
}
float Acos(float f) {
    return std::acos(f) * RadDeg;
}
float Atan(float f) {
    return std::atan(f) * RadDeg;
}
float Acsc(float f) {
    // Uses acsc(f) = asin(1 / f), so f = 2 gives asin(0.5) = 30 degrees; |f| < 1 gives NaN.
    return std::asin(1.0f / f) * RadDeg;
}
float Asec(float f) {
    return std::acos(1.0f / f) * RadDeg;
}
float Acot(float f) {
    // Results share the sign of f: -1 gives -45, not 135.
    return std::atan(1.0f / f) * RadDeg;
}
float Atan2(float y, float x) {
    return std::atan2(y, x) * RadDeg;
}

float RadSin(float f) {
    return std::sin(f);
}
float RadCos(float f) {
    return std::cos(f);
}
float RadTan(float f) {
    return std::tan(f);
}
float RadCsc(float f) {
    return 1.0f / std::sin(f);
}
float RadSec(float f) {
    return 1.0f / std::cos(f);
}
float RadCot(float f) {
    return 1.0f / std::tan(f);
}
float RadAsin(float f) {
    return std::asin(f);
}
float RadAcos(float f) {
    return std::acos(f);
}
float RadAtan(float f) {
    return std::atan(f);
}
float RadAcsc(float f) {
    return std::asin(1.0f / f);
}
float RadAsec(float f) {
    return std::acos(1.0f / f);
}
float RadAcot(float f) {
    return std::atan(1.0f / f);
}
float RadAtan2(float y, float x) {
    return std::atan2(y, x);
}

float PerlinNoise(float x, float y) {
    return engine::Scalar::PerlinNoise(x, y);
}

} // namespace M
