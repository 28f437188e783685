/*
 * Checks two sets of global render settings: the quality level and the shader registry with its
 * detail limits. Each test changes the settings through static calls, reads them back, then calls
 * Engine::Reset and expects the defaults again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/render/quality_settings.hpp"
#include "engine/render/shader.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using Engine::QualitySettings;
using Engine::Shader;

class QualitySettingsTest : public TestSupport::EngineTest {};

TEST_F(QualitySettingsTest, LevelsAreClampedToTheFiveNamedLevelsAndResetToTheDefault) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Fastest", "Fast", "Simple", "Good", "Fantastic"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
    struct Case {
        int asked;
        int kept;
    };
    // Out-of-range levels go to the nearest end of 0 to 4: 5 becomes 4 and -1 becomes 0. The
    // smallest int guards against arithmetic that would overflow before the clamp.
    for (const Case& c : std::vector<Case>{{0, 0}, {4, 4}, {5, 4}, {-1, 0}, {std::numeric_limits<int>::min(), 0}}) {
        SCOPED_TRACE(c.asked);
        QualitySettings::SetQualityLevel(c.asked);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.kept);
    }
    // The second argument is remembered as a flag that can be read back, and Reset returns it to
    // true along with the level.
    QualitySettings::SetQualityLevel(1, false);
    EXPECT_FALSE(QualitySettings::lastChangeAppliedExpensiveChanges());
    Engine::Reset();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
    EXPECT_TRUE(QualitySettings::lastChangeAppliedExpensiveChanges());
}

TEST_F(QualitySettingsTest, ShadersAreFoundByKnownNameAndKeepTheirLimitsUntilReset) {
    EXPECT_TRUE(Shader::Find("FX/Mirror Reflection").has_value());
    EXPECT_TRUE(Shader::Find("Standard").has_value());
    EXPECT_FALSE(Shader::Find("Custom/Water").has_value());
    EXPECT_FALSE(Shader::Find("standard").has_value()) << "names are exact";

    Shader::Register("Custom/Water");
    ASSERT_TRUE(Shader::Find("Custom/Water").has_value());
    // The Shader is a handle and not the owner of its limit. A limit set through this const copy
    // shows up in a later Find, and the copy can still be used after Reset has dropped the name.
    const Shader water = *Shader::Find("Custom/Water");
    EXPECT_EQ(water.maximumLOD(), Shader::kNoLimit);
    water.set_maximumLOD(200);
    Shader::Register("Custom/Water");
    EXPECT_EQ(Shader::Find("Custom/Water")->maximumLOD(), 200) << "a second registration keeps the limit";
    EXPECT_EQ(Shader::Find("Standard")->maximumLOD(), Shader::kNoLimit) << "limits are per shader";

    EXPECT_EQ(Shader::globalMaximumLOD(), std::numeric_limits<int>::max());
    Shader::set_globalMaximumLOD(150);
    EXPECT_EQ(Shader::globalMaximumLOD(), 150);
    // Gives a built-in shader a limit too, so the checks below show that Reset keeps the name
    // Standard but clears its limit, while Custom/Water loses both.
    Shader::Find("Standard")->set_maximumLOD(300);

    Engine::Reset();
    EXPECT_FALSE(Shader::Find("Custom/Water").has_value());
    EXPECT_EQ(water.maximumLOD(), Shader::kNoLimit) << "a forgotten shader has no limit";
    water.set_maximumLOD(5);
    EXPECT_FALSE(Shader::Find("Custom/Water").has_value()) << "setting a limit does not register a name";
    EXPECT_EQ(Shader::Find("Standard")->maximumLOD(), Shader::kNoLimit);
    EXPECT_EQ(Shader::globalMaximumLOD(), std::numeric_limits<int>::max());
}

}  // namespace
