#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace engine {
class BoxCollider;
class Material;
class Mesh;
class SceneObject;
class Transform;
} // namespace engine

// Building blocks of the game's art (the toolkit's procedural meshes and the engine's capsule):
// shared materials by colour, meshes moved into place once
// (so a part needs no extra object for its offset), and visible parts under a parent.
namespace content::art {

// One lit material per colour, shared by every part of that colour.
std::shared_ptr<engine::Material> Lit(const engine::Color& c);
// Unlit (flames, glows, water, markers).
std::shared_ptr<engine::Material> Unlit(const engine::Color& c);
// Blended over what is behind (trails, smoke).
std::shared_ptr<engine::Material> Faded(const engine::Color& c);

// A copy of `mesh` with its vertices rotated, scaled and moved: the part's offset baked in.
std::shared_ptr<engine::Mesh> Baked(const std::shared_ptr<engine::Mesh>& mesh, const engine::Vector3& offset,
                                    const engine::Quaternion& rotation = engine::Quaternion::Identity(),
                                    const engine::Vector3& scale = engine::Vector3::One());
// The same with every vertex tinted (windows and trims painted by vertex colour).
std::shared_ptr<engine::Mesh> Tinted(std::shared_ptr<engine::Mesh> mesh, const engine::Color& c);
// Several meshes as one (one draw for a whole building or table).
std::shared_ptr<engine::Mesh> Merged(std::initializer_list<std::shared_ptr<engine::Mesh>> meshes);

// A box / sphere / capsule / cylinder mesh of that size, its centre at `offset`.
std::shared_ptr<engine::Mesh> Box(const engine::Vector3& size, const engine::Vector3& offset = {});
std::shared_ptr<engine::Mesh> Ball(float radius, const engine::Vector3& offset = {});
std::shared_ptr<engine::Mesh> Pill(float radius, float height, const engine::Vector3& offset = {});
std::shared_ptr<engine::Mesh> Rod(float radius, float height, const engine::Vector3& offset = {});
// A cone along y, centred, its base `radius` wide and its tip `length` above the base.
std::shared_ptr<engine::Mesh> Spike(float radius, float length);

// Mesh filter and renderer on `obj`.
void Show(engine::SceneObject& obj, std::shared_ptr<engine::Mesh> mesh,
          std::shared_ptr<engine::Material> mat);
// A new child with a mesh, at a local position and Euler rotation.
engine::SceneObject* Part(engine::Transform* parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> mat, const engine::Vector3& pos = {},
                          const engine::Vector3& euler = {});
// A new empty child at a local position.
engine::SceneObject* Empty(engine::Transform* parent, std::string name, const engine::Vector3& pos = {},
                           const engine::Vector3& euler = {});
// A box collider of `size` centred at `center` on `obj`.
engine::BoxCollider* BoxCol(engine::SceneObject& obj, const engine::Vector3& size,
                            const engine::Vector3& center, bool trigger = false);
// `obj` and its whole subtree on `layer`.
void SetLayerDeep(engine::SceneObject& obj, int layer);

} // namespace content::art

namespace content::art {
// A round blade with teeth, in the x-y plane (its axis along z).
std::shared_ptr<engine::Mesh> Gear(float radius, int teeth, float thickness);
// A ball with spikes pointing out along the axes and the diagonals of the x-z plane.
std::shared_ptr<engine::Mesh> SpikedBall(float radius, float spike);
} // namespace content::art
