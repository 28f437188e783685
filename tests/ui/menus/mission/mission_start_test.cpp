#include "tests/ui/menus/mission/mission_menus_fixture.hpp"

namespace MissionMenusTests {
namespace {

class MissionStartTest : public MissionMenusTest {};

TEST_F(MissionStartTest, Debug) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    LevelData* level = App::SelectedLevel();
    ASSERT_NE(level, nullptr);
    std::printf("level %s req %d rec %d tier %d cat %d blockprog %d\n", level->name().c_str(), Profile()->IsUpgradeRequired(),
                Profile()->IsUpgradeRecommended(), rifle->BlockedUseByTier(), rifle->BlockedUseByCategory(), level->RequirementsBlockProgress());
}

}  // namespace
}  // namespace MissionMenusTests
