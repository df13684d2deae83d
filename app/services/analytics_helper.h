#pragma once
// Tavik.AnalyticsHelper: the app's one contact with the analytics SDK. It starts the SDK and logs
// screen views, content selections and plain named events. One instance lives for the whole run;
// a later copy removes itself and starts nothing.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "sdk/analytics/analytics.h"

namespace Tavik {

class AnalyticsHelper : public engine::Component {
public:
    static inline engine::Ref<AnalyticsHelper> instance;

    void Awake() override;
    void Start() override { Init(); }

    // Starts the dependency check (it only logs its result) and switches collection on at once.
    void Init();
    void OnDependencyCheckComplete(sdk::DependencyStatus status);

    // The standard screen-view event; screen class and screen name are both `name`.
    void SetCurrentScreen(std::string_view name);
    // The standard select-content event with the one parameter given.
    void SelectContent(std::string_view parameterName, std::string_view value);
    // A named event without parameters, after the debug line "LogEvent: " + name.
    void LogEvent(std::string_view name);
};

}  // namespace Tavik
