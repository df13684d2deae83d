/*
 * Sets a badge's visibility once, at start, from a virtual test, and registers by name two methods
 * that end the display: one clears the animator's flag, the other deactivates the badge.
 */
#include "shell/notification_alert.h"

#include "engine/core/log.h"

void NotificationAlert::Methods(engine::MethodTable<NotificationAlert>& m) {
    m.add("OnAlertComplete", &NotificationAlert::OnAlertComplete);
    m.add("OnHideNotification", &NotificationAlert::OnHideNotification);
}

void NotificationAlert::Start() {
    // An animator assigned beforehand wins; otherwise the one on this object is used.
    if (!anim) anim = getComponent<engine::Animator>();
    if (engine::GameObject* badge = notificationObj.get())
        badge->setActive(IsNotificationAlertVisible());
    else
        engine::logWarning("NotificationAlert on " + name() + ": no badge object; nothing to show");
}

void NotificationAlert::OnAlertComplete() {
    engine::Animator* a = anim.get();
    if (a && a->isActiveAndEnabled()) a->setBool("show", false);
}

void NotificationAlert::OnHideNotification() {
    if (engine::GameObject* badge = notificationObj.get()) badge->setActive(false);
}
