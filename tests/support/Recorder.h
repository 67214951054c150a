#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <functional>
#include <string>
#include <vector>

namespace support {

// A behaviour that writes "frame:label.Callback" for each callback into a shared journal, and
// can run a test action from any of them. FixedUpdate and OnGui are written only when asked.
class Recorder : public engine::Behaviour {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> lines;
        return lines;
    }
    // Returns the journal and empties it.
    static std::vector<std::string> Take() {
        auto out = std::move(Journal());
        Journal().clear();
        return out;
    }

    Recorder() = default;
    explicit Recorder(std::string l) : label(std::move(l)) {}

    std::string label;
    bool recordFixed = false;
    bool recordGui = false;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable,
        onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override {
        if (recordFixed) Note("FixedUpdate", nullptr);
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnGui() override {
        if (recordGui) Note("OnGui", nullptr);
    }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnQuit() override { Note("OnQuit", nullptr); }

    void Note(const std::string& what, const std::function<void(Recorder&)>& action) {
        Journal().push_back(std::to_string(engine::Time::FrameCount()) + ":" + label + "." + what);
        if (action) action(*this);
    }
};

} // namespace support
