#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>

namespace engine {

// The two groups of voices that can be switched off on their own.
enum class AudioBus { Sound = 0, Music = 1 };

// Sums a fixed set of voices into interleaved stereo. Mix and Advance allocate nothing and take
// no locks, so they can run in the audio callback; the caller serialises them with the control
// calls (the audio module locks the device around each). Clips are read through raw pointers:
// whoever starts a voice keeps its clip alive until the voice ends or is stopped.
class Mixer {
public:
    static constexpr int Voices = 24;
    // Above Knee the output bends smoothly towards Ceiling (-1 dBFS) and never reaches it.
    static constexpr float Knee = 0.7f;
    static constexpr float Ceiling = 0.89f;

    // Starts a voice and returns its id (> 0), or 0 when clip is empty. When every voice is
    // busy the oldest voice that does not loop makes room; with only loops playing, nothing starts.
    int Play(const AudioClip* clip, float gain, bool loop, AudioBus bus, float pitch = 1.0f);
    void Stop(int id);
    void StopAll();
    bool IsPlaying(int id) const;
    void SetGain(int id, float gain);
    void SetPitch(int id, float pitch);
    // The voice started on `clip` since the last MarkFrame, or 0.
    int StartedThisFrame(const AudioClip* clip) const;
    void MarkFrame() { ++frame_; }

    void SetBusGain(AudioBus bus, float gain) { busGain_[static_cast<int>(bus)] = gain; }
    float BusGain(AudioBus bus) const { return busGain_[static_cast<int>(bus)]; }
    void SetMasterGain(float gain) { master_ = gain; }

    // Adds `frames` stereo frames of every voice into out (2 * frames floats, overwritten).
    void Mix(float* out, int frames);
    // Moves every voice on by `frames` without producing sound (the null device).
    void Advance(int frames);
    int ActiveVoices() const;

    // The limiter's curve: identity up to Knee, then a smooth bend that stays below Ceiling.
    static float Limit(float x);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double pos = 0;
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        AudioBus bus = AudioBus::Sound;
        int id = 0;
        std::uint64_t startFrame = 0;
        std::uint64_t order = 0;
    };
    Voice* Find(int id);
    const Voice* Find(int id) const;
    // Moves v on by one output sample; false once it has ended (and is freed).
    bool Step(Voice& v);

    std::array<Voice, Voices> voices_{};
    std::array<float, 2> busGain_{1.0f, 1.0f};
    float master_ = 1.0f;
    int nextId_ = 1;
    std::uint64_t frame_ = 0;
    std::uint64_t order_ = 0;
};

} // namespace engine
