/*
 * Decides from a stored time stamp whether the event is due.
 */
#include "shell/period_action.h"

#include "shell/app_utils.h"
#include "shell/secure_prefs.h"

void PeriodAction::Start() {
    // With a period of 3600 and a start of 60, the stamp lies 3540 seconds back, leaving 60 to
    // wait.
    if (!SecurePrefs::HasKey(actionName + "_time"))
        AppUtils::SetActionTime(actionName, AppUtils::GetEpochSeconds() - periodInSeconds + startInSeconds);
    UpdateAction();
}

void PeriodAction::UpdateAction() {
    if (!AppUtils::IsActionReady(actionName, periodInSeconds, true)) return;
    AppUtils::StampActionTime(actionName);
    onActionReached.raise();
}
