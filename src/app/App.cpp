#include "app/App.h"

#include "app/ShippedContent.h"

namespace Quorlin::Game {

void StartGame(const AppOptions& options) {
    OpenShippedContent(options.content);
    // TODO(stage/templates): instantiate templates/title/TitleScreen.xml under a canvas with its camera.
}

}  // namespace Quorlin::Game
