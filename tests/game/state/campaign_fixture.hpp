#pragma once
// A fixture for the campaign model's tests: authored level, variant, scenery and region assets written
// to an in-memory content source and loaded through the resources, as the game loads the shipped ones.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "framework/save/save_document.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/levels/level_kinds.hpp"
#include "game/state/levels/repetition_level_data.hpp"
#include "game/state/regions/campaign_types.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "tests/support/engine_driver.hpp"

namespace CampaignTest {

class CampaignFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterItemTypes();
        RegisterRewardTypes();
        RegisterCampaignTypes();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
    }

    void Put(const std::string& name, const std::string& type, const std::string& fields) {
        source->Set("resources/" + name + ".json", R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
    }
    // A normal (or other single-mission) level whose mission info is `mission` (a JSON object).
    void PutLevel(const std::string& name, const std::string& type = "NormalLevelData",
                  const std::string& mission = R"({"_sceneName": "S", "_missionCode": "M"})") {
        Put(name, type, R"({"_uniqueId": ")" + name + R"(", "_missionInfo": )" + mission + "}");
    }
    // A repetition level with one random variant of its own.
    void PutRepetition(const std::string& name) {
        Put(name + "Variant", "RandomLevel", R"({"_missionInfo": {"_sceneName": ")" + name + R"(Scene"}})");
        Put(name, "RepetitionLevelData", R"({"_uniqueId": ")" + name + R"(", "_randomLevels": ["@)" + name + R"(Variant"]})");
    }
    static std::string Refs(const std::vector<std::string>& names) {
        std::string text = "[";
        for (size_t i = 0; i < names.size(); ++i) text += (i ? ", \"@" : "\"@") + names[i] + "\"";
        return text + "]";
    }
    // Region `id` with `normals` normal levels "<id>N0".., `specials` special levels "<id>S0".. and one
    // repetition level "<id>R"; answers the loaded region.
    RegionData* MakeRegion(const std::string& id, int normals, int specials = 0) {
        std::vector<std::string> n, s;
        for (int i = 0; i < normals; ++i) {
            n.push_back(id + "N" + std::to_string(i));
            PutLevel(n.back());
        }
        for (int i = 0; i < specials; ++i) {
            s.push_back(id + "S" + std::to_string(i));
            PutLevel(s.back(), "SpecialLevelData");
        }
        PutRepetition(id + "R");
        Put(id + "Scenery", "SceneryData", R"({"_sceneName": ")" + id + R"(Scene"})");
        Put(id, "RegionData",
            R"({"_uniqueId": ")" + id + R"(", "_scenery": "@)" + id + R"(Scenery", "_normalLevelsData": )" + Refs(n) +
                R"(, "_specialLevelsData": )" + Refs(s) + R"(, "_repetitionLevelsData": ["@)" + id + R"(R"]})");
        return Engine::Resources::Load<RegionData>(id);
    }
    // Regions "<prefix>0".."<prefix><count-1>", the first with `firstNormals` normal levels, the others
    // with 2. Assets are shared by name, so each campaign of a test takes its own prefix.
    std::vector<Engine::Ref<RegionData>> MakeCampaign(int count, int firstNormals = 4, const char* prefix = "r") {
        std::vector<Engine::Ref<RegionData>> regions;
        for (int i = 0; i < count; ++i) regions.emplace_back(MakeRegion(Numbered(prefix, i), i == 0 ? firstNormals : 2));
        return regions;
    }
    // Built by appending: GCC 12 misreports "literal" + std::to_string(n) under -Wrestrict.
    static std::string Numbered(const char* prefix, int n) {
        std::string name = prefix;
        name += std::to_string(n);
        return name;
    }
    template <class T>
    T* Load(const std::string& name) {
        return Engine::Resources::Load<T>(name);
    }

    std::shared_ptr<Engine::MemorySource> source;
    HVFramework::Core::SaveDocument document;
};

}  // namespace CampaignTest
