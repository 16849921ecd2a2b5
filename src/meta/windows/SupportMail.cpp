/*
 * Passes the prefix on to the feedback mail; an empty one goes as an empty string.
 */
#include "meta/windows/SupportMail.h"

#include "monetization/mail/GameFeedback.h"

namespace Quorlin::Game {

void OpenSupportMailWithPrefix(const std::string& prefix) {
    GameFeedback::Open(prefix.empty() ? std::string() : prefix);
}

}  // namespace Quorlin::Game
