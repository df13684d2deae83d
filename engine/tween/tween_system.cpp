/*
 * Queues tween requests, starts them when their delay is over and moves their targets a step each
 * frame. A Tween goes from requested_ to waiting_ to running_; on the way into running_, start()
 * reads the start values and fixes the duration, then advance() keeps the clock, apply() writes to
 * the target and the fire methods call back. Only update() erases from waiting_ and running_;
 * stops and replacements there just set dead. Callbacks can therefore request and stop tweens in
 * the middle of a pass, but must not call update() itself.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {

struct TweenSystem::Tween {
    enum class Mode : std::uint8_t { To, By, Path };
    enum class ValueType : std::uint8_t { Float, Vector, Colour };

    std::uint64_t id = 0;
    TweenKind kind = TweenKind::Move;
    Mode mode = Mode::To;
    ValueType valueType = ValueType::Float;
    TargetPtr target;
    const void* identity = nullptr;

    // What was asked for.
    Vector3 dest;
    // Which axes of dest were given: To keeps the start value on the others, By adds dest whole
    // and does not look here.
    bool axis[3] = {false, false, false};
    std::vector<Vector3> path;
    std::optional<Color> destColor;
    std::optional<float> destAlpha;
    std::optional<float> time, speed;
    float delay = 0;
    EaseFn ease = kDefaultEase;
    LoopType loop = LoopType::None;
    bool local = false;
    bool realTime = false;
    std::string onComplete, onUpdate;
    ReceiverPtr completeTarget, updateTarget;
    TweenValue completeParams, updateParams;
    // Tells a given value, even an empty one, from no key at all; without the key fireUpdate()
    // picks the argument itself.
    bool hasUpdateParams = false;

    // Running state.
    bool dead = false;
    bool forward = true;
    float delayLeft = 0;
    float elapsed = 0;
    float duration = 0;
    Vector3 from, to, current;
    Color colorFrom, colorTo, colorCurrent;
    bool withChildren = true;
    std::vector<Color> colorsFrom;  // a colour tween: each colour's start, in forEachColor order
    PathCurve curve;

    // Value tweens on one object conflict only when they call the same method, so one calling
    // "setX" and one calling "setY" run side by side.
    bool conflictsWith(const Tween& o) const {
        return identity == o.identity && kind == o.kind && (kind != TweenKind::Value || onUpdate == o.onUpdate);
    }
};

namespace {

using Tween = TweenSystem::Tween;

Tween makeTween(TargetPtr target, TweenKind kind, const TweenArgs& a) {
    Tween t;
    t.kind = kind;
    // Read before the move below, which leaves target null.
    t.identity = target ? target->identity() : nullptr;
    t.target = std::move(target);
    t.time = a.getFloat("time");
    t.speed = a.getFloat("speed");
    t.delay = std::max(0.f, a.getFloat("delay").value_or(0.f));
    t.ease = a.ease();
    t.loop = a.loopType();
    t.local = a.getBool("islocal").value_or(false);
    t.realTime = a.getBool("ignoretimescale").value_or(false);
    t.onComplete = a.getString("oncomplete").value_or("");
    t.onUpdate = a.getString("onupdate").value_or("");
    t.completeTarget = a.getReceiver("oncompletetarget");
    t.updateTarget = a.getReceiver("onupdatetarget");
    if (const TweenValue* v = a.find("oncompleteparams")) t.completeParams = *v;
    if (const TweenValue* v = a.find("onupdateparams")) {
        t.updateParams = *v;
        t.hasUpdateParams = true;
    }
    t.delayLeft = t.delay;
    return t;
}

// A vector key sets every axis; "x"/"y"/"z" then set single axes on top of it.
void readAxes(const TweenArgs& a, std::string_view vectorKey, Tween& t) {
    if (auto v = a.getVector3(vectorKey)) {
        t.dest = *v;
        t.axis[0] = t.axis[1] = t.axis[2] = true;
    }
    // For position (1, 2, 3) with x = 5, dest becomes (5, 2, 3); with x alone, only axis[0] is
    // set.
    const char* names[3] = {"x", "y", "z"};
    float* slots[3] = {&t.dest.x, &t.dest.y, &t.dest.z};
    for (int i = 0; i < 3; ++i) {
        if (auto f = a.getFloat(names[i])) {
            *slots[i] = *f;
            t.axis[i] = true;
        }
    }
}

Vector3 masked(Vector3 base, const Tween& t) {
    return {t.axis[0] ? t.dest.x : base.x, t.axis[1] ? t.dest.y : base.y, t.axis[2] ? t.dest.z : base.z};
}

float shortestTurn(float from, float to) {
    // The result lies in (-180, 180]: 350 to 10 gives -340, then +20; 10 to 350 gives 340, then
    // -20; a half turn comes out as +180 either way.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Where a colour tween takes a colour that started at from.
Color goalColor(const Tween& t, Color from) {
    // Without a colour the start's own red, green and blue are kept, so an alpha request changes
    // alpha alone; with neither given, the goal is the start itself.
    Color to = t.destColor.value_or(from);
    if (t.destAlpha) to.a = *t.destAlpha;
    return to;
}

float colorDistance(Color a, Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

}  // namespace

// Defined here because the vectors of Tween need the complete type, which the header only
// declares.
TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

void TweenSystem::add(Tween&& t) {
    // The code after this point uses target without a null check, so a null one must not get into
    // the lists.
    if (!t.target) return;
    t.id = nextId_++;
    requested_.push_back(std::move(t));
}

void TweenSystem::moveTo(TargetPtr target, const TweenArgs& args) {
    Tween t = makeTween(std::move(target), TweenKind::Move, args);
    // A path that is empty or of the wrong type falls back to position and the single axes.
    if (const auto* path = args.getPath("path"); path && !path->empty()) {
        t.mode = Tween::Mode::Path;
        t.path = *path;
    } else {
        readAxes(args, "position", t);
    }
    add(std::move(t));
}

void TweenSystem::moveFrom(TargetPtr target, const TweenArgs& args) {
    if (!target) return;
    Tween t = makeTween(target, TweenKind::Move, args);
    readAxes(args, "position", t);
    // Must be read before the jump, as it becomes the goal: an object at x = 0 given x = 100 is
    // put at 100 now and travels back to 0.
    Vector3 here = target->position(t.local);
    target->setPosition(masked(here, t), t.local);
    t.dest = here;
    t.axis[0] = t.axis[1] = t.axis[2] = true;
    add(std::move(t));
}

void TweenSystem::moveBy(TargetPtr target, const TweenArgs& args) {
    Tween t = makeTween(std::move(target), TweenKind::Move, args);
    t.mode = Tween::Mode::By;
    readAxes(args, "amount", t);
    add(std::move(t));
}

void TweenSystem::rotateTo(TargetPtr target, const TweenArgs& args) {
    Tween t = makeTween(std::move(target), TweenKind::Rotate, args);
    readAxes(args, "rotation", t);
    add(std::move(t));
}

void TweenSystem::scaleTo(TargetPtr target, const TweenArgs& args) {
    Tween t = makeTween(std::move(target), TweenKind::Scale, args);
    t.local = true;
    readAxes(args, "scale", t);
    add(std::move(t));
}

void TweenSystem::valueTo(TargetPtr target, const TweenArgs& args) {
    Tween t = makeTween(std::move(target), TweenKind::Value, args);
    const TweenValue* from = args.find("from");
    const TweenValue* to = args.find("to");
    if (!from || !to) {
        logWarning("tween: valueTo needs 'from' and 'to'");
        return;
    }
    if (auto f = from->asFloat(), g = to->asFloat(); f && g) {
        t.valueType = Tween::ValueType::Float;
        // A number travels in x with y and z at 0, so the vector lerp and distance serve it
        // unchanged: 0 to 10 has distance 10.
        t.from = {*f, 0, 0};
        t.to = {*g, 0, 0};
    } else if (from->is<Vector3>() && to->is<Vector3>()) {
        t.valueType = Tween::ValueType::Vector;
        t.from = *from->get<Vector3>();
        t.to = *to->get<Vector3>();
    } else if (from->is<Color>() && to->is<Color>()) {
        t.valueType = Tween::ValueType::Colour;
        t.colorFrom = *from->get<Color>();
        t.colorTo = *to->get<Color>();
    } else {
        logWarning("tween: valueTo 'from' and 'to' must both be numbers, vectors or colours");
        return;
    }
    add(std::move(t));
}

void TweenSystem::colorTo(TargetPtr target, const TweenArgs& args) {
    Tween t = makeTween(std::move(target), TweenKind::Color, args);
    t.withChildren = args.getBool("includechildren").value_or(true);
    t.destColor = args.getColor("color");
    t.destAlpha = args.getFloat("alpha");
    add(std::move(t));
}

void TweenSystem::alphaTo(TargetPtr target, const TweenArgs& args) {
    Tween t = makeTween(std::move(target), TweenKind::Color, args);
    t.withChildren = args.getBool("includechildren").value_or(true);
    t.destAlpha = args.getFloat("alpha");
    add(std::move(t));
}

void TweenSystem::stop(const void* identity) {
    // requested_ can be erased from at once because no callback runs while update() walks it; the
    // other lists may be in the middle of a pass, so they are only marked.
    std::erase_if(requested_, [&](const Tween& t) { return t.identity == identity; });
    for (auto* list : {&waiting_, &running_})
        for (auto& t : *list)
            if (t.identity == identity) t.dead = true;
}

void TweenSystem::stop(const void* identity, TweenKind kind) {
    auto match = [&](const Tween& t) { return t.identity == identity && t.kind == kind; };
    std::erase_if(requested_, match);
    for (auto* list : {&waiting_, &running_})
        for (auto& t : *list)
            if (match(t)) t.dead = true;
}

void TweenSystem::stopAll() {
    requested_.clear();
    for (auto* list : {&waiting_, &running_})
        for (auto& t : *list) t.dead = true;
}

int TweenSystem::count(const void* identity) const {
    // dead is tested before target in the loop because an entry moved into running_ leaves a null
    // target behind in waiting_ until the pass ends.
    int n = 0;
    for (const auto* list : {&requested_, &waiting_, &running_})
        for (const auto& t : *list)
            if (!t.dead && t.target->alive() && (!identity || t.identity == identity)) ++n;
    return n;
}

bool TweenSystem::isTweening(const void* identity, TweenKind kind) const {
    for (const auto* list : {&requested_, &waiting_, &running_})
        for (const auto& t : *list)
            if (!t.dead && t.target->alive() && t.identity == identity && t.kind == kind) return true;
    return false;
}

void TweenSystem::start(Tween& t) {
    // The new tween is still outside running_, so it cannot match itself. Replaced tweens stop
    // where they last put the object, and the start values below are read from there.
    for (auto& r : running_)
        if (!r.dead && r.conflictsWith(t)) r.dead = true;

    TweenTarget& target = *t.target;
    float distance = 0;
    switch (t.kind) {
        case TweenKind::Move:
            t.from = target.position(t.local);
            if (t.mode == Tween::Mode::Path) {
                std::vector<Vector3> points;
                points.reserve(t.path.size() + 1);
                points.push_back(t.from);
                points.insert(points.end(), t.path.begin(), t.path.end());
                t.curve.build(points);
                distance = t.curve.length();
                t.to = t.path.back();
            } else {
                t.to = t.mode == Tween::Mode::By ? t.from + t.dest : masked(t.from, t);
                distance = Vector3::distance(t.from, t.to);
            }
            break;
        case TweenKind::Rotate: {
            t.from = target.eulerAngles(t.local);
            Vector3 goal = masked(t.from, t);
            // The goal may lie outside 0 to 360: from 350 to 10 gives to = 370, and the lerp goes
            // up through 360 instead of back through 180.
            t.to = t.from + Vector3(shortestTurn(t.from.x, goal.x), shortestTurn(t.from.y, goal.y),
                                    shortestTurn(t.from.z, goal.z));
            distance = Vector3::distance(t.from, t.to);
            break;
        }
        case TweenKind::Scale:
            t.from = target.localScale();
            t.to = masked(t.from, t);
            distance = Vector3::distance(t.from, t.to);
            break;
        case TweenKind::Color: {
            t.colorsFrom.clear();
            auto collect = [](ColorTarget& c, void* list) {
                static_cast<std::vector<Color>*>(list)->push_back(c.color());
            };
            target.forEachColor(t.withChildren, collect, &t.colorsFrom);
            // Speed is measured on the object's own colour (or the first one found).
            t.colorFrom = t.colorsFrom.empty() ? Color() : t.colorsFrom.front();
            t.colorTo = goalColor(t, t.colorFrom);
            distance = colorDistance(t.colorFrom, t.colorTo);
            break;
        }
        case TweenKind::Value:
            distance = t.valueType == Tween::ValueType::Colour ? colorDistance(t.colorFrom, t.colorTo)
                                                               : Vector3::distance(t.from, t.to);
            break;
    }
    // An explicit time wins over speed, and a negative one becomes 0. Otherwise a distance of 10
    // at speed 5 lasts 2 s; a missing, zero or negative speed gives 1 s.
    if (t.time) t.duration = std::max(0.f, *t.time);
    else if (t.speed && *t.speed > 0) t.duration = distance / *t.speed;
    else t.duration = 1;
}

void TweenSystem::apply(Tween& t, float fraction) {
    // A backward leg runs the same curve in reverse: at fraction 0.25 it asks for ease(0.75), so
    // it passes the points of the forward leg again in opposite order.
    float e = t.ease(t.forward ? fraction : 1 - fraction);
    switch (t.kind) {
        case TweenKind::Move:
            t.current = t.mode == Tween::Mode::Path ? t.curve.atDistanceFraction(e) : Vector3::lerp(t.from, t.to, e);
            t.target->setPosition(t.current, t.local);
            break;
        case TweenKind::Rotate:
            t.current = Vector3::lerp(t.from, t.to, e);
            t.target->setEulerAngles(t.current, t.local);
            break;
        case TweenKind::Scale:
            t.current = Vector3::lerp(t.from, t.to, e);
            t.target->setLocalScale(t.current);
            break;
        case TweenKind::Color: {
            struct Step { const Tween* t; float e; size_t i; } step{&t, e, 0};
            t.target->forEachColor(
                t.withChildren,
                [](ColorTarget& c, void* context) {
                    auto& s = *static_cast<Step*>(context);
                    if (s.i >= s.t->colorsFrom.size()) return;  // appeared after the start: left alone
                    // Colours are paired with their start values by visiting order alone, so
                    // forEachColor must keep the order it had in start().
                    Color from = s.t->colorsFrom[s.i++];
                    c.setColor(Color::lerp(from, goalColor(*s.t, from), s.e));
                },
                &step);
            t.colorCurrent = Color::lerp(t.colorFrom, t.colorTo, e);
            break;
        }
        case TweenKind::Value:
            t.current = Vector3::lerp(t.from, t.to, e);
            t.colorCurrent = Color::lerp(t.colorFrom, t.colorTo, e);
            break;
    }
}

void TweenSystem::fireUpdate(Tween& t) {
    if (t.onUpdate.empty()) return;
    MethodReceiver* r = t.updateTarget ? t.updateTarget.get() : t.target.get();
    if (!r->alive()) return;
    // Given parameters replace the current value. Without them a value tween passes its value and
    // the other kinds pass an empty one.
    if (t.hasUpdateParams) {
        r->callMethod(t.onUpdate, t.updateParams);
        return;
    }
    TweenValue v;
    if (t.kind == TweenKind::Value) {
        switch (t.valueType) {
            case Tween::ValueType::Float: v = TweenValue(t.current.x); break;
            case Tween::ValueType::Vector: v = TweenValue(t.current); break;
            case Tween::ValueType::Colour: v = TweenValue(t.colorCurrent); break;
        }
    }
    r->callMethod(t.onUpdate, v);
}

void TweenSystem::fireComplete(Tween& t) {
    if (t.onComplete.empty()) return;
    MethodReceiver* r = t.completeTarget ? t.completeTarget.get() : t.target.get();
    if (r->alive()) r->callMethod(t.onComplete, t.completeParams);
}

void TweenSystem::advance(Tween& t, float step) {
    t.elapsed += step;
    if (t.duration > 0 && t.elapsed < t.duration) {
        apply(t, t.elapsed / t.duration);
        fireUpdate(t);
        return;
    }
    // A zero-length tween cannot loop: it would finish every frame.
    if (t.loop == LoopType::None || t.duration <= 0) {
        // Lands exactly on the end: at 1.05 s of a 1 s tween the fraction is 1, not 1.05.
        apply(t, 1);
        // Set before the callbacks, so a count() made from them no longer includes this tween.
        t.dead = true;
        fireUpdate(t);
        fireComplete(t);
        return;
    }
    // The overshoot carries into the next cycle: with a duration of 1, 0.9 + 0.3 leaves 0.2, and a
    // pingPong that just turned back uses 1 - 0.2 = 0.8.
    t.elapsed = std::fmod(t.elapsed, t.duration);
    if (t.loop == LoopType::PingPong) t.forward = !t.forward;
    apply(t, t.elapsed / t.duration);
    fireUpdate(t);
    // The update callback may have stopped this tween, and then no completion follows.
    if (!t.dead) fireComplete(t);
}

void TweenSystem::update(float deltaTime, float unscaledDeltaTime) {
    // Requests made by callbacks later in this call stay in requested_ until the next update().
    for (auto& t : requested_) waiting_.push_back(std::move(t));
    requested_.clear();

    // Undelayed requests were made before this frame's time began, so they start (and replace) first.
    for (auto& w : waiting_) {
        if (w.dead || w.delayLeft > 0 || !w.target->alive() || !w.target->activeInHierarchy()) continue;
        // Comes before the push, because start() would otherwise find the tween in running_ and
        // mark it dead. Of two moves requested together on one object, the second kills the first
        // here, before either has moved.
        start(w);
        running_.push_back(std::move(w));
        w.dead = true;
    }

    // Callbacks may request, stop or destroy: requests only queue and stops only mark, so the lists hold still.
    for (size_t i = 0; i < running_.size(); ++i) {
        Tween& t = running_[i];
        if (t.dead) continue;
        if (!t.target->alive()) {
            t.dead = true;
            continue;
        }
        if (!t.target->activeInHierarchy()) continue;
        advance(t, t.realTime ? unscaledDeltaTime : deltaTime);
    }

    // Delays run out within the frame, after the running tweens have moved: a tween delayed by exactly the
    // length of the one before it starts from where that one ended.
    for (auto& w : waiting_) {
        if (w.dead) continue;
        if (!w.target->alive()) {
            w.dead = true;
            continue;
        }
        if (!w.target->activeInHierarchy()) continue;
        w.delayLeft -= w.realTime ? unscaledDeltaTime : deltaTime;
        if (w.delayLeft > 0) continue;
        // With 0.05 s of delay left and a 0.2 s frame, the tween starts 0.15 s in, so the rest of
        // the frame is not lost.
        float leftover = -w.delayLeft;
        start(w);
        running_.push_back(std::move(w));
        w.dead = true;
        advance(running_.back(), leftover);
    }
    // Erased only now that no loop or reference is using the lists; the survivors keep their
    // order, so running_ stays in start order.
    std::erase_if(waiting_, [](const Tween& t) { return t.dead; });
    std::erase_if(running_, [](const Tween& t) { return t.dead; });
}

}  // namespace engine
