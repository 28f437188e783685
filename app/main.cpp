// kestrova: the headless runner. Boots the engine on the shipped content, loads the first scene (the
// splash), steps frames at a fixed rate for the requested time and prints what happened: every scene,
// the configuration's source, the bundles, the hub's game and energy, the mission or menus screen reached.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/ui_script.hpp"
#include "app/road_report.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/startup/startup_types.hpp"
#include "store/store.hpp"

int main(int argc, char** argv) {
    CLI::App cli{"kestrova: the game, headless"};
    double seconds = 10;
    std::string dataDir;
    std::string contentDir = KESTROVA_CONTENT_DIR;
    std::string startScene = "Splash";
    bool offline = true;
    unsigned seed = 1;
    int fps = 30;
    std::string scriptPath;
    cli.add_option("--seconds", seconds, "how long to play, in game seconds")->check(CLI::Range(0.0, 86400.0));
    cli.add_option("--data-dir", dataDir, "the player's persistent folder (save, preferences)");
    cli.add_option("--content", contentDir, "the shipped content folder");
    cli.add_option("--scene", startScene, "the first scene");
    cli.add_flag("--offline,!--online", offline,
                 "without network (the default): every online service uses its fall-back; --online lets them reach their servers");
    cli.add_option("--seed", seed, "the random seed");
    cli.add_option("--fps", fps, "frames per second")->check(CLI::Range(1, 240));
    cli.add_option("--script", scriptPath, "a file of scripted steps (click, toggle, drag, back, wait, expect-text, ...) played first");
    CLI11_PARSE(cli, argc, argv);

    if (dataDir.empty()) dataDir = (std::filesystem::temp_directory_path() / "kestrova").string();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "kestrova: cannot create the data folder %s: %s\n", dataDir.c_str(), ec.message().c_str());
        return 1;
    }

    int errors = 0;
    int sink = Engine::Debug::AddSink([&errors](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Exception) ++errors;
        std::printf("[%s] %s\n", Engine::Debug::TypeName(e.type), e.message.c_str());
    });

    Engine::Settings settings;
    settings.contentFolder = contentDir;
    settings.persistentFolder = dataDir;
    settings.seed = seed;
    Engine::Initialize(settings);
    Engine::Application::set_version(KESTROVA_VERSION);
    Engine::Application::set_internetReachability(offline ? Engine::NetworkReachability::NotReachable
                                                          : Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    RegisterAppTypes();
    Store::RegisterStoreTypes();
    RegisterStartupTypes();
    std::printf("kestrova %s: content %s, data %s, seed %u\n", Engine::Application::version().c_str(),
                contentDir.c_str(), dataDir.c_str(), seed);

    auto loaded = Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
        std::printf("scene loaded: %s (%d root objects)\n", scene.name().c_str(), scene.rootCount());
    });
    const bool configCached = std::filesystem::exists(std::filesystem::path(dataDir) / "config.bin");
    Runner::RoadReport road([](const std::string& line) { std::printf("%s\n", line.c_str()); }, configCached);
    if (!Engine::SceneManager::LoadScene(startScene)) {
        Engine::Debug::RemoveSink(sink);
        return 1;
    }
    const float frame = 1.0f / static_cast<float>(fps);
    const int firstFrame = Engine::Time::frameCount();
    if (!scriptPath.empty()) {
        std::ifstream in(scriptPath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "kestrova: cannot read the script %s\n", scriptPath.c_str());
            Engine::Reset();
            Engine::Debug::RemoveSink(sink);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const std::string name = std::filesystem::path(scriptPath).filename().string();
        Engine::UI::ScriptResult r = Engine::UI::RunScript(
            text.str(), name, frame, [](const std::string& step) { std::printf("script: %s\n", step.c_str()); });
        std::printf("script %s: %d steps, %d refused presses, %d failures\n", name.c_str(), r.steps, r.refusals, r.failures);
    }
    int frames = Engine::Time::frameCount() - firstFrame;
    while (Engine::Time::realtimeSinceStartup() + 1e-6 < seconds && !Engine::IsQuitting()) {
        Engine::Step(frame);
        road.Poll();
        ++frames;
    }
    std::printf("played %d frames, %.2f s of game time; %d error lines\n", frames, Engine::Time::time(), errors);
    Engine::Reset();
    Engine::Debug::RemoveSink(sink);
    return errors == 0 ? 0 : 2;
}
