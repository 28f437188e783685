#pragma once
// The tournament menu as a scene (from a memory source) on the hub with the tournament server stand-in:
// the menu window (inactive until shown) with four pins, the mission panel with a recording start panel,
// the buy-energy panel, a message dialog, three screens and the recording navigator. The tournament
// switch is on for these tests and off again afterwards.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/application.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/state/app/app.hpp"
#include "liveops/tournament/ui/tournament_menu_stand_ins.hpp"
#include "liveops/tournament/ui/ui_tournament.hpp"
#include "liveops/tournament/ui/ui_tournament_menu.hpp"
#include "liveops/tournament/ui/ui_tournament_mission_info_view.hpp"
#include "liveops/tournament/ui/ui_tournament_pin.hpp"
#include "tests/liveops/tournament/net/tournament_client_fixture.hpp"

namespace TournamentTests {

using namespace Kestrova::UI::Menus::Tournament;

// Changes process-wide state: the tournament switch, the selected difficulty and the reported
// reachability. TearDown has to put all three back, or later tests in the same process would see
// them.
class TournamentWindowsTest : public TournamentClientTest {
protected:
    void SetUp() override {
        TournamentClientTest::SetUp();
        // The scene names these two types by string, so they must be registered before LoadMenu
        // loads it.
        Engine::RegisterType<StandInTournamentNavigator>("Tests.StandInTournamentNavigator");
        Engine::RegisterType<StandInMissionStartPanel>("Tests.StandInMissionStartPanel");
        App::ZevadEreEnabled = true;
        // The accessor returns a reference to a shared value. It is reset here and again in
        // TearDown, so a level chosen in one test does not reach the next.
        UITournamentMenu::SelectedDifficultyLevel() = -1;
        // Read before the next line overrides it; in the other order the override itself would be
        // saved and restored. Fixing the value keeps the tests independent of the machine's
        // network.
        savedReachability = Engine::Application::internetReachability();
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        Engine::Application::set_internetReachability(savedReachability);
        App::ZevadEreEnabled = false;
        UITournamentMenu::SelectedDifficultyLevel() = -1;
        TournamentClientTest::TearDown();
    }

    static nlohmann::json Object(const std::string& id, nlohmann::json components = nlohmann::json::array(),
                                 nlohmann::json extra = nlohmann::json::object()) {
        // The id doubles as the object's name, which is what lets Find and TextOf look objects up
        // by the ids used in the scene.
        nlohmann::json o = {{"id", id}, {"name", id}, {"rect", true}, {"components", std::move(components)}};
        // Keys in the extra JSON replace those set above and new ones are added, so a caller can
        // pass "active" or "children" and could also override the name.
        o.update(extra);
        return o;
    }
    static nlohmann::json Label(const std::string& id) { return Object(id, {{{"type", "Engine.UI.Text"}}}); }
    static std::string TextRef(const std::string& id) { return "#" + id + ":Engine.UI.Text"; }

    static nlohmann::json Pin(int index) {
        // The prefix keeps the parts of the four pins apart: index 2 gives "pin2Normal",
        // "pin2Locked", "pin2Selected" and "pin2Unlock".
        const std::string id = "pin" + std::to_string(index);
        return Object(id, {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentPin"},
                            {"fields", {{"_index", index}, {"_normalObj", "#" + id + "Normal"}, {"_lockedObj", "#" + id + "Locked"},
                                        {"_selectedObj", "#" + id + "Selected"}, {"_unlockValueText", TextRef(id + "Unlock")},
                                        {"_unlockValueTextKey", "TournamentUnlockPoints"}}}}},
                      {{"children", {Object(id + "Normal"), Object(id + "Locked"), Object(id + "Selected"), Label(id + "Unlock")}}});
    }

    // Loads the scene; the menu stays hidden until Show.
    void LoadMenu() {
        // The pins are listed in the order of their own index field, so PinAt(2) returns the pin
        // built with index 2.
        const nlohmann::json menuFields = {
            {"_tournamentPerkScreen", "#perkScreen:Kestrova.UI.Menus.UIScreen"},
            {"_tournamentRankScreen", "#rankScreen:Kestrova.UI.Menus.UIScreen"},
            {"_control", "#nav:Tests.StandInTournamentNavigator"},
            {"_tournamentPins", {"#pin0:Kestrova.UI.Menus.Tournament.UITournamentPin", "#pin1:Kestrova.UI.Menus.Tournament.UITournamentPin",
                                 "#pin2:Kestrova.UI.Menus.Tournament.UITournamentPin", "#pin3:Kestrova.UI.Menus.Tournament.UITournamentPin"}},
            {"_missionView", "#mission:Kestrova.UI.Menus.Tournament.UITournamentMissionInfoView"},
            {"_mySkullCoinLbl", TextRef("skullCoins")}, {"_myRankLbl", TextRef("rank")},
            {"_tournamentTimeLeftLabel", TextRef("timeLeft")}, {"_tournamentTimeLeftKey", "TournamentTimeLeft"},
            {"_dialogPopup", "#dialog:Kestrova.UI.Menus.UIDialogPopup"},
            {"_errorConnectionTitle", "TournamentErrorConnectionTitle"}, {"_errorConnectionText", "TournamentErrorConnectionText"},
            {"_errorMaintenanceTitle", "TournamentErrorMaintenanceTitle"}, {"_errorMaintenanceText", "TournamentErrorMaintenanceText"},
            {"_errorBetaModeTitle", "BetaModeTitle"}, {"_errorBetaModeText", "BetaModeContent"}};
        // The mission view names the menu and the menu names the mission view, so these references
        // can be resolved only once both objects exist.
        const nlohmann::json missionFields = {
            {"_tournament", "#menu:Kestrova.UI.Menus.Tournament.UITournamentMenu"},
            {"_labelScoreValue", TextRef("score")}, {"_labelDifficulty", TextRef("difficulty")},
            {"_labelEnergyCost", TextRef("energyCost")}, {"_labelCapbonus", TextRef("capBonus")},
            {"_capBonusGroup", "#capBonusGroup"},
            {"_buyEnergyView", "#buyEnergy:Kestrova.UI.Menus.Tournament.UITournamentBuyEnergyView"},
            {"_tournamentTargetScoreKey", "TournamentTargetScore"}, {"_notEnoughEnergyKey", "TournamentNotEnoughEnergy"}};
        // The mission object carries both the mission view and the recording start panel. It sits
        // under the menu, so it is not active in the scene until the menu is.
        const nlohmann::json scene = {{"objects", {
            Object("nav", {{{"type", "Tests.StandInTournamentNavigator"}}}),
            Object("menuScreen", {{{"type", "Kestrova.UI.Menus.UIScreen"}}}),
            Object("rankScreen", {{{"type", "Kestrova.UI.Menus.UIScreen"}}}),
            Object("perkScreen", {{{"type", "Kestrova.UI.Menus.UIScreen"}}}),
            Object("dialog", {{{"type", "Kestrova.UI.Menus.UIDialogPopup"}, {"fields", {{"_title", TextRef("dialogTitle")}, {"_content", TextRef("dialogContent")}}}}},
                   {{"active", false}, {"children", {Label("dialogTitle"), Label("dialogContent")}}}),
            Object("buyEnergy", {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentBuyEnergyView"}, {"fields", {{"_labelTitle", TextRef("buyEnergyTitle")}}}}},
                   {{"active", false}, {"children", {Label("buyEnergyTitle")}}}),
            Object("menu", {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentMenu"}, {"fields", menuFields}}},
                   {{"active", false}, {"children", {
                       Label("skullCoins"), Label("rank"), Label("timeLeft"), Pin(0), Pin(1), Pin(2), Pin(3),
                       Object("mission", {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentMissionInfoView"}, {"fields", missionFields}},
                                          {{"type", "Tests.StandInMissionStartPanel"}}},
                              {{"children", {Label("score"), Label("difficulty"), Label("energyCost"),
                                             Object("capBonusGroup", nlohmann::json::array(), {{"children", {Label("capBonus")}}})}}})}}})}}};
        source->Set("scenes/TournamentWindowsTest.json", scene.dump());
        // A failed ASSERT leaves LoadMenu but not the test that called it, and the pointers below
        // then stay null.
        ASSERT_TRUE(Engine::SceneManager::LoadScene("TournamentWindowsTest", Engine::LoadSceneMode::Additive));
        // The argument true includes inactive objects. It is needed here because the menu, the
        // dialog and the buy-energy panel are authored inactive, and the mission view and its
        // panel lie under the menu.
        menu = Engine::FindObjectOfType<UITournamentMenu>(true);
        nav = Engine::FindObjectOfType<StandInTournamentNavigator>(true);
        mission = Engine::FindObjectOfType<UITournamentMissionInfoView>(true);
        panel = Engine::FindObjectOfType<StandInMissionStartPanel>(true);
        buyEnergy = Engine::FindObjectOfType<UITournamentBuyEnergyView>(true);
        dialog = Engine::FindObjectOfType<Kestrova::UI::Menus::UIDialogPopup>(true);
        ASSERT_TRUE(menu && nav && mission && panel && buyEnergy && dialog);
    }

    // Shows the menu and steps frames until its registration and prize check have answered.
    void ShowMenu() {
        menu->Show();
        // The wait relies on Show having raised the navigator's loading flag by the time it
        // returns; a flag still down would end the wait at once. A timeout is recorded as a
        // failure, but the test continues.
        EXPECT_TRUE(Await([&] { return !nav->loading; }));
    }
    Engine::GameObject* Find(const std::string& id) const {
        // Searches inactive objects too, so labels in a hidden menu or dialog can be read. The
        // first object with the name wins, so ids in the scene should stay unique.
        for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>(true))
            if (t->gameObject()->name() == id) return t->gameObject();
        return nullptr;
    }
    std::string TextOf(const std::string& id) const {
        Engine::GameObject* go = Find(id);
        auto* text = go ? go->GetComponent<Engine::UI::Text>() : nullptr;
        // A missing object or text component gives this marker instead of a null access, so a
        // mistyped id shows up as a readable mismatch.
        return text ? text->text() : "<none>";
    }
    // Takes localization keys, not texts, and compares against the localized strings, so the tests
    // do not depend on wording. A hidden dialog gives false whatever its labels hold.
    bool DialogShows(const std::string& titleKey, const std::string& contentKey) {
        return dialog->gameObject()->activeSelf() && TextOf("dialogTitle") == Engine::Localization::Get(titleKey) &&
               TextOf("dialogContent") == Engine::Localization::Get(contentKey);
    }
    // The index must be 0 to 3, matching the four pins in the scene; a negative one would turn
    // into a huge value in the cast.
    UITournamentPin* PinAt(int index) { return menu->_tournamentPins[static_cast<size_t>(index)].get(); }

    Engine::NetworkReachability savedReachability = Engine::NetworkReachability::NotReachable;
    // This pointer and those below refer to components of the loaded scene, which the fixture does
    // not own or delete.
    UITournamentMenu* menu = nullptr;
    StandInTournamentNavigator* nav = nullptr;
    UITournamentMissionInfoView* mission = nullptr;
    StandInMissionStartPanel* panel = nullptr;
    UITournamentBuyEnergyView* buyEnergy = nullptr;
    Kestrova::UI::Menus::UIDialogPopup* dialog = nullptr;
};

}  // namespace TournamentTests
