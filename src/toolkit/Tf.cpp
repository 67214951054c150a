/*
 * Applies a translation-rotation-scale record to points and turns directions or positions,
 * rebuilding the quaternion from the stored Euler angles on each Pnt or InvPnt call.
 */
#include "toolkit/Tf.h"

using engine::Quaternion;
using engine::Vector3;

Vector3 Tf::Pnt(const Tf& tf, const Vector3& pos) {
    return tf.q() * Vector3::Scale(tf.s, pos) + tf.t;
}

Vector3 Tf::InvPnt(const Tf& tf, const Vector3& pos) {
    // The steps of Pnt are undone in reverse: translation, rotation, then scale. Each scale
    // component must be non-zero, since it is a divisor.
    const Vector3 p = Quaternion::Inverse(tf.q()) * (pos - tf.t);
    return Vector3{p.x / tf.s.x, p.y / tf.s.y, p.z / tf.s.z};
}

Vector3 Tf::Dir(const Quaternion& rot, const Vector3& dir) {
    return rot * dir;
}
Vector3 Tf::Dir(const Vector3& rot, const Vector3& dir) {
    return Quaternion::Euler(rot) * dir;
}
Vector3 Tf::Rot(const Quaternion& rot, const Vector3& pos) {
    return rot * pos;
}
Vector3 Tf::Rot(const Vector3& rot, const Vector3& pos) {
    return Quaternion::Euler(rot) * pos;
}

Vector3 Tf::RotAround(const Tf& tf, const Vector3& pnt, const Vector3& axis, float ang) {
    return pnt + Quaternion::AngleAxis(ang, axis) * (tf.t - pnt);
}

Quaternion Tf::LookAt(const Vector3& pos, const Vector3& tar) {
    return Quaternion::LookRotation(tar - pos, Vector3::Up());
}
