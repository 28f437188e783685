// A profile installed as the source of profile times drives the time windows measured from it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.hpp"
#include "game/state/timed/profile_times.hpp"
#include "game/state/timed/time_gate.hpp"
#include "tests/game/state/profile_fixture.hpp"

namespace ProfileTests {
namespace {

using System::TimeSpan;

class ProfileTimeGateTest : public ProfileFixture {};

TEST_F(ProfileTimeGateTest, WindowsMeasureFromTheInstalledProfilesCreationAndPlayTime) {
    auto& p = MakeProfile();  // created at 10:00
    auto owner = std::make_shared<int>(0);
    ProfileTimes::SetCurrent(std::shared_ptr<const IProfileTimes>(owner, &p));

    TimeGate realTime({0, 1, 0, 0, 0}, false);   // one hour since creation
    TimeGate playTime({0, 0, 0, 0, 40}, true);    // 40 ms of play
    SetNow(At(10, 59, 59));
    EXPECT_TRUE(realTime.IsVaild());
    SetNow(At(11, 0));
    EXPECT_FALSE(realTime.IsVaild());
    EXPECT_EQ(realTime.PassedTime(), TimeSpan::FromHours(1));

    EXPECT_TRUE(playTime.IsVaild());
    for (int i = 0; i < 3; ++i) {
        Engine::Step(1.0f / 60.0f);
        p.Update();
    }
    EXPECT_FALSE(playTime.IsVaild());  // 51 ms played

    owner.reset();  // the hub let the profile go: windows read zero passed time again
    EXPECT_TRUE(realTime.IsVaild());
    EXPECT_EQ(playTime.PassedTime(), TimeSpan());
}

}  // namespace
}  // namespace ProfileTests
