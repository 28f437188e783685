/*
 * Exercises the weapon display: the store model with its fitted parts, the camera flying between
 * view points, and the tables that turn the model. Most tests use small templates written as JSON
 * here, while one fixture mounts the shipped bundles. Showing a weapon asks a catalogue for its
 * content, spawns the store model under the turntable and moves the model's view points to the
 * stage; part previews then choose which of those points the camera heads for. The bundle
 * catalogue is global, so the fixture installs a recording one and removes it again. Motion and
 * delays run on stepped frames, so the order of steps and checks matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/asset_bundle.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/tween/tween.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "tests/ui/menus/weapon_view_fixture.hpp"
#include "ui/menus/rifle_view/rifle_view.hpp"
#include "ui/menus/rifle_view/turn_tables.hpp"
#include "ui/menus/rifle_view/ui_rifle_view.hpp"
#include "ui/menus/rifle_view/weapon_store.hpp"

using namespace Kestrova::UI::Menus;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// A store model: body, slots for scope, muzzle, two clips and three cartridges, a turning point and a
// preset whose view points stand apart, with one ammunition tween.
constexpr const char* kStoreModel = R"({"id": "root", "name": "RvStore", "components": [{"type": "WeaponStore", "fields": {
    "_scopeSlot": "#scope:Engine.Transform", "_muzzleSlot": "#muzzle:Engine.Transform",
    "_clipSlots": ["#clip0:Engine.Transform", "#clip1:Engine.Transform"],
    "_bulletSlots": ["#b0:Engine.Transform", "#b1:Engine.Transform", "#b2:Engine.Transform"],
    "_body": "#body:Engine.Transform", "_viewPreset": "#preset:RifleViewPreset", "_roPosition": "#ro:Engine.Transform"}}],
  "children": [{"id": "body", "name": "Body"}, {"id": "scope", "name": "ScopeSlot", "position": [0, 1, 0]},
    {"id": "muzzle", "name": "MuzzleSlot", "position": [0, 0, 2]}, {"id": "clip0", "name": "Clip0"}, {"id": "clip1", "name": "Clip1"},
    {"id": "b0", "name": "Ammo0", "active": false}, {"id": "b1", "name": "Ammo1", "active": false}, {"id": "b2", "name": "Ammo2", "active": false},
    {"id": "ro", "name": "Pivot", "position": [1, 0, 0]},
    {"id": "preset", "name": "Preset", "components": [{"type": "RifleViewPreset", "fields": {
        "_baseView": "#vBase:Engine.Transform", "_scopeView": "#vScope:Engine.Transform", "_muzzleView": "#vMuzzle:Engine.Transform",
        "_bodyView": "#vBody:Engine.Transform", "_ammoView": "#vAmmo:Engine.Transform",
        "_ammoExtraTween": ["#vAmmo:Engine.Tween"]}}],
     "children": [{"id": "vBase", "name": "BaseView", "position": [0, 0, -10]}, {"id": "vScope", "name": "ScopeView", "position": [0, 3, -2]},
       {"id": "vMuzzle", "name": "MuzzleView", "position": [4, 0, 0]}, {"id": "vBody", "name": "BodyView", "position": [-4, 0, 0]},
       {"id": "vAmmo", "name": "AmmoView", "position": [0, -3, -3], "components": [{"type": "Engine.Tween",
         "fields": {"kind": 3, "from": [1, 1, 1, 0], "to": [2, 2, 2, 0], "duration": 0.5}}]}]}]})";

// A fragment of a weapon's fields without the outer braces. Rifle appends its extra text directly
// behind it, so that text has to begin with a comma. The base parts are RvScope1 and RvMuzzle;
// full upgrades turn them into RvScope2 and RvSilencer, which lets a test tell by name which set
// was fitted.
constexpr const char* kParts = R"("_baseParams": {"_level": 1, "_damage": 100, "_clipSize": 5, "_partPrefabs": [
      {"_name": "Scope", "_prefabName": "RvScope1"}, {"_name": "Muzzle", "_prefabName": "RvMuzzle"},
      {"_name": "Silencer", "_prefabName": "RvSilencer"}, {"_name": "Clip", "_prefabName": "RvClip"}, {"_name": "Ammo", "_prefabName": "RvAmmo"}]},
  "_partsUpgrades": [{"_name": "Scope", "_title": "T", "_uniqueId": "_scope", "_upgrades": [
      {"_level": 1, "_prefabName": "RvScope2", "_storeInfo": {"_softCurrencyCost": 10}}]},
    {"_name": "Silencer", "_title": "T", "_uniqueId": "_silencer", "_upgrades": [{"_silenced": true, "_storeInfo": {"_hardCurrencyCost": 5}}]}],
  "_prefabStoreName": "RvStore")";

// Builds a rifle view by hand: a stage holding the turntable, a camera, and a fallback view point
// for when no model supplies its own.
class RifleViewTest : public WeaponViewTests::WeaponViewTest {
protected:
    void BeforeHub() override {
        WeaponViewTest::BeforeHub();
        PutTemplate("RvStore", kStoreModel);
        // The parts are bare named objects. The tests recognise them by name once they are
        // spawned, as in "RvScope1(Clone)".
        for (const char* part : {"RvScope1", "RvScope2", "RvMuzzle", "RvSilencer", "RvClip", "RvAmmo", "RvFeedback"})
            PutTemplate(part, std::string(R"({"name": ")") + part + R"("})");
        PutTemplate("beijing_Sky", R"({"name": "beijing_Sky"})");
        PutTemplate("RvStand", R"({"name": "RvStand"})");
    }
    void SetUp() override {
        WeaponViewTest::SetUp();
        // Kept as a member as well as installed, so that a test can switch its ready flag and read
        // the calls it recorded.
        catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
        Levels::SetBundleCatalogue(catalogue);
        viewObject = Node("RifleView");
        // Held inactive while the components are added and wired, so that the view first becomes
        // active with its camera, table and base view in place. Activating it earlier would start
        // it on empty fields.
        viewObject->SetActive(false);
        stage = Node("Stage", viewObject);
        GameObject* tableObject = Node("Table", stage);
        GameObject* around = Node("TurnAround", tableObject);
        turnCam = tableObject->AddComponent<UITurnCam>();
        turnCam->_turnAround = around->transform();
        turnCam->_target = Node("Target", viewObject)->transform();
        GameObject* cameraObject = Node("Camera", viewObject);
        camera = cameraObject->AddComponent<Engine::Camera>();
        view = viewObject->AddComponent<UIRifleView>();
        view->_camera = camera;
        view->_cameras = {camera};
        view->_turnTable = turnCam;
        view->_baseView = Node("FallbackView", viewObject)->transform();
        view->_lookSpeed = 20;
        // Short, so that the camera arrives within the 600 frames StepUntilArrived allows.
        view->_moveTime = 0.05f;
        view->_upgradeFeedback = Engine::Resources::Load<GameObject>("RvFeedback");
        viewObject->SetActive(true);
    }
    void TearDown() override {
        // The catalogue is global and would otherwise leak into the next test. It is removed
        // before the base class tears down the rest.
        Levels::SetBundleCatalogue(nullptr);
        WeaponViewTest::TearDown();
    }
    WeaponDatas::WeaponData* Rifle(const std::string& name, const std::string& extra = "") {
        return Weapon(name, std::string(kParts) + extra);
    }
    static std::vector<std::string> ChildNames(Transform* t) {
        std::vector<std::string> names;
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
        return names;
    }
    // Takes the last child, the one added most recently, as the fitted part. A null or empty slot
    // gives "-", so a failed comparison prints something readable.
    static std::string Fitted(Transform* slot) {
        return slot && slot->childCount() ? slot->GetChild(slot->childCount() - 1)->gameObject()->name() : "-";
    }
    static int CountNamed(const std::string& name) {
        int n = 0;
        // Adds the result of the comparison, 0 or 1, for each object found.
        for (Transform* t : Engine::FindObjectsOfType<Transform>(true)) n += t->gameObject()->name() == name;
        return n;
    }
    // The parameter hides the fixture's view member; here it is the point to reach. A smoothed
    // flight does not land exactly, so a distance under 0.001 counts as arrived.
    bool StepUntilArrived(Transform* view, int frames = 600) {
        return TestSupport::Driver::StepUntil([&] { return Vector3::Distance(camera->transform()->position(), view->position()) < 0.001f; }, frames);
    }

    std::shared_ptr<Levels::RecordingBundleCatalogue> catalogue;
    GameObject* viewObject = nullptr;
    GameObject* stage = nullptr;
    UITurnCam* turnCam = nullptr;
    Engine::Camera* camera = nullptr;
    UIRifleView* view = nullptr;
};

TEST_F(RifleViewTest, OwnedWeaponsShowTheirPartsAndOthersTheirBestWithBackdropsOnTheTable) {
    WeaponDatas::WeaponData* owned = Rifle("RvOwned", R"(, "_additionalPrefabStoreName": ["RvStand", "beijing_Sky"])");
    // Buying makes the weapon owned, so the view shows the parts it really has, the base scope and
    // muzzle, instead of its best ones.
    owned->BuyApply(1);
    view->ShowWeapon(owned, true);
    WeaponStore* store = view->StoreWeapon();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->transform()->parent(), turnCam->TurnAround());
    EXPECT_EQ(Fitted(store->GetSlot("Scope")[0]), "RvScope1(Clone)");
    EXPECT_EQ(Fitted(store->GetSlot("Muzzle")[0]), "RvMuzzle(Clone)");
    EXPECT_EQ(turnCam->RoPosition(), store->RoPosition());
    // The view points are moved out of the model to the stage. If they stayed under the turning
    // part, the camera's target would swing round with the weapon.
    EXPECT_EQ(view->CurrentViewPreset()->transform()->parent(), stage->transform()) << "the view points stay while the model turns";
    const auto tableChildren = ChildNames(turnCam->transform());
    EXPECT_NE(std::find(tableChildren.begin(), tableChildren.end(), "beijing_Sky(Clone)"), tableChildren.end());
    // The two extra prefabs end up in different places: the stand goes on the weapon's body and
    // turns with it, while the backdrop hangs on the table beside the turning part.
    EXPECT_EQ(ChildNames(store->Body()), std::vector<std::string>{"RvStand(Clone)"});

    WeaponDatas::WeaponData* other = Rifle("RvOther");
    view->ShowWeapon(other, true);
    // No frame is stepped between the two showings, so a removal put off to the end of the frame
    // would be counted as two models.
    EXPECT_EQ(CountNamed("RvStore(Clone)"), 1) << "the old model went within the call";
    // The preset no longer hangs under its model and so does not disappear with it. The view has
    // to remove it separately, or one would be left behind at each change of weapon.
    EXPECT_EQ(CountNamed("Preset"), 1);
    EXPECT_EQ(CountNamed("beijing_Sky(Clone)") + CountNamed("RvStand(Clone)"), 0);
    store = view->StoreWeapon();
    EXPECT_TRUE(store->ShowMaxPart());
    EXPECT_EQ(Fitted(store->GetSlot("Scope")[0]), "RvScope2(Clone)") << "not owned: the fully upgraded scope";
    EXPECT_EQ(Fitted(store->GetSlot("Muzzle")[0]), "RvSilencer(Clone)") << "fully upgraded, it is silenced";
}

TEST_F(RifleViewTest, AWeaponWhoseContentIsMissingAppearsOnTheFirstFrameItIsReady) {
    WeaponDatas::WeaponData* rifle = Rifle("RvPending");
    // Makes the catalogue report missing content, so ShowWeapon can only request it and remember
    // the weapon as pending.
    catalogue->ready = false;
    view->ShowWeapon(rifle, true);
    EXPECT_EQ(view->StoreWeapon(), nullptr);
    EXPECT_EQ(view->PendingWeapon(), rifle);
    EXPECT_NE(std::find(catalogue->calls.begin(), catalogue->calls.end(), "RequestWeapon RvPending"), catalogue->calls.end());
    // Several frames without content must not spawn anything or give up on the pending weapon.
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(view->StoreWeapon(), nullptr);
    catalogue->ready = true;
    // One frame is enough after the content turns up, so the view must look again each frame while
    // a weapon is pending.
    TestSupport::Driver::StepFrames(1);
    ASSERT_NE(view->StoreWeapon(), nullptr);
    EXPECT_EQ(view->Weapon(), rifle);
    EXPECT_TRUE(turnCam->gameObject()->activeSelf());
}

TEST_F(RifleViewTest, TheCameraFliesToThePartsViewPointAndLaysTheAmmunitionOut) {
    WeaponDatas::WeaponData* rifle = Rifle("RvViews");
    rifle->BuyApply(1);
    view->ShowWeapon(rifle, true);
    RifleViewPreset* preset = view->CurrentViewPreset();
    ASSERT_NE(preset, nullptr);
    struct Case {
        const char* part;
        Transform* expected;
    };
    // A silencer is looked at from the muzzle's point, as it sits in the same slot. An unknown
    // name and an empty one both fall back to the base view instead of keeping the last target.
    for (const Case& c : {Case{"Scope", preset->ScopeView()}, Case{"Silencer", preset->MuzzleView()},
                          Case{"Nonsense", preset->BaseView()}, Case{"", preset->BaseView()}}) {
        view->SetPartPreview(c.part);
        EXPECT_EQ(view->TargetView(), c.expected) << c.part;
        // The table is locked for the fallback cases too, so the model holds still while the
        // camera is sent to a point.
        EXPECT_TRUE(turnCam->Lock()) << c.part;
    }
    view->SetPartPreview("Scope");
    // The loop above stepped no frames, so the camera has not moved yet and this is the full
    // distance of the flight.
    const float before = Vector3::Distance(camera->transform()->position(), preset->ScopeView()->position());
    TestSupport::Driver::StepFrames(1);
    const float after = Vector3::Distance(camera->transform()->position(), preset->ScopeView()->position());
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0.0f) << "smoothed, not a jump";
    ASSERT_TRUE(StepUntilArrived(preset->ScopeView()));

    WeaponStore* store = view->StoreWeapon();
    Engine::Tween* ammoTween = preset->_ammoExtraTween[0].get();
    // One frame is too short to reach the ammunition point, so turning back to the scope leaves
    // mid-flight. The cartridges are laid out on arrival, not on request.
    view->SetPartPreview("Ammo");
    TestSupport::Driver::StepFrames(1);
    view->SetPartPreview("Scope");
    EXPECT_FALSE(ammoTween->isPlaying()) << "leaving before the camera arrived plays nothing";
    ASSERT_TRUE(StepUntilArrived(preset->ScopeView()));
    // Confirms that the interrupted preview left the slots as the template made them, inactive,
    // before the full flight is tried.
    EXPECT_FALSE(store->GetSlot("Ammo")[0]->gameObject()->activeSelf());
    view->SetPartPreview("Ammo");
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return store->GetSlot("Ammo")[0]->gameObject()->activeSelf(); }, 600))
        << "arriving activates the cartridge slots";
    EXPECT_TRUE(ammoTween->isPlaying());
    // The tween is authored from scale 1 to 2, yet laying out plays it from 2 down to 1, so it
    // reports that it is running backwards.
    EXPECT_TRUE(ammoTween->isBackwards()) << "forward runs from the end back to the start";

    // Leaving after arrival reverses the tween at once, but the slots stay visible for a moment so
    // that the movement can be seen.
    view->SetPartPreview("Body");
    EXPECT_TRUE(ammoTween->isPlaying());
    EXPECT_FALSE(ammoTween->isBackwards());
    TestSupport::Driver::StepSeconds(0.05f);
    EXPECT_TRUE(store->GetSlot("Ammo")[0]->gameObject()->activeSelf());
    // 0.05 + 0.1 = 0.15 s since leaving, past the 0.1 s delay; the check before it, at 0.05 s,
    // falls within it.
    TestSupport::Driver::StepSeconds(0.1f);
    EXPECT_FALSE(store->GetSlot("Ammo")[0]->gameObject()->activeSelf()) << "hidden 0.1 s after leaving";
}

TEST_F(RifleViewTest, GlowingTheWholeWeaponSpawnsShortLivedEffectsAtEveryGlowingSlot) {
    WeaponDatas::WeaponData* rifle = Rifle("RvGlow");
    rifle->BuyApply(1);
    view->ShowWeapon(rifle, true);
    view->GlowWholeWeapon();
    // The effects are delayed: none after 0.25 s, all there after 0.35 s. The two steps bracket
    // the moment they appear.
    TestSupport::Driver::StepSeconds(0.25f);
    EXPECT_EQ(CountNamed("RvFeedback(Clone)"), 0);
    TestSupport::Driver::StepSeconds(0.1f);
    // Body, scope, muzzle for "Silencer" and "Muzzle", two clips, three cartridges.
    EXPECT_EQ(CountNamed("RvFeedback(Clone)"), 9);
    // Long enough for the effects to remove themselves; nothing in the test destroys them.
    TestSupport::Driver::StepSeconds(3.0f);
    EXPECT_EQ(CountNamed("RvFeedback(Clone)"), 0);

    viewObject->SetActive(false);
    view->ShowUpgradeFeedback("Scope");
    // The view is switched on again so that a request merely postponed while inactive would show
    // up. The 0.5 s wait outlasts the delay seen above.
    viewObject->SetActive(true);
    TestSupport::Driver::StepSeconds(0.5f);
    EXPECT_EQ(CountNamed("RvFeedback(Clone)"), 0) << "an inactive view shows no feedback";
}

TEST_F(RifleViewTest, StoreModelsFitPartsOnceAndHideTheGroundClipWhenAsked) {
    WeaponDatas::WeaponData* rifle = Rifle("RvStoreModel");
    GameObject* model = Engine::Instantiate(Engine::Resources::Load<GameObject>("RvStore"));
    auto* store = model->GetComponent<WeaponStore>();
    // Set before SetData, because that is the call that fits the clips and cartridges.
    store->SetShowGroundClip(false);
    store->SetData(rifle);
    // Both clips are created even without a ground clip; the second is only switched off. Code
    // that goes through Clips must not take the size as the number on show.
    ASSERT_EQ(store->Clips().size(), 2u);
    EXPECT_TRUE(store->Clips()[0]->activeSelf());
    EXPECT_FALSE(store->Clips()[1]->activeSelf()) << "the spare clip beside the weapon";
    EXPECT_TRUE(store->Bullets().empty()) << "no cartridge without the ground clip";
    GameObject* firstClip = store->Clips()[0];
    store->SetData(rifle);
    EXPECT_EQ(store->Clips()[0], firstClip) << "the same weapon again fits nothing";
    // Asks for the parts to be fitted again, but the clip template is the same as before, so the
    // existing object stays. A pointer held to it remains valid.
    store->ResetParts();
    EXPECT_EQ(store->Clips()[0], firstClip) << "an unchanged clip template is not fitted again";

    // The silencer has no slot of its own and shares the muzzle's, and a grip is placed on the
    // body. An unknown part gives an empty list, so callers must check before taking the first
    // entry.
    EXPECT_EQ(store->GetSlot("Silencer"), store->GetSlot("Muzzle"));
    EXPECT_EQ(store->GetSlot("Grip"), std::vector<Transform*>{store->Body()});
    EXPECT_TRUE(store->GetSlot("Barrel").empty());
    GameObject* scope = store->Scope();
    // None of these three names may replace a part through SetPart. The scope template is passed
    // on purpose, so that a wrongly accepted call would change the scope or add a child to the
    // body.
    for (const char* name : {"Body", "Grip", "Silencer"}) store->SetPart(name, Engine::Resources::Load<GameObject>("RvScope2"));
    EXPECT_EQ(store->Scope(), scope);
    EXPECT_EQ(store->GetSlot("Body")[0]->childCount(), 0);
}

TEST_F(RifleViewTest, AmmunitionTweensRunForwardFromTheirEndToTheirStart) {
    GameObject* model = Engine::Instantiate(Engine::Resources::Load<GameObject>("RvStore"));
    RifleViewPreset* preset = model->GetComponent<WeaponStore>()->ViewPreset();
    Transform* ammo = preset->AmmoView();
    // Takes effect before any frame is stepped: the scale jumps to the tween's end, 2, and then
    // runs down to 1.
    preset->RunAmmoTweenerForward();
    EXPECT_FLOAT_EQ(ammo->localScale().x, 2.0f) << "stands at its end";
    // Just longer than the tween's 0.5 s, so the value read next is the final one.
    TestSupport::Driver::StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(ammo->localScale().x, 1.0f);
    preset->RunAmmoTweenerBackward();
    TestSupport::Driver::StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(ammo->localScale().x, 2.0f);
    preset->_ammoExtraTween.clear();
    // With the list emptied this has nothing to run, and it only has to return without failing.
    preset->RunAmmoTweenerForward();
}

// The shipped weapon bundles mounted as the bundle manager mounts them once they are ready (the
// recording catalogue answers "ready").
class ShippedStoreModelsTest : public RifleViewTest {
protected:
    void SetUp() override {
        RifleViewTest::SetUp();
        for (const char* name : {"weaponhunter", "weaponbreacher", "weaponsidearm", "weaponstormar"}) {
            std::string error;
            auto bundle = Engine::AssetBundle::LoadFromFile(std::string(KESTROVA_CONTENT_DIR) + "/Bundles/" + name,
                                                            std::nullopt, {}, error);
            // Loading reports its reason through error, which is printed with the bundle's name.
            // The assertion also stops SetUp, so no null bundle is put in the list.
            ASSERT_NE(bundle, nullptr) << name << ": " << error;
            bundles.push_back(bundle);
        }
    }
    // Keeps the loaded bundles referenced for as long as the fixture lives, since the weapons and
    // models come from them.
    std::vector<std::shared_ptr<Engine::AssetBundle>> bundles;
};

// The weapons are shown one after another in the same view, so each round also replaces the
// previous model with the next.
TEST_F(ShippedStoreModelsTest, EveryShippedWeaponAndSkinStandsOnTheTableFromItsBundle) {
    struct Case {
        const char* weapon;
        const char* part;
        const char* fitted;
        const char* backdrop;
    };
    const Case cases[] = {
        {"Items/WeaponHunter", "Scope", "HunterScope3(Clone)", "beijing_HunterRange(Clone)"},
        {"Items/WeaponBreacher", "Muzzle", "BreacherChoke2(Clone)", "beijing_BreacherRange(Clone)"},
        {"Items/WeaponSidearm", "Muzzle", "SidearmSilencer(Clone)", "beijing_SidearmRange(Clone)"},
        {"Items/WeaponStormAR", "Clip", "StormClip2(Clone)", "beijing_StormRange(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        auto* weapon = Engine::Resources::Load<WeaponDatas::WeaponData>(c.weapon);
        ASSERT_NE(weapon, nullptr);
        // Sets the owned amount to zero, so that the fully upgraded part is expected whatever
        // amount the asset carries.
        weapon->SetAmount(0);
        view->ShowWeapon(weapon, true);
        // The model may come some frames after the call, so the store is fetched only once it
        // exists.
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return view->StoreWeapon() != nullptr; }, 600));
        WeaponStore* store = view->StoreWeapon();
        // Must come before the [0] below, since an unknown or missing slot gives an empty list.
        ASSERT_FALSE(store->GetSlot(c.part).empty());
        EXPECT_EQ(Fitted(store->GetSlot(c.part)[0]), c.fitted) << "not owned: the best part";
        const auto table = ChildNames(turnCam->transform());
        EXPECT_NE(std::find(table.begin(), table.end(), c.backdrop), table.end());
        ASSERT_NE(view->CurrentViewPreset(), nullptr);
        EXPECT_NE(view->CurrentViewPreset()->AmmoView(), nullptr);
    }
    auto* skin = Engine::Resources::Load<WeaponDatas::BulletSkinData>("Items/BulletSkinGold");
    ASSERT_NE(skin, nullptr);
    // A bullet skin takes the weapon's place on the table, so StoreWeapon has to be null again
    // afterwards.
    view->ShowBulletSkin(skin, true);
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return view->StoreBulletSkin() != nullptr; }, 600));
    EXPECT_EQ(view->StoreWeapon(), nullptr) << "one model at a time";
    view->SetBulletSkinView();
    EXPECT_EQ(view->TargetView(), view->CurrentViewPreset()->BulletSkinView());
    EXPECT_FALSE(turnCam->CanRo());
}

// Needs only the base weapon fixture: each test below builds its own table and has no use for the
// rifle view.
class TurnTableTest : public WeaponViewTests::WeaponViewTest {};

TEST_F(TurnTableTest, TheRifleViewTurnsOnlyInFreeModeAndOnlyWhileTheFingerMoves) {
    GameObject* table = Node("Table");
    GameObject* around = Node("Around", table);
    GameObject* pivot = Node("Pivot", table);
    // Set one unit off the model's origin, so that turning about the pivot also moves the model.
    // Turning about its own centre would leave the position at zero.
    pivot->transform()->set_position({1, 0, 0});
    auto* cam = table->AddComponent<UITurnCam>();
    auto* window = Node("TouchArea")->AddComponent<UIRifleViewWindow>();
    window->_turnTable = cam;
    cam->_turnAround = around->transform();
    cam->_sensivity = 720;
    cam->_acceleration = 60;
    cam->SetRoPosition(pivot->transform());
    TestSupport::Driver::StepFrames(1);
    struct Case {
        bool canRo, lock;
        float moved;
        bool turns;
    };
    // Fields are canRo, lock, moved and turns. The table turns only when canRo and lock are both
    // false and the pointer has moved; each of the first three cases breaks one of these
    // conditions.
    for (const Case& c : {Case{true, false, 100, false}, Case{false, true, 100, false}, Case{false, false, 0, false},
                          Case{false, false, 100, true}}) {
        // The cases share one model, so its position and rotation are put back first; otherwise an
        // earlier turn would be taken for this one's.
        around->transform()->set_position({0, 0, 0});
        around->transform()->set_rotation(Engine::Quaternion::identity());
        cam->SetCanRo(c.canRo);
        cam->SetLock(c.lock);
        Engine::UI::PointerEventData e;
        e.position = {200, 200};
        // The press has to come before the drag: the movement is measured from this point, 200 to
        // 300 in the cases that move.
        window->OnPointerDown(e);
        e.position = {200 + c.moved, 200};
        window->OnDrag(e);
        TestSupport::Driver::StepFrames(1);
        const bool turned = Engine::Quaternion::Angle(around->transform()->rotation(), Engine::Quaternion::identity()) > 0.01f;
        EXPECT_EQ(turned, c.turns) << c.canRo << c.lock << c.moved;
        if (c.turns) {
            EXPECT_GT(Vector3::Distance(around->transform()->position(), Vector3::zero()), 0.01f) << "about the pivot";
        }
        // Ends the gesture, so the table lets go of the focus and the next case starts from a
        // fresh press.
        window->OnPointerUp(e);
        EXPECT_FALSE(cam->HasFocus());
    }
    // Having no fixed angle leaves the table unlocked, while giving one locks it, so the two
    // settings cannot be changed independently through this call.
    cam->SetFixedAngle(std::nullopt);
    EXPECT_FALSE(cam->Lock());
    cam->SetFixedAngle(30.0f);
    EXPECT_TRUE(cam->Lock());
}

TEST_F(TurnTableTest, InertiaTablesCoastToTheirIdleSpeedAndSettleWhenLocked) {
    GameObject* sceneObject = Node("SceneTable");
    auto* scene = sceneObject->AddComponent<TurnTable>();
    GameObject* menuObject = Node("MenuTable");
    auto* menu = menuObject->AddComponent<UITurnTable>();
    // The scene table and the menu table share this base class and get the same settings, so a
    // difference in how they behave comes from their own code.
    for (InertiaTurnTable* t : std::initializer_list<InertiaTurnTable*>{scene, menu}) {
        t->_startRotationSpeed = 10;
        t->_sensivity = 1000;
        t->_maxRotation = 500;
        t->_acceleration = 30;
        t->_friction = 2;
        t->_resetTime = 5;
        t->_startingAngle = 45;
    }
    TestSupport::Driver::StepFrames(1);
    EXPECT_FLOAT_EQ(scene->RotationSpeed(), 10);
    // The drag speeds the table up while it has the focus. Dropping the focus a frame later
    // releases it and lets it coast.
    scene->SetHasFocus(true);
    scene->CurrentTouch = {-300, 0};
    TestSupport::Driver::StepFrames(1);
    scene->SetHasFocus(false);
    EXPECT_GT(scene->RotationSpeed(), 100) << "a fast drag spins it";
    // Friction brings the speed down to the start speed of 10 and not to zero, so an untouched
    // table keeps turning slowly.
    TestSupport::Driver::StepSeconds(5);
    EXPECT_NEAR(scene->RotationSpeed(), 10, 0.5f) << "friction stops at the idle speed";
    const float speed = scene->RotationSpeed();
    TestSupport::Driver::StepSeconds(1);
    EXPECT_FLOAT_EQ(scene->RotationSpeed(), speed) << "and it keeps spinning that way";

    // Only locking makes the tables settle at an angle; unlocked, the idle spin would carry on.
    scene->SetLock(true);
    menu->SetLock(true);
    TestSupport::Driver::StepSeconds(3);
    // The two come to rest differently despite the same _startingAngle of 45: the scene table at
    // -90 degrees and the menu table at 45.
    EXPECT_NEAR(Engine::Quaternion::Angle(sceneObject->transform()->rotation(), Engine::Quaternion::Euler(0, -90, 0)), 0, 0.1f);
    EXPECT_NEAR(Engine::Quaternion::Angle(menuObject->transform()->rotation(), Engine::Quaternion::Euler(0, 45, 0)), 0, 0.1f);
}

// Uses the plain RifleView with a scene turntable and shows no weapon, so the camera has only the
// fallback base view to go to.
TEST_F(TurnTableTest, TheSceneRifleViewGlidesToItsBaseViewAndRests) {
    GameObject* root = Node("SceneRifleView");
    root->SetActive(false);
    GameObject* base = Node("Base", root);
    base->transform()->set_position({0, 2, -5});
    GameObject* tableObject = Node("Table", root);
    auto* table = tableObject->AddComponent<TurnTable>();
    auto* camera = Node("Camera", root)->AddComponent<Engine::Camera>();
    auto* other = Node("Other", root)->AddComponent<Engine::Camera>();
    // About 11.4 units from the base view at (0, 2, -5), so arriving there proves that the camera
    // really travelled.
    camera->transform()->set_position({10, 0, 0});
    auto* view = root->AddComponent<RifleView>();
    view->_camera = camera;
    view->_cameras = {camera, other};
    view->_turnTable = table;
    view->_baseView = base->transform();
    view->_moveTime = 0.1f;
    // Activating the root is what switches off the empty table and the second camera; the wiring
    // above has to be finished by then.
    root->SetActive(true);
    EXPECT_FALSE(tableObject->activeSelf());
    EXPECT_FALSE(other->gameObject()->activeSelf());
    TestSupport::Driver::StepSeconds(3);
    EXPECT_LT(Vector3::Distance(camera->transform()->position(), base->transform()->position()), 0.001f);
    // The camera already stands at its base view, so resetting and switching to the main camera
    // must not push it away.
    view->ResetView();
    view->SwitchToMainCamera();
    TestSupport::Driver::StepFrames(5);
    EXPECT_LT(Vector3::Distance(camera->transform()->position(), base->transform()->position()), 0.001f);
}

}  // namespace
