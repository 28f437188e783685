/*
 * Checks text formatting on its own and then the lookup of texts by key in per-language JSON
 * files. The fixture registers an in-memory content source and each test fills it afterwards,
 * which works because the texts are not loaded when the source is added. A missing key falls back
 * to the key itself, and such faults are reported through the log, where the tests count or
 * announce the expected lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/localization/localization.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;

namespace {

struct FormatCase {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(TextFormatTest, PlaceholderSpecifiers) {
    // D3 pads the digits and not the sign, so -5 gives -005; -0.004 rounds to zero and loses its
    // sign; P1 multiplies by 100 first, so 0.1234 gives 12.3%; 2.25 with F1 rounds its half away
    // from zero to 2.3. In a pattern with semicolons the sections serve positive, negative and
    // zero values in that order.
    const std::vector<FormatCase> cases = {
        {"{0}", {7}, "7"},
        {"{0} of {1}", {"three", 5}, "three of 5"},
        {"{1}{0}", {"a", "b"}, "ba"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {2.5}, "2.5"},
        {"{0:D2}", {7}, "07"},
        {"{0:D2}", {123}, "123"},
        {"{0:D3}", {-5}, "-005"},
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:0.00}", {2.0f}, "2.00"},
        {"{0:0.00}", {-0.004}, "0.00"},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:#,0}", {1234567}, "1,234,567"},
        {"{0:00}:{1:00}", {4, 9}, "04:09"},
        {"{0:N0}", {12345.6}, "12,346"},
        {"{0:N2}", {-1234.5}, "-1,234.50"},
        {"{0:N0}", {999}, "999"},
        {"{0:P0}", {0.25}, "25%"},
        {"{0:P1}", {0.1234}, "12.3%"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:0%}", {0.5}, "50%"},
        {"{0:+#;-#;zero}", {5}, "+5"},
        {"{0:+#;-#;zero}", {-5}, "-5"},
        {"{0:+#;-#;zero}", {0}, "zero"},
        {"{0:0.0' m'}", {12.34}, "12.3 m"},
        {"{{0}} {0}", {1}, "{0} 1"},
        // Authoring faults keep the text as written instead of losing it.
        {"{1} left", {1}, "{1} left"},
        {"{x}", {1}, "{x}"},
        {"open {0", {1}, "open {0"},
        {"{0:D2}", {"text"}, "text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.pattern, std::span<const FormatArg>(c.args)), c.expected) << c.pattern;
}

class LocalizationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // An override does not run the base set-up by itself, so it is called here before the
        // source is added.
        EngineTest::SetUp();
        source = std::make_shared<MemorySource>();
        Content::AddSource(source, 10);
    }
    std::shared_ptr<MemorySource> source;
};

TEST_F(LocalizationTest, KeysGiveTextsAndFormatsOfTheCurrentLanguage) {
    source->Set("localization/English.json", R"({"Play": "PLAY", "Reward": "REWARD {0:N0}"})");
    source->Set("localization/French.json", R"({"Play": "JOUER"})");
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Localization::Get("Play"), "PLAY");
    EXPECT_EQ(Localization::Format("Reward", {15000}), "REWARD 15,000");
    EXPECT_TRUE(Localization::SetLanguage("French"));
    EXPECT_EQ(Localization::Get("Play"), "JOUER");
    // French has no Reward, and English is not used to fill the gap.
    EXPECT_FALSE(Localization::Has("Reward"));
    // The next run starts again from English.
    Engine::Reset();
    EXPECT_EQ(Localization::language(), "English");
}

TEST_F(LocalizationTest, MissingKeyGivesTheKeyAndWarnsOncePerKey) {
    source->Set("localization/English.json", R"({"Play": "PLAY"})");
    auto& log = TestSupport::LogCapture::Get();
    // TryGet reports a missing key by its result and logs nothing.
    EXPECT_EQ(Localization::TryGet("ItemTitle"), std::nullopt);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    EXPECT_EQ(Localization::Get("Missing"), "Missing");
    EXPECT_EQ(Localization::Get("Missing"), "Missing");
    EXPECT_EQ(Localization::Get("Other"), "Other");
    // Two warnings for three failed Gets: the repeated "Missing" is reported once.
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"Missing\""));
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"Other\""));
}

TEST_F(LocalizationTest, MalformedFilesAreErrorsNamingFileAndKeyAndTheRestLoads) {
    source->Set("localization/English.json", R"({"Play": "PLAY", "Count": 3, "Back": "BACK"})");
    // Announced before Get, because the bad entry is logged when that call loads the file.
    TestSupport::ExpectError("localization/English.json: the text of \"Count\" is not a string");
    EXPECT_EQ(Localization::Get("Back"), "BACK");
    EXPECT_EQ(Localization::Get("Play"), "PLAY");

    source->Set("localization/Broken.json", "{\"Play\": ");
    TestSupport::ExpectError("localization/Broken.json is not a JSON object");
    EXPECT_FALSE(Localization::SetLanguage("Broken"));
    TestSupport::ExpectError("no texts for the language \"Klingon\"");
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    // The failed switches have not kept the English texts, so Play is now a missing key.
    TestSupport::ExpectWarning("\"Play\"");
    EXPECT_EQ(Localization::Get("Play"), "Play");
}

}  // namespace
