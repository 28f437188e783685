/*
 * Drives the startup banner popup with its weapon, currency and starter-pack banners against the
 * hub, using scripted offers and a recording purchase service. The fixture adds test packs and two
 * regions to the content, installs the purchase service before touching the store, and builds the
 * popups under an inactive manager that is woken last. A test then adds banners to the popup,
 * shows a banner kind and steps frames before it reads the popup's state, the logged events or the
 * daily cycle. Accepting a pack leads through the purchase to the gift popup and on to the weapon
 * thanks, while accepting the weapon banner leads to the arsenal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "framework/menu/ui_window_manager.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "platform/purchases/recording_purchase_service.hpp"
#include "store/banners/ui/banner_arsenal.hpp"
#include "store/banners/ui/ui_startup_banner_popup.hpp"
#include "store/banners/ui/ui_startup_currency_banner.hpp"
#include "store/banners/ui/ui_startup_start_pack_banner.hpp"
#include "store/banners/ui/ui_startup_weapon_banner.hpp"
#include "store/iap/iap.hpp"
#include "store/reward_popup.hpp"
#include "store/ui_buy_weapon_thanks.hpp"
#include "tests/store/banners/banners_fixture.hpp"

namespace BannerTests {
namespace {

using namespace Store::Offer::StartupBanner::UI;
using Engine::GameObject;

// The offers as the weapon banner asks them: a scripted best-discount weapon.
class ScriptedOffers final : public Engine::Behaviour, public Hub::IOffers {
public:
    // Null until a test sets best, and a weapon banner then has nothing to show. The other answers
    // are neutral: no one-time weapon, no promotion and the largest date.
    WeaponDatas::WeaponData* BestDiscountWeapon() const override { return best; }
    WeaponDatas::WeaponData* OneTimeOfferWeapon() const override { return nullptr; }
    bool HasPromotion() const override { return false; }
    System::DateTime MinExpireTime() const override { return System::DateTime::MaxValue(); }
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument&) override { return nullptr; }
    void Load(const HVFramework::Core::SaveValuePtr&, HVFramework::Core::SaveDocument&) override {}
    WeaponDatas::WeaponData* best = nullptr;
};

// The gift popup: what it was asked to list, and its button.
class RecordingGift final : public Engine::Behaviour, public Store::IRewardPopup {
public:
    void ShowReward(const RewardsData::Info&) override {}
    // Notes how many items were listed and keeps the handler without running it, so the test
    // itself decides when the button is pressed.
    void ShowItems(const std::vector<ItemDataPack>& items, std::function<void()> click) override {
        shown.push_back(items.size());
        buttonClick = std::move(click);
    }
    // One entry for each showing, holding its item count: {7} means a single showing with seven
    // items.
    std::vector<size_t> shown;
    std::function<void()> buttonClick;
};

// Plays two parts, the arsenal that receives the chosen weapon and the navigator that opens its
// screen, so the weapon test puts the same object into both fields of the banner.
class RecordingArsenal final : public Engine::Behaviour, public IBannerArsenal, public HVFramework::Menu::IMenuNavigator {
public:
    void SetSelectWeapon(WeaponDatas::WeaponData* weapon) override { selected = weapon; }
    void SetSelecetedCategory(WeaponDatas::Category) override {}
    void SetShowSpecial(bool) override {}
    void ShowScreenComponent(Engine::Component* screen) override { shownScreen = screen; }
    WeaponDatas::WeaponData* selected = nullptr;
    Engine::Component* shownScreen = nullptr;
};

class BannerViewTest : public BannerTest {
protected:
    static constexpr const char* kReceiptKey = "banner tests' receipt key";

    void AddContent() override {
        BannerTest::AddContent();
        // Two more regions (numbers 5 and 6), one level each, for the currency tiers.
        std::ifstream profileFile(std::string(KESTROVA_CONTENT_DIR) + "/resources/Profile/ProfileData.json");
        // A file that cannot be opened ends in a parse exception here, not in an empty profile.
        nlohmann::json profile = nlohmann::json::parse(profileFile);
        std::ifstream regionFile(std::string(KESTROVA_CONTENT_DIR) + "/resources/Campaign/Regions/Region5.json");
        const nlohmann::json lastRegion = nlohmann::json::parse(regionFile);
        // The names count from 6 to 7 while the region numbers are 5 and 6, because numbering
        // starts at zero. Both regions are needed for the last two rows of the currency tier test.
        for (int r = 6; r <= 7; ++r) {
            const std::string name = "BannerRegion" + std::to_string(r);
            // A new copy in each pass, so the changes made for one region do not show up in the
            // next. The id and the level lists are replaced, and the other fields stay those of
            // the copied region.
            nlohmann::json region = lastRegion;
            region["fields"]["_uniqueId"] = name;
            region["fields"]["_normalLevelsData"] = {"@Tests/" + name + "Level"};
            // The empty list is written as an explicit array because empty braces would give a
            // JSON null. The one-string braces around it do become arrays with one element.
            region["fields"]["_specialLevelsData"] = nlohmann::json::array();
            region["fields"]["_repetitionLevelsData"] = {"@Tests/" + name + "Repetition"};
            source->Set("resources/Tests/" + name + "Repetition.json",
                        R"({"type": "RepetitionLevelData", "fields": {"_uniqueId": ")" + name +
                            R"(_repetition", "_randomLevels": ["@Campaign/Variants/Region5RandomA"]}})");
            source->Set("resources/Tests/" + name + ".json", region.dump());
            source->Set("resources/Tests/" + name + "Level.json",
                        R"({"type": "NormalLevelData", "fields": {"_uniqueId": ")" + name + R"(_level"}})");
            // Appended behind the regions already in the profile, so the two new ones become the
            // highest. The changed profile is stored once, after the loop, under the path of the
            // shipped one.
            profile["fields"]["_regionData"].push_back("@Tests/" + name);
        }
        source->Set("resources/Profile/ProfileData.json", profile.dump());
        // The breacher's store model, which the shipped content keeps in the weapon's bundle.
        source->Set("resources/WeaponBreacherStore.json",
                    R"({"object": {"name": "WeaponBreacherStore", "components": [{"type": "WeaponStore"}]}})");
        // The pack holds a single entry with an odd amount. That shows how the halved price text
        // rounds, and it also makes the pack unfit as a starter pack, since it has no sixth entry.
        source->Set("resources/Tests/Hard25.json",
                    R"({"type": "Store.StoreItemPackData", "fields": {"_title": "STORE_HARD_PACK_SMALL", "_uniqueId": "tests_hard_25", "_storeInfo": {"_iapId": "kestrova.hard.small"}, "_items": [{"_item": "@Items/HardCurrency", "_amount": 25}]}})");
        // The starter pack's five amounts, then two weapons (the sixth entry is the one shown).
        source->Set("resources/Tests/TwoWeaponStarter.json",
                    R"({"type": "Store.StoreItemPackData", "fields": {"_title": "STORE_STARTER_PACK", "_uniqueId": "tests_starter", "_storeInfo": {"_iapId": "kestrova.starterpack"}, "_allowParialApply": true, "_items": [{"_item": "@Items/SoftCurrency", "_amount": 5000}, {"_item": "@Items/HardCurrency", "_amount": 50}, {"_item": "@Items/PowerupPrecision", "_amount": 3}, {"_item": "@Items/PowerupSlowMotion", "_amount": 3}, {"_item": "@Items/PowerupTargetHelper", "_amount": 3}, {"_item": "@Items/WeaponStormAR", "_amount": 1}, {"_item": "@Items/WeaponBreacher", "_amount": 1}]}})");
    }

    void SetUp() override {
        BannerTest::SetUp();
        // The key and the recording service are installed before IAP::Get() is called, so the
        // store meets them from its first use here. The two frames give it time to come up.
        Platform::SetCurrentReceiptKey(kReceiptKey);
        service = std::make_shared<Platform::RecordingPurchaseService>();
        Platform::SetCurrentPurchaseService(service);
        IAP::Get();
        TestSupport::Driver::StepFrames(2);
        // The hub's offers give way to the scripted ones.
        GameObject* hub = App::Instance()->gameObject();
        // The old offers are found by their interface, not by their class, and destroyed at once.
        // The assert after the loop confirms that the hub now answers with the scripted component.
        for (Engine::Component* c : hub->GetComponents<Engine::Component>())
            if (dynamic_cast<Hub::IOffers*>(c)) Engine::DestroyImmediate(c);
        offers = hub->AddComponent<ScriptedOffers>();
        ASSERT_EQ(App::Offers(), offers);

        // The popups' manager collects its popups when it wakes: the banner popup and one more.
        GameObject* managerObject = GameObject::Create("Popups");
        // The manager's object stays inactive while the popups are put under it. Activating it
        // last wakes the manager when both children are in place; woken earlier, it would collect
        // none of them.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<HVFramework::Menu::UIWindowManager>();
        GameObject* popupObject = GameObject::Create("BannerPopup");
        popupObject->transform()->SetParent(managerObject->transform(), false);
        // Inactive by its own flag, so the popup remains closed when its parent is activated.
        // PopupShown reads this same flag.
        popupObject->SetActive(false);
        popup = popupObject->AddComponent<UIStartupBannerPopup>();
        GameObject* otherObject = GameObject::Create("OtherPopup");
        otherObject->transform()->SetParent(managerObject->transform(), false);
        otherObject->SetActive(false);
        otherPopup = otherObject->AddComponent<HVFramework::Menu::UIPopupWindow>();
        managerObject->SetActive(true);
        gift = GameObject::Create("Gift")->AddComponent<RecordingGift>();
        GameObject* thanksObject = GameObject::Create("WeaponThanks");
        // The thanks window starts hidden in the same way, and the starter-pack test reads its
        // active flag to tell whether a weapon is being thanked for.
        thanksObject->SetActive(false);
        weaponThanks = thanksObject->AddComponent<Kestrova::UI::Menus::UIBuyWeaponThanks>();
    }
    // The base fixture is torn down while the recording service is still the current one. The
    // service and the key are reset afterwards, so neither reaches a later test.
    void TearDown() override {
        BannerTest::TearDown();
        Platform::SetCurrentPurchaseService(nullptr);
        Platform::SetCurrentReceiptKey("");
    }

    // Creates a hidden banner under the popup and links the two in both directions. The popup's
    // list follows the order of the calls, so Banners()[0] is the first one added. The caller
    // fills in the remaining fields before it shows the popup.
    template <class T>
    T* AddBanner(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(popup->transform(), false);
        object->SetActive(false);
        T* banner = object->AddComponent<T>();
        banner->_parentPopup = popup;
        popup->_banners.emplace_back(banner);
        return banner;
    }
    static Engine::UI::Text* NewText(const std::string& name) { return GameObject::Create(name)->AddComponent<Engine::UI::Text>(); }
    bool PopupShown() const { return popup->gameObject()->activeSelf(); }
    // The event is logged for each banner and not for each opening of the popup: two banners shown
    // together count as 2.
    int Shows() const { return analytics->Count("PopupPromo_Show"); }
    template <class T>
    static T* Load(const std::string& name) {
        return Engine::Resources::Load<T>(name);
    }
    // A test pack the hub's store sells.
    static Store::StoreItemPackData* Sold(const std::string& name) {
        auto* pack = Load<Store::StoreItemPackData>(name);
        // Packs that a test buys are registered with the store here. Those that are merely shown
        // or compared come straight from Load.
        App::Store()->Register(*pack);
        return pack;
    }
    // Searches the user's weapons by unique id and gives null when none matches.
    static WeaponDatas::WeaponData* Weapon(const std::string& uniqueId) {
        for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons())
            if (weapon->UniqueId() == uniqueId) return weapon;
        return nullptr;
    }

    std::shared_ptr<Platform::RecordingPurchaseService> service;
    ScriptedOffers* offers = nullptr;
    HVFramework::Menu::UIWindowManager* manager = nullptr;
    UIStartupBannerPopup* popup = nullptr;
    HVFramework::Menu::UIPopupWindow* otherPopup = nullptr;
    RecordingGift* gift = nullptr;
    Kestrova::UI::Menus::UIBuyWeaponThanks* weaponThanks = nullptr;
};

TEST_F(BannerViewTest, AKindWithNothingShowableClosesThePopupAndLogsAndCountsNothing) {
    ReadyForTheCycle();
    AddBanner<UIStartupWeaponBanner>("WeaponBanner");
    AddBanner<UIStartupCurrencyBanner>("CurrencyBanner");
    const int32_t index = control->BannerShowIndex();
    // The two kinds have nothing to show for different reasons. The weapon banner exists, but the
    // scripted offers name no weapon; for the starter pack no banner was added at all. The
    // currency banner present must not step in for either.
    for (StartupBannerType kind : {StartupBannerType::Weapon, StartupBannerType::StartPack}) {
        popup->Show(kind);
        TestSupport::Driver::StepFrames(30);
        EXPECT_FALSE(PopupShown()) << "no discounted sale weapon, no starter-pack banner";
    }
    EXPECT_EQ(Shows(), 0);
    // The index was read before the first attempt, so equality shows that neither of them used up
    // a step of the cycle.
    EXPECT_EQ(control->BannerShowIndex(), index);
    EXPECT_TRUE(control->CanShowBanner()) << "the same day may still offer a banner";
}

TEST_F(BannerViewTest, TwoShowableBannersOfTheKindBothShowAndEachMovesTheDailyCycle) {
    ReadyForTheCycle();
    for (const char* name : {"CurrencyA", "CurrencyB"})
        AddBanner<UIStartupCurrencyBanner>(name)->_offers = {{Load<Store::StoreItemPackData>("Store/HardPackSmall"), nullptr}};
    AddBanner<UIStartupWeaponBanner>("WeaponBanner");
    const int32_t index = control->BannerShowIndex();
    popup->Show(StartupBannerType::Currency);
    TestSupport::Driver::StepFrames(2);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Shows(), 2);
    // Each of the two currency banners moves the index by one, although the popup was opened once.
    EXPECT_EQ(control->BannerShowIndex(), index + 2);
    EXPECT_TRUE(popup->Banners()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(popup->Banners()[1]->gameObject()->activeSelf());
    // The third banner is of the weapon kind, so it stays hidden while the popup shows currency.
    EXPECT_FALSE(popup->Banners()[2]->gameObject()->activeSelf());

    // The back key's way out counts nothing; closing the popup hides every banner.
    popup->Dismiss(true);
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(popup->Banners()[0]->gameObject()->activeSelf());
    EXPECT_EQ(control->DeclineCountsVersion().Get(StartupBannerType::Currency), 0);
}

TEST_F(BannerViewTest, TheCurrencyTierIsTheTopRegionHalvedWithinTheAuthoredTiers) {
    auto* banner = AddBanner<UIStartupCurrencyBanner>("CurrencyBanner");
    auto* small = Load<Store::StoreItemPackData>("Store/HardPackSmall");
    auto* soft = Load<Store::StoreItemPackData>("Store/SoftPackMedium");
    auto* large = Load<Store::StoreItemPackData>("Store/SoftPackLarge");
    // Three offers give the tiers 0, 1 and 2. Halving drops the remainder and the result is held
    // at the last tier: region 1 gives 0, region 5 gives 2, and region 6 would give 3 but takes 2.
    banner->_offers = {{small, nullptr}, {soft, nullptr}, {large, nullptr}};
    struct Case {
        int topRegion, tier;
    } const cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 2}, {5, 2}, {6, 2}};
    User::RegionList& regions = App::User()->Regions();
    for (const Case& c : cases) {
        // Unlocks are never taken back between the cases, so the rows must be in ascending order.
        // For top region 0 the loop does not run, and the assert below confirms that region 0 is
        // the top one from the start.
        for (int r = 1; r <= c.topRegion; ++r) regions.At(r)->Unlock();
        ASSERT_EQ(regions.Top()->Number(), c.topRegion);
        EXPECT_EQ(banner->Tier(), c.tier) << "top region " << c.topRegion;
    }
    EXPECT_EQ(banner->CurrentPack(), large) << "a region beyond the tiers takes the last";
    // The top region is still 6. With two offers left the last tier is 1, so the pack changes to
    // the medium one, and the logged item id follows it.
    banner->_offers.pop_back();
    EXPECT_EQ(banner->CurrentPack(), soft);
    EXPECT_EQ(banner->Parameters().at("Item_Id"), "kestrova.soft.medium");
}

TEST_F(BannerViewTest, TheCurrencyBannerShowsTheOfferAndHalfOfItAsTheOriginalAndAPurchaseThanksAndCloses) {
    ReadyForTheCycle();
    auto* banner = AddBanner<UIStartupCurrencyBanner>("CurrencyBanner");
    GameObject* thumbnail = GameObject::Create("Thumbnail");
    thumbnail->SetActive(false);
    // The pack is registered with the store because this test buys it. The thumbnail was hidden
    // beforehand, so finding it active later shows that the banner switched it on.
    banner->_offers = {{Sold("Tests/Hard25"), thumbnail}};
    banner->_offerAmount = NewText("Offer");
    banner->_originalAmount = NewText("Original");
    banner->_packageTitle = NewText("Title");
    banner->_buyThanks = gift;
    popup->Show(StartupBannerType::Currency);
    TestSupport::Driver::StepFrames(2);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(banner->_offerAmount->text(), "25");
    // Half of 25 is 12.5, and the fraction is dropped.
    EXPECT_EQ(banner->_originalAmount->text(), "12");
    EXPECT_TRUE(thumbnail->activeSelf());
    EXPECT_EQ(Shows(), 1);

    // A cancelled payment leaves the banner open and shows nothing.
    service->ScriptNextPurchase(Platform::RecordingPurchaseService::PurchaseScript::Cancel);
    banner->OnAccept();
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(gift->shown.empty());
    // Read after the cancelled attempt, so the 25 added below can come only from the second one,
    // which runs without a script.
    const int32_t hard = App::User()->HardCurrency();
    banner->OnAccept();
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(gift->shown, std::vector<size_t>{1});
    EXPECT_EQ(App::User()->HardCurrency(), hard + 25);
    TestSupport::Driver::StepFrames(30);
    EXPECT_FALSE(PopupShown());
    // OnAccept ran twice, the cancelled attempt included, yet the showing logs a single accept.
    EXPECT_EQ(analytics->Count("PopupPromo_Accept"), 1) << "one accept event for the showing";
    EXPECT_EQ(analytics->Count("PopupPromo_Cancel"), 0);
}

TEST_F(BannerViewTest, BuyingTheStarterPackThanksForEachWeaponInEntryOrderAndUsesThePackUpForGood) {
    LeaveFirstSession();
    CompleteNormal(4);
    // Makes sure that the cycle itself has arrived at the starter pack. Without this the later
    // check that the type is no longer StartPack could pass without the purchase having changed
    // anything.
    ASSERT_TRUE(control->CanShowBanner());
    ASSERT_EQ(control->BannerType(), StartupBannerType::StartPack);
    auto* banner = AddBanner<UIStartupStartPackBanner>("StartPackBanner");
    banner->_data = Sold("Tests/TwoWeaponStarter");
    banner->_buyThanks = gift;
    banner->_buyWeaponThanks = weaponThanks;
    banner->_rewardBanknote = NewText("Banknote");
    banner->_slowerAmount = NewText("Slower");
    popup->Show(StartupBannerType::StartPack);
    TestSupport::Driver::StepFrames(2);
    ASSERT_TRUE(PopupShown());
    // Five amounts come first, so the weapon on display is the sixth entry, the storm rifle, and
    // not the breacher that follows it.
    EXPECT_EQ(banner->Weapon(), Weapon("weapon_storm"));
    // The soft currency amount of 5000 is written with a thousands separator.
    EXPECT_EQ(banner->_rewardBanknote->text(), "5,000");
    EXPECT_EQ(banner->_slowerAmount->text(), "3");
    EXPECT_EQ(banner->Parameters().at("Item_Id"), "kestrova.starterpack");

    banner->OnAccept();
    TestSupport::Driver::StepFrames(3);
    // The five amounts and the two weapons make seven items, all listed in one showing.
    ASSERT_EQ(gift->shown, std::vector<size_t>{7}) << "every entry of the pack";
    EXPECT_EQ(analytics->Count("PopupPromo_Accept"), 1);
    EXPECT_EQ(analytics->Count("PopupPromo_Cancel"), 0) << "the purchase's decline logs no cancel";
    EXPECT_NE(control->BannerType(), StartupBannerType::StartPack) << "never offered again";
    TestSupport::Driver::StepFrames(30);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(weaponThanks->gameObject()->activeSelf()) << "the weapons are thanked for after the gift";

    std::vector<WeaponDatas::WeaponData*> thanked;
    // The handler is there only if the gift popup was asked to list items. Calling an empty
    // std::function would throw, so the test stops here instead.
    ASSERT_TRUE(gift->buttonClick);
    gift->buttonClick();
    // Two weapons are expected, and the limit of three leaves room for one too many: a surplus
    // thanks would appear as a third entry in the list, and a window that never closed could not
    // hang the test.
    for (int i = 0; i < 3 && weaponThanks->gameObject()->activeSelf(); ++i) {
        // The weapon is noted before Dismiss, because dismissing brings up the next one in the
        // same window.
        thanked.push_back(weaponThanks->Weapon());
        TestSupport::Driver::StepFrames(30);
        weaponThanks->Dismiss();
        TestSupport::Driver::StepFrames(30);
    }
    EXPECT_EQ(thanked, (std::vector{Weapon("weapon_storm"), Weapon("weapon_breacher")}));
    EXPECT_FALSE(weaponThanks->gameObject()->activeSelf());
}

TEST_F(BannerViewTest, AStarterPackWhoseSixthEntryIsNoWeaponIsNotShown) {
    LeaveFirstSession();
    auto* banner = AddBanner<UIStartupStartPackBanner>("StartPackBanner");
    // This pack has one entry, so there is no sixth to take a weapon from. The popup must close
    // again without logging a showing.
    banner->_data = Load<Store::StoreItemPackData>("Tests/Hard25");
    popup->Show(StartupBannerType::StartPack);
    TestSupport::Driver::StepFrames(30);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Shows(), 0);
}

TEST_F(BannerViewTest, TheWeaponBannerCountsDownADiscountWithAnEndAndHidesTheCameraUnderAnotherPopup) {
    ReadyForTheCycle();
    // The weapon's content arrives two frames after the banner shows.
    auto catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
    // The catalogue holds the content back, so the first pass below checks the banner while its 3D
    // weapon is not there yet.
    catalogue->ready = false;
    Levels::SetBundleCatalogue(catalogue);
    // Despite the variable's name this is the breacher, the weapon whose store model AddContent
    // supplies.
    WeaponDatas::WeaponData* storm = Weapon("weapon_breacher");
    storm->SetDiscount(0.3f);
    offers->best = storm;
    auto* banner = AddBanner<UIStartupWeaponBanner>("WeaponBanner");
    GameObject* camera = GameObject::Create("WeaponCamera");
    GameObject* time = GameObject::Create("Time");
    banner->_weaponCamera = camera;
    banner->_timeObject = time;
    banner->_timeText = NewText("TimeText");
    banner->_weaponTitle = NewText("WeaponTitle");
    banner->_discountLabel = NewText("Discount");
    banner->_popupsManager = manager;
    auto* arsenal = GameObject::Create("Arsenal")->AddComponent<RecordingArsenal>();
    GameObject* rifleView = GameObject::Create("RifleView");
    // The view only needs to be a component on an object that can be hidden, so a plain text does.
    // It doubles as the arsenal screen, which is what the navigator must be handed on accept.
    banner->_rifleView = rifleView->AddComponent<Engine::UI::Text>();
    banner->_arsenal = arsenal;
    banner->_control = arsenal;
    banner->_arsenalScreen = banner->_rifleView;

    struct Case {
        std::optional<TimeSpan> end;  // from now; none: the largest date
        // An end two hours ahead shows the countdown. One that passed a minute ago hides it, and
        // so does the largest date, which means that the discount has no end.
        bool shown;
    } const cases[] = {{TimeSpan::FromHours(2), true}, {TimeSpan::FromMinutes(-1), false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        // Read anew in each pass, since the clock may have moved on with the frames stepped
        // before.
        const DateTime local = HVFramework::Core::AppDateTime::LocalNow();
        storm->SetDiscountExpireDate(c.end ? local + *c.end : DateTime::MaxValue());
        TestSupport::Driver::StepFrames(1);
        // The popup is opened in the first pass and stays open. The later passes change the end
        // date under a banner that is already showing, which is why a single showing is counted
        // after the loop.
        if (!PopupShown()) {
            popup->Show(StartupBannerType::Weapon);
            TestSupport::Driver::StepFrames(2);
        }
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(time->activeSelf(), c.shown);
        // Released after the first pass has made its checks; setting it again in the later passes
        // changes nothing.
        catalogue->ready = true;
    }
    TestSupport::Driver::StepFrames(1);
    EXPECT_NE(banner->WeaponStoreInstance(), nullptr) << "the 3D weapon once its content is there";
    EXPECT_EQ(Shows(), 1);
    const auto& show = analytics->Events();
    // The count of one just above guarantees that this loop meets a show event, so its checks
    // cannot be skipped unnoticed.
    for (const auto& e : show)
        if (e.eventId == "PopupPromo_Show") {
            EXPECT_EQ(e.parameters.at("Weapon"), storm->Name());
            EXPECT_FLOAT_EQ(e.parameters.at("Discount").get<float>(), 0.3f);
        }
    // The discount is stored as a fraction and displayed as a percentage: 0.3 becomes 30.
    EXPECT_EQ(banner->_discountLabel->text(), "30% OFF");
    EXPECT_EQ(banner->_weaponTitle->text(), Engine::Localization::Get(storm->Title()) + " " + storm->WeaponCategoryText());
    EXPECT_FALSE(rifleView->activeSelf()) << "the arsenal's own view hides behind the banner";

    EXPECT_TRUE(camera->activeSelf());
    // This popup belongs to the manager that was given to the banner, and that is how the banner
    // learns of it. The camera goes off while it is open and comes back once it is dismissed.
    otherPopup->Show();
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(camera->activeSelf()) << "a second popup stands over the banner";
    otherPopup->Dismiss(true);
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(camera->activeSelf());

    // Accepting buys nothing here: the weapon is selected in the arsenal, its screen is opened,
    // the popup closes and the view hidden behind the banner returns.
    banner->OnAccept();
    TestSupport::Driver::StepFrames(30);
    EXPECT_EQ(arsenal->selected, storm);
    EXPECT_EQ(arsenal->shownScreen, banner->_arsenalScreen.get());
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(rifleView->activeSelf());
    Levels::SetBundleCatalogue(nullptr);
}

}  // namespace
}  // namespace BannerTests
