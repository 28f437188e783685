#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "tests/support/log_capture.hpp"

namespace {

// Starts the capture before each test and checks it after the test body, while failures still count.
class LogCheckListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { TestSupport::LogCapture::Get().BeginTest(); }
    // End-of-test listeners run in reverse order, so this check runs before the result is printed.
    void OnTestEnd(const ::testing::TestInfo&) override { TestSupport::LogCapture::Get().EndTest(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests that read local time without a fake clock read it in UTC, whatever the machine's zone.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LogCheckListener);
    return RUN_ALL_TESTS();
}
