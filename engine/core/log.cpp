/*
 * Sends each line to stderr if its level is high enough, then to every registered sink in order of
 * registration. All functions share one state object without locking, and LogCapture is a sink
 * that stores lines for its own lifetime.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::map<int, LogSink> sinks;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& state() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void log(LogLevel level, std::string_view message) {
    auto& s = state();
    if (level >= s.stderrLevel)
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(message.size()), message.data());
    // Copy so that a sink may remove itself.
    auto sinks = s.sinks;
    // A sink added during this loop first hears the next line; one removed still gets this line.
    for (auto& [id, sink] : sinks) sink(level, message);
}

int addLogSink(LogSink sink) {
    auto& s = state();
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void removeLogSink(int id) { state().sinks.erase(id); }

void setStderrLevel(LogLevel level) { state().stderrLevel = level; }

LogCapture::LogCapture() {
    // The sink holds this, so the destructor must unregister it.
    id_ = addLogSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { removeLogSink(id_); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
int LogCapture::count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
