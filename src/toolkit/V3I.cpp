/*
 * Returns integer vectors with chosen components replaced, multiplied or divided; the setters work
 * on a by-value copy, so the caller's vector stays unchanged.
 */
#include "toolkit/V3I.h"

#include "toolkit/detail/IntDiv.h"

using engine::Vector3Int;

namespace V3I {

Vector3Int X(Vector3Int v, int x) {
    v.x = x;
    return v;
}
Vector3Int Y(Vector3Int v, int y) {
    v.y = y;
    return v;
}
Vector3Int Z(Vector3Int v, int z) {
    v.z = z;
    return v;
}
Vector3Int Xy(Vector3Int v, int x, int y) {
    v.x = x;
    v.y = y;
    return v;
}
Vector3Int Xz(Vector3Int v, int x, int z) {
    v.x = x;
    v.z = z;
    return v;
}
Vector3Int Yz(Vector3Int v, int y, int z) {
    v.y = y;
    v.z = z;
    return v;
}
Vector3Int Mul(const Vector3Int& a, const Vector3Int& b) {
    return Vector3Int::Scale(a, b);
}
// Each axis is divided on its own, so one zero divisor leaves the others intact: (7, -7, 5) by (2,
// 2, 0) gives (3, -3, 0).
Vector3Int Div(const Vector3Int& a, const Vector3Int& b) {
    return Vector3Int{toolkit_detail::IntDiv(a.x, b.x), toolkit_detail::IntDiv(a.y, b.y),
                      toolkit_detail::IntDiv(a.z, b.z)};
}

} // namespace V3I
