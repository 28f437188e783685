// The runner's frames on the wall clock, on a clock the test moves: each frame ends no earlier than its
// place in the schedule, late frames are made up without waits, and a long hitch is not made up at all.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/frame_pacer.hpp"

namespace {

using Runner::FramePacer;
using namespace std::chrono_literals;

// A clock that moves only when a frame takes time or the pacer waits; the waits are recorded as offsets
// from the start.
struct SteppedClock {
    FramePacer::Clock::time_point start{};
    FramePacer::Clock::time_point now{};
    std::vector<FramePacer::Clock::duration> waitsUntil;

    FramePacer Pacer(double fps) {
        return FramePacer(
            fps, [this] { return now; },
            [this](FramePacer::Clock::time_point until) {
                waitsUntil.push_back(until - start);
                now = until;
            });
    }
    // A frame whose own work takes `work`, then its end.
    void Frame(FramePacer& pacer, FramePacer::Clock::duration work = 0ms) {
        now += work;
        pacer.FrameEnded();
    }
};

constexpr auto kTolerance = 1us;  // the schedule is computed in floating point

void ExpectNear(FramePacer::Clock::duration actual, FramePacer::Clock::duration expected) {
    EXPECT_LE(actual > expected ? actual - expected : expected - actual, kTolerance)
        << std::chrono::duration<double>(actual).count() << " s, expected "
        << std::chrono::duration<double>(expected).count() << " s";
}

TEST(FramePacerTest, QuickFramesEachEndAtTheirPlaceInTheSchedule) {
    SteppedClock clock;
    FramePacer pacer = clock.Pacer(20);
    for (int i = 0; i < 4; ++i) clock.Frame(pacer, 5ms);
    ASSERT_EQ(clock.waitsUntil.size(), 4u);
    for (int i = 0; i < 4; ++i) ExpectNear(clock.waitsUntil[i], (i + 1) * 50ms);
}

TEST(FramePacerTest, ALateFrameIsMadeUpByTheNextFramesRunningWithoutAWait) {
    SteppedClock clock;
    FramePacer pacer = clock.Pacer(20);
    clock.Frame(pacer);        // waits until 50 ms
    clock.Frame(pacer, 120ms); // ends at 170 ms, due at 100 ms: no wait
    clock.Frame(pacer);        // due at 150 ms, already past: no wait
    clock.Frame(pacer);        // due at 200 ms: waits, back on the first schedule
    ASSERT_EQ(clock.waitsUntil.size(), 2u);
    ExpectNear(clock.waitsUntil[0], 50ms);
    ExpectNear(clock.waitsUntil[1], 200ms);
}

TEST(FramePacerTest, AHitchLongerThanTheLagLimitStartsTheScheduleAgainRatherThanBurstingFrames) {
    SteppedClock clock;
    FramePacer pacer = clock.Pacer(20);
    clock.Frame(pacer);  // waits until 50 ms
    const auto hitch = FramePacer::kMaxLag + 2s;
    clock.Frame(pacer, hitch);  // ends at 50 ms + hitch: the schedule begins again there
    clock.Frame(pacer);
    clock.Frame(pacer);
    ASSERT_EQ(clock.waitsUntil.size(), 3u);
    ExpectNear(clock.waitsUntil[1], 50ms + hitch + 50ms);
    ExpectNear(clock.waitsUntil[2], 50ms + hitch + 100ms);
}

}  // namespace
