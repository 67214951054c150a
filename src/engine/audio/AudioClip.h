#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound as mono float samples at Rate per second, made once and never changed, so the mixer
// can read it from the audio thread without locks.
//
// A deferred clip knows its length at once and makes its samples on first need: a run whose
// sound goes to no device (headless, tests of timing) never pays for synthesising long music.
// Audio makes a clip's samples on the main thread before a real device can read them.
class AudioClip {
public:
    static constexpr int Rate = 44100;

    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples);
    // `make` runs once, on the first call of Samples(); its result is cut or padded with
    // silence to `length` samples.
    static std::shared_ptr<const AudioClip> Deferred(std::string name, int length,
                                                     std::function<std::vector<float>()> make);

    const std::string& Name() const noexcept { return name_; }
    const std::vector<float>& Samples() const;
    int Length() const noexcept { return length_; }
    float Seconds() const noexcept { return static_cast<float>(length_) / Rate; }
    // Whether the samples exist yet (a deferred clip not yet asked for them: false). Main
    // thread only.
    bool Made() const noexcept { return !make_; }

    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(std::string name, int length, std::function<std::vector<float>()> make);

private:
    std::string name_;
    int length_;
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::once_flag made_;
};

} // namespace engine
