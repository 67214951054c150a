#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "toolkit/GoArg.h"
#include "toolkit/Tf.h"

#include <memory>
#include <vector>

// Procedural meshes. Every builder replaces the mesh's contents (it is cleared first). Angles
// are degrees. Triangles are clockwise seen from the front, as the engine expects; "flat"
// gives every triangle corner its own vertex, so recomputed normals shade faceted.
namespace Msh {

// The corners of a grid cell (column c, row r) as two triangles: (c, r), (c, r+1), (c+1, r),
// (c+1, r), (c, r+1), (c+1, r+1): column and row offsets.
inline constexpr int UvUArr[6] = {0, 0, 1, 1, 0, 1};
inline constexpr int UvVArr[6] = {0, 1, 0, 0, 1, 1};

using Vs = std::vector<engine::Vector3>;
using Ts = std::vector<int>;
using Uvs = std::vector<engine::Vector2>;

// ---- hand-over ----
void VsTs(engine::Mesh& mesh, Vs vs, Ts ts);
void VsTsRn(engine::Mesh& mesh, Vs vs, Ts ts);                // normals recomputed
void VsTsRn2(engine::Mesh& mesh, const Vs& vs, const Ts& ts); // flat, normals recomputed
void VsTsUv(engine::Mesh& mesh, Vs vs, Ts ts, Uvs uv);
void VsTsUvRn(engine::Mesh& mesh, Vs vs, Ts ts, Uvs uv);
void VsTsUvRn2(engine::Mesh& mesh, const Vs& vs, const Ts& ts, const Uvs& uv); // flat, UVs per corner
void VsTsNs(engine::Mesh& mesh, Vs vs, Ts ts, Vs ns);
void VsTsNsUv(engine::Mesh& mesh, Vs vs, Ts ts, Vs ns, Uvs uv);

// When mesh is null: a new empty mesh, made the shared mesh of go's mesh filter; a renderer
// without material gets a new "Standard" one. go must have a mesh filter and a mesh renderer
// (without them this logs an error and leaves mesh null).
void Init(std::shared_ptr<engine::Mesh>& mesh, GoArg go);

// Bakes tf into the mesh: v -> rotate(tf.r, v * tf.s) + tf.t, n -> normalised rotate(tf.r, n).
// The mesh must have normals.
void UpdTf(engine::Mesh& mesh, const Tf& tf);

// ---- builders ----
// 24 vertices (four per face, normals along the axes, UVs in a cross), 12 triangles.
void Box(engine::Mesh& mesh, const engine::Vector3& size);
// Along y, centred: 4V + 2 vertices, 2V side and 2(V - 2) cap triangles. Equal radii give a
// cylinder. Smooth sides with isVertexNormal (the rims stay sharp), otherwise flat.
void Cone(engine::Mesh& mesh, int vertices, float radius1, float radius2, float depth, bool isVertexNormal);
// (S + 1)(R - 1) + 2S vertices, 2S(R - 1) triangles.
void UvSphere(engine::Mesh& mesh, int segments, int rings, float radius, bool isVertexNormal);
// 20 faces split into four subdivisions - 1 times; shared vertices, normals along the radius.
void IcoSphere(engine::Mesh& mesh, int subdivisions, float radius);
// Around y: (m + 1)(M + 1) vertices, 2Mm triangles.
void Torus(engine::Mesh& mesh, int majorSegments, int minorSegments, float majorRadius, float minorRadius,
           bool isVertexNormal);
// A prism over an arc of ang degrees centred on direction staAng (0 is +x, 90 is +z), of
// height h around y = dy: a pie slice (sector) or the arc cut by its chord (segment). Flat.
void SectorSegment(engine::Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n,
                   bool isSegment);
// The profile points (x = distance from the axis, y = height) turned about y in n steps, then
// placed by tf. isFill closes both ends on the axis; isDisUv spreads v by profile length. Flat.
void RotModel(engine::Mesh& mesh, bool isFill, bool isDisUv, int n, std::vector<engine::Vector2> points,
              const Tf& tf = Tf());
// A box-section strip size.x wide and size.y high along the polyline (closed with isLoop),
// with end caps. Fewer than two points leave the mesh alone. Flat.
void Road(engine::Mesh& mesh, bool isLoop, const std::vector<engine::Vector3>& points,
          const engine::Vector2& size);

} // namespace Msh
