/*
 * Hands named events to registered sinks and answers dependency checks with a preset result. All
 * static calls share one process-wide state. logEvent runs the sinks synchronously in the order
 * they were added, while a dependency check delivers its result through the main-thread queue.
 */
#include "sdk/analytics/analytics.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sdk {
namespace {

struct State {
    std::vector<AnalyticsSink*> sinks;
    DependencyStatus checkResult = DependencyStatus::Available;
    int checks = 0;
    bool collecting = true;
};

State& state() {
    // Built on first use, so a sink registered during static initialization still finds a
    // constructed list.
    static State s;
    return s;
}

}  // namespace

// With duplicate names the first match wins. The pointer refers into this event, so it lasts no
// longer than the event and its unchanged parameter list.
const std::string* AnalyticsEvent::parameter(std::string_view n) const {
    for (auto& p : parameters)
        if (p.name == n) return &p.value;
    return nullptr;
}

const char* dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "?";
}

void Analytics::checkAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    ++state().checks;
    // Read now rather than in the queued call, so a later setDependencyCheckResult or reset does
    // not alter an answer already on its way.
    DependencyStatus result = state().checkResult;
    if (continuation) engine::postToMainThread([continuation = std::move(continuation), result] { continuation(result); });
}

void Analytics::setDependencyCheckResult(DependencyStatus status) { state().checkResult = status; }
int Analytics::dependencyChecks() { return state().checks; }

void Analytics::setCollectionEnabled(bool enabled) { state().collecting = enabled; }
bool Analytics::collectionEnabled() { return state().collecting; }

void Analytics::logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    // Tested before the collection switch, so a nameless event is logged even while collection is
    // off.
    if (name.empty()) {
        engine::logWarning("analytics: an event without a name is dropped");
        return;
    }
    if (!state().collecting) return;
    AnalyticsEvent event{std::string(name), std::move(parameters)};
    auto sinks = state().sinks;  // a sink may remove itself
    for (AnalyticsSink* s : sinks) s->onEvent(event);
}

void Analytics::addSink(AnalyticsSink* sink) {
    // Null is ignored, and a sink added twice is stored once, so it gets each event once and a
    // single removeSink is enough.
    if (sink && std::find(state().sinks.begin(), state().sinks.end(), sink) == state().sinks.end())
        state().sinks.push_back(sink);
}

void Analytics::removeSink(AnalyticsSink* sink) { std::erase(state().sinks, sink); }

void Analytics::reset() {
    state().checkResult = DependencyStatus::Available;
    state().checks = 0;
    state().collecting = true;
}

std::vector<std::string> AnalyticsRecorder::names() const {
    std::vector<std::string> out;
    for (auto& e : events_) out.push_back(e.name);
    return out;
}

int AnalyticsRecorder::count(std::string_view name) const {
    return int(std::count_if(events_.begin(), events_.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
}

}  // namespace sdk
