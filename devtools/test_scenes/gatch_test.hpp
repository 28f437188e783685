#pragma once
// Gatch::Test::GatchTest ("Gatch.Test.GatchTest"): a developer button that opens its authored mod pack
// `count` times and shows one mod card per mod the openings gave in its authored gacha view. The openings
// are not paid for: they grant what they draw, as a bought pack would.
//
// Choice: an opening that gave the pack's weapon adds no card (the pack then keeps the previous
// opening's mods, which that opening did not give).
//
// Authored: "_modPack" (a Player.Mod.Store.StoreModPackData), "count" (openings, 1 by default),
// "_gatchView" (a Gatch.Gatch3DView).
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "mods/gacha/gatch_3d_view.hpp"
#include "mods/gacha/gatch_cards.hpp"
#include "mods/store/store_mod_pack_data.hpp"

namespace Gatch::Test {

class GatchTest final : public Engine::Behaviour {
public:
    // The button action (a warning and nothing without a pack).
    void OnButtonClick();

    // The cards of the last click.
    const GatchCardList& LastCards() const { return _lastCards; }

    static void Reflect(auto& t) {
        t.Field("_modPack", &GatchTest::_modPack)
            .Field("count", &GatchTest::count)
            .Field("_gatchView", &GatchTest::_gatchView)
            .Method("OnButtonClick", &GatchTest::OnButtonClick);
    }

    Engine::Ref<::Player::Mod::Store::StoreModPackData> _modPack;
    int32_t count = 1;
    Engine::Ref<Gatch3DView> _gatchView;

private:
    GatchCardList _lastCards;
};

}  // namespace Gatch::Test
