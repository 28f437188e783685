// The bullet-skin page on the shipped menus scene with the two sample skins: the opening choice and
// centring, tapping and dragging, buying and equipping, the discount badge, and entries made from the
// template for skins beyond the placed ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "tests/ui/menus/item_pages_fixture.hpp"
#include "ui/framework/widgets/ui_carousel.hpp"
#include "ui/menus/bullet_skin/ui_bullet_skin_page.hpp"

namespace {

using Kestrova::UI::Menus::BulletSkin::UIBulletSkinPage;
using Kestrova::UI::Menus::BulletSkin::UIBulletSkinToggle;
using TestSupport::Driver;
using WeaponDatas::BulletSkinData;

// Runs the page on exactly two skins, gold at index 0 and tracer at index 1, neither owned nor
// selected at first. The tests act through entries, page methods or the skins' own data, and read
// the result from the widgets.
class BulletSkinPageTest : public ItemPagesTests::ItemPageTest {
protected:
    // The base goes first, as the skins are read from the state it prepares. If an assertion here
    // fails, the test framework skips the test body, so the bodies may rely on both pointers being
    // set.
    void SetUp() override {
        ItemPageTest::SetUp();
        Levels::SetBundleCatalogue(std::make_shared<Levels::RecordingBundleCatalogue>());
        skins = UIBulletSkinPage::BulletShowList();
        // Has to come before the two index reads below, which would go out of range on a shorter
        // list.
        ASSERT_EQ(skins.size(), 2u);
        gold = skins[0];
        tracer = skins[1];
        ASSERT_EQ(gold->Title(), "SKIN_GOLD");
    }
    // Undone in the reverse order of SetUp: the catalogue is taken out before the base clears up.
    void TearDown() override {
        Levels::SetBundleCatalogue(nullptr);
        ItemPageTest::TearDown();
    }
    UIBulletSkinPage* Open() { return OpenScreen<UIBulletSkinPage>("BulletSkin"); }
    // An index beyond the entries throws through at() and fails the test.
    static UIBulletSkinToggle* Entry(size_t i) { return Window<UIBulletSkinPage>()->BulletSkinToggles().at(i).get(); }

    std::vector<BulletSkinData*> skins;
    BulletSkinData* gold = nullptr;
    BulletSkinData* tracer = nullptr;
};

TEST_F(BulletSkinPageTest, WithNoSkinSelectedTheFirstIsChosenShownAndCentredSilentlyAndLaterTapsClick) {
    ASSERT_EQ(App::User()->SelectedBulletSkin(), nullptr);
    // Cleared before opening, so that a click made by the page's own first choice would be
    // counted.
    Engine::Audio::ClearPlays();
    UIBulletSkinPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SelectBulletSkin(), gold);
    EXPECT_EQ(ShownItems(page->BulletSkinToggles()), skins) << "every skin of the inventory, in its order";
    EXPECT_TRUE(Entry(0)->Value());
    EXPECT_FALSE(Entry(1)->Value());
    EXPECT_EQ(Plays("ButtonPress"), 0) << "the first entry turned on is silent";
    EXPECT_EQ(page->_bulletSkinName->text(), Engine::Localization::Get("SKIN_GOLD"));
    // The cast reaches anchoredPosition, which belongs to the rect transform, and gives null if
    // the grid is some other kind of transform.
    auto* strip = dynamic_cast<Engine::RectTransform*>(page->_bulletSaleGrid.get());  // the scroller's content
    ASSERT_NE(strip, nullptr);
    EXPECT_NEAR(strip->anchoredPosition.x, 0.0f, 0.5f) << "centred on the first entry";
    // The skin reaches the view some frames after the choice, so this waits up to 600 frames
    // before the camera target is compared.
    ASSERT_TRUE(Driver::StepUntil([&] { return page->_refleView->StoreBulletSkin() != nullptr; }, 600));
    EXPECT_EQ(page->_refleView->TargetView(), page->_refleView->CurrentViewPreset()->BulletSkinView());

    Entry(1)->Toggle()->set_isOn(true);
    EXPECT_EQ(page->SelectBulletSkin(), tracer);
    EXPECT_EQ(Plays("ButtonPress"), 1);
    EXPECT_FALSE(Entry(0)->Value());
    Driver::StepSeconds(1.0f);
    // The strip starts near 0 and moves left to centre the second entry. Only a clear shift is
    // asked for, so the check is not tied to the entry's width.
    EXPECT_LT(strip->anchoredPosition.x, -10.0f) << "the strip glides to the second entry";

    page->OnWeaponChoiceMove(0);  // a drag that ends on the first entry
    EXPECT_EQ(page->SelectBulletSkin(), gold);
    // With two skins the valid indexes are 0 and 1, so 2 is the first one past the end.
    page->OnWeaponChoiceMove(2);  // outside the list: ignored
    EXPECT_EQ(page->SelectBulletSkin(), gold);
}

TEST_F(BulletSkinPageTest, BuyingTheChosenSkinSwapsTheBuyingAreaForEquipAndEquippingMarksIt) {
    UIBulletSkinPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Active(page->_buyAreasParent));
    EXPECT_FALSE(Active(page->_equipBtn));
    // Called without the button, which is hidden, so Equip itself has to refuse a skin that is not
    // owned.
    page->Equip();
    EXPECT_EQ(App::User()->SelectedBulletSkin(), nullptr) << "a skin not owned is not equipped";

    gold->SetLongAmount(1);  // the purchase completes
    // Nothing tells the page to refresh here: it has to notice the change of ownership by itself.
    EXPECT_FALSE(Active(page->_buyAreasParent));
    EXPECT_TRUE(Active(page->_equipBtn));
    // Unlike a first weapon, a first skin is not equipped by being owned.
    EXPECT_FALSE(Active(page->_isEquipObject));

    Engine::Audio::ClearPlays();
    page->_equipBtn->onClick.Invoke();
    EXPECT_EQ(App::User()->SelectedBulletSkin(), gold);
    EXPECT_EQ(Plays("EquipWeapon"), 1);
    EXPECT_FALSE(Active(page->_equipBtn));
    EXPECT_TRUE(Active(page->_isEquipObject));
    // The entries in the strip have to follow along with the page, and only the equipped one
    // carries the icon.
    EXPECT_TRUE(Active(Entry(0)->_equipIcon));
    EXPECT_FALSE(Active(Entry(1)->_equipIcon));
    EXPECT_TRUE(Active(Entry(0)->_ownObject));
}

TEST_F(BulletSkinPageTest, TheDiscountBadgeShowsForSkinsNotOwnedAndDropsItsCountdownWithoutAnExpiry) {
    UIBulletSkinPage* page = Open();
    ASSERT_NE(page, nullptr);
    UIBulletSkinToggle* entry = Entry(1);
    // A carousel around the badge: the countdown takes turns with the discount text.
    auto* carousel = entry->_discountObject->AddComponent<Kestrova::UI::Menus::UICarouselPicture>();
    // The badge and the countdown are expected separately: badge depends on ownership and
    // discount, carouselOn on the expiry alone. For the owned case only the badge is checked.
    struct Case {
        const char* what;
        int64_t owned;
        float discount;
        System::DateTime expiry;
        bool badge;
        bool carouselOn;
    };
    // Three hours ahead of the app's clock, so the countdown still has time left however long the
    // test runs.
    const System::DateTime soon = HVFramework::Core::AppDateTime::UtcNow().ToLocalTime().AddHours(3);
    // The lowest and the highest date both mean that there is no expiry to count down to. The
    // badge then stays, but shows just the discount.
    const Case cases[] = {{"timed", 0, 0.3f, soon, true, true},
                          {"no expiry set", 0, 0.3f, System::DateTime::MinValue(), true, false},
                          {"unlimited", 0, 0.3f, System::DateTime::MaxValue(), true, false},
                          {"no discount", 0, 0.0f, soon, false, true},
                          {"owned", 1, 0.3f, soon, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one entry, so both parts are switched on first. A case without an expiry
        // then passes only if SetData switches them off, not because an earlier case did.
        carousel->set_enabled(true);
        entry->_discountTime->gameObject()->SetActive(true);
        tracer->SetLongAmount(c.owned);
        tracer->SetDiscount(c.discount);
        tracer->SetDiscountExpireDate(c.expiry);
        // Binding the same skin again makes the entry read the values just written to it.
        entry->SetData(tracer);
        EXPECT_EQ(Active(entry->_discountObject), c.badge);
        // An owned skin has its badge hidden, so the text and countdown on it do not matter.
        if (c.owned) continue;
        EXPECT_EQ(entry->_discountLabel->text(), Engine::Localization::Format("ArsenalDiscount", {0.5f})) << "the shown override";
        EXPECT_EQ(carousel->enabled(), c.carouselOn);
        EXPECT_EQ(Active(entry->_discountTime), c.carouselOn);
        if (c.carouselOn) {
            EXPECT_FALSE(entry->_discountTime->text().empty());
        }
    }
}

TEST_F(BulletSkinPageTest, SkinsBeyondThePlacedEntriesGetEntriesFromTheTemplateKeptAcrossShowings) {
    UIBulletSkinPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->BulletSkinToggles().size(), 2u) << "one placed entry, one made";
    UIBulletSkinToggle* made = Entry(1);
    // Being a child of the grid is what puts the made entry into the strip beside the placed one.
    EXPECT_EQ(made->transform()->parent(), page->_bulletSaleGrid.get());
    EXPECT_EQ(made->Data(), tracer);
    // Chooses the second skin, so that the reopened page can be told apart from one that falls
    // back to the first.
    Entry(1)->Toggle()->set_isOn(true);

    Menus()->GoBack();
    Settle();
    EXPECT_FALSE(page->gameObject()->activeInHierarchy()) << CurrentName();
    EXPECT_FALSE(Entry(1)->Value()) << "entries turn off with the page";
    Open();
    EXPECT_EQ(page->BulletSkinToggles().size(), 2u);
    // The same pointer and the same count of two show that the made entry was reused. Making it
    // again at each showing would give a third entry or a different object.
    EXPECT_EQ(Entry(1), made);
    EXPECT_EQ(ShownItems(page->BulletSkinToggles()), skins);
    EXPECT_EQ(page->SelectBulletSkin(), tracer) << "the choice stays";
    // The toggle went off with the page, so it has to be turned on again from the choice the page
    // kept.
    EXPECT_TRUE(Entry(1)->Value());
}

}  // namespace
