#pragma once
// ScreenFader: a full-screen image that covers the screen before a scene change and uncovers the new scene by
// itself. Its animator goes "fade_out" -> "ScreenFader_Out" (covered) and "fade_in" -> "ScreenFader_In"
// (clear). The fader is kept across scene loads; after any load that finds it covered, it fades in.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace engine {
class World;
}

class ScreenFader : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float DURATION = 0.37f;
    // The last fader created.
    static inline engine::Ref<ScreenFader> instance;

    static void Methods(engine::MethodTable<ScreenFader>& m) { m.add("GotoScene", &ScreenFader::GotoScene); }

    // Scene data: the covering image and its animator (found on the object when unset).
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> animator;

    // Becomes the instance and the fader scene loads go through.
    void Awake() override;

    // Covers the screen (the image blocks touches at once); done runs DURATION later.
    void FadeOut(Callback done = {});
    // Uncovers it; the image is disabled DURATION later, then done runs.
    void FadeIn(Callback done = {});
    // Covers the screen, then loads the scene at once. Ignored while an earlier one has not loaded yet.
    void GotoScene(int sceneIndex);
    // After any scene load: a covered fader fades in.
    void OnSceneLoaded(int sceneIndex);

    bool isChangingScene() const { return changing_; }

    // "fade_out", "ScreenFader_Out", "fade_in" and "ScreenFader_In", DURATION long, on the object's colour.
    static engine::ControllerPtr Controller();
    // The kept fader (a top canvas with a black full-screen image), made once per run; the live instance.
    static ScreenFader* Ensure(engine::World& world);

private:
    bool changing_ = false;
};
