/*
 * Checks a link, hands it to an opener and remembers those the opener accepted. open runs
 * isAllowed first, so neither a custom opener nor the default spawnOpener is given a refused link.
 * The opener and the list of opened links are shared by the whole process.
 */
#include "sdk/links/links.h"

#include <cctype>
#include <vector>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"

extern char** environ;

namespace sdk {
namespace {

bool spawnOpener(const std::string& url) {
    // argv, not a command line: the link can never become part of a shell command.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        engine::logWarning("links: cannot start xdg-open to open " + url);
        return false;
    }
    // The opener exits once it has handed the link on; finished ones are reaped at the next open.
    static std::vector<pid_t> running;
    running.push_back(pid);
    // With WNOHANG, waitpid returns 0 only while the child still runs; a finished child's pid or
    // an error drops the entry.
    std::erase_if(running, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    return true;
}

struct State {
    Links::Opener opener;
    std::vector<std::string> opened;
};

State& state() {
    static State s;
    return s;
}

// Only s is folded, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Links::isAllowed(std::string_view url) {
    if (url.size() > 2048) return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;  // spaces and control characters
    }
    for (std::string_view web : {"http://", "https://"}) {
        if (startsWithNoCase(url, web)) {
            std::string_view rest = url.substr(web.size());
            return !rest.empty() && rest.front() != '/';  // a host must follow
        }
    }
    // The prefix is nine characters long, so at least one more must follow.
    if (startsWithNoCase(url, "market://")) return url.size() > 9;
    return false;
}

bool Links::open(std::string_view url) {
    if (!isAllowed(url)) {
        engine::logWarning("links: refused to open '" + std::string(url) + "' (only http, https and store links)");
        return false;
    }
    std::string u(url);
    engine::logInfo("links: opening " + u);
    State& s = state();
    bool ok = s.opener ? s.opener(u) : spawnOpener(u);
    // Recorded only on success, so a failed start does not show up in opened().
    if (ok) s.opened.push_back(u);
    return ok;
}

void Links::setOpener(Opener opener) { state().opener = std::move(opener); }
const std::vector<std::string>& Links::opened() { return state().opened; }
void Links::clearOpened() { state().opened.clear(); }

}  // namespace sdk
