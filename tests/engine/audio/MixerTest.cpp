/*
 * Tests the mixer on buffers filled by hand, then the Audio calls above it with engine frames as
 * the clock. Clips of one constant level make the expected peak a matter of level and gain. Mixing
 * and advancing both move voices forward, so each test keeps its clip longer than the frames it
 * uses, or counts on the voice ending. The mixer is given plain pointers, so the tests hold on to
 * the clips while their voices play.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using engine::AudioBus;
using engine::AudioClip;
using engine::Mixer;
using engine::Synth;

std::shared_ptr<const AudioClip> Clip(float seconds, float level = 1.0f, const char* name = "clip") {
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(Synth::Frames(seconds)), level));
}

// Covers both channels and negative samples; an empty buffer gives 0.
float Peak(const std::vector<float>& out) {
    float p = 0;
    for (float v : out) p = std::max(p, std::fabs(v));
    return p;
}

TEST(MixerTest, LevelsNeverClipAndQuietSoundsPassUnchanged) {
    Mixer m;
    auto loud = Clip(0.5f, 1.0f);
    // All voices at full level add up to Voices times 1.0, far into the range where the limiter
    // works.
    for (int i = 0; i < Mixer::Voices; ++i) m.Play(loud.get(), 1.0f, false, AudioBus::Sound);
    std::vector<float> out(2 * 512);
    m.Mix(out.data(), 512);
    EXPECT_LT(Peak(out), 1.0f);
    EXPECT_GT(Peak(out), 0.99f);
    for (float x : {0.0f, 0.3f, -0.5f, Mixer::Knee}) EXPECT_FLOAT_EQ(Mixer::Limit(x), x);
    // Large inputs matter because a curve nearing 1 may round to exactly 1.0f, which the strict
    // comparison refuses.
    for (float x : {0.81f, 1.5f, 30.0f, 1e9f}) {
        EXPECT_LT(Mixer::Limit(x), 1.0f);
        EXPECT_GT(Mixer::Limit(x), Mixer::Knee);
        EXPECT_FLOAT_EQ(Mixer::Limit(-x), -Mixer::Limit(x));
    }
    EXPECT_LT(Mixer::Limit(1.0f), Mixer::Limit(1.2f)); // still rising: louder stays louder
}

TEST(MixerTest, VoicesEndLoopsGoOnAndTheOldestMakesRoom) {
    Mixer m;
    auto shortClip = Clip(0.01f);
    const int once = m.Play(shortClip.get(), 0.5f, false, AudioBus::Sound);
    const int twice = m.Play(shortClip.get(), 0.5f, false, AudioBus::Sound, 2.0f);
    const int loop = m.Play(shortClip.get(), 0.5f, true, AudioBus::Music);
    std::vector<float> out(2 * 300);
    // The clip lasts about 440 frames, and half of that at double pitch, so 300 frames fall
    // between the two ends.
    m.Mix(out.data(), 300); // 0.0068 s: the doubled pitch (0.005 s) is over
    EXPECT_TRUE(m.IsPlaying(once));
    EXPECT_FALSE(m.IsPlaying(twice));
    m.Advance(Synth::Frames(0.02f));
    EXPECT_FALSE(m.IsPlaying(once));
    EXPECT_TRUE(m.IsPlaying(loop));
    EXPECT_EQ(m.ActiveVoices(), 1);

    m.StopAll();
    auto longClip = Clip(1.0f);
    std::vector<int> ids;
    // The first and oldest voice is the loop, so making room by age alone would stop the wrong
    // one.
    for (int i = 0; i < Mixer::Voices; ++i) ids.push_back(m.Play(longClip.get(), 1, i == 0, AudioBus::Sound));
    const int extra = m.Play(longClip.get(), 1, false, AudioBus::Sound);
    EXPECT_NE(extra, 0);
    EXPECT_TRUE(m.IsPlaying(ids[0]));  // the loop stays
    EXPECT_FALSE(m.IsPlaying(ids[1])); // the oldest one-shot made room
    // 0 is the id for nothing started, which is why a real voice must not get it.
    EXPECT_EQ(m.Play(nullptr, 1, false, AudioBus::Sound), 0);
}

TEST(MixerTest, BusesAndMasterSilence) {
    Mixer m;
    auto clip = Clip(0.1f, 0.5f);
    m.Play(clip.get(), 1, false, AudioBus::Music);
    std::vector<float> out(2 * 64);
    // The silenced voice goes on: the three mixes use 192 frames of a 0.1 s clip, so it can still
    // be heard when the gain returns.
    m.SetBusGain(AudioBus::Music, 0);
    m.Mix(out.data(), 64);
    EXPECT_EQ(Peak(out), 0.0f);
    m.SetBusGain(AudioBus::Music, 1);
    m.Mix(out.data(), 64);
    EXPECT_FLOAT_EQ(Peak(out), 0.5f);
    m.SetMasterGain(0);
    m.Mix(out.data(), 64);
    EXPECT_EQ(Peak(out), 0.0f);
}

class AudioTest : public support::EngineFixture {
protected:
};

TEST_F(AudioTest, OneStartPerClipAndFrameAndTheNullDeviceLetsVoicesEnd) {
    ASSERT_FALSE(engine::Audio::HasDevice());
    auto clip = Clip(0.05f, 0.5f, "blip");
    const int a = engine::Audio::Play(clip);
    // A second start within the frame returns the first one's id and isn't counted; after Step the
    // clip may start anew.
    const int b = engine::Audio::Play(clip);
    EXPECT_EQ(a, b);
    EXPECT_EQ(engine::Audio::Starts("blip"), 1);
    Step();
    const int c = engine::Audio::Play(clip);
    EXPECT_NE(c, a);
    EXPECT_EQ(engine::Audio::Starts("blip"), 2);
    Step(6); // 0.1 s of frames
    EXPECT_FALSE(engine::Audio::IsPlaying(a));
    EXPECT_FALSE(engine::Audio::IsPlaying(c));
    const int loop = engine::Audio::Play(clip, 1, true, AudioBus::Music);
    Step(30);
    EXPECT_TRUE(engine::Audio::IsPlaying(loop));
    // A loop never ends by itself, so its stop here must come from Quit.
    engine.Quit();
    EXPECT_FALSE(engine::Audio::IsPlaying(loop));
}

TEST_F(AudioTest, ADeferredClipIsMadeOnlyWhenADeviceCanReadIt) {
    int made = 0;
    auto make = [&made] {
        ++made;
        return std::vector<float>(100, 0.25f); // shorter than said: padded with silence
    };
    // The null device runs the voice for its length without the samples.
    auto clip = AudioClip::Deferred("later", Synth::Frames(0.05f), make);
    EXPECT_EQ(clip->Length(), Synth::Frames(0.05f));
    const int id = engine::Audio::Play(clip);
    // Two frames are 0.033 s, short of the clip's 0.05 s; four more bring it to 0.1 s.
    Step(2);
    EXPECT_TRUE(engine::Audio::IsPlaying(id));
    Step(4);
    EXPECT_FALSE(engine::Audio::IsPlaying(id));
    EXPECT_FALSE(clip->Made());
    EXPECT_EQ(made, 0);
    // A device opened later finds it made; asked again, it is not made twice.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Opening may still fail, so the result is kept and decides which counts are expected below.
    const bool device = engine::Audio::OpenDevice();
    if (device) {
        EXPECT_TRUE(clip->Made());
        auto other = AudioClip::Deferred("played", 10, make);
        engine::Audio::Play(other);
        EXPECT_TRUE(other->Made());
        engine::Audio::CloseDevice();
        EXPECT_EQ(made, 2);
    }
    // Without a device this call is what makes the samples, so made ends at 1; with one, both
    // clips were made already and it stays at 2.
    const auto& s = clip->Samples();
    ASSERT_EQ(static_cast<int>(s.size()), clip->Length());
    // Index 99 is the last sample the function returned, 100 the first of the padding.
    EXPECT_EQ(s[99], 0.25f);
    EXPECT_EQ(s[100], 0.0f);
    clip->Samples();
    EXPECT_EQ(made, device ? 2 : 1);
}

TEST_F(AudioTest, SwitchesAndMute) {
    auto clip = Clip(0.5f, 0.5f, "tone");
    engine::Audio::Play(clip);
    std::vector<float> out(2 * 32);
    engine::Audio::SetBusOn(AudioBus::Sound, false);
    engine::Audio::GetMixer().Mix(out.data(), 32);
    EXPECT_EQ(Peak(out), 0.0f);
    engine::Audio::SetBusOn(AudioBus::Sound, true);
    engine::Audio::SetMuted(true);
    engine::Audio::GetMixer().Mix(out.data(), 32);
    EXPECT_EQ(Peak(out), 0.0f);
    // Muting leaves the bus switch alone, so sound returns with SetMuted(false) and no switch has
    // to be restored.
    EXPECT_TRUE(engine::Audio::BusOn(AudioBus::Sound));
    engine::Audio::SetMuted(false);
    engine::Audio::GetMixer().Mix(out.data(), 32);
    EXPECT_GT(Peak(out), 0.4f);
}

} // namespace
