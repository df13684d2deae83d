#pragma once
// NotificationAlert: a badge a screen shows while IsNotificationAlertVisible (never, in this base; subclasses
// decide). "OnAlertComplete" and "OnHideNotification" are for the badge's animation to call at its ends.
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "shell/c_component.h"

enum class AlertType { taskComplete = 0 };

class NotificationAlert : public CComponent {
public:
    static void Methods(engine::MethodTable<NotificationAlert>& m);

    engine::Ref<engine::GameObject> notificationObj;
    engine::Ref<engine::Animator> anim;
    // Settings for subclasses; the base does not read them.
    AlertType alertType = AlertType::taskComplete;
    float showAnimationTime = 5;

    virtual bool IsNotificationAlertVisible() { return false; }
    // The animator's bool "show" goes false, when the animator is active and enabled.
    void OnAlertComplete();
    void OnHideNotification();

    void Start() override;
};
