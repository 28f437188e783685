#pragma once
// The hub's tournament manager talking to a tournament server stand-in on the loopback, with the
// identity's recording stand-in installed on the hub (whatever the template carries) and the server's
// tiers taken from the hub's own rank rows.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "engine/scene/game_object.hpp"
#include "framework/app/file_system_finder.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "tests/liveops/tournament/net/tournament_client_fixture.hpp"

namespace TournamentTests {

// The identity's recording stand-in on the hub, in place of whatever identity the template carries.
inline Hub::StandInNetworkUser* InstallStandInIdentity() {
    App* hub = App::Instance();
    if (!hub) return nullptr;
    Engine::GameObject* object = hub->gameObject();
    for (Engine::Component* c : object->GetComponents<Engine::Component>())
        if (dynamic_cast<Hub::INetworkUser*>(c) && !dynamic_cast<Hub::StandInNetworkUser*>(c)) Engine::DestroyImmediate(c);
    auto* user = dynamic_cast<Hub::StandInNetworkUser*>(App::NetworkUser());
    return user ? user : object->AddComponent<Hub::StandInNetworkUser>();
}

class TournamentServerTest : public TournamentClientTest {
protected:
    void SetUp() override {
        TournamentClientTest::SetUp();
        identity = UseStandInIdentity();
        ASSERT_NE(identity, nullptr);
        repository = manager->RewardRepository();
        ASSERT_NE(repository, nullptr) << "the hub's template carries the reward repository";
        server->SetTiers(TestSupport::TournamentServerStandIn::TiersOf(*repository));
    }

    static Hub::StandInNetworkUser* UseStandInIdentity() { return InstallStandInIdentity(); }

    // The calls below wait for the manager's answer (they fail the test when it never comes).
    std::pair<bool, bool> Sync() {
        std::optional<std::pair<bool, bool>> got;
        manager->SyncPlayer([&](bool a, bool b) { got = std::pair(a, b); });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(std::pair(false, false));
    }
    std::tuple<bool, bool, bool> FetchPrize() {
        std::optional<std::tuple<bool, bool, bool>> got;
        manager->SyncCurrentPrize([&](bool a, bool b, bool c) { got = std::tuple(a, b, c); });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(std::tuple(false, false, false));
    }
    bool Collect() {
        std::optional<bool> got;
        manager->CollectCurrentPrize([&](bool a) { got = a; });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(false);
    }
    std::pair<bool, bool> Register() {
        std::optional<std::pair<bool, bool>> got;
        manager->RegisterPlayer([&](bool a, bool b) { got = std::pair(a, b); });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(std::pair(false, false));
    }
    // A finished run's points, then their upload.
    std::pair<bool, bool> Run(int32_t points) {
        TournamentPlayer& player = manager->Player();
        player.SetUnsyncedEarnedPoints(player.UnsyncedEarnedPoints() + points);
        return Sync();
    }
    // Plays as another device: the hub's user id and the identity's name, not yet registered.
    void BecomePlayer(const std::string& id, const std::string& name) {
        App::SetUserId(id);
        identity->userName = name;
        identity->registered = false;
    }
    std::string Id() const { return App::Instance()->UserId(); }

    // Forgets the save file, so a test can see whether the game was saved since.
    static std::string MainSaveFile() { return HVFramework::Util::FileSystemFinder::SaveFilePath() + ".bin"; }
    static void ForgetSaveFile() { std::filesystem::remove(MainSaveFile()); }
    static bool SaveFileWritten() { return std::filesystem::exists(MainSaveFile()); }

    Hub::StandInNetworkUser* identity = nullptr;
    TournamentRewardRepository* repository = nullptr;
};

}  // namespace TournamentTests
