/*
 * Runs the runner through a shell pipe and prepares the content folders it plays. Each argument is
 * quoted before the command is joined, so the shell hands it over as one word. The content
 * functions edit one JSON file inside a copy of the shipped content and return the folder for the
 * caller to pass on.
 */
#include "tests/app/runner_process.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace RunnerTest {
namespace {

// The word in single quotes, its own single quotes closed, escaped and reopened.
std::string Quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        // A quote cannot be escaped inside single quotes, so it's becomes 'it'\''s'.
        if (c == '\'') out.append("'\\''");
        else out.push_back(c);
    }
    out.push_back('\'');
    return out;
}

}  // namespace

RunResult RunKestrova(const std::vector<std::string>& arguments) {
    std::string command = Quoted(KESTROVA_RUNNER);
    for (const std::string& a : arguments) {
        command.push_back(' ');
        command.append(Quoted(a));
    }
    command.append(" 2>&1");
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    // When no pipe opens, the result keeps status -1 and empty output.
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    // The loop above has read to the end of the output, so the runner cannot block on a full pipe
    // while this waits.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

namespace {

// A copy of the shipped content at `folder`, made on the first call.
void CopyContentOnce(const std::filesystem::path& folder) {
    // An existing folder is reused with its earlier edits, so settings made by successive calls
    // add up.
    if (!std::filesystem::exists(folder))
        std::filesystem::copy(KESTROVA_CONTENT_DIR, folder, std::filesystem::copy_options::recursive);
}

}  // namespace

std::filesystem::path ContentWithConfigSetting(const std::filesystem::path& folder, const std::string& field,
                                               const std::string& value) {
    namespace fs = std::filesystem;
    CopyContentOnce(folder);
    const fs::path asset = folder / "resources" / "RemoteConfigData.json";
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(asset));
    settings["fields"][field] = value;
    std::ofstream(asset, std::ios::trunc) << settings.dump(2);
    return folder;
}

std::filesystem::path ContentWithTournamentRunSeconds(const std::filesystem::path& folder, int seconds) {
    namespace fs = std::filesystem;
    CopyContentOnce(folder);
    const fs::path asset = folder / "resources" / "App.json";
    nlohmann::json app = nlohmann::json::parse(std::ifstream(asset));
    // The manager is a component of the template's root object.
    bool found = false;
    for (nlohmann::json& component : app["object"]["components"])
        if (component.value("type", "") == "TournamentManager") {
            component["fields"]["_tournamentLevelTimeDuration"] = seconds;
            found = true;
        }
    // Thrown before the file is opened for writing, so the copy stays as it was.
    if (!found) throw std::runtime_error("the hub template holds no tournament manager");
    std::ofstream(asset, std::ios::trunc) << app.dump(2);
    return folder;
}

}  // namespace RunnerTest
