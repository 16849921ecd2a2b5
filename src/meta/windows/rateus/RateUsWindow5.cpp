/*
 * Asks a yes or no question and stores the answer as rating 5 or 1. Unlike the other rating
 * windows it does not use the common answer routine: a yes is logged and closes the window, while
 * a no is first reported to the controller. Both end in `CloseWithCallback`.
 */
#include "meta/windows/rateus/RateUsWindow5.h"

#include "library/records/prompts/RateUsWindowLibItem.h"
#include "meta/windows/letters/ToSupportWindow.h"
#include "monetization/rateus/RateUsController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(RateUsWindow5);

void RateUsWindow5::Bind(Core::Fields& fields) {
    BaseRateUsWindow::Bind(fields);
    FIELDS(fields, _description, _yesBtn, _noBtn);
}

void RateUsWindow5::Load(Core::Callback<void()> onDone) {
    BaseRateUsWindow::Load(std::move(onDone));
    const auto& texts = Locale().rate;
    SetTitle(texts.title);
    if (_description) _description->SetText(texts.likeText);
    SetButtonLabel(_yesBtn, texts.yesBtnText);
    SetButtonLabel(_noBtn, texts.noBtnText);
    LogOpen(_libItem ? _libItem->id : 0);
    // This is a static setting of the support window, so it is made at each showing, before a no
    // can be given.
    ToSupportWindow::SetDesignType(1);
}

void RateUsWindow5::AttachListeners() {
    if (_yesBtn) _yesBtn->AddClickListener(this, &RateUsWindow5::OnYesButton);
    if (_noBtn) _noBtn->AddClickListener(this, &RateUsWindow5::OnNoButton);
    BaseRateUsWindow::AttachListeners();
}

void RateUsWindow5::DetachListeners() {
    if (_yesBtn) _yesBtn->RemoveClickListener(this, &RateUsWindow5::OnYesButton);
    if (_noBtn) _noBtn->RemoveClickListener(this, &RateUsWindow5::OnNoButton);
    BaseRateUsWindow::DetachListeners();
}

void RateUsWindow5::OnYesClick() {
    if (_onRateClicked) return;
    // The common routine is not used, so the flag is set by hand. It must be set before the close,
    // or a close trigger could still count as "not now".
    _onRateClicked = true;
    _currentRate = TopRating;
    DetachListeners();
    LogRate(TopRating);
    CloseWithCallback();
}

void RateUsWindow5::OnNoClick() {
    if (_onRateClicked) return;
    _onRateClicked = true;
    _currentRate = 1;
    DetachListeners();
    // The controller hears the rating before the close runs the done callback.
    if (auto rateUs = Controller()) rateUs->OnRateClick(1, false);
    CloseWithCallback();
    LogRate(1);
}

}  // namespace Quorlin::Game
