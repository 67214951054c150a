#include "content/levels/LevelLayout.h"

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelRng.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/level/LevelSpawner.h"

#include <cmath>
#include <vector>

namespace content {

void LevelLayout::Start() {
    // Here and not while "Main" is built: no search sees the scene's objects until then.
    if (engine::Camera* cam = engine::Camera::Main()) cam->backgroundColor = LevelBuilder::Sky(recipe.theme);
}

void LevelLayout::Update() {
    if (trimmed_) return;
    LevelSpawner* ls = spawner.Get();
    if (!ls || ls->GetTransform().ChildCount() == 0) return; // the spawner has not laid out yet
    trimmed_ = true;
    // Positions from the level number, not from the run's random stream: the level is the same
    // whatever the seed.
    LevelRng rng(static_cast<std::uint64_t>(recipe.level) * 7919u + 1);
    int iron = 0, saws = 0, balls = 0;
    std::vector<engine::SceneObject*> drop;
    engine::Transform& t = ls->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        engine::Transform* c = t.GetChild(i);
        engine::SceneObject& o = c->GetSceneObject();
        engine::Vector3 p = c->LocalPosition();
        if (o.CompareTag("iron")) {
            if (++iron > recipe.iron) drop.push_back(&o);
            // Never on the centre line: a runner that never steers picks none up.
            else
                c->SetLocalPosition(
                    engine::Vector3((rng.Unit() < 0.5f ? -1 : 1) * std::round(rng.Range(2, 6.4f)), p.y, p.z));
        } else if (o.CompareTag("Obstacle")) {
            if (++balls > recipe.balls)
                drop.push_back(&o);
            else
                c->SetLocalPosition(engine::Vector3(std::round(rng.Range(-5, 5.49f)), p.y, p.z));
        } else if (c->Find("saw")) {
            if (++saws > recipe.saws) drop.push_back(&o);
        }
    }
    for (engine::SceneObject* o : drop) {
        o->SetActive(false);
        engine::Object::Destroy(o);
    }
}

} // namespace content
