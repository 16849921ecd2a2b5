/*
 * Picks the layout for the screen's orientation, fills in its texts and hands its groups, with the
 * caller's callback, to the base overlay's reveal. Everything is chosen once in Load, so the
 * orientation at that moment decides the layout.
 */
#include "offers/ui/moneybox/MoneyBoxInfoOverlay.h"

#include <string>
#include <utility>

#include "framework/screen/ScreenUtil.h"
#include "offers/ui/moneybox/MoneyBoxTexts.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(MoneyBoxInfoOverlay);

void MoneyBoxInfoOverlay::Bind(Core::Fields& fields) {
    GroupRevealOverlay::Bind(fields);
    FIELDS(fields, _canvasGroup, _title, _description, _continueText, _verticalContent, _verticalGroups, _verticalSteps,
           _horizontalContent, _horizontalGroups, _horizontalSteps);
}

void MoneyBoxInfoOverlay::Load(Core::Callback<void()> onHidden) {
    const bool vertical = Core::ScreenUtil::IsVertical();
    if (_verticalContent) _verticalContent->SetActive(vertical);
    if (_horizontalContent) _horizontalContent->SetActive(!vertical);
    // Only the visible layout's labels are filled, as the other one stays inactive.
    _steps = vertical ? _verticalSteps : _horizontalSteps;

    const auto& texts = MoneyBoxTexts().overlays;
    if (_title) _title->SetText(texts.moneyBoxInfo.title);
    if (_description) _description->SetText(texts.moneyBoxInfo.description);
    const std::string* stepTexts[] = {&texts.moneyBoxInfo.step1, &texts.moneyBoxInfo.step2, &texts.moneyBoxInfo.step3};
    // Bounded by both lists: a layout with two labels shows two steps, and a fourth label would
    // keep its own text.
    for (std::size_t i = 0; i < _steps.size() && i < std::size(stepTexts); ++i)
        if (_steps[i]) _steps[i]->SetText(*stepTexts[i]);
    if (_continueText) _continueText->SetText(texts.tap.tapContinue);

    PrepareReveal(_canvasGroup, vertical ? _verticalGroups : _horizontalGroups, std::move(onHidden));
}

}  // namespace Quorlin::Game
