#pragma once
// Runs every tween of a world. Requests only queue work: nothing moves and no callback runs until the next
// update(), so a request never calls back into its caller.
//
// Rules:
// - Start values are read when a tween starts, after its delay ("from" is where the object is then).
//   moveFrom is the exception: it puts the object on the given value at request time and moves it back to where
//   it stood when requested.
// - When a tween starts it replaces the started tweens of the same kind on the same object (move, rotate,
//   scale, colour; value tweens only those with the same "onupdate" method). Waiting (delayed) tweens are not
//   replaced, so "scale up now, scale back after 0.2 s" chains work.
// - Tweens apply in start order within a frame.
// - A tween dies silently with its target; a dead callback target is skipped and the tween runs on.
// - Looping tweens never finish; "oncomplete" fires at the end of every cycle (every turn for pingPong).
// - Duration: "time", else distance / "speed", else 1 s. Rotations are in degrees and take the short way round.
// - Moves and rotations are in world space unless "islocal"; scale is always local.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tween/path_curve.h"
#include "engine/tween/tween_args.h"
#include "engine/tween/tween_target.h"

namespace engine {

enum class TweenKind : std::uint8_t { Move, Rotate, Scale, Color, Value };

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // "position" or "x"/"y"/"z" (axes not given keep their value), or "path": a curve from the current
    // position through the given points.
    void moveTo(TargetPtr target, const TweenArgs& args);
    // Jumps to "position" / "x"/"y"/"z" now and moves back to the current position.
    void moveFrom(TargetPtr target, const TweenArgs& args);
    // Moves by "amount" (or "x"/"y"/"z" offsets).
    void moveBy(TargetPtr target, const TweenArgs& args);
    // Euler angles: "rotation" or "x"/"y"/"z".
    void rotateTo(TargetPtr target, const TweenArgs& args);
    // "scale" (a vector, or a number for all axes) or "x"/"y"/"z".
    void scaleTo(TargetPtr target, const TweenArgs& args);
    // From "from" to "to" (floats, vectors or colours), calling "onupdate" with the current value every frame.
    void valueTo(TargetPtr target, const TweenArgs& args);
    // The target's colour to "color"; "alpha" alone or on top of it sets the alpha. Children's colours follow
    // unless "includechildren" is false, each from its own colour.
    void colorTo(TargetPtr target, const TweenArgs& args);
    void alphaTo(TargetPtr target, const TweenArgs& args);

    // Removes the tweens of an object (all, or of one kind), waiting ones included. No callback fires.
    void stop(const void* identity);
    void stop(const void* identity, TweenKind kind);
    void stopAll();

    // Advances every tween; scaled time unless a tween asked for "ignoretimescale".
    void update(float deltaTime, float unscaledDeltaTime);

    // Live tweens (waiting or running) on an object, or in total with nullptr.
    int count(const void* identity = nullptr) const;
    bool isTweening(const void* identity, TweenKind kind) const;

    struct Tween;

private:
    void add(Tween&& t);
    void start(Tween& t);
    void advance(Tween& t, float step);
    void apply(Tween& t, float fraction);
    void fireUpdate(Tween& t);
    void fireComplete(Tween& t);

    std::vector<Tween> requested_;  // queued since the last update
    std::vector<Tween> waiting_;    // in their delay
    std::vector<Tween> running_;    // in start order
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
