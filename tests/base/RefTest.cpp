#include <gtest/gtest.h>

#include <stdexcept>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"

using namespace Quorlin::Core;

namespace {

struct Counter : Object {
    int hits = 0;
    void Hit() { ++hits; }
    void HitTwice() { hits += 2; }
};

}  // namespace

TEST(Ref, GoneRefIsFalseAndThrows) {
    Ref<Counter> watch;
    {
        auto owner = MakeShared<Counter>();
        watch = owner;
        EXPECT_TRUE(watch);
        watch->Hit();
        EXPECT_EQ(owner->hits, 1);
    }
    EXPECT_FALSE(watch);
    EXPECT_THROW(watch->Hit(), NullRefError);
    EXPECT_THROW(*Shared<Counter>(), NullRefError);
}

TEST(Callback, SkippedOnceOwnerIsGone) {
    auto owner = MakeShared<Counter>();
    Callback<void()> call(owner.Get(), &Counter::Hit);
    call();
    EXPECT_EQ(owner->hits, 1);
    Ref<Counter> watch = owner;
    owner.Reset();
    EXPECT_FALSE(call);
    call();  // harmless
    EXPECT_FALSE(watch);
}

TEST(Callback, AMissingOrUnsharedOwnerIsRefusedAndUnownedIsSpelledOut) {
    Counter onTheStack;
    Counter* none = nullptr;
    EXPECT_THROW((Callback<void()>(&onTheStack, &Counter::Hit)), std::invalid_argument);
    EXPECT_THROW((Callback<void()>(none, [] {})), std::invalid_argument);
    int calls = 0;
    auto unowned = Callback<void()>::Unowned([&calls] { ++calls; });
    unowned();
    EXPECT_EQ(calls, 1);
}

TEST(Event, RemovalTakesLastMatchAndRaiseUsesSnapshot) {
    auto a = MakeShared<Counter>();
    auto b = MakeShared<Counter>();
    Event<> event;
    event.Add(a.Get(), &Counter::Hit);
    event.Add(a.Get(), &Counter::Hit);
    event.Add(b.Get(), [&] { event.Remove(a.Get(), &Counter::HitTwice); });  // absent: harmless
    event.Raise();
    EXPECT_EQ(a->hits, 2);
    event.Remove(a.Get(), &Counter::Hit);
    event.Raise();
    EXPECT_EQ(a->hits, 3);
    // A subscriber that removes a later one during the raise stops it in that raise.
    Event<> second;
    second.Add(b.Get(), [&] { second.RemoveAll(a.Get()); });
    second.Add(a.Get(), &Counter::Hit);
    second.Raise();
    EXPECT_EQ(a->hits, 3);
}

TEST(Event, HandlersMayDestroyTheEventOrReplaceTheirCallback) {
    auto a = MakeShared<Counter>();
    auto b = MakeShared<Counter>();
    auto event = std::make_unique<Event<>>();
    event->Add(a.Get(), [&] { event.reset(); });  // the event's owner goes away in its own raise
    event->Add(b.Get(), &Counter::Hit);
    event->Raise();
    EXPECT_FALSE(event);
    EXPECT_EQ(b->hits, 0) << "nothing runs after the event is gone";

    Callback<void()> call;
    call = Callback<void()>(a.Get(), [&] {
        call = nullptr;  // frees the stored function while it runs
        a->Hit();
    });
    call();
    EXPECT_EQ(a->hits, 1);
    EXPECT_FALSE(call);

    // Copies keep their own subscriptions; owners must be made with MakeShared.
    Event<> first;
    first.Add(a.Get(), &Counter::Hit);
    Event<> second = first;
    second.Remove(a.Get(), &Counter::Hit);
    first.Raise();
    second.Raise();
    EXPECT_EQ(a->hits, 2);
    Counter onStack;
    EXPECT_THROW(first.Add(&onStack, &Counter::Hit), std::invalid_argument);
    {
        auto gone = MakeShared<Counter>();
        first.Add(gone.Get(), &Counter::Hit);
    }
    EXPECT_EQ(first.Count(), 1u);
}

namespace {
/// An object that can be destroyed before its memory goes, as scene objects are.
struct Doomed : Counter {
    void Destroy() { MarkGone(); }
};
}  // namespace

TEST(Event, AnOwnerThatIsGoneHearsNothingMoreWhileItsMemoryStays) {
    auto owner = MakeShared<Doomed>();
    Event<> event;
    event.Add(owner.Get(), &Counter::Hit);
    Callback<void()> call(owner.Get(), &Counter::Hit);
    Ref<Doomed> watch = owner;
    owner->Destroy();
    event.Raise();
    call();
    EXPECT_EQ(owner->hits, 0);
    EXPECT_FALSE(call);
    EXPECT_TRUE(watch);  // still in memory: the Ref reads true until the memory goes
}

namespace {
/// A record whose method replaces the record that its library holds, as a refresh does.
struct Offer : Object {
    Shared<Offer>* slot = nullptr;
    int price = 5;
    int Refresh() {
        *slot = MakeShared<Offer>();
        return price;  // `this` is the old record: still alive for the call through a Ref
    }
};
}  // namespace

TEST(Ref, ACallThroughArrowKeepsTheObjectAliveToItsEnd) {
    Shared<Offer> library = MakeShared<Offer>();
    library->slot = &library;
    Ref<Offer> offer = library;
    EXPECT_EQ(offer->Refresh(), 5);
    EXPECT_FALSE(offer);  // released once the expression ended
}
