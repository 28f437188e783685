#pragma once
// A small generic state machine: states keyed by K, each with enter, exec and exit handlers that get the
// owner (T) and the total wheel time of the machine's clock.
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "liveops/wheel/kit/time_source.hpp"
#include "liveops/wheel/kit/time_manager.hpp"

namespace Kestrova::UI::Menus::Wheel {

struct FSM {
    template <class T, class K>
    class Object;

    template <class T, class K>
    struct State {
        using Function = std::function<void(T&, float)>;
        K key{};
        Function onEnter;
        Function onExec;
        Function onExit;
    };

    template <class T, class K>
    class Object {
    public:
        using Function = typename State<T, K>::Function;

        // On the master clock of the scene's time manager (none when the scene has no manager yet).
        Object() : timeSource_(TimeManager::Instance() ? TimeManager::Instance()->MasterSource() : nullptr) {}
        explicit Object(TimeSource* source) : timeSource_(source) {}
        virtual ~Object() = default;

        // Keys are unique: a second state under a key already added is ignored.
        void AddState(K key, Function onEnter, Function onExec, Function onExit) {
            states_.try_emplace(key, State<T, K>{key, std::move(onEnter), std::move(onExec), std::move(onExit)});
        }

        // The current key; the key type's default while the machine has no state.
        K GetState() const { return state_ ? state_->key : K{}; }
        K PrevState() const { return prevState_ ? prevState_->key : K{}; }
        bool HasState() const { return state_ != nullptr; }

        // Leaves the current state (its exit runs, even when `key` is the same state) and enters `key`;
        // an unknown key leaves the machine without a state, so nothing runs until a known key is set.
        void SetState(K key) {
            prevState_ = state_;
            if (prevState_ && prevState_->onExit) prevState_->onExit(Self(), Now());
            auto found = states_.find(key);
            if (found == states_.end()) {
                state_ = nullptr;
                return;
            }
            state_ = &found->second;
            if (state_->onEnter) state_->onEnter(Self(), Now());
        }

        TimeSource* GetTimeSource() const { return timeSource_; }
        void SetTimeSource(TimeSource* source) { timeSource_ = source; }

        // Runs the current state's exec handler. The handler is copied first: it may change the state,
        // which takes effect at once while the rest of the handler still runs.
        void Update() {
            if (!state_ || !state_->onExec) return;
            Function exec = state_->onExec;
            exec(Self(), Now());
        }

    private:
        T& Self() { return static_cast<T&>(*this); }
        float Now() const { return timeSource_ ? timeSource_->TotalWheelTime() : 0.0f; }

        TimeSource* timeSource_ = nullptr;
        std::map<K, State<T, K>> states_;
        const State<T, K>* state_ = nullptr;
        const State<T, K>* prevState_ = nullptr;
    };
};

}  // namespace Kestrova::UI::Menus::Wheel
