/*
 * Holds a clip's samples, either given at once or made by a function on the first Samples() call.
 * The once flag lets several threads ask together: one makes them while the others wait.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), length_(static_cast<int>(samples.size())), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int length, std::function<std::vector<float>()> make)
    : name_(std::move(name)), length_(std::max(0, length)), make_(std::move(make)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, int length,
                                                     std::function<std::vector<float>()> make) {
    return std::make_shared<const AudioClip>(std::move(name), length, std::move(make));
}

const std::vector<float>& AudioClip::Samples() const {
    std::call_once(made_, [this] {
        if (!make_) return;
        std::vector<float> s = make_();
        // Length() was announced before the samples existed and the mixer indexes by it, so the
        // vector must match it exactly.
        s.resize(static_cast<size_t>(length_), 0.0f);
        samples_ = std::move(s);
        // Made() tests this to report the clip as made; whatever the function captured is freed
        // too.
        make_ = nullptr;
    });
    return samples_;
}

} // namespace engine
