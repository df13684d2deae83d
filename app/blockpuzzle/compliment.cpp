/*
 * Pops a word of praise over the board by swapping one sprite and firing one animator trigger.
 * Show and ShowRandom both end in showSprite, which acts only while the animator rests in "Idle",
 * so a request made during the 1.3 s "show" clip is dropped, not queued. The clip's end leads back
 * to "Idle" by itself, and that lets the next request through.
 */
#include "blockpuzzle/compliment.h"

#include "engine/math/random.h"

bool Compliment::IsIdle() const {
    const engine::Animator* a = anim.get();
    return a && a->isInState("Idle");
}

void Compliment::showSprite(size_t index) {
    // IsIdle is false without an animator, so past this test anim can be used unchecked.
    if (!IsIdle() || index >= sprites.size()) return;
    if (engine::SpriteRenderer* r = sRenderer.get()) r->setSprite(sprites[index]);
    anim->setTrigger("show");
}

void Compliment::Show(ComplimentType type) { showSprite(static_cast<size_t>(type)); }

void Compliment::ShowRandom() {
    if (sprites.empty()) return;
    showSprite(static_cast<size_t>(engine::Random::shared().range(0, int(sprites.size()))));
}

// The copy takes only the sprite list; both refs are looked up on its own object, or it would
// animate the original.
void Compliment::CopyFrom(const engine::Component& original) {
    const auto& o = static_cast<const Compliment&>(original);
    sprites = o.sprites;
    anim = getComponent<engine::Animator>();
    sRenderer = getComponent<engine::SpriteRenderer>();
}

engine::ControllerPtr Compliment::controller() {
    using engine::AnimClip;
    using engine::Vector3;
    static const engine::ControllerPtr c = [] {
        auto ctl = std::make_shared<engine::AnimatorController>("Compliment");
        // The zero-length clip with alpha 0 keeps the word invisible at rest.
        ctl->state("Idle", AnimClip("Idle", 0.f).scale("", {{0.f, Vector3(0, 0, 1)}}).alpha("", {{0.f, 0.f}}))
            .state("show", AnimClip("show", 1.3f)
                               .scale("", {{0.f, Vector3(0.2f, 0.2f, 1)},
                                           {0.18f, Vector3(1.15f, 1.15f, 1)},
                                           {0.3f, Vector3(1, 1, 1)},
                                           {1.0f, Vector3(1, 1, 1)},
                                           {1.3f, Vector3(1.1f, 1.1f, 1)}})
                               .alpha("", {{0.f, 0.f}, {0.12f, 1.f}, {1.0f, 1.f}, {1.3f, 0.f}}))
            .trigger("show")
            .onTrigger("Idle", "show", "show")
            .atEnd("show", "Idle");
        return engine::ControllerPtr(ctl);
    }();
    return c;
}

std::vector<std::string> Compliment::defaultSprites() {
    return {"blockpuzzle/compliment_threehit", "blockpuzzle/compliment_fourhit", "blockpuzzle/compliment_goodjob",
            "blockpuzzle/compliment_great",    "blockpuzzle/compliment_welldone", "blockpuzzle/compliment_excellent",
            "blockpuzzle/compliment_awesome"};
}
