/*
 * Hands screen views, selections and named events to the analytics SDK's static calls. Awake
 * settles which copy stays, Init starts the SDK, and the logging methods keep no state of their
 * own.
 */
#include "services/analytics_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Tavik {

void AnalyticsHelper::Awake() {
    if (instance && instance.get() != this) {
        // Removes the whole object, not just this component; the early return leaves instance on
        // the first copy.
        engine::destroy(gameObject());
        return;
    }
    instance = this;
    engine::dontDestroyOnLoad(gameObject());
}

void AnalyticsHelper::Init() {
    // The check may answer after this component is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<AnalyticsHelper> self(this);
    sdk::Analytics::checkAndFixDependencies([self](sdk::DependencyStatus status) {
        if (self) self->OnDependencyCheckComplete(status);
    });
    // Does not wait for the check above: collection is switched on whatever status arrives later.
    sdk::Analytics::setCollectionEnabled(true);
}

void AnalyticsHelper::OnDependencyCheckComplete(sdk::DependencyStatus status) {
    if (status == sdk::DependencyStatus::Available)
        engine::logInfo("AnalyticsHelper: analytics is available");
    else
        engine::logError(std::string("AnalyticsHelper: could not resolve all analytics dependencies: ") +
                         sdk::dependencyStatusName(status));
}

void AnalyticsHelper::SetCurrentScreen(std::string_view name) {
    sdk::Analytics::logEvent(sdk::Analytics::kEventScreenView,
                             {{sdk::Analytics::kParameterScreenClass, std::string(name)},
                              {sdk::Analytics::kParameterScreenName, std::string(name)}});
}

void AnalyticsHelper::SelectContent(std::string_view parameterName, std::string_view value) {
    sdk::Analytics::logEvent(sdk::Analytics::kEventSelectContent, {{std::string(parameterName), std::string(value)}});
}

void AnalyticsHelper::LogEvent(std::string_view name) {
    engine::logDebug("LogEvent: " + std::string(name));
    sdk::Analytics::logEvent(name);
}

}  // namespace Tavik
