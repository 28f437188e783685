/*
 * Keeps a player's save readable and its records intact from one run to the next, using static
 * functions that hold no state of their own: what lasts sits in PlayerPrefs, the keychain or files
 * on disk. Reading goes from ReadKeys through ReadDocument to Best, which ranks documents by
 * GetPlayerLevel, and LoadRecord then restores each saveable. Writing goes through WriteTree. The
 * two directions meet in the remembered writer id: KeepSaveFileUserId must run before a user id
 * changes and NoteSavedUnder after a successful save, or ReadKeys may lack the key the file was
 * written with.
 */
#include "framework/app/app_base_core.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/app/system_info.hpp"
#include "engine/core/reset_hooks.hpp"
#include "framework/app/keychain_access.hpp"
#include "framework/app/save_game_keys.hpp"
#include "framework/core/build_info.hpp"
#include "framework/save/custom_prefs.hpp"
#include "framework/util/unique_id_generator.hpp"
#include "framework/system/date_time.hpp"
#include "platform/clock.hpp"
#include "platform/native_activity.hpp"

namespace Framework {

using HVFramework::Core::KeychainAccess;
using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveDocumentPtr;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveObjectPtr;
using HVFramework::Core::SaveValue;
using HVFramework::Core::SaveValuePtr;
using HVFramework::Core::SaveValueType;

AppBaseCore::Versions AppBaseCore::SettleVersions() {
    Versions v;
    v.version = Engine::Application::version();
    v.lastRunVersion = Engine::PlayerPrefs::GetString(kLastRunVersionKey, kNoLastRunVersion);
    // Any difference counts, so a downgrade is recorded like an upgrade. With "1.4" stored and
    // "1.5" running, "PreviousVersion" becomes "1.4" and "LastRunVersion" "1.5"; the next run of
    // 1.5 takes the other branch and still reads "1.4" as the previous version. On a first run the
    // placeholder "< 1.0.0" is what gets stored as the previous version.
    if (v.lastRunVersion != v.version) {
        v.previousVersion = v.lastRunVersion;
        Engine::PlayerPrefs::SetString(kPreviousVersionKey, v.lastRunVersion);
        Engine::PlayerPrefs::SetString(kLastRunVersionKey, v.version);
    } else {
        v.previousVersion = Engine::PlayerPrefs::GetString(kPreviousVersionKey, "");
    }
    return v;
}

// Nothing here stores the result, and the GUID path gives a different id on each call, so the
// caller has to keep the one it gets.
std::string AppBaseCore::NewUserId() {
    std::string id = Engine::SystemInfo::deviceUniqueIdentifier();
    if (!id.empty() && id != "n/a") return id;
    std::string guid = HVFramework::Util::UniqueIDGenerator::Gen();
    std::erase(guid, '-');
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(guid.begin(), guid.end(), guid.begin(), [](unsigned char c) { return std::tolower(c); });
    return guid;
}

void AppBaseCore::KeepSaveFileUserId(const std::string& oldUserId) {
    // The first remembered id wins. If the id goes from A to B to C with no save between, the file
    // is still under A's key, so the second change must not replace A with B.
    if (oldUserId.empty() || !KeychainAccess::GetSaveFileUserId().empty()) return;
    KeychainAccess::SetSaveFileUserId(oldUserId);
}

void AppBaseCore::NoteSavedUnder(const std::string& userId) {
    if (userId.empty() || KeychainAccess::GetSaveFileUserId() == userId) return;
    KeychainAccess::SetSaveFileUserId(userId);
}

std::vector<std::vector<uint8_t>> AppBaseCore::ReadKeys(const std::string& userId) {
    std::vector<std::vector<uint8_t>> keys;
    // Compares the keys themselves, not the ids, so when the current user is also the last writer
    // that key is tried once.
    auto add = [&keys](std::vector<uint8_t> key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    };
    add(SaveGameKeys::ForUserId(userId));
    std::string writer = KeychainAccess::GetSaveFileUserId();
    if (!writer.empty()) add(SaveGameKeys::ForUserId(writer));
    add(SaveGameKeys::DefaultSaveGameKey());
    return keys;
}

SaveDocumentPtr AppBaseCore::ReadDocument(const std::string& basePath, const std::string& userId) {
    for (const std::vector<uint8_t>& key : ReadKeys(userId)) {
        if (SaveDocumentPtr document = SaveDocument::Load(basePath, key)) return document;
    }
    return nullptr;
}

int AppBaseCore::GetPlayerLevel(const SaveObjectPtr& root) {
    if (!root) return -1;
    SaveValuePtr profile = root->Get("UserProfile");
    if (!profile || profile->GetSaveValueType() != SaveValueType::Object) return -1;
    // The cast is unchecked; the type test above is what makes it valid.
    const auto& record = static_cast<const SaveObject&>(*profile);
    if (!record.Has("XPLevel")) return -1;
    return SaveValue::AsInt(record.Get("XPLevel"));
}

SaveDocumentPtr AppBaseCore::Best(const std::vector<SaveDocumentPtr>& candidates) {
    SaveDocumentPtr best;
    int bestLevel = 0;
    for (const SaveDocumentPtr& candidate : candidates) {
        if (!candidate) continue;
        int level = GetPlayerLevel(candidate->Root());
        // The first present candidate is taken whatever its level, so a lone document at -1 is
        // still returned. After that only a strictly higher level wins: levels -1, 3, 3 give the
        // second document.
        if (!best || level > bestLevel) {
            best = candidate;
            bestLevel = level;
        }
    }
    return best;
}

// The saveable is dereferenced without a test, so entries with an absent one must be skipped
// before this call.
bool AppBaseCore::LoadRecord(const SaveableEntry& entry, const SaveValuePtr& record, SaveDocument& document,
                             const Engine::Object* context) {
    std::string failure;
    if (Guarded([&] { entry.saveable->Load(record, document); }, failure)) return true;
    Engine::Debug::LogError("Loading the saved record \"" + entry.tag + "\" failed (" + failure +
                                "); it keeps its defaults",
                            context);
    std::string resetFailure;
    // Guarded as well, so a reset that throws is logged instead of ending the caller's loop over
    // the records. The answer stays false even when the reset works.
    if (!Guarded([&] { entry.saveable->Load(nullptr, document); }, resetFailure)) {
        Engine::Debug::LogError("Resetting the record \"" + entry.tag + "\" to its defaults failed too (" +
                                    resetFailure + ")",
                                context);
    }
    return false;
}

bool AppBaseCore::WriteTree(SaveObject& root, SaveDocument& document, const SaveableTable& saveables,
                            bool useTouchControls, const Engine::Object* context) {
    root.Set(kCustomPrefsTag, HVFramework::Core::CustomPrefs::Instance().Save());
    for (const SaveableEntry& entry : saveables) {
        if (!entry.saveable) continue;
        SaveValuePtr record;
        std::string failure;
        // The result lands in a local first, so the root receives a record only after its Save has
        // returned normally.
        if (!Guarded([&] { record = entry.saveable->Save(document); }, failure)) {
            Engine::Debug::LogError("Saving the record \"" + entry.tag + "\" failed (" + failure +
                                        "); the game is not saved, so the file keeps every record",
                                    context);
            // Records set before the failure stay in the root, so on false the caller must not
            // write this tree out.
            return false;
        }
        root.Set(entry.tag, record);
    }
    root.Set(kUseTouchControlTag, useTouchControls);
    root.Set(kBuildNumberTag, HVFramework::Core::BuildInfo::BuildNumber());
    return true;
}

void AppBaseCore::ReportMissingTemplate(const std::string& templateName) {
    Engine::Debug::LogError("The hub's resource template \"" + templateName +
                            "\" is missing; the application runs without its hub");
}

void AppBaseCore::ReportTemplateWithoutHub(const std::string& templateName) {
    Engine::Debug::LogError("The hub's resource template \"" + templateName + "\" has no " + templateName +
                            " component; the application runs without its hub");
}

void AppBaseCore::NativeQuit() {
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::Android: Platform::CurrentActivity().Quit(); break;
        case Engine::RuntimePlatform::WindowsEditor: Engine::Application::Quit(); break;
        default: break;
    }
}

// The delay is used on Android only; the editors quit at once.
void AppBaseCore::NativeRestart(int delaySeconds) {
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::Android:
            Platform::CurrentActivity().Restart(static_cast<float>(delaySeconds));
            break;
        case Engine::RuntimePlatform::WindowsEditor:
        case Engine::RuntimePlatform::OSXEditor:
        case Engine::RuntimePlatform::LinuxEditor: Engine::Application::Quit(); break;
        default: break;
    }
}

}  // namespace Framework

namespace Framework {

void AppBaseCore::SetAsideUnreadableSaves(const std::vector<std::string>& basePaths) {
    // The clock is read once, before the loop, so a save and its backup set aside together carry
    // the same stamp. For example, 5 March 2024 at 07:08:09 UTC gives "20240305T070809".
    const System::DateTime now(Platform::CurrentClock().UtcNowTicks(), System::DateTimeKind::Utc);
    const std::string stamp = fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    for (const std::string& base : basePaths) {
        const std::string main = base + std::string(SaveDocument::FileExtension);
        for (const std::string& file : {main, main + std::string(SaveDocument::BackupExtension)}) {
            // Passing an error code selects the filesystem overloads that report errors through it
            // instead of throwing, so trouble with one file does not keep the others from being
            // handled.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            std::string aside = file + ".unreadable-" + stamp;
            // A rename can replace an existing target, so a taken name gets "-2", then "-3" and so
            // on, which preserves files set aside earlier in the same second.
            for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = file + ".unreadable-" + stamp + "-" + std::to_string(n);
            std::filesystem::rename(file, aside, ec);
            // The rename resets the code on success, so this test reflects the rename alone and
            // not the checks before it.
            if (ec) {
                Engine::Debug::LogError("The save file " + file + " cannot be read and cannot be moved aside (" +
                                        ec.message() + "); a new game starts");
            } else {
                Engine::Debug::LogError("The save file " + file + " cannot be read; it was moved to " + aside +
                                        " and a new game starts");
            }
        }
    }
}

}  // namespace Framework
