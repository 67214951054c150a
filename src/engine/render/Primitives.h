#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace engine {

class Material;
class SceneObject;

// Built-in shapes, numbered as scripts expect them.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// Shared meshes of the built-in shapes (unit sizes: cube 1, sphere diameter 1, cylinder and
// capsule 2 high and 1 wide, plane 10 x 10 facing up, quad 1 x 1 facing -z) and objects that
// show them. Colliders are not added here: physics is the caller's choice.
struct Primitives {
    static std::shared_ptr<Mesh> GetMesh(PrimitiveType type);
    // A new object (in the scene being built or the active one) with a MeshFilter holding the
    // shared mesh and a MeshRenderer with the shared default "Standard" material.
    static SceneObject* Create(PrimitiveType type, std::string name = {});
    static const std::shared_ptr<Material>& DefaultMaterial();

    // Builders behind GetMesh, for other sizes.
    static std::shared_ptr<Mesh> Box(const Vector3& size);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Plane(float width, float depth, int cells = 10);
    static std::shared_ptr<Mesh> Quad(float width, float height);
};

} // namespace engine
