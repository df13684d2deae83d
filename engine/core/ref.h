#pragma once
// Ref<T>: a weak reference to a GameObject or Component. It reads as null from the moment the
// target is destroyed, so it never dangles. Copying it costs one reference-count increment.
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
    Ref(T* p) {             // NOLINT: `instance = this;`
        if (p) handle_ = static_cast<const Object*>(p)->handle_;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : handle_(o.handle_) {}  // NOLINT: Ref<Derived> -> Ref<Base>

    // Null once the target is destroyed.
    T* get() const {
        if (!handle_ || !handle_->target) return nullptr;
        return static_cast<T*>(handle_->target);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: lets a Ref go where a pointer is expected

    void reset() { handle_.reset(); }

    // Ref<Derived> from Ref<Base>; null when the target is not a Derived.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Refs compare by target, so two refs to destroyed objects are equal (both null). Against a
    // raw pointer the comparison goes through the conversion to T*.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const Object*>(get()) == static_cast<const Object*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <class U> friend class Ref;
    std::shared_ptr<detail::RefHandle> handle_;
};

}  // namespace engine
