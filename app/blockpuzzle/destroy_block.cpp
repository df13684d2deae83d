/*
 * Flies one piece of debris along two chained straight moves and then destroys its object.
 * OnEnable computes the ends of both the jump and the fall from the starting position and hands
 * the fall's end to OnBlasted as the tween's completion parameter, so no flight state is stored in
 * the component.
 */
#include "blockpuzzle/destroy_block.h"

#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

DestroyBlock::Flight DestroyBlock::DrawFlight() {
    engine::Random& rng = engine::Random::shared();
    Flight f;
    f.spin = rng.range(90, 180);
    f.sideways = rng.range(-320, 320);
    f.up = rng.range(0, 280);
    return f;
}

engine::Vector3 DestroyBlock::JumpTarget(engine::Vector3 local, const Flight& f) {
    return {local.x + float(f.sideways), local.y + float(f.up), local.z};
}

engine::Vector3 DestroyBlock::FallTarget(engine::Vector3 local, const Flight& f, float parentHeight) {
    // Measured from the start, not from the jump's end. With x 50, sideways -100 and a parent 800
    // high, the jump ends at x -50 and the fall at x -150, y -500, which is 100 below the bottom
    // edge when the parent's origin is its centre.
    return {local.x + 2.f * float(f.sideways), -0.5f * parentHeight - 100.f, 0.f};
}

void DestroyBlock::OnEnable() {
    engine::GameObject* go = gameObject();
    const Flight f = DrawFlight();
    const engine::Vector3 local = go->transform()->localPosition();
    // Stays 0 without a parent or its RectTransform; the fall then ends at local y -100.
    float parentHeight = 0;
    if (engine::GameObject* parent = go->parent())
        if (auto* rt = parent->getComponent<engine::RectTransform>()) parentHeight = rt->rect().height;
    const engine::Vector3 jump = JumpTarget(local, f);
    engine::rotateTo(go, engine::TweenArgs().set("z", float(f.spin)).set("time", 0.2f));
    engine::moveTo(go, engine::TweenArgs()
                           .set("islocal", true)
                           .set("x", jump.x)
                           .set("y", jump.y)
                           .set("speed", 1000.f)
                           .set("easetype", "linear")
                           .set("oncomplete", "OnBlasted")
                           .set("oncompleteparams", FallTarget(local, f, parentHeight)));
}

void DestroyBlock::OnBlasted(engine::Vector3 targets) {
    engine::GameObject* go = gameObject();
    engine::moveTo(go, engine::TweenArgs()
                           .set("islocal", true)
                           .set("x", targets.x)
                           .set("y", targets.y)
                           .set("delay", 0.f)
                           .set("speed", 3000.f)
                           .set("easetype", "linear")
                           .set("oncomplete", "DestroyObject")
                           .set("oncompletetarget", go));
}

void DestroyBlock::DestroyObject() { engine::destroy(gameObject()); }
