/*
 * Checks when queued service callbacks run: in the order posted, on a frame after the post, and
 * ahead of component updates. A callback may name an owner, and it is dropped if that owner is
 * gone when its turn comes. Timed posts wait for their moment and can be cancelled by tag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "harness/AppRun.h"
#include "platform/core/Component.h"
#include "platform/services/ServiceQueue.h"

namespace {

using ServiceQueueTest = AppRun;

TEST_F(ServiceQueueTest, DeliversAtStepTwoInPostOrderAndNeverInsideThePost) {
    std::vector<int> got;
    ServiceQueue::Post([&] { got.push_back(1); });
    ServiceQueue::Post([&] {
        got.push_back(2);
        ServiceQueue::Post([&] { got.push_back(3); });  // posted while delivering: next frame
    });
    EXPECT_TRUE(got.empty());
    RunFrames(1);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    RunFrames(1);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
}

struct Watcher : Component {
    int updates = 0;
    // Minus one stands for not delivered, so a delivery before the first update, which stores 0,
    // can be told apart.
    int deliveredAtUpdate = -1;
    void Update() override { ++updates; }
};

TEST_F(ServiceQueueTest, RunsBeforeUpdateAndDropsCallbacksOfDeadOwners) {
    auto* w = world().CreateObject("w")->AddComponent<Watcher>();
    auto* dead = world().CreateObject("dead")->AddComponent<Watcher>();
    ServiceQueue::Post([w] { w->deliveredAtUpdate = w->updates; }, w);
    bool deadCalled = false;
    ServiceQueue::Post([&] { deadCalled = true; }, dead);
    world().Destroy(dead->gameObject());
    RunFrames(1);  // the destroy lands at the end of frame 1, after the delivery...
    EXPECT_TRUE(deadCalled);
    EXPECT_EQ(w->deliveredAtUpdate, 0);  // ...which came before the first Update

    auto* gone = world().CreateObject("gone")->AddComponent<Watcher>();
    bool goneCalled = false;
    // At 60 frames a second 0.05 s takes three frames, but the owner goes at the end of the first.
    // Six frames run well past the due time, so silence means the callback was dropped.
    ServiceQueue::PostAt(0.05, [&] { goneCalled = true; }, gone);
    world().Destroy(gone->gameObject());
    RunFrames(6);
    EXPECT_FALSE(goneCalled);
}

TEST_F(ServiceQueueTest, TimedPostWaitsForItsTimeAndTagsCancel) {
    int fired = 0;
    ServiceQueue::PostAt(0.1, [&] { ++fired; });
    // Had the cancel failed, this would add 10 within the five frames below, so the zero checked
    // there covers both posts.
    ServiceQueue::PostTagged(7, 0.05, [&] { fired += 10; });
    ServiceQueue::Cancel(7);
    RunFrames(5);  // 0.083 s
    EXPECT_EQ(fired, 0);
    RunFrames(1);  // 0.1 s
    EXPECT_EQ(fired, 1);
}

}  // namespace
