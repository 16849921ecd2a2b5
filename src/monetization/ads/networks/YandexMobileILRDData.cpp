/*
 * Turns the JSON impression report into revenue data. ToRevenue parses the text into string
 * fields, converts the dollar amount to micros and passes precision, currency and adapter name on
 * as text. Bad input never stops the caller: it yields empty fields or revenue 0.
 */
#include "monetization/ads/networks/YandexMobileILRDData.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"

namespace Quorlin::Game {
namespace {

constexpr double kMicrosPerUnit = 1'000'000.0;

// Gives a scalar member as text, so the number 0.5 and the string "0.5" both end up as 0.5 and
// share one conversion later. A missing key, a null or a nested value gives an empty string, as
// does a tree that is not a map.
std::string TextOf(const Core::FieldTree& tree, const char* key) {
    if (tree.GetKind() != Core::FieldTree::Kind::Map) return {};
    auto found = tree.Members().find(key);
    if (found == tree.Members().end()) return {};
    const auto& value = found->second;
    switch (value.GetKind()) {
        case Core::FieldTree::Kind::Text:
            return value.Text();
        case Core::FieldTree::Kind::Null:
        case Core::FieldTree::Kind::Map:
        case Core::FieldTree::Kind::List:
        case Core::FieldTree::Kind::Object:
        case Core::FieldTree::Kind::Vector:
            return {};
        default:
            return Core::Json::WriteTree(value);  // a number or a flag as it was written
    }
}

// The pointer refers into the given tree and is valid only while that tree lives unchanged.
const Core::FieldTree* Member(const Core::FieldTree& tree, const char* key) {
    if (tree.GetKind() != Core::FieldTree::Kind::Map) return nullptr;
    auto found = tree.Members().find(key);
    return found == tree.Members().end() ? nullptr : &found->second;
}

}  // namespace

YandexMobileILRDData YandexMobileILRDData::Parse(const std::string& json) {
    YandexMobileILRDData data;
    auto tree = Core::Json::ParseTree(json);
    if (!tree) return data;
    data.currency = TextOf(*tree, "currency");
    data.revenueUSD = TextOf(*tree, "revenueUSD");
    data.precision = TextOf(*tree, "precision");
    data.revenue = TextOf(*tree, "revenue");
    data.requestId = TextOf(*tree, "requestId");
    data.blockId = TextOf(*tree, "blockId");
    data.adType = TextOf(*tree, "adType");
    data.ad_unit_id = TextOf(*tree, "ad_unit_id");
    // A network member that is not a map is harmless here, since TextOf then returns empty
    // strings.
    if (const auto* network = Member(*tree, "network")) {
        data.network.name = TextOf(*network, "name");
        data.network.adapter = TextOf(*network, "adapter");
        data.network.ad_unit_id = TextOf(*network, "ad_unit_id");
    }
    return data;
}

std::int64_t YandexMobileILRDData::RevenueMicros() const {
    // Any number style, never the locale's: blanks and a plus sign around the digits are fine.
    auto begin = revenueUSD.find_first_not_of(" \t\r\n+");
    // Reached for an empty field as well as for one made only of blanks and plus signs.
    if (begin == std::string::npos) return 0;
    auto end = revenueUSD.find_last_not_of(" \t\r\n");
    double value = 0;
    const char* first = revenueUSD.data() + begin;
    // One past the last kept character: in " +0.25 " begin is 2 and end is 5, so the range covers
    // exactly "0.25".
    const char* last = revenueUSD.data() + end + 1;
    auto [stop, error] = std::from_chars(first, last, value);
    // The whole range has to be used up, so "0.25 USD" gives 0 instead of 0.25. The finite check
    // is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || stop != last || !std::isfinite(value)) return 0;
    // Fractions of a micro are cut off toward zero: 0.25 becomes 250000, and 0.0000019 becomes 1.
    double micros = std::trunc(value * kMicrosPerUnit);
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    // The upper limit is 2147483647 micros, about 2147.48 units, so a report of 2500 gives 0.
    // Checking before the cast matters, as converting an out-of-range double to an integer is
    // undefined.
    if (micros < kLow || micros > kHigh) return 0;  // no 32-bit revenue: report none rather than a wrapped one
    return static_cast<std::int32_t>(micros);
}

AdRevenueData YandexMobileILRDData::ToRevenue(const std::string& json) {
    if (json.empty()) return {};
    auto data = Parse(json);
    return AdRevenueData{data.RevenueMicros(), 0, data.precision, data.currency, data.network.adapter};
}

}  // namespace Quorlin::Game
