#pragma once
// Selectable: the base of the interactive widgets (button, toggle, input field, dropdown). It tracks the
// pointer over and on it and shows the state on its target graphic:
//   ColorTint   the graphic's own colour times the state's colour (times colorMultiplier), faded over
//               fadeDuration seconds of unscaled time;
//   SpriteSwap  the target image shows the state's sprite (its own sprite when normal or when none is set).
// A selectable is interactable when its own flag is set and every canvas group above allows interaction.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"

namespace engine {

class Graphic;
class Image;
struct Sprite;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };
    // Sprite keys under assets/sprites/; empty keeps the image's own sprite for that state.
    struct SpriteState {
        std::string highlightedSprite, pressedSprite, disabledSprite;
    };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // interactable() and the canvas groups above allow it; what the widgets check before acting.
    bool isInteractable() const;

    Transition transition() const { return transition_; }
    void setTransition(Transition t);
    // Defaults to the Graphic on the same object.
    Graphic* targetGraphic() const { return target_.get(); }
    void setTargetGraphic(Graphic* g);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return sprites_; }
    void setSpriteState(const SpriteState& s);

    State currentState() const;
    // The pointer went down on this widget and has not come up.
    bool isPressed() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows canvas-group changes and runs colour fades.
    void Update() override;
    void CopyFrom(const Component& original) override;

protected:
    // Shows the current state; instant skips the fade.
    void refreshState(bool instant);

private:
    void applyColor(State s, bool instant);
    void applySprite(State s);
    void restoreTarget();

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> target_;
    ColorBlock colors_;
    SpriteState sprites_;
    bool pointerDown_ = false, pointerInside_ = false;

    State shown_ = State::Normal;
    bool shownValid_ = false;
    // Colour tint bookkeeping: the graphic's own colour, what we last wrote, and the fade in progress.
    Color base_ = Color::white(), written_ = Color::white(), fadeFrom_, fadeTo_;
    bool baseKnown_ = false;
    float fadeElapsed_ = 0, fadeLength_ = 0;
    // Sprite swap: the image's own sprite.
    const Sprite* normalSprite_ = nullptr;
    bool normalSpriteKnown_ = false;
};

}  // namespace engine
