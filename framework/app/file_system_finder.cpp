#include "framework/app/file_system_finder.hpp"

#include <filesystem>

#include "engine/app/application.hpp"

namespace HVFramework::Util {
namespace {

constexpr const char* kSaveFileName = "savegame";

std::string Join(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

std::string FileSystemFinder::GetFilePath() { return Engine::Application::persistentDataPath(); }
std::string FileSystemFinder::InternalDataPath() { return Join(GetFilePath(), "internalData"); }
std::string FileSystemFinder::ExternalDataPath() { return Join(GetFilePath(), "externalData"); }
std::string FileSystemFinder::TraditionalDataPath() { return Join(GetFilePath(), "traditionalData"); }

std::string FileSystemFinder::SaveFilePath() { return Join(GetFilePath(), kSaveFileName); }
std::string FileSystemFinder::InternalFilePath() { return Join(InternalDataPath(), kSaveFileName); }
std::string FileSystemFinder::ExternalFilePath() { return Join(ExternalDataPath(), kSaveFileName); }
std::string FileSystemFinder::TraditionalFilePath() { return Join(TraditionalDataPath(), kSaveFileName); }
std::string FileSystemFinder::ExampleFilePath() {
    return Join(Engine::Application::streamingAssetsPath(), "Datas/savegame");
}

}  // namespace HVFramework::Util
