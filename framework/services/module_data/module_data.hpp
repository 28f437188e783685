#pragma once
// The base of the module settings assets: authored data assets in the application's resources, one per
// module, found by the short name of their type ("RemoteConfigData").
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "framework/json/json_helper.hpp"

namespace HVFramework::Services {

class ModuleData : public Engine::ScriptableObject {
public:
    // The module's section key in the remote configuration; empty for a module that has none.
    virtual std::string Key() const { return {}; }
    // The module's settings record in its JSON form (what an operator publishes under Key); absent
    // (null) for a module that has none.
    virtual Utilities::JsonValue configObject() const { return nullptr; }

    // The asset of type T from the resources under T's short type name, or nullptr (the resources log
    // a missing or malformed asset; an asset of another type is logged here). T's type registers on
    // first use, so the asset's "type" resolves.
    template <class T>
    static T* Load() {
        static const Engine::TypeInfo& info = Engine::RegisterType<T>();
        const std::string name = ShortName(info.fullName);
        Engine::Object* asset = Engine::Resources::LoadAsset(name);
        if (!asset) return nullptr;
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) Engine::Debug::LogError("ModuleData: the resource \"" + name + "\" is not a " + info.fullName);
        return typed;
    }

    // The settings record `Config` of T's asset, read once per run and kept until the engine is reset;
    // the record's own defaults when the resources hold no such asset.
    template <class T>
    static const auto& AuthoredConfig() {
        using Record = std::remove_cvref_t<decltype(std::declval<T&>().Config)>;
        static std::optional<Record> cache;
        static const Engine::TypeInfo& info = Engine::RegisterType<T>();
        [[maybe_unused]] static const bool reset =
            Engine::RegisterResetHook(info.fullName + ".AuthoredConfig", [] { cache.reset(); });
        if (!cache) {
            const T* asset = Engine::Resources::Exists(ShortName(info.fullName)) ? Load<T>() : nullptr;
            cache = asset ? asset->Config : Record{};
        }
        return *cache;
    }

private:
    static std::string ShortName(std::string_view fullName) {
        std::size_t dot = fullName.rfind('.');
        return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
    }
};

}  // namespace HVFramework::Services
