/*
 * Subscribes recorders and lambdas to events and reads the calls made, and their order, from one
 * shared string. The cases change the list, or destroy the event itself, while a raise is walking
 * it.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Allocations.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

struct Recorder : Object {
    explicit Recorder(std::string& calls, char name) : calls(calls), name(name) {}
    void Note() { calls += name; }
    int Answer() {
        Note();
        return name;
    }

    std::string& calls;
    char name;
};

struct EventTest : testing::Test {
    // Declared first, so it is built before the recorders and the event and destroyed after them.
    Runtime runtime;
    std::string calls;
    Recorder a{calls, 'a'};
    Recorder b{calls, 'b'};
    Event<> event;
};

TEST_F(EventTest, UnsubscribingRemovesTheLastSubscriptionOfThatTargetAndFunction) {
    for (Recorder* recorder : {&a, &b, &a, &b}) event.Subscribe({recorder, &Recorder::Note});
    event.Unsubscribe({&a, &Recorder::Note});
    // Note was subscribed for b but Answer never was, so this removes nothing. Of a, b, a, b only
    // the second a has gone, which leaves "abb".
    event.Unsubscribe({&b, &Recorder::Answer});
    event.Raise();
    EXPECT_EQ(calls, "abb");
}

TEST_F(EventTest, ARaiseWalksTheListAsItWasWhenItBegan) {
    event.Subscribe([&] {
        event.Unsubscribe({&a, &Recorder::Note});
        event.Subscribe({&b, &Recorder::Note});
    });
    event.Subscribe({&a, &Recorder::Note});
    event.Raise();
    // The first raise still calls a, although it was just removed, and not yet b. In the second, a
    // is gone and b is called once, as the b added during that raise has to wait.
    EXPECT_EQ(calls, "a");
    event.Raise();
    EXPECT_EQ(calls, "ab");
}

TEST_F(EventTest, AnExceptionEndsTheRaiseAndReachesTheRaiser) {
    event.Subscribe([] { throw std::runtime_error("no"); });
    event.Subscribe({&a, &Recorder::Note});
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(calls, "");
}

TEST_F(EventTest, ARequestRunsEveryLivingListenerAndGivesTheLastAnswer) {
    Request<int> request;
    // With no listener the answer is a default int.
    EXPECT_EQ(request.Raise(), 0);
    auto doomed = std::make_unique<Recorder>(calls, 'c');
    for (Recorder* recorder : {&a, &b, doomed.get()}) request.Subscribe({recorder, &Recorder::Answer});
    doomed.reset();
    // The destroyed recorder was last in the list; it is passed over, and the answer is that of b,
    // the last one living.
    EXPECT_EQ(request.Raise(), 'b');
    EXPECT_EQ(calls, "ab");
}

TEST_F(EventTest, AListenerMayDestroyTheEventAndASubscriptionMayOutliveIt) {
    auto owned = std::make_unique<Event<>>();
    // The first listener destroys the event in the middle of its raise, yet the walk must go on to
    // a. Both subscriptions are then destroyed after the event that they belonged to.
    const Subscription first = owned->Connect([&] { owned.reset(); });
    const Subscription second = owned->Connect({&a, &Recorder::Note});
    { const Subscription dropped = owned->Connect({&b, &Recorder::Note}); }
    owned->Raise();
    EXPECT_EQ(calls, "a");
}

TEST_F(EventTest, ThreadsLoseNoSubscriptionAndARaiseAllocatesNothing) {
    int count = 0;
    {
        // The inner scope joins the threads as the vector is destroyed, so all 4 * 100
        // subscriptions are made before the raise.
        std::vector<std::jthread> threads(4);
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (int i = 0; i < 100; ++i) event.Subscribe([&count] { ++count; });
            });
        }
    }
    const auto before = AllocationCount();
    event.Raise();
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(count, 400);

    event.Subscribe([] {});
    EXPECT_GT(AllocationCount(), before) << "the counter must be able to count";
}

}  // namespace
}  // namespace Engine
