#pragma once
// TestHost: the harness tests play through. It owns a World installed as current, a fresh data
// folder (removed on destruction) with a SettingsStore in it, and a log capture. Frames step at
// a fixed time step; nothing reads a clock.
//
//   engine::TestHost host;
//   host.registerScene(0, "Home", buildHome);
//   host.loadScene(0);
//   host.step(3);
//   EXPECT_TRUE(host.find("Canvas/Play")->activeInHierarchy());
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/null/storage_binding.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/vector.h"
#include "engine/render/key.h"
#include "engine/render/platform_event.h"
#include "engine/storage/settings_store.h"

namespace engine {

class TestHost {
public:
    static constexpr float kStep = 1.f / 60.f;

    TestHost();
    // Destroys the world (OnDisable/OnDestroy run), saves and closes the settings, removes the
    // data folder, and restores the previous current world.
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    World& world() { return *world_; }
    SettingsStore& settings() { return *settings_; }
    LogCapture& logs() { return logs_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void registerScene(int index, std::string name, SceneRegistry::Builder build);
    // Requests the load and steps one frame, so the scene exists, is awake and has started.
    void loadScene(int index);
    void step(int frames = 1, float dt = kStep);
    // Steps until seconds of (unscaled) time have passed.
    void advance(float seconds, float dt = kStep);
    // "Root/child/..." across the roots of every loaded scene; null when missing.
    GameObject* find(std::string_view path) const { return world_->find(path); }

    // Saves, closes and reopens the settings file, as a restart of the program would.
    void reopenSettings();

    // ---- Playing as a player ----
    // Each helper feeds the world's Input what the platform would send and steps one frame per event, so
    // handlers have run when it returns. Screen points are drawable pixels, origin bottom-left, y up.
    void pointerDown(Vector2 screenPoint);
    void pointerMove(Vector2 screenPoint);
    void pointerUp(Vector2 screenPoint);
    // Down at from, steps moves along the line (the last one at to), up at to.
    void drag(Vector2 from, Vector2 to, int steps = 8);
    void tap(Vector2 screenPoint);
    // The screen point at the centre of go as the player sees it: its rect for UI objects, else its 2D
    // collider, else its position, through the camera that shows it.
    Vector2 screenPointOf(GameObject* go);
    // Taps (drags from) the centre of go; false, logged, when go is missing or inactive.
    bool tap(GameObject* go);
    bool tap(std::string_view path);
    bool drag(GameObject* go, Vector2 toScreenPoint, int steps = 8);
    // Down, one frame, up: typing and shortcuts.
    void pressKey(Key key);
    void holdKey(Key key);
    void releaseKey(Key key);
    void typeText(std::string_view utf8);
    // Queues a raw platform event (window pixels, y down) without stepping.
    void feed(const PlatformEvent& e);

private:
    LogCapture logs_;
    World* previousWorld_;
    std::filesystem::path dataDir_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<World> world_;
    std::unique_ptr<StorageBinding> binding_;
};

}  // namespace engine
