/*
 * Builds procedural meshes and writes them into an engine mesh. Each shape function fills local
 * arrays of positions, triangle indices and, for some shapes, uvs and normals, then passes them to
 * one of the VsTs writers, which clear the mesh before storing them. Writers with Rn let the mesh
 * compute its normals, and those ending in 2 first split shared vertices to get flat facets. The
 * shape functions take the mesh by reference, so Init, which creates it and attaches it to a scene
 * object, has to succeed first when its pointer is used. UpdTf works on a mesh that is already
 * filled.
 */
#include "toolkit/Msh.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Msh {

namespace {

constexpr float kDeg = 0.017453292f;

// Expands indexed data so that output entry k is the vertex ts[k] refers to: indices {0, 1, 3, 3,
// 1, 2} turn 4 vertices into 6. Indices are not checked, so each must lie inside vs and, if given,
// uv. A null uv leaves fuv untouched.
void Flatten(const Vs& vs, const Ts& ts, const Uvs* uv, Vs& fv, Uvs& fuv) {
    fv.clear();
    fv.reserve(ts.size());
    for (int i : ts) fv.push_back(vs[static_cast<std::size_t>(i)]);
    if (uv) {
        fuv.clear();
        fuv.reserve(ts.size());
        for (int i : ts) fuv.push_back((*uv)[static_cast<std::size_t>(i)]);
    }
}

// Index list for expanded vertices: corner k is simply vertex k, so n = 6 gives 0 to 5.
Ts Identity(std::size_t n) {
    Ts ts(n);
    for (std::size_t i = 0; i < n; ++i) ts[i] = static_cast<int>(i);
    return ts;
}

} // namespace

void VsTs(engine::Mesh& mesh, Vs vs, Ts ts) {
    // Clearing first keeps normals or uvs of an earlier shape from staying beside a vertex list of
    // another length.
    mesh.Clear();
    mesh.SetVertices(std::move(vs));
    mesh.SetTriangles(std::move(ts));
}
void VsTsRn(engine::Mesh& mesh, Vs vs, Ts ts) {
    VsTs(mesh, std::move(vs), std::move(ts));
    mesh.RecalculateNormals();
}
// Splits shared corners before the normals are computed, so each triangle keeps its own face
// normal and edges look hard. The vertex count grows to ts.size().
void VsTsRn2(engine::Mesh& mesh, const Vs& vs, const Ts& ts) {
    Vs fv;
    Uvs none;
    Flatten(vs, ts, nullptr, fv, none);
    VsTsRn(mesh, std::move(fv), Identity(ts.size()));
}
void VsTsUv(engine::Mesh& mesh, Vs vs, Ts ts, Uvs uv) {
    VsTs(mesh, std::move(vs), std::move(ts));
    mesh.SetUv(std::move(uv));
}
void VsTsUvRn(engine::Mesh& mesh, Vs vs, Ts ts, Uvs uv) {
    VsTsUv(mesh, std::move(vs), std::move(ts), std::move(uv));
    mesh.RecalculateNormals();
}
void VsTsUvRn2(engine::Mesh& mesh, const Vs& vs, const Ts& ts, const Uvs& uv) {
    Vs fv;
    Uvs fuv;
    Flatten(vs, ts, &uv, fv, fuv);
    VsTsUvRn(mesh, std::move(fv), Identity(ts.size()), std::move(fuv));
}
void VsTsNs(engine::Mesh& mesh, Vs vs, Ts ts, Vs ns) {
    VsTs(mesh, std::move(vs), std::move(ts));
    mesh.SetNormals(std::move(ns));
}
void VsTsNsUv(engine::Mesh& mesh, Vs vs, Ts ts, Vs ns, Uvs uv) {
    VsTsNs(mesh, std::move(vs), std::move(ts), std::move(ns));
    mesh.SetUv(std::move(uv));
}

void Init(std::shared_ptr<engine::Mesh>& mesh, GoArg go) {
    // An existing mesh is kept, which lets callers run this repeatedly without losing what they
    // built.
    if (mesh) return;
    engine::SceneObject& o = go.Go();
    auto* filter = o.GetComponent<engine::MeshFilter>();
    auto* ren = o.GetComponent<engine::MeshRenderer>();
    // Both components are checked before anything is created, so on failure the object is
    // unchanged and mesh stays null; callers must test it before dereferencing.
    if (!filter || !ren) {
        engine::Log::Error("Msh::Init: " + o.Name() + " needs a mesh filter and a mesh renderer");
        return;
    }
    mesh = engine::Mesh::Create();
    // The filter and the caller now refer to the same mesh, so shapes written later need no new
    // assignment.
    filter->SetSharedMesh(mesh);
    if (!ren->SharedMaterial()) ren->SetSharedMaterial(engine::Material::Create("Standard"));
}

// Bakes the transform into the stored vertices and normals, so a second call adds to the first
// instead of replacing it.
void UpdTf(engine::Mesh& mesh, const Tf& tf) {
    const engine::Quaternion q = engine::Quaternion::Euler(tf.r);
    Vs vs = mesh.Vertices();
    Vs ns = mesh.Normals();
    // Scale comes first, then rotation, then translation. With s = (2, 2, 2), no rotation and t =
    // (1, 0, 0), the vertex (1, 0, 0) ends at (3, 0, 0).
    for (auto& v : vs) v = q * engine::Vector3::Scale(v, tf.s) + tf.t;
    for (auto& n : ns) n = (q * n).Normalized();
    mesh.SetVertices(std::move(vs));
    mesh.SetNormals(std::move(ns));
    mesh.RecalculateBounds();
}

void Box(engine::Mesh& mesh, const engine::Vector3& size) {
    const float x = size.x / 2, y = size.y / 2, z = size.z / 2;
    using V = engine::Vector3;
    using U = engine::Vector2;
    const float t1 = 1.0f / 3, t2 = 2.0f / 3;
    // Each face owns four vertices, 24 in all, because a corner needs a different normal and uv on
    // each of its three faces. The row order must match normals and uv below.
    Vs vs = {
        V(-x, -y, z),  V(-x, y, z),   V(-x, y, -z), V(-x, -y, -z), // -x
        V(x, -y, -z),  V(x, y, -z),   V(x, y, z),   V(x, -y, z),   // +x
        V(-x, -y, z),  V(-x, -y, -z), V(x, -y, -z), V(x, -y, z),   // -y
        V(-x, y, -z),  V(-x, y, z),   V(x, y, z),   V(x, y, -z),   // +y
        V(-x, -y, -z), V(-x, y, -z),  V(x, y, -z),  V(x, -y, -z),  // -z
        V(x, -y, z),   V(x, y, z),    V(-x, y, z),  V(-x, -y, z),  // +z
    };
    const V normals[6] = {V(-1, 0, 0), V(1, 0, 0), V(0, -1, 0), V(0, 1, 0), V(0, 0, -1), V(0, 0, 1)};
    // The uvs unfold the box into a cross, four columns wide and three rows high. The middle row
    // holds -x, -z, +x and +z from left to right; -y lies below -z and +y above it.
    Uvs uv = {
        U(0, t1),     U(0, t2),     U(0.25f, t2), U(0.25f, t1), U(0.5f, t1),  U(0.5f, t2),
        U(0.75f, t2), U(0.75f, t1), U(0.25f, 0),  U(0.25f, t1), U(0.5f, t1),  U(0.5f, 0),
        U(0.25f, t2), U(0.25f, 1),  U(0.5f, 1),   U(0.5f, t2),  U(0.25f, t1), U(0.25f, t2),
        U(0.5f, t2),  U(0.5f, t1),  U(0.75f, t1), U(0.75f, t2), U(1, t2),     U(1, t1),
    };
    Vs ns;
    Ts ts;
    // f is the first vertex of a face, so f = 8 takes normals[2] and the triangles 8, 9, 11 and
    // 11, 9, 10. This order makes the cross product of a triangle's first two edges point outwards
    // for positive sizes.
    for (int f = 0; f < 24; f += 4) {
        for (int k = 0; k < 4; ++k) ns.push_back(normals[f / 4]);
        ts.insert(ts.end(), {f, f + 1, f + 3, f + 3, f + 1, f + 2});
    }
    VsTsNsUv(mesh, std::move(vs), std::move(ts), std::move(ns), std::move(uv));
}

// Frustum around the y axis, centred on the origin, with radius1 at the bottom and radius2 at the
// top. Equal radii give a cylinder and a zero radius2 a pointed tip. Fewer than three sides leave
// the mesh empty.
void Cone(engine::Mesh& mesh, int V, float radius1, float radius2, float depth, bool isVertexNormal) {
    if (V < 3) {
        mesh.Clear();
        return;
    }
    Vs vs;
    Uvs uv;
    vs.reserve(static_cast<std::size_t>(4 * V + 2));
    uv.reserve(vs.capacity());
    const float hd = depth / 2;
    for (int j = 0; j < V; ++j) {
        const float th = 360.0f / V * j * kDeg, c = std::cos(th), s = std::sin(th);
        const engine::Vector3 bottom(c * radius1, -hd, s * radius1), top(c * radius2, hd, s * radius2);
        // Step j owns vertices 4j to 4j + 3: side bottom, side top, cap bottom, cap top. Separate
        // copies for side and caps let smooth normals run round the side without bending over the
        // rim.
        vs.insert(vs.end(), {bottom, top, bottom, top});
        const float u = static_cast<float>(j) / V;
        // The side fills the lower half of the texture; the bottom cap is a circle around (0.75,
        // 0.75) and the top cap one around (0.25, 0.75).
        uv.insert(uv.end(), {engine::Vector2(u, 0), engine::Vector2(u, 0.5f),
                             engine::Vector2(0.75f + 0.25f * c, 0.75f - 0.25f * s),
                             engine::Vector2(0.25f + 0.25f * c, 0.75f + 0.25f * s)});
    }
    // The first side pair is repeated at 4V and 4V + 1 with u = 1. Without it the last side quad
    // would run the texture backwards from its u to 0.
    vs.push_back(vs[0]);
    vs.push_back(vs[1]);
    uv.push_back(engine::Vector2(1, 0));
    uv.push_back(engine::Vector2(1, 0.5f));
    Ts ts;
    ts.reserve(static_cast<std::size_t>(6 * V + 6 * (V - 2)));
    for (int j = 0; j < V; ++j) {
        const int b = 4 * j;
        // The last step reaches the repeated pair: with V = 3, j = 2 gives 8, 9, 12 and 12, 9, 13.
        ts.insert(ts.end(), {b, b + 1, b + 4, b + 4, b + 1, b + 5});
    }
    // Each cap is a fan of V - 2 triangles from step 0's cap vertex. The top fan swaps its last
    // two corners so that it faces up while the bottom one faces down.
    for (int j = 0; j < V - 2; ++j) ts.insert(ts.end(), {2, 4 * j + 6, 4 * j + 10});
    for (int j = 0; j < V - 2; ++j) ts.insert(ts.end(), {3, 4 * j + 11, 4 * j + 7});
    if (isVertexNormal)
        VsTsUvRn(mesh, std::move(vs), std::move(ts), std::move(uv));
    else
        VsTsUvRn2(mesh, vs, ts, uv);
}

// Stacks R - 1 rings between the poles, each with S segments. Fewer than 3 segments or 2 bands
// leave the mesh empty.
void UvSphere(engine::Mesh& mesh, int S, int R, float radius, bool isVertexNormal) {
    if (S < 3 || R < 2) {
        mesh.Clear();
        return;
    }
    // A ring has one vertex more than segments, as its first point is repeated with u = 1. A
    // counts the ring vertices, so pole vertices start there: S = 8, R = 4 gives C = 9, A = 27 and
    // 43 vertices in total.
    const int C = S + 1;
    const int A = C * (R - 1);
    Vs vs;
    Uvs uv;
    vs.reserve(static_cast<std::size_t>(A + 2 * S));
    for (int i = 0; i <= R - 2; ++i) {
        // The angle runs on from -90 towards -270, so rings climb from bottom to top: R = 4 gives
        // -135, -180 and -225, with heights of about -0.71, 0 and 0.71 times the radius.
        const float phi = (-90.0f - 180.0f / R * (i + 1)) * kDeg;
        for (int j = 0; j <= S; ++j) {
            const float th = 360.0f / S * j * kDeg;
            vs.push_back(
                engine::Vector3(std::cos(phi) * std::cos(th), std::sin(phi), std::cos(phi) * std::sin(th)) *
                radius);
            uv.push_back(engine::Vector2(static_cast<float>(j) / S, static_cast<float>(i + 1) / R));
        }
    }
    // Each segment gets its own copy of both poles, with u at the middle of the segment, since one
    // shared pole vertex could hold only one u.
    for (int k = 0; k < S; ++k) {
        const float u = (k + 0.5f) / S;
        vs.push_back(engine::Vector3(0, -radius, 0));
        uv.push_back(engine::Vector2(u, 0));
        vs.push_back(engine::Vector3(0, radius, 0));
        uv.push_back(engine::Vector2(u, 1));
    }
    Ts ts;
    ts.reserve(static_cast<std::size_t>(6 * S * (R - 1)));
    // Joins neighbouring rings with quads; with R = 2 there is a single ring and this adds
    // nothing.
    for (int i = 0; i <= R - 3; ++i)
        for (int j = 0; j < S; ++j)
            for (int k = 0; k < 6; ++k) ts.push_back(C * (i + UvVArr[k]) + j + UvUArr[k]);
    for (int k = 0; k < S; ++k) {
        // Bottom poles sit at A + 2k and top poles at A + 2k + 1. The top triangle takes its ring
        // corners in reverse to face outwards too.
        ts.insert(ts.end(), {A + 2 * k, k, k + 1});
        ts.insert(ts.end(), {A + 2 * k + 1, C * (R - 2) + k + 1, C * (R - 2) + k});
    }
    if (isVertexNormal) {
        Vs ns;
        ns.reserve(vs.size());
        // The sphere is centred on the origin, so a vertex's direction is its normal, and the
        // repeated seam points get matching normals.
        for (const auto& v : vs) ns.push_back(v.Normalized());
        VsTsNsUv(mesh, std::move(vs), std::move(ts), std::move(ns), std::move(uv));
    } else {
        VsTsUvRn2(mesh, vs, ts, uv);
    }
}

// Starts from an icosahedron and splits each triangle into four per pass, pushing new points out
// to the radius. The count includes the base shape: 1 or less gives 20 faces, 2 gives 80 and 3
// gives 320.
void IcoSphere(engine::Mesh& mesh, int subdivisions, float radius) {
    const float t = 1.618034f;
    Vs vs = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
             {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& v : vs) v = v.Normalized() * radius;
    Ts faces = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    std::unordered_map<std::uint64_t, int> cache;
    auto mid = [&](int p1, int p2) {
        const std::uint64_t lo = static_cast<std::uint64_t>(std::min(p1, p2));
        const std::uint64_t hi = static_cast<std::uint64_t>(std::max(p1, p2));
        // The smaller index always goes in the upper half, so the two triangles sharing an edge
        // find the same midpoint whichever way they walk it. Otherwise each would add its own
        // copy.
        const std::uint64_t key = (lo << 32) + hi;
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        const engine::Vector3 m =
            (vs[static_cast<std::size_t>(p1)] + vs[static_cast<std::size_t>(p2)]) * 0.5f;
        vs.push_back(m.Normalized() * radius);
        const int idx = static_cast<int>(vs.size()) - 1;
        cache.emplace(key, idx);
        return idx;
    };
    for (int s = 1; s < subdivisions; ++s) {
        Ts next;
        next.reserve(faces.size() * 4);
        for (std::size_t f = 0; f + 2 < faces.size(); f += 3) {
            const int a = faces[f], b = faces[f + 1], c = faces[f + 2];
            const int ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            // Three corner triangles and the middle one, all keeping the winding of the parent.
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        faces = std::move(next);
    }
    Vs ns;
    ns.reserve(vs.size());
    for (const auto& v : vs) ns.push_back(v.Normalized());
    VsTsNs(mesh, std::move(vs), std::move(faces), std::move(ns));
}

// M counts the steps round the main ring and m those round the tube; R is the distance to the
// tube's centre and r the tube's radius.
void Torus(engine::Mesh& mesh, int M, int m, float R, float r, bool isVertexNormal) {
    if (M < 3 || m < 3) {
        mesh.Clear();
        return;
    }
    Vs vs, ns;
    Uvs uv;
    // Both directions repeat their first point at the end, so u and v can reach 1 at the seams.
    const std::size_t count = static_cast<std::size_t>((m + 1) * (M + 1));
    vs.reserve(count);
    ns.reserve(count);
    uv.reserve(count);
    for (int i = 0; i <= M; ++i) {
        const float al = 360.0f / M * i;
        // The negative angle turns the tube's local x axis onto the direction of centre, so each
        // cross-section stands radially.
        const engine::Quaternion turn = engine::Quaternion::AngleAxis(-al, engine::Vector3::Up());
        const engine::Vector3 centre(std::cos(al * kDeg) * R, 0, std::sin(al * kDeg) * R);
        for (int j = 0; j <= m; ++j) {
            const float be = 360.0f / m * j * kDeg;
            const engine::Vector3 o = turn * engine::Vector3(std::cos(be) * r, std::sin(be) * r, 0);
            vs.push_back(centre + o);
            ns.push_back(o);
            uv.push_back(engine::Vector2(static_cast<float>(i) / M, static_cast<float>(j) / m));
        }
    }
    Ts ts;
    ts.reserve(static_cast<std::size_t>(6 * M * m));
    for (int i = 0; i < M; ++i)
        for (int j = 0; j < m; ++j)
            for (int k = 0; k < 6; ++k) ts.push_back((i + UvUArr[k]) * (m + 1) + j + UvVArr[k]);
    if (isVertexNormal)
        VsTsNsUv(mesh, std::move(vs), std::move(ts), std::move(ns), std::move(uv));
    else
        VsTsUvRn2(mesh, vs, ts, uv);
}

// Upright slice of a cylinder, of height h centred on dy. A segment is closed by the chord between
// the arc's ends, a sector by two walls meeting at the axis.
void SectorSegment(engine::Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n,
                   bool isSegment) {
    if (n < 1) {
        mesh.Clear();
        return;
    }
    Vs vs;
    for (int j = 0; j <= n; ++j) {
        // staAng is the middle of the arc, not its start: staAng = 90, ang = 60 and n = 2 give 60,
        // 90 and 120 degrees.
        const float a = (staAng - ang / 2 + j * ang / n) * kDeg;
        vs.push_back(engine::Vector3(std::cos(a) * r, dy - h / 2, std::sin(a) * r));
        vs.push_back(engine::Vector3(std::cos(a) * r, dy + h / 2, std::sin(a) * r));
    }
    if (!isSegment) {
        vs.push_back(engine::Vector3(0, dy - h / 2, 0));
        vs.push_back(engine::Vector3(0, dy + h / 2, 0));
    }
    // Vertices come in bottom and top pairs, with the sector's axis pair last. The outline walks
    // all pairs and the last one joins back to pair 0, which closes the wall.
    const int pairs = isSegment ? n + 1 : n + 2;
    Ts ts;
    for (int j = 0; j < pairs; ++j) {
        const int b = j == pairs - 1 ? 0 : 2 * j + 2;
        ts.insert(ts.end(), {2 * j, 2 * j + 1, b, b, 2 * j + 1, b + 1});
    }
    // The cap fans pivot on the axis pair of a sector, or on the first arc pair of a segment. A
    // sector with n = 2 has pivots 6 and 7.
    const int C = isSegment ? 0 : 2 * n + 2, C2 = isSegment ? 1 : 2 * n + 3;
    for (int l = 0; l < n; ++l) {
        ts.insert(ts.end(), {C, 2 * l, 2 * l + 2});
        ts.insert(ts.end(), {C2, 2 * l + 3, 2 * l + 1});
    }
    VsTsRn2(mesh, vs, ts);
}

// Revolves a profile around the y axis in n steps, x being the radius and y the height, and
// applies tf to the points directly.
void RotModel(engine::Mesh& mesh, bool isFill, bool isDisUv, int n, std::vector<engine::Vector2> points,
              const Tf& tf) {
    if (n < 1 || points.empty()) {
        mesh.Clear();
        return;
    }
    // Extra points on the axis at the heights of the first and last profile points close both ends
    // with discs.
    if (isFill) {
        points.insert(points.begin(), engine::Vector2(0, points.front().y));
        points.push_back(engine::Vector2(0, points.back().y));
    }
    const int K = static_cast<int>(points.size());
    const engine::Quaternion q = engine::Quaternion::Euler(tf.r);
    Vs ring;
    ring.reserve(static_cast<std::size_t>(K * n));
    for (const auto& p : points)
        for (int j = 0; j < n; ++j) {
            const float th = 360.0f / n * j * kDeg;
            const engine::Vector3 v(p.x * std::cos(th), p.y, p.x * std::sin(th));
            ring.push_back(q * engine::Vector3::Scale(v, tf.s) + tf.t);
        }
    // Profile length before each point, for distance-spread v.
    std::vector<float> before(static_cast<std::size_t>(K), 0.0f);
    for (int i = 1; i < K; ++i)
        before[static_cast<std::size_t>(i)] =
            before[static_cast<std::size_t>(i - 1)] +
            engine::Vector2::Distance(points[static_cast<std::size_t>(i)],
                                      points[static_cast<std::size_t>(i - 1)]);
    const float total = before.back();
    Vs vs;
    Uvs uv;
    vs.reserve(static_cast<std::size_t>(6 * (K - 1) * n));
    uv.reserve(vs.capacity());
    for (int i = 0; i + 1 < K; ++i) {
        const float seg = before[static_cast<std::size_t>(i + 1)] - before[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < 6; ++k) {
                // A ring stores only n points, so the last step wraps to 0. The u below uses the
                // unwrapped step and still reaches 1, which works because each quad corner becomes
                // its own vertex.
                const int point = i + UvVArr[k], step = (j + UvUArr[k]) % n;
                vs.push_back(ring[static_cast<std::size_t>(point * n + step)]);
                const float u = static_cast<float>(UvUArr[k] + j) / n;
                // A profile of no length spreads nothing (v stays 0) instead of dividing by 0.
                const float v =
                    isDisUv
                        ? (total > 0 ? (before[static_cast<std::size_t>(i)] + seg * UvVArr[k]) / total : 0)
                        : static_cast<float>(UvVArr[k] + i) / static_cast<float>(K - 1);
                uv.push_back(engine::Vector2(u, v));
            }
    }
    Ts ts = Identity(vs.size());
    VsTsUvRn(mesh, std::move(vs), std::move(ts), std::move(uv));
}

void Road(engine::Mesh& mesh, bool isLoop, const std::vector<engine::Vector3>& points,
          const engine::Vector2& size) {
    // Too few points leave the mesh as it was, unlike the other shapes, which clear it.
    if (points.size() < 2) return;
    std::vector<engine::Vector3> P = points;
    if (isLoop) P.push_back(P.front());
    const int N = static_cast<int>(P.size());
    // Turns a direction a quarter turn in the ground plane and drops its height, so the road never
    // banks: +z gives +x.
    auto perp = [](const engine::Vector3& d) { return engine::Vector3(d.z, 0, -d.x); };
    std::vector<engine::Vector3> side(static_cast<std::size_t>(N));
    engine::Vector3 S(0, 0, 0);
    for (int i = 0; i < N; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const engine::Vector3 d = i + 1 < N ? P[ui + 1] - P[ui] : P[ui] - P[ui - 1];
        // Blends the previous side vector with the new segment's perpendicular to soften turns. d
        // keeps its length, so longer segments pull harder: (1, 0, 0) plus (0, 0, -2) gives about
        // (0.45, 0, -0.89).
        S = (S + perp(d)).Normalized();
        side[ui] = S;
    }
    if (isLoop) {
        const engine::Vector3 first = (P[1] - P[0]).Normalized();
        const engine::Vector3 last =
            (P[static_cast<std::size_t>(N - 1)] - P[static_cast<std::size_t>(N - 2)]).Normalized();
        // A loop's first and last cross-sections lie on the same point, so both take one averaged
        // side vector and meet without a gap.
        const engine::Vector3 joint = perp((first + last) * 0.5f).Normalized();
        side.front() = joint;
        side.back() = joint;
    }
    const engine::Vector3 U = engine::Vector3::Up();
    const float hw = size.x / 2, hh = size.y / 2;
    Vs ring;
    ring.reserve(static_cast<std::size_t>(4 * N));
    for (int i = 0; i < N; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const engine::Vector3 w = side[ui] * hw, h = U * hh;
        // Four corners per point, in order round the cross-section; the triangle loop relies on
        // this when it wraps from corner 3 to 0.
        ring.insert(ring.end(), {P[ui] - w - h, P[ui] - w + h, P[ui] + w + h, P[ui] + w - h});
    }
    Ts ts;
    ts.reserve(static_cast<std::size_t>(24 * (N - 1) + 12));
    for (int i = 0; i + 1 < N; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 6; ++k) ts.push_back((j + UvUArr[k]) % 4 + 4 * (i + UvVArr[k]));
    const int L = 4 * N;
    ts.insert(ts.end(), {0, 1, 3, 3, 1, 2});
    ts.insert(ts.end(), {L - 1, L - 2, L - 4, L - 4, L - 2, L - 3});
    Vs vs;
    Uvs uv;
    vs.reserve(ts.size());
    uv.reserve(ts.size());
    for (std::size_t c = 0; c < ts.size(); ++c) {
        vs.push_back(ring[static_cast<std::size_t>(ts[c])]);
        // Position c in ts encodes the place on the road: 24 indices per segment, 6 per side. For
        // c = 31 that is segment 1, side 1, corner 1, so the order in which ts was filled must not
        // change.
        const std::size_t k = (c % 24) % 6;
        uv.push_back(engine::Vector2(
            static_cast<float>((c % 24) / 6 + static_cast<std::size_t>(UvUArr[k])) * 0.25f,
            static_cast<float>(c / 24 + static_cast<std::size_t>(UvVArr[k])) / static_cast<float>(N - 1)));
    }
    Ts id = Identity(vs.size());
    VsTsUvRn(mesh, std::move(vs), std::move(id), std::move(uv));
}

} // namespace Msh
