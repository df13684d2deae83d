/*
 * Forwards a window's add and remove notices by method name to the first component that answers
 * both, and returns whether there was one. No state is kept between calls, so the caller has to
 * act on a false result. ParseInt is independent of them and strips the text before
 * std::from_chars reads it.
 */
#include "shell/window_stack_events.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

engine::Component* WindowStackEvents::TransitionOf(engine::GameObject* window) {
    if (!window || window->isDestroyed()) return nullptr;
    // Found by the names it answers, so any transition component serves (WindowTransition is the usual one).
    for (engine::Component* c : window->components())
        if (c->hasMethod("OnWindowAdded") && c->hasMethod("OnWindowRemove")) return c;
    return nullptr;
}

bool WindowStackEvents::OnWindowAdded(engine::GameObject* window) {
    engine::Component* t = TransitionOf(window);
    if (!t) return false;
    t->callMethod("OnWindowAdded");
    return true;
}

bool WindowStackEvents::OnWindowRemove(engine::GameObject* window) {
    engine::Component* t = TransitionOf(window);
    engine::logDebug("OnWindowRemove: " + (window ? window->name() : std::string()) +
                     ", transition: " + (t ? t->name() : std::string()));
    if (!t) return false;
    t->callMethod("OnWindowRemove");
    return true;
}

int WindowStackEvents::ParseInt(std::string_view text, int fallback) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so one plus is dropped: "+7" gives 7. "+-7" and
    // a lone "+" keep theirs and end in the fallback.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return fallback;
    int v = 0;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, v);
    // Stopping before the end rejects "12a"; the error code catches overflow such as 2147483648.
    if (r.ec != std::errc() || r.ptr != end) return fallback;
    return v;
}
