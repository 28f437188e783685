/*
 * Turns asset names into pictures, clips and templates by polling: a public loader builds a
 * coroutine, Run hands it to the mod owner's host, and the coroutine asks AssetSource() until it
 * gets something other than null. The slot loaders share FillEach and write straight into the
 * record's `_loaded` pointers, while the image and material calls start a task that ends once the
 * texture name is set. The source is looked up at each ask, so one installed while a task is
 * running is used from the next ask on.
 */
#include "mods/content/mod_assets_collector.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "mods/mod_data.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_owner.hpp"

namespace Player::Mod::Asset {

namespace {

// Finds the hub again at each request and keeps no pointer to it. With no app or no bundles
// component it gives null, which the tasks read as "not yet".
class HubBundlesSource final : public IModAssetSource {
public:
    Engine::Object* LoadTexture(const std::string& name) override { return Load<Engine::TextAsset>(name); }
    Engine::AudioClip* LoadAudioClip(const std::string& name) override { return Load<Engine::AudioClip>(name); }
    Engine::GameObject* LoadTemplate(const std::string& name) override { return Load<Engine::GameObject>(name); }

private:
    template <class T>
    static T* Load(const std::string& name) {
        ::Bundles* bundles = App::IsVaild() ? App::Bundles() : nullptr;
        return bundles ? bundles->LoadAsset<T>(name) : nullptr;
    }
};

HubBundlesSource gHubSource;
// Null stands for gHubSource. An installed source must stay alive until it is replaced or reset
// with null, since running tasks keep asking it.
IModAssetSource* gSource = nullptr;

// Without a host the task is dropped, not queued. The slots then stay null, so a later load call
// can start afresh.
void Run(Engine::IEnumerator task) {
    if (Engine::Behaviour* host = ModOwner().Host()) host->StartCoroutine(std::move(task));
}

// Asks each frame until the slot holds its asset; the slot lives on the collector asset (a run-long
// resource), so the task may keep its address.
template <class T, class Ask>
Engine::IEnumerator FillEach(std::vector<std::pair<T**, std::string>> slots, Ask ask) {
    // The slots are filled in list order, so a name that gives no asset holds back those after it.
    // The list and `ask` are taken by value and live in the coroutine after the loader has
    // returned.
    for (auto& [slot, name] : slots) {
        // A slot that is already filled is passed over without an ask or a wait.
        while (!*slot) {
            *slot = ask(name);
            // The wait follows a successful ask too, so each step makes at most one request: three
            // assets that are all at hand still take three steps.
            co_yield Engine::NextFrame{};
        }
    }
}

// A weak handle on the image: a destroyed image ends the task.
Engine::IEnumerator ImageTask(Engine::Ref<Engine::UI::RawImage> image, std::string name) {
    while (true) {
        if (!image) co_return;
        Engine::Object* found = AssetSource().LoadTexture(name);
        co_yield Engine::NextFrame{};
        if (found) {
            // The image is tested again because it may have been destroyed during the wait above.
            if (image) image->set_texture(found->name());
            co_return;
        }
    }
}

// Materials are plain values owned by their renderer: the caller keeps the material alive while the
// task runs (the mod views own theirs for the run).
Engine::IEnumerator MaterialTask(Engine::Material* material, std::string name) {
    while (true) {
        Engine::Object* found = AssetSource().LoadTexture(name);
        co_yield Engine::NextFrame{};
        if (found) {
            material->set_mainTexture(found->name());
            co_return;
        }
    }
}

}  // namespace

IModAssetSource& AssetSource() { return gSource ? *gSource : gHubSource; }
void SetAssetSource(IModAssetSource* source) { gSource = source; }

void ShowTextureWhenLoaded(Engine::UI::RawImage* image, std::string name) {
    if (!image) return;
    // The raw pointer becomes a weak handle here, before any frame passes, so the task can notice
    // that the image is gone.
    Run(ImageTask(Engine::Ref<Engine::UI::RawImage>(image), std::move(name)));
}

// Uses the enum's value as the list position: with four names, EquipTemp (3) gives the last one
// and Upg3D (4) gives null. The result points into the list, so callers copy the string before
// starting a task.
const std::string* ModBgTextures::NameOf(AllModModelBgs bg) const {
    const auto index = static_cast<size_t>(bg);
    if (static_cast<int32_t>(bg) < 0 || index >= _modIconBgNames.size() || _modIconBgNames[index].empty()) return nullptr;
    return &_modIconBgNames[index];
}

void ModBgTextures::SetModUIIcon(Engine::UI::RawImage* image, const ModItem& mod) {
    ShowTextureWhenLoaded(image, mod.ModInfo()->IconName());
}

void ModBgTextures::SetModUIBg(Engine::UI::RawImage* image, AllModModelBgs bg) {
    if (const std::string* name = NameOf(bg)) ShowTextureWhenLoaded(image, *name);
}

void ModBgTextures::SetModModelIcon(Engine::Material* material, const ModItem& mod) {
    if (material) Run(MaterialTask(material, mod.ModInfo()->IconName()));
}

void ModBgTextures::SetModModelBg(Engine::Material* material, AllModModelBgs bg) {
    const std::string* name = NameOf(bg);
    if (material && name) Run(MaterialTask(material, *name));
}

void ModStoreAssets::LoadTextures() {
    if (WasLoaded()) return;
    // The slot type is spelled out because it cannot be deduced from a braced list. A call after a
    // partial load fills just the slots that are still null.
    Run(FillEach<Engine::Object>({{&_loadedStoreBg, _storeBgName}, {&_loadedBottomBarBg, _bottomBarBgName}, {&_loadedPopupBg, _storePopupBgName}},
                                    [](const std::string& n) { return AssetSource().LoadTexture(n); }));
}

void GatchaBoxAudio::LoadAudio() {
    if (_loadedGatchaStart && _loadedGatchaBoxOpen && _loadedGatchaModDelivered && _loadedGatchaModMovement) return;
    Run(FillEach<Engine::AudioClip>({{&_loadedGatchaStart, _gatchaStartName},
                                     {&_loadedGatchaBoxOpen, _gatchaBoxOpenName},
                                     {&_loadedGatchaModDelivered, _gatchaModDeliveredName},
                                     {&_loadedGatchaModMovement, _GatchaModMovementName}},
                                    [](const std::string& n) { return AssetSource().LoadAudioClip(n); }));
}

void Mod3DViewAssets::LoadMod3DPrefab() {
    if (_loadedMod3DViewPrefab) return;
    Run(FillEach<Engine::GameObject>({{&_loadedMod3DViewPrefab, _mod3DViewPrefabName}},
                                     [](const std::string& n) { return AssetSource().LoadTemplate(n); }));
}

}  // namespace Player::Mod::Asset
