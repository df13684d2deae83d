#pragma once
// TimerText: a label that counts whole seconds up or down once a second (scaled time) and shows them as a
// clock: "01:02:05" with hours, minutes and seconds, "01:02" with hours and minutes, else "2:05" (minutes and
// seconds; whole hours and days are dropped). A countdown shows 0 for one second, then raises
// onCountDownComplete and stops.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

class TimerText : public engine::Component {
public:
    bool countUp = true;
    bool runOnStart = false;
    int timeValue = 0;
    bool showHour = false;
    bool showMinute = true;
    bool showSecond = true;
    std::function<void()> onCountDownComplete;
    bool isRunning = false;

    // The clock text of seconds under these switches.
    static std::string Format(int seconds, bool showHour, bool showMinute, bool showSecond);

    void Start() override;
    // Starts ticking; a Run while running does nothing. A Run after Stop replaces the stopped routine, so the
    // timer never ticks twice a second.
    void Run();
    // Ends the ticking: the routine stops at once and no further tick is applied.
    void Stop();
    // Negative seconds count as 0.
    void SetTime(int seconds);
    void AddTime(int seconds);

private:
    engine::Routine RunRoutine();
    void UpdateText();
    engine::RoutineHandle routine_;
};
