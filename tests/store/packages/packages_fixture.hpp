/*
 * Lets tests describe scenes as JSON and watch what the store's windows ask of the menus around
 * them. PackagesTest registers the recording components by name and adds a memory source; Pack and
 * LoadObjects then write assets and scenes into that source, and loading a scene creates the
 * components it names. Packs must therefore be written before the scene whose cards refer to them.
 * The recorders only store what they are given, and tests read those lists or call the stored
 * handlers to play the player's part.
 */
#pragma once
// Store cards and packages windows on described scenes over the real hub and store: test packs written as
// assets ("@Tests/<name>"), a card maker, and the recording purchase service's prices.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "engine/core/type_builder.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "store/reward_popup.hpp"
#include "store/ui/packages/packages_neighbours.hpp"
#include "store/ui/packages/ui_store_item_pack.hpp"
#include "tests/store/buy_panel_fixture.hpp"
#include "tests/store/store_fixture.hpp"

namespace StoreTests {

using Kestrova::UI::Menus::UIStoreItemPack;
using namespace Kestrova::UI::Menus;

// The hub's component answering `Face`, replaced by the recording `StandIn`.
template <class StandIn, class Face>
StandIn* ReplaceOnHub(Face* shipped) {
    if (auto* component = dynamic_cast<Engine::Component*>(shipped)) Engine::DestroyImmediate(component);
    return App::Instance()->gameObject()->AddComponent<StandIn>();
}

// Recording stand-ins of the menu parts above the store.
class RecordingGift final : public Engine::Behaviour, public Store::IRewardPopup {
public:
    // Keeps a copy of each reward, so a test can read it after the caller's own is gone.
    void ShowReward(const RewardsData::Info& reward) override { rewards.push_back(reward); }
    std::vector<RewardsData::Info> rewards;
};
class RecordingStrip final : public Engine::Behaviour, public IPackagesStripScroller {
public:
    void Click(int num) override { clicks.push_back(num); }
    // The handler is kept so that a test can report a move of the strip by calling choiceMove.
    void SetPackagesChoiceMove(std::function<void(int)> handler) override { choiceMove = std::move(handler); }
    std::vector<int> clicks;
    std::function<void(int)> choiceMove;
};
class RecordingBubble final : public Engine::Behaviour, public IItemInfoBubble {
public:
    // Only the title is recorded. The closed callback waits in close until a test runs it, and a
    // later showing replaces it.
    void ShowItemInfo(const std::string& title, const std::string&, Engine::Vector3, std::function<void()> closed) override {
        titles.push_back(title);
        close = std::move(closed);
    }
    std::vector<std::string> titles;
    std::function<void()> close;
};
class RecordingShop final : public Engine::Behaviour, public IBestSaleWeaponView {
public:
    void ShowBestSaleWeapon(WeaponDatas::WeaponData* weapon) override { weapons.push_back(weapon); }
    std::vector<WeaponDatas::WeaponData*> weapons;
};
class RecordingNavigator final : public Engine::Behaviour, public HVFramework::Menu::IMenuNavigator {
public:
    // Records the request without activating the screen, so tests check what was asked for and not
    // whether it is visible.
    void ShowScreenComponent(Engine::Component* screen) override { screens.push_back(screen); }
    std::vector<Engine::Component*> screens;
};
class PigCard final : public Engine::Behaviour, public IPiggyBankCardView {
public:
    std::string TitleKey() const override { return "PackagesWatchVideo"; }
};

class PackagesTest : public StoreTest {
protected:
    // Scene data names components by these strings, so they must be registered before LoadObjects
    // runs. A derived fixture adds its own types after calling this.
    void SetUp() override {
        StoreTest::SetUp();
        Engine::RegisterType<RecordingGift>("Tests.RecordingGift");
        Engine::RegisterType<RecordingStrip>("Tests.RecordingStrip");
        Engine::RegisterType<RecordingBubble>("Tests.RecordingBubble");
        Engine::RegisterType<RecordingShop>("Tests.RecordingShop");
        Engine::RegisterType<PigCard>("Tests.PigCard");
        Engine::RegisterType<RecordingNavigator>("Tests.RecordingNavigator");
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
    }

    struct Entry {
        std::string item;  // an asset reference ("@Items/SoftCurrency")
        int amount;
    };
    // A pack asset "Tests/<name>" sold for real money as `product` (empty: not sold so).
    void Pack(const std::string& name, std::vector<Entry> entries, const std::string& product = "") {
        nlohmann::json items = nlohmann::json::array();
        for (const Entry& e : entries) items.push_back({{"_item", e.item}, {"_amount", e.amount}});
        nlohmann::json info = nlohmann::json::object();
        // Without a product the store info stays an empty object, with no _iapId key at all.
        if (!product.empty()) info["_iapId"] = product;
        // The path and the reference must match: Pack("Coins1000", ...) writes
        // "resources/Tests/Coins1000.json", which cards name as "@Tests/Coins1000", and its unique
        // id is "test.Coins1000".
        source->Set("resources/Tests/" + name + ".json",
                    nlohmann::json{{"type", "Store.StoreItemPackData"},
                                   {"fields", {{"_title", "STORE_SOFT_PACK_SMALL"}, {"_uniqueId", "test." + name},
                                               {"_storeInfo", info}, {"_items", items}}}}
                        .dump());
    }
    void Price(const std::string& product, double price) {
        Platform::PurchaseProduct facts;
        facts.id = product;
        facts.availableToPurchase = true;
        facts.localizedPrice = price;
        // std::to_string prints six decimals, so a price of 4.99 gives the string "$4.990000";
        // tests that compare price texts must expect that form.
        facts.localizedPriceString = "$" + std::to_string(price);
        facts.isoCurrencyCode = "USD";
        service->SetProduct(facts);
    }

    // A card object: every label, the comparison group and the best-sale mark, with a buy panel.
    static nlohmann::json CardJson(const std::string& id, const std::string& pack, const std::string& reference,
                                   bool withPanel = true) {
        const nlohmann::json text = {{"type", "Engine.UI.Text"}, {"fields", {{"text", ""}}}};
        // Each part's id starts with the card's, so several cards fit in one scene: a card "a" has
        // its amount label at "aAmount".
        nlohmann::json fields = {{"_data", pack},
                                 {"_currencyAmountLabel", "#" + id + "Amount:Engine.UI.Text"},
                                 {"_offLabel", "#" + id + "Off:Engine.UI.Text"},
                                 {"_offLabelObject", "#" + id + "OffGroup"},
                                 {"_offSalePercent", "#" + id + "OffPercent:Engine.UI.Text"},
                                 {"_bestSaleOffText", "#" + id + "Saving:Engine.UI.Text"},
                                 {"_bestSaleObject", "#" + id + "BestSale"}};
        // Left out altogether when there is no reference pack, so the field keeps its default
        // instead of being given an empty reference.
        if (!reference.empty()) fields["_referenceData"] = reference;
        nlohmann::json components = nlohmann::json::array({{{"type", "Kestrova.UI.Menus.UIStoreItemPack"}, {"fields", fields}}});
        if (withPanel) components.push_back({{"type", "Kestrova.UI.Menus.Buy.UIBuyPanel"}});
        nlohmann::json group = Rect(id + "OffGroup", "OffGroup", nlohmann::json::array(),
                                    nlohmann::json::array({Rect(id + "Off", "Off", {text}), Rect(id + "OffPercent", "OffPercent", {text})}));
        nlohmann::json bestSale = Rect(id + "BestSale", "BestSale");
        // Starts hidden, so a test that finds it shown knows that the card switched it on.
        bestSale["active"] = false;
        return Rect(id, id, components,
                    nlohmann::json::array({Rect(id + "Amount", "Amount", {text}), group, Rect(id + "Saving", "Saving", {text}), bestSale}));
    }
    // Loads a scene of these objects.
    void LoadObjects(const std::string& scene, nlohmann::json objects) {
        source->Set("scenes/" + scene + ".json", nlohmann::json{{"objects", std::move(objects)}}.dump());
        // Additive, so the hub that is already running stays loaded. A failed load ends only this
        // helper, not the test that called it.
        ASSERT_TRUE(Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Additive));
    }
    // Null both when no object has this name and when the object has no card component.
    UIStoreItemPack* Card(const std::string& id) {
        Engine::GameObject* object = Engine::GameObject::Find(id);
        return object ? object->GetComponent<UIStoreItemPack>() : nullptr;
    }
    // The placeholder tells a label that isn't set apart from one whose text is empty.
    static std::string Text(const Engine::Ref<Engine::UI::Text>& label) { return label ? label->text() : "<none>"; }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }

    // The hub's ad facade and menu music, replaced by the recording stand-ins.
    Hub::StandInAdsControl& RecordingAds() {
        if (!ads) ads = ReplaceOnHub<Hub::StandInAdsControl>(App::Ads());
        return *ads;
    }
    Hub::StandInMenuMusic& RecordingMusic() {
        if (!music) music = ReplaceOnHub<Hub::StandInMenuMusic>(App::MenuMusic());
        return *music;
    }

    std::shared_ptr<Engine::MemorySource> source;

private:
    // Null until first asked for. The component belongs to the hub's object, so the fixture
    // doesn't delete it.
    Hub::StandInAdsControl* ads = nullptr;
    Hub::StandInMenuMusic* music = nullptr;
};

}  // namespace StoreTests
