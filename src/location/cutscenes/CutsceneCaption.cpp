/*
 * Gets a timed caption from the service, sets its text and only then shows it; without service or
 * caption the result is empty.
 */
#include "location/cutscenes/CutsceneCaption.h"

#include "location/decor/panels/HiderController.h"

namespace Quorlin::Game {

Core::Ref<CutsceneHider> ShowCutsceneCaption(const std::string& text, float seconds) {
    auto service = HiderController::Instance();
    if (!service) return {};
    auto caption = service->CreateCutsceneHider(seconds);
    if (!caption) return {};
    caption->Load(text);
    caption->Show();
    return caption;
}

}  // namespace Quorlin::Game
