/*
 * Moves the enabled bodies on fixed updates, then works out which colliders touch and tells their
 * handlers what began or ended. Adding a body makes sure a stepper component exists, which calls
 * step. After the moves, findContacts compares this step's touching pairs with those kept in
 * touching_ from the step before, and deliver calls the handlers. Handlers may destroy or disable
 * things, so the lists that live across such calls hold Refs that are tested again before use.
 */
#include "engine/physics/physics_world_2d.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/rect.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_registry.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// Runs the world's physics step among the fixed updates.
class PhysicsStepper2D : public Component {
public:
    void FixedUpdate() override { PhysicsWorld2D::of(world()).step(Time::fixedDeltaTime()); }
};

// The live, enabled contact handlers on an object.
std::vector<Ref<Component>> handlersOn(GameObject* go) {
    // Refs, because one handler may destroy a later one before its turn.
    std::vector<Ref<Component>> out;
    if (!go) return out;
    for (Component* c : go->getComponents<Component>())
        if (c->isActiveAndEnabled() && dynamic_cast<IContactHandler2D*>(c)) out.emplace_back(c);
    return out;
}

// One message for one side; a contact that begins or ends makes two, with self and other swapped.
struct Notice {
    Ref<Collider2D> self, other;
    bool trigger, enter;
};

void deliver(const Notice& n) {
    Collider2D* self = n.self.get();
    Collider2D* other = n.other.get();
    if (!self || !other) return;
    Rigidbody2D* selfBody = PhysicsWorld2D::attachedBody(self);
    std::vector<Ref<Component>> targets = handlersOn(self->gameObject());
    // A collider on a child also reports to the object holding its body. When both are the same
    // object this is skipped, or its handlers would be called twice.
    if (selfBody && selfBody->gameObject() != self->gameObject()) {
        auto more = handlersOn(selfBody->gameObject());
        targets.insert(targets.end(), more.begin(), more.end());
    }
    for (const Ref<Component>& t : targets) {
        auto* h = dynamic_cast<IContactHandler2D*>(t.get());
        // Tested for each target, since the handler before may have destroyed it or one of the
        // colliders.
        if (!h || !n.self || !n.other) continue;
        if (n.trigger) {
            n.enter ? h->OnTriggerEnter2D(other) : h->OnTriggerExit2D(other);
            continue;
        }
        Collision2D contact;
        contact.collider = self;
        contact.otherCollider = other;
        contact.rigidbody = PhysicsWorld2D::attachedBody(other);
        // A missing body counts as standing still: mine = (3, 0) against a wall without a body
        // gives a relativeVelocity of (-3, 0).
        const Vector2 mine = selfBody ? selfBody->velocity : Vector2{};
        const Vector2 theirs = contact.rigidbody ? contact.rigidbody->velocity : Vector2{};
        contact.relativeVelocity = theirs - mine;
        n.enter ? h->OnCollisionEnter2D(contact) : h->OnCollisionExit2D(contact);
    }
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::of(World& world) {
    if (auto* p = world.service<PhysicsWorld2D>()) return *p;
    // Owned by a do-nothing system, so it lives exactly as long as the world.
    std::shared_ptr<PhysicsWorld2D> physics(new PhysicsWorld2D(world));
    world.addSystem(Phase::PreUpdate, [physics] {});
    world.setService<PhysicsWorld2D>(physics.get());
    return *physics;
}

void PhysicsWorld2D::ensureStepper() {
    if (stepper_) return;
    GameObject* go = world_.createObject("Physics2D");
    // Loading a scene must not take the stepper away, or the stepping would stop with it.
    world_.dontDestroyOnLoad(go);
    stepper_ = go->addComponent<PhysicsStepper2D>();
}

void PhysicsWorld2D::add(Rigidbody2D* body) {
    remove(body);
    bodies_.emplace_back(body);
    ensureStepper();
}

void PhysicsWorld2D::remove(Rigidbody2D* body) {
    std::erase_if(bodies_, [body](const Ref<Rigidbody2D>& r) { return !r || r.get() == body; });
}

// Finds the nearest active body on the collider's own object or an ancestor. A disabled body is
// passed over and the search goes on upwards; the result is null when c is null or no body is
// found.
Rigidbody2D* PhysicsWorld2D::attachedBody(const Collider2D* c) {
    for (GameObject* go = c ? c->gameObject() : nullptr; go; go = go->parent())
        if (auto* body = go->getComponent<Rigidbody2D>(); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

void PhysicsWorld2D::step(float dt) {
    std::erase_if(bodies_, [](const Ref<Rigidbody2D>& r) { return !r; });
    std::vector<Ref<Rigidbody2D>> bodies = bodies_;  // a move may enable or disable bodies
    // A body added during this loop waits for the next step; one disabled before its turn is
    // skipped.
    for (const Ref<Rigidbody2D>& b : bodies)
        if (Rigidbody2D* body = b.get(); body && body->isActiveAndEnabled()) body->step(dt);
    findContacts();
}

void PhysicsWorld2D::findContacts() {
    std::vector<Collider2D*> colliders = ColliderRegistry::of(world_).live();
    // Each collider's body and world box once per step; the exact test runs only where the boxes meet.
    struct Entry {
        Rigidbody2D* body;
        Rect box;
    };
    std::vector<Entry> entries;
    entries.reserve(colliders.size());
    for (Collider2D* c : colliders) {
        Rect box = c->bounds();
        constexpr float kSlack = 1e-4f;  // touching shapes count: keep boxes that only touch
        // Rect::overlaps is strict, so x ranges 0 to 1 and 1 to 2 would fail; padded, 1.0001
        // against 0.9999 passes on to the exact test.
        entries.push_back({attachedBody(c), {box.x - kSlack, box.y - kSlack, box.width + 2 * kSlack,
                                             box.height + 2 * kSlack}});
    }
    std::vector<Pair> now;
    for (size_t i = 0; i < colliders.size(); ++i) {
        Rigidbody2D* bi = entries[i].body;
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            Rigidbody2D* bj = entries[j].body;
            // At least one side needs a body, and two colliders of the same body make no contact
            // with each other.
            if ((!bi && !bj) || bi == bj) continue;
            if (!entries[i].box.overlaps(entries[j].box)) continue;
            if (!colliders[i]->overlaps(*colliders[j])) continue;
            now.push_back({Ref<Collider2D>(colliders[i]), Ref<Collider2D>(colliders[j]),
                           colliders[i]->isTrigger || colliders[j]->isTrigger});
        }
    }
    auto samePair = [](const Pair& x, const Pair& y) {
        // Either order matches, because re-enabling a collider moves it in the registry and can
        // swap a and b.
        return (x.a.get() == y.a.get() && x.b.get() == y.b.get()) || (x.a.get() == y.b.get() && x.b.get() == y.a.get());
    };
    std::vector<Notice> notices;
    for (const Pair& old : touching_) {
        if (!old.a || !old.b) continue;  // a destroyed collider's pair ends silently
        if (std::none_of(now.begin(), now.end(), [&](const Pair& p) { return samePair(p, old); })) {
            // Uses the trigger flag stored when the pair last touched, as isTrigger may have
            // changed since.
            notices.push_back({old.a, old.b, old.trigger, false});
            notices.push_back({old.b, old.a, old.trigger, false});
        }
    }
    for (const Pair& p : now)
        if (std::none_of(touching_.begin(), touching_.end(), [&](const Pair& old) { return samePair(p, old); })) {
            notices.push_back({p.a, p.b, p.trigger, true});
            notices.push_back({p.b, p.a, p.trigger, true});
        }
    // Replaced after both comparisons, which need the old pairs, and before handlers run, so they
    // act on finished state. Exits were queued ahead of enters and are delivered first.
    touching_ = std::move(now);
    for (const Notice& n : notices) deliver(n);
}

}  // namespace engine
