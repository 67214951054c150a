#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "game/core/MB.h"
#include "game/scenery/PrimitiveShapeType.h"
#include "toolkit/Tf.h"

#include <memory>

// Gives its object a procedural primitive mesh that follows the fields below: the mesh is
// checked every frame and rebuilt only when a field changed since the last build.
class PrimitiveShape : public MB {
public:
    PrimitiveShapeType type = PrimitiveShapeType::Box;
    bool isVertexNormal = true;
    Tf t; // baked into the vertices
    engine::Vector3 boxSize{1, 1, 1};
    int cylinderVertices = 32;
    float cylinderRadius = 0.5f;
    float cylinderDepth = 1;
    int coneVertices = 32;
    float coneRadius1 = 0.5f;
    float coneRadius2 = 0;
    float coneDepth = 1;
    int uvSphereSegments = 32;
    int uvSphereRings = 16;
    float uvSphereRadius = 0.5f;
    int icoSphereSubdivisions = 2;
    float icoSphereRadius = 0.5f;
    int torusMajorSegments = 48;
    int torusMinorSegments = 12;
    float torusMajorRadius = 0.5f;
    float torusMinorRadius = 0.125f;
    std::shared_ptr<engine::Mesh> mesh; // none until first built

    PrimitiveShape() = default;
    // A copy builds a mesh of its own instead of writing into the original's.
    PrimitiveShape(const PrimitiveShape& other);

    void Update() override;

private:
    // The fields as last built, compared every frame.
    struct Built {
        PrimitiveShapeType type;
        bool isVertexNormal;
        Tf t;
        engine::Vector3 boxSize;
        int cylinderVertices;
        float cylinderRadius, cylinderDepth;
        int coneVertices;
        float coneRadius1, coneRadius2, coneDepth;
        int uvSphereSegments, uvSphereRings;
        float uvSphereRadius;
        int icoSphereSubdivisions;
        float icoSphereRadius;
        int torusMajorSegments, torusMinorSegments;
        float torusMajorRadius, torusMinorRadius;
    };
    Built Current() const;
    static bool Same(const Built& a, const Built& b);
    void Rebuild();

    Built built_{};
    bool hasBuilt_ = false;
    const engine::Mesh* builtMesh_ = nullptr; // the mesh the last build went into
};
