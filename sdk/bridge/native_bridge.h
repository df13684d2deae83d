#pragma once
// The bridge to the platform's own classes. On the desktop it serves stub classes: the engine's
// player class (its static field "currentActivity") and "com.tavik.Rate" (its static method
// "startRate", which records and logs a rating request and never opens a browser or a window).
// Every call is logged with the text forms of its class and objects; unknown names are logged and
// come back empty.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct PlatformClass {
    std::string name;
    // "class <name>", as the platform prints a class.
    std::string text() const { return "class " + name; }
};

struct PlatformObject {
    std::string className;
    std::string text;  // what the platform prints for it
};

class NativeBridge {
public:
    // The engine's player class, the one that knows the running activity.
    static constexpr const char* kPlayerClass = "com.quartet.engine.QuartetPlayer";
    static constexpr const char* kRateClass = "com.tavik.Rate";

    static std::optional<PlatformClass> findClass(std::string_view name);
    // Empty when the class has no such static field.
    static std::optional<PlatformObject> getStaticObject(const PlatformClass& cls, std::string_view field);
    // Calls a static void method with one object; false (logged) when the class or method is unknown.
    static bool callStatic(const PlatformClass& cls, std::string_view method, const PlatformObject& arg);

    using StaticMethod = std::function<void(const PlatformObject&)>;
    // Adds or replaces a stub class (tests may take classes away with unregisterClass).
    static void registerClass(std::string name, std::map<std::string, PlatformObject, std::less<>> fields,
                              std::map<std::string, StaticMethod, std::less<>> methods);
    static void unregisterClass(std::string_view name);
    // Back to the desktop's two stub classes, with the counters and the call list cleared.
    static void resetToDesktop();

    // Every bridge call so far, as logged (without the "bridge: " prefix).
    static const std::vector<std::string>& calls();
    // Rating requests that reached the desktop "startRate", and the activity text of the last.
    static int rateRequests();
    static const std::string& lastRateActivity();
};

}  // namespace sdk
