/*
 * Exercises a set of small, independent UI components, each in its own test on a canvas fixture.
 * Most tests follow the same path: build the nodes, set the component's fields, step the engine or
 * call the component directly, then read back text, scale, active state or camera settings. Screen
 * size, density and time scale are global, so a test sets those it depends on before the component
 * reads them. Components that need their fields on waking are added to an inactive object, which
 * is activated afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/state/items/item_data_pack.hpp"
#include "ui/framework/widgets/caution_image_position.hpp"
#include "ui/framework/widgets/screen_adaptation.hpp"
#include "ui/framework/widgets/small_widgets.hpp"
#include "ui/framework/widgets/type_effect.hpp"
#include "ui/framework/widgets/ugui_camera_view_port.hpp"
#include "ui/framework/widgets/ui_reward_item.hpp"

using namespace Engine;
using Kestrova::UI::Menus::UIScaleChanged;

namespace {

using SmallWidgetsTest = UITest::UIFixture;

TEST_F(SmallWidgetsTest, TypeEffectTypesOneCharacterPerTenthOfARealSecond) {
    GameObject* label = Node("Label", {0, 0}, {400, 60}, nullptr, false);
    auto* text = label->AddComponent<UI::Text>();
    text->set_text("abc");
    GameObject* close = Node("Close", {0, 0}, {60, 60});
    Tween* closeTween = close->AddComponent<Tween>();
    closeTween->set_kind(TweenKind::Alpha);
    closeTween->set_duration(0.5f);
    // The label is inactive while the component is added, so typing begins at the activation
    // below, with the close button already known.
    label->SetActive(false);
    auto* typer = label->AddComponent<TypeEffect>();
    typer->SetCloseButton(closeTween);
    label->SetActive(true);
    EXPECT_EQ(text->text(), "") << "the label empties when typing starts";

    Time::set_timeScale(0.0f);  // typing follows real time, paused game or not
    std::vector<std::string> shown;
    // A letter appears on the first frame at least 0.1 s after the one before, here every second
    // frame. The overshoot is not carried over: on the fifth frame 0.3125 s have passed, yet only
    // two letters show, because the wait for "c" began at 0.25 s.
    for (int frame = 0; frame < 6; ++frame) {
        Engine::Step(0.0625f);
        shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "a", "a", "ab", "ab", "abc"}));
    EXPECT_FALSE(typer->Typing());
    EXPECT_TRUE(closeTween->isPlaying()) << "the close button comes in with the last character";

    text->set_text("xyz");
    // SetContent takes the label's current text as the new content and starts typing it from the
    // beginning.
    typer->SetContent();
    Engine::Step(0.125f);
    ASSERT_EQ(text->text(), "x");
    // The component must notice that the label no longer holds what it last typed. If it carried
    // on, the ten steps below would be long enough to overwrite the new text with "xyz".
    text->set_text("other");
    TestSupport::Driver::StepFrames(10, 0.125f);
    EXPECT_EQ(text->text(), "other") << "a text written midway stops the typing";
    EXPECT_FALSE(typer->Typing());
}

TEST_F(SmallWidgetsTest, UIToggleMoveFlipsOnATapButNotOnADrag) {
    GameObject* area = Node("Area", {0, 0}, {200, 200});
    auto* toggle = area->AddComponent<UI::Toggle>();
    toggle->set_isOn(false);
    auto* tap = area->AddComponent<UIToggleMove>();
    tap->_toggle = toggle;
    // The field on is the toggle's state after the case, not whether it flipped. The toggle is
    // never reset between cases, so their order matters: 0.05 apart flips it on, 0.2 leaves it on,
    // and 0 flips it off again.
    struct Case {
        float apart;
        bool on;
    };
    for (const Case& c : {Case{0.05f, true}, Case{0.2f, true}, Case{0.0f, false}}) {
        UI::PointerEventData press;
        press.position = {100, 100};
        tap->OnPointerDown(press);
        UI::PointerEventData drop;
        drop.position = {100 + c.apart, 100};
        tap->OnDrop(drop);
        EXPECT_EQ(toggle->isOn(), c.on) << c.apart << " apart";
    }
}

TEST_F(SmallWidgetsTest, UIDestoryByAspectRemovesItsObjectOnlyOnANarrowScreen) {
    struct Case {
        int width, height;
        bool kept;
    };
    // The aspects are 1024 / 768 = 1.33, which counts as narrow, and 1920 / 1080 = 1.78, which
    // does not.
    for (const Case& c : {Case{1024, 768, false}, Case{1920, 1080, true}}) {
        Screen::SetResolution(c.width, c.height);
        GameObject* wide = GameObject::Create("WideOnly", true);
        wide->AddComponent<UIDestoryByAspect>();
        // The Ref turns false once the object is destroyed, so it can be tested afterwards, unlike
        // the raw pointer.
        Ref<GameObject> handle = wide;
        TestSupport::Driver::StepFrames(2);
        EXPECT_EQ(static_cast<bool>(handle), c.kept) << c.width << "x" << c.height;
        if (handle) Engine::DestroyImmediate(handle.get());
    }
}

TEST_F(SmallWidgetsTest, UIRewardItemShowsOnlyAPositiveAmountOfItsOwnKind) {
    GameObject* cell = Node("Cell", {0, 0}, {100, 100}, nullptr, false);
    auto* label = cell->AddComponent<UI::Text>();
    label->set_text("-");
    auto* item = cell->AddComponent<UIRewardItem>();
    item->Setup(RewardClass::SoftCurrency, nullptr, label);
    EXPECT_EQ(item->RewardType(), RewardClass::SoftCurrency);
    // UpdateUI returns whether the cell took the amount. The placeholder "-" shows that a refused
    // call leaves the label untouched instead of clearing it.
    EXPECT_FALSE(item->UpdateUI(RewardClass::HardCurrency, 250));
    EXPECT_EQ(label->text(), "-") << "another kind leaves the label";
    EXPECT_FALSE(item->UpdateUI(RewardClass::SoftCurrency, 0));
    EXPECT_EQ(label->text(), "-") << "nothing to show";
    EXPECT_TRUE(item->UpdateUI(RewardClass::SoftCurrency, 250));
    EXPECT_EQ(label->text(), "250");
    EXPECT_TRUE(item->UpdateUI(RewardClass::SoftCurrency, 1234567));
    // The expected text comes from the same formatter, so this check holds whatever short form
    // that formatter chooses.
    EXPECT_EQ(label->text(), HVFramework::Util::Utils::FormattedString(1234567)) << "big numbers in their short form";
    EXPECT_FALSE(item->UpdateUI(ItemDataPack(nullptr, 5))) << "a pack of no item is not this cell's";
}

TEST_F(SmallWidgetsTest, UIScaleChangedScalesForTheScreenAndNeverCompounds) {
    Screen::SetResolution(2160, 1080);  // aspect 2: heightScale 800/1080, aspectScale 1.25
    GameObject* cameraObject = GameObject::Create("Camera", true);
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<Camera>();
    struct Case {
        UIScaleChanged::ScalingType type;
        Vector3 scale;
    };
    // The expected scales follow from the two factors above: KeepPixelSize is 1 / heightScale =
    // 1.35, KeepScreenSize is 1 / aspectScale = 0.8 on both axes, Scale applies that 0.8 to x
    // alone, and KeepScreenSizeAsHeight is aspectScale itself. None leaves the node's own scale of
    // 2.
    const Case cases[] = {
        {UIScaleChanged::ScalingType::None, {2, 2, 2}},
        {UIScaleChanged::ScalingType::KeepPixelSize, {1080.0f / 800, 1080.0f / 800, 1}},
        {UIScaleChanged::ScalingType::KeepScreenSize, {0.8f, 0.8f, 1}},
        {UIScaleChanged::ScalingType::Scale, {0.8f, 1, 1}},
        {UIScaleChanged::ScalingType::KeepScreenSizeMin, {1, 1, 1}},
        {UIScaleChanged::ScalingType::KeepScreenSizeAsHeight, {1.25f, 1.25f, 1}},
    };
    for (const Case& c : cases) {
        GameObject* node = Node("Scaled", {0, 0}, {100, 100});
        // A starting scale other than 1 shows that the result is assigned and not multiplied in:
        // KeepScreenSize must give 0.8, not 1.6.
        node->transform()->set_localScale({2, 2, 2});
        node->SetActive(false);
        auto* scaler = node->AddComponent<UIScaleChanged>();
        scaler->SetScalingType(c.type);
        // The scale is applied on enabling, so a second round must give the same numbers; a scaler
        // that multiplied its previous result would reach 0.64 instead of 0.8.
        for (int enabled = 0; enabled < 2; ++enabled) {
            node->SetActive(true);
            const Vector3 s = node->transform()->localScale();
            EXPECT_NEAR(s.x, c.scale.x, 1e-4f) << static_cast<int>(c.type) << " enabled " << enabled + 1 << " times";
            EXPECT_NEAR(s.y, c.scale.y, 1e-4f) << static_cast<int>(c.type);
            EXPECT_NEAR(s.z, c.scale.z, 1e-4f) << static_cast<int>(c.type);
            node->SetActive(false);
        }
        Engine::DestroyImmediate(node);
    }
}

TEST_F(SmallWidgetsTest, UIAdapterScalesTheCanvasByTheScreenDiagonalInInches) {
    Screen::SetResolution(1080, 2340);
    Screen::SetDpi(0);  // an unreported density counts as 150
    auto* scaler = canvasObject->AddComponent<UI::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    GameObject* adapterObject = GameObject::Create("Adapter", false);
    adapterObject->SetActive(false);  // wakes once its canvases are named
    auto* adapter = adapterObject->AddComponent<UIAdapter>();
    adapter->UICanvas = {scaler};
    adapterObject->SetActive(true);
    EXPECT_FLOAT_EQ(adapter->Dpi(), 150.0f);
    // The diagonal is sqrt(1080² + 2340²) = 2577 pixels, and 2577 / 150 = 17.18 inches. The scale
    // is that length divided by 5, which gives 3.436.
    EXPECT_NEAR(adapter->DiagonalInches(), 17.18f, 0.01f);
    EXPECT_NEAR(adapter->ScreenScale(), 3.436f, 0.001f);
    // The reference resolution grows by the scale, from 1280 to about 4398 units across, so the
    // same widget covers a smaller share of the screen.
    EXPECT_NEAR(scaler->referenceResolution.x, 1280 * adapter->ScreenScale(), 1e-2f);
    EXPECT_NEAR(scaler->referenceResolution.y, 720 * adapter->ScreenScale(), 1e-2f);
}

TEST_F(SmallWidgetsTest, TheOnOffPairTheMirrorTheFillAndTheSpinner) {
    GameObject* on = Node("On", {0, 0}, {10, 10});
    GameObject* off = Node("Off", {0, 0}, {10, 10});
    auto* pair = Node("Pair", {0, 0}, {10, 10})->AddComponent<UIRegionSmallItem>();
    pair->_onItem = on;
    pair->_offItem = off;
    pair->SetValue(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    pair->SetValue(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    GameObject* source = Node("Source", {0, 0}, {10, 10}, nullptr, false);
    source->AddComponent<UI::Text>()->set_text("42");
    GameObject* mirrorObject = Node("Mirror", {0, 0}, {10, 10}, nullptr, false);
    auto* mirrorText = mirrorObject->AddComponent<UI::Text>();
    auto* mirror = mirrorObject->AddComponent<UISyncValue>();
    // The copy happens when Excute is called, so each change of source or type below is followed
    // by another call.
    mirror->Excute();
    EXPECT_EQ(mirrorText->text(), "") << "no source, nothing copied";
    mirror->SyncFrom = source;
    mirror->type = UISyncValue::SyncType::UGUILabel;
    mirror->Excute();
    EXPECT_EQ(mirrorText->text(), "42");
    // In this mode the mirror takes over the source's active state, and so ends up switching off
    // its own object.
    mirror->type = UISyncValue::SyncType::Active;
    source->SetActive(false);
    mirror->Excute();
    EXPECT_FALSE(mirrorObject->activeSelf());

    auto* fill = Node("Bar", {0, 0}, {10, 10})->AddComponent<FillImage>();
    fill->image = fill->gameObject()->GetComponent<UI::Image>();
    fill->image->set_fillAmount(0.0f);
    fill->speed = 0.5f;
    Engine::Step(0.25f);
    // The fill grows by speed times the frame time: 0.5 * 0.25 = 0.125. Ten more steps would bring
    // it to 1.375 without the cap at 1.
    EXPECT_NEAR(fill->image->fillAmount(), 0.125f, 1e-5f);
    TestSupport::Driver::StepFrames(10, 0.25f);
    EXPECT_FLOAT_EQ(fill->image->fillAmount(), 1.0f) << "full, not beyond";

    auto* spin = Node("Spinner", {0, 0}, {10, 10})->AddComponent<AutoRotate>();
    spin->_ignoreTimeScale = true;
    Time::set_timeScale(0.0f);
    Engine::Step(0.25f);
    EXPECT_NEAR(spin->transform()->localEulerAngles().y, 10.0f, 1e-3f) << "40 degrees a second of real time";
    // With the flag off the spinner follows scaled time, which is 0 here, so the angle stays at
    // the 10 degrees reached before.
    spin->_ignoreTimeScale = false;
    Engine::Step(0.25f);
    EXPECT_NEAR(spin->transform()->localEulerAngles().y, 10.0f, 1e-3f) << "stands still in a paused game";
}

}  // namespace

namespace {

TEST_F(SmallWidgetsTest, CautionImagePositionPutsTheIconJustLeftOfTheTextAfterLayout) {
    GameObject* label = Node("Label", {100, 40}, {300, 60}, nullptr, false);
    auto* text = label->AddComponent<UI::Text>();
    text->set_fontSize(20);
    text->set_text("Hi all");  // 49 units wide
    GameObject* icon = Node("Icon", {0, 40}, {30, 30});
    icon->SetActive(false);
    // The second pass starts with the icon shown by the first, so it also proves that show = false
    // hides it. The icon is placed in both cases.
    for (bool show : {true, false}) {
        auto* placer = Node("Placer", {0, 0}, {10, 10}, nullptr, false)->AddComponent<CautionImagePosition>();
        placer->Setup(text, icon, show);
        // The position depends on the laid-out text, so it is read only after a frame has run.
        Engine::Step(1 / 60.f);
        // The text is centred on x = 100 and the icon on its own middle, so half of each width is
        // taken off: 100 - 24.5 - 15 = 60.5. The text's 49 units count here, not the label's 300.
        EXPECT_FLOAT_EQ(icon->rectTransform()->anchoredPosition.x, 100 - 24.5f - 15);
        EXPECT_FLOAT_EQ(icon->rectTransform()->anchoredPosition.y, 40) << "its height kept";
        EXPECT_EQ(icon->activeSelf(), show);
    }
}

TEST_F(SmallWidgetsTest, UGUICameraViewPortFitsItsCameraBetweenTheMarkersWhileTheyShow) {
    Screen::SetResolution(1000, 500);
    GameObject* sourceObject = GameObject::Create("Source", false);
    sourceObject->transform()->set_position({0, 0, -10});
    auto* source = sourceObject->AddComponent<Camera>();
    source->orthographic = true;
    source->orthographicSize = 5;  // 20 x 10 metres on a 2:1 screen
    GameObject* topLeft = GameObject::Create("TopLeft", false);
    topLeft->transform()->set_position({-5, 2.5f, 0});
    GameObject* bottomRight = GameObject::Create("BottomRight", false);
    bottomRight->transform()->set_position({5, -2.5f, 0});
    GameObject* viewObject = GameObject::Create("View", false);
    // Both cameras and the markers must be known before the component wakes, so the view object is
    // activated only after Setup.
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<Camera>();
    viewObject->AddComponent<UGUICameraViewPort>()->Setup(source, topLeft->transform(), bottomRight->transform(), 4);
    viewObject->SetActive(true);

    Engine::Step(1 / 60.f);
    // The source camera sees x from -10 to 10 and y from -5 to 5. The left marker at -5 therefore
    // lies at 5 / 20 = 0.25 and the bottom one at -2.5 / 10 + 0.5 = 0.25, and the markers span
    // half the screen each way.
    EXPECT_NEAR(view->rect.x, 0.25f, 1e-4f);
    EXPECT_NEAR(view->rect.y, 0.25f, 1e-4f);
    EXPECT_NEAR(view->rect.width, 0.5f, 1e-4f);
    EXPECT_NEAR(view->rect.height, 0.5f, 1e-4f);
    // The size is 4 * 0.5 = 2.
    EXPECT_NEAR(view->orthographicSize, 2.0f, 1e-4f) << "fullSize times the viewport's height";
    EXPECT_TRUE(view->enabled());

    topLeft->SetActive(false);
    Engine::Step(1 / 60.f);
    EXPECT_FALSE(view->enabled()) << "hidden markers switch the camera off";
    // The component switches off the camera and not its own object, so it keeps running and can
    // bring the camera back when the marker returns.
    topLeft->SetActive(true);
    Engine::Step(1 / 60.f);
    EXPECT_TRUE(view->enabled());
}

}  // namespace
