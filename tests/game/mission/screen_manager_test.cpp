// The in-level screen switcher and its popup queue, and the briefing base's text cache.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/transform.hpp"
#include "game/mission/mission_briefing.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using Kestrova::UI::Game::GameScreen::UIScreen;
using Kestrova::UI::Game::GameScreen::UIScreenManager;

// Builds a screen manager from bare game objects, and a briefing whose text creators count their
// calls, then checks which objects are active and how often a text is made. The empty behaviour
// classes are type tags: screens and popups are asked for by the component they carry. The fixture
// assembles the hierarchy under an inactive root, sets the popup container and activates the root
// last; the tests then compare active flags, the showing popup and the queue length. The briefing
// test uses none of this setup and creates its own objects.
class ScreenA : public Engine::Behaviour {};
class ScreenADerived final : public ScreenA {};
class ScreenB final : public Engine::Behaviour {};
class PopupA final : public Engine::Behaviour {};
class PopupB final : public Engine::Behaviour {};

// The counters tell a cached text from one created again, which the returned strings alone could
// not show. A test can change shortText before the first request to make the creator give an empty
// text.
class CountingBriefing final : public MissionBriefing {
public:
    std::string GetWinMessage() override { return {}; }
    std::string GetLostTipMessage(int) override { return {}; }
    std::string GetLostMessage() override { return {}; }
    std::string CreateBriefShort() override {
        ++shortCreated;
        return shortText;
    }
    std::string CreateBriefFull() override {
        ++fullCreated;
        return "Full";
    }
    const std::string& Code() { return MissionCode(); }
    void AuthorCode(std::string code) { _missionCode = std::move(code); }
    int shortCreated = 0, fullCreated = 0;
    std::string shortText = "Short";
};

class ScreenManagerTest : public TestSupport::EngineTest {
protected:
    // A manager with the screens' components in child order, and popups under a container.
    template <class... Screens>
    UIScreenManager* Manager(std::vector<Engine::GameObject*>& screens, std::vector<Engine::GameObject*>& popups,
                             const std::vector<bool>& popupIsB) {
        Engine::GameObject* root = Engine::GameObject::Create("Screens");
        // Inactive until the children and the container field are in place, so the manager is
        // activated with a complete hierarchy.
        root->SetActive(false);
        Engine::GameObject* container = Engine::GameObject::Create("Popups");
        auto* manager = root->AddComponent<UIScreenManager>();
        (
            [&] {
                // The comma fold runs from left to right, so screens[i] carries the i-th template
                // argument. Manager<ScreenA, ScreenB, ScreenADerived, ScreenA> puts ScreenA at 0
                // and 3.
                Engine::GameObject* screen = Engine::GameObject::Create("Screen" + std::to_string(screens.size()));
                screen->transform()->SetParent(root->transform());
                screen->AddComponent<UIScreen>();
                screen->AddComponent<Screens>();
                screens.push_back(screen);
            }(),
            ...);
        // A child without the marker is no screen.
        Engine::GameObject::Create("Decoration")->transform()->SetParent(root->transform());
        for (bool b : popupIsB) {
            Engine::GameObject* popup = Engine::GameObject::Create("Popup" + std::to_string(popups.size()));
            // Popups start hidden, so a true flag in a test comes from the manager.
            popup->SetActive(false);
            popup->transform()->SetParent(container->transform());
            if (b) popup->AddComponent<PopupB>();
            else popup->AddComponent<PopupA>();
            popups.push_back(popup);
        }
        // Carries PopupA but stands outside the container and is not added to popups. A lookup
        // over the whole scene could return it and fail the popup expectations.
        Engine::GameObject* stray = Engine::GameObject::Create("NotAPopup");
        stray->AddComponent<PopupA>();
        SetContainer(manager, container);
        root->SetActive(true);
        return manager;
    }
    static void SetContainer(UIScreenManager* manager, Engine::GameObject* container);
};

// The container is authored; tests set it through the type's field reader as a scene would.
void ScreenManagerTest::SetContainer(UIScreenManager* manager, Engine::GameObject* container) {
    struct Context final : Engine::FieldContext {
        Engine::GameObject* container;
        // Ignores the reference text and gives the one container, so the "#popups" string below
        // need not name a real object.
        Engine::Object* ResolveObject(const std::string&, std::string&) override { return container; }
        Engine::Object* ResolveAsset(const std::string&, std::string&) override { return nullptr; }
    } context;
    context.container = container;
    nlohmann::json reference = "#popups";
    std::string error;
    ASSERT_TRUE(manager->type().FindField("_popupsWindowManager")->read(*manager, Engine::FieldValue(reference), context, error))
        << error;
}

// Flags keep the order of the objects, so an expected list reads by index.
std::vector<bool> ActiveFlags(const std::vector<Engine::GameObject*>& objects) {
    std::vector<bool> flags;
    for (auto* o : objects) flags.push_back(o->activeSelf());
    return flags;
}

}  // namespace

TEST_F(ScreenManagerTest, ShowScreenShowsEveryScreenOfExactlyThatTypeAndHidesTheRest) {
    std::vector<Engine::GameObject*> screens, popups;
    UIScreenManager* manager = Manager<ScreenA, ScreenB, ScreenADerived, ScreenA>(screens, popups, {});
    manager->ShowScreen<ScreenA>();
    EXPECT_EQ(ActiveFlags(screens), (std::vector<bool>{true, false, false, true})) << "a derived type is not a match";
    manager->ShowScreen<ScreenB>();
    EXPECT_EQ(ActiveFlags(screens), (std::vector<bool>{false, true, false, false}));
    // No screen carries PopupA, although popup objects elsewhere may: the search covers screens
    // alone.
    manager->ShowScreen<PopupA>();
    EXPECT_EQ(ActiveFlags(screens), (std::vector<bool>{false, false, false, false})) << "no match hides every screen";
    // ScreenA sits at 0 and 3; the first in child order is returned, even while every screen is
    // hidden.
    EXPECT_EQ(manager->GetScreen<ScreenA>(), screens[0]->GetComponent<ScreenA>());
    EXPECT_EQ(manager->GetScreen<PopupA>(), nullptr);
}

TEST_F(ScreenManagerTest, ShowPopupShowsTheLastCarrierQueuesWhileOneShowsAndGetPopupGivesTheFirst) {
    std::vector<Engine::GameObject*> screens, popups;
    // PopupA lands at 0 and 2, PopupB at 1 and 3, so the first and the last carrier of each type
    // differ.
    UIScreenManager* manager = Manager<ScreenA>(screens, popups, {false, true, false, true});
    EXPECT_EQ(manager->GetPopup<PopupA>(), popups[0]->GetComponent<PopupA>());
    EXPECT_EQ(ActiveFlags(popups), (std::vector<bool>{false, false, false, false})) << "GetPopup shows nothing";

    manager->ShowPopup<PopupA>();
    EXPECT_EQ(manager->ShowingPopup(), popups[2]);
    // Both requests mean popups[3], the last PopupB. They wait as two entries, not merged into
    // one.
    manager->ShowPopup<PopupB>();
    manager->ShowPopup<PopupB>();
    EXPECT_EQ(ActiveFlags(popups), (std::vector<bool>{false, false, true, false})) << "queued popups wait hidden";
    EXPECT_EQ(manager->QueuedPopups(), 2u);

    // Each close hides the current popup and takes the next entry: the first leaves one waiting,
    // the second shows popups[3] again, the third finds the queue empty and leaves nothing
    // showing.
    manager->OnClosePopup();
    EXPECT_EQ(manager->ShowingPopup(), popups[3]);
    EXPECT_TRUE(popups[3]->activeSelf());
    manager->OnClosePopup();
    EXPECT_EQ(manager->ShowingPopup(), popups[3]) << "the same popup may be queued twice";
    manager->OnClosePopup();
    EXPECT_EQ(manager->ShowingPopup(), nullptr);

    manager->ShowPopup<ScreenA>();
    EXPECT_EQ(manager->ShowingPopup(), nullptr) << "no carrier, no effect";
}

TEST_F(ScreenManagerTest, TheBriefsAreCreatedOnceUnlessACreatorGaveAnEmptyText) {
    auto* briefing = Engine::GameObject::Create("Briefing")->AddComponent<CountingBriefing>();
    EXPECT_EQ(briefing->GetBriefingShort(), "Short");
    EXPECT_EQ(briefing->GetBriefingShort(), "Short");
    EXPECT_EQ(briefing->shortCreated, 1);
    EXPECT_EQ(briefing->GetBriefingFull(), "Full");
    briefing->GetBriefingFull();
    EXPECT_EQ(briefing->fullCreated, 1);

    auto* empty = Engine::GameObject::Create("Empty")->AddComponent<CountingBriefing>();
    // An empty text is not taken as cached, so both requests reach the creator and the count is 2,
    // against 1 for the briefing above.
    empty->shortText = "";
    empty->GetBriefingShort();
    empty->GetBriefingShort();
    EXPECT_EQ(empty->shortCreated, 2);

    briefing->AuthorCode("M_AUTHORED");
    EXPECT_EQ(briefing->Code(), "M_AUTHORED");
}
