#pragma once
// Toast: passing notices, one at a time, in a bubble that fits its text. Messages queue in order; each stays
// for its duration, then hides over one second (the animator's bool "show"), then the next one shows.
// The scene's toast is instance; "Shell/Toast" builds one on its own canvas above the scene and its dialogs.
#include <deque>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

struct ToastMessage {
    std::string message;
    float duration = 0;  // seconds on screen, before the one-second hide
};

class Toast : public engine::Component {
public:
    static constexpr const char* kTemplate = "Shell/Toast";
    static constexpr float kHideSeconds = 1;
    static constexpr float kPadding = 30;  // bubble width beyond the text's

    static inline engine::Ref<Toast> instance;
    // "Hide" and "CompleteHiding", called after delays.
    static void Methods(engine::MethodTable<Toast>& m);
    // Registers kTemplate: a canvas drawn above dialogs holding the bubble ("Background", with "Message").
    static void Register(engine::World& world);

    engine::Ref<engine::RectTransform> backgroundTransform;  // the bubble
    engine::Ref<engine::RectTransform> messageTransform;     // its text label
    bool isShowing = false;
    std::deque<ToastMessage> pendingMessages;

    // Queues a message; it shows at once when nothing else is showing or hiding.
    void ShowMessage(std::string message, float duration);
    void Hide();
    void CompleteHiding();

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowNext();
    void SetChildrenActive(bool on);
    engine::Animator* animator() const;
    bool warned_ = false;
};
