/*
 * Renders sounds through the generator and judges the raw samples, without playing anything. A
 * table of makers covers the wave shapes, a sweep, noise and a note sequence; each buffer must
 * have the length its seconds give and then pass ExpectClean. The Finish test sends a deliberately
 * bad wave through the same check.
 */
#include "engine/audio/Synth.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Synth;
using W = Synth::Wave;

// No DC, silent ends reached smoothly, and nothing at full scale.
void ExpectClean(const std::vector<float>& s, const std::string& what) {
    // More than 100 samples keeps the end checks below in range, since they read up to 40 samples
    // in from either end.
    ASSERT_GT(s.size(), 100u) << what;
    double sum = 0;
    float peak = 0;
    for (float v : s) {
        sum += v;
        peak = std::max(peak, std::fabs(v));
    }
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 1e-4) << what << ": DC offset";
    EXPECT_LE(peak, 1.0f) << what;
    EXPECT_GT(peak, 0.01f) << what << ": silent";
    EXPECT_EQ(s.front(), 0.0f) << what;
    EXPECT_EQ(s.back(), 0.0f) << what;
    for (size_t i = 1; i < 40; ++i) {
        EXPECT_LT(std::fabs(s[i] - s[i - 1]), 0.05f) << what << ": click at the start";
        EXPECT_LT(std::fabs(s[s.size() - i] - s[s.size() - 1 - i]), 0.05f) << what << ": click at the end";
    }
}

TEST(SynthTest, EveryShapeHasItsLengthNoOffsetAndNoClicks) {
    struct Case {
        std::string what;
        float seconds;
        std::function<std::vector<float>()> make;
    };
    const std::vector<Case> cases = {
        {"sine", 0.2f, [] { return Synth::Tone(W::Sine, 880, 0.2f); }},
        {"square", 0.15f, [] { return Synth::Tone(W::Square, 220, 0.15f, 0.8f); }},
        {"saw", 0.3f,
         [] { return Synth::Tone(W::Saw, 110, 0.3f, 0.7f, 0.0f); }}, // no attack: the fade still holds
        {"sweep", 0.25f, [] { return Synth::Sweep(W::Triangle, 300, 1200, 0.25f); }},
        {"noise", 0.12f, [] { return Synth::Noise(0.12f, 0.4f, 0.6f, 7); }},
        {"loop", 2.0f,
         [] {
             // Eight notes start 0.25 s apart, so the last runs from 1.75 s to 1.97 s and ends
             // inside the 2 s buffer.
             std::vector<Synth::Note> notes;
             for (int i = 0; i < 8; ++i)
                 notes.push_back({Synth::Midi(60.0f + 2 * i), i * 0.25f, 0.22f, 0.3f, W::Triangle});
             return Synth::Sequence(notes, 2.0f);
         }},
    };
    for (const Case& c : cases) {
        const std::vector<float> s = c.make();
        EXPECT_EQ(s.size(), static_cast<size_t>(Synth::Frames(c.seconds))) << c.what;
        ExpectClean(s, c.what);
    }
    EXPECT_EQ(Synth::Frames(1.0f), engine::AudioClip::Rate);
    EXPECT_FLOAT_EQ(Synth::Midi(69), 440.0f);
    // Key 81 lies twelve semitones above 69, one octave, which doubles 440 to 880.
    EXPECT_NEAR(Synth::Midi(81), 880.0f, 1e-3f);
    // The same seed, the same noise.
    EXPECT_EQ(Synth::Noise(0.05f, 0.5f, 0.5f, 3), Synth::Noise(0.05f, 0.5f, 0.5f, 3));
}

TEST(SynthTest, FinishKeepsThePeakDown) {
    std::vector<float> s(2000, 0.0f);
    // The input peaks near 3.5 and is centred on 0.5, so Finish has to remove the offset, lower
    // the level and fade both ends to pass.
    for (size_t i = 0; i < s.size(); ++i) s[i] = 3.0f * std::sin(static_cast<float>(i) * 0.05f) + 0.5f;
    Synth::Finish(s, 0.9f);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 0.9f + 1e-6f);
    ExpectClean(s, "finished");
}

} // namespace
