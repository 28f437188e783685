#pragma once
// The buy panel that prices the lost screen's skip, as the result screens reach it above the game: a
// component that implements the face, found in the scene. The rewarded video and the piggy-bank end
// screen are the end flows' faces (end_flow_neighbours.hpp).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/state/store_types/buy_result.hpp"

namespace Store {
class IBuyable;
}

namespace Mission {

// The buy panel (`Kestrova.UI.Menus.Buy.UIBuyPanel`) as the lost screen binds its skip to it.
class ISkipBuyPanel {
public:
    // `UIBuyPanel.Options.All`: every way of paying.
    static constexpr int32_t AllOptions = 31;
    virtual ~ISkipBuyPanel() = default;
    virtual void Set(Store::IBuyable* buyable, Store::IBuyable* offBuyable, int32_t quantity, int32_t allowedOptions) = 0;
    // Buys the bound item with soft currency (after the panel's own dialogs); `done` hears the result.
    virtual void BuySoftCurrency(std::function<void(Store::BuyResult)> done) = 0;
};

// A panel that remembers what it was bound to.
class RecordingSkipBuyPanel final : public Engine::Behaviour, public ISkipBuyPanel {
public:
    void Set(Store::IBuyable* buyable, Store::IBuyable* offBuyable, int32_t quantity, int32_t allowedOptions) override {
        bound.push_back({buyable, offBuyable, quantity, allowedOptions});
    }
    // Keeps the callback; a test answers it through Answer.
    void BuySoftCurrency(std::function<void(Store::BuyResult)> done) override { purchases.push_back(std::move(done)); }
    void Answer(Store::BuyResult result) {
        if (purchases.empty()) return;
        auto done = std::move(purchases.front());
        purchases.erase(purchases.begin());
        if (done) done(result);
    }
    std::vector<std::function<void(Store::BuyResult)>> purchases;
    struct Binding {
        Store::IBuyable* buyable;
        Store::IBuyable* offBuyable;
        int32_t quantity;
        int32_t allowedOptions;
    };
    std::vector<Binding> bound;
};

}  // namespace Mission
