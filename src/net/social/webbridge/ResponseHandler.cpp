/*
 * Splits one answer text into its code and content.
 */
#include "net/social/webbridge/ResponseHandler.h"

namespace Quorlin::Game::WebBridge {

void ResponseHandler::Parse(const std::string& result) {
    _valid = true;
    if (result.empty()) {
        _isEmpty = true;
        return;
    }
    // Only the first mark splits: "ok#a#b" gives code "ok" and content "a#b".
    const auto hash = result.find('#');
    _code = result.substr(0, hash);
    _content = hash == std::string::npos ? std::string() : result.substr(hash + 1);
    _isEmpty = false;
}

}  // namespace Quorlin::Game::WebBridge
