/*
 * Fills the explanation overlay with localized texts and the grand prize, then hands its groups to
 * the base class to be revealed. Missing locale data gives empty texts and a missing event a prize
 * of 0, so the overlay still opens.
 */
#include "events/timed/ui/mysterycase/MysteryCaseInfoOverlay.h"

#include <string>
#include <utility>

#include "events/timed/MysteryCaseEventController.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "player/Player.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseInfoOverlay);

namespace {

const LocaleLibData& MysteryCaseInfoTexts() {
    // Static, because the function returns a reference: the empty texts must outlive the call.
    static const LocaleLibData none;
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? *library->Locale() : none;
}

}  // namespace

void MysteryCaseInfoOverlay::Bind(Core::Fields& fields) {
    GroupRevealOverlay::Bind(fields);
    FIELDS(fields, _canvasGroup, _groups, _title, _step1, _step2, _step3, _grandPrizeCount, _continueText);
}

void MysteryCaseInfoOverlay::Load(Core::Callback<void()> onDone) {
    // Alpha 1 makes the layer behind the overlay fully black.
    if (auto hider = Hider()) hider->ChangeTargetColor({0, 0, 0, 1});
    const auto& texts = MysteryCaseInfoTexts().overlays;
    SetText(_title, texts.mysteryCaseInfo.title);
    SetText(_step1, texts.mysteryCaseInfo.step1);
    SetText(_step2, texts.mysteryCaseInfo.step2);
    SetText(_step3, texts.mysteryCaseInfo.step3);
    auto player = Player::Instance();
    auto event = player ? player->MysteryCaseEvent() : Ref<MysteryCaseEventController>();
    SetText(_grandPrizeCount, std::to_string(event ? event->FinalMoneyReward() : 0));
    SetText(_continueText, texts.tap.tapContinue);

    // Comes last, so the labels already hold their texts when the reveal is prepared; onDone is
    // moved on and not kept here.
    PrepareReveal(_canvasGroup, _groups, std::move(onDone));
}

}  // namespace Quorlin::Game
