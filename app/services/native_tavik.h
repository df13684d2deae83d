#pragma once
// The store rating request, passed to the app's platform class "com.tavik.Rate" through the
// platform class bridge. When a class or the activity cannot be reached it logs and returns.

class NativeTavik {
public:
    static void StartRateInApp();
    static void StartRateInAppMultiple();
    // Player class, its "currentActivity", "com.tavik.Rate", then "startRate"(activity).
    static void StartRateInGooglePlay();
};
