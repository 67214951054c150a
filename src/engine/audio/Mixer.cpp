/*
 * Mixes a fixed set of voices into interleaved stereo, or only moves them on in time when no
 * output is wanted. A slot is free while its clip is null: Play fills one, and Stop or a one-shot
 * reaching its end empties it. Nothing here locks, so callers must keep control calls and Mix from
 * running at once.
 */
#include "engine/audio/Mixer.h"

#include <cmath>

namespace engine {

float Mixer::Limit(float x) {
    const float a = std::fabs(x);
    if (a <= Knee) return x;
    const float headroom = Ceiling - Knee;
    // tanh has slope 1 at 0, so the curve leaves the knee without a corner and then flattens
    // towards the ceiling.
    const float bent = Knee + headroom * std::tanh((a - Knee) / headroom);
    // tanh rounds to 1 in float for large inputs: keep strictly under the ceiling.
    const float y = std::fmin(bent, Ceiling * 0.9999f);
    return x < 0 ? -y : y;
}

int Mixer::Play(const AudioClip* clip, float gain, bool loop, AudioBus bus, float pitch) {
    if (!clip || clip->Length() == 0) return 0;
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (!v.clip) {
            slot = &v;
            break;
        }
    // With every slot taken, the oldest one-shot gives way. Loops are never cut off for a new
    // sound, so when all slots loop nothing is started.
    if (!slot)
        for (Voice& v : voices_)
            if (!v.loop && (!slot || v.order < slot->order)) slot = &v;
    if (!slot) return 0;
    *slot = Voice{clip, 0.0, gain, pitch > 0 ? pitch : 1.0f, loop, bus, nextId_++, frame_, ++order_};
    if (nextId_ <= 0) nextId_ = 1;
    return slot->id;
}

Mixer::Voice* Mixer::Find(int id) {
    if (id <= 0) return nullptr;
    for (Voice& v : voices_)
        if (v.clip && v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::Find(int id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

void Mixer::Stop(int id) {
    if (Voice* v = Find(id)) *v = Voice{};
}

void Mixer::StopAll() {
    voices_.fill(Voice{});
}

bool Mixer::IsPlaying(int id) const {
    return Find(id) != nullptr;
}

void Mixer::SetGain(int id, float gain) {
    if (Voice* v = Find(id)) v->gain = gain;
}

void Mixer::SetPitch(int id, float pitch) {
    if (Voice* v = Find(id)) v->pitch = pitch > 0 ? pitch : v->pitch;
}

int Mixer::StartedThisFrame(const AudioClip* clip) const {
    for (const Voice& v : voices_)
        if (v.clip == clip && v.startFrame == frame_) return v.id;
    return 0;
}

int Mixer::ActiveVoices() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.clip != nullptr;
    return n;
}

bool Mixer::Step(Voice& v) {
    v.pos += v.pitch;
    const double len = v.clip->Length();
    if (v.pos < len) return true;
    // The overshoot is kept so a loop stays in time: length 100, position 99.5 and pitch 2 give
    // 101.5, which wraps to 1.5.
    if (v.loop) {
        v.pos = std::fmod(v.pos, len);
        return true;
    }
    v = Voice{};
    return false;
}

void Mixer::Mix(float* out, int frames) {
    for (int i = 0; i < 2 * frames; ++i) out[i] = 0.0f;
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const float g = v.gain * busGain_[static_cast<int>(v.bus)] * master_;
        const float* s = v.clip->Samples().data();
        const int len = v.clip->Length();
        for (int i = 0; i < frames; ++i) {
            // Linear interpolation between neighbours: pitched voices stay smooth.
            const int k = static_cast<int>(v.pos);
            // Position 2.25 gives k = 2 and f = 0.25: three quarters of s[2] plus a quarter of
            // s[3].
            const float f = static_cast<float>(v.pos - k);
            const float next = k + 1 < len ? s[k + 1] : (v.loop ? s[0] : 0.0f);
            const float x = (s[k] + (next - s[k]) * f) * g;
            out[2 * i] += x;
            out[2 * i + 1] += x;
            // Step has already emptied a voice that ended, so its clip must not be read again.
            if (!Step(v)) break;
        }
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = Limit(out[i]);
}

// Samples() is not called here, so deferred clips stay unmade. The frames are taken in one jump:
// position 90, pitch 2 and 30 frames give 150, and a loop of length 100 goes on at 50.
void Mixer::Advance(int frames) {
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        v.pos += static_cast<double>(v.pitch) * frames;
        const double len = v.clip->Length();
        if (v.pos >= len) {
            if (v.loop)
                v.pos = std::fmod(v.pos, len);
            else
                v = Voice{};
        }
    }
}

} // namespace engine
