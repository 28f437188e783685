#pragma once
// Keeps the runner's fixed-step frames on the wall clock, as a phone's frames are: after the n-th frame
// it waits until n frame periods have passed since the schedule began, so game time follows real time
// and servers, time-outs and stall checks see the seconds they would on a device.
//
// A frame that ran late is made up by the next frames running without a wait. A hitch longer than
// kMaxLag (a stopped process, a debugger) is not made up with a burst of frames: the schedule starts
// again from then, and game time stays behind real time by the hitch, as on a device that froze.
//
// The clock is a monotonic one, not the platform's date clock: the player may set the date, and frame
// pacing must neither stop nor race when they do. Both the clock and the wait are given, so tests pace
// without waiting.
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>

namespace Runner {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using WaitUntil = std::function<void(Clock::time_point)>;

    static constexpr std::chrono::milliseconds kMaxLag{250};

    // `framesPerSecond` above 0; the schedule begins now.
    explicit FramePacer(
        double framesPerSecond, Now now = [] { return Clock::now(); },
        WaitUntil wait = [](Clock::time_point until) { std::this_thread::sleep_until(until); })
        : _framesPerSecond(framesPerSecond), _now(std::move(now)), _wait(std::move(wait)), _start(_now()) {}

    // At the end of every frame.
    void FrameEnded() {
        ++_frames;
        const Clock::time_point due =
            _start + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(static_cast<double>(_frames) / _framesPerSecond));
        const Clock::time_point now = _now();
        if (now - due > kMaxLag) {
            _start = now;
            _frames = 0;
        } else if (due > now) {
            _wait(due);
        }
    }

private:
    double _framesPerSecond;
    Now _now;
    WaitUntil _wait;
    Clock::time_point _start;
    std::int64_t _frames = 0;
};

}  // namespace Runner
