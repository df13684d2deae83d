#pragma once
// The argument table of a tween request: keys match without regard to letter case.
//   engine::TweenArgs().set("x", 50.f).set("islocal", true).set("time", 0.5f)
//   engine::TweenArgs{{"position", Vector3(1, 2, 0)}, {"easetype", "easeOutBack"}}
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tween/tween_value.h"

namespace engine {

enum class LoopType { None, Loop, PingPong };

// Case-insensitive curve lookup; an unknown name is logged (once per name) and gives linear.
EaseFn easeFromName(std::string_view name);
// "none", "loop", "pingPong" in any case; an unknown name is logged and gives None.
LoopType loopTypeFromName(std::string_view name);

class TweenArgs {
public:
    TweenArgs() = default;
    TweenArgs(std::initializer_list<std::pair<std::string_view, TweenValue>> entries);

    // Sets or replaces a key.
    TweenArgs& set(std::string_view key, TweenValue value);
    // Null when the key is absent.
    const TweenValue* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    // Typed reads: empty when the key is absent; a present key of the wrong type is logged and reads as absent.
    std::optional<float> getFloat(std::string_view key) const;
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;
    // A Vector3, or a float or int taken as the same value on all three axes.
    std::optional<Vector3> getVector3(std::string_view key) const;
    std::optional<Color> getColor(std::string_view key) const;
    const std::vector<Vector3>* getPath(std::string_view key) const;
    ReceiverPtr getReceiver(std::string_view key) const;
    // "easetype" as a name or a curve; the default curve when absent.
    EaseFn ease() const;
    LoopType loopType() const;

private:
    void wrongType(std::string_view key, const char* expected) const;
    std::vector<std::pair<std::string, TweenValue>> entries_;
};

}  // namespace engine
