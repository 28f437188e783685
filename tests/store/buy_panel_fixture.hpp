/*
 * Builds a small scene around the shipped arsenal panel so that tests exercise the real panel,
 * popups and store together. SetUp cuts the needed nodes out of the shipped menu JSON, adds nodes
 * and references to the copy, publishes the result through an in-memory content source and loads
 * it. The source has to be registered and the JSON finished before the load, since later edits
 * would not reach the scene. Tests then bind things to panel_, act through it or through the
 * store, and read refreshes, which counts the panel's Updated signals.
 */
#pragma once
// The buy panel on a described scene: the arsenal's shipped panel with its confirmation (a real-money
// part, a quantity label and a title override added), the shipped thank-you and not-enough popups, a
// weapon thank-you popup and a dialog popup, over the real store.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "store/ui/buy/ui_buy_confirmation.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "tests/store/store_fixture.hpp"

namespace StoreTests {

using Kestrova::UI::Menus::Buy::UIBuyConfirmation;
using Kestrova::UI::Menus::Buy::UIBuyPanel;

// A test thing with a discount, as weapons and bullet skins have.
class DiscountItem : public TestItem, public Store::IDiscountableBuyable {
public:
    using TestItem::TestItem;
    // The price before the discount, shown next to the reduced one. An empty value means there is
    // none for this currency.
    std::optional<int64_t> IntegralSoftCurrencyCost() const override { return integralSoft; }
    std::optional<int32_t> integralHardCurrencyCost() const override { return integralHard; }
    float Discount() const override { return discount; }
    void SetDiscount(float value) override { discount = value; }
    // Replaces the discount in the label's text; 0 means no override, and the label falls back to
    // Discount().
    float OverrideShownDiscount() const override { return overrideShown; }

    // The figures are independent, and none is worked out from another. A test that wants a
    // consistent half-price offer sets soft to 50, integralSoft to 100 and discount to 0.5 itself.
    std::optional<int64_t> integralSoft;
    std::optional<int32_t> integralHard;
    float discount = 0, overrideShown = 0;
};

// Searches depth first, a node before its children, and returns null when the id is absent. The
// pointer leads into the given document, so callers copy the node before changing anything around
// it.
inline nlohmann::json* FindNode(nlohmann::json& node, const std::string& id) {
    if (node.is_object() && node.value("id", "") == id) return &node;
    // Indexing a missing "children" on a non-const object inserts a null entry, over which the
    // loop makes no passes. The search can thus add empty entries to the document.
    if (node.is_object() || node.is_array())
        for (auto& child : node.is_object() ? node["children"] : node)
            if (nlohmann::json* found = FindNode(child, id)) return found;
    return nullptr;
}

inline nlohmann::json Rect(const std::string& id, const std::string& name, nlohmann::json components = nlohmann::json::array(),
                    nlohmann::json children = nlohmann::json::array()) {
    // Braced pairs that start with a string become a JSON object. That is why callers spell out
    // json::array where a list of components is meant.
    return {{"id", id}, {"name", name}, {"rect", true}, {"rectTransform", {{"sizeDelta", {100, 40}}}},
            {"components", components}, {"children", children}};
}

class BuyPanelTest : public StoreTests::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        nlohmann::json menus = nlohmann::json::parse(*Engine::Content::Read("scenes/Menus.json"));
        nlohmann::json* shipped = FindNode(menus["objects"], "arsenalBuyPanel");
        ASSERT_NE(shipped, nullptr);
        // A copy, so the additions below leave the parsed menu document as it was.
        nlohmann::json panel = *shipped;
        const nlohmann::json text = {{"type", "Engine.UI.Text"}, {"fields", {{"text", ""}}}};
        panel["children"].push_back(Rect("iap", "Iap", nlohmann::json::array({{{"type", "Engine.UI.Button"}}}),
                                         nlohmann::json::array({Rect("iapLabel", "Price", {text}), Rect("iapLoading", "Loading"),
                                                                Rect("iapSoldOut", "SoldOut")})));
        panel["children"].push_back(Rect("quantity", "Quantity", {text}));
        panel["children"].push_back(Rect("titleOverride", "TitleOverride", {text}));
        // Relies on the panel being the second component of the shipped node. If the scene's
        // component order changes, the references would land in another component's fields.
        nlohmann::json& fields = panel["components"][1]["fields"];
        // References are written as "#id" for an object and "#id:Type" for a component on it; the
        // ids must match the nodes added above.
        fields["_iapObject"] = "#iap";
        fields["_iapButton"] = "#iap:Engine.UI.Button";
        fields["_iapLabel"] = "#iapLabel:Engine.UI.Text";
        fields["_loadingObject"] = "#iapLoading";
        fields["_soldoutObject"] = "#iapSoldOut";
        fields["_quantityLabel"] = "#quantity:Engine.UI.Text";
        fields["_labelTitleOverride"] = "#titleOverride:Engine.UI.Text";
        nlohmann::json dialog = Rect("dialogPopup", "DeliveryDialog",
                                     nlohmann::json::array({{{"type", "Kestrova.UI.Menus.UIDialogPopup"},
                                                             {"fields", {{"_title", "#dialogTitle:Engine.UI.Text"},
                                                                         {"_content", "#dialogContent:Engine.UI.Text"}}}}}),
                                     nlohmann::json::array({Rect("dialogTitle", "Title", {text}), Rect("dialogContent", "Content", {text})}));
        // Starts inactive, as a closed popup does, so a test that finds it active knows the panel
        // opened it.
        dialog["active"] = false;
        // The popups the panel refers to: the shipped ones, and a weapon thank-you popup without the reveal.
        nlohmann::json thanks = *FindNode(menus["objects"], "buyThanksPopup");
        nlohmann::json notEnough = *FindNode(menus["objects"], "notEnoughCurrencyPopup");
        nlohmann::json weaponThanks =
            Rect("weaponThanksPopup", "BuyWeaponThanks", nlohmann::json::array({{{"type", "Kestrova.UI.Menus.UIBuyWeaponThanks"}}}));
        weaponThanks["active"] = false;
        source->Set("scenes/BuyPanelTest.json",
                    nlohmann::json{{"objects", {Rect("window", "Window", nlohmann::json::array(), {panel}), dialog, thanks, notEnough, weaponThanks}}}
                        .dump());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("BuyPanelTest", Engine::LoadSceneMode::Additive));
        // Found by the node's name, which differs from the id used to cut it out of the menu.
        panel_ = Engine::GameObject::Find("BuyPanel")->GetComponent<UIBuyPanel>();
        ASSERT_NE(panel_, nullptr);
        // Subscribed after the load, so refreshes starts at 0 and the first Set makes it 1.
        updated = panel_->Updated.Subscribe([this] { ++refreshes; });
    }

    static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
    template <class T>
    static bool Active(const Engine::Ref<T>& component) { return component && component->gameObject()->activeSelf(); }
    // Uses EXPECT because an ASSERT cannot be used in a function that returns a value; on a wrong
    // id the caller still receives null.
    static WeaponDatas::WeaponData* Weapon(const std::string& id) {
        WeaponDatas::WeaponData* weapon = ShippedWeapon(id);
        EXPECT_NE(weapon, nullptr) << id;
        return weapon;
    }
    // Sixty minutes and an instant price of 10 make round figures: half way through, the price is
    // 5.
    TestItem& Delayed() {
        TestItem& item = Item("delayed");
        item.soft = 100;
        item.skip = 10;
        item.delivery = std::chrono::minutes(60);
        return item;
    }

    // The hub's component answering `Face`, replaced by the recording `StandIn`.
    template <class StandIn, class Face>
    static StandIn* SwapForStandIn(Face* shipped) {
        if (auto* component = dynamic_cast<Engine::Component*>(shipped)) Engine::DestroyImmediate(component);
        return App::Instance()->gameObject()->AddComponent<StandIn>();
    }

    std::shared_ptr<Engine::MemorySource> source;
    std::unique_ptr<DiscountItem> discounted;  // kept past the engine's reset, as the fixture's items
    UIBuyPanel* panel_ = nullptr;
    Engine::Connection updated;
    // Tests compare differences against a saved value, since binding a thing already adds to it.
    int refreshes = 0;
};

}  // namespace StoreTests
