#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/app/system_info.hpp"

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
    Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::set_version("2.4.1");
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::quitExitCode(), 3);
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
    const std::string id = Engine::SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_GT(Engine::SystemInfo::systemMemorySize(), 0);
    Engine::SystemInfo::set_deviceUniqueIdentifier("n/a");
    EXPECT_EQ(Engine::SystemInfo::deviceUniqueIdentifier(), "n/a");
    Engine::SystemInfo::ResetForTests();
    EXPECT_EQ(Engine::SystemInfo::deviceUniqueIdentifier(), id);
}
