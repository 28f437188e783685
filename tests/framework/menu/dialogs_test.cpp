// The generic popups on a small described scene: the button dialog, the message dialog and the toast.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_message_popup.hpp"
#include "framework/menu/menu_types.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using Kestrova::UI::Menus::UIButtonDialogPopup;
using Kestrova::UI::Menus::UIDialogPopup;
using Kestrova::UI::Menus::UIMessagePopup;
using Result = UIButtonDialogPopup::ResultType;
using TestSupport::Driver;

// Two button dialogs (no wait, and 2 s), a message dialog and the toast.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": true, "components": [{"type": "Engine.UI.Canvas"}], "children": [
    {"id": "quick", "name": "Quick", "rect": true, "active": false, "rectTransform": {"sizeDelta": [900, 600]},
     "components": [{"type": "Kestrova.UI.Menus.UIButtonDialogPopup", "fields": {
       "_title": "#quickTitle:Engine.UI.Text", "_content": "#quickBody:Engine.UI.Text",
       "_buttonOkLabel": "#quickOkLabel:Engine.UI.Text", "_buttonCancel": "#quickCancel",
       "_okButton": "#quickOk:Engine.UI.Button", "_closeButtons": ["#quickCancel:Engine.UI.Button"],
       "_okSound": {"clip": "@Audio/StartMission", "volume": 0.5}}}],
     "children": [
      {"id": "quickTitle", "name": "Title", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
      {"id": "quickBody", "name": "Body", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
      {"id": "quickOk", "name": "Ok", "rect": true, "rectTransform": {"anchoredPosition": [-200, -200], "sizeDelta": [200, 80]},
       "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}],
       "children": [{"id": "quickOkLabel", "name": "Label", "rect": true, "components": [{"type": "Engine.UI.Text", "fields": {"text": "Fine"}}]}]},
      {"id": "quickCancel", "name": "Cancel", "rect": true, "active": false, "rectTransform": {"anchoredPosition": [200, -200], "sizeDelta": [200, 80]},
       "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]},
    {"id": "slow", "name": "Slow", "rect": true, "active": false, "rectTransform": {"sizeDelta": [900, 600]},
     "components": [{"type": "Kestrova.UI.Menus.UIButtonDialogPopup", "fields": {"_minViewTime": 2,
       "_okButton": "#slowOk:Engine.UI.Button", "_closeButtons": ["#slowCancel:Engine.UI.Button"]}}],
     "children": [
      {"id": "slowOk", "name": "Ok", "rect": true, "rectTransform": {"anchoredPosition": [-200, -200], "sizeDelta": [200, 80]},
       "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
      {"id": "slowCancel", "name": "Cancel", "rect": true, "rectTransform": {"anchoredPosition": [200, -200], "sizeDelta": [200, 80]},
       "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]},
    {"id": "message", "name": "Message", "rect": true, "active": false, "rectTransform": {"sizeDelta": [900, 600]},
     "components": [{"type": "Kestrova.UI.Menus.UIDialogPopup", "fields": {
       "_title": "#messageTitle:Engine.UI.Text", "_content": "#messageBody:Engine.UI.Text", "_closeButton": "#messageClose:Engine.UI.Button"}}],
     "children": [
      {"id": "messageTitle", "name": "Title", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
      {"id": "messageBody", "name": "Body", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
      {"id": "messageClose", "name": "Close", "rect": true, "rectTransform": {"anchoredPosition": [0, -200], "sizeDelta": [200, 80]},
       "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]},
    {"id": "toast", "name": "Toast", "rect": true, "components": [{"type": "Kestrova.UI.Menus.UIMessagePopup", "fields": {
       "messageObject": "#strip", "labelMessage": "#stripText:Engine.UI.Text"}}],
     "children": [{"id": "strip", "name": "Strip", "rect": true, "active": false, "components": [{"type": "Engine.UI.Image"}],
       "children": [{"id": "stripText", "name": "Text", "rect": true, "components": [{"type": "Engine.UI.Text"}]}]}]}]}]})";

// Loads the scene above afresh for each test and records the Confirm and Cancel events of both
// button dialogs under the same two names. A test therefore works with one of the two dialogs, or
// the recorded lines could not be told apart.
class DialogsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes before the load because the scene text names its menu components by type.
        HVFramework::Menu::RegisterMenuTypes();
        auto source = std::make_shared<Engine::MemorySource>("dialog test scene");
        source->Set("scenes/Dialogs.json", kScene);
        Engine::Content::AddSource(source, 10);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its scene.
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Dialogs"));
        quick = Find<UIButtonDialogPopup>("Quick");
        slow = Find<UIButtonDialogPopup>("Slow");
        message = Find<UIDialogPopup>("Message");
        for (auto* dialog : {quick, slow}) {
            // The connections are stored in the fixture, so they outlast SetUp and stay for the
            // whole test.
            connections.push_back(dialog->Confirm.Subscribe([this] { recorder.Add("Confirm"); }));
            connections.push_back(dialog->Cancel.Subscribe([this] { recorder.Add("Cancel"); }));
        }
    }
    // Looks up a component by its object's name. A miss is recorded with ADD_FAILURE, since the
    // fatal ASSERT macros return void and cannot be used in a function that returns a pointer.
    template <class T>
    static T* Find(const std::string& name) {
        // The three dialogs start inactive in the scene, so the search has to take in inactive
        // objects, which is what the argument asks for.
        for (T* t : Engine::FindObjectsOfType<T>(true))
            if (t->gameObject()->name() == name) return t;
        ADD_FAILURE() << name;
        return nullptr;
    }
    UIButtonDialogPopup* quick = nullptr;
    UIButtonDialogPopup* slow = nullptr;
    UIDialogPopup* message = nullptr;
    std::vector<Engine::Connection> connections;
};

// The number of pieces decides where each goes: two are title and body, three are title, label and
// body, and with four the last is the body and the Cancel button appears. The rows share one
// dialog and build on each other, so their order matters: "Fine" is the label from the scene, and
// "OK" remains from the second row on.
TEST_F(DialogsTest, ASplitTextFillsTitleLabelBodyAndTheCancelButtonByItsPieces) {
    struct Case {
        const char* text;
        bool split;
        // Placeholders are numbered over the whole text, not per piece: in "{0} wins|Take {1}" the
        // body takes the second argument, "it".
        std::vector<std::string> args;
        const char* title;
        const char* label;
        const char* body;
        // Stays true after the third row, because later texts with fewer pieces leave the button
        // as it is.
        bool cancelShown;
    };
    // The last row turns splitting off: the bar stays in the body and the title is emptied, not
    // left at "Ann wins".
    const Case cases[] = {
        {"A|B", true, {}, "A", "Fine", "B", false},
        {"A|OK|B", true, {}, "A", "OK", "B", false},
        {"T|OK|X|Body {0}", true, {"7"}, "T", "OK", "Body 7", true},
        {"{0} wins|Take {1}", true, {"Ann", "it"}, "Ann wins", "OK", "Take it", true},
        {"Plain|text", false, {}, "", "OK", "Plain|text", true},
    };
    for (const Case& c : cases) {
        // The same key gets a new text for each row, so it must be set before SetInfo looks it up.
        Engine::Localization::Set("K", c.text);
        quick->SetInfo("K", c.split, c.args);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text("Canvas/Quick/Title"), c.title);
        EXPECT_EQ(Text("Canvas/Quick/Ok/Label"), c.label) << "a label once set stays for later texts";
        EXPECT_EQ(Text("Canvas/Quick/Body"), c.body);
        EXPECT_EQ(quick->transform()->Find("Cancel")->gameObject()->activeSelf(), c.cancelShown)
            << "only four pieces show it, and nothing hides it again";
    }
}

TEST_F(DialogsTest, ConfirmAndCancelSetTheResultHideAtOnceAndRaiseOnlyTheirEvent) {
    // Four pieces are needed here: the Cancel button starts inactive, and this test clicks it
    // later.
    Engine::Localization::Set("K", "T|OK|X|Body");
    quick->SetInfo("K", true);
    quick->Show();
    Driver::StepFrames(1);
    EXPECT_EQ(quick->Result(), Result::None);
    // Dropping earlier plays makes the confirm sound the first and only entry checked below.
    Engine::Audio::ClearPlays();
    ASSERT_TRUE(Click("Canvas/Quick/Ok"));
    EXPECT_FALSE(quick->gameObject()->activeSelf());
    EXPECT_EQ(quick->Result(), Result::Confirm);
    // The whole list is compared, so a Cancel raised alongside Confirm would fail the test as
    // well.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Confirm"}));
    ASSERT_EQ(Engine::Audio::Plays().size(), 1u);
    EXPECT_EQ(Engine::Audio::Plays()[0].clip, "StartMission") << "the confirm sound, where the popup stands";
    EXPECT_FLOAT_EQ(Engine::Audio::Plays()[0].volume, 0.5f);

    recorder.Clear();
    // The same dialog is shown again while it still holds Confirm, which proves that Show resets
    // the result and not just that a new dialog starts at None.
    quick->Show();
    EXPECT_EQ(quick->Result(), Result::None) << "each showing starts over";
    Driver::StepFrames(1);
    ASSERT_TRUE(Click("Canvas/Quick/Cancel"));
    EXPECT_EQ(quick->Result(), Result::Cancel);
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Cancel"}));

    quick->Show();
    PressBack();
    EXPECT_FALSE(quick->gameObject()->activeSelf());
    EXPECT_EQ(quick->Result(), Result::None) << "the back key closes without a result";
}

// The dialog's _minViewTime is 2 s. With the time scale at 0, game time stands still, so the wait
// can only run out if it is measured in real time.
TEST_F(DialogsTest, ForItsMinimumViewTimeNothingDismissesTheDialogEvenWithTheGameStopped) {
    Engine::Time::set_timeScale(0.0f);
    slow->Show();
    Driver::StepFrames(1);
    // The handlers are called directly, so the wait is proved to be guarded inside them and not
    // merely by buttons that ignore clicks.
    slow->OnConfirm();
    slow->OnClose();
    PressBack();
    // 1.8 s stays below the 2 s limit, with a little room for the single frames stepped around it.
    Driver::StepSeconds(1.8f);
    PressBack();
    EXPECT_TRUE(slow->gameObject()->activeSelf());
    EXPECT_TRUE(recorder.lines().empty());
    EXPECT_EQ(slow->Result(), Result::None);

    // 1.8 s and 0.3 s make 2.1 s, past the limit, so the same confirmation now goes through.
    Driver::StepSeconds(0.3f);
    ASSERT_TRUE(Click("Canvas/Slow/Ok"));
    EXPECT_EQ(slow->Result(), Result::Confirm);
}

// This dialog has no _minViewTime in the scene. It still cannot be dismissed before Show; the
// change comes with Show itself, without a frame in between.
TEST_F(DialogsTest, AMessageDialogWithoutAViewTimeCanBeClosedAsSoonAsItShows) {
    Engine::Localization::Set("Title", "Hello");
    Engine::Localization::Set("Body", "World");
    int closes = 0;
    message->SetInfo("Title", "Body");
    EXPECT_FALSE(message->CanDismiss());
    // The counter is captured by reference and is a local, so the action is valid only as long as
    // this test runs.
    message->EventClose = [&] { ++closes; };
    message->Show();
    EXPECT_TRUE(message->CanDismiss());
    EXPECT_EQ(Text("Canvas/Message/Title"), "Hello");
    EXPECT_EQ(Text("Canvas/Message/Body"), "World");
    Driver::StepFrames(1);
    ASSERT_TRUE(Click("Canvas/Message/Close"));
    EXPECT_FALSE(message->gameObject()->activeSelf());
    EXPECT_EQ(closes, 1) << "SetInfo of two keys keeps the close action";

    Engine::Localization::Set("Packed", "Only");
    // This form takes one key, a split flag and the close action. Passing nullptr clears the
    // action set above, which the unchanged count at the end confirms.
    message->SetInfo("Packed", true, nullptr);
    message->Show();
    EXPECT_EQ(Text("Canvas/Message/Title"), "Only") << "a text without '|' is title and body";
    EXPECT_EQ(Text("Canvas/Message/Body"), "Only");
    // Called directly in place of a click. The count stays at 1 because there is no longer an
    // action to run.
    message->OnClose();
    EXPECT_EQ(closes, 1) << "the keyed SetInfo replaced the action with none";
}

// The stopped time scale shows that the period is real time. The second message comes at 2 s, so
// at 4.5 s the first period has long run out while the second has half a second left; at 5.1 s
// that one is over too.
TEST_F(DialogsTest, AToastLivesThreeSecondsOfRealTimeAndASecondMessageRestartsThePeriod) {
    Engine::Time::set_timeScale(0.0f);
    UIMessagePopup::Show("First");
    EXPECT_TRUE(Visible("Canvas/Toast/Strip"));
    EXPECT_EQ(Text("Canvas/Toast/Strip/Text"), "First");
    Driver::StepSeconds(2.0f);
    UIMessagePopup::Show("Second");
    Driver::StepSeconds(2.5f);
    EXPECT_TRUE(Visible("Canvas/Toast/Strip")) << "3 s from the second message, not the first";
    EXPECT_EQ(Text("Canvas/Toast/Strip/Text"), "Second");
    Driver::StepSeconds(0.6f);
    EXPECT_FALSE(Visible("Canvas/Toast/Strip"));

    // A key without a text is shown as it is, so the toast still says something.
    UIMessagePopup::ShowByKey("NoSuchToastKey");
    EXPECT_EQ(Text("Canvas/Toast/Strip/Text"), "NoSuchToastKey") << "the key itself, without a warning";
}

// One toast at a time is the live one. A newcomer gives way while it exists, and the place is free
// again as soon as it is destroyed.
TEST_F(DialogsTest, ASecondToastRemovesItselfAndWithoutAToastNothingShows) {
    UIMessagePopup* first = UIMessagePopup::Instance();
    ASSERT_NE(first, nullptr);
    Engine::GameObject* second = Engine::GameObject::Create("Second toast");
    // The reference turns false when its object is destroyed, whereas the raw pointer would dangle
    // and could not be tested.
    Engine::Ref<Engine::GameObject> secondRef(second);
    second->AddComponent<UIMessagePopup>();
    // The extra toast is checked after a frame, which gives its removal time to take effect.
    Driver::StepFrames(1);
    EXPECT_FALSE(secondRef) << "the live toast stays the one";
    EXPECT_EQ(UIMessagePopup::Instance(), first);

    // Destroyed at once, so Instance must be null on the very next line, with no frame stepped.
    Engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(UIMessagePopup::Instance(), nullptr);
    UIMessagePopup::Show("Nobody hears");  // no toast: nothing, and no failure
    // Becomes the instance while it is being added, again without a frame.
    auto* next = Engine::GameObject::Create("Next toast")->AddComponent<UIMessagePopup>();
    EXPECT_EQ(UIMessagePopup::Instance(), next) << "the next toast created takes the place";
}

}  // namespace
