/*
 * Keeps a whole-second counter and redraws it on a label through one routine that wakes every
 * second. Run and Stop control that routine through its handle and the isRunning flag, which it
 * checks after each wait. Setting or adding time changes the counter without restarting the
 * current second.
 */
#include "shell/timer_text.h"

#include <cstdio>

#include "engine/core/world.h"
#include "shell/text_utils.h"

std::string TimerText::Format(int seconds, bool showHour, bool showMinute, bool showSecond) {
    // A duration's components: hours of the day (whole days dropped), minutes and seconds. A negative time
    // (only AddTime makes one) shows as 0.
    const int s = seconds < 0 ? 0 : seconds;
    // 90061 s is 25 h 1 min 1 s, so the hours wrap to 1 and the full clock reads 01:01:01.
    const int hours = s / 3600 % 24, minutes = s / 60 % 60, secs = s % 60;
    char buf[32];
    if (showHour && showMinute && showSecond)
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, secs);
    else if (showHour && showMinute)
        std::snprintf(buf, sizeof buf, "%02d:%02d", hours, minutes);
    else
        std::snprintf(buf, sizeof buf, "%d:%02d", minutes, secs);
    return buf;
}

void TimerText::Start() {
    UpdateText();
    if (runOnStart) Run();
}

void TimerText::Run() {
    if (isRunning) return;
    isRunning = true;
    stopRoutine(routine_);
    routine_ = startRoutine(RunRoutine());
    // A routine that could not start must not leave the flag set, or later calls to Run would
    // return early.
    if (!routine_.valid()) isRunning = false;
}

void TimerText::Stop() {
    isRunning = false;
    stopRoutine(routine_);
    routine_ = {};
}

void TimerText::SetTime(int seconds) {
    timeValue = seconds < 0 ? 0 : seconds;
    UpdateText();
}

void TimerText::AddTime(int seconds) {
    timeValue += seconds;
    UpdateText();
}

engine::Routine TimerText::RunRoutine() {
    UpdateText();
    for (;;) {
        co_await engine::WaitSeconds{1};
        if (!isRunning) co_return;
        if (countUp) {
            ++timeValue;
        } else if (timeValue > 0) {
            --timeValue;
        } else {
            // A countdown at 0, or below it after AddTime, is over.
            timeValue = 0;
            isRunning = false;
            // The handle and flag are cleared before the callback, so that it can call Run again
            // without stopping the routine it is running in.
            routine_ = {};
            if (onCountDownComplete) onCountDownComplete();
            co_return;
        }
        UpdateText();
    }
}

void TimerText::UpdateText() { TextUtils::SetText(gameObject(), Format(timeValue, showHour, showMinute, showSecond)); }
