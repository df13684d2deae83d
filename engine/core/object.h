#pragma once
// Common base of GameObject and Component: a unique id and the control block behind Ref<T>.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct RefHandle {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique across all worlds for the life of the process; never reused.
    std::uint64_t id() const { return id_; }
    // True from the moment destroy() is called on this object (or on an owner).
    bool isDestroyed() const { return dead_; }

protected:
    Object();

private:
    template <class T> friend class Ref;
    friend class World;
    friend class GameObject;

    void markDead() {
        dead_ = true;
        handle_->target = nullptr;
    }

    std::uint64_t id_;
    std::shared_ptr<detail::RefHandle> handle_;
    bool dead_ = false;
};

}  // namespace engine
