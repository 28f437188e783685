// The shipped mod store's pack panel, its mod thank-you popup and the gacha reveal, played as a player
// does: the store opened on its screen, a hard-currency purchase of its first pack, the box clip's events
// delivering each card, taps on the overlay, the collect button, and the store's grids afterwards.
#include <gtest/gtest.h>

#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_list.hpp"
#include "mods/gacha/gatch_3d_view.hpp"
#include "mods/gacha/ui_gatch_view.hpp"
#include "mods/mod_manager.hpp"
#include "mods/store/store_mod_pack_data.hpp"
#include "mods/ui/ui_mod_buy_thanks_popup.hpp"
#include "mods/ui/ui_mod_store.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"

namespace {

using TestSupport::Driver;

constexpr const char* kBlock = "Menus/Popups/TournamentPerkModPack";
constexpr const char* kPanel = "Menus/Windows/TournamentPerkWindow/ModPackBuyPanel";

class GachaShippedTest : public MenusSceneTests::MenusSceneTest {
protected:
    template <class T>
    static T* At(const std::string& path) {
        // Find works relative to the menus object itself, so the first path segment is cut off:
        // "Menus/Popups/X" is looked up as "Popups/X". The result is null both when the path does
        // not exist and when the object lacks the component.
        Engine::Transform* found = Menus()->transform()->Find(path.substr(path.find('/') + 1));
        return found ? found->gameObject()->GetComponent<T>() : nullptr;
    }
};

TEST_F(GachaShippedTest, BuyingTheModStoresFirstPackRevealsItsModsCardByCardAndCollectingClosesThePopup) {
    OpenMenus();
    auto* manager = dynamic_cast<Player::Mod::ModManager*>(App::ModManager());
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->ModPackLists().ModStorePackList().empty());
    Player::Mod::Store::StoreModPackData* pack = manager->ModPackLists().ModStorePackList().front().get();
    ASSERT_NE(pack, nullptr);

    // The packs sell only once tournaments are unlocked: the second region opens them.
    App::User()->Regions().At(1)->Unlock();
    Menus()->ShowScreen(App::MenusScreen::TournamentPerk);
    Settle();
    // The search includes inactive objects, so finding the store does not yet prove that it is
    // open; the check for active and enabled does that.
    auto* store = Engine::FindObjectOfType<Player::Mod::UI::UIModStore>(true);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->isActiveAndEnabled());
    auto* panel = At<Kestrova::UI::Menus::Buy::UIBuyPanel>(kPanel);
    auto* popup = At<Player::Mod::UI::UIModBuyThanksPopup>(std::string(kBlock) + "/ModBuyThanks");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_modStore.get(), store);
    EXPECT_TRUE(Visible(kPanel)) << "the store sells its first pack";
    // This one sum has to cover both purchases in this test, as the balance is not topped up
    // before the second.
    App::User()->SetHardCurrency(1000);
    ASSERT_TRUE(Click(std::string(kPanel) + "/Hard"));
    ASSERT_FALSE(pack->GotWeapon());
    // The number of cards is taken from the pack after the purchase, so the loop fits however many
    // mods this opening awarded.
    const size_t granted = pack->AwardedMods().size();
    ASSERT_GT(granted, 0u);
    ASSERT_TRUE(popup->gameObject()->activeSelf());

    Gatch::Gatch3DView* view = popup->_gatch3DView.get();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Cards().size(), granted);
    const std::string overlay = std::string(kBlock) + "/ModBuyThanks/GatchRoot/Overlay";
    auto* ui = At<Gatch::UIGatchView>(overlay);
    ASSERT_NE(ui, nullptr);
    for (size_t i = 0; i < granted; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(overlay + "/Counter/Left"), std::to_string(granted - i));
        // Nothing is triggered by hand here. The box's own animation has to run until its event
        // marks the card as delivered, within the limit of 600.
        ASSERT_TRUE(Driver::StepUntil([&] { return view->CardDeliveried(); }, 600)) << "the box clip ends the delivery";
        // For a pack of three the first round reads 3 before the delivery and 2 after it, and the
        // last round ends at 0.
        EXPECT_EQ(Text(overlay + "/Counter/Left"), std::to_string(granted - i - 1));
        EXPECT_EQ(Text(std::string(kBlock) + "/ModBuyThanks/GatchRoot/ModCard/Count"), "x1");
        // The click takes the route of a player's input, and the last recorded event line is
        // printed if nothing accepts it.
        ASSERT_TRUE(Click(overlay)) << events.lines().back();
    }
    ASSERT_TRUE(WaitForVisible(overlay + "/EndScreen", 1.0f));
    const std::string collect = overlay + "/EndScreen/Collect";
    // The end screen is already visible at this point, but its button cannot be used until the
    // listing has finished, so the click is refused.
    EXPECT_FALSE(Click(collect)) << "not before every item is shown";
    ASSERT_TRUE(Driver::StepUntil([&] { return ui->AllEndScreenItemShown(); }, 600));
    ASSERT_TRUE(Click(collect));
    // The popup gets two frames to close and the store's grid to catch up before they are checked.
    Driver::StepFrames(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(manager->Owned().empty()) << "the opening's copies are owned";
    // The lookup goes by the owned copy itself, so two copies of the same mod must each lead to a
    // card.
    for (const auto& item : manager->Owned()) EXPECT_NE(store->OwnedCard(item.get()), nullptr) << "the open store's grid shows it";

    // A second pack plays the box again from its arrival, on an emptied end screen.
    ASSERT_TRUE(Click(std::string(kPanel) + "/Hard"));
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    // This compares with the pack's current awards and not with the earlier count, which belongs
    // to the first opening.
    ASSERT_EQ(view->Cards().size(), pack->AwardedMods().size());
    EXPECT_TRUE(Visible(overlay + "/Counter"));
    // The end screen was left open by the first reveal's last step, so showing the second pack has
    // to hide it and bring the counter back.
    EXPECT_FALSE(Visible(overlay + "/EndScreen"));
    ASSERT_TRUE(Driver::StepUntil([&] { return view->CardDeliveried(); }, 600));
    EXPECT_EQ(Text(overlay + "/Counter/Left"), std::to_string(view->Cards().size() - 1));
}

}  // namespace
