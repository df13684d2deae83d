/*
 * Feeds one process-wide journal from any number of components. Recorder's lifetime and frame
 * overrides go through run, which adds "label.Callback" and then calls the matching hook, so
 * whatever a hook causes appears after the entry of its own callback. The application callbacks
 * write their entries directly and have no hook. The journal outlives a test, so a test that
 * compares it has to clear it first.
 */
#pragma once
// A component that writes each callback it gets into a journal, with optional hooks, so tests
// can compare whole callback orders as one string.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace testing_core {

struct Journal {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
    std::string str() const {
        std::string out;
        for (auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
    void clear() { lines.clear(); }
};

inline Journal& journal() {
    static Journal j;
    return j;
}

class Recorder;

// Stands outside Recorder because of a C++ rule: nested there, its default member initializers
// could not be used by the "= {}" default argument in the class body.
struct RecorderHooks {
    using Hook = std::function<void(Recorder&)>;
    Hook awake = {}, onEnable = {}, start = {}, update = {}, lateUpdate = {}, fixedUpdate = {}, onDisable = {},
         onDestroy = {};
};

class Recorder : public engine::Component {
public:
    using Hook = RecorderHooks::Hook;
    using Hooks = RecorderHooks;

    explicit Recorder(std::string label, Hooks hooks = {}, bool recordFixed = true)
        : label_(std::move(label)), hooks_(std::move(hooks)), recordFixed_(recordFixed) {}

    void Awake() override { run("Awake", hooks_.awake); }
    void OnEnable() override { run("OnEnable", hooks_.onEnable); }
    void Start() override { run("Start", hooks_.start); }
    void Update() override { run("Update", hooks_.update); }
    void LateUpdate() override { run("LateUpdate", hooks_.lateUpdate); }
    void FixedUpdate() override {
        // With recordFixed_ false the hook is skipped as well as the entry.
        if (recordFixed_) run("FixedUpdate", hooks_.fixedUpdate);
    }
    void OnDisable() override { run("OnDisable", hooks_.onDisable); }
    void OnDestroy() override { run("OnDestroy", hooks_.onDestroy); }
    void OnApplicationPause(bool p) override { journal().add(label_ + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { journal().add(label_ + (f ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { journal().add(label_ + ".Quit"); }

    const std::string& label() const { return label_; }

private:
    void run(const char* what, const Hook& hook) {
        journal().add(label_ + "." + what);
        // Comes last because a hook may destroy this very component, so no member is used after
        // it.
        if (hook) hook(*this);
    }
    std::string label_;
    Hooks hooks_;
    bool recordFixed_;
};

// A component with no overridden frame callbacks.
class Idle : public engine::Component {};

}  // namespace testing_core
