/*
 * Plays a window's entry and exit as tweens: the content slides along its local x while the back
 * layer's alpha is driven through OnOpacityUpdate. The add and remove notices slide regardless of
 * the time scale; the load and destroy animations follow it. Only the remove path schedules
 * OnRemoveTransitionComplete, which ends the window.
 */
#include "shell/window_transition.h"

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kSlide = 600;
// Both the slide out and the delay before the destroy use this value, so the window lasts as long
// as its slide.
constexpr float kStackRemoveTime = 0.5f;
constexpr float kStackBackLay = 0.7f;
constexpr float kSceneBackLay = 0.5f;

}  // namespace

// These names are also used as strings: WindowStackEvents looks for the two notices, fadeBackLay
// passes "OnOpacityUpdate" and OnWindowRemove passes "OnRemoveTransitionComplete". Rename them
// together.
void WindowTransition::Methods(engine::MethodTable<WindowTransition>& m) {
    m.add("OnWindowAdded", &WindowTransition::OnWindowAdded);
    m.add("OnWindowRemove", &WindowTransition::OnWindowRemove);
    m.add("AnimateWindowOnLoad", &WindowTransition::AnimateWindowOnLoad);
    m.add("AnimateWindowOnDestroy", &WindowTransition::AnimateWindowOnDestroy);
    m.add("FadeInBackLayOnLoad", &WindowTransition::FadeInBackLayOnLoad);
    m.add("FadeOutBacklayOnDestroy", &WindowTransition::FadeOutBacklayOnDestroy);
    m.add("OnOpacityUpdate", &WindowTransition::OnOpacityUpdate);
    m.add("OnRemoveTransitionComplete", &WindowTransition::OnRemoveTransitionComplete);
}

void WindowTransition::fadeBackLay(float from, float to, float time, bool ignoreTimeScale) {
    engine::Image* back = BackLay.get();
    if (!back) return;
    engine::TweenArgs args;
    // The tween runs on the back layer's object, but its updates go to this component's object,
    // where OnOpacityUpdate is registered.
    args.set("From", from).set("To", to).set("Time", time).set("onupdate", "OnOpacityUpdate")
        .set("onupdatetarget", gameObject());
    if (ignoreTimeScale) args.set("ignoretimescale", true);
    engine::valueTo(back->gameObject(), args);
}

void WindowTransition::OnWindowAdded() {
    if (doAnimateOnLoad && WindowContent)
        engine::moveFrom(WindowContent.get(), engine::TweenArgs().set("x", -kSlide).set("easeType", "easeOutBack")
                                                  .set("time", TransitionDuration).set("islocal", true)
                                                  .set("ignoretimescale", true));
    if (doFadeInBackLayOnLoad) fadeBackLay(0, kStackBackLay, TransitionDuration, true);
}

void WindowTransition::OnWindowRemove() {
    if (doAnimateOnDestroy && WindowContent) {
        engine::moveTo(WindowContent.get(), engine::TweenArgs().set("x", kSlide).set("easeType", "easeInBack")
                                                .set("time", kStackRemoveTime).set("islocal", true)
                                                .set("ignoretimescale", true));
        if (doFadeOutBacklayOnDestroy) fadeBackLay(kStackBackLay, 0, TransitionDuration, true);
    } else {
        // The flags decide here, not the references: with the fade flag set but no BackLay,
        // fadeBackLay does nothing and the window still waits 0.5 s.
        if (!doFadeOutBacklayOnDestroy) {
            OnRemoveTransitionComplete();
            return;
        }
        // The fade lasts TransitionDuration but the destroy comes after 0.5 s, so a duration above
        // 0.5 would cut the fade short; the default 0.35 fits.
        fadeBackLay(kStackBackLay, 0, TransitionDuration, false);
    }
    invoke("OnRemoveTransitionComplete", kStackRemoveTime);
}

void WindowTransition::AnimateWindowOnLoad() {
    if (doAnimateOnLoad && WindowContent)
        engine::moveFrom(WindowContent.get(), engine::TweenArgs().set("x", kSlide).set("easeType", "easeOutBack")
                                                  .set("time", TransitionDuration).set("islocal", true));
    FadeInBackLayOnLoad();
}

void WindowTransition::FadeInBackLayOnLoad() {
    if (doFadeInBackLayOnLoad) fadeBackLay(0, kSceneBackLay, TransitionDuration, false);
}

void WindowTransition::AnimateWindowOnDestroy() {
    if (doAnimateOnDestroy && WindowContent)
        engine::moveTo(WindowContent.get(), engine::TweenArgs().set("x", -kSlide).set("easeType", "easeInBack")
                                                .set("time", TransitionDuration).set("islocal", true));
    FadeOutBacklayOnDestroy();
}

void WindowTransition::FadeOutBacklayOnDestroy() {
    if (doFadeOutBacklayOnDestroy) fadeBackLay(kSceneBackLay, 0, TransitionDuration, false);
}

void WindowTransition::OnOpacityUpdate(float Opacity) {
    // Looked up on each update, because the image can go away while the tween is running.
    engine::Image* back = BackLay.get();
    if (!back) return;
    engine::Color c = back->color();
    c.a = Opacity;
    back->setColor(c);
}

void WindowTransition::OnRemoveTransitionComplete() { world().destroy(gameObject()); }
