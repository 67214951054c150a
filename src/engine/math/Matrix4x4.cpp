/*
 * Builds, combines, inverts and applies 4x4 transforms. The factories start from the identity or
 * from zero and fill in only the entries that differ; TRS builds on Rotate, and LookAt on TRS.
 * Inverse and Determinant share one cofactor computation. Code that indexes m directly relies on
 * column-major storage, where m[12] to m[14] hold the translation, while the call operator takes
 * (row, col).
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Guards the row and column accessors, where a bad index would read or write outside m or in the
// wrong element. The call operator makes no such check.
void CheckIndex(int i) {
    if (i < 0 || i > 3) throw std::out_of_range("Matrix4x4 row/column out of range");
}
} // namespace

Vector4 Matrix4x4::GetColumn(int col) const {
    CheckIndex(col);
    return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int row) const {
    CheckIndex(row);
    // Neighbouring entries of a row lie four floats apart, those of a column side by side.
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::SetColumn(int col, const Vector4& v) {
    CheckIndex(col);
    m[col * 4] = v.x, m[col * 4 + 1] = v.y, m[col * 4 + 2] = v.z, m[col * 4 + 3] = v.w;
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    CheckIndex(row);
    m[row] = v.x, m[4 + row] = v.y, m[8 + row] = v.z, m[12 + row] = v.w;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r;
    r.m[12] = v.x, r.m[13] = v.y, r.m[14] = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& qIn) {
    // The formulas below hold only for a unit quaternion; any other length would add scaling to
    // the matrix.
    const Quaternion q = qIn.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each column is the image of one axis. Example: 90 degrees about z has z = w = 0.707, so zz =
    // wz = 0.5; column 0 becomes (0, 1, 0), which takes +x to +y.
    r(0, 0) = 1.0f - 2.0f * (yy + zz), r(0, 1) = 2.0f * (xy - wz), r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz), r(1, 1) = 1.0f - 2.0f * (xx + zz), r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy), r(2, 1) = 2.0f * (yz + wx), r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r;
    r.m[0] = v.x, r.m[5] = v.y, r.m[10] = v.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    Matrix4x4 r = Rotate(rot);
    // Multiplying the rotation's columns by the scale equals Rotate * Scale without a matrix
    // product. Scaling the rows instead would apply the scale after the rotation.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r.m[12] = pos.x, r.m[13] = pos.y, r.m[14] = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDeg * Scalar::Deg2Rad * 0.5f);
    // Starting from zero matters: the identity's 1 at (3, 3) would be added to w.
    Matrix4x4 r = Zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // These two entries send z = -zNear to -1 and z = -zFar to 1 after the divide by w. Example:
    // near 1 and far 3 give -2 and -3; z = -1 yields -1 with w = 1, and z = -3 yields 3 with w =
    // 3, which is 1.
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Makes w equal to -z, the distance in front of the viewer, so the later divide shrinks far
    // objects.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // The identity's bottom row stays, so w remains 1 and no perspective arises. Example: left 0
    // and right 800 give a scale of 1/400 and an offset of -1, taking x = 0 to -1 and x = 800 to
    // 1.
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

namespace {
// Cofactor expansion shared by Inverse and Determinant (indices into column-major storage).
struct Cofactors {
    // The transposed cofactors, not yet divided by det; Inverse does that division.
    float inv[16];
    float det;
};

// Takes 16 floats in storage order. Each entry is a signed 3x3 determinant of what remains after
// dropping one row and one column, so index and sign patterns must be changed together.
Cofactors Compute(const float* a) {
    Cofactors c{};
    float* inv = c.inv;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column of the input, reusing four cofactors already computed. This
    // needs inv filled first.
    c.det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return c;
}
} // namespace

float Matrix4x4::Determinant() const {
    return Compute(m).det;
}

Matrix4x4 Matrix4x4::Inverse() const {
    Cofactors c = Compute(m);
    // Only an exact zero counts as singular, so a nearly singular matrix still yields very large
    // entries. The second test catches a determinant that overflowed or became NaN. Callers can
    // recognise failure by the zero matrix.
    if (c.det == 0.0f || !std::isfinite(c.det)) return Zero();
    Matrix4x4 r;
    const float invDet = 1.0f / c.det;
    // Example: Scale(2, 4, 5) has determinant 40 and inv[0] = 4 * 5 * 1 = 20, so the first entry
    // becomes 0.5.
    for (int i = 0; i < 16; ++i) r.m[i] = c.inv[i] * invDet;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Matrix4x4& a = *this;
    Vector3 r{a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
              a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
              a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    // For a matrix with bottom row (0, 0, 0, 1), as TRS makes, w is 1 and the result matches
    // MultiplyPoint3x4. Projection matrices need this version.
    const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    return w != 0.0f ? r / w : r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaving out column 3 keeps translation from affecting a direction. Scale still applies, so a
// unit vector may not stay one.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Quaternion Matrix4x4::Rotation() const {
    // LookRotation rebuilds an orthonormal basis from the forward and up columns.
    const Vector3 forward{m[8], m[9], m[10]};
    // In a TRS matrix, columns 2 and 1 are the rotated z and y axes times their scales.
    const Vector3 up{m[4], m[5], m[6]};
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::LossyScale() const {
    // TRS multiplies unit axes by the scale, so each column's length is the scale's absolute
    // value: -2 reads back as 2.
    return {Vector3{m[0], m[1], m[2]}.Magnitude(), Vector3{m[4], m[5], m[6]}.Magnitude(),
            Vector3{m[8], m[9], m[10]}.Magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The product gathers in a separate matrix, so operands may be the same object and operator*=
    // can assign over its left side. Applied to a vector, a * b acts with b first.
    Matrix4x4 r = Matrix4x4::Zero();
    for (int col = 0; col < 4; ++col)
        for (int k = 0; k < 4; ++k) {
            // Each result column is a sum of a's columns weighted by one column of b, so the inner
            // loop walks adjacent floats.
            const float bk = b.m[col * 4 + k];
            for (int row = 0; row < 4; ++row) r.m[col * 4 + row] += a.m[k * 4 + row] * bk;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    // Keeps w and does no perspective divide. A v.w of 1 picks up the translation, and 0 leaves it
    // out.
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        if (a.GetColumn(c) != b.GetColumn(c)) return false;
    return true;
}

} // namespace engine
