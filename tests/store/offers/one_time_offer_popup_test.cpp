// The one-time offer popup of the shipped "UIGameUI", driven as the mission runtime does: SetInfo, Show,
// then the player's close, dialog, purchase, back key and arsenal button.
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "store/offers/ui/ui_one_time_offer_popup.hpp"
#include "tests/store/offers/offers_fixture.hpp"
#include "ui/menus/download/ui_item_download_status.hpp"
#include "ui/menus/rifle_view/weapon_store.hpp"

namespace OffersTests {
namespace {

using Kestrova::UI::Menus::UIButtonDialogPopup;
using Store::Offer::UIOneTimeOfferPopup;

// Drives the popup of the real interface scene, with a few resources added from memory. The popup
// and the dialog belong to the loaded scene, so the pointers here do not own them.
class OneTimeOfferPopupTest : public OffersTest {
protected:
    // The breacher's store model, which the shipped content keeps in the weapon's bundle.
    void AddContent() override {
        // Without this resource there would be no model to instantiate for the breacher, and the
        // download test could not see the pending weapon turn into a model.
        source->Set("resources/WeaponBreacherStore.json",
                    R"({"object": {"name": "WeaponBreacherStore", "components": [{"type": "WeaponStore"}]}})");
        // A special level in the fourth region (index 3) that every weapon serves.
        std::ifstream file(std::string(KESTROVA_CONTENT_DIR) + "/resources/Campaign/Regions/Region4.json");
        // The shipped region is read and extended, not written anew, so its other fields and
        // levels stay as they are.
        nlohmann::json region = nlohmann::json::parse(file);
        region["fields"]["_specialLevelsData"].push_back("@Tests/OfferSpecial");
        source->Set("resources/Campaign/Regions/Region4.json", region.dump());
        // A required damage of 0 excludes no weapon. That makes this level the furthest one even
        // for weak weapons, which the usability texts depend on.
        source->Set("resources/Tests/OfferSpecial.json",
                    R"({"type": "SpecialLevelData", "fields": {"_uniqueId": "offer_special", "_missionInfo": {"_weaponRequirements": {"_damage": 0}}}})");
        // The popup in its city layout, with only the texts that layout fills.
        std::string texts;
        // Each child's id has to match a "#Name:Type" reference in the popup's fields below, and
        // its name is what the test looks up later.
        for (const char* name : {"CurrentCity", "UsableUntilCity", "ThumbnailCity", "ThumbnailSpecOps"})
            texts += std::string(texts.empty() ? "" : ", ") + R"({"id": ")" + name + R"(", "name": ")" + name +
                     R"(", "rect": true, "components": [{"type": "Engine.UI.Text"}]})";
        // The object starts inactive, as a hidden popup does, and has just the four texts that the
        // city layout uses. Any access to a text of the other layout would meet an unset
        // reference.
        source->Set("resources/Tests/CityOfferPopup.json",
                    R"({"object": {"name": "CityOfferPopup", "active": false, "rect": true, "components": [{"type": "Store.Offer.UIOneTimeOfferPopup", "fields": {"_alwaysShowCity": true, "_currentCity": "#CurrentCity:Engine.UI.Text", "_usableUntilCity": "#UsableUntilCity:Engine.UI.Text", "_thumbnailCityUsability": "#ThumbnailCity:Engine.UI.Text", "_thumbnailSpecOpsUsability": "#ThumbnailSpecOps:Engine.UI.Text"}}], "children": [)" +
                        texts + "]}}");
        // Region4.json also exists in the shipped content, so this source has to take precedence
        // for the added level to be seen.
        Engine::Content::AddSource(source, 1);
    }
    void SetUp() override {
        OffersTest::SetUp();
        // Additive keeps the scene with the hub and its state loaded beside the interface.
        ASSERT_TRUE(Engine::SceneManager::LoadScene("UIGameUI", Engine::LoadSceneMode::Additive));
        TestSupport::Driver::StepFrames(1);
        // The flag includes inactive objects, which is needed because the popup stays hidden until
        // it is shown.
        popup = Engine::FindObjectOfType<UIOneTimeOfferPopup>(true);
        ASSERT_NE(popup, nullptr) << "the interface scene carries the popup";
        auto* manager = Engine::FindObjectOfType<Kestrova::UI::Game::GameScreen::UIScreenManager>();
        ASSERT_NE(manager, nullptr);
        // The end flows reach the popup through the manager and its interface, so that route has
        // to lead to this same object. The cast makes both sides interface pointers before they
        // are compared.
        ASSERT_EQ(manager->GetPopup<Mission::IOneTimeOfferPopup>(), static_cast<Mission::IOneTimeOfferPopup*>(popup));
        dialog = manager->GetPopup<UIButtonDialogPopup>();
        ASSERT_NE(dialog, nullptr);
    }
    // Presents the breacher at 70 % as the end flows do, with the offer printed for the analytics.
    void Present(WeaponDatas::WeaponData* weapon) {
        // The discount has to be on the weapon before SetInfo, as the popup's texts are about the
        // discounted weapon. The frame at the end lets the popup go through its first update
        // before a test acts on it.
        weapon->SetDiscount(0.7f);
        KestrovaAnalystics::LogOfferPrint(*weapon, Mission::ILevelAnalytics::WeaponOfferSource::OneTimeOffer);
        popup->SetInfo(weapon);
        popup->Show();
        TestSupport::Driver::StepFrames(1);
    }
    bool Shown() const { return popup->gameObject()->activeSelf(); }
    int Logged(const std::string& name) const {
        int n = 0;
        // Adds 1 for each matching event, as the comparison converts to 0 or 1. A count is used
        // because several tests must tell one event from two.
        for (const auto& e : analytics->Events()) n += e.eventId == name;
        return n;
    }
    std::string Text(const std::string& name) const {
        for (Engine::UI::Text* text : popup->gameObject()->GetComponentsInChildren<Engine::UI::Text>(true))
            if (text->gameObject()->name() == name) return text->text();
        return "<none>";
    }
    // 1.6 seconds is longer than the minimum view time, during which the popup ignores close
    // requests and the back key.
    void PastTheViewTime() { TestSupport::Driver::StepSeconds(1.6f); }

    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>();
    UIOneTimeOfferPopup* popup = nullptr;
    UIButtonDialogPopup* dialog = nullptr;
};

TEST_F(OneTimeOfferPopupTest, CloseAsksFirstAndOnlyTheCancelAnswerGivesTheOfferUp) {
    Present(breacher);
    // Too early on purpose: the request must be dropped, not remembered and carried out once the
    // time has passed.
    popup->OnClose();
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "nothing during the minimum view time";
    PastTheViewTime();

    popup->OnClose();
    TestSupport::Driver::StepFrames(1);
    ASSERT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->gameObject()->GetComponentsInChildren<Engine::UI::Text>(true).front()->text(), "GIVE UP THE OFFER?");
    TestSupport::Driver::StepSeconds(0.6f);
    // The dialog asks whether to give the offer up, and its answers are easily read the wrong way
    // round: confirm keeps the offer, and the dialog's close button gives it up.
    dialog->OnConfirm();
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(Shown()) << "keeping the offer";
    EXPECT_FLOAT_EQ(breacher->Discount(), 0.7f);

    popup->OnClose();
    TestSupport::Driver::StepSeconds(0.6f);
    // The second answer. It hides the popup, takes the discount off the weapon and logs one
    // decline, none of which the confirm before it did.
    dialog->OnClose();
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(breacher->Discount(), 0.0f) << "the arsenal shows the full price";
    EXPECT_EQ(Logged("OfferDeclined"), 1);
    EXPECT_EQ(Logged("OfferAccepted"), 0);
}

TEST_F(OneTimeOfferPopupTest, APurchaseThroughItsPanelHidesItAtTheEndOfTheFlowAndIsLoggedOnce) {
    Present(breacher);
    EXPECT_FALSE(popup->OfferCloseAction()) << "nothing to close before a purchase";
    // Owning the weapon is what the popup takes as the purchase, so the shop panel is not needed
    // here.
    breacher->SetAmount(1);
    App::User()->SetSoftCurrency(5);  // a later change while owned adds the action again
    // The action is held in a local variable because hiding the popup clears its own, as the last
    // check shows. The popup does not hide at the purchase itself; the panel's flow has to call
    // this when it is done.
    std::function<void()> close = popup->OfferCloseAction();
    ASSERT_TRUE(close);
    EXPECT_TRUE(Shown()) << "the panel's flow is still running";
    close();
    EXPECT_FALSE(Shown());
    // Two changes happened while the weapon was owned, the amount and the currency, yet the
    // acceptance must be logged once.
    EXPECT_EQ(Logged("OfferAccepted"), 1);
    EXPECT_FALSE(popup->OfferCloseAction()) << "cleared when hidden";
}

TEST_F(OneTimeOfferPopupTest, TheBackKeyHidesItOnceDismissableAndKeepsTheDiscount) {
    Present(breacher);
    // The first press falls within the minimum view time and has no effect. The second, after it,
    // hides the popup.
    PressBack();
    EXPECT_TRUE(Shown()) << "within the minimum view time";
    PastTheViewTime();
    PressBack();
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_FALSE(Shown());
    // Unlike the dialog's cancel answer, the back key is no refusal: the discount stays on the
    // weapon and no decline is logged.
    EXPECT_FLOAT_EQ(breacher->Discount(), 0.7f);
    EXPECT_EQ(Logged("OfferDeclined"), 0);
}

TEST_F(OneTimeOfferPopupTest, TheTextsShowTheDiscountTheWeaponAndAFewUnitsLeft) {
    // The number of units may differ from one opening to the next, so several openings are checked
    // against the range 3 to 6 instead of one fixed value.
    for (int opening = 0; opening < 6; ++opening) {
        Present(breacher);
        EXPECT_EQ(Text("Discount"), "70% OFF");
        // A search for the last match that may start no later than 0 finds the text only at the
        // very beginning, so 0 means "starts with".
        EXPECT_EQ(Text("Content").rfind("TIER 2 ", 0), 0u);
        EXPECT_EQ(Text("ExtraInfo"), "") << "a shotgun shows no usability lines";
        const std::string left = Text("UnitsLeft");
        ASSERT_EQ(left.rfind("Only ", 0), 0u);
        // Skips the five characters of "Only " and reads the digits; stoi stops at the first
        // character after the number. The assertion above makes sure that the prefix is there.
        const int units = std::stoi(left.substr(5));
        EXPECT_GE(units, 3);
        EXPECT_LE(units, 6);
        // Hides the popup directly, without the dialog, so that the next round is a real opening
        // again.
        popup->gameObject()->SetActive(false);
    }
}

TEST_F(OneTimeOfferPopupTest, TheCompactLayoutNamesTheLastCityARifleServesBeyondTheTopRegion) {
    WeaponDatas::WeaponData* hunter = Weapon("weapon_hunter");
    ASSERT_NE(hunter, nullptr);
    // Region numbers start at 0, so this makes the second region the top one. The level added in
    // the region with index 3 then lies beyond it, which the usability line needs.
    App::User()->Regions().At(1)->Unlock();
    ASSERT_EQ(Store::Offer::TopRegionNumber(), 1);
    LevelData* last = hunter->LastUsableSpecOps();
    ASSERT_TRUE(last && last->Region());
    ASSERT_EQ(last->Region()->Number(), 3);
    Present(hunter);
    // Texts count from 1 while the data counts from 0: region 3 is shown as City 4, and the
    // level's number is raised by one in the same way.
    const std::string usable = "Usable until City 4, Spec Ops " + std::to_string(last->Number() + 1);
    // The hunter's tier 1 is below the player's progress tier 2: no current-city line.
    EXPECT_EQ(Text("ExtraInfo"), usable + "\n");
    popup->gameObject()->SetActive(false);
}

TEST_F(OneTimeOfferPopupTest, TheCityLayoutFillsAllFourTextsWhateverTheWeapon) {
    auto* original = Engine::Resources::Load<Engine::GameObject>("Tests/CityOfferPopup");
    ASSERT_NE(original, nullptr);
    // Works on a copy, so the loaded resource keeps its inactive state and empty texts.
    Engine::GameObject* copy = Engine::Instantiate(original);
    auto* city = copy->GetComponent<UIOneTimeOfferPopup>();
    ASSERT_NE(city, nullptr);
    city->SetInfo(breacher);
    city->Show();
    TestSupport::Driver::StepFrames(1);
    // Looks in the copy. The fixture's Text reads the popup of the interface scene, which has
    // texts of its own.
    auto text = [&](const char* name) {
        for (Engine::UI::Text* t : copy->GetComponentsInChildren<Engine::UI::Text>(true))
            if (t->gameObject()->name() == name) return t->text();
        return std::string("<none>");
    };
    LevelData* last = breacher->LastUsableSpecOps();
    ASSERT_NE(last, nullptr);
    // The numbers are taken from the level and raised by one for display, so the expectations
    // follow the content. The breacher, which gets no usability lines in the compact layout, must
    // fill all four texts here.
    const int c = last->Region()->Number() + 1;
    const int sp = last->Number() + 1;
    EXPECT_EQ(text("UsableUntilCity"), "Usable until City " + std::to_string(c) + ", Spec Ops " + std::to_string(sp));
    EXPECT_EQ(text("CurrentCity"), "Strong enough for your City 1");
    EXPECT_EQ(text("ThumbnailCity"), "City <b>" + std::to_string(c) + "</b>");
    EXPECT_EQ(text("ThumbnailSpecOps"), "Spec Ops <b>" + std::to_string(sp) + "</b>");
}

TEST_F(OneTimeOfferPopupTest, AWeaponWithoutContentShowsTheDownloadViewUntilItsModelCanBeMade) {
    auto catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
    // The catalogue has to say "not ready" before the popup is shown, because SetInfo and Show
    // decide whether the model can be made at once.
    catalogue->ready = false;
    Levels::SetBundleCatalogue(catalogue);
    Present(breacher);
    EXPECT_EQ(popup->PendingWeapon(), breacher);
    EXPECT_EQ(popup->WeaponModel(), nullptr);
    // Several frames pass to show that the popup goes on waiting and does not build the model
    // after some delay.
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(popup->WeaponModel(), nullptr);
    // The test and the catalogue's user share one object, so changing the flag is enough and
    // nothing has to be set again. A single frame must then do, which means the popup looks again
    // on its own each frame while a weapon is pending.
    catalogue->ready = true;
    TestSupport::Driver::StepFrames(1);
    ASSERT_NE(popup->WeaponModel(), nullptr) << "the first frame the content is ready";
    EXPECT_EQ(popup->PendingWeapon(), nullptr);
    auto* model = popup->WeaponModel()->GetComponent<Kestrova::UI::Menus::WeaponStore>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Data(), breacher);
    EXPECT_FALSE(model->ShowGroundClip());
    // The parent is checked because a model made outside its slot would exist but not appear in
    // its place in the popup.
    EXPECT_EQ(popup->WeaponModel()->transform()->parent()->gameObject()->name(), "WeaponSlot");
    // The scene may hold more than one download view, so the filter accepts the one directly below
    // the popup. Inactive ones are included, as the view need not be visible any more once the
    // model is there.
    auto* download = Engine::FindObjectOfType<Kestrova::UI::Menus::UIWeaponDownloadStatus>(true, [&](auto& view) {
        return view.gameObject()->transform()->parent() == popup->gameObject()->transform();
    });
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->SelectedWeapon(), breacher);
    Levels::SetBundleCatalogue(nullptr);
}

TEST_F(OneTimeOfferPopupTest, TheArsenalButtonOpensTheMenusAtTheArsenal) {
    int menus = 0;
    auto loaded = App::MenusLoaded().Subscribe([&] { ++menus; });
    Present(breacher);
    int pressed = 0;
    auto more = popup->OnMoreInfoPressed.Subscribe([&] { ++pressed; });
    popup->OnGotoArsenal();
    // The press is reported within the call itself, before any frame has run and thus before the
    // menus have loaded.
    EXPECT_EQ(pressed, 1);
    // Loading the menus takes an unknown number of frames, so the test steps until the event
    // arrives and gives up at the limit of 2000.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return menus > 0; }, 2000));
    auto* arsenal = Engine::GameObject::Find("ArsenalWindow");
    ASSERT_NE(arsenal, nullptr);
    // Being active in the hierarchy also requires active parents, so this fails if the window is
    // switched on inside a closed menu.
    EXPECT_TRUE(arsenal->activeInHierarchy());
}

}  // namespace
}  // namespace OffersTests
