/*
 * Small stateless helpers between the analytics services and the game: two look up the control
 * library and the player's level controller, the rest work on text. AsTexts and AsTextMap both go
 * through TextOf, so a value reads the same in either form.
 */
#include "net/analytics/AnalyticsSupport.h"

#include <fmt/format.h>

#include <variant>

#include "library/core/ControlLibrary.h"
#include "player/Player.h"

namespace Quorlin::Game::AnalyticsSupport {

const ControlClient* Control() {
    auto library = ControlLibrary::Instance();
    if (!library) return nullptr;
    return library->Client().Get();
}

bool HasLevelController() {
    auto player = Player::Instance();
    return player && static_cast<bool>(player->Levels());
}

std::string TextOf(const Device::AnalyticsParameter::Value& value) {
    // fmt writes numbers the same in every locale: a decimal point, never a comma.
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return fmt::format("{}", v);
        },
        value);
}

std::vector<std::pair<std::string, std::string>> AsTexts(const Device::AnalyticsParameters& parameters) {
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(parameters.size());
    // Order and repeated keys survive here, unlike in AsTextMap.
    for (const auto& parameter : parameters) texts.emplace_back(parameter.key, TextOf(parameter.value));
    return texts;
}

std::map<std::string, std::string> AsTextMap(const Device::AnalyticsParameters& parameters) {
    std::map<std::string, std::string> texts;
    // Assignment lets the last of several equal keys win: level=1 followed by level=2 leaves only
    // 2.
    for (const auto& parameter : parameters) texts[parameter.key] = TextOf(parameter.value);
    return texts;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Only the 26 ASCII capitals change; the bytes of multi-byte UTF-8 characters fall outside
    // that range and stay as they are.
    for (auto& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace Quorlin::Game::AnalyticsSupport
