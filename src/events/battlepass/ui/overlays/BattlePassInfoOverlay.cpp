#include "events/battlepass/ui/overlays/BattlePassInfoOverlay.h"

#include <utility>

#include "events/battlepass/ui/BattlePassTexts.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassInfoOverlay);

namespace {
void SetInfoLabel(const Core::Ref<Stage::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void BattlePassInfoOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _canvasGroup, _groups, _title, _description, _step1, _step2, _step3, _goldPassLabel,
           _goldPassDescriptionLabel, _continueText);
    REQUIRED(fields, _canvasGroup, _groups);
}

void BattlePassInfoOverlay::Load(Core::Callback<void()> callback) {
    const auto& texts = BattlePassTexts().overlays;
    const auto& info = texts.battlePassInfo;
    SetInfoLabel(_title, info.title);
    SetInfoLabel(_description, info.description);
    SetInfoLabel(_step1, info.step1);
    SetInfoLabel(_step2, info.step2);
    SetInfoLabel(_step3, info.step3);
    SetInfoLabel(_goldPassLabel, info.goladPass);
    SetInfoLabel(_goldPassDescriptionLabel, info.goladPassDescription);
    SetInfoLabel(_continueText, texts.tap.tapContinue);
    PrepareReveal(_canvasGroup, _groups, std::move(callback));
}

}  // namespace Quorlin::Game
