/*
 * Checks that the top bar of the shipped menus scene shows the profile's values and stays in its
 * default view when the screen changes. The profile is filled before the menus open, then parts of
 * the bar are looked up by their path under TopBar and compared with it. The same view checks are
 * repeated after moving to the map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/ui/text.hpp"
#include "game/state/profile/profile.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/top_bar/ui_top_bar.hpp"

using Kestrova::UI::Menus::UITopBar;

namespace {

// The bar on the shipped menus scene.
class TopBarMenusTest : public MenusSceneTests::MenusSceneTest {
protected:
    static Engine::GameObject* Part(const std::string& path) {
        Engine::Transform* found = Menus()->transform()->Find("TopBar/" + path);
        return found ? found->gameObject() : nullptr;
    }
    // A missing part gives a marker text, so a comparison fails with a readable message instead of
    // following a null pointer.
    static std::string TextOf(const std::string& path) {
        Engine::GameObject* part = Part(path);
        return part ? part->GetComponent<Engine::UI::Text>()->text() : "<missing>";
    }
    // Reads slots 0 to 4 in order, so an energy of 3 gives three true values and then two false
    // ones.
    static std::vector<bool> SlotsShown(const std::string& group) {
        std::vector<bool> shown;
        for (int i = 0; i < 5; ++i) shown.push_back(Part(group + "/Slot" + std::to_string(i))->activeSelf());
        return shown;
    }
};

TEST_F(TopBarMenusTest, ShowsTheProfileInTheDefaultViewOnEveryScreen) {
    App::User()->SetSoftCurrency(1000);
    App::User()->SetHardCurrency(10);
    App::User()->SetEnergy(3);
    OpenMenus();
    ASSERT_NE(Part(""), nullptr);
    EXPECT_EQ(SlotsShown("EnergyGroup"), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(TextOf("HardCurrency"), Engine::Localization::Format("TopBarHardCurrency", {10}));
    EXPECT_EQ(TextOf("Experience/Level"), Engine::Localization::Format("TopBarXPLevel", {App::User()->XPLevel()}));
    EXPECT_FALSE(Part("TournamentEnergyGroup")->activeSelf());
    EXPECT_EQ(UITopBar::ViewState(), UITopBar::CurrentTopBarViewState::Default);

    // The tournament group and the view state are checked again here because a screen change could
    // have switched them.
    Menus()->ShowScreen(ScreenNamed("Map"));
    Settle();
    EXPECT_FALSE(Part("TournamentEnergyGroup")->activeSelf());
    EXPECT_EQ(UITopBar::ViewState(), UITopBar::CurrentTopBarViewState::Default);
    EXPECT_TRUE(Part("Experience")->activeSelf());
    EXPECT_TRUE(Part("EnergyGroup")->activeSelf()) << "the menus keep the energy group on every screen";
}

}  // namespace
