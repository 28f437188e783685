/*
 * Checks how the Quality component picks a level, applies its values to the engine and follows
 * later changes. A test describes the device with UseDevice, may add remote rules or a stored
 * option, and then calls MakeQuality, which makes the choice as the object is activated. A stored
 * option wins over the remote rules, and those win over the platform's own choice. Later changes
 * arrive in two ways: a level set in the engine is noticed on a following frame, and a remote
 * change makes the component choose again at once. Loops over several cases reset the engine and
 * register the types again for each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/app/system_info.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/shader.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/core/singleton.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/quality/quality.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/remote_sections.hpp"

namespace {

using Engine::QualitySettings;
using Engine::RuntimePlatform;
using HVFramework::Services::RemoteConfig;
using HVFramework::Utilities::JsonValue;

// A level whose values all differ from the built-in ones and from each other.
Quality::Level Authored(int32_t fps, int32_t cars) {
    // Each number differs from its neighbours so that a value copied into the wrong field is
    // noticed: Authored(45, 80) gives 80, 81, 82 and 83 for the four counts. The flags and shader
    // limits keep their defaults.
    Quality::Level l;
    l._targetFrameRate = fps;
    l._carShowPercent = cars;
    l._extraCharactersPercent = cars + 1;
    l._maxWallFX = cars + 2;
    l._maxKillHits = cars + 3;
    return l;
}

// Sets up device, rules and component in the order the choice needs: the first two have to be in
// place before MakeQuality is called.
class QualityTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Needed before a Quality component is created, and again after each Engine::Reset, as the
        // loops below do.
        RegisterQualityTypes();
    }

    static void UseDevice(const std::string& model, const std::string& processor,
                          RuntimePlatform platform = RuntimePlatform::Android) {
        // Model, processor and platform are the three inputs of the choice. The component reads
        // them when it chooses, so changing them later has no effect by itself.
        Engine::SystemInfo::set_deviceModel(model);
        Engine::SystemInfo::set_graphicsDeviceName(processor);
        Engine::Application::set_platform(platform);
    }

    // The remote section "Quality", in place before the component reads it, as a fetch leaves it.
    static void UseRules(const JsonValue& deviceConfigs) {
        // Replaces the section's content with a single "DeviceConfigs" list. The order of its
        // rules matters, because the first match wins.
        TestSupport::UseRemoteSection(Quality::Config::RemoteKey, JsonValue{{"DeviceConfigs", deviceConfigs}});
    }

    // The component on a plain object, created (Awake) with these authored levels.
    Quality* MakeQuality(std::vector<Quality::Level> levels = {}) {
        Engine::GameObject* hub = Engine::GameObject::Create("App");
        // The object is inactive while the component is added, which holds back Awake until the
        // levels and the subscription are in place. On an active object the choice would already
        // be made with an empty table.
        hub->SetActive(false);
        auto* quality = hub->AddComponent<Quality>();
        quality->_levels = std::move(levels);
        // Subscribing before activation lets a test prove that creation itself raises no event.
        levelChanges = quality->LevelChanged.Subscribe([this] { recorder.Add("LevelChanged"); });
        hub->SetActive(true);
        return quality;
    }

    // Holds the subscription to the latest component; a second MakeQuality in the same test
    // replaces it.
    Engine::Connection levelChanges;
};

TEST_F(QualityTest, AStoredQualityOptionsGivesItsLevelWhateverTheRemoteRulesSay) {
    UseDevice("samsung GT-I9500", "Mali-400 MP");
    // Both rules match this device and would give 0 or 1, so a result of 3 can come from the
    // stored option alone.
    UseRules(JsonValue::array({{{"Device", ".*"}, {"LevelNumber", 0}}, {{"GraphicsCard", "Mali"}, {"LevelNumber", 1}}}));
    Engine::PlayerPrefs::SetInt(Quality::KeyQualityOptionsPlayerPrefs, 3);

    Quality* quality = MakeQuality();

    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(quality->LevelNumber(), 3);
    // No levels were authored, so the values come from the built-in table.
    EXPECT_EQ(quality->TargetFrameRate(), Quality::BuiltInLevels()[3].TargetFrameRate());
}

TEST_F(QualityTest, RemoteRulesChooseByDeviceModelFirstThenByProcessorThenByPlatform) {
    struct Case {
        const char* name;
        JsonValue rules;
        const char* model;
        const char* processor;
        RuntimePlatform platform;
        int expected;
    };
    // Patterns match anywhere in the text unless they are anchored: "GT-I95" is found inside
    // "samsung GT-I9505". The device rules are tried over the whole list before a processor rule
    // gets a chance, which is why the second rule wins in the first case.
    const std::vector<Case> cases = {
        {"a device pattern matching part of the model beats an earlier processor rule",
         JsonValue::array({{{"GraphicsCard", "Mali"}, {"LevelNumber", 0}}, {{"Device", "GT-I95"}, {"LevelNumber", 2}}}),
         "samsung GT-I9505", "Mali-400 MP", RuntimePlatform::Android, 2},
        {"the first matching device rule in list order wins",
         JsonValue::array({{{"Device", "^samsung"}, {"LevelNumber", 3}}, {{"Device", "GT"}, {"LevelNumber", 0}}}),
         "samsung GT-I9505", "Mali-400 MP", RuntimePlatform::Android, 3},
        {"a processor-only rule applies when no device rule matched",
         JsonValue::array({{{"Device", "Pixel"}, {"LevelNumber", 4}}, {{"GraphicsCard", "Adreno.*3"}, {"LevelNumber", 0}}}),
         "LGE Nexus 5", "Adreno (TM) 330", RuntimePlatform::LinuxPlayer, 0},
        {"a device-only rule never acts as a processor rule",
         JsonValue::array({{{"Device", "Adreno"}, {"LevelNumber", 0}}}), "LGE Nexus 5", "Adreno (TM) 330",
         RuntimePlatform::LinuxPlayer, 4},
        {"iOS without a matching rule keeps the engine's level", JsonValue::array(), "iPhone10,3", "Apple A11 GPU",
         RuntimePlatform::IPhonePlayer, 1},
        {"another platform without a matching rule gets 4", JsonValue::array(), "PC", "Null Device",
         RuntimePlatform::WindowsPlayer, 4},
        {"Android without a matching rule takes the built-in choice", JsonValue::array(), "HTC HTC One", "Adreno 320",
         RuntimePlatform::Android, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous component and the engine settings, so that a case cannot pass on
        // what an earlier one left behind.
        Engine::Reset();
        RegisterQualityTypes();
        UseDevice(c.model, c.processor, c.platform);
        UseRules(c.rules);
        // Gives the engine a known level beforehand. The iOS case expects exactly this 1 to
        // survive, and in the other cases the choice must overwrite it.
        QualitySettings::SetQualityLevel(1);

        Quality* quality = MakeQuality();

        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.expected);
        EXPECT_EQ(quality->LevelNumber(), c.expected);
    }
}

TEST_F(QualityTest, WithoutRemoteConfigurationAndroidChoosesByModelTableThenSubstringRules) {
    struct Case {
        const char* model;
        int expected;
    };
    // The first column alone decides, and small differences count: "HTC HTC One" gives 2 but "HTC
    // HTC One_M8" gives 0. Models that nothing matches, the empty name included, get 1.
    const std::vector<Case> cases = {
        {"HTC HTC One_M8", 0},       {"HTC HTC One", 2},          {"HTC HTC 10 evo", 2},
        {"samsung SM-G930F", 2},     {"samsung SM-G900F", 1},     {"samsung SM-G900H", 1},
        {"samsung GT-I9505", 1},     {"samsung GT-I9300", 1},     {"motorola DROID RAZR", 0},
        {"motorola DROID RAZR HD", 1}, {"samsung SM-T310", 0},   {"asus Nexus 7", 1},
        // The substring rules run after the exact match and override it.
        {"samsung SM-G930F HTC HTC One_M8", 2},
        {"Xiaomi Redmi Note 8", 1},  {"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Engine::Reset();
        RegisterQualityTypes();
        // Processor and platform are the same for every row and there are no remote rules, so the
        // differences come from the model.
        UseDevice(c.model, "Mali-T880 MP12");

        MakeQuality();

        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.expected);
        // The level must be set with the engine's costly changes applied at once, not put off.
        EXPECT_TRUE(QualitySettings::lastChangeAppliedExpensiveChanges());
    }
}

TEST_F(QualityTest, TheAndroidChoiceLogsProcessorModelAndLevelInOneLine) {
    UseDevice("samsung SM-G900F", "Adreno (TM) 330");
    MakeQuality();
    // The spelling, spaces and line breaks are part of the expected text, so tidying up the
    // message breaks this check.
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(
        Engine::LogType::Log, "grapic :Adreno (TM) 330 \ndevice mode :samsung SM-G900F\n quality level :1"));
}

TEST_F(QualityTest, ApplyingALevelCopiesItsValuesAndSetsFrameRateAndShaderLimits) {
    // The shader has to be registered before Find can return it for the limits below.
    Engine::Shader::Register("Custom/Water");
    Quality::Level high = Authored(45, 80);
    high._audioDsp = true;
    high._levelFog = true;
    high._loadCityDetails = true;
    high._unloadAssetsFirstOnLoading = true;
    high._disableKillCamEffects = true;
    high._singleBlobShadowUpdate = false;
    // Covers both kinds of entry: one with a shader limits that shader, and one without sets the
    // limit for all shaders.
    high._shaderLods = {{Engine::Shader::Find("Custom/Water"), 300}, {std::nullopt, 250}};
    UseDevice("PC", "Null Device", RuntimePlatform::LinuxPlayer);  // level 4

    // The platform gives level 4, the last entry. The other four hold different values, so reading
    // the wrong index would show.
    Quality* q = MakeQuality({Authored(20, 10), Authored(25, 20), Authored(30, 30), Authored(35, 40), high});

    EXPECT_EQ(q->TargetFrameRate(), 45);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 45);
    EXPECT_EQ(q->CarShowPercent(), 80);
    EXPECT_EQ(q->ExtraCharactersPercent(), 81);
    EXPECT_EQ(q->MaxWallFx(), 82);
    EXPECT_EQ(q->MaxKillHits(), 83);
    EXPECT_TRUE(q->AudioDsp());
    // The flags not set in the entry must come out false, which shows that they are copied one by
    // one and not switched together.
    EXPECT_FALSE(q->AudioAmbient());
    EXPECT_TRUE(q->LevelFog());
    EXPECT_FALSE(q->CityFillers());
    EXPECT_TRUE(q->LoadCityDetails());
    EXPECT_TRUE(q->UnloadAssetsFirstOnLoading());
    EXPECT_FALSE(q->DisableRenderEffects());
    EXPECT_TRUE(q->DisableKillCamEffects());
    EXPECT_TRUE(q->SingleBlobShadownUpdate()) << "blob shadows update one at a time whatever the level says";
    EXPECT_EQ(Engine::Shader::Find("Custom/Water")->maximumLOD(), 300);
    EXPECT_EQ(Engine::Shader::globalMaximumLOD(), 250) << "an entry without a shader sets the global limit";
    // A shader that no entry names keeps no limit of its own, even though the global limit is now
    // set.
    EXPECT_EQ(Engine::Shader::Find("Standard")->maximumLOD(), Engine::Shader::kNoLimit);
    // Compares addresses: CurrentLevel refers to the entry in the table and is not a copy of it.
    EXPECT_EQ(&q->CurrentLevel(), &q->Levels()[4]);
}

TEST_F(QualityTest, ABannedProcessorHasRenderEffectsOffAtEveryLevelAndTheMirrorLimited) {
    struct Case {
        const char* name;
        std::vector<Quality::Level> levels;
        int mirrorLod;
    };
    Quality::Level lowest = Authored(20, 0);
    // The first limit in the list, 150, is the one expected on the mirror shader. The 90 after it
    // would show up if the wrong entry were used.
    lowest._shaderLods = {{Engine::Shader::Find("Standard"), 150}, {std::nullopt, 90}};
    const std::vector<Case> cases = {
        {"built-in levels: no limit authored gives 100", {}, 100},
        {"the first level's first shader limit", {lowest, Authored(30, 1), Authored(30, 2), Authored(30, 3), Authored(30, 4)},
         150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        RegisterQualityTypes();
        UseDevice("LGE Optimus", "Adreno (TM) 220", RuntimePlatform::LinuxPlayer);
        Quality* q = MakeQuality(c.levels);
        // The ban depends on the processor name set above. The loop below means nothing without
        // it, so the test stops here if it is missing.
        ASSERT_TRUE(q->IsRenderEffectsBanned());
        for (int level = 0; level < 5; ++level) {
            SCOPED_TRACE(level);
            QualitySettings::SetQualityLevel(level);
            // A level set directly in the engine reaches the component on a frame, so one has to
            // run before the values are read.
            TestSupport::Driver::StepFrames(1);
            EXPECT_EQ(q->LevelNumber(), level);
            EXPECT_TRUE(q->DisableRenderEffects());
            EXPECT_TRUE(q->DisableKillCamEffects());
            // The limit on the mirror shader stays the same at all five levels, because it comes
            // from the first entry and not from the current one.
            EXPECT_EQ(Engine::Shader::Find("FX/Mirror Reflection")->maximumLOD(), c.mirrorLod);
        }
        Engine::SystemInfo::set_graphicsDeviceName("Mali-400 MP");
        EXPECT_TRUE(q->IsRenderEffectsBanned()) << "the ban is decided once";
    }
}

TEST_F(QualityTest, RenderEffectsStayOnForOtherProcessorsAndOnlyTheListedModelLosesThem) {
    struct Case {
        const char* model;
        bool renderEffectsOff;
    };
    // Just the model differs between the rows. The listed one loses its render effects but keeps
    // the kill camera effects, whereas a banned processor loses both.
    const std::vector<Case> cases = {{"samsung GT-I9500", true}, {"samsung GT-I9505", false}, {"PC", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Engine::Reset();
        RegisterQualityTypes();
        UseDevice(c.model, "Adreno (TM) 330", RuntimePlatform::LinuxPlayer);
        // The rule matches every model and gives 4, so the three rows are compared at the same
        // level.
        UseRules(JsonValue::array({{{"Device", ".*"}, {"LevelNumber", 4}}}));
        Quality* q = MakeQuality();
        EXPECT_FALSE(q->IsRenderEffectsBanned());
        EXPECT_EQ(q->DisableRenderEffects(), c.renderEffectsOff);
        EXPECT_FALSE(q->DisableKillCamEffects());
        EXPECT_EQ(Engine::Shader::Find("FX/Mirror Reflection")->maximumLOD(), Engine::Shader::kNoLimit);
    }
}

TEST_F(QualityTest, ALevelChangedElsewhereIsAppliedWithinAFrameAndRaisesLevelChangedOnce) {
    UseDevice("PC", "Null Device", RuntimePlatform::LinuxPlayer);
    Quality* q = MakeQuality();
    ASSERT_EQ(q->LevelNumber(), 4);
    EXPECT_TRUE(recorder.lines().empty()) << "the set-up at creation raises nothing";

    QualitySettings::SetQualityLevel(1);
    // Runs more frames than needed: the change must raise the event once, not again on each later
    // frame.
    TestSupport::Driver::StepFrames(3);

    EXPECT_EQ(recorder.Count("LevelChanged"), 1);
    EXPECT_EQ(q->LevelNumber(), 1);
    EXPECT_EQ(q->CarShowPercent(), Quality::BuiltInLevels()[1].CarShowPercent());
    // The engine's frame rate follows too, so the new level is applied and not merely reported.
    EXPECT_EQ(Engine::Application::targetFrameRate(), Quality::BuiltInLevels()[1].TargetFrameRate());
}

TEST_F(QualityTest, ALevelChosenAgainOnARemoteChangeIsAppliedAtOnceWithoutLevelChanged) {
    UseDevice("PC", "Null Device", RuntimePlatform::LinuxPlayer);
    Quality* q = MakeQuality();
    ASSERT_EQ(q->LevelNumber(), 4);

    // Changing the stored option does nothing by itself; the notice on the next line makes the
    // component choose again, and the option then wins over the platform's 4.
    Engine::PlayerPrefs::SetInt(Quality::KeyQualityOptionsPlayerPrefs, 0);
    RemoteConfig::Changed().Invoke();

    EXPECT_EQ(q->LevelNumber(), 0) << "applied inside the notice";
    EXPECT_EQ(q->MaxWallFx(), Quality::BuiltInLevels()[0].MaxWallFx());
    // The frames give the component time to notice a difference. Level 0 was already applied
    // inside the notice, so there is none left and no event follows.
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(recorder.Count("LevelChanged"), 0);
}

TEST_F(QualityTest, ADestroyedComponentNoLongerAnswersRemoteChanges) {
    UseDevice("PC", "Null Device", RuntimePlatform::LinuxPlayer);
    Quality* q = MakeQuality();
    // Counted after creation, so the number includes the component's own listener and must fall by
    // exactly one.
    const size_t listening = RemoteConfig::Changed().ListenerCount();
    Engine::Destroy(q->gameObject());
    // Destruction is completed by the frame, so the count is read after it.
    TestSupport::Driver::StepFrames(1);

    EXPECT_EQ(RemoteConfig::Changed().ListenerCount(), listening - 1);
    // Level 2 is a marker: a listener left behind would choose again on the notice and put this
    // platform back to 4.
    QualitySettings::SetQualityLevel(2);
    RemoteConfig::Changed().Invoke();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "nothing chose a level again";
}

TEST_F(QualityTest, MinimumLevelQueriesFollowTheFirstLevelAndItsFirstShaderLimit) {
    UseDevice("PC", "Null Device", RuntimePlatform::LinuxPlayer);
    Quality::Level lowest = Authored(20, 0);
    // The first entry counts even though it names no shader, so the lowest limit is 70 and not the
    // 80 after it.
    lowest._shaderLods = {{std::nullopt, 70}, {Engine::Shader::Find("Standard"), 80}};
    Quality* authored = MakeQuality({lowest, Authored(30, 1)});
    ASSERT_TRUE(authored->MiniumShaderLod().has_value());
    EXPECT_FALSE(authored->MiniumShaderLod()->Shader().has_value());
    EXPECT_EQ(authored->MiniMumLod(), 70);
    // The minimum comes from the first entry of the table, whichever level is in use: here 20, not
    // the 30 of the second entry.
    EXPECT_EQ(authored->MinimumLevel()->TargetFrameRate(), 20);

    Quality* builtIn = MakeQuality();
    EXPECT_FALSE(builtIn->MiniumShaderLod().has_value());
    // Without a shader limit in the first level the answer falls back to 100.
    EXPECT_EQ(builtIn->MiniMumLod(), 100);
}

TEST_F(QualityTest, TheBuiltInLevelsRiseFromLowestToHighest) {
    const auto& levels = Quality::BuiltInLevels();
    // The table needs one entry per engine level, or a level set in the engine could have no
    // values of its own.
    ASSERT_EQ(levels.size(), QualitySettings::names().size());
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        // Neighbouring levels may share a frame rate, but the three counts below must rise at each
        // step.
        EXPECT_GE(levels[i].TargetFrameRate(), levels[i - 1].TargetFrameRate());
        EXPECT_GT(levels[i].CarShowPercent(), levels[i - 1].CarShowPercent());
        EXPECT_GT(levels[i].MaxWallFx(), levels[i - 1].MaxWallFx());
        EXPECT_GT(levels[i].MaxKillHits(), levels[i - 1].MaxKillHits());
    }
}

TEST_F(QualityTest, LevelsAreReadFromAuthoredFieldsWithShadersByName) {
    auto source = std::make_shared<Engine::MemorySource>();
    Engine::Content::AddSource(source, 10);
    // Shaders are written by name, and a null shader stands for the global limit. The fields keep
    // the spelling of the members they fill.
    source->Set("resources/QualityHub.json", R"({"object": {"name": "App", "components": [{"type": "Quality",
        "fields": {"_levels": [{"_targetFrameRate": 24, "_carShowPercent": 5, "_maxWallFX": 7, "_maxKillHits": 2,
        "_cityFillers": true, "_unloadAssetsFirstOnLoading": true,
        "_shaderLods": [{"_shader": "Standard", "_lod": 120}, {"_shader": null, "_lod": 110}]}]}}]}})");
    source->Set("resources/BadShaderHub.json", R"({"object": {"name": "App", "components": [{"type": "Quality",
        "fields": {"_levels": [{"_targetFrameRate": 24, "_shaderLods": [{"_shader": "No/Such", "_lod": 1}]}]}}]}})");
    // The model gives level 0, the one index that a table with a single entry has, so nothing
    // needs clamping.
    UseDevice("samsung SM-T310", "Mali-400 MP");  // Android level 0

    Engine::GameObject* hub = Engine::Instantiate(Engine::Resources::LoadTemplate("QualityHub"));
    ASSERT_NE(hub, nullptr);
    Quality* q = hub->GetComponent<Quality>();
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->_levels.size(), 1u);
    const Quality::Level& level = q->_levels[0];
    EXPECT_TRUE(level.CityFillers());
    EXPECT_TRUE(level.UnloadAssetsFirsetOnLoading());
    EXPECT_EQ(level.MaxWallFx(), 7);
    ASSERT_EQ(level.ShaderLods().size(), 2u);
    EXPECT_EQ(level.ShaderLods()[0].Shader(), Engine::Shader::Find("Standard"));
    EXPECT_FALSE(level.ShaderLods()[1].Shader().has_value());
    EXPECT_EQ(q->TargetFrameRate(), 24);
    // The limits are already in force after instantiation, which shows that the loaded levels were
    // applied and not just read.
    EXPECT_EQ(Engine::Shader::Find("Standard")->maximumLOD(), 120);
    EXPECT_EQ(Engine::Shader::globalMaximumLOD(), 110);

    // One unknown shader name costs the whole "_levels" field, not just the entry that holds it.
    TestSupport::ExpectError("no shader is named \"No/Such\"");
    Engine::GameObject* bad = Engine::Instantiate(Engine::Resources::LoadTemplate("BadShaderHub"));
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(bad->GetComponent<Quality>()->_levels.empty()) << "the field keeps its default";
}

// A remote pattern is outside input: a bad or costly one is a warning and its rule is skipped.
TEST_F(QualityTest, BadOrCostlyRemotePatternsAreSkippedWithAWarning) {
    struct Case {
        const char* name;
        JsonValue badRule;
        const char* warning;
    };
    // One character over the limit, the shortest pattern that must be refused. The expected
    // warning names 257 characters, so the limit is 256.
    const std::string longPattern(Quality::kMaxPatternLength + 1, 'a');
    const std::vector<Case> cases = {
        {"unbalanced parenthesis", {{"Device", "(GT-I95"}, {"LevelNumber", 0}}, "DeviceConfigs[0] Device pattern \"(GT-I95\""},
        {"reversed range", {{"Device", "[z-a]"}, {"LevelNumber", 0}}, "DeviceConfigs[0] Device pattern \"[z-a]\""},
        {"back-reference", {{"Device", "(a)\\1"}, {"LevelNumber", 0}}, "DeviceConfigs[0] Device pattern \"(a)\\1\""},
        {"too long", {{"Device", longPattern}, {"LevelNumber", 0}}, "DeviceConfigs[0] Device has a pattern of 257 characters"},
        {"bad processor pattern", {{"GraphicsCard", "*Mali"}, {"LevelNumber", 0}},
         "DeviceConfigs[0] GraphicsCard pattern \"*Mali\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        RegisterQualityTypes();
        // The "aaaa" in the model matters for the back-reference case: \"(a)\\1\" would find
        // \"aa\" there and give level 0 if the rule were not skipped.
        UseDevice("samsung GT-I9505 aaaa", "Mali-400 MP", RuntimePlatform::LinuxPlayer);
        // The good rule gives 2, which differs both from the bad rule's 0 and from this platform's
        // default of 4, so the result shows which of them decided.
        UseRules(JsonValue::array({c.badRule, {{"GraphicsCard", "Mali"}, {"LevelNumber", 2}}}));
        TestSupport::ExpectWarning(c.warning);

        Quality* q = MakeQuality();

        EXPECT_EQ(q->LevelNumber(), 2) << "the next rule decides";
        // Empties the captured log, so the next case cannot find this one's warning.
        TestSupport::LogCapture::Get().Clear();
    }
}

TEST_F(QualityTest, ABacktrackingHeavyPatternOnALongModelFinishesWithoutMatching) {
    // The model is 64 times "a" and then "!", with no "b" or "c". A matcher that retries every way
    // of splitting the run of "a" would face a number of attempts that grows exponentially with
    // its length, and the test would not finish in reasonable time.
    UseDevice(std::string(64, 'a') + "!", "Mali-400 MP", RuntimePlatform::LinuxPlayer);
    UseRules(JsonValue::array({{{"Device", "(a+)+b"}, {"LevelNumber", 0}},
                               {{"Device", "^(a|aa)*c$"}, {"LevelNumber", 1}},
                               {{"GraphicsCard", "^Mali-[0-9]+ MP$"}, {"LevelNumber", 3}}}));
    Quality* q = MakeQuality();
    // Level 3 shows that both costly patterns ended without a match and that the list was still
    // read to its last rule.
    EXPECT_EQ(q->LevelNumber(), 3);
}

TEST_F(QualityTest, LevelsOutsideTheTableAreClampedWithAWarning) {
    struct Case {
        const char* name;
        // An empty value means that the source is not set at all, which leaves the choice to the
        // next one: stored option, then remote rule, then platform.
        std::optional<int> stored;
        std::optional<int> remote;
        int authoredLevels;  // 0: the built-in table
        int expected;
        const char* warning;
    };
    // A level is moved to the nearest end of the table: 9 becomes 4 in the built-in one, -3
    // becomes 0, and a stored 4 becomes 2 when there are three entries. The platform's default
    // goes through the same check, so 4 becomes 1 with two entries.
    const std::vector<Case> cases = {
        {"remote level above the built-in table", std::nullopt, 9, 0, 4, "gives level 9, outside the levels 0 to 4"},
        {"negative remote level", std::nullopt, -3, 0, 0, "gives level -3, outside the levels 0 to 4"},
        {"stored level above a three-level table", 4, std::nullopt, 3, 2, "the stored \"QualityOptions\" gives level 4"},
        {"platform default above a two-level table", std::nullopt, std::nullopt, 2, 1, "gives level 4, outside the levels 0 to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        RegisterQualityTypes();
        UseDevice("PC", "Null Device", RuntimePlatform::LinuxPlayer);
        if (c.stored) Engine::PlayerPrefs::SetInt(Quality::KeyQualityOptionsPlayerPrefs, *c.stored);
        if (c.remote) UseRules(JsonValue::array({{{"Device", "PC"}, {"LevelNumber", *c.remote}}}));
        std::vector<Quality::Level> levels;
        for (int i = 0; i < c.authoredLevels; ++i) levels.push_back(Authored(20 + i, i));
        TestSupport::ExpectWarning(c.warning);

        Quality* q = MakeQuality(levels);

        EXPECT_EQ(q->LevelNumber(), c.expected);
        // The engine receives the clamped number as well, so the two do not disagree afterwards.
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.expected);
        EXPECT_EQ(&q->CurrentLevel(), &q->Levels()[static_cast<size_t>(c.expected)]);
        TestSupport::LogCapture::Get().Clear();
    }
}

TEST_F(QualityTest, AnEngineLevelBeyondTheAuthoredTableAppliesTheHighestEntry) {
    UseDevice("samsung SM-T310", "Mali-400 MP");  // Android level 0
    Quality* q = MakeQuality({Authored(20, 0), Authored(25, 1), Authored(30, 2)});
    ASSERT_EQ(q->LevelNumber(), 0);
    // The warning is logged when the frames below apply the level, so it is announced before the
    // change.
    TestSupport::ExpectWarning("the engine's level 4 has no entry (levels 0 to 2)");

    QualitySettings::SetQualityLevel(4);
    TestSupport::Driver::StepFrames(3);

    // Unlike a level the component chooses itself, one set in the engine keeps its number:
    // LevelNumber stays 4 and only the values come from the last entry, index 2.
    EXPECT_EQ(q->LevelNumber(), 4);
    EXPECT_EQ(&q->CurrentLevel(), &q->Levels()[2]);
    EXPECT_EQ(q->TargetFrameRate(), 30);
    // Using the highest entry in place of a missing one still counts as a single change.
    EXPECT_EQ(recorder.Count("LevelChanged"), 1);
}

}  // namespace
