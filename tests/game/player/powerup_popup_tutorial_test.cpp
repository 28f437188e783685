// The power-up buy popup and the power-up tutorial on a described mission beside the shipped "UIGameUI":
// the popup's hold on the time scale, its pack views picked by the power-up's exact class and its
// purchase notice; the tutorial's dialogs, its forced free use and its done flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/time/game_time.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/powerups/powerup_tutorial.hpp"
#include "game/player/powerups/ui_buy_powerup_pupup.hpp"
#include "game/player/powerups/ui_powerup_button.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/support/log_capture.hpp"

using namespace MissionTests;
using Player::Powerup::PowerupData;
using Player::Powerup::PowerupTutorial;
using Player::Powerup::UIBuyPowerupPupup;
using Player::Powerup::UIPowerupButton;
using LevelState = LevelController::LevelState;

namespace {

// Two power-up kinds and a kind derived from the first: a pack holds a kind only by its exact class.
class PrecisionKind : public PowerupData {
public:
    Player::Powerup::Powerups Kind() const override { return Player::Powerup::Powerups::Precision; }
    static void Reflect(auto& t) { PowerupData::Reflect(t); }

protected:
    // This coroutine ends at its first step and has no effect. The popup cases just hand these
    // kinds to Show and do not activate them.
    Engine::IEnumerator ActionUpdate() override { co_return; }
};
class SlowKind : public PowerupData {
public:
    Player::Powerup::Powerups Kind() const override { return Player::Powerup::Powerups::Slowmo; }
    // Adds no field of its own, which is why the asset of this kind carries a type and no "fields"
    // object.
    static void Reflect(auto& t) { PowerupData::Reflect(t); }

protected:
    Engine::IEnumerator ActionUpdate() override { co_return; }
};
// Kind is inherited, so a variant also reports Precision. A pack filter that compared Kind, or
// accepted derived classes, would wrongly offer PackPrecision for it, and the class table below
// would catch that.
class PrecisionVariant final : public PrecisionKind {
public:
    static void Reflect(auto& t) { PrecisionKind::Reflect(t); }
};

constexpr const char* kDialog = "GameUICanvas/Popups/DialogPopup";

// Writes the power-up and pack assets as JSON text before any mission loads, because the pack
// views in the described scene refer to them by name. Each case then loads the mission, shows the
// popup and reads which views are active.
class PowerupPopupTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // The registered strings must match the "type" values in the assets below, since that text
        // is the link from an asset to its C++ class.
        Engine::RegisterType<PrecisionKind>("Tests.PrecisionKind");
        Engine::RegisterType<SlowKind>("Tests.SlowKind");
        Engine::RegisterType<PrecisionVariant>("Tests.PrecisionVariant");
        Asset("Tests/Precision", {{"type", "Tests.PrecisionKind"}});
        Asset("Tests/Slow", {{"type", "Tests.SlowKind"}});
        Asset("Tests/Variant", {{"type", "Tests.PrecisionVariant"}});
        // Each pack holds what its name says; the variant's pack holds slow motion too.
        const std::vector<std::pair<const char*, std::vector<const char*>>> packs = {
            {"PackPrecision", {"@Tests/Precision"}}, {"PackSlow", {"@Tests/Slow"}},
            {"PackVariant", {"@Tests/Variant", "@Tests/Slow"}}, {"PackElsewhere", {}}};
        // PackPrecision, for example, becomes the asset "Tests/PackPrecision" with the unique id
        // "pack.PackPrecision" and one entry of amount 1. PackElsewhere has no items, so its
        // entries stay an empty array, which is why the variable starts as an array and not as
        // null.
        for (const auto& [pack, items] : packs) {
            nlohmann::json entries = nlohmann::json::array();
            for (const char* item : items) entries.push_back({{"_item", item}, {"_amount", 1}});
            Asset(std::string("Tests/") + pack, {{"type", "Store.StoreItemPackData"},
                                                 {"fields", {{"_uniqueId", std::string("pack.") + pack}, {"_items", entries}}}});
        }
    }

    // The name is given without folder or extension: "Tests/Slow" is stored as
    // "resources/Tests/Slow.json" and loaded again as "Tests/Slow".
    void Asset(const std::string& name, const nlohmann::json& asset) {
        source->Set("resources/" + name + ".json", asset.dump());
    }
    // Loads through the common asset base and then narrows, so an asset of another class answers
    // null. Asking for PowerupData with "Tests/Variant" still gives the PrecisionVariant object,
    // whose exact class the popup compares.
    template <class T>
    static T* Load(const std::string& name) {
        return dynamic_cast<T*>(Engine::Resources::Load<Engine::ScriptableObject>(name));
    }
    // The store's own card of the pack, as the shipped popup holds them.
    static nlohmann::json PackView(const std::string& name, const std::string& pack) {
        // The extra pair of braces around the component matters: it makes "components" an array
        // holding one object. Without it the JSON library would build a bare object.
        return {{"name", name}, {"components", {{{"type", "Kestrova.UI.Menus.UIStoreItemPack"}, {"fields", {{"_data", "@Tests/" + pack}}}}}}};
    }
    // A hidden buy popup (dismissed at once) with three pack views: precision, slow motion and the
    // variant of precision together with slow motion.
    static nlohmann::json BuyPopup() {
        // The popup starts inactive, so a case sees it only through Show. With the reverse
        // animation off, Dismiss hides it within the call, and the cases check that without
        // stepping a frame.
        return {{"name", "BuyPopup"}, {"active", false},
                {"components", {{{"type", "Player.Powerup.UIBuyPowerupPupup"}, {"fields", {{"_playReverseOnDismiss", false}}}}}},
                {"children", {PackView("Precision", "PackPrecision"), PackView("Slow", "PackSlow"), PackView("Mixed", "PackVariant")}}};
    }
    RecordingLevelController* LoadWithPopup() {
        // The description has to come first, since LoadMission loads the scene text it wrote. A
        // failed load is passed on as null, which the callers assert on.
        DescribeMission(nlohmann::json::object(), nlohmann::json::array({BuyPopup()}));
        return LoadMission();
    }
    // The object is looked up afresh at each call and used unchecked, so the mission must have
    // been loaded with the popup in it.
    static UIBuyPowerupPupup* Popup() { return Engine::UI::Driver::Find("BuyPopup")->GetComponent<UIBuyPowerupPupup>(); }
    // Reads the view's own active flag, which does not depend on whether the popup above it is
    // shown.
    static bool PackShown(const std::string& name) { return Engine::UI::Driver::Find("BuyPopup/" + name)->activeSelf(); }
};

TEST_F(PowerupPopupTest, WhileShownTheEngineScaleStaysAtZeroAndClosingRestoresTheFoundScaleAndSetsSniping) {
    RecordingLevelController* controller = LoadWithPopup();
    ASSERT_NE(controller, nullptr);
    // The state before the popup matters: starting from Briefing shows that Dismiss itself sets
    // Sniping.
    ASSERT_EQ(controller->State(), LevelState::Briefing);
    // A half is neither the popup's 0 nor the usual 1, so restoring a fixed 1 at closing would
    // fail below.
    Engine::Time::set_timeScale(0.5f);
    UIBuyPowerupPupup* popup = Popup();
    popup->Show(Load<PowerupData>("Tests/Precision"), nullptr);
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameTime::Paused());
    // Someone else moves the scale: the popup takes it back to 0 in its next frame.
    Engine::Time::set_timeScale(1.0f);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);

    popup->Dismiss(true);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f) << "the scale found at opening, not the game time's own";
    EXPECT_FALSE(GameTime::Paused());
    EXPECT_EQ(controller->State(), LevelState::Sniping);
    // These frames give a leftover hold the chance to act. If the popup still forced the scale
    // each frame, it would be 0 here, not 0.5.
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f) << "a hidden popup holds nothing";
}

TEST_F(PowerupPopupTest, OnlyThePacksHoldingThePowerupsExactClassShow) {
    ASSERT_NE(LoadWithPopup(), nullptr);
    struct Case {
        const char* powerup;
        bool precision, slow, mixed;
    };
    // Slow motion sits in PackSlow and in PackVariant, so two views show for it. The precision
    // kind matches only PackPrecision, although the variant in the mixed pack derives from it, and
    // the variant in turn does not bring up PackPrecision.
    for (const Case& c : {Case{"Tests/Precision", true, false, false}, Case{"Tests/Slow", false, true, true},
                          Case{"Tests/Variant", false, false, true}}) {
        SCOPED_TRACE(c.powerup);
        // No callback is given, so this also covers opening and dismissing the popup without one.
        Popup()->Show(Load<PowerupData>(c.powerup), nullptr);
        TestSupport::Driver::StepFrames(2);
        EXPECT_EQ(PackShown("Precision"), c.precision);
        EXPECT_EQ(PackShown("Slow"), c.slow);
        EXPECT_EQ(PackShown("Mixed"), c.mixed);
        Popup()->Dismiss(true);
    }
}

TEST_F(PowerupPopupTest, ABoughtPackOfThePopupCallsTheCallbackOnceAndDismissesItOtherNoticesChangeNothing) {
    ASSERT_NE(LoadWithPopup(), nullptr);
    Hub::IStoreManager* store = App::Store();
    ASSERT_NE(store, nullptr);
    auto* precisionPack = Load<Store::StoreItemPackData>("Tests/PackPrecision");
    auto* elsewhere = Load<Store::StoreItemPackData>("Tests/PackElsewhere");
    // Counts runs of the callback handed to Show. It must stay 0 until a shown pack is bought and
    // 1 from then on.
    int got = 0;
    store->ItemBought.Invoke(precisionPack, 1, Store::Currency::Soft);  // hidden: ignored
    Popup()->Show(Load<PowerupData>("Tests/Precision"), [&] { ++got; });
    TestSupport::Driver::StepFrames(1);

    // The notice is raised directly on the store, so no price, currency or inventory takes part:
    // the case covers just the popup's reaction to it.
    store->ItemBought.Invoke(elsewhere, 1, Store::Currency::Soft);
    EXPECT_EQ(got, 0) << "a pack the popup does not show";
    EXPECT_TRUE(Popup()->gameObject()->activeSelf());

    store->ItemBought.Invoke(precisionPack, 1, Store::Currency::Soft);
    EXPECT_EQ(got, 1);
    EXPECT_FALSE(Popup()->gameObject()->activeSelf());
    // Both ways to a second call are tried after the purchase: the same notice again, and the
    // popup's own GotoPowerup.
    store->ItemBought.Invoke(precisionPack, 1, Store::Currency::Soft);
    Popup()->GotoPowerup();
    EXPECT_EQ(got, 1) << "the callback runs once";
}

TEST_F(PowerupPopupTest, TheShippedPopupOffersEachShippedPowerupItsOwnPackOnly) {
    ASSERT_NE(LoadWithPopup(), nullptr);
    // This is the popup of the shipped interface scene. It lives beside the small "BuyPopup" the
    // mission describes and is reached by its full path.
    auto* shipped = Engine::UI::Driver::Find("GameUICanvas/Popups/BuyPowerup")->GetComponent<UIBuyPowerupPupup>();
    ASSERT_NE(shipped, nullptr);
    const std::vector<std::string> packs = {"pack.powerup.precision", "pack.powerup.slowmotion", "pack.powerup.targethelper"};
    const std::vector<std::string> items = {"Items/PowerupPrecision", "Items/PowerupSlowMotion", "Items/PowerupTargetHelper"};
    // The two lists run in parallel: the item at index i must show just the pack at index i, so
    // their order has to be kept together.
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]);
        shipped->Show(Load<PowerupData>(items[i]), nullptr);
        TestSupport::Driver::StepFrames(2);
        std::vector<std::string> ids, shown;
        for (Player::Powerup::IStoreItemPackView* view : shipped->StoreItemPacks()) {
            // A view without a pack adds an empty id, so the comparison with the expected list
            // fails with a readable difference and nothing is read through a null pack.
            const std::string id = view->PackData() ? view->PackData()->UniqueId() : "";
            ids.push_back(id);
            // The view is held by an interface, so a cast across to Component is needed to reach
            // its game object.
            if (dynamic_cast<Engine::Component*>(view)->gameObject()->activeSelf()) shown.push_back(id);
        }
        EXPECT_EQ(ids, packs);
        EXPECT_EQ(shown, std::vector<std::string>{packs[i]});
        shipped->Dismiss(true);
    }
}

// ---- the tutorial, with the shipped power-up items and the player's power-up controller ----

class PowerupTutorialTest : public PowerupPopupTest {
protected:
    void SetUp() override {
        PowerupPopupTest::SetUp();
        precision = Item("powerup_precision");
        slow = Item("powerup_slowmo");
        ASSERT_NE(precision, nullptr);
        ASSERT_NE(slow, nullptr);
        // With none owned, a press in the forced tutorial can start the power-up only through the
        // free use, and an amount still at 0 afterwards shows that nothing was spent.
        precision->SetAmount(0);
        slow->SetAmount(0);
    }
    void TearDown() override {
        // The time scale is global and outlives a case. The delayed case ends at 0.5, and a failed
        // assertion can leave the game frozen at 0, which would slow or stop the next case.
        Engine::Time::set_timeScale(1.0f);
        PowerupPopupTest::TearDown();
    }
    // Answers the user's own inventory item, so an amount or done flag set here is what the
    // controller and the tutorial read. An unknown id, or an item of another class, gives null.
    static PowerupData* Item(const char* id) { return dynamic_cast<PowerupData*>(App::User()->Inventory().FindUniqueId(id)); }

    // The mission with the player's shipped power-up controller and, unless null, an authored tutorial
    // of these fields on the controller's object. Play is not started yet.
    RecordingLevelController* LoadWithTutorial(const nlohmann::json& fields) {
        // The first entries of the two lists belong together: completing city_3 makes the
        // explanation of powerup_precision due.
        const nlohmann::json control = {{"type", "Player.Powerup.PowerupControl"},
                                        {"fields", {{"_powerupIds", {"powerup_precision", "powerup_slowmo", "powerup_target_helper"}},
                                                    {"_tutorialLevelIds", {"city_3", "city_4", "city_5"}}}}};
        DescribeMission(nlohmann::json::object(), nlohmann::json::array(), "TestMission", nlohmann::json::object(),
                        nlohmann::json::array({control}));
        // With null fields the scene is left as described, so a PowerupTutorial found later can
        // only have been added by the power-up controller.
        if (!fields.is_null()) {
            nlohmann::json scene = nlohmann::json::parse(*source->Read("scenes/TestMission.json"));
            // Index 1 is the object that carries the level controller, as the cases find the
            // tutorial through it. This relies on the object order DescribeMission writes. The
            // tutorial is appended, so the components already there keep their places.
            scene["objects"][1]["components"].push_back({{"type", "Player.Powerup.PowerupTutorial"}, {"fields", fields}});
            source->Set("scenes/TestMission.json", scene.dump());
        }
        RecordingLevelController* controller = LoadMission();
        // The tutorial is added or removed while the mission starts up. Two frames let that settle
        // before a case looks for the component.
        if (controller) TestSupport::Driver::StepFrames(2);
        return controller;
    }
    static Player::Powerup::PowerupControl* Control() { return Engine::FindObjectOfType<Player::Powerup::PowerupControl>(); }
    static Kestrova::UI::Game::GameScreen::UIHUD* Hud() {
        return Engine::UI::Driver::Find(kHud)->GetComponent<Kestrova::UI::Game::GameScreen::UIHUD>();
    }
    static Kestrova::UI::Menus::UIDialogPopup* Dialog() {
        return Engine::UI::Driver::Find(kDialog)->GetComponent<Kestrova::UI::Menus::UIDialogPopup>();
    }
    static bool DialogShown() { return Engine::UI::Driver::Find(kDialog)->activeSelf(); }
    static std::string DialogTitle() {
        return Engine::UI::Driver::Find(std::string(kDialog) + "/Panel/Title")->GetComponent<Engine::UI::Text>()->text();
    }
    // The shown button of the power-up.
    static UIPowerupButton* Button(PowerupData* data) {
        // A power-up can have more than one button, so the data alone is not enough: the one that
        // is active and enabled is taken. While the button holder is hidden the answer is null.
        for (UIPowerupButton* button : Engine::FindObjectsOfType<UIPowerupButton>())
            if (button->Data() == data && button->isActiveAndEnabled()) return button;
        return nullptr;
    }
    // Closes the showing dialog and lets the tutorial go on; answers the title it showed.
    std::string CloseDialog() {
        // Waits at most ten steps, since the next dialog may need a few frames to come up.
        EXPECT_TRUE(TestSupport::Driver::StepUntil([] { return DialogShown(); }, 10));
        // The title is read before closing because the tutorial's dialogs share one popup object,
        // and the next one replaces the text.
        std::string title = DialogTitle();
        // The shipped dialog ignores a close within its least viewing time.
        TestSupport::Driver::StepSeconds(0.6f);
        // The wait before this counts real time, so it passes even while the tutorial holds the
        // time scale at 0. The two frames after it let the tutorial move on to its next dialog.
        Dialog()->OnClose();
        TestSupport::Driver::StepFrames(2);
        return title;
    }

    PowerupData* precision = nullptr;
    PowerupData* slow = nullptr;
};

TEST_F(PowerupTutorialTest, TheForcedFormExplainsSkipsDoneOnesGivesOneFreeUseAndWaitsFrozenUntilThePowerupRuns) {
    slow->SetTutorialDone(true);
    RecordingLevelController* controller =
        LoadWithTutorial({{"_powerupDataId", "powerup_precision"}, {"_showPowerupDelay", 0}, {"_showIntroTutorial", true}});
    ASSERT_NE(controller, nullptr);
    auto* tutorial = controller->GetComponent<PowerupTutorial>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(controller->GetComponents<PowerupTutorial>().size(), 1u) << "the controller adds none beside an authored one";
    tutorial->SetPowerupTutorialList({slow, precision});  // a done one in front: skipped
    // Set just before play starts, because the tutorial gives back the scale it finds at that
    // moment.
    Engine::Time::set_timeScale(1.0f);
    Briefing()->OnStartMission();
    // A delay of 0: frozen with the introduction up at the mission start itself.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return DialogShown(); }, 5));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(CloseDialog(), "POWER-UPS");
    EXPECT_EQ(CloseDialog(), "PRECISION BULLETS") << "the done slow motion shows no dialog";
    EXPECT_TRUE(Hud()->EnablePowerups());
    UIPowerupButton* button = Button(precision);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ExtraCount(), 1) << "one free use on the button";
    EXPECT_TRUE(Control()->IsOnTutorial());

    // Two seconds of real time with no press: the tutorial must neither time out nor start the
    // power-up by itself.
    TestSupport::Driver::StepSeconds(2.0f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "frozen until the power-up runs";
    EXPECT_FALSE(precision->Executing());
    // The amount is 0, so without the free use this press would ask for the buy popup.
    button->OnPressed();
    EXPECT_TRUE(precision->Executing()) << "the free use starts it";
    EXPECT_EQ(precision->Amount(), 0) << "nothing spent";
    // The tutorial sees that the power-up runs at a later step, so the scale, the free use and the
    // tutorial flag are checked after two frames and not right after the press.
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(button->ExtraCount(), 0);
    EXPECT_FALSE(Control()->IsOnTutorial());
    EXPECT_FALSE(precision->TutorialDone()) << "a forced tutorial is done only when the mission is won";
    EXPECT_FALSE(DialogShown());
}

TEST_F(PowerupTutorialTest, TheControllersAddedTutorialExplainsItsOneShowsTheButtonsAndMarksItDoneWithoutAUse) {
    // The precision power-up's introduction level is behind the player: its explanation is due.
    App::User()->Regions().FindUniqueIdLevel("city_3")->SetIsCompleted(true);
    // The level is completed before the load, since the power-up controller decides during the
    // load whether an explanation is due.
    RecordingLevelController* controller = LoadWithTutorial(nullptr);
    ASSERT_NE(controller, nullptr);
    auto* tutorial = controller->GetComponent<PowerupTutorial>();
    ASSERT_NE(tutorial, nullptr) << "added by the power-up controller";
    // Slow motion is missing from the list because its own introduction level has not been
    // completed.
    EXPECT_EQ(tutorial->PowerupTutorialList(), std::vector<PowerupData*>{precision});
    EXPECT_FALSE(tutorial->ForceUsePowerup());
    Engine::Time::set_timeScale(1.0f);
    Briefing()->OnStartMission();
    EXPECT_EQ(CloseDialog(), "PRECISION BULLETS");
    EXPECT_TRUE(Hud()->EnablePowerups());
    // Without a forced use, closing the dialog is enough to set the flag. The forced form waits
    // for a won mission instead.
    EXPECT_TRUE(precision->TutorialDone());
    EXPECT_FALSE(slow->TutorialDone()) << "one power-up at a time";
    EXPECT_FALSE(Control()->IsOnTutorial()) << "no forced use";
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(PowerupTutorialTest, NoExplanationIsDueBeforeTheIntroductionLevelNorAfterAllAreDone) {
    ASSERT_NE(LoadWithTutorial(nullptr), nullptr);
    EXPECT_EQ(LevelController::Instance()->GetComponent<PowerupTutorial>(), nullptr) << "no introduction level completed yet";
    // The second half completes the level, so the flag set on the next line is the only thing left
    // that can hold the explanation back.
    App::User()->Regions().FindUniqueIdLevel("city_3")->SetIsCompleted(true);
    precision->SetTutorialDone(true);
    ASSERT_NE(LoadWithTutorial(nullptr), nullptr);
    EXPECT_EQ(LevelController::Instance()->GetComponent<PowerupTutorial>(), nullptr) << "the due one is done";
}

TEST_F(PowerupTutorialTest, ADelayedStartWaitsInGameTimeALossLeavesTheForcedOneToShowAgainAndAWinMarksItDone) {
    RecordingLevelController* controller = LoadWithTutorial({{"_powerupDataId", "powerup_precision"}, {"_showPowerupDelay", 1.0}});
    ASSERT_NE(controller, nullptr);
    // At half speed the 1.0 s delay takes 2 s of real time: 1.6 s of stepping gives 0.8 s of game
    // time, and 0.5 s more gives 1.05 s, just past the delay.
    Engine::Time::set_timeScale(0.5f);
    Briefing()->OnStartMission();
    TestSupport::Driver::StepSeconds(1.6f);
    EXPECT_FALSE(DialogShown()) << "0.8 s of game time: before the delay";
    TestSupport::Driver::StepSeconds(0.5f);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(CloseDialog(), "PRECISION BULLETS");
    ASSERT_NE(Button(precision), nullptr);
    Button(precision)->OnPressed();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f) << "the scale found at the start comes back";
    // The events are thrown by hand, the loss first. The win that follows in the same mission
    // still sets the flag, so the tutorial has to keep listening after a loss.
    EventManager::ThrowEvent(EventManager::EventType::FailMission);
    EXPECT_FALSE(precision->TutorialDone()) << "a loss: shown again next time";
    EventManager::ThrowEvent(EventManager::EventType::WinMission);
    EXPECT_TRUE(precision->TutorialDone());
}

TEST_F(PowerupTutorialTest, APowerupWhoseTutorialIsDoneRemovesTheTutorialAtStart) {
    // Set before the load, because the tutorial checks the flag when it starts and then removes
    // itself from the controller's object.
    precision->SetTutorialDone(true);
    RecordingLevelController* controller = LoadWithTutorial({{"_powerupDataId", "powerup_precision"}});
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetComponent<PowerupTutorial>(), nullptr);
}

TEST_F(PowerupTutorialTest, AForcedIdNamingNoPowerupSkipsTheForcedUseWithOneErrorAndRestoresTheScale) {
    // Announced before the load, so that the error is expected whenever the tutorial logs it. The
    // count at the end makes sure it is logged once and not at every step.
    TestSupport::ExpectError("no power-up item \"powerup_missing\"");
    // The introduction is switched on so that there is still a dialog to close: the freeze and its
    // release are exercised even though no power-up can be found.
    RecordingLevelController* controller = LoadWithTutorial({{"_powerupDataId", "powerup_missing"}, {"_showIntroTutorial", true}});
    ASSERT_NE(controller, nullptr);
    Engine::Time::set_timeScale(1.0f);
    Briefing()->OnStartMission();
    EXPECT_EQ(CloseDialog(), "POWER-UPS");
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "nothing left to wait for: the scale is back";
    EXPECT_TRUE(Hud()->EnablePowerups());
    EXPECT_FALSE(Control()->IsOnTutorial());
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 1);
}

}  // namespace
