// The buy panel's offered options follow the bound thing's prices; binding the same thing or none is
// not a refresh.
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <optional>
#include <string>

#include "engine/scene/game_object.hpp"
#include "store/ui/ui_buy_panel.hpp"
#include "tests/store/store_fixture.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using Kestrova::UI::Menus::Buy::UIBuyPanel;
using StoreTests::TestItem;

class BuyPanelTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = Engine::GameObject::Create("Buy panel")->AddComponent<UIBuyPanel>();
        updated = panel->Updated.Subscribe([this] { ++refreshes; });
    }
    UIBuyPanel* panel = nullptr;
    Engine::Connection updated;
    int refreshes = 0;
};

struct PriceCase {
    const char* what;
    std::optional<int64_t> soft;
    std::optional<int32_t> hard;
    bool canApply;
    std::chrono::milliseconds delivery;
    int32_t expected;
};

TEST_F(BuyPanelTest, OptionsFollowThePricesAndNothingIsOfferedForAThingThatTakesNoPurchase) {
    const PriceCase cases[] = {
        {"soft only", 500, std::nullopt, true, {}, UIBuyPanel::Soft},
        {"hard only", std::nullopt, 20, true, {}, UIBuyPanel::Hard},
        {"both", 500, 20, true, {}, UIBuyPanel::Soft | UIBuyPanel::Hard},
        {"not for sale", std::nullopt, std::nullopt, true, {}, UIBuyPanel::None},
        {"negative prices mean not sold", -1, -1, true, {}, UIBuyPanel::None},
        {"owned: takes no purchase", 500, 20, false, {}, UIBuyPanel::None},
        {"with a delivery", 500, std::nullopt, true, std::chrono::hours(1), UIBuyPanel::Soft | UIBuyPanel::Delivery},
    };
    std::list<TestItem> items;  // each case's item stays alive, so no two share an address
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestItem& item = items.emplace_back(std::string("item.") + c.what);
        item.soft = c.soft;
        item.hard = c.hard;
        item.canApply = c.canApply;
        item.delivery = c.delivery;
        const int before = refreshes;
        panel->SetItem(&item);
        EXPECT_EQ(panel->Item(), &item);
        EXPECT_EQ(panel->EnabledOptions(), c.expected);
        EXPECT_EQ(refreshes, before + 1);
        panel->SetItem(nullptr);  // forgotten by the next case's binding, never bound to none
        EXPECT_EQ(panel->Item(), &item);
        EXPECT_EQ(refreshes, before + 1);
    }
}

TEST_F(BuyPanelTest, BindingTheSameThingAgainDoesNotRefreshButAnExplicitRefreshSeesItsNewState) {
    TestItem weapon("weapon");
    weapon.soft = 500;
    panel->SetItem(&weapon);
    weapon.canApply = false;  // bought meanwhile
    panel->SetItem(&weapon);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(panel->EnabledOptions(), UIBuyPanel::Soft);
    panel->Refresh();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(panel->EnabledOptions(), UIBuyPanel::None);
}

}  // namespace
