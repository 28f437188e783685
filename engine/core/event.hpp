#pragma once
// Engine::Event<Args...>: a multicast event. Subscribe returns a connection that unsubscribes when dropped
// (scoped by default); Add/Remove by identity serve handlers that are kept as values. Dispatch calls a copy
// of the handler list, so a handler may unsubscribe while the event fires; one added while it fires
// misses that call.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/call_scope.hpp"

namespace Engine {

namespace detail {
struct EventSlotBase {
    bool connected = true;
};
}  // namespace detail

// Scoped: disconnects when destroyed. Movable, not copyable.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& o) noexcept : disconnect_(std::move(o.disconnect_)) { o.disconnect_ = nullptr; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            disconnect_ = std::move(o.disconnect_);
            o.disconnect_ = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_) {
            auto d = std::move(disconnect_);
            disconnect_ = nullptr;
            d();
        }
    }
    // Keeps the subscription for the event's whole life.
    void Release() { disconnect_ = nullptr; }
    bool connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

// A handler kept by value so it can be removed by identity (the same id that Add answered).
using HandlerId = long long;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (auto& s : state_->slots) s->connected = false;
    }

    [[nodiscard]] Connection Subscribe(Handler handler) {
        HandlerId id = Add(std::move(handler));
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto s = weak.lock()) RemoveFrom(*s, id);
        });
    }

    HandlerId Add(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->id = ++state_->nextId;
        slot->handler = std::move(handler);
        state_->slots.push_back(slot);
        return slot->id;
    }
    void Remove(HandlerId id) { RemoveFrom(*state_, id); }
    void Clear() {
        for (auto& s : state_->slots) s->connected = false;
        state_->slots.clear();
    }

    bool HasListeners() const { return !state_->slots.empty(); }
    size_t ListenerCount() const { return state_->slots.size(); }

    void Invoke(Args... args) const {
        CallScope scope;  // a handler may destroy anything, this event's owner included
        auto slots = state_->slots;  // gather, then call
        for (auto& s : slots)
            if (s->connected) s->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Slot : detail::EventSlotBase {
        HandlerId id = 0;
        Handler handler;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        HandlerId nextId = 0;
    };
    static void RemoveFrom(State& s, HandlerId id) {
        auto it = std::find_if(s.slots.begin(), s.slots.end(), [id](auto& p) { return p->id == id; });
        if (it != s.slots.end()) {
            (*it)->connected = false;
            s.slots.erase(it);
        }
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Engine
