#pragma once
// The shipped menus opened by the real hub for player "A" on a fake social graph with friends "B" to
// "Q" (first names "FriendB" ...), the fake clock, an analytics recorder, and A logged in once the menus
// stand (unless a test says otherwise). Friends' asks and gifts reach A as app requests put on the graph
// and read by a refresh of A's gifts manager.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/menu/dialogs/ui_message_popup.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "platform/social_service.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/remote_sections.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"

namespace SocialScreensTests {

using HVFramework::Services::SocialNetworking::Request;
using HVFramework::Services::SocialNetworking::RequestType;
using HVFramework::Services::SocialNetworking::Facebook::FacebookGiftsManager;
using HVFramework::Services::SocialNetworking::Facebook::FacebookManager;
using TestSupport::Driver;

class SocialScreensTest : public MenusSceneTests::MenusSceneTest {
protected:
    static constexpr const char* kFriends = "BCDEFGHIJKLMNOPQ";

    SocialScreensTest() {
        graph->AddUser("A", "Ann", "Archer", "", "pic-A");
        for (const char* id = kFriends; *id; ++id) {
            const std::string friendId(1, *id);
            graph->AddUser(friendId, "Friend" + friendId, "", "", "pic-" + friendId).playsGame = true;
        }
        client = std::make_shared<Platform::FakeSocialClient>(graph, "A");
        Platform::SetCurrentSocialService(client);
    }
    ~SocialScreensTest() override { Platform::SetCurrentSocialService(nullptr); }

    void BeforeHub() override {
        HVFramework::Services::Analystics::AnalysticManager::Create();
        HVFramework::Core::Singleton<HVFramework::Services::Analystics::AnalysticManager>::Instance()->AddLogger(analytics);
    }
    void SetUp() override {
        MenusSceneTest::SetUp();
        if (HasFatalFailure()) return;
        OpenMenus();
        if (HasFatalFailure()) return;
        ASSERT_NE(Session(), nullptr);
        ASSERT_NE(Gifts(), nullptr);
        ASSERT_TRUE(Driver::StepUntil([&] { return Session()->IsInitialized(); }, 60));
        MakeFriends(friendCount);
        if (logInAtStart) LogIn();
    }

    // The first `count` friends of A, in the order the session lists them.
    void MakeFriends(int count) {
        for (int i = 0; i < count && kFriends[i]; ++i) graph->AddFriendship("A", std::string(1, kFriends[i]));
    }
    void LogIn() {
        std::optional<bool> answer;
        Session()->Login([&](bool ok) { answer = ok; });
        ASSERT_TRUE(Driver::StepUntil([&] { return answer.has_value(); }, 60));
        ASSERT_EQ(answer, true);
        Driver::StepFrames(4);  // the friends and their pictures
    }
    // Friend `from` sends A an app request of the kind, as the friend's game would.
    void Receive(const std::string& from, RequestType kind, const std::string& message = "hello") {
        Platform::SocialAppRequest request;
        request.to = {"A"};
        request.message = message;
        request.title = "A gift";
        request.data = "\"" + std::string(HVFramework::Services::SocialNetworking::RequestTypeName(kind)) + "\"";
        graph->AddRequests(from, request);
    }
    // A's gifts manager reads the graph.
    void Refresh() {
        Gifts()->Refresh();
        Driver::StepFrames(3);
    }
    // Requests A sent, as "<to> <data>", in order.
    std::vector<std::string> SentByA() const {
        std::vector<std::string> sent;
        for (const auto& request : graph->Requests())
            if (request.fromId == "A") sent.push_back(request.toId + " " + request.data);
        return sent;
    }
    static void UseSection(const std::string& key, const HVFramework::Utilities::JsonValue& section) {
        TestSupport::UseRemoteSection(key, section);
    }
    static std::string Toast() {
        auto* toast = Kestrova::UI::Menus::UIMessagePopup::Instance();
        return toast && toast->Showing() && toast->labelMessage ? toast->labelMessage->text() : std::string();
    }
    void AdvanceHours(double hours) { clock.clock().AdvanceSeconds(hours * 3600.0); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->Events()) names.push_back(event.eventId);
        return names;
    }

    static FacebookManager* Session() { return dynamic_cast<FacebookManager*>(App::Facebook()); }
    static FacebookGiftsManager* Gifts() { return dynamic_cast<FacebookGiftsManager*>(App::FacebookGiftsManager()); }
    template <class T>
    static T* Find(const std::string& pathUnderMenus) {
        Engine::Transform* found = Menus()->transform()->Find(pathUnderMenus);
        return found ? found->gameObject()->GetComponent<T>() : nullptr;
    }
    static Engine::GameObject* Object(const std::string& pathUnderMenus) {
        Engine::Transform* found = Menus()->transform()->Find(pathUnderMenus);
        return found ? found->gameObject() : nullptr;
    }

    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<Platform::SocialGraph> graph = std::make_shared<Platform::SocialGraph>();
    std::shared_ptr<Platform::FakeSocialClient> client;
    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
    // Set by a fixture's constructor: how many friends A has, and whether A logs in at once.
    int friendCount = 5;
    bool logInAtStart = true;
};

}  // namespace SocialScreensTests
