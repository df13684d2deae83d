#pragma once
// A stand-in object for tween tests: a transform under a parent that is offset by a fixed amount, a colour,
// and a log of the methods called on it by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween_target.h"

namespace fakes {

using engine::Color;
using engine::TweenValue;
using engine::Vector3;

struct Call {
    std::string method;
    TweenValue arg;
};

class FakeObject : public engine::TweenTarget, public engine::ColorTarget {
public:
    Vector3 localPos, parentOffset, euler, scale{1, 1, 1};
    Color tint = Color::white();
    bool isAlive = true, active = true, hasColor = true;
    bool record = true;  // off where a test counts heap allocations
    std::vector<Call> calls;
    std::function<void(std::string_view, const TweenValue&)> onCall;

    static std::shared_ptr<FakeObject> make() { return std::make_shared<FakeObject>(); }

    bool alive() const override { return isAlive; }
    void callMethod(std::string_view name, const TweenValue& arg) override {
        if (record) calls.push_back({std::string(name), arg});
        if (onCall) onCall(name, arg);
    }
    const void* identity() const override { return this; }
    bool activeInHierarchy() const override { return active; }
    Vector3 position(bool local) const override { return local ? localPos : localPos + parentOffset; }
    void setPosition(Vector3 p, bool local) override { localPos = local ? p : p - parentOffset; }
    Vector3 eulerAngles(bool) const override { return euler; }
    void setEulerAngles(Vector3 e, bool) override { euler = e; }
    Vector3 localScale() const override { return scale; }
    void setLocalScale(Vector3 s) override { scale = s; }
    engine::ColorTarget* colorTarget() override { return hasColor ? this : nullptr; }
    Color color() const override { return tint; }
    void setColor(Color c) override { tint = c; }

    int callCount(std::string_view method) const {
        int n = 0;
        for (const auto& c : calls) n += c.method == method;
        return n;
    }
    Vector3 world() const { return localPos + parentOffset; }
};

}  // namespace fakes
