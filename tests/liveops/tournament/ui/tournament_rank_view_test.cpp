// The tournament's ranking list built in a small scene: its tier sections and leaderboard rows, which
// rows show their points, the player's own row and its pinned copy, the gap row, the loading row and
// pull to refresh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/resources/resources.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "engine/ui/canvas.hpp"
#include "liveops/tournament/ui/i_tournament_rank_host.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_view.hpp"
#include "tests/liveops/tournament/ui/tournament_view_scenes.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace TournamentViewTests {
namespace {

using Kestrova::UI::Menus::UIMultiplayerRankingBehaviour;
using Kestrova::UI::Menus::Tournament::ITournamentRankHost;
using Kestrova::UI::Menus::Tournament::UITournamentRankView;

// The window a ranking list stands in: scripted points to the next tier, the weapons it was handed.
class RecordingRankHost : public Engine::Behaviour, public ITournamentRankHost {
public:
    // It is a scene component so that the canvas can carry it, and also the interface the list
    // calls. Tests write points before a fill and read shown after it; shown gets one entry for
    // each call, so a call with null would be seen too.
    int32_t PointsForNextReward() const override { return points; }
    void ViewWeaponDetailOnArsenal(WeaponDatas::WeaponData* weapon) override { shown.push_back(weapon); }
    int32_t points = 250;
    std::vector<WeaponDatas::WeaponData*> shown;
};

// Each test runs a real ranking list, loaded from a scene written as JSON, against a recording
// host. SetUp prepares the list and six tier rewards; a test then passes made-up entries through
// Fill() and compares List(), one string for each row in the grid, with what it expects.
class TournamentRankViewTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene names its components by type strings, so the types are registered before it
        // loads.
        TestSupport::RegisterShippedTypes();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        Json objects = Json::array({Object("canvas", {{{"type", "Engine.UI.Canvas"}}}, {{"children", {RankListObject()}}})});
        // The row templates stand beside the canvas as objects of their own, outside the list's
        // grid, so they are not counted among its rows.
        for (Json& t : RankListTemplates()) objects.push_back(std::move(t));
        const Json scene = {{"objects", objects}};
        source->Set("scenes/RankViewTest.json", scene.dump());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("RankViewTest", Engine::LoadSceneMode::Additive));
        view = Engine::FindObjectOfType<UITournamentRankView>(true);
        ASSERT_NE(view, nullptr);
        host = Find("canvas")->AddComponent<RecordingRankHost>();
        // The list gets its host before the first frame runs and before any fill asks it for
        // points.
        view->SetHost(host);
        TestSupport::Driver::StepFrames(1);
        // Tiers: 1st, 2nd, 3rd, 4-10, 11-100, then the rest.
        for (std::vector<int32_t> range : std::vector<std::vector<int32_t>>{{1}, {2}, {3}, {4, 10}, {11, 100}, {101, 1000}})
            owned.push_back(PositionReward(range));
        // Index follows the order of the list: tier 0 is first place, tier 3 is 4 - 10 and tier 5
        // is 101 - 1000. The tier numbers given to Entry() and Fill() are these indexes.
        for (size_t i = 0; i < owned.size(); ++i) owned[i]->Index = static_cast<int32_t>(i);
    }
    void TearDown() override {
        owned.clear();
        EngineTest::TearDown();
    }

    // The view gets references only; the fixture's owned list keeps the rewards alive, so it must
    // not be changed in size or cleared while the view still uses them.
    std::vector<Engine::Ref<TournamentReward>> Rewards() const {
        std::vector<Engine::Ref<TournamentReward>> rewards;
        for (const auto& r : owned) rewards.emplace_back(r.get());
        return rewards;
    }
    // Without a score an entry gets 1000 - rank, so rank 4 has 996 and better ranks have more
    // points. A score of 0 counts as not given.
    static std::shared_ptr<const IRankingInfo> Entry(int32_t rank, int32_t tier, int32_t score = 0) {
        const std::string number = std::to_string(rank);
        std::string name = "p", id = "id";
        name += number;
        id += number;
        return std::make_shared<TournamentRankData>(name, id, rank, score ? score : 1000 - rank, 0, tier, FlagData());
    }
    // Position 0 stands for a player without a rank.
    static TournamentRankData Player(int32_t position) { return {"me", position, 500, FlagData()}; }

    // One fill, run to its end.
    void Fill(UITournamentRankView::Rows rows, TournamentRankData player, int32_t tier, int32_t next) {
        // The fill is a coroutine, so it has to be driven by frames until it is done. A failed
        // assertion here leaves only this helper, and the calling test goes on.
        Engine::Coroutine task = view->PopulateRewardList(Rewards(), std::move(rows), std::move(player), tier, next);
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return task.done(); }, 10));
        TestSupport::Driver::StepFrames(1);  // rows cleared by the fill are gone at the frame's end
    }
    std::vector<std::string> List() const { return ListOf(view->Grid()); }

    std::shared_ptr<Engine::MemorySource> source;
    UITournamentRankView* view = nullptr;
    RecordingRankHost* host = nullptr;
    std::vector<std::unique_ptr<TournamentReward>> owned;
};

TEST_F(TournamentRankViewTest, EachTierHeadsTheRowsOfItsTier) {
    // Ranks 4 and 5 share tier 3 and so stand under one heading, and the last two tiers keep their
    // headings without any rows. The player's row is matched by position: the entry is called p4,
    // the player me.
    Fill({Entry(1, 0), Entry(2, 1), Entry(3, 2), Entry(4, 3), Entry(5, 3)}, Player(4), 3, 2);
    EXPECT_EQ(List(), (std::vector<std::string>{"tier 1", "row 1 score", "tier 2", "row 2 score", "tier 3", "row 3 score",
                                                "tier 4 - 10", "row 4 player score", "row 5 score", "tier 11 - 100",
                                                "tier 101 - 1000"}));
    EXPECT_TRUE(view->IsFilled());
    ASSERT_NE(view->PlayerListItem(), nullptr);
    // Counted from 0, three headings with one row each fill places 0 to 5, the 4 - 10 heading is 6
    // and the player's row is 7.
    EXPECT_EQ(Find("canvas")->transform()->Find("scroll/grid")->GetChild(7)->gameObject(), view->PlayerListItem()->gameObject());
}

TEST_F(TournamentRankViewTest, OnlyTheTopTwelveSeeThePointsOfTheFirstThreeSections) {
    struct Case {
        int32_t position;
        std::vector<std::string> list;
    };
    // Ranks 12 and 13 are in the same tier, so between the two cases only the player's position
    // differs. Fill() takes its rows by value, which lets both cases use this list.
    const UITournamentRankView::Rows rows = {Entry(1, 0), Entry(2, 1), Entry(3, 2), Entry(4, 3), Entry(12, 4), Entry(13, 4)};
    // At 12 every row shows its points. At 13 the rows of tiers 0 to 2 lose theirs, while rank 4
    // and the rows below it keep them.
    for (const Case& c : {Case{12, {"tier 1", "row 1 score", "tier 2", "row 2 score", "tier 3", "row 3 score", "tier 4 - 10",
                                    "row 4 score", "tier 11 - 100", "row 12 player score", "row 13 score", "tier 101 - 1000"}},
                          Case{13, {"tier 1", "row 1", "tier 2", "row 2", "tier 3", "row 3", "tier 4 - 10", "row 4 score",
                                    "tier 11 - 100", "row 12 score", "row 13 player score", "tier 101 - 1000"}}}) {
        SCOPED_TRACE(c.position);
        Fill(rows, Player(c.position), 4, 3);
        EXPECT_EQ(List(), c.list);
    }
}

TEST_F(TournamentRankViewTest, AnUnrankedPlayerGetsAHighlightedRowAtTheEnd) {
    // No entry has position 0, so the list adds a row for the player itself, after the last tier's
    // heading and with a dash for the rank.
    Fill({Entry(1, 0), Entry(2, 1)}, Player(0), 5, 4);
    const std::vector<std::string> list = List();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), "row - player score");
    EXPECT_EQ(list[1], "row 1") << "an unranked player is not among the top twelve";
    ASSERT_NE(view->PlayerListItem(), nullptr);
    EXPECT_EQ(view->PlayerListItem()->transform(), view->Grid()->GetChild(view->Grid()->childCount() - 1));
}

TEST_F(TournamentRankViewTest, AnEntryOfNoListedTierOrWithANegativeRankIsLeftOut) {
    // Each of the two odd entries breaks one rule only: rank 7 is valid but tier 9 has no reward,
    // and tier 1 is listed but the rank is -1. The valid rank 2 after them still gets its row.
    Fill({Entry(1, 0), Entry(7, 9), Entry(-1, 1), Entry(2, 1)}, Player(2), 1, 0);
    EXPECT_EQ(List(), (std::vector<std::string>{"tier 1", "row 1 score", "tier 2", "row 2 player score", "tier 3",
                                                "tier 4 - 10", "tier 11 - 100", "tier 101 - 1000"}));
}

TEST_F(TournamentRankViewTest, TheCurrentTierAndTheNextCarryTheirMarkers) {
    // A marked index of -1 matches no row, as the loop below counts from 0.
    struct Case {
        const char* name;
        int32_t points, tier, next;
        int32_t markedCurrent, markedNext;
        const char* nextText;
    };
    // Tiers count down towards first place, so the one above tier 3 is 2. Without a tier the
    // inputs are -1 and -2, and the next marker falls on the last row, index 5, with the points
    // raised from -1 to 1.
    for (const Case& c : {Case{"a tier and the one above", 250, 3, 2, 3, 2, "250 PTS TO THIS TIER"},
                          Case{"no tier yet: the last tier, one point away", -1, -1, -2, -1, 5, "1 PTS TO THIS TIER"}}) {
        SCOPED_TRACE(c.name);
        // Set before the fill, which builds the marker's text from it.
        host->points = c.points;
        Fill({Entry(58, 5)}, Player(58), c.tier, c.next);
        const auto tiers = view->TierRows();
        ASSERT_EQ(tiers.size(), 6u);
        for (int32_t i = 0; i < 6; ++i) {
            Engine::Transform* row = tiers[i]->transform();
            EXPECT_EQ(row->Find("tierRowCurrent")->gameObject()->activeSelf(), i == c.markedCurrent) << "tier " << i;
            Engine::GameObject* next = row->Find("tierRowNext")->gameObject();
            EXPECT_EQ(next->activeSelf(), i == c.markedNext) << "tier " << i;
            if (i == c.markedNext) {
                // The search includes inactive objects, so the text is found whatever its own
                // state.
                EXPECT_EQ(next->GetComponentInChildren<Engine::UI::Text>(true)->text(), c.nextText);
            }
        }
    }
}

TEST_F(TournamentRankViewTest, ATierRowHandsItsWeaponToTheWindowAndARowWithoutOneNothing) {
    auto* weapon = Engine::Resources::Load<WeaponDatas::WeaponData>("Items/WeaponSidearm");
    ASSERT_NE(weapon, nullptr);
    // Only the first reward gets a weapon; the second stays without one for the comparison below.
    owned[0]->_weapon = Engine::Ref<ItemData>(weapon);
    Fill({}, Player(0), -1, -2);
    const auto tiers = view->TierRows();
    ASSERT_EQ(tiers.size(), 6u);
    tiers[0]->OpenArsenal();
    tiers[1]->OpenArsenal();
    // Two calls and one recorded weapon: the row without one does not call the host at all, since
    // a null handed over would make this list two long.
    EXPECT_EQ(host->shown, (std::vector<WeaponDatas::WeaponData*>{weapon}));
}

TEST_F(TournamentRankViewTest, AGapInThePositionsGivesOneGapRowAtTheJump) {
    // The leaderboard's marker stands before a neighbourhood that does not start at the top.
    Fill({nullptr, Entry(99, 4), Entry(100, 4), Entry(101, 5)}, Player(100), 4, 3);
    // The null entry makes no row where it stands. The gap goes under the heading of the first
    // tier with a row after the jump, here between 11 - 100 and rank 99, and rank 101 in the next
    // tier gets none.
    EXPECT_EQ(List(), (std::vector<std::string>{"tier 1", "tier 2", "tier 3", "tier 4 - 10", "tier 11 - 100", "gap", "row 99 score",
                                                "row 100 player score", "tier 101 - 1000", "row 101 score"}))
        << "no gap row in the sections after the jump";
    // Now the jump lies between 2 and 57, so the empty tiers 3 and 4 - 10 come before the gap.
    // Ranks 1 and 2 show no points because the player stands below twelfth.
    Fill({Entry(1, 0), Entry(2, 1), nullptr, Entry(57, 4)}, Player(57), 4, 3);
    EXPECT_EQ(List(), (std::vector<std::string>{"tier 1", "row 1", "tier 2", "row 2", "tier 3", "tier 4 - 10", "tier 11 - 100", "gap",
                                                "row 57 player score", "tier 101 - 1000"}))
        << "a second fill replaces the rows";
}

TEST_F(TournamentRankViewTest, ThePinnedRowHangsBelowTheTopEdgeUprightWhenThePlayersRowIsAbove) {
    Fill({Entry(1, 0), Entry(2, 1)}, Player(2), 1, 0);
    auto* pinned = view->PlayerListItemAnchored();
    ASSERT_NE(pinned, nullptr);
    EXPECT_FALSE(pinned->gameObject()->activeSelf()) << "hidden until a scroll puts the player's row out of sight";
    EXPECT_EQ(pinned->transform()->Find("Container/rankRowRank")->gameObject()->GetComponent<Engine::UI::Text>()->text(), "2");

    auto* scroll = Find("scroll")->GetComponent<Engine::UI::ScrollRect>();
    auto* viewport = dynamic_cast<Engine::RectTransform*>(scroll->transform());
    auto* row = dynamic_cast<Engine::RectTransform*>(view->PlayerListItem()->transform());
    // Taken once, as the cases move the row and not the viewport.
    const Engine::UI::ScreenRect edges = Engine::UI::GetScreenRect(viewport);
    struct Case {
        const char* name;
        float rowY;  // the row's place on the screen, from the viewport's top edge
        bool shown;
        UIMultiplayerRankingBehaviour::ActiveItemPosition side;
        float scaleY;
    };
    using Side = UIMultiplayerRankingBehaviour::ActiveItemPosition;
    // One list serves the three cases, so each starts from what the last one left. In sight, the
    // pin is hidden while side and scale read Top and -1, as in the case before.
    for (const Case& c : {Case{"above the top edge", 10, true, Side::Top, -1},
                          Case{"in sight", -100, false, Side::Top, -1},
                          Case{"below the bottom edge", -400, true, Side::Bottom, 1}}) {
        SCOPED_TRACE(c.name);
        const float now = Engine::UI::FrameOf(row).origin.y;
        // Moves the row by the distance between where it is and where it should be. With the top
        // edge at 600, rowY 10 and the row at 450, it adds 160 and the row lands at 610.
        row->anchoredPosition.y += edges.max.y + c.rowY - now;
        // The row was moved directly and not by scrolling, so the scroll event is raised by hand
        // to make the list look at the row's place again.
        scroll->onValueChanged.Invoke(scroll->normalizedPosition());
        EXPECT_EQ(pinned->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(view->CurrentPosition(), c.side);
        auto* pin = dynamic_cast<Engine::RectTransform*>(pinned->transform());
        EXPECT_FLOAT_EQ(pin->localScale().y, c.scaleY);
        // The pin and its container are flipped together: -1 times -1 is 1, so the text reads the
        // right way up.
        EXPECT_FLOAT_EQ(pin->Find("Container")->localScale().y, c.scaleY) << "the content stays upright";
        if (c.shown && c.side == Side::Top) {
            const Engine::UI::ScreenRect r = Engine::UI::GetScreenRect(pin);
            EXPECT_FLOAT_EQ(r.max.y, edges.max.y) << "it hangs from the top edge";
            // The flip turns the pin over its own pivot, so this checks that its body lies below
            // the edge and not above it.
            EXPECT_LT(r.min.y, edges.max.y);
        }
        if (c.shown && c.side == Side::Bottom) {
            EXPECT_FLOAT_EQ(Engine::UI::GetScreenRect(pin).min.y, edges.min.y);
        }
    }
}

TEST_F(TournamentRankViewTest, APullOfEightyUnitsOrLessRefreshesNothingAndBeyondItRefreshesOnce) {
    int refreshes = 0;
    Engine::Connection hook = view->OnDragUpdateList.Subscribe([&] { ++refreshes; });
    auto* grid = dynamic_cast<Engine::RectTransform*>(view->Grid());
    Engine::GameObject* hint = Find("hint");
    Engine::UI::PointerEventData drag;
    struct Case {
        // The grid's vertical offset; a negative value is a pull downwards.
        float pull;
        int refreshes;
        bool hintWhileDragging;
    };
    int expected = 0;
    // The limit itself does not count: -80 refreshes nothing, -81 does, and the hint follows the
    // same limit.
    for (const Case& c : {Case{-40, 0, false}, Case{-80, 0, false}, Case{-81, 1, true}}) {
        SCOPED_TRACE(c.pull);
        view->OnBeginDrag(drag);
        grid->anchoredPosition = {0, c.pull};
        // The hint is looked at after a frame in the middle of the drag, before the release hides
        // it again.
        TestSupport::Driver::StepFrames(1);
        EXPECT_EQ(hint->activeSelf(), c.hintWhileDragging);
        view->OnEndDrag(drag);
        expected += c.refreshes;
        EXPECT_EQ(refreshes, expected);
        EXPECT_FALSE(hint->activeSelf());
        EXPECT_FLOAT_EQ(grid->anchoredPosition.y, c.refreshes ? 0.0f : c.pull) << "a refresh puts the list back at the top";
        // A pull that refreshes nothing leaves the grid where it was, so it is put back by hand
        // for the next case.
        grid->anchoredPosition = {0, 0};
    }
    // While the loading row stands the list takes no pull.
    view->ShowLoadingItem();
    view->OnBeginDrag(drag);
    // Far beyond the limit of 80, so only the loading row can be what holds the refresh back.
    grid->anchoredPosition = {0, -200};
    view->OnEndDrag(drag);
    EXPECT_EQ(refreshes, expected);
}

TEST_F(TournamentRankViewTest, TheLoadingRowStopsTheListUntilItGoes) {
    auto* scroll = Find("scroll")->GetComponent<Engine::UI::ScrollRect>();
    view->ShowLoadingItem();
    EXPECT_EQ(ListOf(view->Grid()), (std::vector<std::string>{"Loading Item(Clone)"}));
    EXPECT_FALSE(view->Interactable());
    EXPECT_FALSE(scroll->vertical);
    view->RemoveLoadingItem();
    // The removed row leaves the grid at the end of the frame, so the empty list can be checked
    // only after a step.
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(ListOf(view->Grid()).empty());
    EXPECT_TRUE(view->Interactable());
    EXPECT_TRUE(scroll->vertical);
}

TEST_F(TournamentRankViewTest, ClearingEmptiesTheListAndHidesThePinAndTheRetryButton) {
    // The fill, the retry button and the pin are all brought up first. Otherwise the checks at the
    // end would pass without ClearList() doing anything, as the pin is hidden after a plain fill.
    Fill({Entry(1, 0)}, Player(1), 0, -1);
    view->ShowUpdateButton(true);
    view->UpdatePlayerAnchoredItem(true, UIMultiplayerRankingBehaviour::ActiveItemPosition::Bottom);
    view->ClearList();
    // Cleared rows are still in the grid until the frame ends.
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(List().empty());
    EXPECT_FALSE(view->IsFilled());
    EXPECT_EQ(view->PlayerListItem(), nullptr);
    EXPECT_FALSE(view->PlayerListItemAnchored()->gameObject()->activeSelf());
    EXPECT_FALSE(Find("retry")->activeSelf());
}

}  // namespace
}  // namespace TournamentViewTests
