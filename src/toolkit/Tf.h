#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// A small translation-rotation-scale record: where to put something, without a scene object.
// The rotation is kept as Euler angles in degrees (z, then x, then y); q() is that rotation.
struct Tf {
    engine::Vector3 t{0.0f, 0.0f, 0.0f}; // translation
    engine::Vector3 r{0.0f, 0.0f, 0.0f}; // rotation, Euler angles in degrees
    engine::Vector3 s{1.0f, 1.0f, 1.0f}; // scale

    Tf() = default;
    explicit Tf(const engine::Vector3& t_) : t(t_) {}
    Tf(const engine::Vector3& t_, const engine::Vector3& r_) : t(t_), r(r_) {}
    Tf(const engine::Vector3& t_, const engine::Vector3& r_, const engine::Vector3& s_)
        : t(t_), r(r_), s(s_) {}
    // The quaternion is stored as its Euler angles, each in [0, 360).
    Tf(const engine::Vector3& t_, const engine::Quaternion& q_) : t(t_), r(q_.EulerAngles()) {}
    Tf(const engine::Vector3& t_, const engine::Quaternion& q_, const engine::Vector3& s_)
        : t(t_), r(q_.EulerAngles()), s(s_) {}

    engine::Quaternion q() const { return engine::Quaternion::Euler(r); }
    void Set(const engine::Vector3& t_, const engine::Vector3& r_, const engine::Vector3& s_) {
        t = t_;
        r = r_;
        s = s_;
    }

    // The point scaled by s, rotated by q, then moved by t; InvPnt undoes it.
    static engine::Vector3 Pnt(const Tf& tf, const engine::Vector3& pos);
    static engine::Vector3 InvPnt(const Tf& tf, const engine::Vector3& pos);
    // A direction rotated by a quaternion or by Euler angles.
    static engine::Vector3 Dir(const engine::Quaternion& rot, const engine::Vector3& dir);
    static engine::Vector3 Dir(const engine::Vector3& rot, const engine::Vector3& dir);
    // A point rotated about the origin by a quaternion or by Euler angles.
    static engine::Vector3 Rot(const engine::Quaternion& rot, const engine::Vector3& pos);
    static engine::Vector3 Rot(const engine::Vector3& rot, const engine::Vector3& pos);
    // tf.t turned about the point pnt around axis by ang degrees (tf itself is not changed).
    static engine::Vector3 RotAround(const Tf& tf, const engine::Vector3& pnt, const engine::Vector3& axis,
                                     float ang);
    // The rotation that looks from pos towards tar with +y up.
    static engine::Quaternion LookAt(const engine::Vector3& pos, const engine::Vector3& tar);
};
