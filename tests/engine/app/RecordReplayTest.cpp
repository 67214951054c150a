/*
 * Plays a scripted run of a small scene, replays it from its encoded form in a world left in
 * another state, and expects both to end alike; then tests the file format and the checks on files
 * to load and paths to record to. Record and Play share the scene that Launch registers and leave
 * the walker's last position and text in fixture fields for the tests to compare. The same two
 * hash functions go to the Recorder and the Replay, so the states of the two runs can be compared.
 * Prefs, random stream, screen and data directory are global, so each run sets them up before its
 * scene loads.
 */
#include "engine/app/Engine.h"
#include "engine/app/Recorder.h"
#include "engine/app/Recording.h"
#include "engine/app/Replay.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace {

using engine::InputEvent;
using engine::Recording;
using engine::Vector2;

// Moves with a drag and the arrow keys (in fixed steps, so real deltas matter), draws from the
// random stream on every press, collects typed text and stores a counter on Space.
struct Walker : engine::Behaviour {
    float vx = 0;
    int jumps = 0;
    std::string typed;
    // Reads the stored counter, so the prefs must be in place before the scene runs: Record stores
    // 4, and two presses of Space bring it to 6.
    void Start() override { jumps = engine::Prefs::GetInt("jumps"); }
    void FixedUpdate() override {
        auto& t = GetSceneObject().GetTransform();
        // vx is what the latest Update left, so the distance walked depends on how many fixed
        // steps fall while the arrow key is held.
        t.SetLocalPosition(t.LocalPosition() + engine::Vector3(vx * engine::Time::DeltaTime(), 0, 0));
    }
    void Update() override {
        auto& t = GetSceneObject().GetTransform();
        vx = engine::Input::GetAxis("Horizontal") * 3;
        if (engine::Input::PointerHeld()) {
            Vector2 d = engine::Input::PointerDelta();
            t.SetLocalPosition(t.LocalPosition() + engine::Vector3(d.x * 0.01f, d.y * 0.01f, 0));
        }
        // Draws only on a press: a press lost or added in a replay shifts both z here and the
        // stream's state, which StateHash covers too.
        if (engine::Input::AnyKeyDown())
            t.SetLocalPosition(t.LocalPosition() + engine::Vector3(0, 0, engine::Random::Value()));
        typed += engine::Input::InputString();
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) engine::Prefs::SetInt("jumps", ++jumps);
    }
};

constexpr const char* kScene = "ReplayWalk";

// Extra objects are roots without behaviour: they change what SceneHash returns and leave the
// walker as it is.
void BuildWalk(int extra) {
    engine::SceneObject::Create("Walker")->AddComponent<Walker>();
    for (int i = 0; i < extra; ++i) engine::SceneObject::Create("Extra");
}

// Callers use the result without a null check, so the walk scene must be loaded first.
Walker* FindWalker() {
    return engine::SceneManager::FindFirstOfType<Walker>();
}

// Each hash is the starting value of the next, so the order of the parts counts. Text, position,
// counter and random state go in; vx does not, and shows only through the position it leads to.
std::uint64_t StateHash() {
    Walker* w = FindWalker();
    std::uint64_t h = engine::Recording::Fnv1a(w->typed.data(), w->typed.size());
    auto p = w->GetSceneObject().GetTransform().LocalPosition();
    // Hashes the raw bytes of the floats: a difference in the last bit is already out of step.
    h = engine::Recording::Fnv1a(&p, sizeof p, h);
    h = engine::Recording::Fnv1a(&w->jumps, sizeof w->jumps, h);
    auto r = engine::Random::GetState();
    return engine::Recording::Fnv1a(&r, sizeof r, h);
}

// Starts from the number of roots and folds in their names in order. Children and components don't
// count, so only a change among the roots is noticed.
std::uint64_t SceneHash(engine::Scene& s) {
    std::uint64_t h = s.RootCount();
    for (std::size_t i = 0; i < s.RootCount(); ++i)
        h = engine::Recording::Fnv1a(s.Root(i)->Name().data(), s.Root(i)->Name().size(), h);
    return h;
}

engine::RunHashes Hashes() {
    return {&StateHash, &SceneHash};
}

// A file that can't be opened gives an empty string, so two missing files would compare equal; the
// replay test first finds a 6 in the recorded prefs to rule that out.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Frames of a windowed run: uneven real deltas, a drag, keys held across fixed steps, text.
void HandInput(int frame) {
    using engine::Input;
    using engine::KeyCode;
    switch (frame) {
    case 5:
        Input::FeedPointerDown({100, 200});
        break;
    case 40:
        Input::FeedPointerUp({150, 180});
        break;
    case 50:
        Input::FeedKeyDown(KeyCode::RightArrow);
        break;
    case 75:
        Input::FeedKeyUp(KeyCode::RightArrow);
        break;
    // Key, text and Backspace arrive before one frame. The walker's text gains "héllo" and then
    // '\b', as Backspace is expected to come through as a character.
    case 80:
        Input::FeedKeyDown(KeyCode::Space);
        Input::FeedText("héllo");
        Input::FeedKeyDown(KeyCode::Backspace, true);
        break;
    case 81:
        Input::FeedKeyUp(KeyCode::Space);
        break;
    case 90:
        Input::FeedMouseButtonDown(1);
        Input::ReleaseAll();
        break;
    // Down and up before the same frame: the press must still count, or the stored counter would
    // stop at 5 instead of 6.
    case 100:
        Input::FeedKeyDown(KeyCode::Space);
        Input::FeedKeyUp(KeyCode::Space);
        break;
    default:
        break;
    }
    // Frames 6 to 39 move the pointer, between the press at 5 and the release at 40. Frame 6 gives
    // (109, 194), a step of 9 and -6 from the press.
    if (frame > 5 && frame < 40) Input::FeedPointerMove({100.0f + frame * 1.5f, 200.0f - frame});
}

// The six deltas repeat, so frame 60 gets the first again, 1/60 s. The frame number must not be
// negative.
float HandDelta(int frame) {
    static const float deltas[] = {1 / 60.0f, 1 / 30.0f, 0.05f, 0.001f, 1 / 144.0f, 0.2f};
    return deltas[frame % 6];
}

class RecordReplayTest : public ::testing::Test {
protected:
    // Two directories, so that a replay writing into the recorded run's folder would be noticed.
    TempDir recordDir, replayDir;
    static constexpr int kFrames = 130;

    // The echo level is global: it is raised to keep expected messages quiet, and TearDown sets it
    // to Warning for the tests that follow.
    void SetUp() override { engine::Log::SetEchoLevel(engine::LogLevel::Exception); }
    // Scenes are registered with the engine they are built in; `walk` picks the scene's content.
    int walk = 0;
    std::unique_ptr<engine::Engine> Launch() const {
        auto e = std::make_unique<engine::Engine>();
        // walk is copied into the builder, so a new value takes effect at the next Launch, not in
        // an engine already made.
        engine::SceneManager::Register(kScene, [w = walk](engine::Scene&) { BuildWalk(w); });
        return e;
    }
    void TearDown() override { engine::Log::SetEchoLevel(engine::LogLevel::Warning); }

    // A run in recordDir that starts with one stored value, played by `feed`.
    Recording Record(const std::function<void(int)>& feed, const std::function<float(int)>& delta) {
        engine::DataPaths::SetDataDir(recordDir.Path());
        engine::Prefs::SetPath("");
        engine::Prefs::SetInt("jumps", 4);
        // The counter goes through the file before the run starts, because the recording is
        // expected to carry that file's bytes.
        engine::Prefs::Flush();
        engine::Prefs::Reload();
        // Seed and size are given again in Recorder::Start below. The two must agree, or the
        // recording would name a start the run never had.
        engine::Random::Seed(99);
        engine::Screen::SetSize(320, 480);
        auto e = Launch();
        // Added before the scene loads, so the recorder is there from the start scene on. The
        // engine owns the module; rec is valid only as long as e keeps it.
        auto& rec = e->AddModule(
            std::make_unique<engine::Recorder>(engine::Recorder::Start{99, 320, 480, kScene, ""}, Hashes()),
            engine::Recorder::kOrder);
        engine::SceneManager::LoadSceneNow(kScene);
        for (int i = 0; i < kFrames; ++i) {
            // Input is fed before the frame that is to see it.
            feed(i);
            e->Frame(delta(i));
        }
        // Read before Quit, while the walker is still there to be found.
        recordedPosition = FindWalker()->GetSceneObject().GetTransform().LocalPosition();
        recordedTyped = FindWalker()->typed;
        Recording out = rec.Finish();
        e->Quit();
        return out;
    }

    // Replays the recording (through its file form) in replayDir, from a world left differently.
    engine::Replay::Verdict Play(const Recording& r, std::string* refusal = nullptr) {
        // Goes through Encode and Decode, so each replay also tests the file form. On failure the
        // check below returns an empty verdict instead of using a recording that isn't there.
        std::string error;
        auto decoded = Recording::Decode(r.Encode(), &error);
        EXPECT_TRUE(decoded) << error;
        if (!decoded) return {};
        // Neither the seed nor the size is the recorded one (99, 320 by 480), so a replay in step
        // has to restore them from the recording.
        engine::Random::Seed(1);
        engine::Screen::SetSize(10, 10);
        auto e = Launch();
        auto& replay = e->AddModule(std::make_unique<engine::Replay>(std::move(*decoded), Hashes()),
                                    engine::Replay::kOrder);
        // Comes before the scene load, since the walker's Start reads the stored counter. An empty
        // string means the replay was prepared.
        EXPECT_EQ(replay.Prepare(replayDir.Path()), "");
        engine::SceneManager::LoadSceneNow(replay.Data().startScene);
        // No input is fed here: the events and the deltas both come from the recording, and
        // NextDelta ends the loop.
        float dt = 0;
        while (replay.NextDelta(dt)) e->Frame(dt);
        if (refusal) *refusal = replay.Refusal();
        engine::Replay::Verdict v = replay.Finish();
        replayedPosition = FindWalker()->GetSceneObject().GetTransform().LocalPosition();
        replayedTyped = FindWalker()->typed;
        e->Quit();
        return v;
    }

    engine::Vector3 recordedPosition, replayedPosition;
    std::string recordedTyped, replayedTyped;
};

TEST_F(RecordReplayTest, HandMadeInputWithUnevenDeltasReplaysInStep) {
    Recording r = Record(HandInput, HandDelta);
    ASSERT_EQ(r.frames.size(), std::size_t(kFrames));
    EXPECT_EQ(r.prefs.kind, Recording::StoredFile::Kind::Bytes);
    EXPECT_NE(r.prefs.bytes.find("jumps"), std::string::npos);
    // Read before the replay, so the last check can tell whether the replay changed this file.
    std::string recordedPrefs = ReadAll(recordDir.File("prefs.json"));
    EXPECT_NE(recordedPrefs.find('6'), std::string::npos) << recordedPrefs; // two more jumps

    engine::Replay::Verdict v = Play(r);
    EXPECT_TRUE(v.inStep) << v.line;
    EXPECT_NE(v.line.find("in step"), std::string::npos);
    EXPECT_EQ(replayedPosition, recordedPosition);
    EXPECT_EQ(replayedTyped, recordedTyped);
    // Compared with the literal as well, since two runs that both lost the text would still agree
    // with each other.
    EXPECT_EQ(replayedTyped, "héllo\b");
    // The replay stored the same results in its own directory and left the recorded one alone.
    EXPECT_EQ(ReadAll(replayDir.File("prefs.json")), recordedPrefs);
    EXPECT_EQ(ReadAll(recordDir.File("prefs.json")), recordedPrefs);
}

TEST_F(RecordReplayTest, AChangedDeltaOrEventIsOutOfStep) {
    Recording r = Record(HandInput, HandDelta);
    Recording moved = r;
    // Moves shift but the press doesn't, so the first drag step becomes 16 instead of 9 and the
    // walker goes 0.16 instead of 0.09 in x.
    for (auto& e : moved.events)
        if (e.kind == InputEvent::Kind::PointerMove) e.x += 7;
    engine::Replay::Verdict v = Play(moved);
    EXPECT_FALSE(v.inStep);
    EXPECT_NE(v.line.find("out of step"), std::string::npos) << v.line;

    Recording slower = r;
    // Frame 60 lies between the key's press at 50 and its release at 75; its delta goes from 1/60
    // to 1/30 s.
    slower.frames[60].delta *= 2; // the arrow key is held through one more fixed step
    v = Play(slower);
    EXPECT_FALSE(v.inStep) << v.line;
}

TEST_F(RecordReplayTest, ARecordingOfOtherSceneContentIsRefused) {
    Recording r = Record(HandInput, HandDelta);
    walk = 1; // the replay's scene has other content
    std::string refusal;
    engine::Replay::Verdict v = Play(r, &refusal);
    EXPECT_FALSE(v.inStep);
    EXPECT_NE(refusal.find("recorded with other content of scene 'ReplayWalk'"), std::string::npos)
        << refusal;
}

TEST(RecordingFile, RoundTripKeepsEveryField) {
    Recording r;
    r.programVersion = Recording::ProgramVersion();
    r.build = Recording::ThisBuild();
    // Above the largest signed 32-bit value, 2147483647, so a seed kept as a signed number would
    // show.
    r.seed = 4000000000u;
    r.width = 720;
    r.height = 1280;
    r.startScene = "Init";
    r.hasRemoteConfig = true;
    r.remoteConfig = {Recording::StoredFile::Kind::Unreadable, ""};
    // The length is given because the text holds a zero byte: seven characters, the zero and the x
    // make 9, and without it the string would stop at 7.
    r.prefs = {Recording::StoredFile::Kind::Bytes, std::string("{\"a\":1}\0x", 9)};
    r.text = "äb";
    // One event of each kind, so a new kind is covered as soon as Count grows. Code -3 tests
    // negative numbers, and the Text event spans the three bytes of "äb", as ä takes two in UTF-8.
    for (int k = 0; k < int(InputEvent::Kind::Count); ++k)
        r.events.push_back({InputEvent::Kind(k), k == 4 ? -3 : k * 11, 1.5f * k, -2.25f,
                            k == int(InputEvent::Kind::Text) ? 0u : 0u,
                            k == int(InputEvent::Kind::Text) ? 3u : 0u});
    for (int i = 0; i < 40; ++i)
        r.events.push_back({InputEvent::Kind::PointerMove, 0, float(i), float(-i), 0, 0});
    // The event counts 0, Count, 40 and 0 add up to the length of the event list. Size changes, a
    // missing hash and a negative zero are mixed in.
    r.frames = {{1 / 60.0f, 720, 1280, 0, false, 0},
                {1 / 60.0f, 720, 1280, std::uint32_t(InputEvent::Kind::Count), true, 0xfedcba9876543210ull},
                {0.0f, 1280, 720, 40, false, 0},
                {-0.0f, 1280, 720, 0, true, 1}};
    r.scenes = {{0, "Init", 42}, {121, "Main", ~0ull}};
    r.finalState = 7;
    r.storedResults = 8;

    std::string bytes = r.Encode();
    std::string error;
    auto d = Recording::Decode(bytes, &error);
    ASSERT_TRUE(d) << error;
    // Equal bytes would not reveal a field that Encode leaves out, so the checks below look at the
    // fields themselves.
    EXPECT_EQ(d->Encode(), bytes);
    EXPECT_EQ(d->seed, r.seed);
    EXPECT_EQ(d->prefs.bytes, r.prefs.bytes);
    EXPECT_EQ(d->remoteConfig.kind, Recording::StoredFile::Kind::Unreadable);
    ASSERT_EQ(d->frames.size(), r.frames.size());
    EXPECT_EQ(d->frames[2].width, 1280);
    EXPECT_EQ(d->frames[1].hash, r.frames[1].hash);
    // -0.0f compares equal to 0.0f; only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(d->frames[3].delta)); // deltas are kept bit for bit
    ASSERT_EQ(d->events.size(), r.events.size());
    EXPECT_EQ(d->events[4].code, -3);
    EXPECT_EQ(d->text.substr(d->events[int(InputEvent::Kind::Text)].textStart, 3), "äb");
    EXPECT_EQ(d->events.back().y, -39.0f);
    EXPECT_EQ(d->scenes[1].scene, "Main");
    EXPECT_EQ(d->Mismatch(), "");
    // An idle frame costs a byte.
    Recording idle = r;
    // Adds 996 frames to the four. At a byte each, that leaves fewer than 14 bytes for the change
    // of size at the first new frame and the larger count.
    idle.frames.resize(1000, {1 / 60.0f, 720, 1280, 0, false, 0});
    EXPECT_LT(idle.Encode().size() - bytes.size(), 1010u);
}

TEST(RecordingFile, EveryKindOfBadFileIsRefusedWithOneLine) {
    Recording r;
    r.programVersion = Recording::ProgramVersion();
    r.build = Recording::ThisBuild();
    r.startScene = "Init";
    r.frames.resize(50, {1 / 60.0f, 0, 0, 0, false, 0});
    const std::string good = r.Encode();
    // The last eight bytes hold the FNV-1a hash of all bytes before them, lowest byte first.
    // Renewing it lets damaged content pass the checksum and reach the parser, which must refuse
    // it itself. The input needs at least eight bytes.
    auto withChecksum = [](std::string b) {
        std::uint64_t h = Recording::Fnv1a(b.data(), b.size() - 8);
        for (int i = 0; i < 8; ++i) b[b.size() - 8 + i] = char(h >> (8 * i));
        return b;
    };
    std::string flipped = good;
    flipped[30] ^= 0x10;
    std::string otherFormat = good;
    // The checksum no longer fits either, yet the message must name the format: a reader has to
    // look at the format first.
    otherFormat[8] = 9;
    std::string grown = good + "x";

    struct Case {
        std::string name, bytes, expect;
    } cases[] = {
        {"empty", "", "empty file"},
        {"text", "{\"not\": \"a recording\"}", "not a recording"},
        {"magic only", good.substr(0, 5), "truncated"},
        {"prefix", good.substr(0, 15), "truncated"},
        {"half", good.substr(0, good.size() / 2), "truncated"},
        {"no checksum", good.substr(0, good.size() - 1), "truncated"},
        {"flipped byte", flipped, "checksum"},
        {"longer", grown, "corrupt"},
        {"other format", otherFormat, "recording format 9"},
        {"checksummed garbage", withChecksum(good.substr(0, 21) + std::string(good.size() - 21, '\xff')),
         "corrupt"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Recording::Decode(c.bytes, &error)) << c.name;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
    }

    // Another version or build is no decoding error: Decode succeeds and Mismatch names the
    // difference.
    Recording other = r;
    other.programVersion = "0.0.1-other";
    EXPECT_NE(Recording::Decode(other.Encode(), nullptr)->Mismatch().find("made by forge-runner 0.0.1-other"),
              std::string::npos);
    other = r;
    other.build ^= 1;
    EXPECT_NE(Recording::Decode(other.Encode(), nullptr)->Mismatch().find("another build"),
              std::string::npos);

    TempDir dir;
    std::string error;
    // The folder "sub" doesn't exist yet, so Save has to create it.
    ASSERT_TRUE(r.Save(dir.File("sub/run.frr"), &error)) << error;
    EXPECT_TRUE(Recording::Load(dir.File("sub/run.frr"), &error)) << error;
    // A file far above any recording is refused by its size, unread (sparse: it takes no room).
    std::ofstream(dir.File("huge.frr")).put('x');
    std::filesystem::resize_file(dir.File("huge.frr"), Recording::MaxFileBytes + 1);
    // Opening a FIFO to read normally blocks until a writer comes; the watchdog keeps such a wait
    // from hanging the test and reports it.
    support::FifoWatchdog fifo(dir.File("fifo.frr"));
    struct FileCase {
        std::string name, path, expect;
    } files[] = {
        {"missing", dir.File("missing"), "cannot be read"},
        {"a directory", dir.Path(), "directory"},
        {"too large", dir.File("huge.frr"), "64.0 MB a recording may have"},
        {"a FIFO", fifo.Path(), "not a regular file"},
        {"a device that never ends", "/dev/zero", "not a regular file"},
    };
    for (const FileCase& c : files) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Recording::Load(c.path, &error));
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    fifo.Done();
    EXPECT_FALSE(fifo.Fired()) << "opening the FIFO waited for a writer";
}

// A recording replaces the file at its path: never a device or anything but a plain file, and
// never a file of the data directory the run writes or reads, however the path is spelled.
TEST(RecordingFile, NoPathThatTheRunWritesOrThatIsNotAFileIsAcceptedToRecordTo) {
    TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    engine::DataPaths::SetDataDir(data);
    std::ofstream(dir.File("data/prefs.json")) << "{}";
    std::ofstream(dir.File("rc.json")) << "{}";
    std::ofstream(dir.File("old.frr")) << "old";
    support::FifoWatchdog fifo(dir.File("fifo"));
    // The links, and the paths with ".." below, reach the same files under other names, so
    // comparing the spelling of paths is not enough.
    std::filesystem::create_symlink(dir.File("data/prefs.json"), dir.File("link-to-prefs"));
    std::filesystem::create_symlink(fifo.Path(), dir.File("link-to-fifo"));
    std::filesystem::create_symlink(data, dir.File("data-link"));
    struct Case {
        std::string path;
        const char* expect; // "" when accepted
    } cases[] = {
        {dir.File("new.frr"), ""},
        {dir.File("old.frr"), ""},
        {dir.File("data/run.frr"), ""},
        {dir.Path(), "is a directory"},
        {fifo.Path(), "is not a regular file"},
        {dir.File("link-to-fifo"), "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {dir.File("data/prefs.json"), "prefs file"},
        {dir.File("link-to-prefs"), "prefs file"},
        {dir.File("data-link/prefs.json"), "prefs file"},
        {dir.File("data/../data/./prefs.json"), "prefs file"},
        {dir.File("data/progression.jsonl"), "progression log"},
        {dir.File("data/prefs.json.tmp-123"), "prefs are written through"},
        {dir.File("data/prefs.json.corrupt-20250101-000000"), "prefs are written through"},
        {dir.File("rc.json"), "the run's input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Without a folder the data directory set above applies, so both calls must give the same
        // answer.
        std::string why = Recording::CheckWritable(c.path, {}, {dir.File("rc.json")});
        EXPECT_EQ(Recording::CheckWritable(c.path, data, {dir.File("rc.json")}), why)
            << "with the folder given";
        // Every string contains the empty one, so an accepted path needs an exact comparison.
        if (*c.expect == 0)
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.expect), std::string::npos) << why;
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    }
    fifo.Done();
    EXPECT_FALSE(fifo.Fired());
    EXPECT_EQ(std::ifstream(dir.File("old.frr")).get(), 'o') << "checking leaves a file as it was";
    engine::DataPaths::SetDataDir("");
}

} // namespace
