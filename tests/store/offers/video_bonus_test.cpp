// The video bonus: counted loads, due gifts, power-up and currency gifts, and its popup.
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "store/ui/ui_video_bonus_popup.hpp"
#include "tests/store/offers/offers_fixture.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/reward/ui_gift_confirmation_popup.hpp"

namespace OffersTests {
namespace {

using Kestrova::UI::Menus::UIVideoBonusPopup;

class VideoBonusTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        // The shipped first region has five normal levels: counting starts with index 3 here.
        UseSection("VideoBonus", {{"LevelNumberToStartCount", 3}});
        Engine::GameObject* hub = App::Instance()->gameObject();
        for (Engine::Component* c : hub->GetComponents<Engine::Component>())
            if (dynamic_cast<Hub::IAdsControl*>(c) || dynamic_cast<Hub::IMenuMusic*>(c)) Engine::DestroyImmediate(c);
        ads = hub->AddComponent<Hub::StandInAdsControl>();
        music = hub->AddComponent<Hub::StandInMenuMusic>();
        ASSERT_EQ(App::Ads(), ads);
    }
    VedioBonus& Bonus() { return holder->VedioBonus(); }
    // Raises the load event directly. The index of the loaded level stays 0, as what decides about
    // counting is the completed levels and not the level that is loaded.
    static void Loads(int count) {
        for (int i = 0; i < count; ++i) App::LevelLoaded().Invoke("Level", 0);
    }
    // Counts loads until the gift is due; -1 when 100 loads do not make it due.
    int LoadsUntilDue() {
        // Goes one load at a time, because loads after the gift is due are not counted and a
        // larger step would hide the exact number. The limit of 100 ends the loop when counting
        // never starts.
        for (int i = 1; i <= 100; ++i) {
            Loads(1);
            if (Bonus().CanShowOffer()) return i;
        }
        return -1;
    }
    // The event's parameter as text.
    std::vector<std::string> Logged(const std::string& id) const {
        std::vector<std::string> out;
        // A matching event without "Item" or "Amount" makes at() throw, so an incomplete event
        // fails the test instead of being passed over.
        for (const auto& event : analytics->Events())
            if (event.eventId == id) out.push_back(event.parameters.at("Item").get<std::string>() + " x" +
                                                   std::to_string(event.parameters.at("Amount").get<int>()));
        return out;
    }

    Hub::StandInAdsControl* ads = nullptr;
    Hub::StandInMenuMusic* music = nullptr;
};

TEST_F(VideoBonusTest, LoadsCountFromTheStartLevelAndMakeGiftsDueAfterFiveSevenTenThenFifteen) {
    // Completes indices 0 to 2, one short of the start level at index 3. Twenty loads would be
    // plenty for the first gift if they counted.
    CompleteNormal(3);
    Loads(20);
    EXPECT_EQ(Bonus().PlayCount(), 0) << "index 3 is not completed";
    CompleteNormal(4);
    // The second 15 shows that the last requirement repeats and that the list does not start over.
    for (int expected : {5, 7, 10, 15, 15}) {
        SCOPED_TRACE(expected);
        const int saves = Store::Offer::SavesForOffers();
        EXPECT_EQ(LoadsUntilDue(), expected);
        // One save for the whole round, although several loads were counted in it: the save
        // belongs to the gift becoming due, not to each load.
        EXPECT_EQ(Store::Offer::SavesForOffers(), saves + 1) << "a due gift is saved";
        Loads(3);
        EXPECT_EQ(Bonus().PlayCount(), 0) << "loads while a gift is due are not counted";
        // Ends the due state and moves on to the next requirement. Without this call the next
        // round would count nothing.
        Bonus().ShowedGift();
    }
}

TEST_F(VideoBonusTest, WithTheDefaultStartLevelBeyondTheFirstRegionNothingIsCounted) {
    // The empty section takes back the start level of 3 from the fixture, so the default of 15
    // applies.
    UseSection("VideoBonus", nlohmann::json::object());
    CompleteNormal(5);
    Loads(20);
    EXPECT_EQ(Bonus().PlayCount(), 0) << "index 15 lies beyond the shipped five levels: never completed";
    EXPECT_FALSE(Bonus().CanShowOffer());
}

TEST_F(VideoBonusTest, AGiftNeedsADueOfferAndARewardedVideoAndIsAPowerupOfAmountOne) {
    EXPECT_FALSE(Bonus().GetGift()) << "nothing due";
    // The due flag and the ready video are switched on one after the other, so each missing
    // condition is seen to block the gift on its own.
    Bonus().SetCanShowOffer(true);
    EXPECT_FALSE(Bonus().GetGift()) << "no rewarded video ready";
    EXPECT_FALSE(holder->VedioBonusGift());
    ads->rewardedVideoReady = true;
    // The power-up is drawn at random, hence several tries. Asking does not use the gift up, so
    // each call gives one again, and CurrentGiftItem follows the latest draw.
    for (int i = 0; i < 5; ++i) {
        const std::optional<Hub::IOffers::VideoGift> gift = holder->VedioBonusGift();
        ASSERT_TRUE(gift);
        EXPECT_NE(dynamic_cast<Player::Powerup::PowerupData*>(gift->Item), nullptr);
        EXPECT_EQ(gift->Amount, 1);
        EXPECT_EQ(Bonus().CurrentGiftItem(), gift->Item);
    }
}

TEST_F(VideoBonusTest, CurrencyGiftsAlternateHardAndSoftUpToRegionTwoAndAreHardBeyond) {
    struct Case {
        int region, giftsSoFar;
        bool hard;
        int amount;
    };
    // In ascending regions: a region once unlocked stays the top.
    const Case cases[] = {{0, 1, true, 2}, {0, 2, false, 500}, {1, 3, true, 2}, {1, 4, false, 1000},
                          {2, 5, true, 2}, {2, 6, false, 1000}, {3, 6, true, 2}, {4, 7, true, 2}};
    User::Profile& profile = *App::User();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "region " << c.region << ", gifts " << c.giftsSoFar);
        // Region 0 needs no unlocking, as the check of the top region in the first rows confirms.
        if (c.region > 0) profile.Regions().At(c.region)->Unlock();
        ASSERT_EQ(profile.Regions().Top()->Number(), c.region);
        Bonus().SetCurrentPlayCountIndex(c.giftsSoFar);
        const Hub::IOffers::VideoGift gift = Bonus().GetCurrencyGift();
        // The two currencies have different types, so both branches are cast to the common base
        // that the conditional expression and the comparison need.
        EXPECT_EQ(gift.Item, c.hard ? static_cast<LongItemData*>(profile.HardCurrencyData())
                                    : static_cast<LongItemData*>(profile.SoftCurrencyData()));
        EXPECT_EQ(gift.Amount, c.amount);
    }
}

class LongerHardListTest : public VideoBonusTest {
protected:
    void SetUp() override {
        VideoBonusTest::SetUp();
        // Three different amounts reveal which entry was read. In the cases above every hard gift
        // is 2, so a wrong index would go unnoticed there.
        UseSection("VideoBonus", {{"HardCurrencies", {2, 3, 4}}});
    }
};

TEST_F(LongerHardListTest, HardAmountsAreReadByRegionAndBeyondRegionTwoByTheRegionsPastIt) {
    User::Profile& profile = *App::User();
    // An odd number makes it a hard turn in region 1, which reads entry 1 of {2, 3, 4}, so 3.
    Bonus().SetCurrentPlayCountIndex(1);
    profile.Regions().At(1)->Unlock();
    EXPECT_EQ(Bonus().GetCurrencyGift().Amount, 3) << "region 1, a hard turn";
    profile.Regions().At(3)->Unlock();
    // An even number, which would mean soft currency up to region 2. Region 3 gives hard currency
    // all the same and reads entry 3 - 2 = 1, so 3 again; region 4 reads entry 2, which is 4.
    Bonus().SetCurrentPlayCountIndex(0);
    EXPECT_EQ(Bonus().GetCurrencyGift().Amount, 3) << "region 3: entry 3 - 2";
    profile.Regions().At(4)->Unlock();
    EXPECT_EQ(Bonus().GetCurrencyGift().Amount, 4);
}

// ---- the popup ----

class VideoBonusPopupTest : public VideoBonusTest {
protected:
    // Builds a small popup by hand, without the menus scene: a label, a recording gift popup and
    // one slot with an icon for each power-up in the inventory.
    void SetUp() override {
        VideoBonusTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("VideoBonusPopup");
        popup = root->AddComponent<UIVideoBonusPopup>();
        gifts = Engine::GameObject::Create("Gifts")->AddComponent<Mission::StandInGiftConfirmationPopup>();
        label = Engine::GameObject::Create("Count")->AddComponent<Engine::UI::Text>();
        popup->_giftconfirmation.Reset(gifts);
        popup->_countLabel.Reset(label);
        for (const auto& item : App::User()->Inventory().Items()) {
            if (!dynamic_cast<Player::Powerup::PowerupData*>(item.get())) continue;
            Engine::GameObject* holderObject = Engine::GameObject::Create("Slot");
            // The slot starts closed while the icon inside it is active, so the icon can become
            // visible only if Show opens the slot as well.
            holderObject->SetActive(false);
            Engine::GameObject* icon = Engine::GameObject::Create("Icon");
            icon->transform()->SetParent(holderObject->transform());
            popup->popupItems.push_back({Engine::Ref<Engine::GameObject>(icon), item});
        }
        ASSERT_EQ(popup->popupItems.size(), 3u);
        // Hidden only after all references are set, so that Show has to activate the popup.
        root->SetActive(false);
        // GetGift gives nothing unless a gift is due and a video is ready, so both come before the
        // draw. The tests then show the gift that was drawn here.
        Bonus().SetCanShowOffer(true);
        ads->rewardedVideoReady = true;
        const std::optional<Hub::IOffers::VideoGift> drawn = Bonus().GetGift();
        ASSERT_TRUE(drawn);
        gift = *drawn;
    }
    bool Shown() const { return popup->gameObject()->activeSelf(); }

    UIVideoBonusPopup* popup = nullptr;
    Mission::StandInGiftConfirmationPopup* gifts = nullptr;
    Engine::UI::Text* label = nullptr;
    Hub::IOffers::VideoGift gift;
};

TEST_F(VideoBonusPopupTest, ShowingShowsTheGiftsIconAndAmountSpendsTheDueGiftAndLogsIt) {
    // Read after the set-up, so the single new save belongs to Show.
    const int saves = Store::Offer::SavesForOffers();
    popup->Show(gift);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Bonus().CanShowOffer()) << "shown: no longer due whatever the video does";
    EXPECT_EQ(Store::Offer::SavesForOffers(), saves + 1);
    for (const auto& entry : popup->popupItems) {
        const bool match = entry.itemData.get() == gift.Item;
        // Checked for every entry: the icon of the gift is on, and the icons of the other
        // power-ups, which started out active, are switched off.
        EXPECT_EQ(entry.icon->activeSelf(), match);
        if (match) {
            EXPECT_TRUE(entry.icon->transform()->parent()->gameObject()->activeSelf()) << "its slot is opened";
        }
    }
    EXPECT_EQ(label->text(), "1");
    EXPECT_EQ(Logged("VideoBonus"), (std::vector<std::string>{gift.Item->RawTitle() + " x1"}));
}

TEST_F(VideoBonusPopupTest, CloseDismissesWithTheBackSoundAndLogsTheDecline) {
    popup->Show(gift);
    popup->OnClose();
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(music->backButtonSounds, 1);
    EXPECT_EQ(Logged("VideoBonusDecline"), (std::vector<std::string>{gift.Item->RawTitle() + " x1"}));
    // Declining must not ask for a video, not even one that would be ready.
    EXPECT_TRUE(ads->videoAsks.empty());
}

TEST_F(VideoBonusPopupTest, AWatchedVideoAddsTheGiftSavesShowsItAndReportsTheWatch) {
    // The amount is a member of the inventory item type, so the gift's more general pointer is
    // cast. The value before the gift is kept because the profile may already hold some of this
    // power-up.
    auto* item = dynamic_cast<ItemData*>(gift.Item);
    ASSERT_NE(item, nullptr);
    const int32_t before = item->Amount();
    popup->Show(gift);
    ads->scriptedVideos = {true};
    popup->OnWatchVideo();
    EXPECT_EQ(ads->videoAsks, (std::vector<int32_t>{8}));
    // The acceptance is logged as soon as the player presses the button, before the result of the
    // video is known. The gift itself arrives in the frames stepped next.
    EXPECT_EQ(Logged("VideoBonusAccept"), (std::vector<std::string>{gift.Item->RawTitle() + " x1"}));
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(item->Amount(), before + 1);
    EXPECT_FALSE(Shown());
    ASSERT_EQ(gifts->shownGifts.size(), 1u);
    ASSERT_EQ(gifts->shownGifts[0].size(), 1u);
    EXPECT_EQ(gifts->shownGifts[0][0].Item.get(), gift.Item);
    EXPECT_EQ(gifts->shownGifts[0][0].Amount, 1);
    // The watch is reported back to the ads control once the gift has been given; the next test
    // expects 0 for a video that was not watched.
    EXPECT_EQ(ads->watchedVideos, 1);
}

TEST_F(VideoBonusPopupTest, AnUnwatchedVideoDismissesAndTheGiftIsLost) {
    auto* item = dynamic_cast<ItemData*>(gift.Item);
    const int32_t before = item->Amount();
    popup->Show(gift);
    ads->scriptedVideos = {false};
    popup->OnWatchVideo();
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(item->Amount(), before);
    EXPECT_TRUE(gifts->shownGifts.empty());
    EXPECT_EQ(ads->watchedVideos, 0);
    // The video being ready does not help: Show already spent the due gift, and an unwatched video
    // does not bring it back.
    EXPECT_FALSE(holder->VedioBonusGift()) << "not offered again";
}

TEST_F(VideoBonusPopupTest, AWatchedCurrencyGiftLogsTheCurrencyVariation) {
    User::Profile& profile = *App::User();
    const int32_t before = profile.HardCurrency();
    // The gift is made by hand, because the regular draw gives power-ups. Currency takes its own
    // way into the analytics, which is what this test is about.
    popup->Show(Hub::IOffers::VideoGift{profile.HardCurrencyData(), 2});
    ads->scriptedVideos = {true};
    popup->OnWatchVideo();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(profile.HardCurrency(), before + 2);
    // The checks inside the loop run only for a matching event. The flag makes the test fail when
    // there is none, where the loop alone would pass without having checked anything.
    bool logged = false;
    for (const auto& event : analytics->Events())
        if (event.parameters.count("Kind") != 0 && event.parameters.at("Kind") == "VideoBonusPopup") {
            logged = true;
            EXPECT_EQ(event.parameters.at("Delta"), 2);
            EXPECT_EQ(event.parameters.at("BalanceAfter"), before + 2);
        }
    EXPECT_TRUE(logged);
}

// ---- the shipped popup ----

class ShippedVideoBonusPopupTest : public MenusSceneTests::MenusSceneTest {};

TEST_F(ShippedVideoBonusPopupTest, TheMenusPopupHasOneIconPerPowerupAndAWatchedVideosGiftShowsInTheMenusGiftPopup) {
    // The popup comes from the menus scene here, so its references and its order of icons are
    // those of the shipped content and not set by the test.
    OpenMenus();
    Engine::GameObject* hub = App::Instance()->gameObject();
    // Replaces just the ads control, so the outcome of the video can be scripted. Everything else
    // on the hub stays as it was set up.
    for (Engine::Component* c : hub->GetComponents<Engine::Component>())
        if (dynamic_cast<Hub::IAdsControl*>(c)) Engine::DestroyImmediate(c);
    auto* ads = hub->AddComponent<Hub::StandInAdsControl>();
    auto* popup = Engine::FindObjectOfType<UIVideoBonusPopup>(true);
    ASSERT_NE(popup, nullptr);
    // Collects the power-ups in inventory order. The loop below compares by position, so the
    // popup's entries have to be in that same order and not merely be the same set.
    std::vector<ItemData*> powerups;
    for (const auto& item : App::User()->Inventory().Items())
        if (dynamic_cast<Player::Powerup::PowerupData*>(item.get())) powerups.push_back(item.get());
    // Fatal on a mismatch, as the loop indexes both lists with the same counter.
    ASSERT_EQ(popup->popupItems.size(), powerups.size());
    for (size_t i = 0; i < powerups.size(); ++i) {
        EXPECT_EQ(popup->popupItems[i].itemData.get(), powerups[i]);
        EXPECT_TRUE(popup->popupItems[i].icon);
    }
    ASSERT_TRUE(popup->_countLabel && popup->_closeButton && popup->_watchButton);
    EXPECT_TRUE(popup->_giftconfirmation) << "the menus' gift popup";

    // The second power-up is used, so a popup that simply shows its first icon would fail.
    popup->Show(Hub::IOffers::VideoGift{powerups[1], 1});
    for (size_t i = 0; i < powerups.size(); ++i) EXPECT_EQ(popup->popupItems[i].icon->activeSelf(), i == 1);
    EXPECT_EQ(popup->_countLabel->text(), "1");
    ads->rewardedVideoReady = true;
    ads->scriptedVideos = {true};
    const int64_t before = powerups[1]->Amount();
    // Goes through the button's own event and not through OnWatchVideo, so the scene's wiring of
    // the button is tested too.
    popup->_watchButton->onClick.Invoke();
    EXPECT_EQ(ads->videoAsks, (std::vector<int32_t>{8}));
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(powerups[1]->Amount(), before + 1);
    // Inactive objects are included, so a gift popup that is missing and one that did not open
    // give different failures.
    auto* gift = Engine::FindObjectOfType<Kestrova::UI::Menus::UIGiftConfirmationPopup>(true);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->gameObject()->activeSelf()) << "the menus' gift popup confirms the watched video's gift";
    EXPECT_EQ(gift->AttachmentList().size(), 1u);
    EXPECT_EQ(ads->watchedVideos, 1);
}

}  // namespace
}  // namespace OffersTests
