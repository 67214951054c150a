#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <memory>
#include <string>

namespace engine {

// The game's sound: one mixer played through an SDL audio device, or through the null device
// (headless runs, tests, a machine without sound) that only lets voices run their course.
// Control calls come from the main thread. Clips passed to Play are kept alive here.
class Audio {
public:
    // Starts a clip; a clip already started in this frame is not started again (its voice id
    // is returned), so two events in one frame do not double its loudness. 0 when nothing plays.
    static int Play(const std::shared_ptr<const AudioClip>& clip, float gain = 1.0f, bool loop = false,
                    AudioBus bus = AudioBus::Sound, float pitch = 1.0f);
    static void Stop(int id);
    static void StopAll();
    static bool IsPlaying(int id);
    static void SetGain(int id, float gain);
    static void SetPitch(int id, float pitch);

    // The sound and music switches; Muted silences both whatever they say.
    static void SetBusOn(AudioBus bus, bool on);
    static bool BusOn(AudioBus bus);
    static void SetMuted(bool muted);
    static bool Muted();

    // Opens the default output device; false (said once in the log) leaves the null device.
    static bool OpenDevice();
    static void CloseDevice();
    static bool HasDevice();
    // Silences the device's output without touching the voices (a hidden page); a device opened
    // later starts paused too. Nothing on the null device.
    static void SetOutputPaused(bool paused);
    static bool OutputPaused();

    // How often a clip of that name was started in this engine.
    static int Starts(const std::string& clipName);

    // The frame hooks (the audio module calls them).
    static void BeginFrame();
    static void EndFrame(float unscaledSeconds);

    // The mixer itself, for tests on the null device.
    static Mixer& GetMixer();
};

} // namespace engine
