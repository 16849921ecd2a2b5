/*
 * Turns typed text into a checked 32-bit number: the sign is split off, the digits are read in 64
 * bits, and `CheckedSum` makes the final range check.
 */
#include "devtools/kit/WholeNumber.h"

#include <charconv>
#include <limits>

#include "stage/canvas/controls/InputField.h"

namespace Quorlin::Game::HUDDebug {

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes no sign of its own here, so "--1" and "+-1" stay refused.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // 64 bits let "-2147483648" through: its magnitude is one more than the 32-bit maximum and
    // fits only once negated.
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // "12a" stops before the end of the text and a number too long for 64 bits sets the error;
    // both read as none.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return CheckedSum(0, negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> ReadWholeNumber(const Stage::InputField* field) {
    if (!field) return std::nullopt;
    return ReadWholeNumber(field->GetText());
}

std::optional<std::int32_t> CheckedSum(std::int64_t base, std::int64_t delta) {
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    // Both operands stay far inside 64 bits for 32-bit callers; wider ones are judged first.
    if (base < kLow || base > kHigh || delta < 2 * kLow || delta > 2 * kHigh) return std::nullopt;
    const std::int64_t sum = base + delta;
    // 2147483647 + 1 gives 2147483648 in 64 bits, above `kHigh`, so the result is none.
    if (sum < kLow || sum > kHigh) return std::nullopt;
    return static_cast<std::int32_t>(sum);
}

}  // namespace Quorlin::Game::HUDDebug
