#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/network/dispatch_queue.hpp"
#include "tests/support/log_capture.hpp"

using HVFramework::Network::HttpClient::Core::DispatchQueue;

TEST(HttpDispatchQueue, RunsEveryActionOnTheDrainingThreadInArrivalOrderPerProducer) {
    DispatchQueue queue;
    constexpr int kProducers = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kProducers);
    std::vector<std::thread::id> threads;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i)
                queue.Enqueue([&, p, i] {
                    seen[p].push_back(i);
                    threads.push_back(std::this_thread::get_id());
                });
        });
    std::size_t run = 0;
    while (run < kProducers * kEach) run += queue.Drain();  // drains while producers still enqueue
    for (auto& t : producers) t.join();
    run += queue.Drain();
    EXPECT_EQ(run, static_cast<std::size_t>(kProducers * kEach));
    for (auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(list[i], i);
    }
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(HttpDispatchQueue, AnActionQueuedByTheDrainingThreadRunsInTheSameDrainOneFromAnotherThreadInTheNext) {
    DispatchQueue queue;
    std::vector<std::string> order;
    queue.Enqueue([&] {
        order.push_back("first");
        queue.Enqueue([&] { order.push_back("from the main thread"); });
        std::thread([&] { queue.Enqueue([&] { order.push_back("from a pool thread"); }); }).join();
    });
    queue.Enqueue([&] { order.push_back("second"); });

    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "from the main thread"}));
    EXPECT_EQ(queue.Count(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(order.back(), "from a pool thread");
}

TEST(HttpDispatchQueue, AThrowingActionLeavesTheQueueUnlockedAndTheRestForTheNextDrain) {
    DispatchQueue queue;
    std::vector<std::string> order;
    queue.Enqueue([&] { order.push_back("a"); });
    queue.Enqueue([&] { throw std::runtime_error("callback failed"); });
    queue.Enqueue([&] { order.push_back("c"); });

    EXPECT_THROW(queue.Drain(), std::runtime_error);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));

    // A pool thread can still enqueue: the lock was not left held.
    auto enqueued = std::async(std::launch::async, [&] { queue.Enqueue([&] { order.push_back("d"); }); });
    ASSERT_EQ(enqueued.wait_for(std::chrono::seconds(5)), std::future_status::ready);

    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "d"}));
}

TEST(HttpDispatchQueue, ADrainCalledFromInsideAnActionDoesNothing) {
    DispatchQueue queue;
    std::vector<int> order;
    std::size_t nested = 99;
    queue.Enqueue([&] {
        order.push_back(1);
        nested = queue.Drain();
    });
    queue.Enqueue([&] { order.push_back(2); });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(nested, 0u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(HttpDispatchQueue, ActionsThatKeepQueueingActionsStopAtTheCapWithAWarning) {
    DispatchQueue queue;
    std::function<void()> again = [&] { queue.Enqueue(again); };
    queue.Enqueue(again);
    TestSupport::ExpectWarning("reports in one frame");
    EXPECT_EQ(queue.Drain(), DispatchQueue::kMaxActionsPerDrain);
    EXPECT_EQ(queue.Count(), 1u);
}

TEST(HttpDispatchQueue, ClearDropsWhatIsQueuedAndLaterReportsOfTheEarlierRunAreDroppedOnTheDrainingThread) {
    DispatchQueue queue;
    std::vector<std::string> ran;
    std::thread::id releasedOn;
    // Tells on which thread an action's captures are released.
    auto releaseWitness = [&] { return std::shared_ptr<int>(new int(0), [&](int* p) { releasedOn = std::this_thread::get_id(); delete p; }); };

    const DispatchQueue::RunId earlier = queue.CurrentRun();
    queue.Enqueue([&] { ran.push_back("queued before the clear"); });
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_NE(queue.CurrentRun(), earlier);

    std::thread([&, witness = releaseWitness()]() mutable {
        queue.Enqueue(earlier, [&, witness = std::move(witness)] { ran.push_back("late report of the earlier run"); });
    }).join();
    queue.Enqueue([&] { ran.push_back("of this run"); });
    queue.Enqueue(queue.CurrentRun(), [&] { ran.push_back("stamped with this run"); });
    EXPECT_EQ(queue.Drain(), 2u) << "dropped actions do not count as run";
    EXPECT_EQ(ran, (std::vector<std::string>{"of this run", "stamped with this run"}));
    EXPECT_EQ(releasedOn, std::this_thread::get_id());
}

TEST(HttpDispatchQueue, AClearFromInsideAnActionEndsTheDrainAndLeavesTheQueueUsable) {
    DispatchQueue queue;
    std::vector<std::string> ran;
    queue.Enqueue([&] {
        ran.push_back("clears");
        queue.Clear();
    });
    queue.Enqueue([&] { ran.push_back("dropped"); });
    EXPECT_EQ(queue.Drain(), 1u);
    queue.Enqueue([&] { ran.push_back("next run"); });
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<std::string>{"clears", "next run"}));
}
