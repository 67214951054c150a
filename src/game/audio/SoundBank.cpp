#include "game/audio/SoundBank.h"

#include "engine/audio/Synth.h"

#include <array>
#include <cmath>
#include <vector>

namespace SoundBank {

namespace {

using engine::AudioClip;
using engine::Synth;
using W = Synth::Wave;
using Samples = std::vector<float>;

// Takes the samples by value, since Finish changes them in place before they are moved into the
// clip.
std::shared_ptr<const AudioClip> Make(const char* name, Samples s, float peak = 0.9f) {
    Synth::Finish(s, peak);
    return AudioClip::Create(name, std::move(s));
}

// Each part is paired with its start time in seconds; overlapping parts add up.
Samples Layer(std::initializer_list<std::pair<float, Samples>> parts) {
    Samples out;
    for (const auto& [at, s] : parts) Synth::Add(out, s, at);
    return out;
}

// Takes a MIDI note number, where 12 steps make an octave: N(84) lies one octave above N(72).
float N(float midi) {
    return Synth::Midi(midi);
}

std::shared_ptr<const AudioClip> Build(Cue cue) {
    switch (cue) {
    // The second note, a fifth higher (84 to 91), enters at 0.045 s, before the first ends at 0.06
    // s, so the two run together.
    case Cue::IronPickUp: // a bright two-note blip
        return Make("pickup",
                    Layer({{0.0f, Synth::Tone(W::Triangle, N(84), 0.06f, 0.35f)},
                           {0.045f, Synth::Tone(W::Triangle, N(91), 0.09f, 0.3f)}}),
                    0.4f);
    case Cue::IronKnockedOff: // a falling thud
        return Make("knockoff",
                    Layer({{0.0f, Synth::Sweep(W::Square, 320, 110, 0.2f, 0.3f)},
                           {0.0f, Synth::Noise(0.12f, 0.25f, 0.4f, 11)}}),
                    0.5f);
    case Cue::Hammer: // a metal clank: a noise hit over three inharmonic partials
        return Make("hammer",
                    Layer({{0.0f, Synth::Noise(0.06f, 0.9f, 0.5f, 5)},
                           {0.0f, Synth::Tone(W::Sine, 1230, 0.28f, 0.3f, 0.001f)},
                           {0.0f, Synth::Tone(W::Sine, 2710, 0.2f, 0.18f, 0.001f)},
                           {0.0f, Synth::Tone(W::Sine, 3960, 0.12f, 0.1f, 0.001f)}}),
                    0.45f);
    case Cue::NewSegment: // a soft ding
        return Make("segment",
                    Layer({{0.0f, Synth::Tone(W::Sine, N(88), 0.35f, 0.3f)},
                           {0.0f, Synth::Tone(W::Sine, N(95), 0.25f, 0.12f)}}),
                    0.35f);
    // The thump comes 0.03 s after the swish begins.
    case Cue::Kill: // a swish and a thump
        return Make("kill",
                    Layer({{0.0f, Synth::Noise(0.14f, 0.55f, 0.45f, 21)},
                           {0.03f, Synth::Tone(W::Sine, 140, 0.16f, 0.5f, 0.002f)}}),
                    0.5f);
    case Cue::SegmentCut: // a short falling ting
        return Make("cut", Synth::Sweep(W::Triangle, 2100, 1300, 0.16f, 0.3f), 0.35f);
    case Cue::SwordBroken: // a sinking buzz
        return Make("broken",
                    Layer({{0.0f, Synth::Sweep(W::Saw, 420, 85, 0.55f, 0.4f)},
                           {0.0f, Synth::Noise(0.2f, 0.3f, 0.3f, 31)}}),
                    0.5f);
    case Cue::Throw: // a rising whoosh
        return Make("throw",
                    Layer({{0.0f, Synth::Sweep(W::Triangle, 260, 900, 0.3f, 0.3f)},
                           {0.0f, Synth::Noise(0.3f, 0.45f, 0.3f, 41)}}),
                    0.45f);
    case Cue::BossLanding: // a deep boom
        return Make("landing",
                    Layer({{0.0f, Synth::Sweep(W::Sine, 130, 38, 0.6f, 0.7f)},
                           {0.0f, Synth::Noise(0.35f, 0.12f, 0.5f, 51)}}),
                    0.6f);
    case Cue::LevelCompleted: { // a rising major arpeggio
        Samples s;
        const float notes[] = {72, 76, 79, 84};
        // Notes start 0.11 s apart but last 0.25 s, so they overlap. The last starts at 0.33 s and
        // is held for 0.7 s, ending at 1.03 s.
        for (int i = 0; i < 4; ++i)
            Synth::Add(s, Synth::Tone(W::Triangle, N(notes[i]), i == 3 ? 0.7f : 0.25f, 0.3f), 0.11f * i);
        return Make("completed", s, 0.45f);
    }
    case Cue::GameOver: { // a gentle falling minor line
        Samples s;
        const float notes[] = {67, 63, 60};
        // Starts at 0, 0.18 and 0.36 s; the last note is held for 0.6 s and ends at 0.96 s.
        for (int i = 0; i < 3; ++i)
            Synth::Add(s, Synth::Tone(W::Triangle, N(notes[i]), i == 2 ? 0.6f : 0.3f, 0.28f), 0.18f * i);
        return Make("gameover", s, 0.4f);
    }
    // Also takes values outside the enum, matching the slot Effect picks for them.
    default: // Button: a quiet click
        return Make("button",
                    Layer({{0.0f, Synth::Tone(W::Sine, 1500, 0.035f, 0.3f, 0.001f)},
                           {0.0f, Synth::Noise(0.02f, 0.7f, 0.2f, 61)}}),
                    0.3f);
    }
}

// A whirr whose every part repeats a whole number of times in its length, so it loops without
// a seam (no fades: the ends meet).
std::shared_ptr<const AudioClip> BuildSpin() {
    // In 0.5 s the 8 Hz wobble makes 4 cycles, the 180 Hz tone 90 and the 360 Hz tone 180. A new
    // length or frequency must keep these products whole, or the loop clicks.
    const float seconds = 0.5f;
    const int n = Synth::Frames(seconds);
    Samples s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / AudioClip::Rate;
        const float wobble =
            0.6f + 0.4f * static_cast<float>(std::sin(6.283185307 * 8 * t)); // 8 Hz: 4 swells
        // Osc is given its phase in cycles, while the sine above takes radians.
        const float tone = Synth::Osc(W::Triangle, 180 * t) * 0.6f + Synth::Osc(W::Sine, 360 * t) * 0.25f;
        s[static_cast<size_t>(i)] = 0.18f * wobble * tone;
    }
    // Centres the wave on zero. Taking the same amount from every sample leaves the seam intact.
    double mean = 0;
    for (float v : s) mean += v;
    mean /= n;
    for (float& v : s) v -= static_cast<float>(mean);
    return AudioClip::Create("spin", std::move(s));
}

// The loops are long: made when a device first plays them (Sequence gives exactly `seconds`).
constexpr float kPlaySeconds = 8.0f, kMenuSeconds = 12.0f;

// Four bars at 120 beats a minute over C, A minor, F and G: a plucked bass on the beats, a soft
// arpeggio on the eighths and a faint tick on the off-beats.
Samples BuildPlay() {
    const float beat = 0.5f, bar = 4 * beat, seconds = kPlaySeconds;
    const float roots[4] = {48, 45, 41, 43};
    const int chord[4][3] = {{0, 4, 7}, {0, 3, 7}, {0, 4, 7}, {0, 4, 7}};
    std::vector<Synth::Note> notes;
    for (int b = 0; b < 4; ++b) {
        for (int k = 0; k < 4; ++k)
            notes.push_back(
                {N(roots[b] - 12 + (k % 2 ? 7 : 0)), b * bar + k * beat, 0.45f, 0.22f, W::Triangle});
        for (int e = 0; e < 8; ++e) {
            const float midi = roots[b] + 12 + chord[b][e % 3] + (e >= 6 ? 12 : 0);
            notes.push_back({N(midi), b * bar + e * beat / 2, 0.22f, 0.09f, W::Square});
        }
    }
    Samples s = Synth::Sequence(notes, seconds);
    for (int i = 0; i < 16; ++i) {
        const Samples tick = Synth::Noise(0.03f, 0.95f, 0.06f, 71 + static_cast<unsigned>(i));
        const size_t at = static_cast<size_t>(Synth::Frames(i * beat + beat / 2));
        for (size_t k = 0; k < tick.size() && at + k < s.size(); ++k) s[at + k] += tick[k];
    }
    Synth::Finish(s, 0.5f);
    return s;
}

// Slow chords at 80 beats a minute: C major 7, A minor 7, F major 7, G, three seconds each.
Samples BuildMenu() {
    const float chordLength = kMenuSeconds / 4, seconds = kMenuSeconds;
    const float chords[4][4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 67}};
    std::vector<Synth::Note> notes;
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            notes.push_back({N(chords[c][k]), c * chordLength + k * 0.12f, 2.7f - k * 0.12f, 0.07f, W::Sine});
    for (int c = 0; c < 4; ++c)
        notes.push_back({N(chords[c][0] - 24), c * chordLength, 2.8f, 0.12f, W::Triangle});
    Samples s = Synth::Sequence(notes, seconds);
    Synth::Finish(s, 0.4f);
    return s;
}

} // namespace

// A value outside the enum shares the last slot, Button's, and Build's default case makes the same
// click for it, so the slot holds the same sound whichever comes first.
const std::shared_ptr<const AudioClip>& Effect(Cue cue) {
    static std::array<std::shared_ptr<const AudioClip>, CueCount> clips;
    const int i = static_cast<int>(cue);
    auto& clip = clips[static_cast<size_t>(i >= 0 && i < CueCount ? i : CueCount - 1)];
    if (!clip) clip = Build(cue);
    return clip;
}

// The static is built on the first call only, so that call bears the cost of the synthesis; the
// two music getters work the same way.
const std::shared_ptr<const AudioClip>& Spin() {
    static const std::shared_ptr<const AudioClip> clip = BuildSpin();
    return clip;
}

const std::shared_ptr<const AudioClip>& PlayMusic() {
    static const std::shared_ptr<const AudioClip> clip =
        AudioClip::Deferred("music-play", Synth::Frames(kPlaySeconds), BuildPlay);
    return clip;
}

const std::shared_ptr<const AudioClip>& MenuMusic() {
    static const std::shared_ptr<const AudioClip> clip =
        AudioClip::Deferred("music-menu", Synth::Frames(kMenuSeconds), BuildMenu);
    return clip;
}

} // namespace SoundBank
