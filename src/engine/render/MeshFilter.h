#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    // A copy shares the mesh (an own copy is made on the copy's first GetMesh()).
    MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        own_ = false;
    }
    // This filter's own copy of the mesh (an empty mesh when there is none), made on first use.
    const std::shared_ptr<Mesh>& GetMesh();

private:
    std::shared_ptr<Mesh> mesh_;
    bool own_ = false;
};

} // namespace engine
