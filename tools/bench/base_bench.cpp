// Speed of the JSON path that the content library and the save use: a mid-size list of
// records, written and read by field name.
#include <benchmark/benchmark.h>

#include "base/fields/Json.h"
#include "base/fields/TreeReader.h"
#include "base/fields/TreeWriter.h"

using namespace Quorlin::Core;

namespace {

// MakeOffers casts the numbers 0 to 3 to this type, so it needs at least four enumerators counted
// from zero.
enum class Kind { Soft, Hard, Booster, Skin };

}  // namespace

// Repeats the enumerators, so a new one has to be added here too. The unnamed namespace is closed
// around it to keep the macro at global scope.
ENUM_NAMES(Kind, Soft, Hard, Booster, Skin);

namespace {

// MakeOffers fills this by position, so the order of the members matters there.
struct Drop {
    std::string id;
    Kind kind = Kind::Soft;
    std::int64_t count = 0;
    float weight = 1;
    void Bind(Fields& fields) { FIELDS(fields, id, kind, count, weight); }
};

struct Offer {
    std::string id;
    std::string title;
    int price = 0;
    double discount = 0;
    bool limited = false;
    std::uint64_t startsAt = 0;
    std::optional<std::string> badge;
    std::vector<Drop> drops;
    std::map<std::string, int> limits;
    glm::vec2 iconOffset{0, 0};
    void Bind(Fields& fields) {
        FIELDS(fields, id, title, price, discount, limited, startsAt, badge, drops, limits, iconOffset);
    }
};

// The data depends on the index alone, so runs with the same count measure the same work.
std::vector<Offer> MakeOffers(int count) {
    std::vector<Offer> offers;
    for (int i = 0; i < count; ++i) {
        Offer offer;
        offer.id = "offer_" + std::to_string(i);
        offer.title = "Spring chest number " + std::to_string(i);
        offer.price = 199 + i;
        offer.discount = 0.15 * (i % 5);
        offer.limited = i % 3 == 0;
        // The cast comes before the multiplication: as int, the product would overflow from i =
        // 597 on, and runs go up to 1000.
        offer.startsAt = 1767225600000ull + static_cast<std::uint64_t>(i) * 3600000;
        // Offers 0, 4, 8 and so on carry a badge, so both the filled and the empty optional are
        // measured.
        if (i % 4 == 0) offer.badge = "hot";
        // For offer 7 and d = 3 this gives a Skin drop with count 37 and weight 0.75.
        for (int d = 0; d < 4; ++d)
            offer.drops.push_back(
                {"drop_" + std::to_string(d), static_cast<Kind>(d), 10 * d + i, 0.25f * static_cast<float>(d)});
        offer.limits = {{"daily", 3}, {"total", 10}};
        offer.iconOffset = {12.5f, -4};
        offers.push_back(std::move(offer));
    }
    return offers;
}

void WriteOffers(benchmark::State& state) {
    auto offers = MakeOffers(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = Json::ToJson(offers);
        // The offers don't change, so the size of the last text holds for each iteration and can
        // be multiplied by their number.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(WriteOffers)->Arg(100)->Arg(1000);

void ReadOffers(benchmark::State& state) {
    // Made before the loop, so writing the text is not timed.
    auto text = Json::ToJson(MakeOffers(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A fresh list each time, so the growth of the vectors is part of the cost and no earlier
        // content is reused.
        std::vector<Offer> offers;
        if (!Json::FromJson(text, offers)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(offers);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
}
BENCHMARK(ReadOffers)->Arg(100)->Arg(1000);

/// The text to nodes step alone, without the fields.
void ParseOffers(benchmark::State& state) {
    auto text = Json::ToJson(MakeOffers(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        JsonReader reader(text);
        benchmark::DoNotOptimize(reader.Failed());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
}
// Same size as the larger ReadOffers run, so the difference between them is roughly the cost of
// filling the fields.
BENCHMARK(ParseOffers)->Arg(1000);

void CloneThroughTree(benchmark::State& state) {
    auto offers = MakeOffers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Copies by way of the node tree without producing text, which is why no byte rate is
        // reported.
        FieldTree tree = ToTree(offers);
        std::vector<Offer> copy;
        FromTree(tree, copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CloneThroughTree)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
