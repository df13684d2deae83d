#pragma once
// World: one per engine instance. Owns the objects, the scenes, the templates, the time, the
// routines, the timed calls and the main-thread queue, and drives a frame. App code reaches the
// current world through the free functions at the bottom (engine::instantiate, engine::destroy, ...).
//
// frame(realDt) runs, in order:
//   1. the pending scene load      2. the main-thread queue       3. time
//   4. PreUpdate systems (input)   5. pending Starts              6. FixedUpdate steps
//   7. Update                      8. routines and timed calls    9. Update systems (tweens)
//  10. LateUpdate                 11. LateUpdate systems (layout) 12. Render systems
//  13. end-of-frame routines      14. freeing of destroyed objects
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/scene_registry.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/timed_calls.h"

namespace engine {

enum class Phase { PreUpdate = 0, Update = 1, LateUpdate = 2, Render = 3 };

class World {
public:
    World();
    // Runs shutdown().
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the free functions and Time use; set by the host.
    static World* current();
    static void setCurrent(World* world);

    // ---- Objects ----
    // Disables and destroys every object (kept ones too) and frees them; drops a pending load.
    // The world stays usable.
    void shutdown();

    // A new active object: a child of parent, or a root of the active scene.
    GameObject* createObject(std::string name = "GameObject", GameObject* parent = nullptr);
    // Marks dead at once (with every child and component): no Start, Update, routine, timed call
    // or message reaches it again and Refs read null. Detaches it from its parent at once, runs
    // OnDisable (where enabled) over the subtree, then OnDestroy, and frees it at the frame's end.
    // Null and already destroyed objects are ignored.
    void destroy(GameObject* go);
    void destroy(Component* c);
    // Destroys after delay seconds of scaled time (at once when delay <= 0); nothing happens if
    // the target is destroyed otherwise meanwhile.
    void destroy(GameObject* go, float delay);
    void destroy(Component* c, float delay);
    // Like destroy, and frees now when called between frames from outside any callback (inside a
    // frame freeing waits for its end, inside a callback for the callback's return, so code on the
    // stack never runs on freed memory).
    void destroyImmediate(GameObject* go);
    void destroyImmediate(Component* c);
    // Keeps go's root across scene loads.
    void dontDestroyOnLoad(GameObject* go);

    int rootCount() const { return int(roots_.size()); }
    GameObject* root(int i) const;
    // "Root/child/grandchild" across the roots of every loaded scene (kept objects included).
    GameObject* find(std::string_view path) const;
    // An active object by name anywhere (depth-first, roots in order), or by "a/b/c" path from a
    // root when the text holds a '/'. Null when none is active.
    GameObject* findActive(std::string_view nameOrPath) const;
    // First live component of type T that is enabled on an object active in the hierarchy
    // (with includeInactive: any live one), searching roots in order, depth-first.
    template <class T> T* findObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

    // ---- Scenes ----
    SceneRegistry& scenes() { return scenes_; }
    // Applied at the start of the next frame(): objects not kept are disabled, destroyed and
    // freed; the builder runs with activation suspended so the whole scene exists before any
    // Awake; then Awake/OnEnable in creation order; then sceneLoaded; then the Starts, before the
    // first Update. A second request before the first applies replaces it (the later one wins).
    // An unknown index is logged and ignored when applied.
    void loadScene(int index);
    void loadScene(std::string_view name);
    void reloadScene() { loadScene(activeScene_); }
    // -1 before the first load.
    int activeSceneIndex() const { return activeScene_; }
    int pendingSceneIndex() const { return pendingScene_; }
    Event<int> sceneLoaded;

    // ---- Templates ----
    TemplateRegistry& templates() { return templates_; }
    // Builds the template with activation suspended, names its root "<name>(Clone)", parents it,
    // then runs Awake/OnEnable over the copy if it is active (an inactive copy waits until shown).
    // Unknown path: logged, null.
    GameObject* instantiate(std::string_view path, GameObject* parent = nullptr, bool worldPositionStays = false);
    // Placed at a world position and rotation (euler degrees).
    GameObject* instantiate(std::string_view path, Vector3 position, Vector3 euler, GameObject* parent = nullptr);
    // Copies a live object: rebuilt from its template when it has one, else copied component by
    // component (default-constructible components only); then each component's CopyFrom(original)
    // by order, names, active flags, enabled flags and local transforms. The copy's root is named
    // "<original name>(Clone)". Components and children added at runtime to a template copy are
    // not copied.
    GameObject* instantiate(GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);
    GameObject* instantiate(GameObject* original, Vector3 position, Vector3 euler, GameObject* parent = nullptr);

    // Suspends Awake/OnEnable while alive (nestable); on the last one's end the objects created
    // or touched meanwhile catch up, in creation order.
    class ActivationScope {
    public:
        explicit ActivationScope(World& w);
        ~ActivationScope();
        ActivationScope(const ActivationScope&) = delete;
        ActivationScope& operator=(const ActivationScope&) = delete;

    private:
        World& world_;
    };
    bool activationSuspended() const { return suspended_ > 0; }

    // ---- Frame ----
    void frame(float realDt);
    bool inFrame() const { return inFrame_; }
    // Reading the frame's time counts as a sign that the frame depends on it: see nextWakeSeconds.
    FrameTime& time() {
        timeRead_ = true;
        return time_;
    }
    const FrameTime& time() const {
        timeRead_ = true;
        return time_;
    }
    // The same without counting as a read: for the loop, frame counts, and modules that report their own
    // deadlines through a wake source.
    const FrameTime& peekTime() const { return time_; }
    FrameTime& peekTime() { return time_; }

    // ---- Idle ----
    // Real seconds until the world has something to do when no event comes: 0 when the next frame must run
    // anyway (code read the time in the last frame, a fixed-step component is live, a scene load, a Start or
    // a queued callback waits, a routine waits on frames or a condition, a wake source says so); else the
    // nearest timed call, routine seconds wait or wake source; infinity when nothing is due at all.
    double nextWakeSeconds() const;
    // Time the loop slept between frames because nothing was due: the clocks, timed calls and routine
    // seconds waits move on by it, so what fell due runs at the next frame, whose own delta stays small.
    void advanceIdle(double realSeconds);
    // A module's own deadline in real seconds (0: the next frame; infinity: none), asked by nextWakeSeconds.
    int addWakeSource(std::function<double()> secondsUntilDue);
    void removeWakeSource(int id);

    // Other modules hook into the frame here; core knows nothing of them. Systems of a phase run
    // in the order added. Removing one from inside a system is safe.
    int addSystem(Phase phase, std::function<void()> fn);
    void removeSystem(int id);

    // One pointer per type, for modules' singletons (settings, input, audio). Not owned.
    template <class T> T* service() const;
    template <class T> void setService(T* s);

    // ---- Application state ----
    // Each reaches every live component (OnApplicationPause / OnApplicationFocus), then the event.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setFocused(bool focused);
    bool focused() const { return focused_; }
    // OnApplicationQuit on every live component, then `quitting`; the main loop then stops.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    Event<bool> pauseChanged;
    Event<> quitting;

    MainThreadQueue& mainThread() { return mainThread_; }
    RoutineScheduler& routines() { return routines_; }
    TimedCalls& timedCalls() { return timedCalls_; }

private:
    friend class GameObject;
    friend class Component;

    // Marks engine callbacks on the stack, so destroyImmediate never frees under them.
    struct Busy {
        explicit Busy(World& w) : world(w) { ++world.busy_; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        World& world;
    };
    struct System {
        int id;
        std::function<void()> fn;
        bool removed = false;
    };

    void runSystems(Phase phase);
    void runStarts();
    void runFixedSteps();
    void applySceneLoad();
    void freeDestroyed();
    void freeSoon();

    // Brings every component of the subtree to the state its flags ask for (Awake, OnEnable,
    // OnDisable). Idempotent; re-reads state after each callback.
    void reconcile(GameObject* go);
    void reconcileComponent(Component* c);
    void touched(GameObject* go);
    void registerComponent(Component* c);
    // Marks, detaches and tears down several subtrees as one: all OnDisable, then all OnDestroy.
    void destroyTrees(const std::vector<GameObject*>& roots);
    void killComponent(Component* c);
    void forEachLiveComponent(const std::function<void(Component*)>& fn);
    GameObject* cloneObject(GameObject* original, GameObject* parent);
    void copyState(GameObject* from, GameObject* to, bool isRoot);
    std::unique_ptr<GameObject> detach(GameObject* go);

    template <class T>
    static const void* typeKey() {
        static const char key = 0;
        return &key;
    }

    SceneRegistry scenes_;
    TemplateRegistry templates_;
    FrameTime time_;
    MainThreadQueue mainThread_;
    RoutineScheduler routines_;
    TimedCalls timedCalls_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;  // detached dead trees, freed at frame end
    std::vector<GameObject*> withDeadComponents_;

    // Only components whose class overrides the callback; entries are checked before each call
    // and dead ones are swept at the frame's end.
    std::vector<Component*> updateList_, lateUpdateList_, fixedUpdateList_;
    std::vector<Component*> pendingStarts_, startBatch_;
    bool listsDirty_ = false;

    std::array<std::vector<std::unique_ptr<System>>, 4> systems_;
    bool systemsDirty_ = false;
    int nextSystemId_ = 1;

    std::unordered_map<const void*, void*> services_;
    std::vector<std::pair<int, std::function<double()>>> wakeSources_;
    int nextWakeSourceId_ = 1;
    mutable bool timeRead_ = false;

    int suspended_ = 0;
    std::vector<Ref<GameObject>> touched_;

    int activeScene_ = -1;
    int pendingScene_ = -1;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    int busy_ = 0;               // callbacks on the stack
    bool freeRequested_ = false;  // a destroyImmediate waits for busy_ to drop to 0
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
};

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    for (auto& r : roots_) {
        for (T* t : r->getComponentsInChildren<T>(includeInactive))
            if (includeInactive || static_cast<Component*>(t)->enabled()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& r : roots_)
        for (T* t : r->getComponentsInChildren<T>(includeInactive))
            if (includeInactive || static_cast<Component*>(t)->enabled()) out.push_back(t);
    return out;
}

template <class T>
T* World::service() const {
    auto it = services_.find(typeKey<T>());
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
void World::setService(T* s) {
    if (s)
        services_[typeKey<T>()] = s;
    else
        services_.erase(typeKey<T>());
}

// ---- Free functions on the current world (logged no-ops without one) ----
GameObject* createObject(std::string name = "GameObject", GameObject* parent = nullptr);
GameObject* instantiate(std::string_view path, GameObject* parent = nullptr, bool worldPositionStays = false);
GameObject* instantiate(std::string_view path, Vector3 position, Vector3 euler, GameObject* parent = nullptr);
GameObject* instantiate(GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);
GameObject* instantiate(GameObject* original, Vector3 position, Vector3 euler, GameObject* parent = nullptr);
void destroy(GameObject* go);
void destroy(Component* c);
void destroy(GameObject* go, float delay);
void destroy(Component* c, float delay);
void destroyImmediate(GameObject* go);
void destroyImmediate(Component* c);
void dontDestroyOnLoad(GameObject* go);
void loadScene(int index);
// World::findActive on the current world.
GameObject* findGameObject(std::string_view nameOrPath);
// Safe from any thread; runs on the main thread at the next frame's drain.
void postToMainThread(std::function<void()> fn);

template <class T>
T* findObjectOfType(bool includeInactive = false) {
    World* w = World::current();
    return w ? w->findObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    World* w = World::current();
    return w ? w->findObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
