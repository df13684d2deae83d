#pragma once
// The desktop's analytics output: one debug-log line per event and, when a file is given, one JSON
// object per line appended to it ({"time": epoch seconds, "event": name, "params": {...}}).
#include <filesystem>
#include <fstream>

#include "sdk/analytics/analytics.h"

namespace sdk {

class AnalyticsFileSink : public AnalyticsSink {
public:
    // Empty path: the log only. A file that cannot be opened is logged once and skipped.
    explicit AnalyticsFileSink(std::filesystem::path file = {});
    ~AnalyticsFileSink() override;
    AnalyticsFileSink(const AnalyticsFileSink&) = delete;
    AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

    void onEvent(const AnalyticsEvent& event) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::ofstream out_;
};

// "name {a=1, b=2}" as the debug log shows an event.
std::string describeEvent(const AnalyticsEvent& event);

}  // namespace sdk
