#include "engine/audio/Audio.h"
#include "engine/core/EngineState.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace engine {

namespace {

struct State {
    Mixer mixer;
    SDL_AudioDeviceID device = 0;
    bool triedDevice = false;
    bool muted = false;
    bool outputPaused = false;
    bool busOn[2] = {true, true};
    std::vector<std::shared_ptr<const AudioClip>> kept; // clips a voice may still read
    std::map<std::string, int, std::less<>> starts;
    double pending = 0; // null device: samples owed to the voices
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // The device's callback reads the mixer: it stops before the mixer goes.
    ~State() {
        if (device) SDL_CloseAudioDevice(device);
    }
};

State& S() {
    return EngineState::Get<State>();
}

// Serialises control calls with the audio callback while a real device runs.
class Lock {
public:
    // The device id is copied, so the destructor unlocks exactly what was locked here.
    Lock() : dev_(S().device) {
        if (dev_) SDL_LockAudioDevice(dev_);
    }
    ~Lock() {
        if (dev_) SDL_UnlockAudioDevice(dev_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID dev_;
};

// Muting goes through the master gain and leaves busOn alone, so unmuting brings back the switches
// as they were. Callers hold Lock.
void ApplyGains() {
    State& s = S();
    s.mixer.SetMasterGain(s.muted ? 0.0f : 1.0f);
    s.mixer.SetBusGain(AudioBus::Sound, s.busOn[0] ? 1.0f : 0.0f);
    s.mixer.SetBusGain(AudioBus::Music, s.busOn[1] ? 1.0f : 0.0f);
}

// Sends stderr to /dev/null while alive.
class QuietStderr {
public:
    QuietStderr() {
        // Text buffered so far still belongs on the real stderr, so it goes out before the
        // descriptor is swapped.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        // Without a saved copy stderr could not be restored, so it is then left as it is.
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        // What was buffered meanwhile is flushed into /dev/null before the real stderr returns.
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

void Callback(void*, Uint8* stream, int len) {
    // len is in bytes and a stereo float frame takes 8, so 4096 bytes are 512 frames.
    S().mixer.Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

} // namespace

int Audio::Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop, AudioBus bus,
                float pitch) {
    if (!clip) return 0;
    State& s = S();
    // The device's thread must find the samples made: a deferred clip is made here, outside
    // the lock, the first time it plays through a device.
    if (s.device) clip->Samples();
    Lock lock;
    if (int id = s.mixer.StartedThisFrame(clip.get())) return id;
    const int id = s.mixer.Play(clip.get(), gain, loop, bus, pitch);
    if (!id) return 0;
    if (std::find(s.kept.begin(), s.kept.end(), clip) == s.kept.end()) s.kept.push_back(clip);
    ++s.starts[clip->Name()];
    return id;
}

void Audio::Stop(int id) {
    Lock lock;
    S().mixer.Stop(id);
}

void Audio::StopAll() {
    Lock lock;
    S().mixer.StopAll();
}

bool Audio::IsPlaying(int id) {
    Lock lock;
    return S().mixer.IsPlaying(id);
}

void Audio::SetGain(int id, float gain) {
    Lock lock;
    S().mixer.SetGain(id, gain);
}

void Audio::SetPitch(int id, float pitch) {
    Lock lock;
    S().mixer.SetPitch(id, pitch);
}

void Audio::SetBusOn(AudioBus bus, bool on) {
    Lock lock;
    // The enum value is the index: 0 for Sound, 1 for Music.
    S().busOn[static_cast<int>(bus)] = on;
    ApplyGains();
}

bool Audio::BusOn(AudioBus bus) {
    return S().busOn[static_cast<int>(bus)];
}

void Audio::SetMuted(bool muted) {
    Lock lock;
    S().muted = muted;
    ApplyGains();
}

bool Audio::Muted() {
    return S().muted;
}

bool Audio::OpenDevice() {
    State& s = S();
    if (s.device) return true;
    auto fail = [&s](const std::string& why) {
        if (!s.triedDevice) Log::Info("Audio: no sound device (" + why + "); sounds play silently");
        s.triedDevice = true;
        return false;
    };
    // Sound libraries probing for a device print their own errors on stderr (ALSA's "Unknown
    // PCM default" on a machine without sound); the one line in our log says it instead.
    QuietStderr quiet;
    // Voices started on the null device may read deferred clips from the device's thread now.
    for (const auto& clip : s.kept) clip->Samples();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = AudioClip::Rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = Callback;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!dev) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(SDL_GetError());
    }
    s.device = dev;
    s.triedDevice = true;
    SDL_PauseAudioDevice(dev, s.outputPaused ? 1 : 0);
    return true;
}

void Audio::CloseDevice() {
    State& s = S();
    if (!s.device) return;
    // SDL runs no callback once this returns, so the id can be cleared; voices still playing are
    // then moved on by EndFrame.
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::HasDevice() {
    return S().device != 0;
}

void Audio::SetOutputPaused(bool paused) {
    State& s = S();
    s.outputPaused = paused;
    if (s.device) SDL_PauseAudioDevice(s.device, paused ? 1 : 0);
}

bool Audio::OutputPaused() {
    return S().outputPaused;
}

int Audio::Starts(const std::string& clipName) {
    // Looks up without operator[], so asking for an unknown name adds no entry.
    auto it = S().starts.find(clipName);
    return it == S().starts.end() ? 0 : it->second;
}

void Audio::BeginFrame() {
    Lock lock;
    S().mixer.MarkFrame();
}

void Audio::EndFrame(float unscaledSeconds) {
    State& s = S();
    if (s.device) return;
    // Nothing pulls samples from the null device: move the voices on by the frame's time.
    s.pending += static_cast<double>(unscaledSeconds) * AudioClip::Rate;
    // Only whole samples are moved and the rest is carried over: 0.001 s is 44.1 samples, so 44
    // now and 0.1 later. Short frames thus lose no time.
    const int frames = static_cast<int>(s.pending);
    s.pending -= frames;
    if (frames > 0) s.mixer.Advance(frames);
}

Mixer& Audio::GetMixer() {
    return S().mixer;
}

} // namespace engine
