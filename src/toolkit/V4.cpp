/*
 * Builds four-component float vectors from existing ones, either by overwriting selected
 * components or by combining two vectors axis by axis. The setters take their vector by value and
 * use that copy as the result, so they need no temporary and never touch the caller's object.
 */
#include "toolkit/V4.h"

namespace V4 {

engine::Vector4 X(engine::Vector4 v, float x) {
    v.x = x;
    return v;
}
engine::Vector4 Y(engine::Vector4 v, float y) {
    v.y = y;
    return v;
}
engine::Vector4 Z(engine::Vector4 v, float z) {
    v.z = z;
    return v;
}
engine::Vector4 W(engine::Vector4 v, float w) {
    v.w = w;
    return v;
}
engine::Vector4 Xy(engine::Vector4 v, float x, float y) {
    v.x = x;
    v.y = y;
    return v;
}
engine::Vector4 Xz(engine::Vector4 v, float x, float z) {
    v.x = x;
    v.z = z;
    return v;
}
engine::Vector4 Xw(engine::Vector4 v, float x, float w) {
    v.x = x;
    v.w = w;
    return v;
}
engine::Vector4 Yz(engine::Vector4 v, float y, float z) {
    v.y = y;
    v.z = z;
    return v;
}
engine::Vector4 Yw(engine::Vector4 v, float y, float w) {
    v.y = y;
    v.w = w;
    return v;
}
engine::Vector4 Zw(engine::Vector4 v, float z, float w) {
    v.z = z;
    v.w = w;
    return v;
}
engine::Vector4 Xyz(engine::Vector4 v, float x, float y, float z) {
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}
engine::Vector4 Xyw(engine::Vector4 v, float x, float y, float w) {
    v.x = x;
    v.y = y;
    v.w = w;
    return v;
}
engine::Vector4 Xzw(engine::Vector4 v, float x, float z, float w) {
    v.x = x;
    v.z = z;
    v.w = w;
    return v;
}
engine::Vector4 Yzw(engine::Vector4 v, float y, float z, float w) {
    v.y = y;
    v.z = z;
    v.w = w;
    return v;
}
engine::Vector4 Mul(const engine::Vector4& a, const engine::Vector4& b) {
    return engine::Vector4::Scale(a, b);
}
// There is no zero check here, unlike the integer version: with IEEE floats 1 / 0 gives infinity
// and 0 / 0 gives NaN, and the other components are still computed normally.
engine::Vector4 Div(const engine::Vector4& a, const engine::Vector4& b) {
    return engine::Vector4{a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}

} // namespace V4
