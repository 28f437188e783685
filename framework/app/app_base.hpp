#pragma once
// Framework::AppBase<T>: the base of the hub object (T is the concrete hub, `App : AppBase<App>`). It is an
// auto-loaded manager: created once from the resource template named after T's full name, kept across
// scene loads, refusing a duplicate. It owns what every application needs before any game logic:
//
//  - versions: the running version and the previous one, in the preferences "LastRunVersion" and
//    "PreviousVersion";
//  - the user id, kept in the key store (KeychainAccess), created on the first run, and the source of the
//    save file's key (SaveGameKey);
//  - LoadGame: the best saved game among the main file and three older locations;
//  - SaveGame: the whole save tree into the main file;
//  - scene loading behind the overlay (AppBaseScenes, app_base_scenes.hpp);
//  - Quit and Restart through the phone's app activity.
//
// Static state exists once per T and starts over when the engine is reset.
//
// Choices beyond the plain bookkeeping, each so that a saved game is never lost:
//  - A user-id change after the game has loaded saves at once under the new key, and reads also try the
//    key of the id that last wrote the file (kept in the key store), so a changed id never makes the save
//    unreadable, even when the change came before the game loaded or its save failed.
//  - Each saveable's Load is guarded: a record that fails is logged and left at its defaults, and the run
//    goes on. After such a partial load, the run's first successful save keeps the file it replaces as
//    the backup, and the run's later saves leave that backup alone, so the last complete file survives
//    the whole run.
//  - A saveable whose Save fails refuses the whole save (logged, false), so no save drops a record.
//  - A resource template that cannot give the hub is logged with the template's name.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "framework/app/app_base_core.hpp"
#include "framework/app/app_base_scenes.hpp"
#include "framework/app/file_system_finder.hpp"
#include "framework/app/keychain_access.hpp"
#include "framework/app/save_game_keys.hpp"
#include "framework/core/build_info.hpp"
#include "framework/core/singleton.hpp"
#include "framework/save/custom_prefs.hpp"
#include "framework/save/save_document.hpp"
#include "framework/scene_transition/transition.hpp"

namespace Framework {

namespace AppBaseFlags {
struct Loaded;
struct PartialLoad;
struct BackupKept;
struct CreationTried;
}  // namespace AppBaseFlags

template <class T>
class AppBase : public HVFramework::Core::AutoLoadManager<T>, public AppBaseScenes {
    using Base = HVFramework::Core::AutoLoadManager<T>;
    using Transition = HVFramework::Framework::SceneTransition::Transition;

public:
    static void Reflect(auto& t) {
        t.Field("_screenOverlay", &AppBase::_screenOverlay)
            .Field("_emptySceneName", &AppBase::_emptySceneName)
            .Field("_loadingIndicator", &AppBase::_loadingIndicator);
    }

    // Creation handler: the manager's own (duplicate check, kept across scene loads), then the versions
    // and the user id, then the scene notices. The hub's start-up follows and ends with LoadGame().
    void Awake() override {
        Base::Awake();
        AppBaseCore::Versions versions = AppBaseCore::SettleVersions();
        _version = versions.version;
        _lastRunVersion = versions.lastRunVersion;
        _previousVersion = versions.previousVersion;
        if (_userId.empty()) _userId = HVFramework::Core::KeychainAccess::GetKeychainString();
        if (_userId.empty()) ApplyUserId(AppBaseCore::NewUserId());
        Engine::PlayerPrefs::Save();
        ListenToSceneNotices(*this);
    }

    // ---- versions ----
    // The running version differs from the one the previous run recorded.
    static bool HasBuildNumberChanged() {
        T* hub = Instance();
        return hub && hub->_version != hub->_lastRunVersion;
    }
    const std::string& PreviousVersion() const { return _previousVersion; }
    static std::string BuildNumber() { return HVFramework::Core::BuildInfo::BuildNumber(); }

    // ---- user id ----
    const std::string& UserId() const { return _userId; }
    // Nothing for an empty id or the current one. Otherwise stores it, raises OnUserIdChanged once, and,
    // once the game has loaded, saves at once under the new id's key.
    static void SetUserId(const std::string& userId) {
        if (T* hub = Instance()) hub->ApplyUserId(userId);
    }
    static Engine::Event<const std::string&>& OnUserIdChanged() {
        static Engine::Event<const std::string&> event;
        return event;
    }
    // The built-in key setting (see save_game_keys.hpp).
    static std::vector<uint8_t> DefaultSaveGameKey() { return SaveGameKeys::DefaultSaveGameKey(); }

    // ---- save and load ----
    static HVFramework::Core::SaveObjectPtr DocRoot(const HVFramework::Core::SaveDocumentPtr& saveDocument) {
        return saveDocument ? saveDocument->Root() : nullptr;
    }
    // Writes the whole save tree to the main file; false (nothing written) before the game has loaded,
    // and when a record or the file cannot be written (logged).
    static bool SaveGame() { return SaveGameDocument() != nullptr; }
    // As SaveGame, answering the document written, or nothing.
    static HVFramework::Core::SaveDocumentPtr SaveGameDocument() {
        if (!LoadedFlag()) return nullptr;
        T* hub = Instance();
        if (!hub || static_cast<const AppBase&>(*hub).SavingRefused()) return nullptr;
        HVFramework::Core::SaveDocumentPtr document = CreateGameSaveDocument();
        if (!document) return nullptr;
        const auto backupMode = BackupKeptFlag() ? HVFramework::Core::SaveFileFormat::BackupMode::KeepExisting
                                                 : HVFramework::Core::SaveFileFormat::BackupMode::Rotate;
        if (!document->Save(HVFramework::Util::FileSystemFinder::SaveFilePath(), SaveGameKey(), backupMode)) {
            return nullptr;
        }
        if (PartialLoadFlag()) BackupKeptFlag() = true;
        AppBaseCore::NoteSavedUnder(hub->_userId);
        return document;
    }

    // ---- scene loading (app_base_scenes.hpp) ----
    static Transition* ScreenOverlay() {
        T* hub = Instance();
        return hub ? hub->_screenOverlay.get() : nullptr;
    }
    // Loads the scene additively on the hub; no task when the scene is loaded or being loaded (logged as
    // the analytics event "Scene_Duplicate_load"), or without a hub.
    static Engine::Coroutine LoadSceneAdditiveAsync(const std::string& scene) {
        T* hub = Instance();
        return hub ? static_cast<AppBase&>(*hub).StartAdditiveLoad(*hub, scene) : Engine::Coroutine();
    }
    // While set, a single-scene load holds after its activation, covered, with the indicator shown.
    static bool ExtraLoading() {
        T* hub = Instance();
        return hub && static_cast<AppBase&>(*hub)._extraLoading;
    }
    static void SetExtraLoading(bool extraLoading) {
        if (T* hub = Instance()) static_cast<AppBase&>(*hub)._extraLoading = extraLoading;
    }

    // ---- quit and restart ----
    // With fadeOut, the hub covers the screen (the overlay's covering animation, started after 1 second)
    // and then quits; without, or without a hub or an overlay to fade, quits at once.
    static void Quit(bool fadeOut) {
        if (fadeOut) {
            T* hub = Instance();
            if (hub && hub->_screenOverlay && hub->gameObject()->activeInHierarchy()) {
                hub->StartCoroutine(hub->QuitAfterCover());
                return;
            }
        }
        Quit();
    }
    // Restarts the app after delay seconds through the app activity (the engine's quit in the editor).
    static void Restart(int delay) { AppBaseCore::NativeRestart(delay); }

    // The creating accessor, and creation, hidden behind the manager's own so that a template that cannot
    // give the hub is logged once with its name.
    static void Create() {
        bool& tried = HVFramework::Core::detail::Flag<std::pair<T, AppBaseFlags::CreationTried>>();
        if (!tried && !Base::Quitting() && !HVFramework::Core::Singleton<T>::Instance()) {
            tried = true;
            std::string name = HVFramework::Core::detail::FullTypeName<T>();
            if (!Engine::Resources::Exists(name)) {
                AppBaseCore::ReportMissingTemplate(name);
            } else if (Engine::GameObject* source = Engine::Resources::LoadTemplate(name);
                       source && !source->GetComponent<T>()) {
                AppBaseCore::ReportTemplateWithoutHub(name);
            }
        }
        Base::Create();
    }

protected:
    static T* Instance() {
        if (T* instance = HVFramework::Core::Singleton<T>::Instance()) return instance;
        Create();
        return HVFramework::Core::Singleton<T>::Instance();
    }

    // The records of the save tree, in root order; none in the base.
    virtual SaveableTable Saveables() { return {}; }

    // Restores the application from a loaded tree: "CustomPrefs" first, then every present saveable whose
    // tag the root holds, in table order; tags the root lacks leave their saveables untouched.
    virtual void Load(const HVFramework::Core::SaveObjectPtr& root, HVFramework::Core::SaveDocument& saveDocument) {
        if (!root) return;
        if (root->Has(AppBaseCore::kCustomPrefsTag)) {
            HVFramework::Core::CustomPrefs::Instance().Load(root->Get(AppBaseCore::kCustomPrefsTag));
        }
        for (const SaveableEntry& entry : Saveables()) {
            if (entry.saveable && root->Has(entry.tag)) LoadRecord(entry, root->Get(entry.tag), saveDocument);
        }
    }
    // Starts a game without a save; nothing in the base.
    virtual void NewGame() {}

    // The guarded load of one record (see AppBaseCore::LoadRecord); a failure marks the load as partial.
    bool LoadRecord(const SaveableEntry& entry, const HVFramework::Core::SaveValuePtr& record,
                    HVFramework::Core::SaveDocument& saveDocument) {
        if (AppBaseCore::LoadRecord(entry, record, saveDocument, this)) return true;
        PartialLoadFlag() = true;
        return false;
    }

    // Loads the best saved game, or starts a new one: the main file is kept unless an older location holds
    // a strictly higher player level (the first of them on a tie: "internalData", "externalData",
    // "traditionalData"). Saving is allowed from its end on.
    void LoadGame() {
        using HVFramework::Util::FileSystemFinder;
        HVFramework::Core::SaveDocumentPtr main = GetDocumentFromPath(FileSystemFinder::SaveFilePath());
        const bool mainRead = main != nullptr;
        HVFramework::Core::SaveDocumentPtr best =
            AppBaseCore::Best({GetDocumentFromPath(FileSystemFinder::InternalFilePath()),
                               GetDocumentFromPath(FileSystemFinder::ExternalFilePath()),
                               GetDocumentFromPath(FileSystemFinder::TraditionalFilePath()), main});
        if (GetPlayerLevel(DocRoot(main)) < GetPlayerLevel(DocRoot(best))) main = best;
        // A main file (or its backup) that exists but could not be read would be replaced by the run's
        // first save: move it aside first, so what it holds can still be recovered.
        if (!mainRead) AppBaseCore::SetAsideUnreadableSaves({FileSystemFinder::SaveFilePath()});
        std::string failure;
        bool done = main ? Guarded([&] { Load(main->Root(), *main); }, failure) : Guarded([&] { NewGame(); }, failure);
        if (!done) {
            Engine::Debug::LogError(std::string(main ? "Loading the saved game" : "Starting a new game") +
                                        " failed (" + failure + "); the game goes on with what was set up",
                                    this);
            PartialLoadFlag() = true;
        }
        LoadedFlag() = true;
    }

    // The document at a base path under the user's key, else the key of the id that last wrote the file,
    // else the default key; nothing when none reads.
    HVFramework::Core::SaveDocumentPtr GetDocumentFromPath(const std::string& path) const {
        return AppBaseCore::ReadDocument(path, _userId);
    }
    static int GetPlayerLevel(const HVFramework::Core::SaveObjectPtr& root) { return AppBaseCore::GetPlayerLevel(root); }

    // The cipher key of the save file: the default key without a user id, else the per-user key.
    static std::vector<uint8_t> SaveGameKey() {
        T* hub = Instance();
        return SaveGameKeys::ForUserId(hub ? hub->_userId : std::string());
    }

    // A new document (version 0) with the root in its layout; nothing without a hub or when a record
    // cannot be saved.
    static HVFramework::Core::SaveDocumentPtr CreateGameSaveDocument() {
        T* hub = Instance();
        if (!hub) return nullptr;
        auto document = std::make_shared<HVFramework::Core::SaveDocument>(HVFramework::Core::SaveDocument::UndefinedVersion);
        if (!AppBaseCore::WriteTree(*document->Root(), *document, static_cast<AppBase&>(*hub).Saveables(), hub->_useTouchControls, hub)) {
            return nullptr;
        }
        return document;
    }

    static void Quit() { AppBaseCore::NativeQuit(); }

    // The single-scene load, always run on the hub: cover (fadeOut, the animation starting after
    // fadeOutDelay seconds), optionally pass through the empty scene (unloadCureentFirst), load with
    // progress, run `Loaded` when the scene loads, wait for additive scenes and ExtraLoading, report 1.0,
    // uncover (fadeIn). Answers the task (already ended for a duplicate), or none without a hub.
    Engine::Coroutine LoadSceneAsync(const std::string& scene, LoadedCallback Loaded, ProgressCallback progress,
                                     bool unloadCureentFirst, bool fadeOut, float fadeOutDelay, bool fadeIn) {
        T* hub = Instance();
        if (!hub) return {};
        return static_cast<AppBase&>(*hub).StartSingleLoad(*hub, scene, std::move(Loaded), std::move(progress),
                                                           unloadCureentFirst, fadeOut, fadeOutDelay, fadeIn);
    }
    bool ChangingScene() const { return _changingScene; }
    // Uncovers the screen once no additive load is under way.
    void InitialFadeFromBlack() { StartInitialFadeFromBlack(*this); }

    // False in the base; the hub combines it with its audio setting.
    virtual bool IsAudioMuted() const { return false; }
    // While true every save is refused (nothing written); false in the base.
    virtual bool SavingRefused() const { return false; }

    // The saved game has been loaded or a new one started (saving is refused until then).
    static bool Loaded() { return LoadedFlag(); }

    std::string _userId;
    std::string _version;
    std::string _lastRunVersion;
    std::string _previousVersion;
    bool _useTouchControls = true;  // stored as "UseTouchControl"

private:
    void ApplyUserId(const std::string& userId) {
        if (userId.empty() || userId == _userId) return;
        AppBaseCore::KeepSaveFileUserId(_userId);
        _userId = userId;
        HVFramework::Core::KeychainAccess::SetKeychainString(userId);
        OnUserIdChanged().Invoke(_userId);
        if (LoadedFlag()) SaveGame();
    }

    Engine::IEnumerator QuitAfterCover() {
        if (Transition* cover = _screenOverlay.get()) {
            Engine::Coroutine covering = cover->TransitionIn(1.0f);
            if (covering) co_await covering;
        }
        Quit();
    }

    static bool& LoadedFlag() { return HVFramework::Core::detail::Flag<std::pair<T, AppBaseFlags::Loaded>>(); }
    static bool& PartialLoadFlag() { return HVFramework::Core::detail::Flag<std::pair<T, AppBaseFlags::PartialLoad>>(); }
    static bool& BackupKeptFlag() { return HVFramework::Core::detail::Flag<std::pair<T, AppBaseFlags::BackupKept>>(); }
};

}  // namespace Framework
