#include <gtest/gtest.h>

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
