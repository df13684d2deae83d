#pragma once
// The analytics SDK stand-in: a dependency check with a continuation, a collection switch, and
// named events with string parameters handed to the installed sinks (a recorder in tests, the debug
// log and a JSON-lines file in play).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct AnalyticsParameter {
    std::string name;
    std::string value;
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    // The value of a parameter, or null.
    const std::string* parameter(std::string_view name) const;
};

enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };
const char* dependencyStatusName(DependencyStatus status);

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void onEvent(const AnalyticsEvent& event) = 0;
};

class Analytics {
public:
    // The SDK's standard names.
    static constexpr const char* kEventScreenView = "screen_view";
    static constexpr const char* kParameterScreenClass = "screen_class";
    static constexpr const char* kParameterScreenName = "screen_name";
    static constexpr const char* kEventSelectContent = "select_content";

    // Checks (and would repair) the platform dependencies; the continuation runs on the main thread
    // in a later frame with the result (Available unless setDependencyCheckResult said otherwise).
    static void checkAndFixDependencies(std::function<void(DependencyStatus)> continuation);
    static void setDependencyCheckResult(DependencyStatus status);
    static int dependencyChecks();

    // Events logged while collection is off are dropped. On by default.
    static void setCollectionEnabled(bool enabled);
    static bool collectionEnabled();

    // Hands the event to every sink. An empty name is refused (logged).
    static void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});

    // Sinks are not owned; remove them before they go.
    static void addSink(AnalyticsSink* sink);
    static void removeSink(AnalyticsSink* sink);

    // Back to the start state: collection on, checks succeed, counters zero (sinks stay).
    static void reset();
};

// Keeps every event logged while it lives.
class AnalyticsRecorder : public AnalyticsSink {
public:
    AnalyticsRecorder() { Analytics::addSink(this); }
    ~AnalyticsRecorder() override { Analytics::removeSink(this); }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    void onEvent(const AnalyticsEvent& event) override { events_.push_back(event); }
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    std::vector<std::string> names() const;
    int count(std::string_view name) const;
    void clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace sdk
