#include "engine/input/Input.h"
#include "engine/app/Engine.h"

#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEchoLevel(engine::LogLevel::Exception); }
    void TearDown() override { engine::Log::SetEchoLevel(engine::LogLevel::Warning); }
};

struct Seen {
    bool held, down, up;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << "{held " << s.held << ", down " << s.down << ", up " << s.up << "}";
}

// One frame: the events fed before its snapshot ('D' down, 'U' up) and what it must see.
struct FrameStep {
    const char* events;
    Seen pointer;
};

const std::vector<std::vector<FrameStep>> kSequences = {
    // press, hold, release, idle
    {{"D", {true, true, false}},
     {"", {true, false, false}},
     {"U", {false, false, true}},
     {"", {false, false, false}}},
    // a tap inside one frame gives both edges and is not held
    {{"DU", {false, true, true}}, {"", {false, false, false}}},
    // release and press again inside one frame while held: both edges, still held
    {{"D", {true, true, false}}, {"UD", {true, true, true}}, {"", {true, false, false}}},
    // a double tap inside one frame still reads as one down and one up
    {{"DUDU", {false, true, true}}},
    // a second press while held, or a release while up, changes nothing
    {{"U", {false, false, false}}, {"DD", {true, true, false}}, {"UU", {false, false, true}}},
};

TEST_F(InputTest, PointerAndKeysFollowThePerFrameRules) {
    for (size_t s = 0; s < kSequences.size(); ++s) {
        engine::Engine fresh; // a new engine: nothing held, nothing pending
        for (size_t f = 0; f < kSequences[s].size(); ++f) {
            const FrameStep& step = kSequences[s][f];
            for (const char* c = step.events; *c; ++c) {
                if (*c == 'D') {
                    Input::FeedPointerDown({5, 5});
                    Input::FeedKeyDown(KeyCode::Space);
                    Input::FeedMouseButtonDown(1);
                } else {
                    Input::FeedPointerUp({5, 5});
                    Input::FeedKeyUp(KeyCode::Space);
                    Input::FeedMouseButtonUp(1);
                }
            }
            Input::BeginFrame();
            EXPECT_EQ((Seen{Input::PointerHeld(), Input::PointerDown(), Input::PointerUp()}), step.pointer)
                << "sequence " << s << " frame " << f;
            EXPECT_EQ((Seen{Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space),
                            Input::GetKeyUp(KeyCode::Space)}),
                      step.pointer)
                << "key: sequence " << s << " frame " << f;
            EXPECT_EQ(
                (Seen{Input::GetMouseButton(1), Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1)}),
                step.pointer)
                << "button 1: sequence " << s << " frame " << f;
            EXPECT_EQ(Input::GetMouseButton(0), Input::PointerHeld());
        }
    }
    // Out-of-range codes and buttons are never held and never crash.
    Input::FeedKeyDown(KeyCode::Count);
    Input::FeedMouseButtonDown(7);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, DeltaCountsMovementNotWhereATouchLands) {
    Input::FeedPointerDown({100, 200});
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 200));
    EXPECT_EQ(Input::PointerDelta(), Vector2(0, 0)); // landing is not a drag

    Input::FeedPointerMove({110, 190});
    Input::FeedPointerMove({130, 180});
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), Vector2(130, 180));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);

    Input::BeginFrame(); // no movement: no delta, position kept
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::PointerPosition(), Vector2(130, 180));

    Input::FeedPointerUp({140, 180}); // the last stretch before lifting counts
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_TRUE(Input::PointerUp());

    Input::FeedPointerDown({500, 20}); // a new touch far away
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    EXPECT_EQ(Input::PointerPosition(), Vector2(500, 20));
}

TEST_F(InputTest, KeyAxesRepeatsAndUnknownAxes) {
    support::LogCapture log;
    struct Case {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::A, KeyCode::RightArrow}, 0, 0},
        {{KeyCode::W, KeyCode::D}, 1, 1},
        {{KeyCode::DownArrow, KeyCode::S}, 0, -1},
    };
    for (const Case& c : cases) {
        engine::Engine fresh; // a new engine: nothing held, nothing pending
        for (KeyCode k : c.held) Input::FeedKeyDown(k);
        Input::BeginFrame();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << c.held.size();
    }

    engine::Engine fresh; // a new engine: nothing held, nothing pending
    Input::FeedKeyDown(KeyCode::Q);
    Input::BeginFrame();
    Input::FeedKeyDown(KeyCode::Q, /*repeat=*/true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q)); // a repeat is no new press
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyDown());

    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Jump'"));
}

TEST_F(InputTest, TextIsKeptInTypingOrderForOneFrame) {
    Input::FeedText("Gu");
    Input::FeedKeyDown(KeyCode::Backspace);
    Input::FeedKeyUp(KeyCode::Backspace);
    Input::FeedText("\xC3\xBCy"); // UTF-8 passes through untouched
    Input::FeedKeyDown(KeyCode::Return);
    EXPECT_EQ(Input::InputString(), ""); // nothing before the snapshot
    Input::BeginFrame();
    EXPECT_EQ(Input::InputString(), "Gu\b\xC3\xBCy\n");
    Input::FeedKeyDown(KeyCode::Return, /*repeat=*/true);
    Input::BeginFrame();
    EXPECT_EQ(Input::InputString(), "\n");
    Input::BeginFrame();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingHeld) {
    Input::FeedPointerDown({1, 1});
    Input::FeedKeyDown(KeyCode::LeftShift);
    Input::BeginFrame();
    Input::ReleaseAll();
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(Input::AnyKey());
}

// In the engine the snapshot is taken at the start of the frame: what a behaviour sees in
// Update is what was fed before the frame, and what it feeds (a pilot) shows up next frame.
using InputInEngine = support::EngineFixture;

TEST_F(InputInEngine, TheSnapshotIsTakenOnceAtTheStartOfTheFrame) {
    std::vector<std::string> seen;
    auto* r = engine::SceneObject::Create("Pilot")->AddComponent<support::Recorder>("p");
    r->onUpdate = [&](support::Recorder&) {
        seen.push_back(std::string(Input::PointerDown() ? "down" : "-") +
                       (Input::PointerHeld() ? "+held" : "") +
                       " x=" + std::to_string(int(Input::PointerPosition().x)));
        if (seen.size() == 3) Input::FeedPointerDown({42, 0}); // fed mid-frame
        EXPECT_FALSE(seen.size() == 3 && Input::PointerDown());
    };
    r->onLateUpdate = [&](support::Recorder&) {
        seen.push_back(std::string("late ") + (Input::PointerDown() ? "down" : "-"));
    };
    Input::FeedPointerDown({7, 0});
    Step();
    Input::FeedPointerUp({7, 0});
    Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"down+held x=7", "late down", "- x=7", "late -",
                                              "down+held x=42", "late down"}));
}

} // namespace
