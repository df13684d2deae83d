/*
 * Owns the object tree and drives it: frame() applies a pending scene load, then runs starts,
 * fixed steps, updates, routines, timed calls and systems in a fixed order. Activation is settled
 * by reconcile(), which compares wanted with reached state and can be held back by an
 * ActivationScope while a tree is being built. Destruction has two stages: objects are marked
 * dead, moved to graveyard_ and given their callbacks at once, but their memory goes only in
 * freeDestroyed(), when no pass or callback still uses them. The free functions at the end forward
 * to the current world or to the object's own.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>
#include <typeinfo>

#include "engine/core/log.h"

namespace engine {
namespace {

// Atomic because another thread may read it; the release store and acquire load let that thread
// see what was written before the world was made current.
std::atomic<World*> currentWorld{nullptr};

// Enough for the largest clamped delta at time scale 1 (1/3 s at 0.02 s); a backlog beyond it
// is dropped rather than letting physics spiral.
constexpr int kMaxFixedSteps = 20;

// Parents come before their children, which sets the order of the teardown callbacks in
// destroyTrees.
void collectPreOrder(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (int i = 0, n = go->childCount(); i < n; ++i) collectPreOrder(go->child(i), out);
}

template <class F>
void runList(std::vector<Component*>& list, F&& call) {
    // By index with a fixed end: components added during the pass wait for their Start.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        // Read through the index each time, as a callback that adds components may make the vector
        // reallocate. Dead components stay listed until freeDestroyed, so the flags are enough to
        // skip them.
        Component* c = list[i];
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        call(c);
    }
}

}  // namespace

// Guards nest by counting. Only the outermost one does the free that freeSoon put off, because
// callers further up the stack may still hold pointers to dead objects.
World::Busy::~Busy() {
    if (--world.busy_ == 0 && world.freeRequested_ && !world.inFrame_) {
        world.freeRequested_ = false;
        world.freeDestroyed();
    }
}

// ---------------------------------------------------------------- construction

World::World() = default;

World::~World() {
    World* previous = current();
    setCurrent(this);  // teardown callbacks may use the free functions
    shutdown();
    // If this world was the current one, the pointer becomes null rather than naming a world that
    // is gone.
    setCurrent(previous == this ? nullptr : previous);
}

// The limit of 8 rounds ends the loop even if every teardown creates another object.
void World::shutdown() {
    pendingScene_ = -1;
    // Teardown callbacks may create objects; repeat until nothing is left.
    for (int round = 0; round < 8 && !(roots_.empty() && graveyard_.empty()); ++round) {
        std::vector<GameObject*> all;
        for (auto& r : roots_) all.push_back(r.get());
        destroyTrees(all);
        freeDestroyed();
    }
}

World* World::current() { return currentWorld.load(std::memory_order_acquire); }
void World::setCurrent(World* world) { currentWorld.store(world, std::memory_order_release); }

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, GameObject* parent) {
    if (parent && (parent->isDestroyed() || parent->world_ != this)) {
        logWarning("createObject: parent is destroyed or in another world; \"" + name + "\" becomes a root");
        parent = nullptr;
    }
    std::unique_ptr<GameObject> go(new GameObject(*this, std::move(name)));
    GameObject* raw = go.get();
    raw->parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(go));
        ++parent->childrenVersion_;
    } else {
        roots_.push_back(std::move(go));
    }
    raw->refreshHierarchyActive();
    // Under an ActivationScope the new object is queued, so the end of the scope settles it once
    // the tree is built.
    if (suspended_) touched(raw);
    return raw;
}

GameObject* World::root(int i) const {
    return i >= 0 && i < int(roots_.size()) ? roots_[size_t(i)].get() : nullptr;
}

// Roots may share a name. For "A/B" a first root A without a B is passed over and the next A is
// tried. A path of just "A" or "A/" gives the first root named A.
GameObject* World::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& r : roots_) {
        if (r->name() != first) continue;
        if (rest.empty()) return r.get();
        if (GameObject* g = r->find(rest)) return g;
    }
    return nullptr;
}

// A path is resolved by find() first and then tested, so an inactive first match gives null even
// if a later one is active. A plain name is searched depth first, and an inactive object hides its
// whole subtree.
GameObject* World::findActive(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* g = find(nameOrPath);
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    auto walk = [&](auto& self, GameObject* go) -> GameObject* {
        if (!go->activeInHierarchy()) return nullptr;
        if (go->name() == nameOrPath) return go;
        for (int i = 0, n = go->childCount(); i < n; ++i)
            if (GameObject* g = self(self, go->child(i))) return g;
        return nullptr;
    };
    for (auto& r : roots_)
        if (GameObject* g = walk(walk, r.get())) return g;
    return nullptr;
}

// Hands ownership to the caller, who must store the result or the object is deleted. Null means
// that go was not in its sibling list.
std::unique_ptr<GameObject> World::detach(GameObject* go) {
    auto& list = go->siblings();
    auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    go->childrenChanged();
    return owned;
}

void World::dontDestroyOnLoad(GameObject* go) {
    if (!go || go->isDestroyed()) return;
    // The flag goes on the root, since applySceneLoad looks only at roots; keeping a child
    // therefore keeps the whole tree around it.
    go->root()->kept_ = true;
}

// The lists are filled by callback mask, so a component costs nothing in passes it does not take
// part in. Registration order is call order.
void World::registerComponent(Component* c) {
    if (c->callbacks_ & detail::kUpdate) updateList_.push_back(c);
    if (c->callbacks_ & detail::kLateUpdate) lateUpdateList_.push_back(c);
    if (c->callbacks_ & detail::kFixedUpdate) fixedUpdateList_.push_back(c);
}

// ---------------------------------------------------------------- activation

World::ActivationScope::ActivationScope(World& w) : world_(w) { ++world_.suspended_; }

// Only the outermost scope settles anything. The list is swapped out first, so callbacks that open
// scopes of their own fill a fresh one.
World::ActivationScope::~ActivationScope() {
    if (--world_.suspended_ > 0) return;
    std::vector<Ref<GameObject>> list;
    list.swap(world_.touched_);
    GameObject* last = nullptr;
    for (auto& r : list) {
        GameObject* go = r.get();
        // Skips direct repeats: A, A, B settles A once. A later repeat does no harm, because
        // reconcileComponent acts only on a difference in state.
        if (!go || go == last) continue;
        last = go;
        world_.reconcile(go);
    }
}

void World::touched(GameObject* go) {
    if (touched_.empty() || touched_.back().get() != go) touched_.emplace_back(go);
}

// Settles an object's components, then its children, so parents wake first. The component loop
// reads the size on each turn, as Awake may add more, and Busy keeps anything destroyed by a
// callback in memory until the loop is done.
void World::reconcile(GameObject* go) {
    if (suspended_ > 0) return touched(go);
    if (go->isDestroyed()) return;
    Busy busy(*this);
    for (size_t i = 0; i < go->components_.size(); ++i) {
        reconcileComponent(go->components_[i].get());
        if (go->isDestroyed()) return;
    }
    if (go->children_.empty()) return;
    // Copied as Refs because callbacks may add, move or destroy children while this runs; a child
    // that has moved to another parent is skipped below.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(go->children_.size());
    for (auto& c : go->children_) kids.emplace_back(c.get());
    for (auto& k : kids) {
        GameObject* child = k.get();
        if (child && child->parent_ == go) reconcile(child);
        if (go->isDestroyed()) return;
    }
}

// Awake runs once, the first time the object is active in the hierarchy, even for a disabled
// component. OnEnable and OnDisable run only when the wanted state differs from enabledState_,
// which is set before the call so that a nested reconcile does not repeat it.
void World::reconcileComponent(Component* c) {
    if (c->isDestroyed()) return;
    Busy busy(*this);
    GameObject* go = c->gameObject_;
    if (go->activeInHierarchy_ && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (c->isDestroyed()) return;
    }
    // Worked out after Awake, which may have switched the component or its object off.
    bool want = c->awoken_ && c->enabled_ && go->activeInHierarchy_;
    if (want && !c->enabledState_) {
        c->enabledState_ = true;
        // Start is queued at most once at a time and never after it has run. A component with an
        // empty callback mask is not queued.
        if (!c->started_ && !c->startQueued_ && c->callbacks_ != 0) {
            c->startQueued_ = true;
            pendingStarts_.push_back(c);
        }
        c->OnEnable();
    } else if (!want && c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
    // Deactivating the object stops the component's routines; disabling only the component does
    // not. Timed calls are left running in both cases.
    if (!c->isDestroyed() && !go->activeInHierarchy_) routines_.stopOwner(c->id());
}

// ---------------------------------------------------------------- destruction

void World::killComponent(Component* c) {
    // Cuts the component off from everything that could call it later, but keeps its memory.
    // listsDirty_ makes freeDestroyed purge the per-frame lists before the object goes.
    c->markDead();
    routines_.stopOwner(c->id());
    timedCalls_.cancelOwner(c->id());
    c->listeners_.clear();
    listsDirty_ = true;
}

// Works in passes over the whole set: mark all dead, move the roots to the graveyard, then run
// each OnDisable, then each OnDestroy. Because marking comes first, a callback that destroys
// another part of the same trees returns early and no callback runs twice.
void World::destroyTrees(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> all;
    for (GameObject* r : roots)
        if (r && !r->isDestroyed()) collectPreOrder(r, all);
    if (all.empty()) return;
    Busy busy(*this);

    std::vector<Component*> killed;
    for (GameObject* g : all) {
        g->markDead();
        for (auto& c : g->components_) {
            // Already destroyed on its own, with its callbacks run by destroy(Component*).
            if (c->isDestroyed()) continue;
            killComponent(c.get());
            killed.push_back(c.get());
        }
    }
    for (GameObject* r : roots) {
        if (!r) continue;
        // Bake the world placement in, so OnDestroy still reads where the object was.
        Vector3 pos = r->transform_.position(), euler = r->transform_.eulerAngles(), scale = r->transform_.lossyScale();
        // The placement had to be read before this, while the parent link still stood. As a root
        // its local and world values are equal: local x 2 under an unrotated, unscaled parent at x
        // 10 becomes local x 12.
        std::unique_ptr<GameObject> owned = detach(r);
        if (!owned) continue;
        r->parent_ = nullptr;
        r->transform_.localPosition_ = pos;
        r->transform_.localEuler_ = euler;
        r->transform_.localScale_ = scale;
        r->transform_.changed();
        graveyard_.push_back(std::move(owned));
    }
    for (Component* c : killed)
        if (c->enabledState_) {
            c->enabledState_ = false;
            c->OnDisable();
        }
    // A component that never woke gets no OnDestroy, so the callback can count on Awake having
    // run.
    for (Component* c : killed)
        if (c->awoken_) c->OnDestroy();
}

void World::destroy(GameObject* go) {
    if (!go || go->isDestroyed()) return;
    destroyTrees({go});
}

// The component is dead at once but stays in its object's list until freeDestroyed.
// hasDeadComponents_ keeps the object from being queued twice when several of its components go.
void World::destroy(Component* c) {
    if (!c || c->isDestroyed()) return;
    Busy busy(*this);
    killComponent(c);
    GameObject* go = c->gameObject_;
    if (!go->hasDeadComponents_) {
        go->hasDeadComponents_ = true;
        withDeadComponents_.push_back(go);
    }
    if (c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
}

namespace {
// Object ids count up from 1 and never reach the top bit.
RoutineOwner delayedDestroyKey(std::uint64_t id) { return id | (std::uint64_t(1) << 63); }

// The call holds a Ref, so a target that is destroyed earlier is simply not found. The delay is in
// scaled time: at time scale 0 the target stays.
template <class T>
void destroyLater(World& w, T* target, float delay) {
    if (!target || target->isDestroyed()) return;
    if (delay <= 0) return w.destroy(target);
    Ref<T> ref(target);
    // A key of its own, so the target's cancelInvoke() leaves it alone.
    w.timedCalls().schedule(delayedDestroyKey(target->id()), "destroy", delay, 0, [&w, ref] {
        if (T* t = ref.get()) w.destroy(t);
    });
}
}  // namespace

void World::destroy(GameObject* go, float delay) { destroyLater(*this, go, delay); }
void World::destroy(Component* c, float delay) { destroyLater(*this, c, delay); }

// The callbacks run right here, as with destroy(); only the freeing of memory is hurried, and
// inside a frame it still waits for the end.
void World::destroyImmediate(GameObject* go) {
    destroy(go);
    freeSoon();
}

void World::destroyImmediate(Component* c) {
    destroy(c);
    freeSoon();
}

// Outside a frame the memory goes now, or when the outermost Busy guard ends if a callback is on
// the stack.
void World::freeSoon() {
    if (inFrame_) return;  // the frame's end frees
    if (busy_ > 0)
        freeRequested_ = true;
    else
        freeDestroyed();
}

// The order matters: raw pointers leave the per-frame lists and withDeadComponents_ before the
// graveyard deletes what they point to.
void World::freeDestroyed() {
    if (listsDirty_) {
        auto dead = [](Component* c) { return c->isDestroyed(); };
        std::erase_if(updateList_, dead);
        std::erase_if(lateUpdateList_, dead);
        std::erase_if(fixedUpdateList_, dead);
        std::erase_if(pendingStarts_, dead);
        listsDirty_ = false;
    }
    for (GameObject* go : withDeadComponents_) {
        if (go->isDestroyed()) continue;  // freed whole below
        std::erase_if(go->components_, [](auto& c) { return c->isDestroyed(); });
        go->hasDeadComponents_ = false;
    }
    withDeadComponents_.clear();
    // Destructors may destroy more; loop until quiet.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<GameObject>> batch;
        // Swapped out so that a destructor that destroys more adds to a fresh graveyard_, not to
        // the vector being cleared.
        batch.swap(graveyard_);
        batch.clear();
        // Those destructors may have killed listed components, so the lists are purged again
        // before the next batch is deleted.
        if (listsDirty_) freeDestroyed();
    }
    if (systemsDirty_) {
        for (auto& list : systems_) std::erase_if(list, [](auto& s) { return s->removed; });
        systemsDirty_ = false;
    }
}

// ---------------------------------------------------------------- scenes

void World::loadScene(int index) {
    // Only notes the index; the load happens at the start of the next frame, so the caller's
    // objects live on until then. The last request wins.
    if (pendingScene_ >= 0 && pendingScene_ != index)
        logInfo("loadScene(" + std::to_string(index) + ") replaces the pending load of " +
                std::to_string(pendingScene_));
    pendingScene_ = index;
}

void World::loadScene(std::string_view name) {
    int index = scenes_.indexOf(name);
    if (index < 0) {
        logError("loadScene: no scene named \"" + std::string(name) + "\"");
        return;
    }
    loadScene(index);
}

void World::applySceneLoad() {
    if (pendingScene_ < 0) return;
    int index = pendingScene_;
    // Cleared before any callback runs, so a loadScene made during teardown or building is kept
    // for the next frame.
    pendingScene_ = -1;
    const SceneRegistry::Scene* scene = scenes_.find(index);
    // An unknown index is given up here, before anything is destroyed, and the old scene goes on.
    if (!scene) {
        logError("loadScene: no scene at index " + std::to_string(index));
        return;
    }
    // Copied, so nothing depends on the registry's entry once callbacks run.
    SceneRegistry::Builder build = scene->build;
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!r->kept_) doomed.push_back(r.get());
    destroyTrees(doomed);
    // The old scene is fully gone before the new one is built, so the two are not in memory
    // together.
    freeDestroyed();
    activeScene_ = index;
    {
        ActivationScope scope(*this);
        if (build) build(*this);
    }
    // Raised after the scope has closed, when the new objects have had Awake and OnEnable; their
    // Start follows later in the same frame.
    sceneLoaded.raise(index);
}

// ---------------------------------------------------------------- templates

namespace {
void setLocals(Transform& t, const Transform& from) {
    t.setLocalPosition(from.localPosition());
    t.setLocalEulerAngles(from.localEulerAngles());
    t.setLocalScale(from.localScale());
}
}  // namespace

GameObject* World::instantiate(std::string_view path, GameObject* parent, bool worldPositionStays) {
    const TemplateRegistry::Builder* found = templates_.find(path);
    if (!found) {
        logError("instantiate: no template \"" + std::string(path) + "\"");
        return nullptr;
    }
    TemplateRegistry::Builder build = *found;  // the builder may register templates itself
    // Holds Awake back until the root has its name and parent. An enclosing scope holds it back
    // further.
    ActivationScope scope(*this);
    GameObject* root = build ? build(*this) : nullptr;
    if (!root) {
        logError("instantiate: template \"" + std::string(path) + "\" built nothing");
        return nullptr;
    }
    // Remembered so that instantiating this object later can rebuild it from the template.
    root->templatePath_ = std::string(path);
    root->name_ += "(Clone)";
    if (parent != root->parent_) root->setParent(parent, worldPositionStays);
    return root;
}

GameObject* World::instantiate(std::string_view path, Vector3 position, Vector3 euler, GameObject* parent) {
    ActivationScope scope(*this);  // placed before Awake
    GameObject* root = instantiate(path, parent, false);
    if (root) {
        // Set after parenting, since both setters solve for local values against the parent.
        root->transform_.setPosition(position);
        root->transform_.setEulerAngles(euler);
    }
    return root;
}

// Copies an object without using a template. The children are listed before anything is made, so
// those that a factory or CopyFrom adds to the original meanwhile are not cloned. Callers hold an
// ActivationScope.
GameObject* World::cloneObject(GameObject* original, GameObject* parent) {
    std::vector<GameObject*> kids;
    for (auto& c : original->children_) kids.push_back(c.get());
    GameObject* copy = createObject(original->name_, parent);
    copy->tag_ = original->tag_;
    copy->layer_ = original->layer_;
    copy->templatePath_ = original->templatePath_;
    setLocals(copy->transform_, original->transform_);
    copy->setActive(original->activeSelf_);
    for (Component* c : original->components()) {
        Component* made = c->factory_ ? c->factory_(*copy) : nullptr;
        if (!made) {
            logWarning("instantiate: a component of \"" + original->name_ +
                       "\" has no default constructor and is not copied");
            continue;
        }
        // Written straight to the field; the open scope compares it with the reached state when it
        // ends, so a disabled original gives a copy without OnEnable.
        made->enabled_ = c->enabled_;
        made->CopyFrom(*c);
    }
    for (GameObject* k : kids)
        if (!k->isDestroyed()) cloneObject(k, copy);
    return copy;
}

// Carries live state over to a tree freshly built from the same template. Components and children
// are paired by position: with A, B against A, C only A is copied, and whatever has no partner is
// left as built.
void World::copyState(GameObject* from, GameObject* to, bool isRoot) {
    if (!isRoot) to->name_ = from->name_;
    to->tag_ = from->tag_;
    to->layer_ = from->layer_;
    setLocals(to->transform_, from->transform_);
    to->setActive(from->activeSelf_);
    std::vector<Component*> a = from->components(), b = to->components();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (typeid(*a[i]) != typeid(*b[i])) continue;
        b[i]->enabled_ = a[i]->enabled_;
        b[i]->CopyFrom(*a[i]);
    }
    for (int i = 0; i < from->childCount() && i < to->childCount(); ++i) copyState(from->child(i), to->child(i), false);
}

GameObject* World::instantiate(GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original || original->isDestroyed()) {
        logError("instantiate: the original is null or destroyed");
        return nullptr;
    }
    ActivationScope scope(*this);
    GameObject* copy = nullptr;
    // Rebuilding from the template is preferred, as its builder can make components that have no
    // factory. Without a template, or if it builds nothing, the object is cloned part by part.
    if (!original->templatePath_.empty() && templates_.has(original->templatePath_)) {
        copy = instantiate(original->templatePath_, nullptr, false);
        if (copy) copyState(original, copy, true);
    }
    if (!copy) copy = cloneObject(original, nullptr);
    // Replaces the name the template gave, so a copy of "Orc(Clone)" is called
    // "Orc(Clone)(Clone)".
    copy->name_ = original->name_ + "(Clone)";
    if (parent) copy->setParent(parent, worldPositionStays);
    return copy;
}

GameObject* World::instantiate(GameObject* original, Vector3 position, Vector3 euler, GameObject* parent) {
    // The inner call's scope nests in this one, so Awake already sees the final position and
    // angles.
    ActivationScope scope(*this);
    GameObject* copy = instantiate(original, parent, false);
    if (copy) {
        copy->transform_.setPosition(position);
        copy->transform_.setEulerAngles(euler);
    }
    return copy;
}

// ---------------------------------------------------------------- frame

int World::addSystem(Phase phase, std::function<void()> fn) {
    // A system added during its own phase first runs in the next frame, because runSystems fixes
    // the end of its loop beforehand.
    int id = nextSystemId_++;
    systems_[size_t(phase)].push_back(std::make_unique<System>(System{id, std::move(fn)}));
    return id;
}

// During a frame the system is only flagged, so one may remove itself while its function runs;
// freeDestroyed erases it at the end. Outside a frame it is erased at once.
void World::removeSystem(int id) {
    for (auto& list : systems_)
        for (auto& s : list)
            if (s->id == id && !s->removed) {
                s->removed = true;
                systemsDirty_ = true;
            }
    if (!inFrame_ && systemsDirty_) {
        for (auto& list : systems_) std::erase_if(list, [](auto& s) { return s->removed; });
        systemsDirty_ = false;
    }
}

void World::runSystems(Phase phase) {
    auto& list = systems_[size_t(phase)];
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        System* s = list[i].get();  // stable while the vector grows
        if (!s->removed && s->fn) s->fn();
    }
}

// Components enabled by a Start go into the emptied pendingStarts_ and wait for the next frame.
// Pointers in the batch stay valid, as memory is freed only after the passes.
void World::runStarts() {
    if (pendingStarts_.empty()) return;
    startBatch_.swap(pendingStarts_);
    for (size_t i = 0; i < startBatch_.size(); ++i) {
        Component* c = startBatch_[i];
        c->startQueued_ = false;
        // A component disabled meanwhile is queued again by its next OnEnable.
        if (c->isDestroyed() || !c->enabledState_ || c->started_) continue;
        c->started_ = true;
        c->Start();
    }
    startBatch_.clear();
}

// Turns the frame's scaled time into whole steps and carries the rest over: with a step of 0.02, a
// delta of 0.05 runs two steps and leaves 0.01.
void World::runFixedSteps() {
    const float step = time_.fixedDeltaTime;
    if (step <= 0) return;
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // The small margin lets a sum that rounding left just short of a step still count. It can push
    // the remainder slightly below zero, which is reset after the loop.
    while (fixedAccumulator_ + 1e-6 >= step && steps < kMaxFixedSteps) {
        fixedAccumulator_ -= step;
        ++steps;
        time_.inFixedStep = true;
        runList(fixedUpdateList_, [](Component* c) {
            if (c->started_) c->FixedUpdate();
        });
        time_.inFixedStep = false;
    }
    // A full step left over means the cap was hit. At time scale 2 a delta of 0.667 would need 33
    // steps; 20 run and the rest is dropped.
    if (fixedAccumulator_ >= step) fixedAccumulator_ = 0;
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void World::frame(float realDt) {
    if (inFrame_) {
        logError("World::frame called from inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    // If this is set again by the time nextWakeSeconds is asked, the answer is 0 and the loop does
    // not sleep.
    timeRead_ = false;
    routines_.beginFrame();
    applySceneLoad();
    mainThread_.drain();
    time_.advance(realDt);
    runSystems(Phase::PreUpdate);
    // Before the fixed steps and Update, so a component gets Start ahead of both in the same
    // frame. One enabled later in the frame is held back by the started_ checks until the next.
    runStarts();
    runFixedSteps();
    runList(updateList_, [](Component* c) {
        if (c->started_) c->Update();
    });
    // Scaled time comes from the clamped delta, the second value does not: after a 2 s stall at
    // scale 1 routines get 0.333 and 2.
    routines_.update(time_.deltaTime, realDt > 0 ? realDt : 0.f);
    timedCalls_.update(time_.deltaTime);
    runSystems(Phase::Update);
    runList(lateUpdateList_, [](Component* c) {
        if (c->started_) c->LateUpdate();
    });
    runSystems(Phase::LateUpdate);
    runSystems(Phase::Render);
    routines_.endOfFrame();
    // Last, when no pass is walking the lists any more.
    freeDestroyed();
    inFrame_ = false;
}

// ---------------------------------------------------------------- idle

double World::nextWakeSeconds() const {
    // Work that is already waiting needs a frame at once, as does an active component with a fixed
    // update.
    if (timeRead_ || pendingScene_ >= 0 || !pendingStarts_.empty() || mainThread_.size() > 0) return 0;
    for (Component* c : fixedUpdateList_)
        if (!c->isDestroyed() && c->isActiveAndEnabled()) return 0;
    double next = routines_.nextWakeIn(time_.timeScale);
    // Due times are scaled seconds and the answer is in real ones: 1 s at time scale 0.5 is 2 s
    // away. At scale 0 no timed call comes closer, so they are left out.
    if (time_.timeScale > 0) next = std::min(next, timedCalls_.nextDueIn() / double(time_.timeScale));
    for (const auto& [id, due] : wakeSources_) {
        if (next <= 0) break;
        next = std::min(next, due());
    }
    return std::max(next, 0.0);
}

// Accounts for time slept between frames without running anything or counting a frame. Unlike a
// frame's delta it is not clamped. The test also turns away NaN.
void World::advanceIdle(double realSeconds) {
    if (!(realSeconds > 0)) return;
    const double scaled = realSeconds * double(time_.timeScale);
    time_.time += scaled;
    time_.unscaledTime += realSeconds;
    time_.realtime += realSeconds;
    timedCalls_.advanceClock(scaled);
    routines_.advanceClock(scaled, realSeconds);
}

// The function is asked by nextWakeSeconds and answers in real seconds; 0 or less asks for a frame
// now. It may not be asked when something else is already due.
int World::addWakeSource(std::function<double()> secondsUntilDue) {
    int id = nextWakeSourceId_++;
    wakeSources_.emplace_back(id, std::move(secondsUntilDue));
    return id;
}

void World::removeWakeSource(int id) {
    std::erase_if(wakeSources_, [id](const auto& w) { return w.first == id; });
}

// ---------------------------------------------------------------- application state

void World::forEachLiveComponent(const std::function<void(Component*)>& fn) {
    // Components are gathered first and called afterwards, so fn may create or destroy objects:
    // new ones are not visited and destroyed ones are skipped. Inactive components are included if
    // they have had Awake.
    Busy busy(*this);
    std::vector<Ref<Component>> all;
    auto walk = [&](auto& self, GameObject* go) -> void {
        for (auto& c : go->components_)
            if (!c->isDestroyed() && c->awoken_) all.emplace_back(c.get());
        for (auto& ch : go->children_) self(self, ch.get());
    };
    for (auto& r : roots_) walk(walk, r.get());
    for (auto& r : all)
        if (Component* c = r.get()) fn(c);
}

void World::setPaused(bool paused) {
    // The flag is set before the callbacks, and listeners of pauseChanged hear of it after all
    // components. Setting the same value again repeats the callbacks.
    paused_ = paused;
    forEachLiveComponent([paused](Component* c) { c->OnApplicationPause(paused); });
    pauseChanged.raise(paused);
}

void World::setFocused(bool focused) {
    focused_ = focused;
    forEachLiveComponent([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void World::quit() {
    if (quitRequested_) return;
    // Set before the callbacks, so a quit() from inside one returns at once and each component is
    // told a single time.
    quitRequested_ = true;
    forEachLiveComponent([](Component* c) { c->OnApplicationQuit(); });
    quitting.raise();
}

// ---------------------------------------------------------------- free functions

namespace {
// Callers without an object to ask use the current world; when there is none, the error names the
// function and they return null or do nothing.
World* need(const char* what) {
    World* w = World::current();
    if (!w) logError(std::string(what) + ": no current world");
    return w;
}
}  // namespace

GameObject* createObject(std::string name, GameObject* parent) {
    World* w = need("createObject");
    return w ? w->createObject(std::move(name), parent) : nullptr;
}
GameObject* instantiate(std::string_view path, GameObject* parent, bool worldPositionStays) {
    World* w = need("instantiate");
    return w ? w->instantiate(path, parent, worldPositionStays) : nullptr;
}
GameObject* instantiate(std::string_view path, Vector3 position, Vector3 euler, GameObject* parent) {
    World* w = need("instantiate");
    return w ? w->instantiate(path, position, euler, parent) : nullptr;
}
GameObject* instantiate(GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original) {
        logError("instantiate: the original is null");
        return nullptr;
    }
    // The copy is made in the original's own world, which need not be the current one.
    return original->world().instantiate(original, parent, worldPositionStays);
}
GameObject* instantiate(GameObject* original, Vector3 position, Vector3 euler, GameObject* parent) {
    if (!original) {
        logError("instantiate: the original is null");
        return nullptr;
    }
    return original->world().instantiate(original, position, euler, parent);
}
void destroy(GameObject* go) {
    // Null is ignored, and the object's own world does the work, so this needs no current world.
    if (go) go->world().destroy(go);
}
void destroy(Component* c) {
    if (c) c->world().destroy(c);
}
void destroy(GameObject* go, float delay) {
    if (go) go->world().destroy(go, delay);
}
void destroy(Component* c, float delay) {
    if (c) c->world().destroy(c, delay);
}
void destroyImmediate(GameObject* go) {
    if (go) go->world().destroyImmediate(go);
}
void destroyImmediate(Component* c) {
    if (c) c->world().destroyImmediate(c);
}
void dontDestroyOnLoad(GameObject* go) {
    if (go) go->world().dontDestroyOnLoad(go);
}
void loadScene(int index) {
    if (World* w = need("loadScene")) w->loadScene(index);
}
GameObject* findGameObject(std::string_view nameOrPath) {
    World* w = need("findGameObject");
    return w ? w->findActive(nameOrPath) : nullptr;
}
// The function runs on the main thread when a frame drains the queue, after a pending scene load
// and before time advances. With no current world it is dropped with an error.
void postToMainThread(std::function<void()> fn) {
    if (World* w = need("postToMainThread")) w->mainThread().post(std::move(fn));
}

}  // namespace engine
