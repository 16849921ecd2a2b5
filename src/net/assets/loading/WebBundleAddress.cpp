#include "net/assets/loading/WebBundleAddress.h"

#include "net/server/transport/RequestController.h"

namespace Quorlin::Game {

std::string WebBundleAddress::FullStaticUrl(const std::string& path) {
    // Without a server session there is no static host to ask: the download then fails as a
    // network failure, which the callers answer with the shipped files.
    auto controller = RequestController::Instance();
    return controller ? controller->GetFullStaticUrl(path) : path;
}

}  // namespace Quorlin::Game
