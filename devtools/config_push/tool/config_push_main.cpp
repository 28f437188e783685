// config_push: the operator's command line that publishes the authored settings records
// (AllConfigSettings) to the remote configuration. Exits 0 when every upload it started succeeded, 1 when
// any logged an error (the others still ran), 2 for a bad command line or a missing asset.
#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "devtools/config_push/all_config_settings.hpp"
#include "devtools/config_push/config_push_command.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"

int main(int argc, char** argv) {
    ConfigPush::Command command;
    command.contentFolder = KESTROVA_CONTENT_DIR;
    std::string error;
    if (!ConfigPush::ParseCommand(std::vector<std::string>(argv + 1, argv + argc), command, error)) {
        std::fprintf(stderr, "config_push: %s\n%s", error.c_str(), ConfigPush::Usage().c_str());
        return 2;
    }
    if (command.help) {
        std::printf("%s", ConfigPush::Usage().c_str());
        return 0;
    }

    // The engine wants a persistent folder; nothing of the player's is touched, so a fresh one is used.
    std::error_code ec;
    std::filesystem::path scratch = std::filesystem::temp_directory_path(ec) / "config_push";
    std::string suffix = std::to_string(static_cast<long>(::getpid()));
    scratch += "-" + suffix;
    std::filesystem::create_directories(scratch, ec);
    if (ec) {
        std::fprintf(stderr, "config_push: cannot create %s: %s\n", scratch.c_str(), ec.message().c_str());
        return 2;
    }

    int errors = 0;
    int sink = Engine::Debug::AddSink([&errors](const Engine::LogEntry& e) {
        bool bad = e.type == Engine::LogType::Error || e.type == Engine::LogType::Exception;
        if (bad) ++errors;
        std::fprintf(bad ? stderr : stdout, "[%s] %s\n", Engine::Debug::TypeName(e.type), e.message.c_str());
    });
    Engine::Settings settings;
    settings.contentFolder = command.contentFolder;
    settings.persistentFolder = scratch.string();
    Engine::Initialize(settings);

    int status = 0;
    if (const AllConfigSettings* asset = AllConfigSettings::LoadAsset()) {
        (asset->*command.operation->run)();
        status = errors ? 1 : 0;
    } else {
        std::fprintf(stderr, "config_push: no AllConfigSettings asset in %s\n", command.contentFolder.c_str());
        status = 2;
    }

    Engine::Reset();
    Engine::Debug::RemoveSink(sink);
    std::filesystem::remove_all(scratch, ec);
    return status;
}
