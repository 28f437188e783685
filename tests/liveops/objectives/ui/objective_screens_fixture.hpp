/*
 * Gets a test ready in three stages: SetUp empties the manager's objective pools and puts
 * recording components on the hub, StartDay or LoadDay gives the day its list, and BuildPage wires
 * a hidden page that the test opens with Show(). The manager is the state these stages share.
 * UseBonus and LoadDay reach it through a save record and Load, StartDay through the remote
 * section and the menus-loaded event. The readers near the end turn rows, items and widgets into
 * plain values that an assertion can compare and print.
 */
#pragma once
// The daily objective screens on the hub of the shipped content: the daily bonus's fixture (a fake clock
// set before the hub's first frame), the start level reached, authored pools of recording test kinds,
// scripted rewarded videos, and a page built in code around recording stand-ins of the menus (the
// navigator, the upgrade window, the gift popup, the tab scroller) with a template row, two tabs and a
// day-bonus area of `kBonusSlots` slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"
#include "liveops/objectives/ui/objective_menu_stand_ins.hpp"
#include "liveops/objectives/ui/ui_daily_objective_page.hpp"
#include "tests/liveops/dailybonus/daily_bonus_fixture.hpp"
#include "tests/liveops/objectives/recording_objective.hpp"
#include "tests/support/remote_sections.hpp"

namespace DailyObjectiveScreenTests {

using DailyObjective::DailyObjectiveItem;
using DailyObjective::DailyObjectiveManager;
using DailyObjective::DailyObjectiveType;
using DailyObjective::UI::DailyType;
using DailyObjective::UI::UIDailyObjectivePage;
using DailyObjective::UI::UIDailyObjectivePin;
using DailyObjective::UI::UIDailyObjectiveToggle;
using DailyObjectiveTests::MakeObjective;
using DailyObjectiveTests::RandomTestObjective;
using ItemPtr = DailyObjectiveManager::ItemPtr;

// A child object of `parent` with a component of type T (none for void).
template <class T = void>
auto Child(Engine::GameObject* parent, const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    // The two returns have different types, so the second must stay in the else branch: for void
    // it is then discarded, where it would otherwise clash with the deduced return type and ask
    // for a component of type void.
    if constexpr (std::is_void_v<T>) return go;
    else return go->AddComponent<T>();
}

// Base of the banner and page tests. Its pointers are plain observers: the fixture deletes nothing
// through them, and each one stays null until the helper that fills it has run.
class ObjectiveScreensTest : public DailyBonusTests::DailyBonusTest {
protected:
    // The overflow test gives a bonus of two entries and expects a warning that names 1 slot, so a
    // larger value here would break it.
    static constexpr int kBonusSlots = 1;

    void SetUp() override {
        // The base set-up goes first, as the lines below ask App for its instance and then use the
        // manager. A fatal failure in here keeps gtest from running the test body.
        DailyBonusTest::SetUp();
        ads = SwapAds();
        manager = DailyObjectiveManager::Current();
        ASSERT_NE(manager, nullptr) << "the hub's template carries the manager";
        // With the pools emptied, today's list can hold just the kinds a test adds, which makes
        // its counts predictable.
        manager->_fixedObjectives.clear();
        manager->_randomObjectives.clear();
        music = SwapMusic();
    }

    static Hub::StandInAdsControl* SwapAds() {
        App* hub = App::Instance();
        if (auto* scripted = hub->GetComponent<Hub::StandInAdsControl>()) return scripted;
        // The cast across to Component is needed because that is what can be destroyed; a null
        // control, or one that is no component, skips the step. Removal is immediate, so the old
        // control is gone before the new one is added.
        if (auto* shipped = dynamic_cast<Engine::Component*>(App::Ads())) Engine::DestroyImmediate(shipped);
        return hub->gameObject()->AddComponent<Hub::StandInAdsControl>();
    }
    static Hub::StandInMenuMusic* SwapMusic() {
        App* hub = App::Instance();
        if (auto* recording = hub->GetComponent<Hub::StandInMenuMusic>()) return recording;
        if (auto* shipped = dynamic_cast<Engine::Component*>(App::MenuMusic())) Engine::DestroyImmediate(shipped);
        return hub->gameObject()->AddComponent<Hub::StandInMenuMusic>();
    }

    // The settings section "DailyObjective": the feature runs from the game's start, with these members.
    static void UseSection(HVFramework::Utilities::JsonValue members = HVFramework::Utilities::JsonValue::object()) {
        // A LevelStart passed by the caller wins over the 0. `members` is taken by value, so the
        // default is added to this copy alone.
        if (!members.contains("LevelStart")) members["LevelStart"] = 0;
        TestSupport::UseRemoteSection(DailyObjective::DailyObjectiveConfig::RemoteKey, members);
    }

    // Authored random kinds "R0".. (required amount `required`) rolled into today's list at the first
    // menus load: `count` of them are picked (the built-in 10 for -1).
    void StartDay(int kinds, int32_t required = 5, int count = -1) {
        for (int i = 0; i < kinds; ++i) {
            auto* kind = MakeObjective<RandomTestObjective>(std::string("R").append(std::to_string(i)), required);
            // The plain pointer is remembered as well, so a test can still change a kind's reward
            // or type after the draw.
            randomKinds.push_back(kind);
            manager->_randomObjectives.emplace_back(kind);
        }
        HVFramework::Utilities::JsonValue members = HVFramework::Utilities::JsonValue::object();
        // Leaving the member out for a negative count lets the built-in default apply.
        // StartDay(12, 5, 10) writes 10 and so leaves two of the twelve kinds undrawn.
        if (count >= 0) members["TotalPerDay"] = count;
        UseSection(members);
        ASSERT_TRUE(manager->Enabled());
        App::MenusLoaded().Invoke();
        ASSERT_TRUE(manager->HasSelection());
    }

    // Today's bonus becomes these (item id, amount) entries, as a saved record would give it.
    void UseBonus(const std::vector<std::pair<std::string, int>>& entries) {
        // The record carries no objective list. Tests call this after StartDay and go on using the
        // day's progress, so they rely on Load leaving the list alone when the record does not
        // name one.
        auto record = std::make_shared<HVFramework::Core::SaveObject>();
        auto bonus = std::make_shared<HVFramework::Core::SaveArray>();
        for (const auto& [id, amount] : entries) {
            auto entry = std::make_shared<HVFramework::Core::SaveObject>();
            entry->Set("Id", id);
            entry->Set("Amount", static_cast<double>(amount));
            bonus->Add(HVFramework::Core::SaveValuePtr(entry));
        }
        record->Set("Bonus", HVFramework::Core::SaveValuePtr(bonus));
        HVFramework::Core::SaveDocument document;
        manager->Load(record, document);
        ASSERT_TRUE(manager->Bonus());
    }

    // Today's list becomes these (objective id, progress) items, as a saved record would give it.
    void LoadDay(const std::vector<std::pair<std::string, int>>& items) {
        // Entry {"R0", 5} becomes ObjectiveId R0 with CompletedAmount 5. The ids should name kinds
        // already in the pool, as in the icon test, which adds R0 to R2 first.
        auto record = std::make_shared<HVFramework::Core::SaveObject>();
        auto list = std::make_shared<HVFramework::Core::SaveArray>();
        for (const auto& [id, progress] : items) {
            auto entry = std::make_shared<HVFramework::Core::SaveObject>();
            entry->Set("ObjectiveId", id);
            entry->Set("CompletedAmount", static_cast<double>(progress));
            list->Add(HVFramework::Core::SaveValuePtr(entry));
        }
        record->Set("SelectedObjectives", HVFramework::Core::SaveValuePtr(list));
        HVFramework::Core::SaveDocument document;
        manager->Load(record, document);
        ASSERT_EQ(manager->TotalObjectiveCount(), static_cast<int>(items.size()));
    }

    // The page, hidden, with every part in place; Show() opens it.
    void BuildPage() {
        root = Engine::GameObject::Create("DailyObjectiveWindow");
        root->SetActive(false);
        page = root->AddComponent<UIDailyObjectivePage>();
        page->_uiDailyTaskWindow = Child(root, "Tasks");
        page->_uiDailyRewardWindow = Child(root, "Rewards");
        page->_unLockWindow = Child(root, "Locked");
        Engine::GameObject* region = Child(page->_uiDailyTaskWindow.get(), "Region");
        // The height of 180 is the list's start: the order test moves the grid to -700 and expects
        // Show() to bring it back to 180.
        region->transform()->set_localPosition({0, 180, 0});
        page->_regionTrans = region->transform();
        Engine::GameObject* grid = Child(page->_uiDailyTaskWindow.get(), "Grid");
        page->_taskGrid = grid->transform();
        // The template lives in the grid and doubles as the first row, so ten objectives end up
        // with ten rows and not eleven.
        page->_taskItem = BuildRow(grid);

        Engine::GameObject* bonus = Child(page->_uiDailyTaskWindow.get(), "Bonus");
        for (int i = 0; i < kBonusSlots; ++i) page->_lastRewardGroup.emplace_back(Slot(bonus, std::string("Slot").append(std::to_string(i))));
        page->_lastRewardSlider = Child<Engine::UI::Slider>(bonus, "Slider");
        page->_lastRewardHasFinished = Child<Engine::UI::Text>(bonus, "Finished");
        page->_lastRewardTotal = Child<Engine::UI::Text>(bonus, "Total");
        page->_lastRewardTime = Child<Engine::UI::Text>(bonus, "Time");
        page->_lastRewardTip = Child<Engine::UI::Text>(bonus, "Tip");
        page->_lastRewardBox = Child<Engine::UI::Button>(bonus, "Box");
        page->_lastRewardBoxEffect = Child(bonus, "BoxEffect");
        page->_sliderEffect = Child(bonus, "SliderEffect");
        page->_tipObject = Child(bonus, "Mark");
        page->_tipNum = Child<Engine::UI::Text>(page->_tipObject.get(), "Num");

        // The menus get an object of their own outside `root`, so hiding the page does not
        // deactivate them.
        Engine::GameObject* menus = Engine::GameObject::Create("Menus");
        navigator = menus->AddComponent<DailyObjective::UI::StandInObjectiveNavigator>();
        upgrades = menus->AddComponent<DailyObjective::UI::StandInObjectiveUpgradeWindow>();
        gifts = menus->AddComponent<DailyObjective::UI::StandInObjectiveGiftPopup>();
        scroller = menus->AddComponent<DailyObjective::UI::StandInObjectiveTabScroller>();
        page->_menus = navigator;
        page->_uiUpdateWindow = upgrades;
        page->_giftPopup = gifts;
        page->_scroller = scroller;

        Engine::GameObject* tabs = Child(root, "Tabs");
        auto* group = tabs->AddComponent<Engine::UI::ToggleGroup>();
        for (auto [type, name] : {std::pair{DailyType::Task, "TaskTab"}, std::pair{DailyType::Reward, "RewardTab"}}) {
            Engine::GameObject* go = Child(tabs, name);
            auto* widget = go->AddComponent<Engine::UI::Toggle>();
            widget->SetIsOnWithoutNotify(type == DailyType::Task);
            widget->set_group(group);
            auto* toggle = go->AddComponent<UIDailyObjectiveToggle>();
            toggle->_dailyWindow = page;
            toggle->_type = type;
            toggle->_name = Child<Engine::UI::Text>(go, "Label");
            toggle->_inActiveColor = Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
            toggle->_middleScroll = scroller;
            // Counted from the list before this toggle joins it, so the tabs get 1 and 2. Moving
            // the emplace_back above this line would make them 2 and 3.
            toggle->num = static_cast<int>(page->_dailyToggleList.size()) + 1;
            toggle->SetToggle(widget);
            page->_dailyToggleList.emplace_back(toggle);
        }
    }

    UIDailyObjectivePin* BuildRow(Engine::GameObject* grid) {
        Engine::GameObject* go = Child(grid, "Row");
        auto* row = go->AddComponent<UIDailyObjectivePin>();
        row->_taskDesc = Child<Engine::UI::Text>(go, "Desc");
        row->_progressText = Child<Engine::UI::Text>(go, "Progress");
        row->_taskSlider = Child<Engine::UI::Slider>(go, "Slider");
        row->_taskIcon = Child<Engine::UI::Image>(go, "Icon");
        row->_goToMenuBtn = Child<Engine::UI::Button>(go, "Go");
        row->_gotReward = Child<Engine::UI::Button>(go, "Claim");
        row->_hasGotReward = Child(go, "Claimed");
        row->_refreshBtn = Child<Engine::UI::Button>(go, "Reroll");
        row->_effectObject = Child<Engine::UI::Image>(go, "Effect");
        row->_flowMaterial = "UI/DailyObjectiveFlow";
        row->_audioPlayer = go->AddComponent<Engine::AudioSource>();
        row->_refreshSound = Engine::Resources::Load<Engine::AudioClip>("Audio/DailyObjectiveRefresh");
        Engine::GameObject* rewards = Child(go, "Rewards");
        row->_rewardGrid = rewards->transform();
        row->_smallRewardObj = Slot(rewards, "SlotTemplate");
        // Hidden, the template slot does not count as a reward, as the later-fills test counts the
        // active children of this grid.
        row->_smallRewardObj->SetActive(false);
        return row;
    }

    static Engine::GameObject* Slot(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* slot = Child(parent, name);
        Child<Engine::UI::Image>(slot, "Icon");
        Child<Engine::UI::Text>(slot, "Num");
        return slot;
    }

    // The page's rows shown, in list order.
    std::vector<UIDailyObjectivePin*> Rows() const {
        // Rows that the page keeps for later are inactive and are skipped, so when a day of 14 is
        // followed by one of 4 this returns 4.
        std::vector<UIDailyObjectivePin*> rows;
        for (const auto& row : page->DailyTaskItemList())
            if (row && row->gameObject()->activeSelf()) rows.push_back(row.get());
        return rows;
    }
    // A dash stands for a row without an item or an item without an objective, so a comparison
    // fails with a readable list and not with a null access.
    static std::string IdOf(const UIDailyObjectivePin* row) {
        return row->Item() && row->Item()->ObjectiveData() ? row->Item()->ObjectiveData()->UniqueId() : "-";
    }
    std::vector<std::string> RowIds() const {
        std::vector<std::string> ids;
        for (const UIDailyObjectivePin* row : Rows()) ids.push_back(IdOf(row));
        return ids;
    }
    static std::vector<std::string> Ids(const std::vector<ItemPtr>& items) {
        std::vector<std::string> ids;
        for (const ItemPtr& item : items) ids.push_back(item->ObjectiveData() ? item->ObjectiveData()->UniqueId() : "-");
        return ids;
    }
    // An unassigned field gives a marker that differs from the empty string, so a wiring gap does
    // not pass for a blank label.
    static std::string TextOf(const Engine::Ref<Engine::UI::Text>& text) { return text ? text->text() : "<none>"; }
    // Reads the object's own flag and does not look at its parents, so a part of a hidden window
    // can still count as shown.
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }
    static std::string SlotNum(const Engine::GameObject* slot) {
        return slot->transform()->Find("Num")->gameObject()->GetComponent<Engine::UI::Text>()->text();
    }

    Hub::StandInAdsControl* ads = nullptr;
    Hub::StandInMenuMusic* music = nullptr;
    DailyObjectiveManager* manager = nullptr;
    std::vector<RandomTestObjective*> randomKinds;
    // From here on null until BuildPage runs; the banner tests fill `navigator` in their own
    // builder instead.
    Engine::GameObject* root = nullptr;
    UIDailyObjectivePage* page = nullptr;
    DailyObjective::UI::StandInObjectiveNavigator* navigator = nullptr;
    DailyObjective::UI::StandInObjectiveUpgradeWindow* upgrades = nullptr;
    DailyObjective::UI::StandInObjectiveGiftPopup* gifts = nullptr;
    DailyObjective::UI::StandInObjectiveTabScroller* scroller = nullptr;
};

}  // namespace DailyObjectiveScreenTests
