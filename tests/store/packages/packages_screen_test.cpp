// The packages screen (tabs, pages, the rewarded video) and the package goods window (pins of a pack or of
// the piggy bank), on described scenes over the real hub with recording ads, music and menu parts.
#include <gtest/gtest.h>

#include "engine/core/type_builder.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/reward_popup.hpp"
#include "store/ui/packages/packages_neighbours.hpp"
#include "store/ui/packages/ui_package_goods_info_window.hpp"
#include "store/ui/packages/ui_packages.hpp"
#include "tests/store/packages/packages_fixture.hpp"

namespace StoreTests {
namespace {

using namespace Kestrova::UI::Menus;

// Loads a described packages window and works it through its public calls, toggles and buttons.
// LoadPackages builds the scene with the window hidden and keeps pointers to the window, the gift
// popup and the strip. A test then calls Show and reads the result from the window's children
// through Under, PageShown and TabToggle, or from what the recording parts noted. The page and
// goods fixtures below derive from this class but load their own scenes, so there these three
// pointers stay null.
class PackagesScreenTest : public PackagesTest {
protected:

    // Describes one tab. Its fields point at other objects by id, so Tab("Soft", 1, 1) needs a
    // page with the id "pageSoft" and a "strip" object in the same load. The category picks the
    // Catagory value, while num is the number the tab hands to the strip.
    static nlohmann::json Tab(const std::string& name, int category, int num) {
        const nlohmann::json text = {{"type", "Engine.UI.Text"}, {"fields", {{"text", name}}}};
        nlohmann::json mark = Rect("mark" + name, "Mark");
        // The toggle is authored off for every tab, so a tab found on after Show was turned on by
        // the screen and not by the scene.
        return Rect("tab" + name, "Tab" + name,
                    nlohmann::json::array({{{"type", "Engine.UI.Toggle"}, {"fields", {{"isOn", false}}}},
                                           {{"type", "Kestrova.UI.Menus.UIPackagesCatagory"},
                                            {"fields", {{"_packageItemWindow", "#page" + name + ":Kestrova.UI.Menus.UIPackageItemsWindow"},
                                                        {"_category", category}, {"_toggle", "#tab" + name + ":Engine.UI.Toggle"},
                                                        {"_name", "#name" + name + ":Engine.UI.Text"}, {"_graphy", "#mark" + name},
                                                        {"_middleScroll", "#strip:Tests.RecordingStrip"}, {"num", num}}}}}),
                    nlohmann::json::array({Rect("name" + name, "Name", {text}), mark}));
    }
    // A bare page without arrows, grid or list. That is enough for the tab tests, which look at
    // whether the page object is active; scrolling is tested on the fuller page of LoadPage.
    static nlohmann::json Page(const std::string& name) {
        return Rect("page" + name, "Page" + name, nlohmann::json::array({{{"type", "Kestrova.UI.Menus.UIPackageItemsWindow"}}}));
    }
    // The window (hidden) with its four tabs and pages, the video button, the power-up labels and panels.
    void LoadPackages() {
        const nlohmann::json text = {{"type", "Engine.UI.Text"}, {"fields", {{"text", ""}}}};
        // The order of catagoryList matters: a drag of the strip reports a position in this list,
        // so index 3 means the Prop tab. The same navigator object fills both _menus and
        // _packageScreen, which lets a test recognise the opened screen by comparing it with the
        // navigator itself.
        nlohmann::json fields = {
            {"catagoryList", {"#tabSoft:Kestrova.UI.Menus.UIPackagesCatagory", "#tabHard:Kestrova.UI.Menus.UIPackagesCatagory",
                              "#tabSpecial:Kestrova.UI.Menus.UIPackagesCatagory", "#tabProp:Kestrova.UI.Menus.UIPackagesCatagory"}},
            {"_WatchVideoButton", "#video:Engine.UI.Button"}, {"_videoKey", "PackagesWatchVideo"},
            {"_videoText", "#videoText:Engine.UI.Text"}, {"_giftPopup", "#gift:Tests.RecordingGift"},
            {"_scroller", "#strip:Tests.RecordingStrip"}, {"_grayMaterial", "Gray"}, {"_buttonLine", "#line:Engine.UI.Image"},
            {"_packageNum1", "#num1:Engine.UI.Text"}, {"_powerUpDoubleHurt", "@Items/PowerupPrecision"},
            {"_powerUpPanel", "#powerPanel"}, {"_adWallPanel", "#adWall"},
            {"_menus", "#navigator:Tests.RecordingNavigator"}, {"_packageScreen", "#navigator:Tests.RecordingNavigator"}};
        // The children carry names such as "TabHard" and "PageHard", which Under looks up; the
        // lower-case ids are for the field references. Renaming a child here breaks the lookups
        // even though the references still resolve.
        nlohmann::json window = Rect("packages", "Packages", nlohmann::json::array({{{"type", "Kestrova.UI.Menus.UIPackages"}, {"fields", fields}}}),
                                     nlohmann::json::array({Tab("Soft", 1, 1), Tab("Hard", 2, 2), Tab("Special", 3, 3), Tab("Prop", 4, 4),
                                                            Page("Soft"), Page("Hard"), Page("Special"), Page("Prop"),
                                                            Rect("video", "Video", nlohmann::json::array({{{"type", "Engine.UI.Button"}}}),
                                                                 nlohmann::json::array({Rect("videoText", "Text", {text})})),
                                                            Rect("line", "Line", nlohmann::json::array({{{"type", "Engine.UI.Image"}}})),
                                                            Rect("num1", "Num1", {text}), Rect("powerPanel", "PowerPanel"), Rect("adWall", "AdWall")}));
        // The window is authored inactive so that loading does not open it. A test can set the
        // current type or the ads first, and Show is then the moment the window is enabled.
        window["active"] = false;
        LoadObjects("PackagesScreen", {window, Rect("gift", "Gift", nlohmann::json::array({{{"type", "Tests.RecordingGift"}}})),
                                       Rect("strip", "Strip", nlohmann::json::array({{{"type", "Tests.RecordingStrip"}}})),
                                       Rect("navigator", "Navigator", nlohmann::json::array({{{"type", "Tests.RecordingNavigator"}}}))});
        // The search has to include inactive objects because the window is still hidden here. The
        // gift and the strip are active, so a plain lookup by name finds them.
        packages = Engine::FindObjectOfType<UIPackages>(true);
        gift = Engine::GameObject::Find("Gift")->GetComponent<RecordingGift>();
        strip = Engine::GameObject::Find("Strip")->GetComponent<RecordingStrip>();
    }
    // The path is relative to the window, for example "TabHard/Mark". It must name an existing
    // child, since the result of Find is used without a check.
    Engine::GameObject* Under(const std::string& path) const { return packages->transform()->Find(path)->gameObject(); }
    bool PageShown(const std::string& name) const { return Under("Page" + name)->activeSelf(); }
    Engine::UI::Toggle* TabToggle(const std::string& name) const { return Under("Tab" + name)->GetComponent<Engine::UI::Toggle>(); }

    // These are plain pointers into the loaded scene, null until LoadPackages has run. The scene
    // keeps the objects, so nothing here deletes them.
    UIPackages* packages = nullptr;
    RecordingGift* gift = nullptr;
    RecordingStrip* strip = nullptr;
};

// Traces the click count through three ways of changing the tab: 0 after entering, 1 after the
// tap, 2 after the drag. A tab switched on by the window itself while opening must not sound like
// a tap.
TEST_F(PackagesScreenTest, EnteringOnTheHardTabIsSilentAndTappingTheSoftTabClicksOnceAndSwitchesPages) {
    Hub::StandInMenuMusic& music = RecordingMusic();
    LoadPackages();
    packages->Show();
    EXPECT_EQ(music.buttonClicks, 0);
    EXPECT_TRUE(PageShown("Hard"));
    EXPECT_FALSE(PageShown("Soft"));
    EXPECT_TRUE(TabToggle("Hard")->isOn());
    // The expected 2 is the num of the Hard tab, so the strip is told a number that counts from
    // one, unlike the index its own callback reports.
    EXPECT_EQ(strip->clicks, std::vector<int>{2}) << "the strip centres the current tab";

    // Setting the toggle runs the same change handling as a tap. The test never turns the Hard
    // toggle off, so finding it off afterwards shows that the screen did so.
    TabToggle("Soft")->set_isOn(true);  // as a tap does
    EXPECT_EQ(music.buttonClicks, 1);
    EXPECT_EQ(packages->CurrentType(), Catagory::SoftCurrency);
    EXPECT_TRUE(PageShown("Soft"));
    EXPECT_FALSE(PageShown("Hard"));
    EXPECT_FALSE(TabToggle("Hard")->isOn());
    EXPECT_FALSE(Under("TabHard/Mark")->activeSelf());
    EXPECT_TRUE(Under("TabSoft/Mark")->activeSelf());
    EXPECT_TRUE(Under("AdWall")->activeSelf());

    // A drag of the strip ending on the fourth tab turns it on: the consumables show the power-up panel.
    ASSERT_TRUE(strip->choiceMove);
    // The callback counts from zero: 3 is the fourth entry of catagoryList, the Prop tab. The
    // click count rising to 2 shows that a drag goes through the same switch as a tap.
    strip->choiceMove(3);
    EXPECT_EQ(music.buttonClicks, 2);
    EXPECT_TRUE(PageShown("Prop"));
    EXPECT_TRUE(Under("PowerPanel")->activeSelf());
    EXPECT_FALSE(Under("AdWall")->activeSelf());
    // With four tabs the valid indices are 0 to 3, so 4 is the first one out of range. The screen
    // has to ignore it and stay on Prop.
    strip->choiceMove(4);  // past the last tab: nothing
    EXPECT_EQ(packages->CurrentType(), Catagory::Prop);
}

// With n power-ups at the start, the label reads n, then n + 2 after the first change. Once the
// window is hidden the count goes on to n + 3 while the label stays at n + 2.
TEST_F(PackagesScreenTest, APowerUpCountChangeRefreshesTheLabelWhileEnabled) {
    LoadPackages();
    // This is the asset that _powerUpDoubleHurt refers to. The test depends on both sharing one
    // instance, as the change made here has to reach the window.
    auto* precision = Engine::Resources::Load<Player::Powerup::PowerupData>("Items/PowerupPrecision");
    ASSERT_NE(precision, nullptr);
    packages->Show();
    const std::string before = Text(packages->_packageNum1);
    EXPECT_EQ(before, std::to_string(precision->LongAmount()));
    precision->AddLongAmount(2);
    EXPECT_EQ(Text(packages->_packageNum1), std::to_string(precision->LongAmount()));
    // Deactivating the window must end its listening to the count. The change of 1 that follows
    // makes the stale label differ from the real amount, which an unchanged count could not show.
    packages->gameObject()->SetActive(false);
    precision->AddLongAmount(1);
    EXPECT_NE(Text(packages->_packageNum1), std::to_string(precision->LongAmount())) << "no refresh while hidden";
}

// Each case opens the window afresh on one tab, plays one video and compares three things: the
// change in the profile, the reward handed to the gift popup and the state of the button
// afterwards.
TEST_F(PackagesScreenTest, AVideoGivesTheFreeAmountOfTheCurrentTabAndAFailedOneNothing) {
    // The soft and hard fields are the expected gains from one video, not balances. Both are zero
    // when the video is not watched to the end.
    struct Case {
        const char* name;
        Catagory tab;
        bool watched;
        int64_t soft;
        int32_t hard;
    };
    // The special offer tab pays the same single unit of hard currency as the hard tab, while the
    // soft tab pays 500 soft. The failed case uses the soft tab, so a reward paid by mistake would
    // show up as 500.
    const std::vector<Case> cases = {{"special offer", Catagory::SpecialOffer, true, 0, 1},
                                     {"soft", Catagory::SoftCurrency, true, 500, 0},
                                     {"hard", Catagory::HardCurrency, true, 0, 1},
                                     {"failed", Catagory::SoftCurrency, false, 0, 0}};
    Hub::StandInAdsControl& ads = RecordingAds();
    // A video must be ready before the window is shown, as the test expects the button to be
    // usable right after Show.
    ads.rewardedVideoReady = true;
    LoadPackages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is still active from the previous case. Hiding it first makes the next Show
        // enable it again, and the type has to be set in between for it to open on that tab.
        packages->gameObject()->SetActive(false);
        packages->SetCurrentType(c.tab);
        packages->Show();
        EXPECT_TRUE(packages->_WatchVideoButton->interactable());
        EXPECT_EQ(Text(packages->_videoText), Engine::Localization::Get("PackagesWatchVideo"));
        // The recorder keeps its rewards from case to case, so without this the later size check
        // would count earlier gifts too.
        gift->rewards.clear();
        // The balances carry over between cases, so gains are measured from here. After the soft
        // case the profile holds 500 more, and the hard case must still see a soft gain of 0.
        const int64_t soft = Profile().SoftCurrency();
        const int32_t hard = Profile().HardCurrency();
        ads.scriptedVideos = {c.watched};
        packages->_WatchVideoButton->onClick.Invoke();
        // The result of the video is looked at after one frame, so balances and popup must not be
        // checked straight after the click.
        TestSupport::Driver::StepFrames(1);
        EXPECT_EQ(ads.videoAsks.back(), 3) << "the Shop placement";
        EXPECT_EQ(Profile().SoftCurrency() - soft, c.soft);
        EXPECT_EQ(Profile().HardCurrency() - hard, c.hard);
        // A failed video must not open the popup with an empty reward, so the count is 0 there and
        // not 1. The assertion also guards the access to rewards[0] below.
        ASSERT_EQ(gift->rewards.size(), c.watched ? 1u : 0u);
        if (c.watched) {
            EXPECT_EQ(gift->rewards[0].SoftCurrency(), c.soft);
            EXPECT_EQ(gift->rewards[0].HardCurrency(), c.hard);
        }
        EXPECT_TRUE(packages->_WatchVideoButton->interactable());
    }
    // Once no further video can show the line turns grey and the button stays off.
    ads.scriptedVideos = {true};
    // The click comes while a video is still ready, so it is accepted. Readiness is withdrawn
    // afterwards, which makes the window find no further video when it handles the result.
    packages->_WatchVideoButton->onClick.Invoke();
    ads.rewardedVideoReady = false;
    // Needs the click above to have left an entry in pendingVideos, as back() is not valid on an
    // empty list. The frame must come after this line, so that the outcome is set before it is
    // handled.
    ads.pendingVideos.back().first = true;
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(packages->_buttonLine->material(), "Gray");
    EXPECT_FALSE(packages->_WatchVideoButton->interactable());
}

// The two open calls set the type and ask the navigator for a screen, without touching the window.
// The recording navigator enables nothing, which is why the window stays hidden.
TEST_F(PackagesScreenTest, OpeningOnACategorySetsItAndShowsThePackagesScreen) {
    LoadPackages();
    auto* navigator = Engine::GameObject::Find("Navigator")->GetComponent<RecordingNavigator>();
    packages->OpenRmbPackage();
    EXPECT_EQ(packages->CurrentType(), Catagory::SoftCurrency);
    EXPECT_FALSE(packages->gameObject()->activeSelf()) << "the window refreshes once the screen enables it";
    packages->OpenGoldPackage();
    EXPECT_EQ(packages->CurrentType(), Catagory::HardCurrency);
    // Two entries stand for the two open calls. Both are the navigator because the scene set that
    // object as _packageScreen.
    EXPECT_EQ(navigator->screens, (std::vector<Engine::Component*>{navigator, navigator}));
}

// ---- pages ----

class PackagePageTest : public PackagesScreenTest {
protected:
    // A page of `cards` cards in a scroll view wider than its viewport, arrows authored hidden.
    UIPackageItemsWindow* LoadPage(const std::string& scene, int cards) {
        // Ids carry the scene name because one test loads several pages in a row. Without the
        // prefix "ThreeGrid" and "FiveStartGrid" would both be "Grid" and the references would be
        // ambiguous.
        nlohmann::json grid = Rect(scene + "Grid", "Grid");
        // The grid has to overflow the list, or a normalized position such as 0.5 would not stand
        // for a real scroll offset.
        grid["rectTransform"]["sizeDelta"] = {1000, 100};
        for (int i = 0; i < cards; ++i) grid["children"].push_back(Rect(scene + "Card" + std::to_string(i), "Card" + std::to_string(i)));
        nlohmann::json list = Rect(scene + "List", "List",
                                   nlohmann::json::array({{{"type", "Engine.UI.ScrollRect"}, {"fields", {{"content", "#" + scene + "Grid"}}}}}),
                                   nlohmann::json::array({grid}));
        nlohmann::json left = Rect(scene + "Left", "Left"), right = Rect(scene + "Right", "Right");
        // Both arrows start hidden, so an arrow seen in a test was switched on by the page.
        left["active"] = right["active"] = false;
        nlohmann::json page = Rect(scene, scene,
                                   nlohmann::json::array({{{"type", "Kestrova.UI.Menus.UIPackageItemsWindow"},
                                                           {"fields", {{"_leftArrow", "#" + scene + "Left"}, {"_rightArrow", "#" + scene + "Right"},
                                                                       {"_currencyGrid", "#" + scene + "Grid"},
                                                                       {"_gamesItemList", "#" + scene + "List:Engine.UI.ScrollRect"}}}}}),
                                   nlohmann::json::array({list, left, right}));
        LoadObjects(scene, {page});
        return Engine::GameObject::Find(scene)->GetComponent<UIPackageItemsWindow>();
    }
};

// At 0.05 the page counts as at its start and at 0.95 as at its end, so the arrow pointing that
// way is off. Five cards at 0.5 show both arrows; three cards show none, even at 0.05, where five
// would show the right one.
TEST_F(PackagePageTest, ArrowsFollowTheScrollOnlyPastThreeCards) {
    struct Case {
        const char* scene;
        int cards;
        float scroll;
        bool left, right;
    };
    const std::vector<Case> cases = {{"Three", 3, 0.05f, false, false}, {"FiveStart", 5, 0.05f, false, true},
                                     {"FiveMiddle", 5, 0.5f, true, true}, {"FiveEnd", 5, 0.95f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        UIPackageItemsWindow* page = LoadPage(c.scene, c.cards);
        ASSERT_NE(page, nullptr);
        page->_gamesItemList->set_normalizedPosition({c.scroll, 0});
        // The arrows follow the scroll on a frame, so one has to pass between moving the list and
        // reading them.
        TestSupport::Driver::StepFrames(1);
        EXPECT_EQ(page->_leftArrow->activeSelf(), c.left);
        EXPECT_EQ(page->_rightArrow->activeSelf(), c.right);
    }
}

TEST_F(PackagePageTest, ShowingAPageRewindsItsScroll) {
    UIPackageItemsWindow* page = LoadPage("Rewind", 5);
    // Starting from 0.7 matters: a list already at 0 would pass the last check without any rewind.
    page->_gamesItemList->set_normalizedPosition({0.7f, 0});
    page->Show(false);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    page->Show(true);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(page->_gamesItemList->normalizedPosition().x, 0.0f);
}

// ---- goods window ----

class GoodsWindowTest : public PackagesScreenTest {
protected:
    // The base set-up comes first, then the pack is registered so that LoadGoods can refer to it
    // as "@Tests/Mixed". Weapons and other goods alternate in it on purpose, otherwise a window
    // that never sorted would pass the order test.
    void SetUp() override {
        PackagesScreenTest::SetUp();
        Pack("Mixed", {{"@Items/PowerupPrecision", 3}, {"@Items/WeaponBreacher", 1}, {"@Items/SoftCurrency", 4000}, {"@Items/WeaponHunter", 1}});
    }
    // Builds the window around a card for the given pack, which must be registered beforehand. The
    // pig card and the buy panel sit in the same window, so a test can switch between pack and
    // piggy bank without loading again.
    void LoadGoods(const std::string& pack) {
        const nlohmann::json text = {{"type", "Engine.UI.Text"}, {"fields", {{"text", ""}}}};
        const nlohmann::json image = {{"type", "Engine.UI.Image"}};
        nlohmann::json pin = Rect("pin", "Pin",
                                  nlohmann::json::array({{{"type", "Engine.UI.Canvas"}}, image, {{"type", "Engine.UI.Button"}},
                                                         {{"type", "Kestrova.UI.Menus.UIGoodsInfoPin"},
                                                          {"fields", {{"_goodsBgIcon", "#pin:Engine.UI.Image"}, {"_mount", "#pinMount:Engine.UI.Text"},
                                                                      {"_icon", "#pinIcon:Engine.UI.Image"}, {"_weaponIcon", "#pinWeaponIcon:Engine.UI.Image"},
                                                                      {"_plusIcon", "#pinPlus"}, {"_regionNum", "#pinRegion:Engine.UI.Text"},
                                                                      {"_weaponName", "#pinName:Engine.UI.Text"}, {"_regionObject", "#pinRegionGroup"},
                                                                      {"_regionPass", "#pinPass"}, {"_bigBg", "Big"}, {"_smallBg", "Small"},
                                                                      {"_button", "#pin:Engine.UI.Button"}, {"_modPopup", "#bubble:Tests.RecordingBubble"},
                                                                      {"_shoppingMall", "#shop:Tests.RecordingShop"}}}}}),
                                  nlohmann::json::array({Rect("pinMount", "Mount", {text}), Rect("pinIcon", "Icon", {image}),
                                                         Rect("pinWeaponIcon", "WeaponIcon", {image}), Rect("pinPlus", "Plus"),
                                                         Rect("pinRegionGroup", "RegionGroup", nlohmann::json::array(),
                                                              nlohmann::json::array({Rect("pinRegion", "Region", {text}), Rect("pinPass", "Pass")})),
                                                         Rect("pinName", "Name", {text})}));
        // The pin is the template named by _goodsItem. It is authored hidden, so a visible pin is
        // one the window has filled and turned on.
        pin["active"] = false;
        nlohmann::json region = Rect("region", "Region");
        // The height of 293 is also the height the tests expect of a weapon pin.
        region["rectTransform"]["sizeDelta"] = {900, 293};
        nlohmann::json fields = {{"_titleName", "#title:Engine.UI.Text"}, {"_goodsGrid", "#goods"}, {"_goodsItem", "#pin"},
                                 {"_packageGrid", {"#card"}}, {"_buyPanel", "#panel:Kestrova.UI.Menus.Buy.UIBuyPanel"},
                                 {"_regionRect", "#region"}, {"_originPack", "#card:Kestrova.UI.Menus.UIStoreItemPack"},
                                 {"_originPig", "#pig:Tests.PigCard"}, {"_piggerBankObject", "#pigObject"}};
        nlohmann::json window = Rect("goodsWindow", "GoodsWindow",
                                     nlohmann::json::array({{{"type", "Engine.UI.Canvas"}}, {{"type", "Kestrova.UI.Menus.UIPackageGoodsInfoWindow"}, {"fields", fields}}}),
                                     nlohmann::json::array({Rect("title", "Title", {text}), Rect("goods", "Goods"), region,
                                                            Rect("panel", "Panel", nlohmann::json::array({{{"type", "Kestrova.UI.Menus.Buy.UIBuyPanel"}}})),
                                                            CardJson("card", pack, "@Tests/Ref1000", false),
                                                            Rect("pig", "Pig", nlohmann::json::array({{{"type", "Tests.PigCard"}}})),
                                                            Rect("pigObject", "PigObject"), pin}));
        window["active"] = false;
        // The card names this pack as its reference, so it has to exist before LoadObjects
        // resolves the fields.
        Pack("Ref1000", {{"@Items/SoftCurrency", 1000}});
        LoadObjects("Goods", {window, Rect("bubble", "Bubble", nlohmann::json::array({{{"type", "Tests.RecordingBubble"}}})),
                              Rect("shop", "Shop", nlohmann::json::array({{{"type", "Tests.RecordingShop"}}}))});
        goods = Engine::FindObjectOfType<UIPackageGoodsInfoWindow>(true);
    }
    static Engine::Vector2 Size(UIGoodsInfoPin* pin) {
        return dynamic_cast<Engine::RectTransform*>(pin->gameObject()->transform())->sizeDelta();
    }

    UIPackageGoodsInfoWindow* goods = nullptr;
};

// The authored order is precision, breacher, soft currency, hunter. The pins must read breacher,
// hunter, precision, soft currency: weapons move to the front, and within both groups the authored
// order is kept.
TEST_F(GoodsWindowTest, APackShowsItsWeaponsFirstWithTheirTierAndTheRestInAuthoredOrder) {
    LoadGoods("@Tests/Mixed");
    goods->Show();
    const std::vector<UIGoodsInfoPin*> pins = goods->Pins();
    ASSERT_EQ(pins.size(), 4u);
    EXPECT_EQ(goods->GoodInfoAmount(), 4);
    EXPECT_EQ(Text(goods->_titleName), Engine::Localization::Get("STORE_SOFT_PACK_SMALL"));
    EXPECT_EQ(goods->_buyPanel->Item(), goods->_originPack->Data());
    EXPECT_EQ(goods->NowType(), PackageType::package);
    for (size_t i = 0; i < pins.size(); ++i) EXPECT_TRUE(pins[i]->gameObject()->activeSelf()) << i;

    struct Weapon {
        size_t pin;
        const char* region;
        bool usable;
    };
    // The new game's progress reaches tier 1: the hunter is usable, the breacher (tier 2) is not.
    for (const Weapon& w : std::vector<Weapon>{{0, "R2", false}, {1, "R1", true}}) {
        SCOPED_TRACE(w.region);
        UIGoodsInfoPin* pin = pins[w.pin];
        ASSERT_NE(dynamic_cast<WeaponDatas::WeaponData*>(pin->ItemData().Item()), nullptr);
        EXPECT_EQ(Size(pin).x, 520);
        EXPECT_EQ(Size(pin).y, 293);
        EXPECT_EQ(Text(pin->_regionNum), w.region);
        // A usable weapon has its tier in dark brown, 89, 42, 0 out of 255, and one out of reach
        // in orange, 255, 165, 31. Channels run from 0 to 1, so 89 becomes about 0.349, hence the
        // float comparison.
        const Engine::Color expected = w.usable ? Engine::Color(89 / 255.0f, 42 / 255.0f, 0, 1) : Engine::Color(1, 165 / 255.0f, 31 / 255.0f, 1);
        EXPECT_FLOAT_EQ(pin->_regionNum->color().r, expected.r);
        EXPECT_FLOAT_EQ(pin->_regionNum->color().g, expected.g);
        EXPECT_FLOAT_EQ(pin->_regionNum->color().b, expected.b);
        EXPECT_EQ(pin->_regionPass->activeSelf(), w.usable);
        EXPECT_TRUE(pin->_regionObject->activeSelf());
        // A weapon pin shows its tier in place of an amount, so the amount label is off although
        // the pack lists an amount of 1.
        EXPECT_FALSE(pin->_mount->gameObject()->activeSelf());
        EXPECT_EQ(pin->_goodsBgIcon->sprite(), "Big");
    }
    EXPECT_EQ(pins[2]->ItemData().Item()->UniqueId(), Engine::Resources::Load<LongItemData>("Items/PowerupPrecision")->UniqueId());
    EXPECT_EQ(Text(pins[2]->_mount), "3");
    EXPECT_EQ(Text(pins[3]->_mount), "4000");
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(Size(pins[i]).x, 187);
        EXPECT_FALSE(pins[i]->_regionObject->activeSelf());
        EXPECT_EQ(pins[i]->_goodsBgIcon->sprite(), "Small");
    }
    EXPECT_TRUE(pins[2]->_plusIcon->activeSelf());
    EXPECT_FALSE(pins[3]->_plusIcon->activeSelf()) << "the last pin has no plus";
}

// Pin 0 holds a weapon and goes to the shop's weapon view; pin 3 holds the soft currency and opens
// the bubble. The empty bubble list after the first tap shows that a weapon does not do both.
TEST_F(GoodsWindowTest, PinTapsOpenTheWeaponViewOrTheHighlightedBubble) {
    LoadGoods("@Tests/Mixed");
    goods->Show();
    const std::vector<UIGoodsInfoPin*> pins = goods->Pins();
    auto* shop = Engine::GameObject::Find("Shop")->GetComponent<RecordingShop>();
    auto* bubble = Engine::GameObject::Find("Bubble")->GetComponent<RecordingBubble>();
    pins[0]->_button->onClick.Invoke();
    ASSERT_EQ(shop->weapons.size(), 1u);
    EXPECT_EQ(shop->weapons[0], pins[0]->ItemData().Item());
    EXPECT_TRUE(bubble->titles.empty());

    pins[3]->_button->onClick.Invoke();
    ASSERT_EQ(bubble->titles.size(), 1u);
    auto* canvas = pins[3]->gameObject()->GetComponent<Engine::UI::Canvas>();
    // While the bubble is open the tapped pin sorts on its own layer, so it can stand out from the
    // rest of the window.
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "UI After Particle");
    EXPECT_EQ(canvas->sortOrder, 10);
    // Runs the close callback the pin gave to the bubble. It has to undo the highlight, or the pin
    // would stay raised after the bubble is gone.
    bubble->close();
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortOrder, 0);
}

TEST_F(GoodsWindowTest, ThePiggyBankViewShowsOnePinOfTheStoredAmountAndBindsTheCurrentTier) {
    auto* bank = dynamic_cast<Store::PiggyBank::PiggyBankIndicator*>(App::PiggyBankIndicator());
    ASSERT_NE(bank, nullptr);
    HVFramework::Core::SaveDocument document;
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    auto content = std::make_shared<HVFramework::Core::SaveObject>();
    content->Set("CurrentAmount", 120);
    // The amount sits one level down, in a "PiggyBank" object inside the record. The bank is
    // loaded before the window opens, so the pin can show 120.
    record->Set("PiggyBank", content);
    bank->Load(record, document);
    ASSERT_EQ(bank->CurrentAmount(), 120);
    LoadGoods("@Tests/Mixed");
    goods->Show();  // the pack first: four pins exist
    // The window must be hidden before its type changes, so that the second Show enables it again
    // and refills the pins.
    goods->gameObject()->SetActive(false);
    goods->SetNowType(PackageType::piggy);
    goods->Show();
    EXPECT_EQ(goods->NowType(), PackageType::piggy);
    EXPECT_EQ(goods->_buyPanel->Item(), bank->GetCurrentTier());
    EXPECT_EQ(Text(goods->_titleName), Engine::Localization::Get("PackagesWatchVideo"));
    const std::vector<UIGoodsInfoPin*> pins = goods->Pins();
    // The count is still 4 because pins are kept and reused: the first is refilled with 120 and
    // the other three are hidden. Code that walks Pins() must therefore not take its size for the
    // number of goods on view.
    ASSERT_EQ(pins.size(), 4u);
    EXPECT_TRUE(pins[0]->gameObject()->activeSelf());
    EXPECT_EQ(Text(pins[0]->_mount), "120");
    EXPECT_FALSE(pins[0]->_plusIcon->activeSelf());
    for (size_t i = 1; i < pins.size(); ++i) EXPECT_FALSE(pins[i]->gameObject()->activeSelf()) << i;
}

}  // namespace
}  // namespace StoreTests
