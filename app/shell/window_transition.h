#pragma once
// WindowTransition: slides a window's content and fades its back layer when the window stack adds or removes
// it, and destroys the window once its removal has had time to play. A stacked window enters from the left
// and leaves to the right with the back layer up to 0.7; the operations for use without the stack enter from
// the right and leave to the left with the back layer up to 0.5, and never destroy the window.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class WindowTransition : public engine::Component {
public:
    // "OnWindowAdded", "OnWindowRemove", the four animations, "OnOpacityUpdate" and "OnRemoveTransitionComplete".
    static void Methods(engine::MethodTable<WindowTransition>& m);

    bool doAnimateOnLoad = true;
    bool doAnimateOnDestroy = true;
    bool doFadeInBackLayOnLoad = true;
    bool doFadeOutBacklayOnDestroy = true;
    engine::Ref<engine::Image> BackLay;           // only its alpha is animated
    engine::Ref<engine::GameObject> WindowContent;  // absent: only the back layer is animated
    float TransitionDuration = 0.35f;

    void OnWindowAdded();
    // Destroys the window afterwards (0.5 s later, or at once when nothing is to be animated).
    void OnWindowRemove();
    void AnimateWindowOnLoad();
    void AnimateWindowOnDestroy();
    void FadeInBackLayOnLoad();
    void FadeOutBacklayOnDestroy();
    // Sets the back layer's alpha and keeps its colour.
    void OnOpacityUpdate(float Opacity);
    void OnRemoveTransitionComplete();

private:
    // A fade of the back layer from -> to; skipped without a back layer.
    void fadeBackLay(float from, float to, float time, bool ignoreTimeScale);
};
