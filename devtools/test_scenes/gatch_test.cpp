/*
 * Opens the pack in a loop, gathers the awarded mods as cards and hands the view the whole batch
 * once.
 */
#include "devtools/test_scenes/gatch_test.hpp"

#include <memory>

#include "engine/core/log.hpp"

namespace Gatch::Test {

void GatchTest::OnButtonClick() {
    // Cleared ahead of the pack check, so a click without a pack leaves LastCards empty.
    _lastCards.clear();
    if (!_modPack) {
        Engine::Debug::LogWarning("GatchTest: no mod pack", this);
        return;
    }
    // A count of 0 or less opens nothing and shows an empty list.
    for (int32_t i = 0; i < count; ++i) {
        ::Player::Mod::Store::StoreModPackData* pack = _modPack.get();
        if (!pack) break;
        pack->BuyApply(1);
        if (pack->GotWeapon()) continue;
        for (const auto& mod : pack->AwardedMods())
            if (mod) _lastCards.push_back(std::make_shared<GatchModCardItem>(mod));
    }
    if (Gatch3DView* view = _gatchView.get()) view->Show(_lastCards);
    else Engine::Debug::LogWarning("GatchTest: no gacha view to show the cards in", this);
}

}  // namespace Gatch::Test
