#pragma once
// Multicast callback lists for the main thread.
//
// Raise rule: a raise visits the handlers that were added before it began, in the order they were
// added. A handler removed during a raise (by itself or by another handler, or by clear()) is not
// called if the raise has not reached it yet; a handler added during a raise is not called by that
// raise. Raises may nest. The Event may even be destroyed by one of its handlers: the raise in
// progress then stops after that handler returns. An exception from a handler ends the raise and
// reaches the raiser.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Names one handler of one Event. Ids are unique across all events, so a Connection given to the
// wrong Event removes nothing.
struct Connection {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    friend bool operator==(Connection, Connection) = default;
};

namespace detail {

// What a ScopedConnection needs of an Event without knowing its signature. Shared between the
// Event and its scoped connections, so a connection that outlives its Event only sees it expire.
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void remove(std::uint64_t id) = 0;
    virtual bool contains(std::uint64_t id) const = 0;

protected:
    static std::uint64_t nextId() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }
};

}  // namespace detail

// Removes its handler when destroyed or reset; harmless once the Event is gone.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<detail::EventStateBase> event, Connection c)
        : event_(std::move(event)), connection_(c) {}
    ~ScopedConnection() { reset(); }

    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& o) noexcept
        : event_(std::move(o.event_)), connection_(std::exchange(o.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            reset();
            event_ = std::move(o.event_);
            connection_ = std::exchange(o.connection_, {});
        }
        return *this;
    }

    // Removes the handler now (if the Event still lives) and forgets it.
    void reset() {
        if (auto e = event_.lock()) e->remove(connection_.id);
        event_.reset();
        connection_ = {};
    }
    // Forgets the handler without removing it.
    Connection release() {
        event_.reset();
        return std::exchange(connection_, {});
    }
    // True while the Event lives and still holds the handler.
    bool connected() const {
        auto e = event_.lock();
        return e && e->contains(connection_.id);
    }
    Connection connection() const { return connection_; }

private:
    std::weak_ptr<detail::EventStateBase> event_;
    Connection connection_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    ~Event() {
        if (state_) state_->alive = false;
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Moving carries the handlers and the scoped connections along.
    Event(Event&& o) noexcept : state_(std::move(o.state_)) {}
    Event& operator=(Event&& o) noexcept {
        if (this != &o) {
            if (state_) state_->alive = false;
            state_ = std::move(o.state_);
        }
        return *this;
    }

    // An empty handler is ignored and yields an invalid Connection.
    Connection add(Handler handler) {
        if (!handler) return {};
        if (!state_) state_ = std::make_shared<State>();
        return state_->add(std::move(handler));
    }
    // Like add, but the handler goes away with the returned object.
    [[nodiscard]] ScopedConnection addScoped(Handler handler) {
        Connection c = add(std::move(handler));
        if (!c.valid()) return {};
        return ScopedConnection(state_, c);
    }
    // Unknown or already removed connections are ignored.
    void remove(Connection c) {
        if (state_) state_->remove(c.id);
    }
    void clear() {
        if (state_) state_->clear();
    }
    std::size_t size() const { return state_ ? state_->live : 0; }
    bool empty() const { return size() == 0; }

    void raise(Args... args) const {
        if (!state_ || state_->live == 0) return;
        // Keeps the state alive if a handler destroys this Event.
        std::shared_ptr<State> s = state_;
        const std::size_t n = s->slots.size();
        RaiseScope scope{*s};  // a throwing handler leaves the list consistent
        for (std::size_t i = 0; i < n && s->alive; ++i) {
            // Holding the slot keeps the running std::function alive if it removes itself.
            std::shared_ptr<Slot> slot = s->slots[i];
            if (slot->removed) continue;
            slot->fn(args...);
        }
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler fn;
        bool removed = false;
    };

    struct State final : detail::EventStateBase {
        std::vector<std::shared_ptr<Slot>> slots;  // in add order; removed slots linger while raising
        std::size_t live = 0;
        int raising = 0;
        bool alive = true;
        bool dirty = false;

        Connection add(Handler fn) {
            const std::uint64_t id = nextId();
            slots.push_back(std::make_shared<Slot>(Slot{id, std::move(fn)}));
            ++live;
            return Connection{id};
        }
        void remove(std::uint64_t id) override {
            if (id == 0) return;
            for (auto& slot : slots) {
                if (slot->id == id && !slot->removed) {
                    slot->removed = true;
                    --live;
                    dirty = true;
                    break;
                }
            }
            compact();
        }
        bool contains(std::uint64_t id) const override {
            if (id == 0) return false;
            for (const auto& slot : slots)
                if (slot->id == id) return !slot->removed;
            return false;
        }
        void clear() {
            for (auto& slot : slots) slot->removed = true;
            live = 0;
            dirty = !slots.empty();
            compact();
        }
        // Raises index into slots, so removed slots are only dropped when no raise runs.
        void compact() {
            if (raising > 0 || !dirty) return;
            std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return s->removed; });
            dirty = false;
        }
    };

    struct RaiseScope {
        State& s;
        explicit RaiseScope(State& st) : s(st) { ++s.raising; }
        ~RaiseScope() {
            --s.raising;
            s.compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
