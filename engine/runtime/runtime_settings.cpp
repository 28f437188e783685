/*
 * Hands the engine settings to the application paths, the preferences store and the random
 * generator, and answers the frame's question whether a quit was requested. ApplySettings also
 * clears an earlier quit request, so a fresh start does not end at once.
 */
#include <filesystem>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/core/random.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine::detail {

void ApplySettings(const Settings& settings) {
    SetContentFolder(settings.contentFolder);
    Application::set_streamingAssetsPath(settings.contentFolder);
    Application::set_persistentDataPath(settings.persistentFolder);
    // "save" with no cache folder gives "save/cache"; with both empty the cache path stays empty.
    std::string cache = settings.cacheFolder.empty() && !settings.persistentFolder.empty()
                            ? (std::filesystem::path(settings.persistentFolder) / "cache").string()
                            : settings.cacheFolder;
    Application::set_temporaryCachePath(cache);
    PlayerPrefs::SetStorageFolder(settings.persistentFolder);
    Random::InitState(static_cast<int>(settings.seed));
    Application::ClearQuitRequest();
}

bool QuitRequested() { return Application::quitRequested(); }

}  // namespace Engine::detail
