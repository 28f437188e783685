#pragma once
// Starts the built runner as a player's shell would and keeps what it printed (stderr with stdout) and
// how it ended; makes the content folders the runs play.
#include <filesystem>
#include <string>
#include <vector>

namespace RunnerTest {

struct RunResult {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string output;

    bool Has(const std::string& text) const { return output.find(text) != std::string::npos; }
};

// Runs the runner with `arguments`, each passed as one word, and waits for it to end.
RunResult RunKestrova(const std::vector<std::string>& arguments);

// A copy of the shipped content at `folder` (made on the first call) whose remote configuration setting
// `field` (of content/resources/RemoteConfigData.json) is `value`.
std::filesystem::path ContentWithConfigSetting(const std::filesystem::path& folder, const std::string& field,
                                               const std::string& value);

// A copy of the shipped content at `folder` (made on the first call) whose tournament runs last
// `seconds` instead of the shipped minute and a half, so a runner test kept to the wall clock plays a
// run in a few seconds of real time.
std::filesystem::path ContentWithTournamentRunSeconds(const std::filesystem::path& folder, int seconds);

}  // namespace RunnerTest
