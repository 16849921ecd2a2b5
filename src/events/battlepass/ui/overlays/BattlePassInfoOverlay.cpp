/*
 * Fills the labels of the battle pass explanation from the shared texts, then hands the canvas
 * groups and the callback to the base class for the reveal.
 */
#include "events/battlepass/ui/overlays/BattlePassInfoOverlay.h"

#include <utility>

#include "events/battlepass/ui/BattlePassTexts.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassInfoOverlay);

void BattlePassInfoOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _canvasGroup, _groups, _title, _description, _step1, _step2, _step3, _goldPassLabel,
           _goldPassDescriptionLabel, _continueText);
    // Only what the reveal works on is required; the labels are not.
    REQUIRED(fields, _canvasGroup, _groups);
}

void BattlePassInfoOverlay::Load(Core::Callback<void()> callback) {
    const auto& texts = BattlePassTexts().overlays;
    const auto& info = texts.battlePassInfo;
    SetText(_title, info.title);
    SetText(_description, info.description);
    SetText(_step1, info.step1);
    SetText(_step2, info.step2);
    SetText(_step3, info.step3);
    // The text fields really are spelled `goladPass`, so the name has to be kept here.
    SetText(_goldPassLabel, info.goladPass);
    SetText(_goldPassDescriptionLabel, info.goladPassDescription);
    SetText(_continueText, texts.tap.tapContinue);
    // Comes last, so the labels already hold their texts when the reveal is prepared.
    PrepareReveal(_canvasGroup, _groups, std::move(callback));
}

}  // namespace Quorlin::Game
