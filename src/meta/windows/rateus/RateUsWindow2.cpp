/*
 * Offers two buttons that map to the ratings 5 and 1 and answer through the common routine at
 * once, with no fill animation in between. `Load` fills the texts for both window types and takes
 * the description from a virtual method, which is the one thing the second type changes.
 */
#include "meta/windows/rateus/RateUsWindow2.h"

#include "library/records/prompts/RateUsWindowLibItem.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(RateUsWindow2);
STAGE_REGISTER(RateUsWindow4);

void RateUsWindow2::Bind(Core::Fields& fields) {
    BaseRateUsWindow::Bind(fields);
    FIELDS(fields, _description, _likeBtn, _dislikeBtn);
}

const std::string& RateUsWindow2::DescriptionText() { return Locale().rate.description; }
const std::string& RateUsWindow4::DescriptionText() { return Locale().rate.longDescription; }

void RateUsWindow2::Load(Core::Callback<void()> onDone) {
    BaseRateUsWindow::Load(std::move(onDone));
    const auto& texts = Locale().rate;
    SetTitle(texts.title);
    if (_description) _description->SetText(DescriptionText());
    SetButtonLabel(_likeBtn, texts.likeBtnText);
    SetButtonLabel(_dislikeBtn, texts.dislikeBtnText);
    // The record's id marks the opening in the log, or 0 when there is no record.
    LogOpen(_libItem ? _libItem->id : 0);
}

void RateUsWindow2::AttachListeners() {
    if (_likeBtn) _likeBtn->AddClickListener(this, &RateUsWindow2::OnLikeButton);
    if (_dislikeBtn) _dislikeBtn->AddClickListener(this, &RateUsWindow2::OnDislikeButton);
    BaseRateUsWindow::AttachListeners();
}

void RateUsWindow2::DetachListeners() {
    if (_likeBtn) _likeBtn->RemoveClickListener(this, &RateUsWindow2::OnLikeButton);
    if (_dislikeBtn) _dislikeBtn->RemoveClickListener(this, &RateUsWindow2::OnDislikeButton);
    BaseRateUsWindow::DetachListeners();
}

// The listeners go first, so a second tap on either button cannot reach the window while it
// closes. The rating must be set before `OnRateBtnClick`, which takes no rating argument and works
// from `_currentRate`.
void RateUsWindow2::OnLikeClick() {
    if (_onRateClicked) return;
    DetachListeners();
    _currentRate = TopRating;
    OnRateBtnClick(true, true);
    LogRate(TopRating);
}

// Same order as the like, with the lowest rating stored for the common routine.
void RateUsWindow2::OnDislikeClick() {
    if (_onRateClicked) return;
    DetachListeners();
    _currentRate = 1;
    OnRateBtnClick(true, true);
    LogRate(1);
}

}  // namespace Quorlin::Game
