/*
 * Builds a body as a tree of parts, each with a mesh, a collider and a kinematic rigid body, and
 * collects these for the ragdoll as it goes. Build works from the pelvis outwards, because a later
 * part looks up its parent's rigid body to join itself to it. Meshes come from a shared cache,
 * while colours and scale come from the look. The result is 11 parts and 10 joints, with colliders
 * and joints disabled but the rigid bodies left enabled for the rigging to deal with.
 */
#include "content/characters/Humanoid.h"

#include "content/art/Art.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <memory>

namespace content {

namespace {
using engine::Vector3;

// Every humanoid has the same body (a look changes colours and scale only), so its meshes are
// made once and shared while any character holds them: a level of 20 enemies builds and uploads
// 7 meshes instead of 140.
enum class Shape { Hips, Spine, Head, Arm, ForeArm, Leg, Shin, Count };

// The cache holds weak pointers, so a mesh lives as long as something uses it and is made again
// after the last user goes. A hit ignores the maker, so calls with the same shape must ask for the
// same dimensions. The static array exists once per lambda type: the limbs share the one for
// Limb's lambda and are told apart by the shape index.
template <class Make> std::shared_ptr<engine::Mesh> Shared(Shape shape, Make make) {
    static std::weak_ptr<engine::Mesh> cache[static_cast<int>(Shape::Count)];
    std::weak_ptr<engine::Mesh>& slot = cache[static_cast<int>(shape)];
    std::shared_ptr<engine::Mesh> mesh = slot.lock();
    if (!mesh) {
        mesh = make();
        slot = mesh;
    }
    return mesh;
}

struct Builder {
    Humanoid& h;
    const Humanoid::Look& look;

    // A limb hanging down from its joint: capsule mesh and collider centred half its length below.
    engine::SceneObject* Limb(engine::Transform* parent, const char* name, Shape shape, const Vector3& joint,
                              float radius, float length, const engine::Color& c, float mass) {
        // Half a radius sticks out past both ends, so neighbouring limbs overlap at the joint. For
        // the upper arm, radius 0.07 and length 0.3 give a capsule 0.37 high centred at -0.15,
        // reaching from 0.035 to -0.335, while the forearm hangs at -0.3.
        auto mesh =
            Shared(shape, [&] { return art::Pill(radius, length + radius, Vector3(0, -length / 2, 0)); });
        auto* o = art::Part(parent, name, std::move(mesh), art::Lit(c), joint);
        auto* col = o->AddComponent<engine::CapsuleCollider>();
        col->SetRadius(radius);
        col->SetHeight(length + radius);
        col->SetCenter(Vector3(0, -length / 2, 0));
        Body(*o, col, mass, parent);
        return o;
    }

    void Body(engine::SceneObject& o, engine::Collider* col, float mass, engine::Transform* parentPart) {
        auto* rb = o.AddComponent<engine::RigidBody>();
        rb->SetMass(mass);
        // Kinematic, so the part goes where the animation puts it instead of falling.
        rb->SetKinematic(true);
        rb->SetAngularDrag(0.5f);
        h.bodies.push_back(rb);
        col->SetEnabled(false);
        h.ragdoll.push_back(col);
        if (parentPart) {
            // The pelvis passes null and stays the root of the joint chain.
            if (auto* pb = parentPart->GetSceneObject().GetComponent<engine::RigidBody>()) {
                auto* j = o.AddComponent<engine::Joint>();
                j->SetConnectedBody(pb);
                // Down in the part's own space, which is along a hanging limb, so twist turns
                // about its length and swing tilts it.
                j->SetAxis(Vector3(0, -1, 0));
                j->SetSwingAxis(Vector3(1, 0, 0));
                j->SetLimits(50, 35, 25);
                j->SetEnabled(false);
                h.joints.push_back(j);
            }
        }
    }
};
} // namespace

Humanoid Humanoid::Build(engine::Transform& character, const Look& look) {
    Humanoid h;
    Builder b{h, look};
    h.model = art::Empty(&character, "Model");
    // Scaling the model alone carries the parts and offsets below it, but not the capsule on the
    // character's root.
    h.model->GetTransform().SetLocalScale(Vector3::One() * look.size);
    engine::Transform* m = &h.model->GetTransform();

    // Pelvis: the root part of the ragdoll.
    auto* hips =
        art::Part(m, "Hips", Shared(Shape::Hips, [] { return art::Box(Vector3(0.36f, 0.22f, 0.22f)); }),
                  art::Lit(look.limbs), Vector3(0, 0.95f, 0));
    auto* hipsCol = art::BoxCol(*hips, Vector3(0.36f, 0.22f, 0.22f), Vector3::Zero());
    b.Body(*hips, hipsCol, 3, nullptr);

    // Torso with a belt of the limb colour.
    h.spine =
        art::Part(&hips->GetTransform(), "Spine",
                  Shared(Shape::Spine,
                         [] {
                             // The belt's radius of 0.215 is just over the torso's 0.21, so it
                             // shows outside the surface rather than being buried in it.
                             return art::Merged({art::Pill(0.21f, 0.62f, Vector3(0, 0.3f, 0)),
                                                 art::Tinted(art::Rod(0.215f, 0.06f, Vector3(0, 0.08f, 0)),
                                                             engine::Color(0.8f, 0.8f, 0.8f, 1))});
                         }),
                  art::Lit(look.body), Vector3(0, 0.08f, 0));
    auto* spineCol = h.spine->AddComponent<engine::CapsuleCollider>();
    spineCol->SetRadius(0.21f);
    spineCol->SetHeight(0.62f);
    spineCol->SetCenter(Vector3(0, 0.3f, 0));
    b.Body(*h.spine, spineCol, 8, &hips->GetTransform());
    h.spineCollider = spineCol;
    engine::Transform* sp = &h.spine->GetTransform();

    // Head with two dark eyes looking down the track.
    auto* head =
        art::Part(sp, "Head",
                  Shared(Shape::Head,
                         [] {
                             return art::Merged({art::Ball(0.17f, Vector3(0, 0.15f, 0)),
                                                 art::Tinted(art::Ball(0.03f, Vector3(-0.06f, 0.18f, 0.15f)),
                                                             engine::Color(0.1f, 0.1f, 0.1f, 1)),
                                                 art::Tinted(art::Ball(0.03f, Vector3(0.06f, 0.18f, 0.15f)),
                                                             engine::Color(0.1f, 0.1f, 0.1f, 1))});
                         }),
                  art::Lit(look.skin), Vector3(0, 0.62f, 0));
    auto* headCol = head->AddComponent<engine::SphereCollider>();
    headCol->SetRadius(0.17f);
    headCol->SetCenter(Vector3(0, 0.15f, 0));
    b.Body(*head, headCol, 1.5f, sp);

    auto* armL = b.Limb(sp, "ArmL", Shape::Arm, Vector3(-0.29f, 0.52f, 0), 0.07f, 0.3f, look.body, 1);
    b.Limb(&armL->GetTransform(), "ForeArmL", Shape::ForeArm, Vector3(0, -0.3f, 0), 0.06f, 0.28f, look.skin,
           0.8f);
    auto* armR = b.Limb(sp, "ArmR", Shape::Arm, Vector3(0.29f, 0.52f, 0), 0.07f, 0.3f, look.body, 1);
    auto* foreR = b.Limb(&armR->GetTransform(), "ForeArmR", Shape::ForeArm, Vector3(0, -0.3f, 0), 0.06f,
                         0.28f, look.skin, 0.8f);
    h.hand = art::Empty(&foreR->GetTransform(), "Hand", Vector3(0, -0.3f, 0));
    h.back = art::Empty(sp, "Back", Vector3(0, 0.25f, -0.24f));

    auto* legL = b.Limb(&hips->GetTransform(), "LegL", Shape::Leg, Vector3(-0.11f, -0.06f, 0), 0.09f, 0.44f,
                        look.limbs, 1.5f);
    // The feet land at the origin: 0.95 for the pelvis, less 0.06 and 0.44 down to the knee,
    // leaves 0.45, and the shin's capsule reaches 0.46 below that.
    b.Limb(&legL->GetTransform(), "ShinL", Shape::Shin, Vector3(0, -0.44f, 0), 0.08f, 0.42f, look.limbs, 1);
    auto* legR = b.Limb(&hips->GetTransform(), "LegR", Shape::Leg, Vector3(0.11f, -0.06f, 0), 0.09f, 0.44f,
                        look.limbs, 1.5f);
    b.Limb(&legR->GetTransform(), "ShinR", Shape::Shin, Vector3(0, -0.44f, 0), 0.08f, 0.42f, look.limbs, 1);
    return h;
}

} // namespace content
