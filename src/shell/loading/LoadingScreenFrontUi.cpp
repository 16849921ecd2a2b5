/*
 * Forwards the loading screen's requests to three parts: the progress bar, the helper for the
 * player id and buttons, and the helper for the intro video. Bind supplies the components, and
 * Init then builds the two helpers, which most methods use without a null test, so it must come
 * first. Restart resets the bar and the created content but keeps the helpers, while Dispose drops
 * them.
 */
#include "shell/loading/LoadingScreenFrontUi.h"

#include "shell/loading/ILoadingScreenProgressProvider.h"
#include "shell/loading/LoadingScreenFrontUiDynamicContentHelper.h"
#include "shell/loading/LoadingScreenFrontUiVideoHelper.h"
#include "shell/loading/LoadingScreenProgressBar.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/video/VideoPlayer.h"

namespace Quorlin::Game {

STAGE_REGISTER(LoadingScreenFrontUi);

void LoadingScreenFrontUi::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    // The bar is bound as required because Init and the forwarding methods use it unchecked.
    REQUIRED(fields, _progressbar);
    FIELDS(fields, _videoPlayer, _videoRawImg, _videoPlayerBg);
}

void LoadingScreenFrontUi::Init() {
    _progressbar->Init();
    // Receives this component's own node, under which the buttons and the id text are later
    // created.
    _dynamicContentHelper = Core::MakeShared<LoadingScreenFrontUiDynamicContentHelper>(NodeRef());
    _videoHelper = Core::MakeShared<LoadingScreenFrontUiVideoHelper>(_videoPlayer, _videoRawImg, _videoPlayerBg,
                                                                     Core::Ref<Stage::Component>(this));
}

// Each part is tested, so calling this before Init or a second time does not touch a missing
// helper.
void LoadingScreenFrontUi::Dispose() {
    if (_videoHelper) _videoHelper->Dispose();
    _videoHelper.Reset();
    if (_dynamicContentHelper) _dynamicContentHelper->DestroyContent();
    _dynamicContentHelper.Reset();
    if (_progressbar) _progressbar->Dispose();
}

// The assets and the player id are announced separately. Both callbacks end in TryShowPlayerId, so
// whichever comes second puts the id on screen.
void LoadingScreenFrontUi::OnAssetsControllerReady() {
    _dynamicContentHelper->CreateContent();
    _dynamicContentHelper->TryShowPlayerId();
}

void LoadingScreenFrontUi::OnPlayerIdReady() {
    // Remembered in the helper, because the text may not exist yet when the id becomes ready.
    _dynamicContentHelper->SetPlayerIdReady(true);
    _dynamicContentHelper->TryShowPlayerId();
}

// Afterwards there are no buttons and no id text until OnAssetsControllerReady runs again, and the
// id must be announced anew.
void LoadingScreenFrontUi::Restart() {
    _progressbar->Restart();
    _dynamicContentHelper->Restart();
}

void LoadingScreenFrontUi::ShowIntroVideo(Core::Callback<void()> onDone) { _videoHelper->PlayVideo(std::move(onDone)); }

void LoadingScreenFrontUi::StartLoadingProgressTracking(Core::Shared<Core::Process> process) {
    _progressbar->StartMainLoadingProgressTracking(std::move(process));
}
void LoadingScreenFrontUi::StopLoadingProgressTracking() { _progressbar->StopMainLoadingProgressTracking(); }
void LoadingScreenFrontUi::StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> provider) {
    _progressbar->StartSpecialProgressTracking(std::move(provider));
}
void LoadingScreenFrontUi::StopSpecialProgressTracking() { _progressbar->StopSpecialProgressTracking(); }
void LoadingScreenFrontUi::WaitTillProgressBarAnimationComplete(Core::Callback<void()> onDone) {
    _progressbar->WaitTillAnimationComplete(std::move(onDone));
}
void LoadingScreenFrontUi::ShowProgressBar() { _progressbar->Show(); }
void LoadingScreenFrontUi::HideProgressBar() { _progressbar->Hide(); }
void LoadingScreenFrontUi::ActivateButtons(bool enableSocialBtn, Core::Callback<void()> onPlayBtnClick,
                                           Core::Callback<void()> onSocialLoginBtnClick) {
    _dynamicContentHelper->ActivateButtons(enableSocialBtn, std::move(onPlayBtnClick),
                                           std::move(onSocialLoginBtnClick));
}
void LoadingScreenFrontUi::DeactivateButtons() { _dynamicContentHelper->DeactivateButtons(); }
// This and RemoveButtonsHideCause must be paired, and both throw while the buttons are not
// activated.
void LoadingScreenFrontUi::AddButtonsHideCause() { _dynamicContentHelper->AddButtonsHideCause(); }
void LoadingScreenFrontUi::RemoveButtonsHideCause() { _dynamicContentHelper->RemoveButtonsHideCause(); }

}  // namespace Quorlin::Game
