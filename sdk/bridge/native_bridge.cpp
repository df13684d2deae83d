/*
 * Answers class, field and method lookups from an in-memory table of stub classes held in one
 * process-wide State. A caller resolves a class with findClass, reads an object with
 * getStaticObject and passes it to callStatic; the last two look the class up again by name, so
 * one removed in between is no longer found. All three record their outcome, found or not, in the
 * call list and the log. The desktop's stub classes are installed on first use.
 */
#include "sdk/bridge/native_bridge.h"

#include "engine/core/log.h"

namespace sdk {
namespace {

// The transparent less<> comparators let the string_view names of the bridge calls be looked up
// without building a string.
struct StubClass {
    std::map<std::string, PlatformObject, std::less<>> fields;
    std::map<std::string, NativeBridge::StaticMethod, std::less<>> methods;
};

struct State {
    std::map<std::string, StubClass, std::less<>> classes;
    std::vector<std::string> calls;
    int rateRequests = 0;
    std::string lastRateActivity;
    // A flag of its own, not a test for an empty table: once it is set, classes taken away with
    // unregisterClass are not installed again by the next call.
    bool initialised = false;
};

State& rawState() {
    static State s;
    return s;
}

void installDesktop(State& s) {
    s.classes.clear();
    s.classes[NativeBridge::kPlayerClass].fields["currentActivity"] = {"com.quartet.desktop.DesktopActivity",
                                                                       "com.quartet.desktop.DesktopActivity@1"};
    s.classes[NativeBridge::kRateClass].methods["startRate"] = [](const PlatformObject& activity) {
        State& st = rawState();
        ++st.rateRequests;
        st.lastRateActivity = activity.text;
        engine::logInfo("com.tavik.Rate.startRate: store rating requested from " + activity.text +
                        " (desktop: nothing opens)");
    };
    s.initialised = true;
}

State& state() {
    State& s = rawState();
    if (!s.initialised) installDesktop(s);
    return s;
}

void record(std::string line, bool ok) {
    if (ok)
        engine::logDebug("bridge: " + line);
    else
        engine::logWarning("bridge: " + line);
    // Must come after the logging above, because the move leaves line without a dependable value.
    state().calls.push_back(std::move(line));
}

}  // namespace

std::optional<PlatformClass> NativeBridge::findClass(std::string_view name) {
    State& s = state();
    if (!s.classes.contains(name)) {
        record("findClass(" + std::string(name) + ") -> not found", false);
        return std::nullopt;
    }
    PlatformClass c{std::string(name)};
    record("findClass(" + c.name + ") -> " + c.text(), true);
    return c;
}

std::optional<PlatformObject> NativeBridge::getStaticObject(const PlatformClass& cls, std::string_view field) {
    State& s = state();
    auto c = s.classes.find(cls.name);
    if (c == s.classes.end() || !c->second.fields.contains(field)) {
        record("getStatic(" + cls.text() + ", " + std::string(field) + ") -> not found", false);
        return std::nullopt;
    }
    PlatformObject o = c->second.fields.find(field)->second;
    record("getStatic(" + cls.text() + ", " + std::string(field) + ") -> " + o.text, true);
    return o;
}

bool NativeBridge::callStatic(const PlatformClass& cls, std::string_view method, const PlatformObject& arg) {
    State& s = state();
    auto c = s.classes.find(cls.name);
    if (c == s.classes.end() || !c->second.methods.contains(method)) {
        record("callStatic(" + cls.text() + ", " + std::string(method) + ", " + arg.text + ") -> no such method",
               false);
        return false;
    }
    // Recorded before the method runs, so a bridge call made from inside it comes later in the
    // list.
    record("callStatic(" + cls.text() + ", " + std::string(method) + ", " + arg.text + ")", true);
    StaticMethod fn = c->second.methods.find(method)->second;  // a copy: the method may re-register classes
    fn(arg);
    return true;
}

void NativeBridge::registerClass(std::string name, std::map<std::string, PlatformObject, std::less<>> fields,
                                 std::map<std::string, StaticMethod, std::less<>> methods) {
    state().classes[std::move(name)] = StubClass{std::move(fields), std::move(methods)};
}

void NativeBridge::unregisterClass(std::string_view name) {
    State& s = state();
    // Finds first and erases by iterator, since std::map::erase takes no string_view key before
    // C++23. An unknown name changes nothing.
    if (auto it = s.classes.find(name); it != s.classes.end()) s.classes.erase(it);
}

void NativeBridge::resetToDesktop() {
    // Uses rawState, as state() would install the stubs on a fresh State and installDesktop would
    // then do it again.
    State& s = rawState();
    installDesktop(s);
    s.calls.clear();
    s.rateRequests = 0;
    s.lastRateActivity.clear();
}

const std::vector<std::string>& NativeBridge::calls() { return state().calls; }
int NativeBridge::rateRequests() { return state().rateRequests; }
const std::string& NativeBridge::lastRateActivity() { return state().lastRateActivity; }

}  // namespace sdk
