#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quorlin::Stage {
class InputField;
}

namespace Quorlin::Game::HUDDebug {

/// The developer widgets' one reading of a typed number: an optional sign and decimal digits that
/// fit 32 bits, nothing else (no spaces, no fraction). Empty or anything else reads as none.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);
/// The field's text read as above; none for a missing field.
std::optional<std::int32_t> ReadWholeNumber(const Stage::InputField* field);

/// `base + delta` when it fits 32 bits, else none: a widget refuses a change that would overflow.
std::optional<std::int32_t> CheckedSum(std::int64_t base, std::int64_t delta);

}  // namespace Quorlin::Game::HUDDebug
