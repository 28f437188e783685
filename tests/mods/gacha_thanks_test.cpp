// The mod thank-you popup over the code-built reveal: it reveals the copies it was given, in order,
// stays open during the reveal and closes when the cards are collected.
#include <gtest/gtest.h>

#include "mods/ui/ui_mod_buy_thanks_popup.hpp"
#include "tests/mods/gacha_fixture.hpp"

namespace ModTests {
namespace {

using TestSupport::Driver;

class GachaThanksTest : public GachaTest {
protected:
    void SetUp() override {
        // The reveal must exist first, because the popup is given its controller below.
        GachaTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("ModBuyThanks", true);
        // The popup is inactive before its component is added, so both references are set by the
        // time Show activates it.
        object->SetActive(false);
        popup = object->AddComponent<Player::Mod::UI::UIModBuyThanksPopup>();
        popup->_gatch3DView = view;
        Engine::GameObject* store = Engine::GameObject::Create("ModStoreStub", true);
        // The store is a bare component with nothing wired; it just gives the popup a store to
        // refer to.
        popup->_modStore = store->AddComponent<Player::Mod::UI::UIModStore>();
    }
    Player::Mod::UI::UIModBuyThanksPopup* popup = nullptr;
};

TEST_F(GachaThanksTest, RevealsTheGrantedCopiesInOrderAndClosesOnlyWhenTheyAreCollected) {
    // The first and third copies share a definition but are separate objects, so the pointer
    // checks below would notice if those two were swapped.
    auto a = Own(upgradable, 1), b = Own(temporary, 2), c = Own(upgradable, 3);
    popup->Init({a, b, c});
    popup->Show();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    ASSERT_EQ(view->Cards().size(), 3u);
    EXPECT_EQ(Gatch::ModOf(view->Cards()[0].get()), a.get());
    EXPECT_EQ(Gatch::ModOf(view->Cards()[1].get()), b.get());
    EXPECT_EQ(Gatch::ModOf(view->Cards()[2].get()), c.get());
    for (int i = 0; i < 3; ++i) {
        relay->TriggerGatchAnimDeliveryEnd();
        Tap();
    }
    ASSERT_TRUE(Driver::StepUntil([&] { return ui->AllEndScreenItemShown(); }, 200));
    // All items are listed by now, yet the popup waits for the collecting tap and does not close
    // by itself.
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "open through the whole reveal";
    Tap();
    Driver::StepFrames(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace ModTests
