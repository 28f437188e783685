/*
 * Exercises a bullet skin as a priced, owned and downloadable item by authoring small JSON
 * definitions and loading them back through the engine's resources. A test names a skin and the
 * fields it cares about, then drives the loaded object through discounts, purchase, save and load.
 * The saved record is handed to a second skin, so what a record carries can be told apart from
 * what the first object still holds in memory. Questions about downloads go through the catalogue
 * installed in Levels, which one test replaces with a recorder. The last test reads the game's own
 * skin definitions instead of authored ones.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "tests/game/state/weapon_fixture.hpp"
#include "tests/support/fake_clock.hpp"

using namespace WeaponDatas;
using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;

namespace {

class BulletSkinTest : public WeaponTest::WeaponFixture {
protected:
    // The name serves as both resource name and unique id. Extra fields are raw JSON members
    // without outer braces; the comma is added only when there are some, so Skin("Free", "")
    // authors {"_uniqueId": "Free"} and stays valid JSON.
    BulletSkinData* Skin(const std::string& name, const std::string& fields) {
        Put(name, "WeaponDatas.BulletSkinData", R"({"_uniqueId": ")" + name + R"(")" + (fields.empty() ? "" : ", " + fields) + "}");
        return Engine::Resources::Load<BulletSkinData>(name);
    }
    SaveDocument document;
};

TEST_F(BulletSkinTest, TheHardPriceRoundsUpAfterTheDiscountAndSoftCurrencyNeverSells) {
    BulletSkinData* skin = Skin("Gold", R"("_storeInfo": {"_hardCurrencyCost": 50, "_softCurrencyCost": 900})");
    struct Case {
        float discount;
        std::optional<int32_t> price;
    };
    // From a price of 50, a discount of 0.3 leaves 35, 0.25 leaves 37.5 which becomes 38, and 1
    // leaves 0. That last price is a real zero, unlike the nullopt of a skin with no price.
    for (const Case& c : {Case{0, 50}, Case{0.3f, 35}, Case{0.25f, 38}, Case{1, 0}}) {
        skin->SetDiscount(c.discount);
        EXPECT_EQ(skin->HardCurrencyCost(), c.price) << c.discount;
        // The undiscounted price must stay at 50 whatever discount is set.
        EXPECT_EQ(skin->integralHardCurrencyCost(), 50);
    }
    EXPECT_EQ(skin->SoftCurrencyCost(), std::nullopt);
    EXPECT_EQ(skin->IntegralSoftCurrencyCost(), std::nullopt);
    EXPECT_TRUE(skin->IsSoftCurrencyPurchaseLocked());
    EXPECT_EQ(Skin("Free", "")->HardCurrencyCost(), std::nullopt);  // not for sale
}

TEST_F(BulletSkinTest, DiscountWritesRaiseOncePerChangeAndZeroEndsTheExpiry) {
    BulletSkinData* skin = Skin("Gold", R"("_storeInfo": {"_hardCurrencyCost": 50})");
    int events = 0;
    auto c = skin->BuyApplyChanged.Subscribe([&] { ++events; });
    skin->SetDiscount(0.3f);
    skin->SetDiscountExpireDate(System::DateTime(2030, 1, 1, System::DateTimeKind::Utc));
    skin->SetDiscount(0.3f);
    // One event so far: the first 0.3 raised it, while writing the expiry date and writing 0.3
    // again raised none.
    EXPECT_EQ(events, 1);
    skin->SetDiscount(0);
    EXPECT_EQ(events, 2);
    // Clearing the discount also puts the 2030 expiry back to the default date.
    EXPECT_EQ(skin->DiscountExpireDate(), System::DateTime());
}

TEST_F(BulletSkinTest, OwnershipIsAtMostOneAndTheRecordKeepsOnlyTheCount) {
    TestSupport::ScopedFakeClock clock;
    BulletSkinData* skin = Skin("Gold", R"("_storeInfo": {"_hardCurrencyCost": 50})");
    EXPECT_TRUE(skin->CanBuyApply(1));
    EXPECT_FALSE(skin->CanBuyApply(2));
    skin->BuyApply(1);
    EXPECT_FALSE(skin->CanBuyApply(1));
    // Buying a skin already owned is harmless: the amount stays at 1 instead of reaching 2.
    skin->BuyApply(1);
    EXPECT_EQ(skin->Amount(), 1);
    // Discount and last use are changed before saving, so they would show up in the record if it
    // stored them.
    skin->SetDiscount(0.5f);
    skin->WasSelected();
    EXPECT_TRUE(skin->Request());
    auto record = std::dynamic_pointer_cast<SaveObject>(skin->Save(document));
    ASSERT_TRUE(record);
    EXPECT_EQ(WeaponTest::Describe(record), R"({LongAmount: "1", Amount: 1})");

    BulletSkinData* other = Skin("Other", "");
    // Loading into a fresh skin proves that the count travels in the record, while discount and
    // last use keep their defaults.
    other->Load(record, document);
    EXPECT_EQ(other->Amount(), 1);
    EXPECT_EQ(other->Discount(), 0);
    EXPECT_EQ(other->LastTimeUsed(), System::DateTime());
}

TEST_F(BulletSkinTest, TemplatesAndContentComeThroughTheResourcesAndTheCatalogue) {
    // Accepts each request and notes the skin's id, but reports no skin as cached, so the test can
    // tell the two answers apart.
    struct Catalogue : Levels::ShippedContentCatalogue {
        bool RequestBulletSkin(const BulletSkinData& s) override {
            requested.push_back(s.UniqueId());
            return true;
        }
        bool IsBulletSkinCached(const BulletSkinData&) override { return false; }
        std::vector<std::string> requested;
    };
    auto catalogue = std::make_shared<Catalogue>();
    Levels::SetBundleCatalogue(catalogue);
    Engine::Resources::RegisterTemplate("TrailA", [](Engine::GameObject&) {});
    Engine::Resources::RegisterTemplate("TrailB", [](Engine::GameObject&) {});
    // The empty name in the middle is dropped, so three entries give two templates, still in
    // authored order.
    BulletSkinData* skin = Skin("Tracer", R"("_additionalPrefabStoreName": ["TrailA", "", "TrailB"], "_killcamPrefab": "TrailA")");
    auto extra = skin->AdditionalPrefabStore();
    ASSERT_EQ(extra.size(), 2u);
    EXPECT_EQ(extra[0], Engine::Resources::LoadTemplate("TrailA"));
    EXPECT_EQ(extra[1], Engine::Resources::LoadTemplate("TrailB"));
    EXPECT_EQ(skin->KillCamPrefab(), extra[0]);
    EXPECT_EQ(skin->StorePrefab(), nullptr);  // none authored
    EXPECT_TRUE(skin->Request());
    EXPECT_FALSE(skin->IsCached());
    // Ready although not cached: the two answers are independent, and a skin must not derive one
    // from the other.
    EXPECT_TRUE(skin->IsReady());
    EXPECT_EQ(catalogue->requested, std::vector<std::string>{"Tracer"});
}

TEST_F(BulletSkinTest, ShippedSkinsLoadCleanlyWithHardPrices) {
    for (const char* name : {"Items/BulletSkinGold", "Items/BulletSkinTracer"}) {
        auto* skin = Engine::Resources::Load<BulletSkinData>(name);
        // A fatal check, because the lines below dereference the pointer.
        ASSERT_NE(skin, nullptr) << name;
        EXPECT_TRUE(skin->HardCurrencyCost().has_value()) << name;
        EXPECT_FALSE(skin->KillCamPrefabName().empty()) << name;
    }
}

}  // namespace
