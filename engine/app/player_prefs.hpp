#pragma once
// Small typed values kept between runs by key: ints, floats and texts, in the JSON file "prefs.json" of
// a storage folder (the application's persistent folder unless set otherwise).
//
// - The file is read on the first use of a folder; changes live in memory until Save(), which replaces
//   the file atomically (temporary file, flushed to disk, renamed over the old one), so a crash leaves
//   either the old or the new file.
// - A key keeps the type it was last set with, also through the file: GetInt of a float or text key
//   gives the default, and so on for the other pairs.
// - A damaged file reads as empty with a warning (an entry of the wrong shape is skipped with a
//   warning); the next Save replaces it.
// - Engine::Reset() drops the values in memory, saved or not (the next use reads the file again); the
//   storage folder stays.
// Main thread only.
#include <string>

namespace Engine {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the values to the file when anything changed since the last load or save. Answers false,
    // with an error logged, when the file could not be written; the values stay in memory (and unsaved).
    static bool Save();

    // Keeps the file in folder from now on; an empty folder follows Application::persistentDataPath()
    // again. Changes not yet saved are dropped, and the new folder's file is read on next use.
    static void SetStorageFolder(std::string folder);
    // The folder in use and the full path of its file.
    static std::string storageFolder();
    static std::string filePath();

    // Forgets every value in memory and the folder set, without touching any file.
    static void ResetForTests();
};

}  // namespace Engine
