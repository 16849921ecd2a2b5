#pragma once

#include <string_view>

namespace Quorlin::Game::Drive {

class Session;

/// The privacy consent a new save meets at its first start, before its home screen.
namespace Privacy {
constexpr std::string_view kWindow = "PrivacyPolicyWindow";
constexpr std::string_view kAcceptButton = "PrivacyPolicyWindow/paper/body/accept";

/// Whether the consent window is open and takes taps.
bool WindowOpen(const Session& session);
}  // namespace Privacy

}  // namespace Quorlin::Game::Drive
