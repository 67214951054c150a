/*
 * Gives a filter its private mesh copy on demand; later calls reuse it.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
    if (!own_) {
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : Mesh::Create();
        own_ = true;
    }
    return mesh_;
}

} // namespace engine
