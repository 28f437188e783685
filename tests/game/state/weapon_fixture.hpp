#pragma once
// A fixture for the weapon economy's tests: weapons authored into an in-memory content source and
// loaded through the resources (so their enable step runs), a settable weapon context, and short
// builders for parts and upgrades.
#include <memory>
#include <sstream>
#include <string>

#include "framework/save/save_object.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_value.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/weapons/weapon_context.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/state/campaign_fixture.hpp"

namespace WeaponTest {

// A save value as text with its kinds visible: {Key: 1, Text: "1", Record: {...}}.
inline std::string Describe(const HVFramework::Core::SaveValuePtr& value) {
    using namespace HVFramework::Core;
    if (auto object = std::dynamic_pointer_cast<SaveObject>(value)) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, member] : *object) {
            text += (first ? "" : ", ") + key + ": " + Describe(member);
            first = false;
        }
        return text + "}";
    }
    if (auto number = std::dynamic_pointer_cast<SaveNumber>(value)) {
        std::ostringstream out;
        out << number->Value();
        return out.str();
    }
    if (auto string = std::dynamic_pointer_cast<SaveString>(value)) return "\"" + string->Value() + "\"";
    if (std::dynamic_pointer_cast<SaveArray>(value)) return "[...]";
    return value ? value->ToString() : "null";
}

class WeaponFixture : public CampaignTest::CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        context = std::make_shared<WeaponDatas::StandInWeaponContext>();
        WeaponDatas::SetWeaponContext(context);
    }
    void TearDown() override {
        WeaponDatas::SetWeaponContext(nullptr);
        Levels::SetBundleCatalogue(nullptr);
        CampaignFixture::TearDown();
    }

    // A weapon with the given fields (a JSON object body without braces); base part templates are
    // added unless the fields name their own base statistics.
    WeaponDatas::WeaponData* Weapon(const std::string& name, const std::string& fields) {
        std::string body = R"("_uniqueId": ")" + name + R"(")";
        if (fields.find("_baseParams") == std::string::npos)
            body += R"(, "_baseParams": {"_range": 100, "_damage": 200, "_clipSize": 5, "_partPrefabs": [{"_name": "Scope", "_prefabName": "S0"}]})";
        if (!fields.empty()) body += ", " + fields;
        Put(name, "WeaponDatas.WeaponData", "{" + body + "}");
        return Engine::Resources::Load<WeaponDatas::WeaponData>(name);
    }
    // `"_partsUpgrades": [parts...]`.
    static std::string Parts(std::initializer_list<std::string> parts) {
        std::string text = R"("_partsUpgrades": [)";
        bool first = true;
        for (const std::string& p : parts) {
            text += (first ? "" : ", ") + p;
            first = false;
        }
        return text + "]";
    }
    // A part named `name` with the upgrades (JSON objects) given.
    static std::string Part(const std::string& name, std::initializer_list<std::string> upgrades) {
        std::string text = R"({"_name": ")" + name + R"(", "_title": "T_)" + name + R"(", "_uniqueId": "_)" + name +
                           R"(", "_upgrades": [)";
        bool first = true;
        for (const std::string& u : upgrades) {
            text += (first ? "" : ", ") + u;
            first = false;
        }
        return text + "]}";
    }

    std::shared_ptr<WeaponDatas::StandInWeaponContext> context;
};

}  // namespace WeaponTest
