// The online identity against a tournament server stand-in: the registration routine and its outcomes,
// the profile upload byte for byte, re-uploads while dirty, the push token, the two social services'
// sign-ins, the saved record and the flag kept for the run; and the menus' two front-ends.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/app/application.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_value.hpp"
#include "framework/services/geo/geo_services.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "liveops/tournament/identity/flag_manager.hpp"
#include "liveops/tournament/identity/network_user.hpp"
#include "liveops/tournament/identity/ui_player_name.hpp"
#include "tests/liveops/tournament/net/tournament_client_fixture.hpp"
#include "tests/support/loopback_http_server.hpp"
#include "tests/support/hub_social_stand_ins.hpp"

namespace TournamentTests {
namespace {

using Outcome = std::pair<bool, bool>;
using Avater = NetworkUser::AvaterType;
using UserType = NetworkUser::UserType;
using TestSupport::LoopbackReply;
using TestSupport::LoopbackRequest;

class NetworkUserTest : public TournamentClientTest {
protected:
    // The identity follows the sign-ins, scripted here through the hub's stand-ins.
    TestSupport::ScopedHubSocialStandIns socialStandIns;

    void SetUp() override {
        TournamentClientTest::SetUp();
        savedReachability = Engine::Application::internetReachability();
        // Reachability is global to the engine, so the old value is kept for TearDown. Without a
        // network an unregistered identity would answer at once and send nothing.
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The handler reads geoReply when a request arrives, so a test can change the answer after
        // the server has started.
        geo.Route("GET", "/geoip", [this](const LoopbackRequest&) { return geoReply; });
        geo.Start();
        HVFramework::Services::Geo::GeoServices::SetServiceURL(geo.Url("/geoip"));
        user = NetworkUser::Current();
        ASSERT_NE(user, nullptr) << "the hub's template carries the identity";
        // Records the outcomes of registrations and of later uploads alike. The handler captures
        // the fixture, so TearDown disconnects it before the members go.
        outcomes = user->UserRegiestered.Subscribe([this](bool success, bool serverError) {
            this->outcomes_.emplace_back(success, serverError);
        });
        facebook = App::Instance()->gameObject()->GetComponent<Hub::StandInFacebookManager>();
        social = App::Instance()->gameObject()->GetComponent<Hub::StandInSocialManager>();
        ASSERT_NE(facebook, nullptr);
        ASSERT_NE(social, nullptr);
        id = App::Instance()->UserId();
    }
    void TearDown() override {
        outcomes.Disconnect();
        // Cleared before the geo server stops, so that the global service address does not go on
        // pointing at it.
        HVFramework::Services::Geo::GeoServices::SetServiceURL("");
        geo.Stop();
        Engine::Application::set_internetReachability(savedReachability);
        TournamentClientTest::TearDown();
    }

    // The profile uploads the server received.
    std::vector<LoopbackRequest> Uploads() const {
        // The path is compared in full, so the push token's requests, which go to the same path
        // with /token added, are left out. Requests the server refuses are counted too.
        std::vector<LoopbackRequest> uploads;
        for (const auto& r : server->Requests())
            if (r.method == "POST" && r.path == "/players/" + id) uploads.push_back(r);
        return uploads;
    }

    // Runs a registration routine on the identity's own object until it ends; false when it did not end
    // within the time.
    bool Register() {
        user->StartCoroutine(user->RegisterPlayer());
        // Counted after the start, so an outcome raised while the routine is being started does
        // not end the wait. Immediate answers are therefore tested by stepping the routine by
        // hand.
        const size_t before = outcomes_.size();
        // An outcome alone is not enough: a running upload or country lookup must also be over, or
        // it could reach into the caller's next step.
        return Await([&] { return outcomes_.size() > before && !user->Uploading() && !user->GettingCountryCode(); });
    }

    // Steps frames for a while of real time, letting any upload that was started arrive.
    void Settle() {
        // Twenty frames with 5 ms of sleep after each give at least 100 ms of real time. Tests
        // also use it to show that no further request comes.
        for (int i = 0; i < 20; ++i) {
            TestSupport::Driver::StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    TestSupport::LoopbackHttpServer geo;
    static LoopbackReply Geo(int status, std::string body) {
        LoopbackReply reply;
        reply.status = status;
        reply.body = std::move(body);
        reply.contentType = "application/json";
        return reply;
    }
    LoopbackReply geoReply = Geo(200, R"({"country_code":"FR"})");
    Engine::NetworkReachability savedReachability = Engine::NetworkReachability::NotReachable;
    NetworkUser* user = nullptr;
    Hub::StandInFacebookManager* facebook = nullptr;
    Hub::StandInSocialManager* social = nullptr;
    std::string id;
    // The pairs hold success first and server error second, so (false, true) is a refusal by the
    // server and (false, false) means there was no network.
    std::vector<Outcome> outcomes_;
    Engine::Connection outcomes;
};

TEST_F(NetworkUserTest, RegisteringWithAKnownCountrySendsOneUploadAndRaisesItsOutcomeOnce) {
    // With a country set, RegisterPlayer skips the geo lookup, and the code reaches the server as
    // given, in lower case.
    user->SetCountryCode("de");
    ASSERT_TRUE(Register());
    Settle();
    EXPECT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(outcomes_, std::vector<Outcome>{Outcome(true, false)});
    EXPECT_TRUE(user->Registered());
    EXPECT_FALSE(user->Dirty());
    EXPECT_TRUE(geo.Requests().empty()) << "a known country is not looked up";
    auto player = server->FindPlayer(id);
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->profile["country_code"], "de");
}

TEST_F(NetworkUserTest, ARegisteredOrOfflineIdentityAnswersAtOnceWithoutARequest) {
    struct Case {
        const char* name;
        bool registered;
        Engine::NetworkReachability network;
        Outcome expected;
        bool waitsAFrame;  // the routine's first step does not end it
    };
    // Being registered counts ahead of the network, so the third case still succeeds offline. A
    // registered identity raises its outcome and then yields once, so the first MoveNext is true;
    // without a network an unregistered one ends in its first step.
    const std::vector<Case> cases = {
        {"registered", true, Engine::NetworkReachability::ReachableViaCarrierDataNetwork, {true, false}, true},
        {"no network", false, Engine::NetworkReachability::NotReachable, {false, false}, false},
        {"registered and no network", true, Engine::NetworkReachability::NotReachable, {true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes_.clear();
        user->SetRegistered(c.registered);
        Engine::Application::set_internetReachability(c.network);
        // Stepped by hand, so the test sees in which step the outcome is raised and in which the
        // routine ends.
        Engine::IEnumerator routine = user->RegisterPlayer();
        EXPECT_EQ(routine.MoveNext(), c.waitsAFrame);
        EXPECT_EQ(outcomes_, std::vector<Outcome>{c.expected}) << "raised in the first step";
        EXPECT_FALSE(routine.MoveNext()) << "ended by the second step";
        Settle();
        EXPECT_EQ(outcomes_.size(), 1u);
        EXPECT_TRUE(server->Requests().empty());
        EXPECT_TRUE(geo.Requests().empty());
        EXPECT_EQ(user->Registered(), c.registered);
    }
}

TEST_F(NetworkUserTest, AnUnknownCountryIsLookedUpAndTheProfileGoesOutInItsMemberOrder) {
    struct Case {
        const char* name;
        LoopbackReply geo;
        std::string country;
    };
    const std::vector<Case> cases = {
        {"the location's code in lower case", Geo(200, R"({"country_code":"FR"})"), "fr"},
        {"a failed lookup leaves the country empty", Geo(503, ""), ""},
    };
    user->SetUserName("Ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets are needed: a known country is not looked up, and a registered identity
        // sends nothing when asked to register.
        user->SetCountryCode("");
        user->SetRegistered(false);
        geoReply = c.geo;
        const size_t uploads = Uploads().size();
        ASSERT_TRUE(Register());
        ASSERT_EQ(Uploads().size(), uploads + 1);
        // Built as text and compared whole, so member order, the spelling of the keys and the
        // numeric avatar_type all count. A mere change of order fails here, although a JSON reader
        // would not notice it.
        std::string expected = R"({"player":{"id":")";
        expected += id;
        expected += R"(","name":"Ann","facebook_id":"","social_id":"","country_code":")";
        expected += c.country;
        expected += R"(","avatar_type":0,"avatar_url":"","lanuage":"English"}})";
        EXPECT_EQ(Uploads().back().body, expected);
        // FR from the lookup is stored as fr. A 503 leaves the code empty, and the registration
        // still succeeds.
        EXPECT_EQ(user->CountryCode(), c.country);
        EXPECT_EQ(outcomes_.back(), Outcome(true, false));
    }
}

TEST_F(NetworkUserTest, AChangeAfterRegisteringUploadsOnceOnTheNextFrameAndARefusalStopsTheReuploads) {
    user->SetCountryCode("de");
    ASSERT_TRUE(Register());
    ASSERT_EQ(Uploads().size(), 1u);

    // Changing the country marks the identity dirty; while registered, it then uploads by itself,
    // without a call to RegisterPlayer.
    user->SetCountryCode("it");
    EXPECT_TRUE(user->Dirty());
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(user->Uploading()) << "the upload starts on the next frame";
    ASSERT_TRUE(Await([&] { return !user->Uploading(); }));
    Settle();
    ASSERT_EQ(Uploads().size(), 2u);
    EXPECT_NE(Uploads().back().body.find(R"("country_code":"it")"), std::string::npos);
    EXPECT_FALSE(user->Dirty());

    server->ForceStatus(Op::Profile, 503);
    user->SetCountryCode("es");
    // The registration, the upload after the change to "it" and the refused one after "es" raise
    // one outcome each, which makes three.
    ASSERT_TRUE(Await([&] { return outcomes_.size() == 3; }));
    EXPECT_EQ(outcomes_.back(), Outcome(false, true));
    // The refusal takes the registration back but keeps the change marked, so nothing is retried
    // until RegisterPlayer runs again; that upload is the fourth.
    EXPECT_FALSE(user->Registered());
    EXPECT_TRUE(user->Dirty());
    Settle();
    EXPECT_EQ(Uploads().size(), 3u) << "unregistered, the change waits for the next registration";

    server->ClearForcedStatus(Op::Profile);
    ASSERT_TRUE(Register());
    EXPECT_EQ(Uploads().size(), 4u);
    EXPECT_TRUE(user->Registered());
}

TEST_F(NetworkUserTest, TwoRoutinesAtOnceEachUploadAndBothEndWithTheFirstAnswer) {
    user->SetCountryCode("de");
    // Neither routine is handed to the engine, so they advance when the test calls MoveNext. Their
    // first steps run back to back with no frame between them, so the second starts before the
    // first has its answer.
    Engine::IEnumerator first = user->RegisterPlayer();
    Engine::IEnumerator second = user->RegisterPlayer();
    bool firstRuns = first.MoveNext();
    bool secondRuns = second.MoveNext();
    ASSERT_TRUE(firstRuns && secondRuns);
    std::optional<size_t> firstEnded, secondEnded;  // the outcomes raised when each ended
    // The condition itself steps the routines, once per evaluation while they run, and the
    // optionals keep an ended one from being stepped again. It also waits for the second outcome,
    // because both routines may end before it is raised.
    ASSERT_TRUE(Await([&] {
        if (!firstEnded && !first.MoveNext()) firstEnded = outcomes_.size();
        if (!secondEnded && !second.MoveNext()) secondEnded = outcomes_.size();
        return firstEnded && secondEnded && outcomes_.size() == 2;
    }));
    EXPECT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(outcomes_, (std::vector<Outcome>{{true, false}, {true, false}}));
    EXPECT_GE(*firstEnded, 1u);
    EXPECT_GE(*secondEnded, 1u);
    EXPECT_LE(*secondEnded, *firstEnded + 1) << "neither waits for its own answer";
}

TEST_F(NetworkUserTest, ANewPushTokenIsSentWithTheLinkedIdsAndItsOutcomeLogged) {
    TestSupport::LogCapture::Get().AllowErrors();
    facebook->LogIn("fb.1", "Ann");
    user->SetCountryCode("de");
    ASSERT_TRUE(Register()) << "the server keeps tokens of players it knows";
    struct Case {
        const char* name;
        int status;
        const char* log;
        std::string token;
    };
    // A status of 0 forces nothing, so the first case gets the server's normal answer.
    const std::vector<Case> cases = {
        {"accepted", 0, "Sent fcm token success!", "t0"},
        {"refused", 500, "Sent fcm token failed!", "t1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.status) server->ForceStatus(Op::Token, c.status);
        const std::string& token = c.token;
        user->SetFCMToken(token);
        // The result of sending a token is read from the log, so the wait is for that text.
        ASSERT_TRUE(Await([&] { return TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, c.log); }));
        auto requests = server->Requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().path, "/players/" + id + "/token");
        std::string expected = R"({"token":")";
        expected += token;
        expected += R"(","id":")";
        expected += id;
        expected += R"(","facebookId":"fb.1"})";
        EXPECT_EQ(requests.back().body, expected);
        TestSupport::LogCapture::Get().Clear();
    }
    const size_t sent = server->Requests().size();
    // The comparison is with the last token set, not the last one accepted: t1 was refused just
    // before and is still not sent again.
    user->SetFCMToken("t1");
    Settle();
    EXPECT_EQ(server->Requests().size(), sent) << "the same token is not sent again";
}

TEST_F(NetworkUserTest, SignInsFillTheNameAvatarAndTypeAsEachServiceMayGiveThem) {
    std::vector<std::pair<Avater, std::string>> avatars;
    auto avatarChanges = user->UserAvaterChanged.Subscribe(
        [&](Avater kind, const std::string& url) { avatars.emplace_back(kind, url); });
    ASSERT_EQ(user->Type(), UserType::None);

    facebook->LogIn("fb.1", "Ann Social");
    EXPECT_EQ(user->UserName(), "Ann Social");
    // Pins the number as well as the name, because the profile upload carries avatar_type as a
    // number.
    EXPECT_EQ(static_cast<int>(user->Avater()), 2);
    EXPECT_EQ(user->Type(), UserType::None) << "the social network does not set the type";
    EXPECT_EQ(user->FacebookId(), "fb.1");
    EXPECT_EQ(avatars, (std::vector<std::pair<Avater, std::string>>{{Avater::Facebook, ""}}));

    facebook->AnnounceUser("fb.2", "A Friend");
    EXPECT_EQ(user->UserName(), "Ann Social") << "a friend's record is not the player";
    EXPECT_EQ(user->FacebookId(), "fb.1");

    // The type is still None, so this sign-in supplies both name and type. The avatar was already
    // taken by the Facebook login and stays.
    social->SignIn("g.1", "ann.games");
    EXPECT_EQ(user->UserName(), "ann.games");
    EXPECT_EQ(user->Type(), UserType::Social);
    EXPECT_EQ(user->Avater(), Avater::Facebook);
    EXPECT_EQ(user->SocialId(), "g.1");

    // The announced id is the player's own this time, so the name is taken again. The avatar kind
    // does not change, and no second avatar event is raised.
    facebook->AnnounceUser("fb.1", "Ann Again");
    EXPECT_EQ(user->UserName(), "Ann Again") << "below the social network's type the name follows it";
    EXPECT_EQ(avatars.size(), 1u);
    EXPECT_FALSE(user->Registered()) << "no upload without a registration";
    Settle();
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(NetworkUserTest, AGameServicesSignInFirstTakesTheNameTypeAndAvatar) {
    std::vector<std::pair<Avater, std::string>> avatars;
    auto avatarChanges = user->UserAvaterChanged.Subscribe(
        [&](Avater kind, const std::string& url) { avatars.emplace_back(kind, url); });
    // With no Facebook login before it, this sign-in sets the avatar as well and raises the avatar
    // event.
    social->SignIn("g.7", "ann.games");
    EXPECT_EQ(user->UserName(), "ann.games");
    EXPECT_EQ(user->Type(), UserType::Social);
    EXPECT_EQ(user->Avater(), Avater::Social);
    EXPECT_EQ(avatars, (std::vector<std::pair<Avater, std::string>>{{Avater::Social, ""}}));
    social->SignIn("g.8", "other.games");
    EXPECT_EQ(user->UserName(), "ann.games") << "once typed, a later sign-in keeps the name";
    EXPECT_EQ(user->SocialId(), "g.8");
}

TEST_F(NetworkUserTest, TheRecordIsSavedInOrderAndLoadsNamesOrDefaults) {
    facebook->LogIn("fb.1", "Ann");
    user->SetCountryCode("fr");
    user->SetRegistered(true);
    auto saved = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(user->Save(document));
    ASSERT_NE(saved, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *saved) keys.push_back(key);
    // The user name is not among the keys, and the order is part of the check.
    EXPECT_EQ(keys, (std::vector<std::string>{"FacebookId", "SocialId", "UserType", "Language", "Avater", "AvaterUrl",
                                              "CountryCode", "Registered"}));
    using HVFramework::Core::SaveValue;
    // Enums are saved by name, while the upload sends the avatar type as a number.
    EXPECT_EQ(SaveValue::AsString(saved->Get("Avater")), "Facebook");
    EXPECT_EQ(SaveValue::AsString(saved->Get("UserType")), "None");
    EXPECT_EQ(SaveValue::AsString(saved->Get("Language")), "English");

    struct Case {
        const char* name;
        nlohmann::json record;
        Avater avater;
        UserType type;
        bool registered;
        std::string country;
    };
    // Names must match exactly: facebook in lower case is not a type, and "2" is not read as the
    // number behind Facebook, so both fall back to the defaults.
    const std::vector<Case> cases = {
        {"a saved social-network avatar", {{"Avater", "Facebook"}, {"CountryCode", "fr"}, {"Registered", true}},
         Avater::Facebook, UserType::None, true, "fr"},
        {"names are read as written", {{"UserType", "Social"}, {"Avater", "Custom"}}, Avater::Custom, UserType::Social, false, ""},
        {"unknown names and numbers", {{"UserType", "facebook"}, {"Avater", "2"}}, Avater::Default, UserType::None, false, ""},
        {"an empty record", nlohmann::json::object(), Avater::Default, UserType::None, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->Load(Record(c.record), document);
        EXPECT_EQ(user->Avater(), c.avater);
        EXPECT_EQ(user->Type(), c.type);
        EXPECT_EQ(user->Registered(), c.registered);
        EXPECT_EQ(user->CountryCode(), c.country);
        // The login above had set fb.1. A key missing from the loaded record gives the default,
        // not the value held before.
        EXPECT_EQ(user->FacebookId(), "");
    }
    user->SetCountryCode("de");
    user->Load(HVFramework::Core::SaveValue::From(std::string("not a record")), document);
    EXPECT_EQ(user->CountryCode(), "de") << "a value that is no record changes nothing";
}

TEST_F(NetworkUserTest, AnAcceptedRegistrationIsSavedAtOnceAndTheNameWorkedOutAgain) {
    user->SetUserName("Ann");
    user->SetCountryCode("de");
    ASSERT_TRUE(Register());
    // No save is asked for before the restart on the same data directory, so what the next run
    // finds must have been written by the registration itself.
    RestartEngineOn(dataDir());
    TestSupport::Driver::StepFrames(1);
    NetworkUser* next = NetworkUser::Current();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->Registered());
    EXPECT_EQ(next->CountryCode(), "de");
    EXPECT_FALSE(next->Dirty());
    EXPECT_NE(next->UserName(), "Ann") << "the display name is not saved";
}

TEST_F(NetworkUserTest, TheFlagIsLookedUpAtTheFirstReadAndKeptForTheRun) {
    FlagManager* flags = FlagManager::Current();
    ASSERT_NE(flags, nullptr);
    // The country must be empty at the first read of the flag, which fixes the default flag for
    // this run.
    ASSERT_EQ(user->CountryCode(), "");
    EXPECT_EQ(user->FlagData().CountryCode(), flags->DefaultFlag().CountryCode());
    user->SetCountryCode("fr");
    EXPECT_EQ(user->FlagData().CountryName(), flags->DefaultFlag().CountryName()) << "kept from the first read";
    EXPECT_EQ(user->FlagCountryCode(), flags->DefaultFlag().CountryCode());

    RestartEngineOn(dataDir());
    TestSupport::Driver::StepFrames(1);
    NetworkUser* next = NetworkUser::Current();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->CountryCode(), "") << "the country was never saved in the last run";
    // Set before the new run's first read, so the table is asked with fr and answers with its own
    // code, FR.
    next->SetCountryCode("fr");
    EXPECT_EQ(next->FlagCountryCode(), "FR");
}

// The menus' front-ends, each started on its own object.
TEST_F(NetworkUserTest, TheFrontEndsHandTheOutcomeOn) {
    auto* object = Engine::GameObject::Create("front ends");
    auto* controller = object->AddComponent<Kestrova::UI::Menus::UIPlayerNameController>();
    auto* interactor = object->AddComponent<Kestrova::UI::Menus::PlayerNameInteractor>();
    std::vector<Outcome> controllerOutcomes;
    std::vector<std::tuple<bool, bool, std::string>> interactorOutcomes;
    auto c1 = controller->OnReigstered.Subscribe([&](bool s, bool e) { controllerOutcomes.emplace_back(s, e); });
    // This event is reached through the class, the controller's through the instance, and it also
    // carries the player name.
    auto c2 = Kestrova::UI::Menus::PlayerNameInteractor::OnPlayerNameRegistered().Subscribe(
        [&](bool s, bool e, const std::string& name) { interactorOutcomes.emplace_back(s, e, name); });
    user->SetUserName("Ann");
    user->SetCountryCode("de");

    // The refusal has to come first, because once the identity is registered the front-ends answer
    // without a request.
    server->ForceStatus(Op::Profile, 500);
    controller->TryRegisterPlayer();
    ASSERT_TRUE(Await([&] { return controllerOutcomes.size() == 1; }));
    EXPECT_EQ(controllerOutcomes.back(), Outcome(false, true));
    server->ClearForcedStatus(Op::Profile);
    interactor->TryRegisterName();
    ASSERT_TRUE(Await([&] { return interactorOutcomes.size() == 1; }));
    EXPECT_EQ(interactorOutcomes.back(), std::make_tuple(true, false, std::string("Ann")));
    EXPECT_EQ(controllerOutcomes.size(), 1u) << "the controller stopped listening after its outcome";
    EXPECT_TRUE(controller->Registered());

    const size_t uploads = Uploads().size();
    // No wait follows, so the outcomes must be there when the calls return.
    controller->TryRegisterPlayer();
    interactor->TryRegisterName();
    EXPECT_EQ(controllerOutcomes.back(), Outcome(true, false)) << "registered: at once";
    EXPECT_EQ(interactorOutcomes.back(), std::make_tuple(true, false, std::string("Ann")));
    Settle();
    EXPECT_EQ(Uploads().size(), uploads);
    EXPECT_EQ(interactor->PlayerName(), "Ann");
}

TEST_F(NetworkUserTest, TheShippedNamePopupHoldsATextEntryThatShowsWhatIsTyped) {
    // Made from the shipped template, so the links to the view, the text and the placeholder are
    // checked along with the control's behaviour.
    Engine::GameObject* made = Engine::Instantiate(Engine::Resources::LoadTemplate("Menus/PlayerName"));
    ASSERT_NE(made, nullptr);
    auto* controller = made->GetComponent<Kestrova::UI::Menus::UIPlayerNameController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->View(), nullptr);
    Engine::UI::InputField* input = controller->View()->InputPlayerName();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->textComponent.get(), nullptr);
    ASSERT_NE(input->placeholder.get(), nullptr);
    EXPECT_TRUE(input->placeholder->gameObject()->activeSelf()) << "the hint shows while nothing is typed";
    // The limit counts characters, not bytes: the 16 that are kept take 17 bytes in UTF-8, as ë
    // needs two.
    input->set_text("Zoë the long-range shooter");
    EXPECT_EQ(input->text(), "Zoë the long-ran") << "cut at the limit, a character at a time";
    EXPECT_EQ(input->textComponent->text(), input->text());
    EXPECT_FALSE(input->placeholder->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TournamentTests
