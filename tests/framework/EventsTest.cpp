/*
 * Follows two event types call by call: a Subject, which passes on changes of a value, and a
 * OneTimeEvent, whose waiters are told once.
 */
#include <gmock/gmock.h>

#include "framework/events/OneTimeEvent.h"
#include "framework/events/Subject.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Subject, TellsASubscriberOfItsValueAndThenOnlyOfChanges) {
    Utilities::Subject<int> subject(1);
    std::vector<std::pair<bool, int>> calls;
    const Utilities::Subject<int>::Listener listener = [&](bool init, int value) { calls.emplace_back(init, value); };
    subject.Subscribe(listener);
    subject.SetValue(1);
    subject.SetValue(2);
    // The silent 3 still becomes the current value, so setting 3 next is no change.
    subject.SetWithoutNotify(3);
    subject.SetValue(3);
    subject.Unsubscribe(listener);
    subject.SetValue(4);
    EXPECT_THAT(calls, ElementsAre(Pair(true, 1), Pair(false, 2)));
}

TEST(OneTimeEvent, CallsAWaiterOnceForGoodAndALatecomerEachTime) {
    std::string calls;
    const auto named = [&](char name) { return Engine::Action([&calls, name] { calls += name; }); };
    const Engine::Action waiter = named('w'), quitter = named('q'), latecomer = named('l');
    Utilities::OneTimeEvent event;
    event.Subscribe(waiter);
    event.Subscribe(quitter);
    event.Unsubscribe(quitter);
    // Has no effect: quitter is not called, although it subscribes again before the raise.
    event.Subscribe(quitter);
    event.Raise();
    event.Raise();
    event.Subscribe(latecomer);
    event.Subscribe(latecomer);
    EXPECT_EQ(calls, "wll");

    // After a reset, subscribers wait again, but waiter is still remembered and gets no second
    // call. The latecomer, called at once before, now waits for the raise.
    event.Reset();
    event.Subscribe(waiter);
    event.Subscribe(latecomer);
    EXPECT_EQ(calls, "wll");
    event.Raise();
    EXPECT_EQ(calls, "wlll");
}

}  // namespace
