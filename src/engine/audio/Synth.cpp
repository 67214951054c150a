/*
 * Makes short mono sounds by shaping an oscillator or noise with a decaying envelope. Tone, Sweep
 * and Noise get their sample count from Frames, fill a buffer in one pass and hand it to Finish,
 * which centres, fades and limits it. Sequence mixes finished tones and finishes the mix again,
 * while Add only sums. No state is kept between calls, so equal arguments give equal sounds.
 */
#include "engine/audio/Synth.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr float kFade = 0.004f; // seconds
} // namespace

// Rounds to the nearest sample and turns negative times into 0, so callers can cast the result to
// size_t.
int Synth::Frames(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * AudioClip::Rate)));
}

float Synth::Midi(float note) {
    // Twelve semitones double the frequency: note 81 gives 440 * 2^(12/12) = 880 Hz.
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

float Synth::Osc(Wave wave, double phase) {
    // Wraps negative phases into the period too: -0.25 becomes 0.75.
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Triangle:
        return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Square:
        return p < 0.5 ? 0.6f : -0.6f; // softer than full scale: squares are loud
    default:
        return static_cast<float>(2 * p - 1) * 0.7f;
    }
}

std::vector<float> Synth::Tone(Wave wave, float freq, float seconds, float gain, float attack) {
    const int n = Frames(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    const double step = freq / AudioClip::Rate;
    const float decay = 5.0f / std::max(seconds, 1e-3f); // about -43 dB at the end
    // Running products instead of sin and exp per sample: long notes are made in a blink.
    const float fall = std::exp(-decay / AudioClip::Rate);
    // Gain added per sample until the ramp reaches 1. The lower bound prevents a division by zero:
    // with attack 0 only the first sample is silenced.
    const float rise = 1.0f / std::max(attack * AudioClip::Rate, 1.0f);
    // Cosine and sine of the angle between two samples; rotating (c, sn) by it gives the next
    // sample of the sine.
    const double cw = std::cos(kTwoPi * step), sw = std::sin(kTwoPi * step);
    double c = 1, sn = 0;
    float env = 1;
    for (int i = 0; i < n; ++i) {
        const float ramp = std::min(1.0f, static_cast<float>(i) * rise);
        const float x = wave == Wave::Sine ? static_cast<float>(sn) : Osc(wave, step * i);
        s[static_cast<size_t>(i)] = gain * ramp * env * x;
        env *= fall;
        const double c2 = c * cw - sn * sw;
        sn = sn * cw + c * sw;
        c = c2;
    }
    Finish(s, 1.0f);
    return s;
}

std::vector<float> Synth::Sweep(Wave wave, float f0, float f1, float seconds, float gain) {
    const int n = Frames(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    // Summed step by step because the frequency changes on the way; multiplying it by i would make
    // the phase jump.
    double phase = 0;
    const float decay = 3.0f / std::max(seconds, 1e-3f);
    const float fall = std::exp(-decay / AudioClip::Rate);
    // An exponential glide: the same ratio from each sample to the next.
    const double ratio = n > 1 ? std::pow(static_cast<double>(f1) / f0, 1.0 / (n - 1)) : 1.0;
    // n samples have n - 1 steps between them: 200 to 800 Hz in 3 samples gives the ratio 2, so
    // 200, 400, 800.
    double f = f0;
    float env = 1;
    const float rise = 1.0f / (0.005f * AudioClip::Rate);
    for (int i = 0; i < n; ++i) {
        phase += f / AudioClip::Rate;
        f *= ratio;
        const float ramp = std::min(1.0f, static_cast<float>(i) * rise);
        s[static_cast<size_t>(i)] = gain * ramp * env * Osc(wave, phase);
        env *= fall;
    }
    Finish(s, 1.0f);
    return s;
}

std::vector<float> Synth::Noise(float seconds, float brightness, float gain, std::uint32_t seed) {
    const int n = Frames(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    // The xorshift below would stay at 0 forever, so seed 0 sounds the same as seed 1.
    std::uint32_t x = seed ? seed : 1;
    float low = 0;
    // With 0 the filter would never move and the result would be silence; with 1 it passes the
    // noise unchanged.
    const float a = std::clamp(brightness, 0.02f, 1.0f);
    const float decay = 6.0f / std::max(seconds, 1e-3f);
    const float fall = std::exp(-decay / AudioClip::Rate);
    float env = 1;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const float white = static_cast<float>(x) / 4294967296.0f * 2.0f - 1.0f;
        low += a * (white - low); // one-pole low-pass: lower brightness, duller noise
        s[static_cast<size_t>(i)] = gain * env * low;
        env *= fall;
    }
    Finish(s, 1.0f);
    return s;
}

void Synth::Add(std::vector<float>& into, const std::vector<float>& s, float atSeconds, float gain) {
    const size_t at = static_cast<size_t>(Frames(atSeconds));
    if (into.size() < at + s.size()) into.resize(at + s.size(), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) into[at + i] += gain * s[i];
}

std::vector<float> Synth::Sequence(const std::vector<Note>& notes, float seconds) {
    std::vector<float> s(static_cast<size_t>(Frames(seconds)), 0.0f);
    for (const Note& n : notes) {
        const std::vector<float> tone = Tone(n.wave, n.freq, n.length, n.gain, 0.01f);
        const size_t at = static_cast<size_t>(Frames(n.start));
        // The clip keeps its length: a tone is cut at the end, and a note starting past it adds
        // nothing.
        for (size_t i = 0; i < tone.size() && at + i < s.size(); ++i) s[at + i] += tone[i];
    }
    Finish(s);
    return s;
}

void Synth::Finish(std::vector<float>& s, float peak) {
    if (s.empty()) return;
    double sum = 0;
    for (float v : s) sum += v;
    const float mean = static_cast<float>(sum / static_cast<double>(s.size()));
    for (float& v : s) v -= mean;
    // At most half the samples, so the two fades cannot overlap in a very short sound.
    const size_t fade = std::min(s.size() / 2, static_cast<size_t>(Frames(kFade)));
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    // The fades moved the mean a little: take it out again, inside the faded ends only.
    sum = 0;
    for (float v : s) sum += v;
    const size_t inner = s.size() - 2 * fade;
    if (inner > 0) {
        // The unfaded samples carry the whole remaining sum, which brings the total to zero and
        // leaves the ends silent.
        const float rest = static_cast<float>(sum / static_cast<double>(inner));
        for (size_t i = fade; i < s.size() - fade; ++i) s[i] -= rest;
    }
    if (fade > 0) {
        s.front() = 0.0f;
        s.back() = 0.0f;
    }
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    // Only turns down: a top of 1.8 with peak 0.9 is halved, a quieter sound stays as it is.
    // Scaling last preserves the zero mean and the silent ends.
    if (top > peak && top > 0)
        for (float& v : s) v *= peak / top;
}

} // namespace engine
