#include "content/characters/Humanoid.h"

#include "content/art/Art.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace content {

namespace {
using engine::Vector3;

struct Builder {
    Humanoid& h;
    const Humanoid::Look& look;

    // A limb hanging down from its joint: capsule mesh and collider centred half its length below.
    engine::SceneObject* Limb(engine::Transform* parent, const char* name, const Vector3& joint, float radius,
                              float length, const engine::Color& c, float mass) {
        auto* o = art::Part(parent, name, art::Pill(radius, length + radius, Vector3(0, -length / 2, 0)),
                            art::Lit(c), joint);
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
        rb->SetKinematic(true);
        rb->SetAngularDrag(0.5f);
        h.bodies.push_back(rb);
        col->SetEnabled(false);
        h.ragdoll.push_back(col);
        if (parentPart) {
            if (auto* pb = parentPart->GetSceneObject().GetComponent<engine::RigidBody>()) {
                auto* j = o.AddComponent<engine::Joint>();
                j->SetConnectedBody(pb);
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
    h.model->GetTransform().SetLocalScale(Vector3::One() * look.size);
    engine::Transform* m = &h.model->GetTransform();

    // Pelvis: the root part of the ragdoll.
    auto* hips = art::Part(m, "Hips", art::Box(Vector3(0.36f, 0.22f, 0.22f)), art::Lit(look.limbs),
                           Vector3(0, 0.95f, 0));
    auto* hipsCol = art::BoxCol(*hips, Vector3(0.36f, 0.22f, 0.22f), Vector3::Zero());
    b.Body(*hips, hipsCol, 3, nullptr);

    // Torso with a belt of the limb colour.
    h.spine = art::Part(&hips->GetTransform(), "Spine",
                        art::Merged({art::Pill(0.21f, 0.62f, Vector3(0, 0.3f, 0)),
                                     art::Tinted(art::Rod(0.215f, 0.06f, Vector3(0, 0.08f, 0)),
                                                 engine::Color(0.8f, 0.8f, 0.8f, 1))}),
                        art::Lit(look.body), Vector3(0, 0.08f, 0));
    auto* spineCol = h.spine->AddComponent<engine::CapsuleCollider>();
    spineCol->SetRadius(0.21f);
    spineCol->SetHeight(0.62f);
    spineCol->SetCenter(Vector3(0, 0.3f, 0));
    b.Body(*h.spine, spineCol, 8, &hips->GetTransform());
    h.spineCollider = spineCol;
    engine::Transform* sp = &h.spine->GetTransform();

    // Head with two dark eyes looking down the track.
    auto* head = art::Part(sp, "Head",
                           art::Merged({art::Ball(0.17f, Vector3(0, 0.15f, 0)),
                                        art::Tinted(art::Ball(0.03f, Vector3(-0.06f, 0.18f, 0.15f)),
                                                    engine::Color(0.1f, 0.1f, 0.1f, 1)),
                                        art::Tinted(art::Ball(0.03f, Vector3(0.06f, 0.18f, 0.15f)),
                                                    engine::Color(0.1f, 0.1f, 0.1f, 1))}),
                           art::Lit(look.skin), Vector3(0, 0.62f, 0));
    auto* headCol = head->AddComponent<engine::SphereCollider>();
    headCol->SetRadius(0.17f);
    headCol->SetCenter(Vector3(0, 0.15f, 0));
    b.Body(*head, headCol, 1.5f, sp);

    auto* armL = b.Limb(sp, "ArmL", Vector3(-0.29f, 0.52f, 0), 0.07f, 0.3f, look.body, 1);
    b.Limb(&armL->GetTransform(), "ForeArmL", Vector3(0, -0.3f, 0), 0.06f, 0.28f, look.skin, 0.8f);
    auto* armR = b.Limb(sp, "ArmR", Vector3(0.29f, 0.52f, 0), 0.07f, 0.3f, look.body, 1);
    auto* foreR =
        b.Limb(&armR->GetTransform(), "ForeArmR", Vector3(0, -0.3f, 0), 0.06f, 0.28f, look.skin, 0.8f);
    h.hand = art::Empty(&foreR->GetTransform(), "Hand", Vector3(0, -0.3f, 0));
    h.back = art::Empty(sp, "Back", Vector3(0, 0.25f, -0.24f));

    auto* legL =
        b.Limb(&hips->GetTransform(), "LegL", Vector3(-0.11f, -0.06f, 0), 0.09f, 0.44f, look.limbs, 1.5f);
    b.Limb(&legL->GetTransform(), "ShinL", Vector3(0, -0.44f, 0), 0.08f, 0.42f, look.limbs, 1);
    auto* legR =
        b.Limb(&hips->GetTransform(), "LegR", Vector3(0.11f, -0.06f, 0), 0.09f, 0.44f, look.limbs, 1.5f);
    b.Limb(&legR->GetTransform(), "ShinR", Vector3(0, -0.44f, 0), 0.08f, 0.42f, look.limbs, 1);
    return h;
}

} // namespace content
