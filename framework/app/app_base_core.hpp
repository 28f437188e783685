#pragma once
// The parts of the application base that do not depend on the hub's type: version bookkeeping, new user
// ids, reading and choosing save documents, filling and restoring the save tree's root, and the native
// quit and restart. Framework::AppBase<T> (app_base.hpp) strings them together.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/save/i_saveable.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/system/enum_names.hpp"

namespace Engine {
class Object;
}

namespace Framework {

// Runs `call`; answers false with the message of whatever it threw. Loading and saving guard each record
// with it, so one bad record never aborts the rest.
template <class Call>
bool Guarded(Call&& call, std::string& failure) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown failure";
    }
    return false;
}


// One entry of the hub's save table: the root key (a save tag's member name) and the object stored under
// it. The pointer is good for the current call only; an absent one is skipped when saving and loading.
struct SaveableEntry {
    std::string tag;
    HVFramework::Core::ISaveable* saveable = nullptr;

    SaveableEntry(std::string tagName, HVFramework::Core::ISaveable* object)
        : tag(std::move(tagName)), saveable(object) {}
    template <System::NamedEnum E>
    SaveableEntry(E tagValue, HVFramework::Core::ISaveable* object)
        : tag(System::EnumToString(tagValue)), saveable(object) {}
};
// In the order the hub enters them, which is the order of the root's entries.
using SaveableTable = std::vector<SaveableEntry>;

class AppBaseCore {
public:
    static constexpr const char* kLastRunVersionKey = "LastRunVersion";
    static constexpr const char* kPreviousVersionKey = "PreviousVersion";
    // What "LastRunVersion" reads as before any run recorded one.
    static constexpr const char* kNoLastRunVersion = "< 1.0.0";
    static constexpr const char* kCustomPrefsTag = "CustomPrefs";
    static constexpr const char* kUseTouchControlTag = "UseTouchControl";
    static constexpr const char* kBuildNumberTag = "BuildNumber";

    struct Versions {
        std::string version;          // the running version
        std::string lastRunVersion;   // recorded by the previous run
        std::string previousVersion;  // the version before the last version change
    };
    // Reads the versions and, when the running version is new, records it: "PreviousVersion" takes the
    // old "LastRunVersion" and "LastRunVersion" the running one (in the preference store's memory; the
    // caller flushes it).
    static Versions SettleVersions();

    // A new user id: the device's unique identifier, or, when the device cannot tell one ("n/a" or
    // nothing), a fresh random GUID as 32 lower-case hexadecimal digits.
    static std::string NewUserId();

    // Keeping a save readable across user-id changes. The key store remembers the id under whose key the
    // save file was last written; reads try that id's key after the current one.
    // Before the id changes away from oldUserId: when no writer is remembered yet (a save from before this
    // bookkeeping, or none at all), remember oldUserId, the id any existing file was written under.
    static void KeepSaveFileUserId(const std::string& oldUserId);
    // After a save under userId's key succeeded.
    static void NoteSavedUnder(const std::string& userId);
    // The keys a read tries, in order and without repeats: the user id's, the remembered writer's, the
    // default key.
    static std::vector<std::vector<uint8_t>> ReadKeys(const std::string& userId);
    // The document at basePath (".bin", falling back to its backup) under the first key that reads it.
    static HVFramework::Core::SaveDocumentPtr ReadDocument(const std::string& basePath, const std::string& userId);

    // The integer "XPLevel" of the object under "UserProfile", or -1 when the tree holds no such object
    // (an absent root included).
    static int GetPlayerLevel(const HVFramework::Core::SaveObjectPtr& root);
    // The first present document of the highest player level, in list order; absent when none is present.
    static HVFramework::Core::SaveDocumentPtr Best(const std::vector<HVFramework::Core::SaveDocumentPtr>& candidates);

    // Restores one saveable from its record. A Load that fails is logged with the tag and the saveable is
    // loaded again from no record, which sets its defaults. Answers whether the record loaded.
    static bool LoadRecord(const SaveableEntry& entry, const HVFramework::Core::SaveValuePtr& record,
                           HVFramework::Core::SaveDocument& document, const Engine::Object* context);
    // Fills the root in its layout: "CustomPrefs", each present saveable under its tag, "UseTouchControl",
    // "BuildNumber". A saveable whose Save fails is logged and the whole tree refused (false), so a save
    // never drops a record.
    static bool WriteTree(HVFramework::Core::SaveObject& root, HVFramework::Core::SaveDocument& document,
                          const SaveableTable& saveables, bool useTouchControls, const Engine::Object* context);

    // For each base path, its save file (".bin") and backup (".bin.bkp") that exist are renamed to
    // "<file>.unreadable-<UTC time as yyyyMMddTHHmmss>", each logged as an error. Called when the main
    // save could not be read, before the run's first save replaces it.
    static void SetAsideUnreadableSaves(const std::vector<std::string>& basePaths);

    // A hub whose resource template cannot give it.
    static void ReportMissingTemplate(const std::string& templateName);
    static void ReportTemplateWithoutHub(const std::string& templateName);

    // Android: the native activity's quit. The editor on Windows: the engine's own quit. Elsewhere nothing.
    static void NativeQuit();
    // Android: the native activity's restart after delaySeconds. Any editor: the engine's own quit.
    // Elsewhere nothing.
    static void NativeRestart(int delaySeconds);
};

}  // namespace Framework
