// The new-weapon reveal inside the shipped weapon thanks window and the menu character holding the
// selected weapon, on the shipped menus scene with store models described in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/render/effects.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "game/state/profile/profile.hpp"
#include "store/ui_buy_weapon_thanks.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/ui/menus/weapon_view_fixture.hpp"
#include "ui/menus/weapon/ui_character_view.hpp"
#include "ui/menus/weapon/weapon_3d_view.hpp"

namespace {

using Kestrova::UI::Menus::UIBuyWeaponThanks;
using Kestrova::UI::Menus::UICharacterView;
using Kestrova::UI::Menus::Weapon3DView;
using Kestrova::UI::Menus::WeaponStore;
using TestSupport::Driver;
using WeaponDatas::WeaponData;

// The scene path of the reveal panel. The tests click it as the closing tap and put it in front of
// the end screen's paths.
constexpr const char* kReveal = "Menus/Popups/BuyWeaponThanks/WeaponReveal";

// A store model with a body holding a barrel, so the layers below the root can be read.
std::string StoreModel(const std::string& name) {
    // Body() finds its object through the _body reference. Barrel sits one level deeper, so the
    // layer check in the character test covers descendants as well as the body itself.
    return R"({"name": ")" + name + R"(", "components": [{"type": "WeaponStore", "fields": {"_body": "#body:Engine.Transform"}}],
      "children": [{"id": "body", "name": "Body", "children": [{"name": "Barrel"}]}]})";
}

class WeaponRevealTest : public WeaponViewTests::WeaponViewTest {
protected:
    void BeforeHub() override {
        WeaponViewTest::BeforeHub();
        // This is the name that Rifle() writes into each weapon's _prefabStoreName, so a model can
        // be found as soon as a test makes such a weapon.
        PutTemplate("RevealStore", StoreModel("RevealStore"));
        // The shipped weapons' models (their store models serve the character too), in place of the bundles.
        PutTemplate("WeaponHunterStore", StoreModel("WeaponHunterStore"));
        PutTemplate("WeaponBreacherStore", StoreModel("WeaponBreacherStore"));
        // Gives layer 8 its name; the character test expects that number on the held model's body
        // and barrel.
        Engine::LayerMask::SetLayerName(8, "Character");
    }
    void SetUp() override {
        WeaponViewTest::SetUp();
        // Kept in a member as well as installed, so a test can later flip its ready flag and hold
        // content back.
        catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
        Levels::SetBundleCatalogue(catalogue);
    }
    void TearDown() override {
        Levels::SetBundleCatalogue(nullptr);
        WeaponViewTest::TearDown();
    }
    // Every weapon made here shares the one RevealStore model, so tests tell the models apart by
    // Data() and not by name.
    WeaponData* Rifle(const std::string& name) { return Weapon(name, R"("_baseParams": {"_level": 1}, "_prefabStoreName": "RevealStore")"); }
    // Looks among the weapons the profile already has. An unknown title records a failure and
    // returns null.
    static WeaponData* Shipped(const std::string& title) {
        for (WeaponData* weapon : App::User()->AllWeapons())
            if (weapon->Title() == title) return weapon;
        ADD_FAILURE() << "no weapon " << title;
        return nullptr;
    }
    // Matches recorded plays by clip name; an unassigned clip counts as zero plays.
    static int Plays(const Engine::Ref<Engine::AudioClip>& clip) {
        return static_cast<int>(std::count_if(Engine::Audio::Plays().begin(), Engine::Audio::Plays().end(),
                                              [&](const Engine::AudioPlay& p) { return clip && p.clip == clip->name(); }));
    }
    // An effect counts as playing only if its object and all the object's parents are active too;
    // an unassigned effect gives false.
    static bool Playing(const Engine::Ref<Engine::ParticleSystem>& effect) {
        return effect && effect->gameObject()->activeInHierarchy() && effect->isPlaying();
    }

    std::shared_ptr<Levels::RecordingBundleCatalogue> catalogue;
};

TEST_F(WeaponRevealTest, TheThanksWindowRevealsTheWeaponWhoseModelStandsOnThePinOneFrameLater) {
    OpenMenus();
    auto* thanks = Engine::FindObjectOfType<UIBuyWeaponThanks>(true);
    auto* reveal = Engine::FindObjectOfType<Weapon3DView>(true);
    ASSERT_NE(thanks, nullptr);
    ASSERT_NE(reveal, nullptr);
    WeaponData* rifle = Rifle("RevealRifle");
    int closed = 0;
    thanks->Show(rifle, "", "", false, [&closed] { ++closed; });
    EXPECT_TRUE(reveal->gameObject()->activeInHierarchy());
    EXPECT_EQ(reveal->ShownWeapon(), rifle);
    EXPECT_EQ(reveal->WeaponStoreInstance(), nullptr) << "the model comes one frame after the call";

    Driver::StepFrames(1);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The
    // check after the second reveal relies on this.
    Engine::Ref<WeaponStore> first(reveal->WeaponStoreInstance());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), reveal->_wuPin.get());
    EXPECT_FALSE(first->ShowGroundClip());
    EXPECT_EQ(first->Data(), rifle);
    EXPECT_EQ(first->transform()->localPosition(), Engine::Vector3::zero());

    // A second reveal replaces the model, again a frame later.
    WeaponData* other = Rifle("RevealOther");
    reveal->ShowWeaponAnimation(other);
    EXPECT_EQ(reveal->WeaponStoreInstance(), first.get());
    Driver::StepFrames(1);
    EXPECT_FALSE(first) << "the old model went at the end of that frame";
    ASSERT_NE(reveal->WeaponStoreInstance(), nullptr);
    EXPECT_EQ(reveal->WeaponStoreInstance()->Data(), other);
    // One child means the replaced model has really left the pin and is not standing hidden beside
    // the new one.
    EXPECT_EQ(reveal->_wuPin->childCount(), 1);

    // A tap closes the reveal, which dismisses the thanks window and so runs its continuation.
    ASSERT_TRUE(Click(kReveal));
    EXPECT_FALSE(reveal->gameObject()->activeSelf());
    // The reveal goes off at once, but the thanks window takes some frames to close, and its
    // continuation must have run exactly once by then.
    ASSERT_TRUE(Driver::StepUntil([&] { return !thanks->gameObject()->activeSelf(); }, 120));
    EXPECT_EQ(closed, 1);
    // End screen and effect are put away on closing, so the next reveal does not begin with the
    // remains of this one.
    EXPECT_FALSE(reveal->_uiEndScreen->activeSelf());
    EXPECT_FALSE(reveal->_effectLihua->gameObject()->activeSelf());
}

TEST_F(WeaponRevealTest, TheBoxAnimationsStepsPlayTheirEffectsAndSoundsAndEndOnTheWeaponsName) {
    OpenMenus();
    auto* thanks = Engine::FindObjectOfType<UIBuyWeaponThanks>(true);
    auto* reveal = Engine::FindObjectOfType<Weapon3DView>(true);
    WeaponData* rifle = Rifle("RevealRifle");
    Engine::Audio::ClearPlays();
    thanks->Show(rifle, "", "", false, nullptr);
    // The steps add up to 0.5, 1.1, 1.9 and 2.7 seconds after Show. The box shakes by the first,
    // the shine plays by the second, the box opens with its effects and sound by the third, and
    // the name stands by the fourth. The checks that something is not yet playing fix the order.
    Driver::StepSeconds(0.5f);
    EXPECT_EQ(Plays(reveal->_boxShakeClip), 1) << "the gun jump shakes the box";
    EXPECT_FALSE(Playing(reveal->_effectShine));
    Driver::StepSeconds(0.6f);
    EXPECT_TRUE(Playing(reveal->_effectShine));
    EXPECT_FALSE(Playing(reveal->_effectLihua));
    // Nothing listens to effect 1.
    reveal->_weaponEvent->TrigerWeaponAnimEffect1();
    EXPECT_FALSE(Playing(reveal->_effectLihua));
    EXPECT_EQ(Plays(reveal->_boxOpenClip), 0);
    Driver::StepSeconds(0.8f);
    EXPECT_TRUE(Playing(reveal->_effectLihua));
    EXPECT_TRUE(reveal->_effectSmoke->isPlaying());
    EXPECT_TRUE(reveal->_effectLightToSky->isPlaying());
    EXPECT_EQ(Plays(reveal->_boxOpenClip), 1);
    EXPECT_FALSE(Visible(std::string(kReveal) + "/EndScreen"));
    Driver::StepSeconds(0.8f);
    EXPECT_TRUE(Visible(std::string(kReveal) + "/EndScreen"));
    EXPECT_EQ(Text(std::string(kReveal) + "/EndScreen/WeaponName"), rifle->Title());
    // Still one after the whole animation, so no later step repeats the shake.
    EXPECT_EQ(Plays(reveal->_boxShakeClip), 1);

    // A later reveal plays the box from its start again.
    ASSERT_TRUE(Click(kReveal));
    ASSERT_TRUE(Driver::StepUntil([&] { return !thanks->gameObject()->activeSelf(); }, 120));
    // Cleared again, so the single shake counted below belongs to the second reveal.
    Engine::Audio::ClearPlays();
    thanks->Show(rifle, "", "", false, nullptr);
    Driver::StepSeconds(0.5f);
    EXPECT_EQ(Plays(reveal->_boxShakeClip), 1);
}

TEST_F(WeaponRevealTest, TheCharacterHoldsTheFirstWeaponUntilOneIsSelectedAndSwitchesAtOnceOnAChange) {
    // With nothing selected the character falls back to the profile's first weapon, which is what
    // the first half of this test checks.
    ASSERT_EQ(App::User()->SelectedWeapon(), nullptr);
    OpenMenus();
    auto* view = Engine::FindObjectOfType<UICharacterView>();
    ASSERT_NE(view, nullptr);
    WeaponData* first = App::User()->FirstWeapon();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(view->_rocketObject->activeSelf());
    EXPECT_EQ(view->HeldWeapon(), first);
    Engine::Ref<WeaponStore> model(view->WeaponStoreInstance());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Data(), first);
    EXPECT_EQ(model->transform()->parent(), view->WeaponInstance());
    EXPECT_EQ(view->WeaponInstance()->gameObject()->name(), "RightHand");
    EXPECT_EQ(model->gameObject()->layer(), 0) << "the model's root keeps its layer";
    EXPECT_EQ(model->Body()->gameObject()->layer(), 8);
    EXPECT_EQ(model->Body()->GetChild(0)->gameObject()->layer(), 8);

    // The new weapon's content is still on its way: the old model goes at once and the download shows.
    WeaponData* breacher = Shipped("WEAPON_BREACHER");
    ASSERT_NE(breacher, first);
    // Held back before the weapon is selected, so the switch meets content that is not there yet.
    catalogue->ready = false;
    breacher->SetLongAmount(1);
    // Receiving the weapon may already have selected it; it is selected here only if that did not
    // happen.
    if (App::User()->SelectedWeapon() != breacher) App::User()->SetSelectedWeapon(breacher);
    // No frame has passed: the view drops the old model within the selection call, and the new
    // weapon is pending rather than held.
    EXPECT_FALSE(model);
    EXPECT_EQ(view->HeldWeapon(), nullptr);
    EXPECT_EQ(view->PendingWeapon(), breacher);
    EXPECT_EQ(view->_weaponDownloadStatu->SelectedWeapon(), breacher);
    Driver::StepFrames(2);
    EXPECT_EQ(view->WeaponStoreInstance(), nullptr);
    catalogue->ready = true;
    // The view keeps waiting by itself, so one frame after the content is ready the weapon moves
    // from pending to held.
    Driver::StepFrames(1);
    EXPECT_EQ(view->HeldWeapon(), breacher);
    ASSERT_NE(view->WeaponStoreInstance(), nullptr);
    EXPECT_EQ(view->WeaponStoreInstance()->Data(), breacher);
    EXPECT_EQ(view->WeaponInstance()->childCount(), 1);
}

}  // namespace
