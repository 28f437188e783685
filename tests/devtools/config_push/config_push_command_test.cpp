/*
 * Checks how the push tool turns its arguments into one operation and a content folder, or into a
 * refusal with an exact message. ParseCommand() fills a command that the caller has already given
 * a default folder, and Usage() has to offer the same single operations that the parser accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/config_push/config_push_command.hpp"

namespace {

TEST(ConfigPushCommandTest, ChoosesOneOperationOfferedAloneOrRefusesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* operation;  // nullptr: refused
        const char* error;
    };
    // Refusals tell two cases apart: an operation that exists but may run only within --all, such
    // as PushBuyPanel, and a name that does not exist at all. Giving --all twice is refused like
    // any second operation, and a content folder alone is not enough.
    const std::vector<Case> cases = {
        {{"--all"}, "PublishConfig", ""},
        {{"--push", "PublishConfig"}, "PublishConfig", ""},
        {{"--push", "PushWeaponSale"}, "PushWeaponSale", ""},
        {{"--push", "PushOneTimeOffer"}, "PushOneTimeOffer", ""},
        {{"--push", "PushVideoBonus"}, "PushVideoBonus", ""},
        {{"--push", "PushStartupBanner"}, "PushStartupBanner", ""},
        {{"--push", "PushDailyObjectives"}, "PushDailyObjectives", ""},
        {{"--push", "PushPricingTest"}, "PushPricingTest", ""},
        {{"--content", "/tmp/c", "--all"}, "PublishConfig", ""},
        {{"--push", "PushBuyPanel"}, nullptr, "\"PushBuyPanel\" is published only within --all"},
        {{"--push", "PublishSpecialPage"}, nullptr, "\"PublishSpecialPage\" is published only within --all"},
        {{"--push", "PushEverything"}, nullptr, "no operation \"PushEverything\""},
        {{"--push"}, nullptr, "--push needs a value"},
        {{"--content"}, nullptr, "--content needs a value"},
        {{}, nullptr, "give --all or --push OPERATION"},
        {{"--content", "/tmp/c"}, nullptr, "give --all or --push OPERATION"},
        {{"--all", "--push", "PushVideoBonus"}, nullptr, "give one operation only"},
        {{"--all", "--all"}, nullptr, "give one operation only"},
        {{"--everything"}, nullptr, "unknown argument \"--everything\""},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        ConfigPush::Command command;
        command.contentFolder = "shipped";
        std::string error;
        bool ok = ConfigPush::ParseCommand(c.args, command, error);
        if (c.operation) {
            // The parse must succeed and set the operation before its name is read; the error text
            // is printed if it does not.
            ASSERT_TRUE(ok) << error;
            ASSERT_NE(command.operation, nullptr);
            EXPECT_STREQ(command.operation->name, c.operation);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error, c.error);
        }
    }
}

TEST(ConfigPushCommandTest, KeepsTheGivenContentFolderOrTheDefault) {
    ConfigPush::Command command;
    command.contentFolder = "shipped";
    std::string error;
    ASSERT_TRUE(ConfigPush::ParseCommand({"--all"}, command, error));
    EXPECT_EQ(command.contentFolder, "shipped");
    // Here the folder follows --all, while the table above puts it first, so both orders are
    // covered.
    ASSERT_TRUE(ConfigPush::ParseCommand({"--all", "--content", "/operator/content"}, command, error));
    EXPECT_EQ(command.contentFolder, "/operator/content");
}

TEST(ConfigPushCommandTest, UsageListsOnlyTheOperationsOfferedAlone) {
    std::string usage = ConfigPush::Usage();
    EXPECT_NE(usage.find("PushWeaponSale"), std::string::npos);
    EXPECT_NE(usage.find("PushPricingTest"), std::string::npos);
    // These two exist as operations but are refused after --push, so the usage text must not offer
    // them.
    EXPECT_EQ(usage.find("PushBuyPanel"), std::string::npos);
    EXPECT_EQ(usage.find("PublishSpecialPage"), std::string::npos);
}

}  // namespace
