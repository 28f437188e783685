// The buy panel's thanks step for packs: the gift popup with the weapon chain, the mod pack's weapon
// and mod thank-you popups, the piggy-bank tier, the no-ads pack and the one-entry packs. Each case
// records the pack as the thing being bought (a real-money attempt the store refuses, as the pack has
// no product) and then hands the thanks step the purchase bridge's answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/items/item_kinds.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/ui/buy/pack_thanks.hpp"
#include "tests/store/buy_panel_fixture.hpp"

namespace {

using Kestrova::UI::Menus::UIBuyThanks;
using Kestrova::UI::Menus::UIBuyWeaponThanks;
using Store::BuyResult;
using StoreTests::BuyPanelTest;
using StoreTests::UIBuyPanel;

// Built in code rather than loaded from an asset, so a case decides the entries itself, down to
// having none at all.
class TestPack : public Store::StoreItemPackData {
public:
    explicit TestPack(const std::string& id) { _uniqueId = id; }
    // Entries keep the order of the calls. The two-weapon case depends on it: the sidearm is added
    // first and must be thanked for first.
    void Add(LongItemData* item, int32_t amount) {
        PackItem entry;
        entry._item = item;
        entry._amount = amount;
        _items.push_back(entry);
    }
};

// A pack that opens like a mod pack: the weapon or the copies it was told to have given.
class TestModPack : public TestPack, public Player::Mod::Interface::IModPackGatcha, public Player::Mod::Interface::IWeaponPackGatcha {
public:
    using TestPack::TestPack;
    // Handed out by reference to the public field, so a case can fill it after the pack is
    // registered and the panel still reads the current copies.
    const std::vector<std::shared_ptr<Player::Mod::ModItem>>& AwardedMods() const override { return awarded; }
    // The draw methods give nothing back, which keeps chance out of the cases: the outcome of an
    // opening is what awarded and gotWeapon say.
    std::vector<Player::Mod::ModData*> ModGatchaList() const override { return {}; }
    Player::Mod::ModData* PickRandomModData(const std::vector<Player::Mod::ModData*>&) override { return nullptr; }
    std::vector<Player::Mod::ModData*> PickMultipleRandomMods(const std::vector<Player::Mod::ModData*>&, int) override { return {}; }
    // Null even when gotWeapon is true, so the weapon a thank-you popup shows has to come from the
    // pack's own entries.
    WeaponDatas::WeaponData* GatchaWeapon() const override { return nullptr; }
    float WeaponDropChance() const override { return 0; }
    bool GotWeapon() const override { return gotWeapon; }

    std::vector<std::shared_ptr<Player::Mod::ModItem>> awarded;
    bool gotWeapon = false;
};

// The menus' gift popup as the panel sees it: every showing, and the button action of the last.
class RecordingGiftPopup : public Engine::Behaviour, public Store::IRewardPopup {
public:
    // Only the hard currency amount is kept, which is all the piggy-bank case compares.
    void ShowReward(const RewardsData::Info& reward) override { hard.push_back(reward.HardCurrency()); }
    void ShowItems(const std::vector<ItemDataPack>& entries, std::function<void()> buttonClick) override {
        packs.push_back(entries);
        // Stored, not run: the chain moves on only when a case calls button itself. An empty
        // function is a result too, meaning the popup was given no action.
        button = std::move(buttonClick);
    }
    std::vector<int32_t> hard;
    std::vector<std::vector<ItemDataPack>> packs;
    std::function<void()> button;
};

// The mod thank-you popup as the panel sees it.
class RecordingModThanks : public UIBuyThanks, public Kestrova::UI::Menus::Buy::IModBuyThanks {
public:
    // Only the number of copies is kept and none is looked into, so a case may pass null copies.
    void Init(const std::vector<std::shared_ptr<Player::Mod::ModItem>>& mods) override { given = mods.size(); }
    // Counts the showing and then really opens the popup, so that Open sees it. The
    // using-declaration below keeps the base's other Show overloads visible, which this override
    // would otherwise hide.
    void Show() override {
        ++shows;
        UIBuyThanks::Show();
    }
    using UIBuyThanks::Show;
    size_t given = 0;
    int shows = 0;
};

class PackThanksTest : public BuyPanelTest {
protected:
    // The base goes first because it makes panel_. The gift popup is replaced by the recorder,
    // while the two thank-you popups stay the panel's own and are remembered here so that a case
    // can swap one out and put it back.
    void SetUp() override {
        BuyPanelTest::SetUp();
        gift = Engine::GameObject::Create("Gift")->AddComponent<RecordingGiftPopup>();
        panel_->_giftPopup = gift;
        weaponThanks = panel_->_buyWeaponThanks.get();
        thanks = panel_->_buyThanks.get();
        // A fatal failure in SetUp makes the test framework skip the test body, so the cases can
        // use both popups without checking them.
        ASSERT_NE(weaponThanks, nullptr);
        ASSERT_NE(thanks, nullptr);
    }
    // The result has the type asked for, so a mod pack's awarded and gotWeapon can be set
    // directly. Plain packs need no template argument.
    template <class P = TestPack>
    P& Pack(const std::string& id) {
        auto* pack = new P(id);  // the engine reclaims objects at reset
        store->Register(*pack);
        return *pack;
    }
    // The pack becomes the thing being bought; then the bridge's answer reaches the thanks step.
    void Bought(Store::StoreItemPackData& pack, BuyResult result = BuyResult::Succeeded) {
        panel_->Set(&pack);
        // The store's refusal doesn't matter for the outcome; this call is here to make the pack
        // the panel's current purchase, which the next line confirms before any answer is given.
        panel_->BuyIAP();
        ASSERT_EQ(panel_->BuyableHasBuy(), &pack);
        // The answer is passed in directly, so result alone stands for how the purchase ended.
        // Whatever the panel reports back lands in replies, and an empty list means it hasn't
        // reported yet.
        panel_->CheckBuyThanks(result, UIBuyPanel::Iap, [this](BuyResult r) { replies.push_back(r); });
    }
    // A missing popup counts as closed.
    static bool Open(const Engine::Component* popup) { return popup && popup->gameObject()->activeSelf(); }

    RecordingGiftPopup* gift = nullptr;
    UIBuyWeaponThanks* weaponThanks = nullptr;
    UIBuyThanks* thanks = nullptr;
    std::vector<BuyResult> replies;
};

TEST_F(PackThanksTest, ATwoWeaponPackShowsTheGiftThenEachWeaponInTurnOnItsButtonThenNothing) {
    WeaponDatas::WeaponData* sidearm = Weapon("weapon_sidearm");
    WeaponDatas::WeaponData* storm = Weapon("weapon_storm");
    TestPack& pack = Pack("two-weapons");
    pack.Add(sidearm, 1);
    pack.Add(storm, 1);
    Bought(pack);
    ASSERT_EQ(gift->packs.size(), 1u);
    EXPECT_EQ(gift->packs[0].size(), 2u);
    // The first weapon waits for the gift's button; opening both popups at once would fail here.
    EXPECT_FALSE(Open(weaponThanks));
    ASSERT_TRUE(gift->button);
    gift->button();
    ASSERT_TRUE(Open(weaponThanks));
    EXPECT_EQ(weaponThanks->Weapon(), sidearm);
    EXPECT_TRUE(weaponThanks->GoToHub());
    // Closing the first weapon's popup opens it again for the second, so it must be open straight
    // after this call.
    weaponThanks->Dismiss();
    ASSERT_TRUE(Open(weaponThanks));
    EXPECT_EQ(weaponThanks->Weapon(), storm);
    weaponThanks->Dismiss();
    EXPECT_FALSE(Open(weaponThanks));
    // The gift chain ends without a reply, unlike the mod pack's weapon below, which replies on
    // closing.
    EXPECT_TRUE(replies.empty());
}

TEST_F(PackThanksTest, TwoEntriesWithoutAWeaponShowTheGiftWithNoButtonAction) {
    TestPack& pack = Pack("two-items");
    pack.Add(Profile().SoftCurrencyData(), 100);
    pack.Add(Profile().HardCurrencyData(), 5);
    Bought(pack);
    ASSERT_EQ(gift->packs.size(), 1u);
    // With no weapon among the entries there is nothing to chain to, so the popup must receive an
    // empty function rather than one that does nothing.
    EXPECT_FALSE(gift->button);
}

TEST_F(PackThanksTest, AModPackThatGaveItsWeaponShowsTheWeaponThankYouAndRepliesWhenItCloses) {
    auto& pack = Pack<TestModPack>("mod-pack");
    pack.Add(Weapon("weapon_storm"), 1);
    pack.gotWeapon = true;
    Bought(pack);
    ASSERT_TRUE(Open(weaponThanks));
    EXPECT_EQ(weaponThanks->Weapon(), Weapon("weapon_storm"));
    // The flag differs by route: true when the weapon follows the gift popup, false when it comes
    // from a mod pack.
    EXPECT_FALSE(weaponThanks->GoToHub());
    EXPECT_TRUE(replies.empty());
    weaponThanks->Dismiss(true);
    EXPECT_EQ(replies, std::vector<BuyResult>{BuyResult::Succeeded});
}

TEST_F(PackThanksTest, AModOpeningHandsItsCopiesToTheModThankYouPopupOnlyForResultSucceeded) {
    Engine::GameObject* object = Engine::GameObject::Create("ModThanks");
    // Made inactive before the component is added, so that Open can be true at the end only
    // through Show.
    object->SetActive(false);
    auto* modThanks = object->AddComponent<RecordingModThanks>();
    panel_->_buyThanks = modThanks;
    auto& pack = Pack<TestModPack>("mod-pack");
    pack.awarded = {nullptr, nullptr};
    // Same pack and same copies as the next purchase, so the result is the one thing that differs:
    // shows stays 0 here and becomes 1 after Succeeded.
    Bought(pack, BuyResult::SucceededDeliveryPending);
    EXPECT_EQ(modThanks->shows, 0);
    Bought(pack);
    EXPECT_EQ(modThanks->given, 2u);
    EXPECT_EQ(modThanks->shows, 1);
    EXPECT_TRUE(Open(modThanks));
    // A plain thank-you popup is not the mod one: nothing shows.
    panel_->_buyThanks = thanks;
    Bought(pack);
    EXPECT_FALSE(Open(thanks));
    // Covers all three purchases above: a mod opening never falls back to the gift popup.
    EXPECT_TRUE(gift->packs.empty());
}

TEST_F(PackThanksTest, APiggyBankTierShowsTheGiftWithWhatTheBreakPaid) {
    auto* bank = dynamic_cast<Store::PiggyBank::PiggyBankIndicator*>(App::PiggyBankIndicator());
    ASSERT_NE(bank, nullptr);
    HVFramework::Core::SaveDocument document;
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    auto content = std::make_shared<HVFramework::Core::SaveObject>();
    content->Set("CurrentAmount", 300);
    record->Set("PiggyBank", content);
    // The amount must be loaded before the break, which pays out from what the bank holds.
    bank->Load(record, document);
    bank->BreakPiggyBank();
    // Without this the comparison below could pass with zero on both sides.
    ASSERT_GT(bank->LastBreakPaidAmount(), 0);
    // The pack has no entries, so the amount shown can't have been taken from them; it has to be
    // the bank's last payout.
    Bought(Pack("piggy-tier"));
    EXPECT_EQ(gift->hard, std::vector<int32_t>{bank->LastBreakPaidAmount()});
    EXPECT_TRUE(replies.empty());
}

TEST_F(PackThanksTest, TheNoAdsPackThanksWithItsTextsAndRepliesOnClose) {
    auto* noAds = new NoAdsItemData();
    TestPack& pack = Pack("no-ads");
    pack.Add(noAds, 1);
    Bought(pack);
    ASSERT_TRUE(Open(thanks));
    // Compared through the same lookup the game uses, so the case checks which key is shown and
    // not a wording.
    EXPECT_EQ(thanks->_itemTitleLabel->text(), Engine::Localization::Get("BuyThanksTitle"));
    EXPECT_EQ(thanks->_itemNoteLabel->text(), Engine::Localization::Get("NoAdsBuyThanks"));
    EXPECT_TRUE(replies.empty());
    thanks->Dismiss(true);
    EXPECT_EQ(replies, std::vector<BuyResult>{BuyResult::Succeeded});
}

TEST_F(PackThanksTest, OneEntryShowsTheGiftUnlessItsAmountIsZeroAndWithoutAThankYouPopupThePanelReplies) {
    TestPack& one = Pack("one");
    one.Add(Profile().HardCurrencyData(), 5);
    Bought(one);
    EXPECT_EQ(gift->packs.size(), 1u);
    TestPack& zero = Pack("zero");
    zero.Add(Profile().HardCurrencyData(), 0);
    Bought(zero);
    // Still one showing, the one from the first pack: an amount of 0 opens neither the gift nor
    // the thank-you popup, and no reply is sent.
    EXPECT_EQ(gift->packs.size(), 1u);
    EXPECT_FALSE(Open(thanks));
    EXPECT_TRUE(replies.empty());
    panel_->_buyThanks = nullptr;
    // The same pack showed the gift at the start of this case. With no thank-you popup the panel
    // replies at once instead, and the gift count stays at 1.
    Bought(one);
    EXPECT_EQ(replies, std::vector<BuyResult>{BuyResult::Succeeded});
    EXPECT_EQ(gift->packs.size(), 1u);
}

}  // namespace
