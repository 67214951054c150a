/*
 * Integer counterpart of the V2 helpers: X and Y edit a by-value copy, while Div hands each
 * component to IntDiv instead of using a bare division.
 */
#include "toolkit/V2I.h"

#include "toolkit/detail/IntDiv.h"

using engine::Vector2Int;

namespace V2I {

Vector2Int X(Vector2Int v, int x) {
    v.x = x;
    return v;
}
Vector2Int Y(Vector2Int v, int y) {
    v.y = y;
    return v;
}
Vector2Int Mul(const Vector2Int& a, const Vector2Int& b) {
    return Vector2Int::Scale(a, b);
}
Vector2Int Div(const Vector2Int& a, const Vector2Int& b) {
    return Vector2Int{toolkit_detail::IntDiv(a.x, b.x), toolkit_detail::IntDiv(a.y, b.y)};
}

} // namespace V2I
