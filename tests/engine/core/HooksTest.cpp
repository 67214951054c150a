/*
 * Checks where a module's hooks fall in the engine's frame and how a component's own hooks
 * alternate. The module, the probe component and the Recorder behaviour all write into one shared
 * journal. The tests step the engine, take the lines out and compare their order with what is
 * expected. Because the journal is shared, lines left by set-up must be taken out before the part
 * under test.
 */
#include "engine/app/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

using engine::SceneObject;
using support::Recorder;
using Lines = std::vector<std::string>;

namespace {

// An engine component that is not a behaviour, as a collider or renderer would be.
struct Probe : engine::Component {
    void OnEnabledInHierarchy() override { Recorder::Journal().push_back("probe.live"); }
    void OnDisabledInHierarchy() override { Recorder::Journal().push_back("probe.dead"); }
    void OnHierarchyChanged() override { Recorder::Journal().push_back("probe.moved"); }
};

struct Steps : engine::EngineModule {
    // The number in front is the frame count at the moment of the call, so the expected lists pin
    // the frame as well as the order.
    void Note(const char* s) {
        Recorder::Journal().push_back(std::to_string(engine::Time::FrameCount()) + ":" + s);
    }
    void FrameBegin() override { Note("FrameBegin"); }
    // Outside a fixed step the text differs, which makes the list comparison fail.
    void PhysicsStep() override { Note(engine::Time::InFixedStep() ? "PhysicsStep" : "PhysicsStep outside"); }
    void Animate() override { Note("Animate"); }
    void Render() override { Note("Render"); }
    void GuiBegin() override { Note("GuiBegin"); }
    void GuiEnd() override { Note("GuiEnd"); }
    void FrameEnd() override { Note("FrameEnd"); }
    // The joined string is a temporary that lives until Note returns, and Note copies the text
    // into the journal.
    void SceneUnloading(engine::Scene& s) override { Note(("Unloading " + s.Name()).c_str()); }
    void SceneLoaded(engine::Scene& s) override { Note(("Loaded " + s.Name()).c_str()); }
    void Quit() override { Note("Quit"); }
};

using Hooks = support::EngineFixture;

TEST_F(Hooks, ModulesRunAtTheirPlaceInTheFrame) {
    engine.AddModule(std::make_unique<Steps>());
    auto* r = SceneObject::Create("R")->AddComponent<Recorder>("r");
    r->recordFixed = r->recordGui = true;
    // Drops the Awake and OnEnable lines that creating R has just written.
    Recorder::Take();
    Step(2);
    // A frame is 1/60 s and a fixed step 0.02 s: 0.0167 s after frame 1 is too short, 0.0333 s
    // after frame 2 holds one step, so FixedUpdate and PhysicsStep first show up in frame 2.
    EXPECT_EQ(Recorder::Take(),
              (Lines{"1:FrameBegin",   "1:r.Start",       "1:r.Update",    "1:Animate",  "1:r.LateUpdate",
                     "1:Render",       "1:GuiBegin",      "1:r.OnGui",     "1:GuiEnd",   "1:FrameEnd",
                     "2:FrameBegin",   "2:r.FixedUpdate", "2:PhysicsStep", "2:r.Update", "2:Animate",
                     "2:r.LateUpdate", "2:Render",        "2:GuiBegin",    "2:r.OnGui",  "2:GuiEnd",
                     "2:FrameEnd"}));
    engine::SceneManager::Register("Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Empty");
    Step();
    auto lines = Recorder::Take();
    // A line that is not found gives lines.size(), so a missing left-hand line fails EXPECT_LT.
    auto at = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
    EXPECT_LT(at("3:Unloading "), at("3:r.OnDisable"));
    EXPECT_LT(at("3:r.OnDestroy"), at("3:Loaded Empty"));
    EXPECT_LT(at("3:Loaded Empty"), at("3:FrameEnd"));
    engine.Quit();
    EXPECT_EQ(Recorder::Take().back(), "3:Quit");
}

TEST_F(Hooks, ComponentLifecycleHooksAlternate) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* o = SceneObject::Create("O");
    auto* probe = o->AddComponent<Probe>();
    EXPECT_TRUE(probe->IsLive());
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    parent->SetActive(false);
    o->GetTransform().SetParent(&parent->GetTransform()); // into an inactive parent
    parent->SetActive(true);
    engine::Object::DestroyImmediate(o);
    // Deactivating the parent left no line because O was not its child yet; SetParent then gives
    // probe.moved before probe.dead.
    EXPECT_EQ(Recorder::Take(), (Lines{"probe.live", "probe.dead", "probe.live", "probe.moved", "probe.dead",
                                       "probe.live", "probe.dead"}));
}

} // namespace
