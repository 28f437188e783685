#pragma once
// For the life of the object, every engine start of the fixture puts the hub's recording stand-ins of
// the game-services sign-in and the social-network session on the "App" template in place of the real
// managers, for tests that script those two directly. Declare it as a fixture member, so that it is in
// place before the fixture's SetUp starts the engine.
namespace TestSupport {

class ScopedHubSocialStandIns {
public:
    ScopedHubSocialStandIns();
    ~ScopedHubSocialStandIns();
    ScopedHubSocialStandIns(const ScopedHubSocialStandIns&) = delete;
    ScopedHubSocialStandIns& operator=(const ScopedHubSocialStandIns&) = delete;
};

}  // namespace TestSupport
