/*
 * Shows queued notices one after another and builds the canvas, bubble and animator they use.
 * ShowNext takes the front message and schedules Hide by name after its duration; Hide starts the
 * fade and schedules CompleteHiding, which frees the toast and calls ShowNext again. isShowing
 * stays true through the fade, so a message arriving then waits in the queue. With a duration of
 * 2, the next notice appears after 3 s.
 */
#include "shell/toast.h"

#include "engine/anim/anim_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/easing.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "shell/delayed_call.h"
#include "shell/dialog_templates.h"
#include "shell/text_utils.h"

namespace {

constexpr float kShowSeconds = 0.25f;
constexpr int kToastSortingOrder = 1100;  // above the dialogs (1001 and up)

// "Hidden" until "show", a short rise into "Shown", and a one-second fade back to "Hidden".
engine::ControllerPtr toastController() {
    // The clips find their target by child name, so the bubble must keep the name Background.
    auto c = std::make_shared<engine::AnimatorController>("Toast");
    c->state("Hidden")
        .state("Showing", engine::AnimClip("Showing", kShowSeconds)
                              .alpha("Background", {{0, 0, engine::easeOutQuad}, {kShowSeconds, 1}})
                              .scale("Background", {{0, {0.85f, 0.85f, 1}, engine::easeOutBack},
                                                    {kShowSeconds, {1, 1, 1}}}))
        .state("Shown")
        .state("Hiding", engine::AnimClip("Hiding", Toast::kHideSeconds)
                             .alpha("Background", {{0, 1, engine::easeInQuad}, {Toast::kHideSeconds, 0}}));
    c->boolean("show");
    c->onBool("Hidden", "show", true, "Showing").atEnd("Showing", "Shown");
    // Turning show off during the rise goes straight to the fade, and turning it on during the
    // fade starts the rise again.
    c->onBool("Showing", "show", false, "Hiding").onBool("Shown", "show", false, "Hiding");
    c->atEnd("Hiding", "Hidden").onBool("Hiding", "show", true, "Showing");
    return c;
}

engine::GameObject* buildToast(engine::World& w) {
    auto root = engine::ui::canvas(w, "Toast", nullptr, kToastSortingOrder);
    root.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    auto bubble = engine::ui::node(root, "Background").anchor({0.5f, 0}).pos(0, 170).size(200, 84)
                      .sliced("shell/toast_bubble").canvasGroup(1).raycastTarget(false);
    // Without wrapping the text stays on one line, so its preferred width is what the bubble has
    // to span.
    auto label = engine::ui::node(bubble, "Message").anchor({0.5f, 0.5f}).pos(0, 3).size(600, 60)
                     .text("", 30, DialogTemplates::palette::ink).font("OpenSans-Bold").noWrap()
                     .raycastTarget(false);
    root.add<engine::Animator>(toastController());
    auto* t = root.add<Toast>();
    t->backgroundTransform = bubble.rect();
    t->messageTransform = label.rect();
    return root;
}

}  // namespace

// The delayed calls find these methods by name, so the strings must match those used in ShowNext
// and Hide.
void Toast::Methods(engine::MethodTable<Toast>& m) {
    m.add("Hide", &Toast::Hide);
    m.add("CompleteHiding", &Toast::CompleteHiding);
}

void Toast::Register(engine::World& world) { world.templates().add(kTemplate, buildToast); }

void Toast::Awake() {
    instance = this;
    SetChildrenActive(false);
}

void Toast::OnDestroy() {
    // A newer toast may have taken over instance, and must keep it.
    if (instance.get() == this) instance = nullptr;
}

engine::Animator* Toast::animator() const { return getComponent<engine::Animator>(); }

// Switches the children and leaves the root alone, since the animator and this component live
// there.
void Toast::SetChildrenActive(bool on) {
    engine::GameObject* go = gameObject();
    for (int i = 0; i < go->childCount(); ++i) go->child(i)->setActive(on);
}

void Toast::ShowMessage(std::string message, float duration) {
    pendingMessages.push_back({std::move(message), duration});
    ShowNext();
}

void Toast::ShowNext() {
    if (pendingMessages.empty() || isShowing) return;
    ToastMessage next = std::move(pendingMessages.front());
    pendingMessages.pop_front();
    engine::RectTransform* label = messageTransform.get();
    if (!label && !warned_) engine::logWarning("Toast: no message label; the bubble shows without text");
    warned_ = warned_ || !label;
    TextUtils::SetText(label ? label->gameObject() : nullptr, next.message);
    // Next frame, once the label has measured its text.
    engine::Ref<Toast> self(this);
    DelayedCall::Schedule(this, 0, [self] {
        // The toast can be destroyed before the delayed call runs, so the reference is resolved
        // again here.
        Toast* t = self.get();
        if (!t || !t->backgroundTransform || !t->messageTransform) return;
        auto* text = t->messageTransform->gameObject()->getComponent<engine::Text>();
        if (!text) return;
        engine::RectTransform* bg = t->backgroundTransform.get();
        // The padding is the total for both sides: a text 170 wide gives a bubble 200 wide.
        bg->setSizeWithCurrentAnchors(engine::Axis::Horizontal, text->preferredWidth() + kPadding);
    });
    SetChildrenActive(true);
    if (engine::Animator* a = animator()) a->setBool("show", true);
    invoke("Hide", next.duration);
    isShowing = true;
}

void Toast::Hide() {
    if (engine::Animator* a = animator()) a->setBool("show", false);
    invoke("CompleteHiding", kHideSeconds);
}

void Toast::CompleteHiding() {
    SetChildrenActive(false);
    // Cleared before ShowNext, which returns at once while it is set.
    isShowing = false;
    ShowNext();
}
