#pragma once
// One value of a tween argument table, and the method-by-name receiver that callbacks reach.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/easing.h"
#include "engine/math/vector.h"

namespace engine {

class Component;
class GameObject;
class TweenValue;

// Something that can be called by method name: a callback target. alive() turns false for good once the
// object behind it is destroyed; nothing is called on it after that.
class MethodReceiver {
public:
    virtual ~MethodReceiver() = default;
    virtual bool alive() const = 0;
    // A name with no handler is ignored.
    virtual void callMethod(std::string_view name, const TweenValue& arg) = 0;
};

using ReceiverPtr = std::shared_ptr<MethodReceiver>;

class TweenValue {
public:
    using Storage = std::variant<std::monostate, float, int, bool, std::string, Vector3, Color,
                                 std::vector<Vector3>, ReceiverPtr, EaseFn>;

    TweenValue() = default;
    TweenValue(float v) : v_(v) {}
    TweenValue(double v) : v_(static_cast<float>(v)) {}
    TweenValue(int v) : v_(v) {}
    TweenValue(bool v) : v_(v) {}
    TweenValue(const char* v) : v_(std::string(v)) {}
    TweenValue(std::string v) : v_(std::move(v)) {}
    TweenValue(std::string_view v) : v_(std::string(v)) {}
    TweenValue(Vector2 v) : v_(Vector3(v)) {}
    TweenValue(Vector3 v) : v_(v) {}
    TweenValue(Color v) : v_(v) {}
    TweenValue(std::vector<Vector3> v) : v_(std::move(v)) {}
    TweenValue(ReceiverPtr v) : v_(std::move(v)) {}
    TweenValue(EaseFn v) : v_(v) {}
    // An object as a callback target ("oncompletetarget"); a component stands for its object. Null stays empty.
    TweenValue(GameObject* go);
    TweenValue(Component* c);
    template <class T>
    TweenValue(const Ref<T>& r) : TweenValue(r.get()) {}

    bool empty() const { return std::holds_alternative<std::monostate>(v_); }
    template <class T> bool is() const { return std::holds_alternative<T>(v_); }
    template <class T> const T* get() const { return std::get_if<T>(&v_); }
    const Storage& storage() const { return v_; }

    // Numbers convert between int and float; bools only from bool. Empty when the type does not fit.
    std::optional<float> asFloat() const;
    std::optional<int> asInt() const;
    std::optional<bool> asBool() const;

private:
    Storage v_;
};

}  // namespace engine
