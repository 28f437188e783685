// The special-operations page: an uncompleted special level started from the map goes through it while the
// remote setting allows (sliding to the level, its continue playing it), else starts at once; after a
// special mission the page greys a won level and slides on to the next, and stops after a loss.
#include <string>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "tests/ui/menus/mission/mission_menus_fixture.hpp"
#include "tests/ui/menus/mission/special_page_config.hpp"
#include "ui/menus/mission/special_animator_event.hpp"
#include "ui/menus/mission/ui_special_page.hpp"

namespace MissionMenusTests {
namespace {

using Kestrova::UI::Menus::SpecialAnimatorEvent;
using Kestrova::UI::Menus::UISpecialPage;

class SpecOpsPageTest : public MissionMenusTest {
protected:
    void SetUp() override {
        MissionMenusTest::SetUp();
        second = Regions().At(1);
        second->Unlock();
        Regions().SetSelected(second);
        second->SetSelectedLevelType(LevelData::Type::Special);
    }
    LevelData* SecondRegionSpecial(int index) { return second->SpecialLevels()->At(index); }
    UISpecialPage* Page() { return Menus()->transform()->Find("Windows/SpecialWindow")->gameObject()->GetComponent<UISpecialPage>(); }
    float GridX() { return Page()->Grid()->localPosition().x; }
    Engine::GameObject* Item(int index) { return Page()->SpecialItemList().at(static_cast<size_t>(index)).get(); }
    SpecialAnimatorEvent* Events(int index) { return Item(index)->GetComponent<SpecialAnimatorEvent>(); }
    bool ContinueShown() { return Visible("Menus/Windows/SpecialWindow/Continue"); }
    void PressStart() {
        ASSERT_TRUE(Click(std::string(Map) + "Start"));
        Settle();
    }

    RegionData* second = nullptr;
};

TEST_F(SpecOpsPageTest, AnUncompletedSpecialLevelOpensThePageWhichSlidesToItAndItsContinuePlaysItOnce) {
    ASSERT_FALSE(UISpecialPage::UISpecialPageConfig::Default().ShowSpecialLevelAnimation == false);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    Regions().SetSelectedLevel(*SecondRegionSpecial(2));  // list position 5 + 2 = 7
    Settle();
    ASSERT_TRUE(Click(std::string(Map) + "Start"));
    EXPECT_FALSE(App::LevelLoading()) << "nothing plays before continue";
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return Page()->gameObject()->activeInHierarchy(); }, 120));
    const float shown = Engine::Time::unscaledTime();
    EXPECT_EQ(CurrentName(), "Special");
    EXPECT_TRUE(Page()->SelectMissionStartOrOff());
    EXPECT_EQ(Page()->NextLevel, 9);
    EXPECT_EQ(UISpecialPage::StripIndex(7), 9);

    // The slide waits 0.2 s, then takes 0.5 s.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return GridX() != 0.0f; }, 120));
    EXPECT_NEAR(Engine::Time::unscaledTime() - shown, 0.2f, 2 * TestSupport::Driver::kFrame);
    const float slid = Engine::Time::unscaledTime();
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return GridX() == -1750.0f; }, 120));
    EXPECT_NEAR(Engine::Time::unscaledTime() - slid, 0.5f, 2 * TestSupport::Driver::kFrame);
    EXPECT_FALSE(ContinueShown());

    // The pin's entry animation shows the continue button through its event.
    Events(9)->SpecialAnimShowTrigger();
    ASSERT_TRUE(ContinueShown());
    ASSERT_TRUE(Click("Menus/Windows/SpecialWindow/Continue"));
    EXPECT_TRUE(App::LevelLoading());
    EXPECT_EQ(App::CurrentLevel(), SecondRegionSpecial(2));
    EXPECT_FALSE(Menus()->transform()->Find("Windows/SpecialWindow/Continue")->gameObject()->GetComponent<Engine::UI::Button>()->interactable());
}

TEST_F(SpecOpsPageTest, WithThePageSwitchedOffAnUncompletedSpecialLevelStartsAtOnce) {
    MenusTests::UseShowSpecialLevelAnimation(false);
    ASSERT_FALSE(UISpecialPage::Enabled());
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    Regions().SetSelectedLevel(*SecondRegionSpecial(2));
    Settle();
    ASSERT_TRUE(Click(std::string(Map) + "Start"));
    EXPECT_TRUE(App::LevelLoading());
    EXPECT_NE(CurrentName(), "Special");
}

class SpecOpsAfterGameTest : public SpecOpsPageTest {
protected:
    // The menus come back at the page after the special level at position 2 of the second region was
    // played (won or lost) and the next one selected.
    void ReturnFromSpecialLevel(bool won) {
        ASSERT_NO_FATAL_FAILURE(OpenMap());
        Regions().SetSelectedLevel(*SecondRegionSpecial(2));
        SecondRegionSpecial(2)->SetIsCompleted(won);
        Regions().SetSelectedLevel(*SecondRegionSpecial(3));
        Page()->SetSelectMissionStartOrOff(false);
        Menus()->ShowScreen(App::MenusScreen::Special);
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return GridX() == -1750.0f; }, 120));
        EXPECT_EQ(Page()->CurrentLevel, 9);
        EXPECT_EQ(Page()->NextLevel, 10);
    }
};

TEST_F(SpecOpsAfterGameTest, AWonLevelGreysItsPinSlidesOnToTheNextAndContinueShowsTheMap) {
    ASSERT_NO_FATAL_FAILURE(ReturnFromSpecialLevel(true));
    Events(9)->SpecialAnimGrayTrriger();  // the pin's "pass" animation
    EXPECT_EQ(Item(9)->GetComponentInChildren<Engine::UI::RawImage>(true)->material(), Page()->LockMaterail());
    Events(9)->SpecialAnimEndTrriger();
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return GridX() == -2000.0f; }, 120)) << "the next pin centred";
    EXPECT_FALSE(ContinueShown());
    Events(10)->SpecialAnimShowTrigger();  // the next pin's "next" animation
    ASSERT_TRUE(ContinueShown());
    ASSERT_TRUE(Click("Menus/Windows/SpecialWindow/Continue"));
    Settle();
    EXPECT_EQ(CurrentName(), "Map");
    EXPECT_FALSE(App::LevelLoading());
}

TEST_F(SpecOpsAfterGameTest, ALostLevelStopsAfterTheFirstSlide) {
    ASSERT_NO_FATAL_FAILURE(ReturnFromSpecialLevel(false));
    Events(9)->SpecialAnimGrayTrriger();
    Events(9)->SpecialAnimEndTrriger();
    Events(10)->SpecialAnimShowTrigger();
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_EQ(GridX(), -1750.0f);
    EXPECT_FALSE(ContinueShown());
    EXPECT_NE(Item(9)->GetComponentInChildren<Engine::UI::RawImage>(true)->material(), Page()->LockMaterail());
}

}  // namespace
}  // namespace MissionMenusTests
