/*
 * Replaces single components on a by-value copy, leaving the caller's vector unchanged, and
 * multiplies or divides by component; Div does not check for zero divisors.
 */
#include "toolkit/V2.h"

namespace V2 {

engine::Vector2 X(engine::Vector2 v, float x) {
    v.x = x;
    return v;
}
engine::Vector2 Y(engine::Vector2 v, float y) {
    v.y = y;
    return v;
}
engine::Vector2 Mul(const engine::Vector2& a, const engine::Vector2& b) {
    return engine::Vector2::Scale(a, b);
}
engine::Vector2 Div(const engine::Vector2& a, const engine::Vector2& b) {
    return engine::Vector2{a.x / b.x, a.y / b.y};
}

} // namespace V2
