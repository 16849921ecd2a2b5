#include "meta/windows/tracking/AskIDFANoRewardWindow.h"

#include <utility>

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(AskIDFANoRewardWindow);

void AskIDFANoRewardWindow::Load(Core::Callback<void()> onClose) {
    SetClosedByHiderClick(true);  // a tap on the dimming layer asks, as the close button does
    LoadCommon(std::move(onClose));
}

void AskIDFANoRewardWindow::OnAnswer(EAuthorizationStatus) { Finish(); }

}  // namespace Quorlin::Game
