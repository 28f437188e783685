#pragma once
// The shipped menus scene with the hub's daily bonus, start-up banners, offers and ads scripted (the ads
// control replaced by its recording stand-in), and the popups the session entry and the tutorial open.
#include "tests/support/stand_in_offers.hpp"
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "liveops/dailybonus/ui_daily_bonus_popup.hpp"
#include "store/banners/ui/ui_startup_banner_popup.hpp"
#include "store/ui/ui_video_bonus_popup.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/menus/tutorial/ui_tutorial_popup.hpp"

namespace TutorialTests {

class TutorialTest : public MenusSceneTests::MenusSceneTest {
protected:
    void SetUp() override {
        MenusSceneTest::SetUp();
        Engine::GameObject* hub = App::Instance()->gameObject();
        // Matching by interface removes whichever implementation the scene came with, without
        // naming its class.
        for (Engine::Component* c : hub->GetComponents<Engine::Component>())
            if (dynamic_cast<Hub::IAdsControl*>(c)) Engine::DestroyImmediate(c);
        ads = hub->AddComponent<Hub::StandInAdsControl>();
        for (Engine::Component* c : hub->GetComponents<Engine::Component>())
            if (dynamic_cast<Hub::IStartupBanners*>(c)) Engine::DestroyImmediate(c);
        hub->AddComponent<Hub::StandInStartupBanners>();
        for (Engine::Component* c : hub->GetComponents<Engine::Component>())
            if (dynamic_cast<Hub::IDailyBonus*>(c)) Engine::DestroyImmediate(c);
        hub->AddComponent<Hub::StandInDailyBonus>();
        bonus = dynamic_cast<Hub::StandInDailyBonus*>(App::DailyBonus());
        banners = dynamic_cast<Hub::StandInStartupBanners*>(App::StartupBanners());
        offers = TestSupport::UseStandInOffers();
        ASSERT_NE(bonus, nullptr);
        ASSERT_NE(banners, nullptr);
        ASSERT_NE(offers, nullptr);
        // Proves that the menus, asking through App, reach the same control the tests script.
        ASSERT_EQ(App::Ads(), ads);
    }
    static RegionData* FirstRegion() { return App::User()->Regions().At(0); }
    // Searches by title. When none matches it records a non-fatal failure and returns null, so the
    // test carries on and the message names the title.
    static WeaponDatas::WeaponData* Weapon(const std::string& title) {
        for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons())
            if (weapon->Title() == title) return weapon;
        ADD_FAILURE() << "no weapon " << title;
        return nullptr;
    }
    static Kestrova::UI::Menus::UITutorialPopup* Tutorial() { return Engine::FindObjectOfType<Kestrova::UI::Menus::UITutorialPopup>(); }
    static Kestrova::UI::Menus::UIDailyBonusPopup* BonusPopup() { return Engine::FindObjectOfType<Kestrova::UI::Menus::UIDailyBonusPopup>(true); }
    static Kestrova::UI::Menus::UIVideoBonusPopup* VideoPopup() { return Engine::FindObjectOfType<Kestrova::UI::Menus::UIVideoBonusPopup>(true); }
    static Store::Offer::StartupBanner::UI::UIStartupBannerPopup* BannerPopup() {
        return Engine::FindObjectOfType<Store::Offer::StartupBanner::UI::UIStartupBannerPopup>(true);
    }
    // Popups count as shown only if all their parents are active too. A null component counts as
    // not shown.
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Hints are judged by their own active flag alone, so the result does not depend on whether a
    // parent is active.
    static bool Shown(const Kestrova::UI::Menus::UITutorialPopup::Hint& hint) { return hint && hint->gameObject()->activeSelf(); }

    Hub::StandInAdsControl* ads = nullptr;
    Hub::StandInDailyBonus* bonus = nullptr;
    Hub::StandInStartupBanners* banners = nullptr;
    Hub::StandInOffers* offers = nullptr;
};

}  // namespace TutorialTests
