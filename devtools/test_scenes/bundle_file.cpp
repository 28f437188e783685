/*
 * Joins a relative bundle path to the streaming-assets folder and opens it, giving nullptr after
 * one logged error on failure.
 */
#include "devtools/test_scenes/bundle_file.hpp"

#include <filesystem>

#include "engine/app/application.hpp"
#include "engine/content/content_source.hpp"
#include "engine/core/log.hpp"

namespace DevTools {

std::shared_ptr<Engine::AssetBundle> LoadBundleFile(const std::string& relativePath, const Engine::Object* context) {
    // The context may be null; the message then carries no object name.
    const std::string who = context ? context->name() + ": " : std::string();
    // Checked before the join, because an absolute right-hand path would replace the
    // streaming-assets root in the filesystem operator.
    if (!Engine::Content::IsSafePath(relativePath)) {
        Engine::Debug::LogError(who + "refused the bundle path \"" + relativePath + "\"", context);
        return nullptr;
    }
    const std::string path = (std::filesystem::path(Engine::Application::streamingAssetsPath()) / relativePath).string();
    std::string error;
    std::shared_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(path, std::nullopt, {}, error);
    if (!bundle) Engine::Debug::LogError(who + "cannot load the bundle " + relativePath + ": " + error, context);
    return bundle;
}

}  // namespace DevTools
