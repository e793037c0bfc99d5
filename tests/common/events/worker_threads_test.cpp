// Work handed to worker threads comes back to the main thread, through the dispatcher and the message bus.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "common/events/event_system.h"
#include "common/events/loom.h"
#include "support/engine_test.h"

using namespace Quorvane;
using OstraCommon::Utils::Loom;

namespace {

// Counted is broadcast with false and OnMain with true; the test requires the main thread only for
// listeners of the second.
enum class Heard { Counted = 7, OnMain = 8 };

// The bus holds its dispatcher shared; the engine owns this one.
std::shared_ptr<Utils::ILoom> Borrowed(Loom* loom) {
    // An empty owner plus a raw pointer makes a shared pointer with no count, so dropping it never
    // deletes the loom.
    return {std::shared_ptr<void>(), loom};
}

}  // namespace

using WorkerThreads = EngineTest;

TEST_F(WorkerThreads, HandTheirResultsToTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    Utils::EventSystem::loom = Borrowed(Loom::Current());

    // Workers may raise this at the same time, so it is atomic; the vectors have no lock and rely
    // on main-thread callbacks.
    std::atomic<int> counted = 0;
    std::vector<int> done, announced;
    bool allOnMain = true;
    const Delegate<void(int)> count = [&](int) { ++counted; };
    const Delegate<void(int)> announce = [&](int job) {
        allOnMain &= std::this_thread::get_id() == mainThread;
        announced.push_back(job);
    };
    Utils::EventSystem::AddListener(Heard::Counted, count);
    Utils::EventSystem::AddListener(Heard::OnMain, announce);

    constexpr int Jobs = 3 * Loom::maxThreads;
    for (int job = 0; job < Jobs; ++job) {
        // The job number is copied because the loop goes on changing it; all else is held by
        // reference and must outlive the jobs.
        Loom::RunAsync([&, job] {
            Utils::EventSystem::Broadcast(Heard::Counted, false, job);
            Utils::EventSystem::Broadcast(Heard::OnMain, true, job);
            Loom::QueueOnMainThread([&, job] {
                allOnMain &= std::this_thread::get_id() == mainThread;
                done.push_back(job);
            });
            // Thrown after all three reports, so job 0 still counts towards each total.
            if (job == 0) throw std::runtime_error("a failed job is swallowed");
        });
    }
    for (int frame = 0; frame < 600 && (std::ssize(done) < Jobs || std::ssize(announced) < Jobs); ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(counted, Jobs);
    EXPECT_THAT(done, testing::SizeIs(Jobs));
    EXPECT_THAT(announced, testing::SizeIs(Jobs));
    EXPECT_TRUE(allOnMain);

    // The delegates refer to locals of this test, so they must leave the bus before it returns.
    Utils::EventSystem::RemoveListener(Heard::Counted, count);
    Utils::EventSystem::RemoveListener(Heard::OnMain, announce);
    Utils::EventSystem::loom = nullptr;
}
