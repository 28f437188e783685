#pragma once
// Developer scene components that only hold authored values for the authoring tools to show (pickers,
// list editors); they do nothing at run time. Their fields carry the authoring tags (devtools/attributes/).
#include <string>
#include <vector>

#include "devtools/attributes/engine_object_picker_attribute.hpp"
#include "devtools/attributes/texture_picker_attribute.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

// Two lightmap textures, by resource name.
class LightingMapTest final : public Engine::Behaviour {
public:
    std::string lightmapColor;
    std::string lightmapDir;

    static void Reflect(auto& t) {
        t.Field("lightmapColor", &LightingMapTest::lightmapColor)
            .Tag(TexturePickerAttribute{})
            .Field("lightmapDir", &LightingMapTest::lightmapDir)
            .Tag(TexturePickerAttribute{});
    }
};

// One entry of ListEditor's list: {"str": text}.
struct ListItem {
    std::string str;
};

namespace Engine {
template <>
struct FieldIO<ListItem> {
    // {"str": text}; a missing "str" keeps the empty text.
    static bool Read(const FieldValue& value, ListItem& out, FieldContext& context, std::string& error) {
        if (!value.isObject()) {
            error = "expected an object {\"str\": text}";
            return false;
        }
        if (auto str = value.member("str")) {
            if (!FieldIO<std::string>::Read(*str, out.str, context, error)) {
                error = "str: " + error;
                return false;
            }
        }
        return true;
    }
    static void Copy(ListItem& target, const ListItem& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine

class ListEditor final : public Engine::Behaviour {
public:
    std::vector<ListItem> list;

    static void Reflect(auto& t) { t.Field("list", &ListEditor::list); }
};

// A scene chosen by name.
class ScenePickerTest final : public Engine::Behaviour {
public:
    std::string scene;

    static void Reflect(auto& t) { t.Field("scene", &ScenePickerTest::scene); }
};

class EngineObjectPickerTest final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> target;

    static void Reflect(auto& t) {
        t.Field("target", &EngineObjectPickerTest::target).Tag(EngineObjectPickerAttribute{});
    }
};

class AddBlurTest final : public Engine::Behaviour {};
