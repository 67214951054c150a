/*
 * Forwards the frame hooks to Audio, with unscaled time so that time scaling leaves sounds alone.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace engine {

void AudioModule::FrameBegin() {
    Audio::BeginFrame();
}

void AudioModule::FrameEnd() {
    Audio::EndFrame(Time::UnscaledDeltaTime());
}

void AudioModule::Quit() {
    Audio::StopAll();
}

} // namespace engine
