/*
 * The builders assemble JSON text, store it in the memory source under "resources/<name>.json" and
 * load it back through Engine::Resources, so tests get their objects by the ordinary loading path.
 * BeforeHub creates and registers that source, so Put, Weapon and Level can be used only after it
 * has run. Text is joined without escaping, so names and fragments must already be valid JSON.
 */
#pragma once
// The hub as a player past the tutorial has it, with described weapons, levels and object templates in
// an in-memory content source, and short builders for the panels' nodes.
#include <memory>
#include <string>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/localization/localization.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/menus/weapon_view_types.hpp"

namespace WeaponViewTests {

class WeaponViewTest : public MenusSceneTests::MenusSceneTest {
protected:
    void BeforeHub() override {
        Kestrova::UI::Menus::RegisterWeaponViewTypes();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        // A format of just the argument, so labels show the plain value.
        Engine::Localization::Set("FmtPlain", "{0}");
    }
    // Takes a complete JSON object as `fields`, braces included, unlike Weapon and Level.
    void Put(const std::string& name, const std::string& type, const std::string& fields) {
        source->Set("resources/" + name + ".json", R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
    }
    // An object template (a JSON object description).
    void PutTemplate(const std::string& name, const std::string& object) {
        source->Set("resources/" + name + ".json", R"({"object": )" + object + "}");
    }
    // The name serves as resource name, unique id and title. `fields` follows a comma, so it must
    // hold at least one member and no outer braces.
    WeaponDatas::WeaponData* Weapon(const std::string& name, const std::string& fields) {
        Put(name, "WeaponDatas.WeaponData", R"({"_uniqueId": ")" + name + R"(", "_title": ")" + name + R"(", )" + fields + "}");
        return Engine::Resources::Load<WeaponDatas::WeaponData>(name);
    }
    // `mission` lands inside "_missionInfo", after the scene name and mission code, and must
    // likewise hold at least one member.
    LevelData* Level(const std::string& name, const std::string& mission, const std::string& type = "NormalLevelData") {
        Put(name, type, R"({"_uniqueId": ")" + name + R"(", "_missionInfo": {"_sceneName": "S", "_missionCode": "M", )" +
                            mission + "}}");
        return Engine::Resources::Load<LevelData>(name);
    }
    static Engine::GameObject* Node(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name, true);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static Engine::UI::Text* Label(const std::string& name, Engine::GameObject* parent) {
        return Node(name, parent)->AddComponent<Engine::UI::Text>();
    }

    // Shared with the content system; keeping it here lets tests add entries after registration.
    std::shared_ptr<Engine::MemorySource> source;
};

}  // namespace WeaponViewTests
