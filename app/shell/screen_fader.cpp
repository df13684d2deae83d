/*
 * Runs a scene change as a timed chain: GotoScene sets changing_ and starts FadeOut, whose
 * callback loads the scene 0.37 s later, and the sceneLoaded event then clears changing_ and
 * starts FadeIn. The animator draws the fade, while delayed calls of the same DURATION decide when
 * the image is switched off and callbacks run. The fader must therefore outlive the load, which
 * Ensure arranges.
 */
#include "shell/screen_fader.h"

#include "engine/anim/anim_clip.h"
#include "engine/core/log.h"
#include "engine/math/easing.h"
#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"
#include "shell/app_utils.h"
#include "shell/delayed_call.h"

namespace {
constexpr int kFaderSortingOrder = 30000;  // above every screen, dialog and ad overlay of the app
}

engine::ControllerPtr ScreenFader::Controller() {
    using engine::AnimClip;
    auto c = std::make_shared<engine::AnimatorController>("ScreenFader");
    c->state("ScreenFader_In", AnimClip("ScreenFader_In").alpha("", {{0, 0}}))
        .state("fade_out", AnimClip("fade_out", DURATION).alpha("", {{0, 0, engine::easeInOutSine}, {DURATION, 1}}))
        .state("ScreenFader_Out", AnimClip("ScreenFader_Out").alpha("", {{0, 1}}))
        .state("fade_in", AnimClip("fade_in", DURATION).alpha("", {{0, 1, engine::easeInOutSine}, {DURATION, 0}}))
        .entry("ScreenFader_In");
    // Triggers start the two fades, and each fade's end leads to a resting state that holds its
    // last alpha: 1 when covered, 0 when clear.
    c->onTrigger("", "fade_out", "fade_out").onTrigger("", "fade_in", "fade_in");
    c->atEnd("fade_out", "ScreenFader_Out").atEnd("fade_in", "ScreenFader_In");
    return c;
}

ScreenFader* ScreenFader::Ensure(engine::World& world) {
    if (ScreenFader* live = instance.get()) return live;
    auto canvas = engine::ui::canvas(world, "ScreenFader", nullptr, kFaderSortingOrder);
    auto cover = engine::ui::node(canvas, "Cover").stretch().fill(engine::Color(0.06f, 0.07f, 0.12f, 0));
    // Even at alpha 0 an enabled image would block touches, so it stays off until FadeOut.
    cover.image()->setEnabled(false);
    // Image and animator go on before the fader, whose Awake looks for both on this object.
    cover.add<engine::Animator>(Controller());
    auto* fader = cover.add<ScreenFader>();
    world.dontDestroyOnLoad(canvas.go());
    return fader;
}

void ScreenFader::Awake() {
    instance = this;
    if (!image) image = gameObject()->getComponent<engine::Image>();
    if (!animator) animator = gameObject()->getComponent<engine::Animator>();
    AppUtils::SetSceneFader(this);
    if (engine::World* w = engine::World::current()) listen(w->sceneLoaded, [this](int i) { OnSceneLoaded(i); });
}

// The image is enabled at once, while still clear, so touches are blocked for the whole fade.
void ScreenFader::FadeOut(Callback done) {
    if (engine::Animator* a = animator.get()) a->setTrigger("fade_out");
    if (engine::Image* i = image.get()) i->setEnabled(true);
    DelayedCall::Schedule(this, DURATION, [this, done = std::move(done)] {
        // The covered state is where a load must find the fader, whatever frame the clip ended on.
        if (engine::Animator* a = animator.get()) a->play("ScreenFader_Out");
        if (done) done();
    });
}

void ScreenFader::FadeIn(Callback done) {
    if (engine::Animator* a = animator.get()) a->setTrigger("fade_in");
    DelayedCall::Schedule(this, DURATION, [this, done = std::move(done)] {
        // Switched off after the fade has had its full time; doing it earlier would cut the fade
        // short.
        if (engine::Image* i = image.get()) i->setEnabled(false);
        if (done) done();
    });
}

void ScreenFader::GotoScene(int sceneIndex) {
    if (changing_) {
        engine::logDebug("ScreenFader GotoScene " + std::to_string(sceneIndex) + ": a scene change is under way");
        return;
    }
    engine::World* w = engine::World::current();
    if (!w || !w->scenes().find(sceneIndex)) {
        // Covering the screen for a scene that never comes would leave it black.
        engine::logError("ScreenFader GotoScene: no scene " + std::to_string(sceneIndex));
        return;
    }
    changing_ = true;
    // Passes false for the fader argument, since the screen is already covered by this point.
    FadeOut([sceneIndex] { AppUtils::LoadScene(sceneIndex, false); });
}

void ScreenFader::OnSceneLoaded(int) {
    changing_ = false;
    engine::Animator* a = animator.get();
    // A load made without the fader finds it clear, and fading in from there would flash the cover
    // over the new scene.
    if (a && a->currentStateName() == "ScreenFader_Out") FadeIn();
}
