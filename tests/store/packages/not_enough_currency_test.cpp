// The not-enough-currency popup completed: the first covering pack of its list, the video that may bring
// the balance over the amount, the packages screen with the shortage, and asking friends.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.hpp"
#include "store/ui/ui_buy_not_enough_currency.hpp"
#include "tests/store/packages/packages_fixture.hpp"

namespace StoreTests {
namespace {

using Kestrova::UI::Menus::UIBuyNotEnoughCurrency;

// Stands in for the page scroller with a fixed page size. Its other methods do nothing, so no
// result here depends on scrolling.
class FixedCenter final : public Engine::Behaviour, public IPageCenterScroller {
public:
    int ShowNum() const override { return showNum; }
    void SetTargetIndex(int) override {}
    int CurCenterChildIndex() const override { return 0; }
    void ResetChildPos() override {}
    void SetOnSalePageChanged(std::function<void()>) override {}
    // Makes showNum a field that scene data could set; the scenes here leave it out and get the
    // default of 3.
    static void Reflect(auto& t) { t.Field("showNum", &FixedCenter::showNum); }
    int showNum = 3;
};

class NotEnoughCurrencyTest : public PackagesTest {
protected:
    void SetUp() override {
        PackagesTest::SetUp();
        // The type has to be registered before Load, because the scene names it as a string.
        Engine::RegisterType<FixedCenter>("Tests.FixedCenter");
        // The packs are written before Load as well, since the cards refer to them as
        // "@Tests/Coins1000" and so on. They have no product, and the amounts rise along each
        // list, which the choice of the first covering pack is measured against.
        for (int amount : {1000, 2500, 6000}) Pack("Coins" + std::to_string(amount), {{"@Items/SoftCurrency", amount}});
        for (int amount : {5, 20}) Pack("Gems" + std::to_string(amount), {{"@Items/HardCurrency", amount}});
        Load();
    }
    // A list: two leading children (the second authored hidden), then cards, with a plain child after the
    // first card.
    static nlohmann::json List(const std::string& id, const std::vector<std::string>& packs) {
        // Ids begin with the list's id so that the two lists in one scene don't clash, while the
        // plain names "Lead1", "Lead2" and "Plain" repeat and are told apart by path.
        nlohmann::json hidden = Rect(id + "Lead2", "Lead2");
        hidden["active"] = false;
        nlohmann::json children = nlohmann::json::array({Rect(id + "Lead1", "Lead1"), hidden});
        for (size_t i = 0; i < packs.size(); ++i) {
            // A card's name is the list's id plus the pack's, for example "coinsCoins1000". The
            // coins list becomes Lead1, Lead2, coinsCoins1000, Plain, coinsCoins2500,
            // coinsCoins6000, an order the expected values below rely on.
            children.push_back(CardJson(id + packs[i], "@Tests/" + packs[i], "", false));
            if (i == 0) children.push_back(Rect(id + "Plain", "Plain"));
        }
        return Rect(id, id, nlohmann::json::array(), children);
    }
    // The button and canvas group are the two parts the cases read: whether the video can be
    // pressed, and how faded it looks.
    static nlohmann::json Video(const std::string& id) {
        return Rect(id, id, nlohmann::json::array({{{"type", "Engine.UI.Button"}}, {{"type", "Engine.UI.CanvasGroup"}}}));
    }
    void Load() {
        const nlohmann::json text = {{"type", "Engine.UI.Text"}, {"fields", {{"text", ""}}}};
        // In these references "#" names an object of the same scene, with the component wanted
        // after the colon, and no colon means the object itself. Every id used here must therefore
        // be among the objects loaded below.
        nlohmann::json fields = {
            {"_title", "#title:Engine.UI.Text"}, {"_softCurrencyTitleText", "NotEnoughSoftCurrencyTitle"},
            {"_hardCurrencyTitleText", "NotEnoughHardCurrencyTitle"}, {"_needAmountLabel", "#amount:Engine.UI.Text"},
            {"_control", "#navigator:Tests.RecordingNavigator"}, {"_packs", "#packages:Kestrova.UI.Menus.UIPackages"},
            {"_rmbShop", "#rmbPage:Kestrova.UI.Menus.UIPackageItemsWindow"}, {"_goldShop", "#goldPage:Kestrova.UI.Menus.UIPackageItemsWindow"},
            {"_watchSoftVideo", "#softVideo"}, {"_watchHardVideo", "#hardVideo"}, {"_friendMenuScreen", "#friendsScreen:Tests.RecordingGift"},
            {"_uiFriendMenu", "#friends:Kestrova.UI.Menus.UIFriendsMenu"}, {"_coinListWindow", "#coins"}, {"_diamondListWindow", "#gems"},
            {"_giftPopup", "#gift:Tests.RecordingGift"}};
        nlohmann::json popup = Rect("popup", "NotEnough", nlohmann::json::array({{{"type", "Kestrova.UI.Menus.UIBuyNotEnoughCurrency"}, {"fields", fields}}}),
                                    nlohmann::json::array({Rect("title", "Title", {text}), Rect("amount", "Amount", {text}),
                                                           List("coins", {"Coins1000", "Coins2500", "Coins6000"}), List("gems", {"Gems5", "Gems20"}),
                                                           Video("softVideo"), Video("hardVideo")}));
        // Starts closed, so that it opens through Show with a currency and an amount already
        // given.
        popup["active"] = false;
        // The packages window's soft page holds the same three coin packs; it shows three at once.
        auto page = [](const std::string& id, const std::vector<std::string>& packs) {
            // Builds one page: a grid of cards, with the scroller and the items window on the page
            // object itself, which is why _scrollCenter refers back to the page's own id.
            nlohmann::json grid = Rect(id + "Grid", "Grid");
            for (const std::string& pack : packs) grid["children"].push_back(CardJson(id + pack, "@Tests/" + pack, "", false));
            return Rect(id, id,
                        nlohmann::json::array({{{"type", "Tests.FixedCenter"}},
                                               {{"type", "Kestrova.UI.Menus.UIPackageItemsWindow"},
                                                {"fields", {{"_currencyGrid", "#" + id + "Grid"}, {"_scrollCenter", "#" + id + ":Tests.FixedCenter"}}}}}),
                        nlohmann::json::array({grid}));
        };
        nlohmann::json packages = Rect("packages", "Packages",
                                       nlohmann::json::array({{{"type", "Kestrova.UI.Menus.UIPackages"},
                                                               {"fields", {{"_menus", "#navigator:Tests.RecordingNavigator"},
                                                                           {"_packageScreen", "#gift:Tests.RecordingGift"}}}}}),
                                       nlohmann::json::array({page("rmbPage", {"Coins1000", "Coins2500", "Coins6000"}), page("goldPage", {"Gems5", "Gems20"})}));
        packages["active"] = false;
        // All objects go into one scene because the popup, the packages window and the navigator
        // refer to each other by id.
        LoadObjects("NotEnough", {popup, packages, Rect("gift", "Gift", nlohmann::json::array({{{"type", "Tests.RecordingGift"}}})),
                                  Rect("friendsScreen", "FriendsScreen", nlohmann::json::array({{{"type", "Tests.RecordingGift"}}})),
                                  Rect("friends", "Friends", nlohmann::json::array({{{"type", "Kestrova.UI.Menus.UIFriendsMenu"}}})),
                                  Rect("navigator", "Navigator", nlohmann::json::array({{{"type", "Tests.RecordingNavigator"}}}))});
        // The argument includes inactive objects; the popup and the packages window were both
        // authored inactive and would not be found otherwise.
        popup_ = Engine::FindObjectOfType<UIBuyNotEnoughCurrency>(true);
        packages_ = Engine::FindObjectOfType<UIPackages>(true);
        gift = Engine::GameObject::Find("Gift")->GetComponent<RecordingGift>();
        navigator = Engine::GameObject::Find("Navigator")->GetComponent<RecordingNavigator>();
        friends = Engine::GameObject::Find("Friends")->GetComponent<UIFriendsMenu>();
    }
    // The path is relative to the popup and must exist, as a missing child isn't checked for.
    Engine::GameObject* Child(const std::string& path) const { return popup_->transform()->Find(path)->gameObject(); }
    // A popup that is on its way out already counts as closed, so cases can check right after the
    // call that closes it without stepping through the closing time.
    bool Open() const { return popup_->gameObject()->activeSelf() && !popup_->Dismissing(); }
    UIPackageItemsWindow* Page(const std::string& id) const {
        return packages_->transform()->Find(id)->gameObject()->GetComponent<UIPackageItemsWindow>();
    }

    UIBuyNotEnoughCurrency* popup_ = nullptr;
    UIPackages* packages_ = nullptr;
    RecordingGift* gift = nullptr;
    RecordingNavigator* navigator = nullptr;
    UIFriendsMenu* friends = nullptr;
};

// With 1200 of 3000 coins the shortage is 1800: 1000 is too little, 2500 is the first that covers
// it, and 6000 would too but comes later. With 2000 the shortage is exactly 1000, and the 1000
// pack is enough. For gems, 25 less 10 is 15, so 5 is passed over for 20.
TEST_F(NotEnoughCurrencyTest, TheListOffersExactlyTheFirstPackCoveringTheShortage) {
    struct Case {
        Store::Currency currency;
        int64_t balance, needed;
        // The plain child stays when it stands before the offered card and is hidden when it
        // stands after it, as in the second case. The authored-hidden Lead2 must not be switched
        // on.
        std::vector<std::pair<std::string, bool>> shown;  // the list's children by name
    };
    const std::vector<Case> cases = {
        {Store::Currency::Soft, 1200, 3000,
         {{"Lead1", true}, {"Lead2", false}, {"coinsCoins1000", false}, {"Plain", true}, {"coinsCoins2500", true}, {"coinsCoins6000", false}}},
        {Store::Currency::Soft, 2000, 3000,
         {{"Lead1", true}, {"Lead2", false}, {"coinsCoins1000", true}, {"Plain", false}, {"coinsCoins2500", false}, {"coinsCoins6000", false}}},
        {Store::Currency::Hard, 10, 25, {{"Lead1", true}, {"Lead2", false}, {"gemsGems5", false}, {"Plain", true}, {"gemsGems20", true}}},
    };
    for (const Case& c : cases) {
        // Adds the shortage to any failure message, which tells the cases apart.
        SCOPED_TRACE(c.needed - c.balance);
        const bool soft = c.currency == Store::Currency::Soft;
        // The balance is set before Show, so that the shortage is right from the start.
        if (soft) Profile().SetSoftCurrency(c.balance);
        else Profile().SetHardCurrency(static_cast<int32_t>(c.balance));
        popup_->gameObject()->SetActive(false);
        popup_->Show(c.currency, c.needed, nullptr);
        EXPECT_EQ(popup_->NeedMores(), c.needed - c.balance);
        EXPECT_EQ(Child("coins")->activeSelf(), soft);
        EXPECT_EQ(Child("gems")->activeSelf(), !soft);
        for (const auto& [name, shown] : c.shown)
            EXPECT_EQ(Child(std::string(soft ? "coins/" : "gems/") + name)->activeSelf(), shown) << name;
        // Only the coins list is used by more than one case, so only it is reset. Lead2 is left
        // out because switching it on would undo its authored state.
        for (const char* name : {"coinsCoins1000", "coinsCoins2500", "coinsCoins6000", "Plain"})  // reset for the next case
            Child(std::string("coins/") + name)->SetActive(true);
    }
}

TEST_F(NotEnoughCurrencyTest, AVideoThatBringsTheBalanceThereRunsTheContinuationOnceAndCloses) {
    Hub::StandInAdsControl& ads = RecordingAds();
    ads.rewardedVideoReady = true;
    // The shortage is 500, the same as the video pays in this case, so a single video brings 2700
    // to exactly 3200.
    Profile().SetSoftCurrency(2700);
    int retries = 0;
    popup_->Show(Store::Currency::Soft, 3200, [&retries] { ++retries; });
    EXPECT_TRUE(Child("softVideo")->GetComponent<Engine::UI::Button>()->interactable());
    EXPECT_FLOAT_EQ(Child("softVideo")->GetComponent<Engine::UI::CanvasGroup>()->alpha, 1.0f);
    ads.scriptedVideos = {true};
    // Goes through the button rather than the handler, so the popup's own wiring of the click is
    // covered too.
    Child("softVideo")->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(ads.videoAsks, std::vector<int32_t>{9}) << "the NotEnoughCurrency placement";
    EXPECT_EQ(Profile().SoftCurrency(), 3200);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Open());
    ASSERT_EQ(gift->rewards.size(), 1u);
    EXPECT_EQ(gift->rewards[0].SoftCurrency(), 500);
    // The balance is now far above the 3200 once needed. A popup still listening after it closed
    // would run the continuation a second time.
    Profile().SetSoftCurrency(9000);
    EXPECT_EQ(retries, 1) << "a later change does nothing";
}

TEST_F(NotEnoughCurrencyTest, HardClosesBeforeItsContinuationAndWithoutOneOnlyCloses) {
    Hub::StandInAdsControl& ads = RecordingAds();
    ads.rewardedVideoReady = true;
    Profile().SetHardCurrency(10);
    // Starts as true, so the false expected below can only come from the continuation having run
    // and found the popup closing.
    bool openDuringRetry = true;
    popup_->Show(Store::Currency::Hard, 11, [this, &openDuringRetry] { openDuringRetry = Open(); });
    ads.scriptedVideos = {true};
    popup_->OnVideoReward();
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Profile().HardCurrency(), 11);
    EXPECT_FALSE(openDuringRetry);
    // Uses at, so a missing reward fails the case with an exception instead of reading past the
    // end.
    EXPECT_EQ(gift->rewards.at(0).HardCurrency(), 1);

    // The wheel's shortage has no continuation: reaching the amount only closes.
    TestSupport::Driver::StepSeconds(1.0f);
    popup_->gameObject()->SetActive(false);
    popup_->Show(Store::Currency::Hard, 15, nullptr);
    // No video this time: the balance is raised directly, which shows that the popup reacts to the
    // change itself, whatever its source.
    Profile().SetHardCurrency(15);
    EXPECT_FALSE(Open());
}

TEST_F(NotEnoughCurrencyTest, AFailedOrUnavailableVideoChangesNothingAndRefreshes) {
    Hub::StandInAdsControl& ads = RecordingAds();
    Profile().SetSoftCurrency(1200);
    int retries = 0;
    popup_->Show(Store::Currency::Soft, 3000, [&retries] { ++retries; });
    EXPECT_FALSE(Child("softVideo")->GetComponent<Engine::UI::Button>()->interactable()) << "no video ready";
    // The button is faded as well as disabled while no video is ready.
    EXPECT_FLOAT_EQ(Child("softVideo")->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0.3f);
    // Changed only after the popup was shown, so the button is still disabled at this point. The
    // failed video below is what makes the popup look again.
    ads.rewardedVideoReady = true;
    ads.scriptedVideos = {false};
    popup_->OnVideoReward();
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Profile().SoftCurrency(), 1200);
    EXPECT_TRUE(gift->rewards.empty());
    // A failed video leaves the popup open, so the player can still choose a pack or another way.
    EXPECT_TRUE(Open());
    EXPECT_EQ(retries, 0);
    EXPECT_TRUE(Child("softVideo")->GetComponent<Engine::UI::Button>()->interactable()) << "refreshed now that one is ready";
}

TEST_F(NotEnoughCurrencyTest, PackagesOpenOnTheCurrencysTabWithTheShortageAndAskingFriendsSetsTheRequest) {
    Profile().SetSoftCurrency(1200);
    popup_->Show(Store::Currency::Soft, 3000, nullptr);
    popup_->OnPackage();
    EXPECT_FALSE(Open());
    EXPECT_EQ(packages_->CurrentType(), Catagory::SoftCurrency);
    // The index equals the number of packs that are too small: for 1800 that is one, which points
    // at the 2500 pack.
    EXPECT_EQ(Page("rmbPage")->MostPopularCoin(), 1) << "SetPopularGoods(1800): only the 1000 pack falls short";
    ASSERT_EQ(navigator->screens.size(), 1u);

    // Gives the closing popup time to finish before it is shown again.
    TestSupport::Driver::StepSeconds(1.0f);
    Profile().SetHardCurrency(10);
    popup_->gameObject()->SetActive(false);
    popup_->Show(Store::Currency::Hard, 31, nullptr);
    popup_->OnPackage();
    EXPECT_EQ(packages_->CurrentType(), Catagory::HardCurrency);
    // The page has only indexes 0 and 1, so 2 lies past its last pack. Code that uses this value
    // as an index must allow for that.
    EXPECT_EQ(Page("goldPage")->MostPopularCoin(), 2) << "21 missing: both gem packs fall short";

    struct Case {
        Store::Currency currency;
        UIFreiendRequestObjectType asked;
    };
    for (const Case& c : {Case{Store::Currency::Soft, UIFreiendRequestObjectType::SoftCurrency},
                          Case{Store::Currency::Hard, UIFreiendRequestObjectType::HardCurrency}}) {
        popup_->gameObject()->SetActive(false);
        // Emptied so that the single screen expected below belongs to this round and not to an
        // earlier one.
        navigator->screens.clear();
        // No pack and neither balance comes near this amount, so asking friends doesn't depend on
        // the list having an offer.
        popup_->Show(c.currency, 100000, nullptr);
        popup_->AskForEnergy();
        EXPECT_EQ(friends->requestType, UIFriendRequestType::AskFor);
        EXPECT_EQ(friends->requestObjectType, c.asked);
        EXPECT_FALSE(Open());
        ASSERT_EQ(navigator->screens.size(), 1u);
        // Compares the component itself: the gift object carries the same type, so checking the
        // type alone wouldn't show which screen was opened.
        EXPECT_EQ(navigator->screens[0], Engine::GameObject::Find("FriendsScreen")->GetComponent<RecordingGift>());
    }
}

}  // namespace
}  // namespace StoreTests
