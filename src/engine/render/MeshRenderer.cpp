/*
 * Looks up the MeshFilter on the same object at each call and submits its shared mesh under the
 * object's current transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderCollector.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    auto* filter = GetSceneObject().GetComponent<MeshFilter>();
    // Without a mesh the bounds shrink to a zero-size box at the object's position.
    if (!filter || !filter->SharedMesh()) return Bounds(GetTransform().Position(), Vector3(0, 0, 0));
    return RenderCollector::TransformBounds(filter->SharedMesh()->GetBounds(),
                                            GetTransform().LocalToWorldMatrix());
}

void MeshRenderer::Collect(RenderCollector& out) {
    auto* filter = GetSceneObject().GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) return;
    const Mesh& mesh = *filter->SharedMesh();
    if (mesh.Triangles().empty()) return;
    Matrix4x4 model = GetTransform().LocalToWorldMatrix();
    // Each non-null material submits the whole mesh again, so two materials mean two draws.
    for (const auto& m : SharedMaterials())
        if (m) out.Add(mesh, *m, model, *this);
}

} // namespace engine
