/*
 * Checks a set of helpers for random choice, lists and maps, fields read by name, numbers, canvas
 * positions and tweens. Random results are made exact by RandomScript, which replaces the
 * process-wide random source with listed draws for as long as it lives. Most tests are tables of
 * inputs and expected results, where the odd rows mark the edge cases. The tween tests step the
 * world a little way and then end the tween early, so that whatever is still outstanding has to be
 * done by the helper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Log.h"
#include "framework/util/QZExtension.h"
#include "stage/canvas_Fixture.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"

using namespace Quorlin;
using Core::QZExtensions::IElementWithWeight;
using Core::QZExtensions::QZExtension;

namespace {

/// Makes the process's random source give `draws` in turn (the last one for ever) and counts
/// how often it is asked.
class RandomScript {
public:
    explicit RandomScript(std::vector<std::uint64_t> draws) : _draws(std::move(draws)) {
        // The installed function holds this pointer, so the script must stay where it is for as
        // long as it is the source.
        Core::Random::SetSource([this] {
            ++calls;
            // The index stops at the last draw, so that one repeats. The list needs at least one
            // entry, because size() - 1 wraps round for an empty one.
            return _draws[std::min(_next++, _draws.size() - 1)];
        });
    }
    // An empty function takes the script out of use before its draws are destroyed. Without this
    // the source would go on reading a dead object.
    ~RandomScript() { Core::Random::SetSource({}); }
    int calls = 0;

private:
    std::vector<std::uint64_t> _draws;
    std::size_t _next = 0;
};

constexpr std::uint64_t kLowest = 0, kHighest = ~std::uint64_t(0);

struct Boost : IElementWithWeight {
    Boost(std::string n, float w) : name(std::move(n)), weight(w) {}
    float Weight() const override { return weight; }
    std::string name;
    float weight;
};

TEST(QZExtensionRandom, RandomElementOfEmptyAndSingleLists) {
    // An empty list is no error: it gives the default value of its element type, which for
    // pointers, below, is null.
    EXPECT_EQ(QZExtension::GetRandomElement(std::vector<std::string>{}), "");
    EXPECT_EQ(QZExtension::GetRandomElement(std::vector<int>{7}), 7);
    EXPECT_EQ(QZExtension::GetRandomElement(std::vector<const Boost*>{}), nullptr);
}

TEST(QZExtensionRandom, WeightedDrawOrdersHeaviestFirstAndNeverPicksZeroWeight) {
    Boost light("light", 1), heavy("heavy", 3), none("none", 0);
    // Listed with the light one first on purpose: the results below only fit if the heaviest is
    // looked at first.
    const std::vector<const Boost*> boosts{&light, &heavy, &none};
    std::vector<std::string> logged;
    Core::Log::SetEcho(false);
    // The listener writes to the local list by reference, so it has to be taken out again before
    // the test ends.
    Core::Log::SetListener(
        [&](std::string_view message, std::string_view, Core::LogType) { logged.emplace_back(message); });
    struct Case {
        std::uint64_t draw;
        const char* expected;
    };
    // The draw spans 0 to the total (4), both ends included: [0, 3] is heavy, (3, 4] light.
    const std::uint64_t justAboveThree = std::uint64_t(0.76 * double(kHighest));
    for (auto c : {Case{kLowest, "heavy"}, Case{kHighest / 2, "heavy"}, Case{justAboveThree, "light"},
                   Case{kHighest, "light"}}) {
        // Lives for one pass of the loop, so every case starts with its own draw.
        RandomScript script({c.draw});
        // Even the highest draw, exactly 4, falls in the light share, so the entry with weight 0
        // is not reached.
        EXPECT_EQ(QZExtension::GetRandomElementByWeight(boosts)->name, c.expected) << c.draw;
    }
    Core::Log::SetListener({});
    Core::Log::SetEcho(true);
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_EQ(logged[0], "Weight random: total weight = 4, random = 0");
    EXPECT_EQ(logged[3], "Weight random: total weight = 4, random = 4");
    EXPECT_EQ(QZExtension::GetRandomElementByWeight(std::vector<const Boost*>{}), nullptr);
}

TEST(QZExtensionRandom, ShuffleSwapsFromTheEnd) {
    {
        RandomScript script({12});  // a multiple of every span: each draw picks index 0
        std::vector<char> list{'a', 'b', 'c', 'd'};
        QZExtension::Shuffle(list);
        // Index 0 changes places with the last open position each time: abcd, dbca, cbda, bcda.
        EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'd', 'a'}));
        // Four elements need three draws, since the one left over has nothing to change places
        // with. A single element, below, needs none.
        EXPECT_EQ(script.calls, 3);
    }
    {
        RandomScript script({12});
        std::vector<char> one{'a'};
        QZExtension::Shuffle(one);
        EXPECT_EQ(one, std::vector<char>{'a'});
        EXPECT_EQ(script.calls, 0);
    }
}

TEST(QZExtensionRandom, DictionaryShuffleOrdersByDrawnKeysAndLeavesTheSource) {
    Core::InsertionMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
    RandomScript script({3, 4, 8});  // over keys 0..3: a draws 3, b and c tie at 0
    auto shuffled = QZExtension::Shuffle(map);
    std::vector<std::string> keys;
    for (auto& [key, value] : shuffled) keys.push_back(key + std::to_string(value));
    // The keys are the draws modulo 4: 3, 0 and 0. Sorting them puts a last, and the tied b and c
    // keep their order from the source.
    EXPECT_EQ(keys, (std::vector<std::string>{"b2", "c3", "a1"}));
    EXPECT_EQ(map.begin()->first, "a");
}

TEST(QZExtensionCollections, SetToFirstMovesTheChosenToTheFrontInListOrder) {
    struct Case {
        std::vector<char> list, first, expected;
    };
    // The order comes from the list and not from the chosen: asking for d and b gives b before d.
    // Repeated elements all move, and a chosen one that is not in the list is ignored.
    for (auto c : {Case{{'a', 'b', 'c', 'd'}, {'d', 'b'}, {'b', 'd', 'a', 'c'}},
                   Case{{'a', 'b', 'a', 'c'}, {'a'}, {'a', 'a', 'b', 'c'}}, Case{{'a', 'b'}, {'x'}, {'a', 'b'}},
                   Case{{}, {'a'}, {}}}) {
        QZExtension::SetToFirst(c.list, c.first);
        EXPECT_EQ(c.list, c.expected);
    }
    Core::InsertionMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    // Only the keys of the second map count; its false values do not keep an entry back.
    QZExtension::SetToFirst(map, Core::InsertionMap<std::string, bool>{{"d", false}, {"b", false}});
    std::string order;
    for (auto& [key, value] : map) order += key + std::to_string(value);
    EXPECT_EQ(order, "b2d4a1c3");
}

TEST(QZExtensionCollections, SmallOperations) {
    EXPECT_EQ(QZExtension::FirstValue(Core::InsertionMap<std::string, int>{}), 0);
    EXPECT_EQ(QZExtension::FirstValue(Core::InsertionMap<std::string, int>{{"x", 5}, {"y", 6}}), 5);

    std::vector<int> stack{1, 2};
    // Takes from the back and shortens the list, until an empty list makes it throw.
    EXPECT_EQ(QZExtension::Pop(stack), 2);
    EXPECT_EQ(QZExtension::Pop(stack), 1);
    EXPECT_THROW(QZExtension::Pop(stack), std::out_of_range);

    EXPECT_EQ(QZExtension::AllIndexesOf(std::vector<int>{4, 1, 4, 4}, 4), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(QZExtension::AllIndexesOf(std::vector<int>{1}, 4).empty());
    EXPECT_EQ(QZExtension::ToHashSet(std::vector<int>{1, 1, 2}).size(), 2u);
}

/// A record with a nested list, as the library's reward records are.
struct Reward {
    int id = 0;
    std::vector<std::string> items;
    void Bind(Core::Fields& fields) { FIELDS(fields, id, items); }
};

TEST(QZExtensionCollections, DeepCloneSharesNothingWithTheSource) {
    std::vector<Reward> rewards{{1, {"coin", "gem"}}, {2, {}}};
    auto copy = QZExtension::DeepClone(rewards);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].items, (std::vector<std::string>{"coin", "gem"}));
    // Changes both a nested list and a plain number in the copy; a clone that shared the inner
    // list would show the new item in the source.
    copy[0].items.push_back("life");
    copy[1].id = 9;
    EXPECT_EQ(rewards[0].items.size(), 2u);
    EXPECT_EQ(rewards[1].id, 2);
}

struct Probe : Core::Object {};
struct OtherProbe : Core::Object {};

/// Values, a reference and an owned record under the names its field list gives them.
struct Holder {
    std::string title = "chest";
    int _count = 3;
    Core::Shared<Probe> probe = Core::MakeShared<Probe>();
    Core::Shared<Probe> none;
    Reward reward{7, {"coin"}};
    void Bind(Core::Fields& fields) { FIELDS(fields, title, _count, probe, none, reward); }
};

TEST(QZExtensionCollections, FieldsAreReadByTheirListedNames) {
    using Kind = Core::FieldTree::Kind;
    const Holder holder;
    EXPECT_EQ(QZExtension::GetField(holder, "title").Text(), "chest");
    EXPECT_EQ(QZExtension::GetField(holder, "_count").Int(), 3);
    // The leading underscore may be left out: both spellings reach the same field.
    EXPECT_EQ(QZExtension::GetField(holder, "count").Int(), 3);
    // A nested record is read as a map, and an unknown name gives a null value rather than an
    // error.
    EXPECT_EQ(QZExtension::GetField(holder, "reward").GetKind(), Kind::Map);
    EXPECT_TRUE(QZExtension::GetField(holder, "missing").IsNull());

    EXPECT_EQ(QZExtension::GetReference<Probe>(holder, "probe").Get(), holder.probe.Get());
    EXPECT_FALSE(QZExtension::GetReference<OtherProbe>(holder, "probe"));  // another type
    // A reference that is null, a field that is not a reference and an unknown name all give the
    // same empty result, so a caller cannot tell them apart.
    EXPECT_FALSE(QZExtension::GetReference<Probe>(holder, "none"));
    EXPECT_FALSE(QZExtension::GetReference<Probe>(holder, "title"));
    EXPECT_FALSE(QZExtension::GetReference<Probe>(holder, "missing"));
}

// Numbers ------------------------------------------------------------------------------------

TEST(QZExtensionNumbers, LimitsRoundsAndPowers) {
    struct Limit {
        float input, from, to, expected;
    };
    // The third row has its limits the wrong way round: 2 lies below the lower limit of 4, and
    // that limit wins over the upper one of 3.
    for (auto c : {Limit{5, 0, 3, 3}, Limit{-1, 0, 3, 0}, Limit{2, 4, 3, 4}, Limit{1.5f, 0, 3, 1.5f}})
        EXPECT_EQ(QZExtension::ToLimited(c.input, c.from, c.to), c.expected) << c.input;
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
    EXPECT_EQ(QZExtension::Round({0.5f, 1.5f, -2.5f}), glm::vec3(0, 2, -2));
    EXPECT_EQ(QZExtension::Round({0.49f, -0.51f, 3.7f}), glm::vec3(0, -1, 4));
    EXPECT_FLOAT_EQ(QZExtension::Pow(2.0f, 10), 1024);
    EXPECT_FLOAT_EQ(QZExtension::Pow(9.0f, 0.5f), 3);
    EXPECT_FLOAT_EQ(QZExtension::ScaleDiff({{0, 0, 0}, {1, 2, 9}}, {{5, 5, 5}, {3, 3, 0}}), 3);
}

TEST(QZExtensionNumbers, InterpolationThroughTwoPoints) {
    struct Case {
        float x1, y1, x2, y2, input, expected;
    };
    // In the first row the points are only 0.0005 apart in both directions, so they count as one
    // and its y is returned whatever the input. Inputs outside the points are extrapolated: -5
    // gives -50. In the last row the slope is -2, so one step on from (2, 5) gives 3.
    for (auto c : {Case{1, 10, 1.0005f, 10.0005f, 123, 10}, Case{0, 0, 10, 100, 5, 50}, Case{0, 0, 10, 100, -5, -50},
                   Case{2, 5, 4, 1, 3, 3}}) {
        EXPECT_NEAR(QZExtension::LinearInterp(c.x1, c.y1, c.x2, c.y2, c.input), c.expected, 1e-4f) << c.input;
    }
    // The same x with clearly different y has no answer, which is reported as NaN.
    EXPECT_TRUE(std::isnan(QZExtension::LinearInterp(1, 10, 1.0005f, 20, 3)));
    // The fifth argument is the power and the sixth the input: halfway along, 0.5 squared of 100
    // is 25.
    EXPECT_NEAR(QZExtension::NonlinearInterp(0, 0, 10, 100, 2, 5), 25, 1e-4f);
    EXPECT_NEAR(QZExtension::NonlinearInterp(1, 10, 1.0005f, 10, 2, 7), 10, 1e-4f);
    EXPECT_TRUE(std::isnan(QZExtension::NonlinearInterp(1, 10, 1.0005f, 20, 2, 3)));
}

TEST(QZExtensionNumbers, ToStringTrimsZerosOnlyAfterAFullStop) {
    struct Case {
        float input;
        const char* format;
        bool truncate;
        const char* expected;
    };
    // 2 becomes 2.000 and loses the full stop along with its zeros. 10 and 100 have no full stop,
    // so their zeros are digits of the number and must stay.
    for (auto c : {Case{1.5f, "0.000", true, "1.5"}, Case{2, "0.000", true, "2"}, Case{1.5f, "0.000", false, "1.500"},
                   Case{10, "0", true, "10"}, Case{100, "F0", true, "100"}, Case{0.25f, "F3", true, "0.25"}}) {
        EXPECT_EQ(QZExtension::ToString(c.input, c.format, c.truncate), c.expected) << c.input << " " << c.format;
    }
}

// Engine objects -----------------------------------------------------------------------------

class QZExtensionCanvasTest : public Stage::Testing::CanvasFixture {};

TEST_F(QZExtensionCanvasTest, CanvasPositionOfAnElement) {
    auto box = Box("box", {50, 60}, {100, 200});
    Stage::Canvas::PrepareFrame();
    struct Case {
        std::optional<glm::vec2> pivot, anchor;
        glm::vec2 expected;
    };
    // Without a pivot or anchor the result is the box's own position. A pivot of (1, 1) adds half
    // its size of 50 by 60, giving (125, 230). An anchor of (0, 0) measures from that corner and
    // adds 540 and 960. In the last row x is 100 - 25 - 540 = -465 and y is 200 + 30 + 960 = 1190.
    for (auto c : {Case{{}, {}, {100, 200}}, Case{{}, glm::vec2(0, 0), {640, 1160}},
                   Case{glm::vec2(1, 1), {}, {125, 230}}, Case{glm::vec2(0, 1), glm::vec2(1, 0), {-465, 1190}}}) {
        glm::vec2 p = QZExtension::UIToCanvasPosition(*canvas, *box, c.pivot, c.anchor);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
    }
    EXPECT_EQ(QZExtension::WithAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), (Core::Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

struct ExtensionOwner : Core::Object {
    float value = 0;
};

TEST_F(QZExtensionCanvasTest, KillWithCallbacksCompletesARunningTweenOnce) {
    auto owner = Core::MakeShared<ExtensionOwner>();
    auto* o = owner.Get();
    int completed = 0;
    auto tween = Stage::Tween::To(
                     o, [o] { return o->value; }, [o](float v) { o->value = v; }, 10.0f, 1.0f)
                     .OnComplete([&] { ++completed; });
    Stage::World::Instance().Step(0.1f);
    // Stopped after a tenth of its time, the tween must still jump to its end value of 10 and
    // report completion before it goes.
    QZExtension::KillWithCallbacks(tween);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(o->value, 10);
    EXPECT_FALSE(tween.IsActive());
    QZExtension::KillWithCallbacks(tween);  // already over: nothing
    EXPECT_EQ(completed, 1);

    auto killed = Stage::Tween::To(
                      o, [o] { return o->value; }, [o](float v) { o->value = v; }, 0.0f, 1.0f)
                      .OnComplete([&] { ++completed; });
    // A plain Kill neither reports completion nor moves the value to its end, here 0. The helper
    // must not make up for that on a tween that is already dead, so the value stays 10 and the
    // count 1.
    killed.Kill();
    QZExtension::KillWithCallbacks(killed);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(o->value, 10);
}

TEST_F(QZExtensionCanvasTest, KillWithCallbacksCompletesASequenceWithTheCallbacksOnItsWay) {
    auto owner = Core::MakeShared<ExtensionOwner>();
    auto* o = owner.Get();
    int passed = 0, completed = 0;
    auto sequence = Stage::Sequence(o)
                        .Append(Stage::Tween::To(
                            o, [o] { return o->value; }, [o](float v) { o->value = v; }, 4.0f, 1.0f))
                        .AppendCallback([&] { ++passed; })
                        .AppendInterval(1.0f);
    sequence.OnComplete([&] { ++completed; });
    Stage::World::Instance().Step(0.1f);
    // Only 0.1 s of 2 s has passed. The callback placed at 1 s still has to run on the way to the
    // end, once, as does the completion.
    QZExtension::KillWithCallbacks(sequence);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(o->value, 4);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
