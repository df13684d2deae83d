/*
 * Turns each analytics event into a debug-log line and, while the output stream is good, a JSON
 * line in a file. Construction opens the file before registering the sink, so the stream is set up
 * by the first event. Destruction unregisters the sink before the stream goes away.
 */
#include "sdk/analytics/analytics_file_sink.h"

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace sdk {

std::string describeEvent(const AnalyticsEvent& event) {
    std::string s = event.name;
    if (event.parameters.empty()) return s;
    s += " {";
    for (size_t i = 0; i < event.parameters.size(); ++i) {
        if (i) s += ", ";
        s += event.parameters[i].name + "=" + event.parameters[i].value;
    }
    return s + "}";
}

AnalyticsFileSink::AnalyticsFileSink(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) {
        out_.open(file_, std::ios::app | std::ios::binary);
        if (!out_) engine::logWarning("analytics: cannot append to " + file_.string() + "; events go to the log only");
    }
    Analytics::addSink(this);
}

AnalyticsFileSink::~AnalyticsFileSink() { Analytics::removeSink(this); }

void AnalyticsFileSink::onEvent(const AnalyticsEvent& event) {
    engine::logDebug("analytics: " + describeEvent(event));
    if (!out_) return;
    // Starting from object() makes an event without parameters write {} and not null. Of two
    // parameters with the same name, the last value stays.
    nlohmann::json params = nlohmann::json::object();
    for (auto& p : event.parameters) params[p.name] = p.value;
    nlohmann::json line = {{"time", engine::Clock::now()}, {"event", event.name}, {"params", params}};
    // Replacement keeps a line valid JSON whatever bytes a name carries.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace sdk
