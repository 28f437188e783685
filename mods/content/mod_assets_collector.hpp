#pragma once
// The mods' art, sounds and 3D-view template, fetched by name from the mods content bundle on demand.
// Each loader is a task on the mod manager (the installed owner's host), so it outlives scene changes;
// it asks once per frame until the asset arrives. A picture is any asset of the bundle whose name is
// the texture an image or material then shows (the shipped ones are text assets).
//
//   ModBgTextures:    "_modIconBgNames", indexed by AllModModelBgs.
//   ModStoreAssets:   "_storeBgName", "_bottomBarBgName", "_storePopupBgName".
//   GatchaBoxAudio:   "_gatchaStartName", "_gatchaBoxOpenName", "_gatchaModDeliveredName", "_GatchaModMovementName".
//   Mod3DViewAssets:  "_mod3DViewPrefabName".
//   ModAssetsCollector (data asset): "_modBgTextures", "_gatchaBoxAudio", "_modStoreAssets", "_mod3DViewAssets".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/material.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/image.hpp"
#include "game/state/authored_record.hpp"

namespace Engine {
class AudioClip;
class GameObject;
class Object;
}  // namespace Engine

namespace Player::Mod {

class ModItem;

// The card background variants.
enum class AllModModelBgs : int32_t { OwnedUpg = 0, OwenedTemp = 1, EquipUpg = 2, EquipTemp = 3, Upg3D = 4, Temp3D = 5, Empty = 6 };

namespace Asset {

// Where the loaders ask for assets: the hub's bundles (LoadAsset, which requests a bundle not yet
// loaded and answers none meanwhile) unless a test installs another. Borrowed.
class IModAssetSource {
public:
    virtual ~IModAssetSource() = default;
    virtual Engine::Object* LoadTexture(const std::string& name) = 0;
    virtual Engine::AudioClip* LoadAudioClip(const std::string& name) = 0;
    virtual Engine::GameObject* LoadTemplate(const std::string& name) = 0;
};
IModAssetSource& AssetSource();
void SetAssetSource(IModAssetSource* source);

class ModBgTextures {
public:
    // The copy's definition's icon name (empty for every definition, so the task keeps asking).
    void SetModUIIcon(Engine::UI::RawImage* image, const ModItem& mod);
    // Nothing for an index past the list or an empty name.
    void SetModUIBg(Engine::UI::RawImage* image, AllModModelBgs bg);
    void SetModModelIcon(Engine::Material* material, const ModItem& mod);
    void SetModModelBg(Engine::Material* material, AllModModelBgs bg);

    std::vector<std::string> _modIconBgNames;

private:
    const std::string* NameOf(AllModModelBgs bg) const;
};

class ModStoreAssets {
public:
    bool WasLoaded() const { return _loadedStoreBg && _loadedBottomBarBg && _loadedPopupBg; }
    Engine::Object* StoreBg() const { return _loadedStoreBg; }
    Engine::Object* BottomBarBg() const { return _loadedBottomBarBg; }
    Engine::Object* PopupBg() const { return _loadedPopupBg; }
    void LoadTextures();

    std::string _storeBgName, _bottomBarBgName, _storePopupBgName;
    Engine::Object* _loadedStoreBg = nullptr;  // the resources own loaded assets for the run
    Engine::Object* _loadedBottomBarBg = nullptr;
    Engine::Object* _loadedPopupBg = nullptr;
};

class GatchaBoxAudio {
public:
    Engine::AudioClip* GatchaStart() const { return _loadedGatchaStart; }
    Engine::AudioClip* GatchaBoxOpen() const { return _loadedGatchaBoxOpen; }
    Engine::AudioClip* GatchaModDelivered() const { return _loadedGatchaModDelivered; }
    Engine::AudioClip* GatchaModMovement() const { return _loadedGatchaModMovement; }
    void LoadAudio();

    std::string _gatchaStartName, _gatchaBoxOpenName, _gatchaModDeliveredName, _GatchaModMovementName;
    Engine::AudioClip* _loadedGatchaStart = nullptr;
    Engine::AudioClip* _loadedGatchaBoxOpen = nullptr;
    Engine::AudioClip* _loadedGatchaModDelivered = nullptr;
    Engine::AudioClip* _loadedGatchaModMovement = nullptr;
};

class Mod3DViewAssets {
public:
    Engine::GameObject* Mod3DPrefab() const { return _loadedMod3DViewPrefab; }
    void LoadMod3DPrefab();

    std::string _mod3DViewPrefabName;
    Engine::GameObject* _loadedMod3DViewPrefab = nullptr;
};

class ModAssetsCollector : public Engine::ScriptableObject {
public:
    static void Reflect(auto& t) {
        t.Field("_modBgTextures", &ModAssetsCollector::_modBgTextures)
            .Field("_gatchaBoxAudio", &ModAssetsCollector::_gatchaBoxAudio)
            .Field("_modStoreAssets", &ModAssetsCollector::_modStoreAssets)
            .Field("_mod3DViewAssets", &ModAssetsCollector::_mod3DViewAssets);
    }
    ModBgTextures& GetModBgTextures() { return _modBgTextures; }
    GatchaBoxAudio& GetGatchaBoxAudio() { return _gatchaBoxAudio; }
    ModStoreAssets& GetModStoreAssets() { return _modStoreAssets; }
    Mod3DViewAssets& GetMod3DViewAssets() { return _mod3DViewAssets; }

    ModBgTextures _modBgTextures;
    GatchaBoxAudio _gatchaBoxAudio;
    ModStoreAssets _modStoreAssets;
    Mod3DViewAssets _mod3DViewAssets;
};

// Runs on the mod manager: puts the texture of that name on the image once a frame finds it. Nothing
// without an image or a host.
void ShowTextureWhenLoaded(Engine::UI::RawImage* image, std::string name);

}  // namespace Asset
}  // namespace Player::Mod

namespace Engine {
// The collector's records read by their names; the loaded assets are run-time only.
template <>
struct FieldIO<Player::Mod::Asset::ModBgTextures> {
    using T = Player::Mod::Asset::ModBgTextures;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_modIconBgNames", r._modIconBgNames, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<Player::Mod::Asset::ModStoreAssets> {
    using T = Player::Mod::Asset::ModStoreAssets;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_storeBgName", r._storeBgName, ctx, error) ||
            !AuthoredRecord::Member(j, "_bottomBarBgName", r._bottomBarBgName, ctx, error) ||
            !AuthoredRecord::Member(j, "_storePopupBgName", r._storePopupBgName, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<Player::Mod::Asset::GatchaBoxAudio> {
    using T = Player::Mod::Asset::GatchaBoxAudio;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_gatchaStartName", r._gatchaStartName, ctx, error) ||
            !AuthoredRecord::Member(j, "_gatchaBoxOpenName", r._gatchaBoxOpenName, ctx, error) ||
            !AuthoredRecord::Member(j, "_gatchaModDeliveredName", r._gatchaModDeliveredName, ctx, error) ||
            !AuthoredRecord::Member(j, "_GatchaModMovementName", r._GatchaModMovementName, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<Player::Mod::Asset::Mod3DViewAssets> {
    using T = Player::Mod::Asset::Mod3DViewAssets;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_mod3DViewPrefabName", r._mod3DViewPrefabName, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
