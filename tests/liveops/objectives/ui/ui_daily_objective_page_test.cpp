// The daily objective page built around recording stand-ins of the menus: the list's order, the rows,
// the day-bonus area, the tabs and the locked panel, the reroll effect, the rows made by later fills and
// the go buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/timed/time_utils.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/liveops/objectives/ui/objective_screens_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace DailyObjectiveScreenTests {
namespace {

using TestSupport::Driver;

class DailyObjectivePageTest : public ObjectiveScreensTest {
protected:
    // Every kind pays `amount` soft currency.
    void PayEachKind(int32_t amount) {
        // Appends to each kind's rewards and replaces nothing, so a second call gives a kind two
        // entries. It walks `randomKinds`, so it has to follow StartDay; with no kinds the loop
        // does nothing.
        ItemData* soft = App::User()->Inventory().FindUniqueId("soft_currency");
        ASSERT_NE(soft, nullptr);
        for (RandomTestObjective* kind : randomKinds) kind->_reward.Rewards().emplace_back(soft, amount);
    }
    std::vector<ItemPtr> Today() const { return manager->SelectedObjectiveItems(); }
};

TEST_F(DailyObjectivePageTest, TheListShowsClaimableThenInProgressThenClaimedWithTheDayBonusArea) {
    StartDay(10);
    std::vector<ItemPtr> today = Today();
    ASSERT_EQ(today.size(), 10u);
    // Item 3 is exactly done, item 6 is over its amount with 9 of 5, and item 8 is done and then
    // claimed, so the ten items cover all three groups of the list.
    today[3]->SetCompletedAmount(5);
    today[6]->SetCompletedAmount(9);
    today[8]->SetCompletedAmount(5);
    ASSERT_TRUE(manager->ClaimObjective(today[8]));
    UseBonus({{"soft_currency", 100}});
    BuildPage();
    page->_taskGrid->set_localPosition({0, -700, 0});
    page->Show();

    // Claimable items 3 and 6 lead, the seven untouched ones follow, and the claimed item 8 closes
    // the list.
    std::vector<std::string> expected = {Ids({today[3]})[0], Ids({today[6]})[0]};
    for (int i : {0, 1, 2, 4, 5, 7, 9}) expected.push_back(Ids({today[i]})[0]);
    expected.push_back(Ids({today[8]})[0]);
    EXPECT_EQ(RowIds(), expected) << "completed first, then in progress, then claimed, each in today's order";
    EXPECT_EQ(page->DailyTaskItemList().size(), 10u) << "one row per objective, the template first";
    EXPECT_EQ(page->_taskGrid->localPosition().y, 180.0f) << "the list scrolls back to its start";

    // Counts claimed items and not completed ones: three are completed here but one is claimed,
    // hence "1", "/10" and a slider at 1 / 10. The mark below counts the two that wait to be
    // claimed.
    EXPECT_EQ(TextOf(page->_lastRewardHasFinished), "1");
    EXPECT_EQ(TextOf(page->_lastRewardTotal), "/10");
    EXPECT_FLOAT_EQ(page->_lastRewardSlider->value(), 0.1f);
    EXPECT_TRUE(Shown(page->_sliderEffect.get()));
    EXPECT_TRUE(Shown(page->_tipObject.get()));
    EXPECT_EQ(TextOf(page->_tipNum), "2");
    EXPECT_EQ(TextOf(page->_lastRewardTip), Engine::Localization::Format("DailyLastRewardTip", {10}));
    // The line above makes the same formatting call on both sides, so this one checks that the
    // number really reaches the text.
    EXPECT_NE(TextOf(page->_lastRewardTip).find("10"), std::string::npos);
    EXPECT_FALSE(page->_lastRewardBox->interactable());
    EXPECT_FALSE(Shown(page->_lastRewardBoxEffect.get()));
    ASSERT_TRUE(Shown(page->_lastRewardGroup[0].get()));
    EXPECT_EQ(SlotNum(page->_lastRewardGroup[0].get()), "100");

    // The reset time follows the clock every frame.
    Driver::StepFrames(1);
    const std::string before = TextOf(page->_lastRewardTime);
    EXPECT_EQ(before, Engine::Localization::Format("DailyLastRewardReset",
                                                   {TimeUtils::FormatTimeSpanShorter(manager->ResetTimeLeft())}));
    SetNow(DailyBonusTests::Utc(2025, 3, 10, 15));
    Driver::StepFrames(1);
    EXPECT_NE(TextOf(page->_lastRewardTime), before);
    EXPECT_EQ(TextOf(page->_lastRewardTime), Engine::Localization::Format("DailyLastRewardReset",
                                                   {TimeUtils::FormatTimeSpanShorter(manager->ResetTimeLeft())}));
}

// One state of a row whose objective needs 5. Exactly one of `claim`, `go` and `claimedMark` is
// set in each case, while `reroll` needs both an objective in progress and a video that is ready.
struct RowCase {
    const char* name;
    int32_t progress;
    bool claimed;
    bool videoReady;
    const char* text;
    float slider;
    bool claim, go, claimedMark, reroll;
};

TEST_F(DailyObjectivePageTest, ARowShowsItsProgressAndTheOneButtonItsStateCalls) {
    const RowCase cases[] = {
        {"in progress", 3, false, true, "3/5", 0.6f, false, true, false, true},
        {"in progress without a video", 3, false, false, "3/5", 0.6f, false, true, false, false},
        {"above the required amount", 7, false, true, "7/5", 1.0f, true, false, false, false},
        {"claimed", 5, true, true, "5/5", 1.0f, false, false, true, false},
    };
    // Twelve kinds for ten places leave two undrawn, so a reroll has something to offer.
    StartDay(12, 5, 10);
    PayEachKind(25);
    BuildPage();
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemPtr item = Today()[0];
        item->SetCompletedAmount(c.progress);
        // The flag is set directly and not through ClaimObjective, so the case pays no reward.
        item->SetClaimed(c.claimed);
        ads->rewardedVideoReady = c.videoReady;
        page->Show();
        UIDailyObjectivePin* row = nullptr;
        // The row's place depends on its state, as a claimable item leads the list and a claimed
        // one ends it, so it is found by item and not by index.
        for (UIDailyObjectivePin* r : Rows())
            if (r->Item() == item.get()) row = r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->_progressText), c.text);
        // 3 of 5 gives 0.6. 7 of 5 would be 1.4, but the slider stops at 1 while the text keeps
        // the true "7/5".
        EXPECT_FLOAT_EQ(row->_taskSlider->value(), c.slider);
        EXPECT_EQ(Shown(row->_gotReward.get()), c.claim);
        EXPECT_EQ(Shown(row->_goToMenuBtn.get()), c.go);
        EXPECT_EQ(Shown(row->_hasGotReward.get()), c.claimedMark);
        EXPECT_EQ(Shown(row->_refreshBtn.get()), c.reroll);
        EXPECT_EQ(TextOf(row->_taskDesc), item->ObjectiveDescription());
        EXPECT_EQ(row->_taskIcon->sprite(), item->ObjectiveSprite());
        ASSERT_EQ(row->SmallItemList().size(), 1u) << "one slot per reward item";
        EXPECT_TRUE(Shown(row->SmallItemList()[0].get()));
        EXPECT_EQ(SlotNum(row->SmallItemList()[0].get()), "x25");
        page->Dismiss(true);
    }
}

TEST_F(DailyObjectivePageTest, ClaimingARowShowsItsRewardsAndMovesItToTheClaimedEnd) {
    StartDay(4);
    PayEachKind(25);
    BuildPage();
    ItemPtr first = Today()[0];
    first->SetCompletedAmount(5);
    page->Show();
    ASSERT_EQ(IdOf(Rows()[0]), Ids({first})[0]);
    const int64_t before = App::User()->SoftCurrency();
    Rows()[0]->_gotReward->Press();
    EXPECT_EQ(App::User()->SoftCurrency(), before + 25);
    ASSERT_EQ(gifts->shown.size(), 1u);
    ASSERT_EQ(gifts->shown[0].size(), 1u);
    EXPECT_EQ(gifts->shown[0][0].ItemDataId(), "soft_currency");
    EXPECT_EQ(gifts->shown[0][0].Amount(), 25);
    EXPECT_FALSE(gifts->withButtonAction[0]);
    // The rows are asked for again because the claim moves the objective to the last place. Show()
    // is not called in between, so the claim itself brought the page up to date.
    EXPECT_EQ(RowIds().back(), Ids({first})[0]) << "the update refreshed the page";
    EXPECT_TRUE(Shown(Rows().back()->_hasGotReward.get()));

    // The claimed mark is hidden and Claim() called directly, so neither the mark nor a hidden
    // button can be what stops a second payout.
    Rows().back()->_hasGotReward->SetActive(false);
    Rows().back()->Claim();
    EXPECT_EQ(gifts->shown.size(), 1u) << "a claimed item claims nothing again";
}

TEST_F(DailyObjectivePageTest, TheBonusButtonPaysOnceAllAreCompletedEvenUnclaimed) {
    StartDay(3);
    UseBonus({{"soft_currency", 100}});
    BuildPage();
    // Completed but not claimed: the bonus looks at completion, although the counter beside it
    // counts claims.
    for (const ItemPtr& item : Today()) item->SetCompletedAmount(5);
    page->Show();
    EXPECT_TRUE(page->_lastRewardBox->interactable());
    EXPECT_TRUE(Shown(page->_lastRewardBoxEffect.get()));
    const int64_t before = App::User()->SoftCurrency();
    page->_lastRewardBox->Press();
    EXPECT_EQ(App::User()->SoftCurrency(), before + 100);
    EXPECT_FALSE(Shown(page->_lastRewardBoxEffect.get()));
    // The button stays live, so the second press further down checks that the payout itself
    // happens once.
    EXPECT_TRUE(page->_lastRewardBox->interactable()) << "only the effect follows the claim";
    ASSERT_EQ(gifts->shown.size(), 1u);
    ASSERT_EQ(gifts->shown[0].size(), 1u);
    EXPECT_EQ(gifts->shown[0][0].ItemDataId(), "soft_currency");
    EXPECT_EQ(gifts->shown[0][0].Amount(), 100);
    EXPECT_EQ(manager->CanGotObjectiveCount(), 3) << "the objectives stay unclaimed";
    page->_lastRewardBox->Press();
    EXPECT_EQ(App::User()->SoftCurrency(), before + 100);
    EXPECT_EQ(gifts->shown.size(), 1u);
}

TEST_F(DailyObjectivePageTest, ABonusOfMoreItemsThanSlotsShowsTheFirstAndWarns) {
    StartDay(3);
    UseBonus({{"soft_currency", 100}, {"energy", 2}});
    BuildPage();
    TestSupport::ExpectWarning("The day bonus has 2 reward items but the page shows 1");
    page->Show();
    ASSERT_TRUE(Shown(page->_lastRewardGroup[0].get()));
    EXPECT_EQ(SlotNum(page->_lastRewardGroup[0].get()), "100");
}

TEST_F(DailyObjectivePageTest, LaterFillsMakeTheMissingRowsAndHideTheRest) {
    StartDay(10, 5, 14);
    PayEachKind(25);
    BuildPage();
    page->Show();
    EXPECT_EQ(Rows().size(), 10u) << "a pool of 10 gives a shorter day";
    DailyObjectiveManager::Pool all = manager->_randomObjectives;
    for (int i = 10; i < 14; ++i) {
        randomKinds.push_back(MakeObjective<RandomTestObjective>(std::string("R").append(std::to_string(i)), 5));
        all.emplace_back(randomKinds.back());
    }
    // R0 to R9 now hold two rewards and R10 to R13 one, so copied rows have differing slot counts
    // to get right.
    PayEachKind(25);  // the later kinds too (the first ten now pay twice: two slots)
    // 14 adds four rows to the ten, 4 hides ten of them and 6 shows two again, so growing,
    // shrinking and reuse are each covered.
    for (size_t count : {14u, 4u, 6u}) {
        SCOPED_TRACE(count);
        manager->_randomObjectives.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
        manager->ScheduleOps();  // a new day, announced to the open page
        EXPECT_EQ(RowIds(), Ids(manager->InprogressObjectivs())) << "one row shown per objective, in order";
        EXPECT_EQ(page->DailyTaskItemList().size(), 14u) << "rows are made as needed and kept";
        for (UIDailyObjectivePin* row : Rows()) {
            int slots = 0;
            // The hidden slot template is among the children too, so just the active ones are
            // counted. A copied row that kept the slots of its source beside its own would come
            // out too high.
            for (int i = 0; i < row->_rewardGrid->childCount(); ++i) slots += row->_rewardGrid->GetChild(i)->gameObject()->activeSelf();
            EXPECT_EQ(slots, static_cast<int>(row->Item()->ObjectiveReward()->Rewards().size()))
                << "a row copied from a filled one shows each of its reward slots once";
        }
    }
}

TEST_F(DailyObjectivePageTest, ARerollPlaysItsSoundAndEffectThenShowsTheNewObjectiveInPlace) {
    StartDay(12, 5, 10);
    BuildPage();
    ads->rewardedVideoReady = true;
    ads->scriptedVideos = {true};
    page->Show();
    UIDailyObjectivePin* row = Rows()[4];
    // The row gives a plain pointer, so the matching ItemPtr is looked up to compare with the
    // page's list at the end. The starting value is a fallback: with nothing completed, page order
    // and today's order agree.
    ItemPtr item(Today()[4]);
    for (const ItemPtr& i : Today())
        if (i.get() == row->Item()) item = i;
    const std::string oldId = IdOf(row);
    // Some progress makes the swap visible: the old objective reads 2/5 and the new one starts at
    // 0/5. The next line also shows that an open row follows a progress change without a new
    // Show().
    item->SetCompletedAmount(2);
    EXPECT_EQ(TextOf(row->_progressText), "2/5");
    Engine::Audio::ClearPlays();
    ASSERT_TRUE(Shown(row->_refreshBtn.get()));
    row->_refreshBtn->Press();
    Driver::StepFrames(1);  // the video answers
    // The item object stays the same while its objective is exchanged, so the test can go on using
    // `item` and `row`.
    ASSERT_NE(IdOf(row), oldId) << "the item took another objective";
    int sounds = 0;
    for (const auto& play : Engine::Audio::Plays()) sounds += play.clip == "DailyObjectiveRefresh" ? 1 : 0;
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(row->_effectObject->material(), "UI/DailyObjectiveFlow");
    EXPECT_EQ(row->_effectObject->color().a, 1.0f);
    EXPECT_EQ(TextOf(row->_progressText), "2/5") << "the row waits for its effect";

    // Samples the effect's timer once per frame, beginning with the value it has after the press.
    std::vector<float> timer{row->FlowMaterial()->GetFloat("_Timer")};
    float reachedAt = -1.0f;
    // The limit of 200 samples ends the loop if the timer does not arrive; `reachedAt` then stays
    // at -1 and the assertion below fails.
    while (reachedAt < 0.0f && timer.size() < 200) {
        Driver::StepFrames(1);
        timer.push_back(row->FlowMaterial()->GetFloat("_Timer"));
        if (timer.back() <= -0.2f) reachedAt = Engine::Time::time();
    }
    EXPECT_FLOAT_EQ(timer.front(), 0.2f);
    for (size_t i = 1; i < timer.size(); ++i) EXPECT_LT(timer[i], timer[i - 1]) << "falls every frame";
    ASSERT_GT(reachedAt, 0.0f);
    // The way from 0.2 to -0.2 takes 0.4 seconds, and there is one step fewer than there are
    // samples. The allowance covers the last frame, which may overshoot the end.
    EXPECT_NEAR(timer.size() - 1, 0.4f / Driver::kFrame, 1.5f);
    EXPECT_EQ(row->_effectObject->material(), "UI/DailyObjectiveFlow") << "held 0.1 s more";
    ASSERT_TRUE(Driver::StepUntil([&] { return row->_effectObject->material().empty(); }, 60));
    EXPECT_NEAR(Engine::Time::time() - reachedAt, 0.1f, 2 * Driver::kFrame);
    EXPECT_EQ(row->_effectObject->color().a, 0.0f);
    EXPECT_EQ(TextOf(row->_progressText), "0/5");
    EXPECT_EQ(TextOf(row->_taskDesc), item->ObjectiveDescription());
    EXPECT_EQ(Rows()[4], row) << "the row keeps its place";
    EXPECT_EQ(IdOf(Rows()[4]), Ids({item})[0]);
    EXPECT_EQ(page->DailyTaskList()[4], item) << "the page's order waits for its next refresh";
}

TEST_F(DailyObjectivePageTest, BelowTheStartLevelTheTaskTabShowsTheLockedPanelAndTheRewardTabStillShows) {
    // StartDay is left out, since its section would set the start level to 0 and unlock the
    // feature.
    BuildPage();
    ASSERT_FALSE(manager->Enabled());
    page->Show();
    EXPECT_TRUE(Shown(page->_unLockWindow.get()));
    EXPECT_FALSE(Shown(page->_uiDailyTaskWindow.get()));
    EXPECT_FALSE(Shown(page->_uiDailyRewardWindow.get()));
    UIDailyObjectiveToggle* task = page->_dailyToggleList[0].get();
    UIDailyObjectiveToggle* reward = page->_dailyToggleList[1].get();
    EXPECT_EQ(task->_name->color(), Engine::Color::white());
    EXPECT_EQ(reward->_name->color(), reward->_inActiveColor);

    // Unlike the silent set in BuildPage this one notifies, and the group switches the task tab
    // off in turn.
    reward->Toggle()->set_isOn(true);
    EXPECT_EQ(page->NowType(), DailyType::Reward);
    EXPECT_TRUE(Shown(page->_uiDailyRewardWindow.get()));
    EXPECT_FALSE(Shown(page->_unLockWindow.get()));
    EXPECT_FALSE(Shown(page->_uiDailyTaskWindow.get()));
    EXPECT_EQ(reward->_name->color(), Engine::Color::white());
    EXPECT_EQ(task->_name->color(), task->_inActiveColor);

    // A drag of the tab strip that ends on the first tab turns it on.
    ASSERT_TRUE(scroller->handler);
    // The handler takes an index from 0, while the clicks checked below hold the tabs' `num`,
    // which starts at 1, so index 0 comes back as click 1.
    scroller->handler(0);
    EXPECT_EQ(page->NowType(), DailyType::Task);
    EXPECT_TRUE(Shown(page->_unLockWindow.get()));
    EXPECT_EQ(scroller->clicks, (std::vector<int>{2, 1})) << "each tab turned on is centred";
    scroller->handler(7);  // no toggle there
    EXPECT_EQ(page->NowType(), DailyType::Task);

    page->Dismiss(true);
    EXPECT_FALSE(scroller->handler) << "a hidden page follows no drag";
}

// What a press should do for one kind. A `levelType` without a value means that the level
// selection must be left alone, and a kind with no screens opens nothing in the navigator.
struct GoCase {
    DailyObjectiveType type;
    std::vector<App::MenusScreen> screens;
    std::optional<LevelData::Type> levelType;
    int repetitionIndex;  // -1: not set
};

TEST_F(DailyObjectivePageTest, GoButtonsOpenTheScreenOfTheirObjectiveKind) {
    using T = DailyObjectiveType;
    using S = App::MenusScreen;
    using L = LevelData::Type;
    User::RegionList& regions = App::User()->Regions();
    RegionData* top = regions.Top();
    ASSERT_NE(top, nullptr);
    const L special = top->SpecialLevels() && top->SpecialLevels()->Top() ? L::Special : L::Normal;
    const std::vector<GoCase> cases = {
        {T::FirstWin, {S::Task}, L::Normal, -1},          {T::PowerUpUsed, {S::Task}, L::Normal, -1},
        {T::NormalLevelWin, {S::Task}, L::Normal, -1},    {T::AnyLevelWin, {S::Task}, L::Normal, -1},
        {T::HeadKill, {S::Task}, L::Normal, -1},          {T::NormalTargetKill, {S::Task}, L::Normal, -1},
        {T::AnyTargetKill, {S::Task}, L::Normal, -1},     {T::SpecialLevelWin, {S::Task}, special, -1},
        {T::WantedLevelWin, {S::Task}, L::Repetition, 1}, {T::MultiKillLevelWin, {S::Task}, L::Repetition, 0},
        {T::MultiKillTargetKill, {S::Task}, L::Repetition, 0},
        {T::GoldUsed, {S::Shop}, {}, -1},                 {T::BankNoteUsed, {S::Shop}, {}, -1},
        {T::IapPay, {S::Packages}, {}, -1},               {T::WeaponBought, {S::Arsenal}, {}, -1},
        {T::WeaponSkinBought, {S::BulletSkin}, {}, -1},   {T::WeaponUpdate, {S::MissionUpgrade}, {}, -1},
        {T::SpinRotate, {S::Spin}, {}, -1},               {T::FaceBookLogined, {S::Friends}, {}, -1},
        {T::PiggyBankBroke, {S::ShopPackages}, {}, -1},   {static_cast<T>(22), {}, {}, -1},
    };
    BuildPage();
    auto* goods = Child<Kestrova::UI::Menus::UIPackageGoodsInfoWindow>(root, "Goods");
    page->_packageGoodsInfoWindow = goods;
    for (const GoCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        navigator->shown.clear();
        // Each round starts from known values. No case expects the Daily level type, so finding it
        // afterwards shows that no level type was selected.
        regions.SetSelected(regions.At(0));
        regions.SetSelectedLevelType(L::Daily);
        const int before = top->SelectedRepetitionIndex();
        goods->SetNowType(Kestrova::UI::Menus::PackageType::package);
        upgrades->weapon = nullptr;
        // Called directly on a page that was not shown, so choosing a destination needs no filled
        // rows.
        page->ClickGoToBtn(c.type);
        EXPECT_EQ(navigator->shown, c.screens);
        if (c.levelType) {
            EXPECT_EQ(regions.Selected(), top);
            EXPECT_EQ(regions.SelectedLevelType(), c.levelType);
        } else {
            EXPECT_EQ(regions.SelectedLevelType(), L::Daily) << "no level selection";
        }
        // The shipped regions hold one repetition level each, so index 1 selects nothing there.
        const bool selectable = c.repetitionIndex >= 0 && top->RepetitionLevels()->At(c.repetitionIndex);
        // For index 0 the level exists and becomes the expected value; for index 1 At() finds none
        // and the old index must remain.
        EXPECT_EQ(top->SelectedRepetitionIndex(), selectable ? c.repetitionIndex : before);
        EXPECT_EQ(goods->NowType(), c.type == T::PiggyBankBroke ? Kestrova::UI::Menus::PackageType::piggy
                                                                : Kestrova::UI::Menus::PackageType::package);
        User::Profile* profile = App::User();
        // The upgrade window should get the selected weapon, or the first one when none is
        // selected.
        WeaponDatas::WeaponData* weapon = profile->SelectedWeapon() ? profile->SelectedWeapon() : profile->FirstWeapon();
        EXPECT_EQ(upgrades->weapon.get(), c.type == T::WeaponUpdate ? weapon : nullptr);
    }
}

TEST_F(DailyObjectivePageTest, TheDailyBonusAndVideoKindsOpenTheirPopups) {
    BuildPage();
    Engine::GameObject* bonus = Child(root, "DailyBonusPopup");
    bonus->SetActive(false);
    page->_dailyBonsPopup = bonus->AddComponent<Kestrova::UI::Menus::UIDailyBonusPopup>();
    Engine::GameObject* video = Child(root, "FreeVideoPopup");
    video->SetActive(false);
    page->_freeVideoPopup = video->AddComponent<Kestrova::UI::Menus::UIFreeVideoPopUp>();
    page->ClickGoToBtn(DailyObjectiveType::DailyBonus);
    EXPECT_TRUE(bonus->activeSelf());
    // Checked between the two presses, because after the second one it could no longer be told
    // which press opened the video popup.
    EXPECT_FALSE(video->activeSelf());
    page->ClickGoToBtn(DailyObjectiveType::VideoView);
    EXPECT_TRUE(video->activeSelf());
    EXPECT_TRUE(navigator->shown.empty());
}

TEST_F(DailyObjectivePageTest, ARowsGoButtonOpensTheScreenOfItsKind) {
    StartDay(2);
    // The type is changed after the draw. Today's items refer to these same kind objects, so the
    // button sees the new value.
    for (RandomTestObjective* kind : randomKinds) kind->type = DailyObjectiveType::IapPay;
    BuildPage();
    page->Show();
    Rows()[0]->_goToMenuBtn->Press();
    EXPECT_EQ(navigator->shown, (std::vector<App::MenusScreen>{App::MenusScreen::Packages}));
}

}  // namespace
}  // namespace DailyObjectiveScreenTests
