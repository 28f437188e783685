// The game-services sign-in on the shipped hub, and the cross-promotion icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "platform/game_services.hpp"
#include "services/signin/cross_promotion_icon.hpp"
#include "services/signin/social_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"

namespace ServicesTests {
namespace {

using HVFramework::Services::SocialPlatforms::SocialManager;
using TestSupport::Driver;

class SignInTest : public TestSupport::HostedDatabaseTest {
protected:
    // The account is set before a test steps frames or turns the sign-in on, so a successful
    // sign-in reports exactly this id and name.
    void SetUp() override {
        HostedDatabaseTest::SetUp();
        TestSupport::RegisterShippedTypes();
        Platform::CurrentGameServices().SetAccount("g.77", "ann.games");
    }
    // The installed package list belongs to the platform layer, not to this fixture, so it is
    // emptied here to keep it from reaching a later test.
    void TearDown() override {
        Platform::SetInstalledPackages({});
        HostedDatabaseTest::TearDown();
    }
    // Fetches the hub's sign-in as its concrete class. ASSERT macros cannot be used in a function
    // that returns a value, so a failure is recorded with EXPECT and null is returned; callers
    // therefore assert on the pointer before using it.
    SocialManager* HubSignIn() {
        App* hub = App::Instance();
        EXPECT_NE(hub, nullptr);
        auto* manager = dynamic_cast<SocialManager*>(App::SocialManager());
        EXPECT_NE(manager, nullptr) << "the shipped hub carries the real sign-in";
        return manager;
    }
};

// The switch is left as the hub brings it. Five frames pass without an authentication call, and
// the local user name stays empty.
TEST_F(SignInTest, TheShippedSwitchIsOffSoNoSignInStarts) {
    SocialManager* manager = HubSignIn();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->IsInitialized());
    Driver::StepFrames(5);
    EXPECT_EQ(Platform::CurrentGameServices().AuthenticateCalls(), 0);
    EXPECT_EQ(manager->LocalUserName(), "");
}

TEST_F(SignInTest, ASuccessfulSignInIsLoggedAnnouncedAndAdoptedByTheHubAndTheIdentity) {
    SocialManager* manager = HubSignIn();
    ASSERT_NE(manager, nullptr);
    // The switch is turned on and the listener attached before the first frame is stepped, so the
    // announcement cannot come before there is someone to hear it.
    manager->SetInitialized(true);
    std::vector<std::string> announced;
    Engine::Connection listening =
        manager->OnUserChanged.Subscribe([&](const Hub::SocialUser& user) { announced.push_back(user.id + " " + user.name); });
    Driver::StepFrames(4);
    EXPECT_EQ(Platform::CurrentGameServices().AuthenticateCalls(), 1);
    // The listener joins id and name with a space. One entry in the list means that the user was
    // announced exactly once in the four frames.
    EXPECT_EQ(announced, std::vector<std::string>{"g.77 ann.games"});
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "Login Success With User ann.games"));
    EXPECT_EQ(App::Instance()->UserId(), "g.77");
    ASSERT_NE(App::NetworkUser(), nullptr);
    EXPECT_EQ(App::NetworkUser()->Id(), "g.77");
    EXPECT_EQ(App::NetworkUser()->UserName(), "ann.games");
    EXPECT_EQ(manager->LocalUserName(), "ann.games");
}

TEST_F(SignInTest, AFailedSignInDoesNothing) {
    SocialManager* manager = HubSignIn();
    ASSERT_NE(manager, nullptr);
    // The id is read before the attempt, so the later comparison holds whatever id the hub started
    // with.
    const std::string before = App::Instance()->UserId();
    Platform::CurrentGameServices().QueueOutcome(false);
    manager->SetInitialized(true);
    int announced = 0;
    Engine::Connection listening = manager->OnUserChanged.Subscribe([&](const Hub::SocialUser&) { ++announced; });
    Driver::StepFrames(4);
    // One call shows that the attempt was really made, so the silence checked below comes from the
    // failed outcome and not from a sign-in that never started.
    EXPECT_EQ(Platform::CurrentGameServices().AuthenticateCalls(), 1);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(App::Instance()->UserId(), before);
    EXPECT_EQ(manager->LocalUserName(), "");
    // The text stops before the name, so a login line for a different user would be caught as
    // well.
    EXPECT_FALSE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "Login Success With User"));
}

class CrossPromotionTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        Platform::SetInstalledPackages({});
        EngineTest::TearDown();
    }
    // The app id is filled in after the component is added but before a frame is stepped, so the
    // icon's start already finds it. Callers step two frames to let that start run.
    static Engine::GameObject* Icon(const std::string& appId) {
        Engine::GameObject* object = Engine::GameObject::Create("Icon " + appId);
        object->AddComponent<CrossPromotionIcon>()->_appId = appId;
        return object;
    }
};

TEST_F(CrossPromotionTest, AnInstalledAppInAnyLetterCaseRemovesTheIcon) {
    Platform::SetInstalledPackages({"com.other.tool", "COM.Halvane.Sniper"});
    // The Ref turns false once its object is destroyed, which makes the removal testable; a raw
    // pointer would be left dangling.
    Engine::Ref<Engine::GameObject> icon(Icon("com.halvane.sniper"));
    Driver::StepFrames(2);
    EXPECT_FALSE(icon) << "removed at its start";
}

TEST_F(CrossPromotionTest, ANotInstalledAppsIconOpensItsStorePageWithThisAppAsTheCampaign) {
    Platform::SetInstalledPackages({"com.other.tool"});
    Engine::Ref<Engine::GameObject> icon(Icon("com.halvane.sniper"));
    Driver::StepFrames(2);
    ASSERT_TRUE(icon);
    // Empties the list so that the comparison below sees just the link opened by this click. The
    // icon's app goes into the id and the running app into the campaign.
    Engine::Application::ClearOpenedURLs();
    icon->GetComponent<CrossPromotionIcon>()->OnClicked();
    EXPECT_EQ(Engine::Application::openedURLs(),
              std::vector<std::string>{"market://details?id=com.halvane.sniper&utm_source=crosspromotion&utm_campaign=com.halvane.kestrova"});
}

// The first icon's answer also decides for the second. In the first case com.second.app is
// installed, yet its icon stays, because the check was made for com.first.app and found nothing.
// In the second case com.first.app is found, and both icons go although the second app is not
// installed.
TEST_F(CrossPromotionTest, ASecondIconFollowsTheFirstCheckWhateverItsId) {
    struct Case {
        const char* name;
        std::vector<std::string> installed;
        bool secondStays;
    };
    const std::vector<Case> cases = {
        {"first not installed, second installed: both stay", {"com.second.app"}, true},
        {"first installed, second not: both go", {"com.first.app"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins on a restarted engine, so its first icon makes a check of its own
        // instead of taking over the answer from the case before.
        RestartEngineOn(dataDir());
        Platform::SetInstalledPackages(c.installed);
        Engine::Ref<Engine::GameObject> first(Icon("com.first.app"));
        // These frames let the first icon finish its check before the second one exists.
        Driver::StepFrames(2);
        Engine::Ref<Engine::GameObject> second(Icon("com.second.app"));
        Driver::StepFrames(2);
        EXPECT_EQ(static_cast<bool>(second), c.secondStays);
        EXPECT_EQ(static_cast<bool>(first), c.secondStays);
    }
}

}  // namespace
}  // namespace ServicesTests
