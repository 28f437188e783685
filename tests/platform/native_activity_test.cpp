/*
 * Checks the recorder that takes quit and restart requests in place of a real platform activity.
 * Requests go through the current activity and come back as a list with kind, delay, sequence
 * number and the time of the current clock. The tests also fix which state an engine reset clears
 * and which it leaves. Activity, clock and built-in recorder are shared by the whole process, so
 * what a test changes has to be put back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.hpp"
#include "platform/clock.hpp"
#include "platform/native_activity.hpp"

using Platform::ActivityCall;
using Platform::RecordingNativeActivity;

namespace {

class NativeActivityTest : public ::testing::Test {
protected:
    // The recorder stamps its calls from the current clock, so a fake one makes the expected ticks
    // exact.
    void SetUp() override { Platform::SetCurrentClock(clock_); }
    void TearDown() override {
        // Null brings back the built-in activity, and below it the default clock, so nothing a
        // test installed stays in use.
        Platform::SetCurrentActivity(nullptr);
        Platform::SetCurrentClock(nullptr);
    }
    std::shared_ptr<Platform::FakeClock> clock_ = std::make_shared<Platform::FakeClock>();
};

}  // namespace

TEST_F(NativeActivityTest, TheRecordingActivityRecordsEachRequestInOrderWithItsTime) {
    auto activity = std::make_shared<RecordingNativeActivity>();
    Platform::SetCurrentActivity(activity);
    Platform::CurrentActivity().Restart(1.0f);
    // Moves time between the first and second request only, so the last two share a time stamp and
    // just their sequence numbers tell them apart.
    clock_->AdvanceSeconds(2);
    Platform::CurrentActivity().Quit();
    Platform::CurrentActivity().Restart(0.25f);

    struct Want {
        ActivityCall::Kind kind;
        float delay;
        std::int64_t sequence;
        std::int64_t ticks;
    };
    const std::int64_t t0 = Platform::FakeClock::kDefaultUtcTicks;
    // Numbers start at 1, and a quit carries a delay of 0. The clock starts at its default time
    // and has moved by two seconds for the later two rows.
    const Want want[] = {
        {ActivityCall::Kind::Restart, 1.0f, 1, t0},
        {ActivityCall::Kind::Quit, 0.0f, 2, t0 + 2 * Platform::TicksPerSecond},
        {ActivityCall::Kind::Restart, 0.25f, 3, t0 + 2 * Platform::TicksPerSecond},
    };
    ASSERT_EQ(activity->calls().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(activity->calls()[i].kind, want[i].kind) << i;
        EXPECT_EQ(activity->calls()[i].delaySeconds, want[i].delay) << i;
        EXPECT_EQ(activity->calls()[i].sequence, want[i].sequence) << i;
        EXPECT_EQ(activity->calls()[i].utcTicks, want[i].ticks) << i;
    }
    EXPECT_EQ(activity->QuitCount(), 1);
    EXPECT_EQ(activity->RestartCount(), 2);
    activity->Clear();
    // After a clear the numbering starts again, so this quit is number 1 and not 4.
    activity->Quit();
    EXPECT_EQ(activity->calls().front().sequence, 1);
}

TEST_F(NativeActivityTest, TheDefaultActivityIsTheBuiltInRecorderWithSettableLocale) {
    // Compares addresses: with nothing installed, the accessor hands out the built-in recorder
    // itself, so settings made on one are seen through the other.
    EXPECT_EQ(&Platform::CurrentActivity(), &Platform::DefaultRecordingActivity());
    RecordingNativeActivity& recorder = Platform::DefaultRecordingActivity();
    EXPECT_EQ(recorder.RegionCode(), "US");
    EXPECT_EQ(recorder.TimeZoneName(), "UTC");
    EXPECT_EQ(recorder.LanguageCode(), "en");
    recorder.SetRegionCode("FR");
    recorder.SetTimeZoneName("Europe/Paris");
    recorder.SetLanguageCode("fr");
    EXPECT_EQ(Platform::CurrentActivity().RegionCode(), "FR");
    EXPECT_EQ(Platform::CurrentActivity().TimeZoneName(), "Europe/Paris");
    EXPECT_EQ(Platform::CurrentActivity().LanguageCode(), "fr");
    // The built-in recorder outlives this test, so its locale goes back to the defaults that the
    // checks above rely on.
    recorder.SetRegionCode("US");
    recorder.SetTimeZoneName("UTC");
    recorder.SetLanguageCode("en");

    auto other = std::make_shared<RecordingNativeActivity>();
    Platform::SetCurrentActivity(other);
    EXPECT_EQ(&Platform::CurrentActivity(), other.get());
    Platform::SetCurrentActivity(nullptr);
    EXPECT_EQ(&Platform::CurrentActivity(), &Platform::DefaultRecordingActivity());
}

TEST_F(NativeActivityTest, AnEngineResetClearsTheBuiltInRecordersCallsAndKeepsWhatBootCodeInstalled) {
    // Changes both recorders before the reset, to show that it treats them differently: the
    // built-in one loses its calls but keeps its region, and the installed one keeps even its
    // calls.
    RecordingNativeActivity& builtIn = Platform::DefaultRecordingActivity();
    builtIn.Quit();
    builtIn.Restart(2.0f);
    builtIn.SetRegionCode("DE");
    auto installed = std::make_shared<RecordingNativeActivity>();
    installed->Quit();
    Platform::SetCurrentActivity(installed);

    Engine::Reset();

    EXPECT_TRUE(builtIn.calls().empty()) << "the calls belong to the run that made them";
    EXPECT_EQ(builtIn.RegionCode(), "DE") << "a locale fact of the device";
    EXPECT_EQ(&Platform::CurrentActivity(), installed.get()) << "the activity in use is configuration";
    EXPECT_EQ(installed->QuitCount(), 1) << "a stand-in the test made is the test's to clear";
    EXPECT_EQ(&Platform::CurrentClock(), clock_.get());
    builtIn.Quit();
    // The reset also restarts the numbering, otherwise this quit would be number 3.
    EXPECT_EQ(builtIn.calls().front().sequence, 1);
    // Neither the new call nor the region would go away by itself, since TearDown only swaps the
    // current activity and clock.
    builtIn.Clear();
    builtIn.SetRegionCode("US");
}
