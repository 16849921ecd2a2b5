/*
 * Tests the generic library classes with small stand-alone records instead of the game's data. A
 * library finds its field in a data set by name, takes over the records, runs PostLoad on them and
 * builds its id index at the first lookup. A library list drives several libraries in a fixed
 * order for validation, loading, clearing and reloading. Libraries register one instance per
 * class, so a test holds its own only briefly, while those of the list stay alive for the whole
 * process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Debug.h"
#include "framework/LogCapture.h"
#include "library/core/frame/BaseItemListLibrary.h"
#include "library/core/frame/BaseLibrariesData.h"
#include "library/core/frame/BaseLibraryList.h"
#include "library/core/frame/BaseSingleDataLibrary.h"

namespace Quorlin::Game {
namespace {

using Core::MakeShared;
using Core::Shared;

// The counter shows how often loading touched a record; the flag makes ThingLibraryOf refuse it
// during validation.
struct Thing : BaseLibItem {
    int postLoads = 0;
    bool broken = false;
    void PostLoad() override { ++postLoads; }
};

struct Settings : BaseLibData {
    int postLoads = 0;
    void PostLoad() override { ++postLoads; }
};

/// A data set of three fields, found by name as the game's data set finds its own.
struct TestData : BaseLibrariesData {
    std::vector<Shared<Thing>> things;
    std::vector<Shared<Thing>> sortedThings;
    Shared<Settings> settings;
    // The wrapper refers to the member itself, not to a copy, which is why a sorting library
    // reorders the data set's own list. An unknown name gives nullopt, which the load turns into a
    // "not found" failure.
    std::optional<LibraryRawData> FindField(std::string_view name) override {
        if (name == "things") return LibraryRawData::Of(things);
        if (name == "sortedThings") return LibraryRawData::Of(sortedThings);
        if (name == "settings") return LibraryRawData::Of(settings);
        return std::nullopt;
    }
};

// Creates a separate record for each id, so Things({2, 4, 2}) holds two different records that
// share the id 2. The title, such as "t3", tells which id a record was made with.
std::vector<Shared<Thing>> Things(const std::vector<int>& ids) {
    std::vector<Shared<Thing>> list;
    list.reserve(ids.size());
    for (int id : ids) {
        auto thing = MakeShared<Thing>();
        thing->id = id;
        thing->title = "t" + std::to_string(id);
        list.push_back(thing);
    }
    return list;
}

std::vector<int> Ids(const std::vector<Shared<Thing>>& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const auto& item : list) ids.push_back(item->id);
    return ids;
}

/// Numbered so that the process-wide list of the list tests has classes of its own.
template <int N>
class ThingLibraryOf : public BaseItemListLibrary<ThingLibraryOf<N>, Thing> {
public:
    explicit ThingLibraryOf(std::string name = "things", bool sorted = false)
        : BaseItemListLibrary<ThingLibraryOf<N>, Thing>(std::move(name), sorted) {}
    int checked = 0;
    // Logs the fault as well as returning false, so a test can count the reported records. The
    // counter rises for good records too.
    bool TestItemIsValid(Thing& item) override {
        ++checked;
        if (item.broken) Core::Debug::LogError("broken thing " + std::to_string(item.id));
        return !item.broken;
    }

protected:
    // Opts in to validation; a library that answers false here is passed over when the list
    // validates.
    bool SupportsValidation() const override { return true; }
};

class SortedThingLibrary : public BaseItemListLibrary<SortedThingLibrary, Thing> {
public:
    SortedThingLibrary() : BaseItemListLibrary("sortedThings", true) {}
};

template <int N>
class SettingsLibraryOf : public BaseSingleDataLibrary<SettingsLibraryOf<N>, Settings> {
public:
    explicit SettingsLibraryOf(std::string name = "settings")
        : BaseSingleDataLibrary<SettingsLibraryOf<N>, Settings>(std::move(name)) {}
};

using ThingLibrary = ThingLibraryOf<0>;
using SettingsLibrary = SettingsLibraryOf<0>;
using ListThingLibrary = ThingLibraryOf<1>;
using ListSettingsLibrary = SettingsLibraryOf<1>;

// Returns the message of the exception, or an empty text when nothing was thrown. Only
// std::exception types are caught, so anything else still ends the test as an error.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TEST(LibraryFrameworkTest, ListLibraryKeepsOrderOrSortsTheDataSetsOwnList) {
    auto plain = MakeShared<ThingLibrary>();
    auto sorted = MakeShared<SortedThingLibrary>();
    TestData data;
    data.things = Things({5, 1, 3});
    data.sortedThings = Things({5, 1, 3});
    plain->Load(data);
    sorted->Load(data);

    EXPECT_EQ(Ids(plain->EnumerateItems()), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(Ids(sorted->EnumerateItems()), (std::vector<int>{1, 3, 5}));
    // Sorting happens in place, so the caller sees its own list reordered too.
    EXPECT_EQ(Ids(data.sortedThings), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(sorted->GetItem(3)->title, "t3");
    // An id that is not there gives an empty handle rather than a failure.
    EXPECT_FALSE(sorted->GetItem(4));
    for (const auto& thing : data.things) EXPECT_EQ(thing->postLoads, 1);

    // Replacing the data set's list later leaves the library with the records it loaded.
    data.things = Things({9});
    EXPECT_EQ(Ids(plain->EnumerateItems()), (std::vector<int>{5, 1, 3}));
}

TEST(LibraryFrameworkTest, SortedListKeepsAscendingOrderForIdsFarApart) {
    auto sorted = MakeShared<SortedThingLibrary>();
    TestData data;
    // The ids lie far enough apart for a 32-bit subtraction to overflow: INT32_MIN minus 1 wraps
    // to INT32_MAX, which would put the smallest id after 1. The sort must compare without relying
    // on that difference.
    data.sortedThings = Things({INT32_MAX, -1, 7, INT32_MIN, 0, INT32_MAX - 1, -2, 1});
    sorted->Load(data);
    EXPECT_EQ(Ids(sorted->EnumerateItems()), (std::vector<int>{INT32_MIN, -2, -1, 0, 1, 7, INT32_MAX - 1, INT32_MAX}));
}

TEST(LibraryFrameworkTest, EmptyListHasNoRecordsAndLooksUpNothing) {
    auto library = MakeShared<ThingLibrary>();
    TestData data;
    library->Load(data);
    EXPECT_EQ(library->ItemCount(), 0u);
    EXPECT_FALSE(library->GetItem(0));
    EXPECT_FALSE(library->GetItem(7));
}

TEST(LibraryFrameworkTest, DuplicateIdFailsTheFirstLookupOnlyAndTheLaterRecordWins) {
    auto library = MakeShared<ThingLibrary>();
    TestData data;
    data.things = Things({2, 4, 2});
    data.things[2]->title = "later";
    library->Load(data);
    // Load accepts the doubled id, as it is only noticed while the first lookup builds the index.
    // That lookup fails even though 4 itself is unique. The index is complete by then, so the next
    // lookup works and finds the later of the two records with id 2.
    EXPECT_EQ(FailureOf([&] { library->GetItem(4); }), "Duplicate item id detected in library 'things'");
    EXPECT_EQ(library->GetItem(2)->title, "later");

    // A new load builds the index again, and checks again.
    library->Load(data);
    EXPECT_NE(FailureOf([&] { library->GetItem(2); }), "");
}

TEST(LibraryFrameworkTest, LoadFailuresNameTheirCause) {
    struct Case {
        const char* what;
        std::function<void(TestData&)> load;
        std::string message;
    };
    // Each case creates a temporary library that is gone when the case ends, failure or not;
    // otherwise the next one of the same class would hit the single-instance check. The data set
    // starts empty, so its settings field exists but holds no record.
    const std::vector<Case> cases = {
        {"no such field", [](TestData& d) { MakeShared<ThingLibrary>("missing")->Load(d); },
         "field 'missing' is not found in data!"},
        {"a record where a list belongs", [](TestData& d) { MakeShared<ThingLibrary>("settings")->Load(d); },
         "data is not List of LibItem!"},
        {"a list where a record belongs", [](TestData& d) { MakeShared<SettingsLibrary>("things")->Load(d); },
         "invalid data type!"},
        {"an absent record", [](TestData& d) { MakeShared<SettingsLibrary>()->Load(d); }, "invalid data type!"},
        {"a null entry in a list",
         [](TestData& d) {
             d.things = Things({1});
             d.things.push_back({});
             MakeShared<ThingLibrary>()->Load(d);
         },
         "null record in library 'things'"},
        {"a list given to validation where a record belongs",
         [](TestData& d) { MakeShared<ThingLibrary>("settings")->TestDataValidity(d); },
         "data is not List of LibItem!!"},
    };
    for (const auto& c : cases) {
        TestData data;
        EXPECT_EQ(FailureOf([&] { c.load(data); }), c.message) << c.what;
    }
}

TEST(LibraryFrameworkTest, SingleLibraryTakesTheRecordAndForgetsItOnClear) {
    auto library = MakeShared<SettingsLibrary>();
    TestData data;
    data.settings = MakeShared<Settings>();
    library->Load(data);
    EXPECT_EQ(library->Data(), data.settings);
    EXPECT_EQ(data.settings->postLoads, 1);
    library->Clear();
    EXPECT_FALSE(library->Data());
}

TEST(LibraryFrameworkTest, OneInstancePerClass) {
    EXPECT_FALSE(ThingLibrary::Instance());
    auto first = MakeShared<ThingLibrary>();
    EXPECT_EQ(ThingLibrary::Instance().Get(), first.Get());
    // The failed second construction must not disturb the registration of the first, which the
    // next line checks.
    EXPECT_EQ(FailureOf([] { MakeShared<ThingLibrary>(); }), "already instantiated!");
    EXPECT_EQ(ThingLibrary::Instance().Get(), first.Get());
    first.Reset();
    EXPECT_FALSE(ThingLibrary::Instance());
}

TEST(LibraryFrameworkTest, ItemValidationLogsEveryFaultyRecord) {
    Quorlin::Testing::LogCapture log;
    auto library = MakeShared<ThingLibrary>();
    TestData data;
    data.things = Things({1, 2, 3});
    data.things[0]->broken = true;
    data.things[2]->broken = true;
    EXPECT_FALSE(library->TestDataValidity(data));
    EXPECT_EQ(log.Of(Core::LogType::Error).size(), 2u);
    // All three records are checked although the first is already broken, so one run reports every
    // faulty record. The list of libraries behaves differently and stops at the first refusal.
    EXPECT_EQ(library->checked, 3);
}

/// Three libraries: a validating one, a refusing one, and one that must not be asked.
class RefusingLibrary : public BaseItemListLibrary<RefusingLibrary, Thing> {
public:
    RefusingLibrary() : BaseItemListLibrary("sortedThings", false) {}
    // Static, because the list creates and owns the instance while the test switches its support
    // from outside.
    static inline bool supports = true;
    static inline int asked = 0;
    // Replaces the check of the whole list, so it refuses even when there are no records, as in
    // the test below that leaves sortedThings empty.
    bool TestItemsAreValid(const ItemList&) override {
        ++asked;
        return false;
    }

protected:
    bool SupportsValidation() const override { return supports; }
};

class TestList : public BaseLibraryList<TestList> {
protected:
    // The order of this vector is the order of validation, loading and the filter text. The
    // classes numbered 1 are used because this list keeps its instances alive; using number 0
    // would make the other tests fail with "already instantiated!".
    std::vector<Shared<BaseLibrary>> CreateLibraries() override {
        return {MakeShared<RefusingLibrary>(), MakeShared<ListThingLibrary>(), MakeShared<ListSettingsLibrary>()};
    }
};

TEST(LibraryFrameworkTest, ListValidatesInOrderAndStopsAtTheFirstRefusal) {
    // Has to come before ListThingLibrary::Instance() is dereferenced, since the list is what
    // creates that library.
    auto& list = TestList::Instance();
    TestData data;
    data.things = Things({1});
    data.settings = MakeShared<Settings>();
    auto& things = *ListThingLibrary::Instance();

    RefusingLibrary::supports = true;
    // The library outlives single tests, so its counter is set back before it is read.
    things.checked = 0;
    EXPECT_FALSE(list.IsDataValid(data));
    EXPECT_EQ(RefusingLibrary::asked, 1);
    EXPECT_EQ(things.checked, 0);

    // With support switched off the refusing library is skipped: its count stays at 1 and the list
    // goes on to the things library, which checks its one record.
    RefusingLibrary::supports = false;
    EXPECT_TRUE(list.IsDataValid(data, true));
    EXPECT_EQ(RefusingLibrary::asked, 1);
    EXPECT_EQ(things.checked, 1);

    EXPECT_EQ(list.GetFilter(), R"({"sortedThings":{},"things":{},"settings":{}})");
}

TEST(LibraryFrameworkTest, ListLoadStopsAtAFailingLibraryAndReloadGivesRecordsBackWithoutPostLoad) {
    auto& list = TestList::Instance();
    TestData good;
    good.things = Things({1, 2});
    good.settings = MakeShared<Settings>();
    list.LoadData(good);

    TestData bad;  // no settings record: the last library fails
    bad.things = Things({7});
    list.ClearData();
    EXPECT_EQ(FailureOf([&] { list.LoadData(bad); }), "invalid data type!");
    // The list does not roll back: the things library, which comes before the failing one, already
    // holds the bad set. Whoever calls LoadData must clear and restore the previous set, as the
    // next lines do.
    EXPECT_EQ(Ids(ListThingLibrary::Instance()->EnumerateItems()), (std::vector<int>{7}));

    list.ClearData();
    // Unlike LoadData, this hands the records back without running PostLoad, so both counters stay
    // at the 1 from the first load.
    list.ReloadData(good);
    EXPECT_EQ(Ids(ListThingLibrary::Instance()->EnumerateItems()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ListSettingsLibrary::Instance()->Data(), good.settings);
    EXPECT_EQ(good.things[0]->postLoads, 1);
    EXPECT_EQ(good.settings->postLoads, 1);
    // Empties the process-wide libraries, so that no records of this test stay in them.
    list.ClearData();
}

// The result is the plain difference of the ids: 1 - 3 gives -2. INT32_MIN - 1 would be
// -2147483649, which does not fit and wraps to 2147483647, so for ids this far apart the sign does
// not tell the order.
TEST(LibraryFrameworkTest, CompareByIdWrapsLike32BitSubtraction) {
    Thing a, b;
    a.id = 1;
    b.id = 3;
    EXPECT_EQ(BaseLibItem::CompareById(a, b), -2);
    a.id = INT32_MIN;
    b.id = 1;
    EXPECT_EQ(BaseLibItem::CompareById(a, b), INT32_MAX);
}

}  // namespace
}  // namespace Quorlin::Game
