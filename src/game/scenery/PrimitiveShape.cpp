/*
 * Keeps an object's mesh in step with a set of shape parameters. Update takes a snapshot of them,
 * compares it with the one from the last build, and rebuilds when they differ or when the mesh
 * itself has been replaced. A new parameter therefore has to be added in several places that must
 * agree: the copy constructor, Current, the member Same and the matching case in Rebuild.
 */
#include "game/scenery/PrimitiveShape.h"

#include "toolkit/Msh.h"

namespace {
bool Same(const engine::Vector3& a, const engine::Vector3& b) {
    // Exact comparison without tolerance, so the smallest edit counts as a change. A NaN never
    // equals itself and would cause a rebuild on each Update.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Tf& a, const Tf& b) {
    return Same(a.t, b.t) && Same(a.r, b.r) && Same(a.s, b.s);
}
} // namespace

// Takes over the parameters only. The mesh and the record of the last build are not copied from
// other, so the new object does not mistake other's build for its own.
PrimitiveShape::PrimitiveShape(const PrimitiveShape& other) : MB(other) {
    type = other.type;
    isVertexNormal = other.isVertexNormal;
    t = other.t;
    boxSize = other.boxSize;
    cylinderVertices = other.cylinderVertices;
    cylinderRadius = other.cylinderRadius;
    cylinderDepth = other.cylinderDepth;
    coneVertices = other.coneVertices;
    coneRadius1 = other.coneRadius1;
    coneRadius2 = other.coneRadius2;
    coneDepth = other.coneDepth;
    uvSphereSegments = other.uvSphereSegments;
    uvSphereRings = other.uvSphereRings;
    uvSphereRadius = other.uvSphereRadius;
    icoSphereSubdivisions = other.icoSphereSubdivisions;
    icoSphereRadius = other.icoSphereRadius;
    torusMajorSegments = other.torusMajorSegments;
    torusMinorSegments = other.torusMinorSegments;
    torusMajorRadius = other.torusMajorRadius;
    torusMinorRadius = other.torusMinorRadius;
}

PrimitiveShape::Built PrimitiveShape::Current() const {
    // Filled by position, so the order must match the fields of Built; swapping two values of the
    // same type would still compile.
    return Built{type,
                 isVertexNormal,
                 t,
                 boxSize,
                 cylinderVertices,
                 cylinderRadius,
                 cylinderDepth,
                 coneVertices,
                 coneRadius1,
                 coneRadius2,
                 coneDepth,
                 uvSphereSegments,
                 uvSphereRings,
                 uvSphereRadius,
                 icoSphereSubdivisions,
                 icoSphereRadius,
                 torusMajorSegments,
                 torusMinorSegments,
                 torusMajorRadius,
                 torusMinorRadius};
}

// A field missing from this comparison could be edited without the mesh following. The :: is
// needed because this member hides the file's helpers of the same name.
bool PrimitiveShape::Same(const Built& a, const Built& b) {
    return a.type == b.type && a.isVertexNormal == b.isVertexNormal && ::Same(a.t, b.t) &&
           ::Same(a.boxSize, b.boxSize) && a.cylinderVertices == b.cylinderVertices &&
           a.cylinderRadius == b.cylinderRadius && a.cylinderDepth == b.cylinderDepth &&
           a.coneVertices == b.coneVertices && a.coneRadius1 == b.coneRadius1 &&
           a.coneRadius2 == b.coneRadius2 && a.coneDepth == b.coneDepth &&
           a.uvSphereSegments == b.uvSphereSegments && a.uvSphereRings == b.uvSphereRings &&
           a.uvSphereRadius == b.uvSphereRadius && a.icoSphereSubdivisions == b.icoSphereSubdivisions &&
           a.icoSphereRadius == b.icoSphereRadius && a.torusMajorSegments == b.torusMajorSegments &&
           a.torusMinorSegments == b.torusMinorSegments && a.torusMajorRadius == b.torusMajorRadius &&
           a.torusMinorRadius == b.torusMinorRadius;
}

void PrimitiveShape::Update() {
    // Taken before the rebuild, so built_ records the values that were compared.
    const Built now = Current();
    // Rebuilding gives the same mesh as long as nothing changed, so it is skipped.
    if (hasBuilt_ && mesh.get() == builtMesh_ && Same(now, built_)) return;
    Rebuild();
    built_ = now;
    hasBuilt_ = true;
    // Read after Rebuild, because Init may have set the mesh. If there is still none, null is
    // recorded, and the attempt is repeated only once a parameter or the mesh changes, not on each
    // frame. The pointer is compared, never followed.
    builtMesh_ = mesh.get();
}

void PrimitiveShape::Rebuild() {
    Msh::Init(mesh, go());
    if (!mesh) return; // Init has said what the object lacks
    engine::Mesh& m = *mesh;
    switch (type) {
    case PrimitiveShapeType::Box:
        // Box and IcoSphere do not take isVertexNormal; toggling it rebuilds them from the same
        // arguments.
        Msh::Box(m, boxSize);
        break;
    case PrimitiveShapeType::Cone:
        Msh::Cone(m, coneVertices, coneRadius1, coneRadius2, coneDepth, isVertexNormal);
        break;
    case PrimitiveShapeType::Cylinder:
        // A cylinder is a cone whose two radii are equal.
        Msh::Cone(m, cylinderVertices, cylinderRadius, cylinderRadius, cylinderDepth, isVertexNormal);
        break;
    case PrimitiveShapeType::UvSphere:
        Msh::UvSphere(m, uvSphereSegments, uvSphereRings, uvSphereRadius, isVertexNormal);
        break;
    case PrimitiveShapeType::IcoSphere:
        Msh::IcoSphere(m, icoSphereSubdivisions, icoSphereRadius);
        break;
    case PrimitiveShapeType::Torus:
        Msh::Torus(m, torusMajorSegments, torusMinorSegments, torusMajorRadius, torusMinorRadius,
                   isVertexNormal);
        break;
    }
    // Comes after the switch, since t applies to whichever shape was just generated.
    Msh::UpdTf(m, t);
}
