/*
 * Pins down which static state of Application and SystemInfo outlives a run. The values are shared
 * by the whole process, so each test calls ResetForTests before it sets anything. Two resets of
 * different reach are compared: ResetForTests brings back the defaults, while Engine::Reset clears
 * what a run asked for and keeps the facts set at boot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/app/system_info.hpp"
#include "engine/runtime/runtime.hpp"

using Engine::Application;

TEST(Application, QuitAndOpenUrlAreRecordedForTheFrameLoopAndResetClearsThem) {
    Application::ResetForTests();
    EXPECT_EQ(Application::platform(), Engine::RuntimePlatform::Android);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::internetReachability(), Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(Application::quitRequested());

    Application::OpenURL("https://example.invalid/a");
    Application::OpenURL("market://details?id=x");
    Application::Quit(3);
    // Moved off its default so that the check after ResetForTests can tell a restored value from
    // one that was never changed.
    Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::set_version("2.4.1");
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::quitExitCode(), 3);
    // Comparing the whole vector checks the order and the count as well as the texts.
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://example.invalid/a", "market://details?id=x"}));
    EXPECT_EQ(Application::version(), "2.4.1");

    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::quitRequested());
    Application::ResetForTests();
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::internetReachability(), Engine::NetworkReachability::NotReachable);
}

TEST(SystemInfo, DefaultsAreFixedSoRunsRepeatAndSettersOverrideThem) {
    Engine::SystemInfo::ResetForTests();
    // Kept for the last check: an identifier drawn at random on each reset would fail there.
    const std::string id = Engine::SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // npos means no character outside the set was found, so with the size check this is 32
    // lowercase hex digits.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_GT(Engine::SystemInfo::systemMemorySize(), 0);
    // Not hex and not 32 long: the setter takes the text as it is.
    Engine::SystemInfo::set_deviceUniqueIdentifier("n/a");
    EXPECT_EQ(Engine::SystemInfo::deviceUniqueIdentifier(), "n/a");
    Engine::SystemInfo::ResetForTests();
    EXPECT_EQ(Engine::SystemInfo::deviceUniqueIdentifier(), id);
}

TEST(Application, AnEngineResetForgetsWhatTheRunAskedAndKeepsTheFactsBootCodeSet) {
    Application::ResetForTests();
    Engine::SystemInfo::ResetForTests();
    // Facts, as boot code sets them before Engine::Initialize (which resets first).
    Application::set_version("3.1.4");
    // Differs from the Android default, so a platform lost in the reset would show.
    Application::set_platform(Engine::RuntimePlatform::IPhonePlayer);
    Application::set_internetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Application::set_persistentDataPath("/data/run");
    Engine::SystemInfo::set_deviceUniqueIdentifier("0123456789abcdef0123456789abcdef");
    // Requests of the run.
    Application::Quit(2);
    Application::OpenURL("https://example.invalid/rate");
    Application::set_targetFrameRate(30);
    Application::set_isFocused(false);

    Engine::Reset();

    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Application::quitExitCode(), 0);
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_TRUE(Application::isFocused());

    EXPECT_EQ(Application::version(), "3.1.4");
    EXPECT_EQ(Application::platform(), Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Application::internetReachability(), Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Application::persistentDataPath(), "/data/run");
    EXPECT_EQ(Engine::SystemInfo::deviceUniqueIdentifier(), "0123456789abcdef0123456789abcdef");
    // The facts survive Engine::Reset, so without these two calls they would leak into later tests
    // of the process.
    Application::ResetForTests();
    Engine::SystemInfo::ResetForTests();
}
