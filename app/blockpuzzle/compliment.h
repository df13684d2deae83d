#pragma once
// A word of praise that pops up over the board: the screen's own templates decide when; nothing in the line
// clearing shows one. While its animation runs, further requests are ignored.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite_renderer.h"

enum class ComplimentType { Threehit = 0, Fourhit = 1, GoodJob = 2, Great = 3, Welldone = 4, Excellent = 5, Awesome = 6 };

class Compliment : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sRenderer;
    // Sprite keys indexed by ComplimentType.
    std::vector<std::string> sprites;

    // The animator is at rest in "Idle".
    bool IsIdle() const;
    // When idle: the type's sprite, then the "show" trigger. A type without a sprite is ignored.
    void Show(ComplimentType type);
    // Show with a uniformly random sprite of the list.
    void ShowRandom();
    void CopyFrom(const engine::Component& original) override;

    // "Idle" (hidden) -> "show" on the trigger: pops in, holds, fades out, back to "Idle".
    static engine::ControllerPtr controller();
    // The shipped sprites, one per type.
    static std::vector<std::string> defaultSprites();

private:
    void showSprite(size_t index);
};
