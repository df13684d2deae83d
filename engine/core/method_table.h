#pragma once
// Methods by name. A component class lists what may be called by name:
//
//   static void Methods(engine::MethodTable<Foo>& m) {
//       Base::Methods(m);                      // inherits the base's names
//       m.add("PlaceObject", &Foo::PlaceObject);
//       m.routine("ShowLater", &Foo::ShowLater);
//   }
//
// The table of a class is built the first time the class is added as a component. Supported
// parameters: none, int, float, bool, std::string (by value or const&), GameObject*, Vector3,
// Color. An int argument goes to a float parameter and a float to an int one (truncated); other
// mismatches are logged and the call is dropped.
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace engine {

class Component;

namespace detail {

struct MethodEntry {
    // Exactly one of the two is set. They return false when the argument did not fit.
    std::function<bool(Component&, const Value&)> call;
    std::function<std::optional<Routine>(Component&, const Value&)> routine;
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class MethodRegistry {
public:
    const MethodEntry* find(std::string_view name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }
    void set(std::string name, MethodEntry e) { entries_[std::move(name)] = std::move(e); }
    bool empty() const { return entries_.empty(); }

private:
    std::unordered_map<std::string, MethodEntry, StringHash, std::equal_to<>> entries_;
};

// Reads a Value as the parameter type A; nullopt on a mismatch.
template <class A>
struct ArgFrom;
template <>
struct ArgFrom<int> {
    static std::optional<int> get(const Value& v) {
        if (auto p = std::get_if<int>(&v)) return *p;
        if (auto p = std::get_if<float>(&v)) return int(*p);
        return std::nullopt;
    }
};
template <>
struct ArgFrom<float> {
    static std::optional<float> get(const Value& v) {
        if (auto p = std::get_if<float>(&v)) return *p;
        if (auto p = std::get_if<int>(&v)) return float(*p);
        return std::nullopt;
    }
};
template <>
struct ArgFrom<bool> {
    static std::optional<bool> get(const Value& v) {
        if (auto p = std::get_if<bool>(&v)) return *p;
        return std::nullopt;
    }
};
template <>
struct ArgFrom<std::string> {
    static std::optional<std::string> get(const Value& v) {
        if (auto p = std::get_if<std::string>(&v)) return *p;
        return std::nullopt;
    }
};
template <>
struct ArgFrom<Vector3> {
    static std::optional<Vector3> get(const Value& v) {
        if (auto p = std::get_if<Vector3>(&v)) return *p;
        return std::nullopt;
    }
};
template <>
struct ArgFrom<Color> {
    static std::optional<Color> get(const Value& v) {
        if (auto p = std::get_if<Color>(&v)) return *p;
        return std::nullopt;
    }
};
template <>
struct ArgFrom<GameObject*> {
    // No argument passes a null object.
    static std::optional<GameObject*> get(const Value& v) {
        if (auto p = std::get_if<Ref<GameObject>>(&v)) return p->get();
        if (std::holds_alternative<std::monostate>(v)) return static_cast<GameObject*>(nullptr);
        return std::nullopt;
    }
};

template <class A>
using ArgType = std::remove_cvref_t<A>;

template <class A>
concept SupportedArg = requires(const Value& v) { ArgFrom<ArgType<A>>::get(v); };

// Shared by every MethodTable view of one class while its Methods() runs.
struct MethodTableContext {
    MethodRegistry* registry;
    std::vector<std::shared_ptr<void>> views;
};

}  // namespace detail

template <class T>
class MethodTable {
public:
    // Made by the engine while a class's Methods() runs.
    explicit MethodTable(detail::MethodTableContext& ctx) : ctx_(&ctx) {}

    // A later add of the same name replaces the earlier one (a derived class overriding a base).
    // C is T or a base of T, so inherited members can be listed too. A return value is dropped.
    template <class C, class R>
        requires(std::derived_from<T, C> && !std::same_as<R, Routine>)
    void add(std::string name, R (C::*fn)()) {
        set(std::move(name), [fn](Component& c, const Value&) {
            (self(c).*fn)();
            return true;
        });
    }
    template <class C, class R>
        requires(std::derived_from<T, C> && !std::same_as<R, Routine>)
    void add(std::string name, R (C::*fn)() const) {
        set(std::move(name), [fn](Component& c, const Value&) {
            (self(c).*fn)();
            return true;
        });
    }
    template <class C, class R, class A>
        requires(std::derived_from<T, C> && !std::same_as<R, Routine> && detail::SupportedArg<A>)
    void add(std::string name, R (C::*fn)(A)) {
        set(std::move(name), [fn](Component& c, const Value& v) {
            auto a = detail::ArgFrom<detail::ArgType<A>>::get(v);
            if (!a) return false;
            (self(c).*fn)(*a);
            return true;
        });
    }
    template <class C, class R, class A>
        requires(std::derived_from<T, C> && !std::same_as<R, Routine> && detail::SupportedArg<A>)
    void add(std::string name, R (C::*fn)(A) const) {
        set(std::move(name), [fn](Component& c, const Value& v) {
            auto a = detail::ArgFrom<detail::ArgType<A>>::get(v);
            if (!a) return false;
            (self(c).*fn)(*a);
            return true;
        });
    }
    template <class C>
        requires std::derived_from<T, C>
    void routine(std::string name, Routine (C::*fn)()) {
        setRoutine(std::move(name), [fn](Component& c, const Value&) -> std::optional<Routine> {
            return (self(c).*fn)();
        });
    }
    template <class C, class A>
        requires(std::derived_from<T, C> && detail::SupportedArg<A>)
    void routine(std::string name, Routine (C::*fn)(A)) {
        setRoutine(std::move(name), [fn](Component& c, const Value& v) -> std::optional<Routine> {
            auto a = detail::ArgFrom<detail::ArgType<A>>::get(v);
            if (!a) return std::nullopt;
            return (self(c).*fn)(*a);
        });
    }

    // Lets Derived::Methods pass its table to Base::Methods(MethodTable<Base>&).
    template <class B>
        requires(std::derived_from<T, B> && !std::same_as<T, B>)
    operator MethodTable<B>&() {  // NOLINT: implicit by design
        auto view = std::make_shared<MethodTable<B>>(*ctx_);
        ctx_->views.push_back(view);
        return *view;
    }

private:
    static T& self(Component& c) { return static_cast<T&>(c); }
    void set(std::string name, std::function<bool(Component&, const Value&)> f) {
        detail::MethodEntry e;
        e.call = std::move(f);
        ctx_->registry->set(std::move(name), std::move(e));
    }
    void setRoutine(std::string name, std::function<std::optional<Routine>(Component&, const Value&)> f) {
        detail::MethodEntry e;
        e.routine = std::move(f);
        ctx_->registry->set(std::move(name), std::move(e));
    }

    detail::MethodTableContext* ctx_;
};

namespace detail {

template <class T>
concept HasMethods = requires(MethodTable<T>& m) { T::Methods(m); };

// Built once per class, on first use.
template <class T>
const MethodRegistry* methodRegistryFor() {
    static const MethodRegistry registry = [] {
        MethodRegistry r;
        if constexpr (HasMethods<T>) {
            MethodTableContext ctx{&r, {}};
            MethodTable<T> table(ctx);
            T::Methods(table);
        }
        return r;
    }();
    return &registry;
}

}  // namespace detail
}  // namespace engine
