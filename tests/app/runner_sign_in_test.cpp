// The runner's sign-in switch, end to end: the shipped hub template keeps the game-services sign-in off,
// so a run signs nobody in; with `--sign-in` the device's game service signs its player in at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/runner_process.hpp"
#include "tests/support/engine_driver.hpp"

namespace fs = std::filesystem;

namespace {

using RunnerTest::RunResult;

class RunnerSignInTest : public TestSupport::EngineTest {};

TEST_F(RunnerSignInTest, OnlyTheSwitchSignsTheDevicesPlayerIn) {
    struct Case {
        const char* name;
        bool signIn;
    };
    for (const Case c : {Case{"shipped", false}, Case{"signed-in", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments{"--data-dir", (dataDir() / c.name).string(), "--seconds", "5"};
        if (c.signIn) arguments.push_back("--sign-in");
        const RunResult run = RunnerTest::RunKestrova(arguments);
        SCOPED_TRACE(run.output);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.Has("; 0 error lines"));
        EXPECT_EQ(run.Has("Login Success With User Player"), c.signIn);
    }
}

}  // namespace
