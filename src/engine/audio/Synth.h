#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Small sounds made in code, as mono samples at AudioClip::Rate. Every shape starts and ends at
// silence (short fades) and has no DC offset once finished, so clips never click.
struct Synth {
    enum class Wave { Sine, Triangle, Square, Saw };

    // One note of a sequence: when it starts and how long it sounds, in seconds.
    struct Note {
        float freq = 440;
        float start = 0;
        float length = 0.2f;
        float gain = 0.3f;
        Wave wave = Wave::Triangle;
    };

    static int Frames(float seconds);
    // Frequency of a MIDI note number (69 is A4, 440 Hz).
    static float Midi(float note);

    // A note with a quick attack and an exponential decay over its length.
    static std::vector<float> Tone(Wave wave, float freq, float seconds, float gain = 0.5f,
                                   float attack = 0.005f);
    // A glide from f0 to f1 (exponential), decaying.
    static std::vector<float> Sweep(Wave wave, float f0, float f1, float seconds, float gain = 0.5f);
    // Filtered noise (brightness 0 dull ... 1 hiss), decaying; the same seed gives the same sound.
    static std::vector<float> Noise(float seconds, float brightness, float gain = 0.5f,
                                    std::uint32_t seed = 1);
    // Adds `s` into `into` from `atSeconds` on, growing `into` when needed.
    static void Add(std::vector<float>& into, const std::vector<float>& s, float atSeconds,
                    float gain = 1.0f);
    // The notes laid into a clip of exactly `seconds`, ready to loop: notes must end inside it.
    static std::vector<float> Sequence(const std::vector<Note>& notes, float seconds);
    // Removes the DC offset, fades both ends over a few milliseconds and keeps the peak at or
    // below `peak`.
    static void Finish(std::vector<float>& s, float peak = 0.9f);

    static float Osc(Wave wave, double phase); // one period over phase 0..1
};

} // namespace engine
