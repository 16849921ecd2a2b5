#include "offers/ui/moneybox/MoneyBoxInfoOverlay.h"

#include <string>
#include <utility>

#include "framework/screen/ScreenUtil.h"
#include "offers/ui/moneybox/MoneyBoxTexts.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/overlays/StepsReveal.h"

namespace Quorlin::Game {

STAGE_REGISTER(MoneyBoxInfoOverlay);

void MoneyBoxInfoOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _canvasGroup, _title, _description, _continueText, _verticalContent, _verticalGroups, _verticalSteps,
           _horizontalContent, _horizontalGroups, _horizontalSteps);
}

void MoneyBoxInfoOverlay::Load(Core::Callback<void()> onHidden) {
    const bool vertical = Core::ScreenUtil::IsVertical();
    if (_verticalContent) _verticalContent->SetActive(vertical);
    if (_horizontalContent) _horizontalContent->SetActive(!vertical);
    _groups = vertical ? _verticalGroups : _horizontalGroups;
    _steps = vertical ? _verticalSteps : _horizontalSteps;

    const auto& texts = MoneyBoxTexts().overlays;
    if (_title) _title->SetText(texts.moneyBoxInfo.title);
    if (_description) _description->SetText(texts.moneyBoxInfo.description);
    const std::string* stepTexts[] = {&texts.moneyBoxInfo.step1, &texts.moneyBoxInfo.step2, &texts.moneyBoxInfo.step3};
    for (std::size_t i = 0; i < _steps.size() && i < std::size(stepTexts); ++i)
        if (_steps[i]) _steps[i]->SetText(*stepTexts[i]);
    if (_continueText) _continueText->SetText(texts.tap.tapContinue);

    _onHidden = std::move(onHidden);
    OnHideDone.Remove(this, &MoneyBoxInfoOverlay::OnHidden);
    OnHideDone.Add(this, &MoneyBoxInfoOverlay::OnHidden);

    StepsReveal::Hide(_canvasGroup, _groups);
    _groupTransforms.clear();
    for (const auto& group : _groups)
        if (group) _groupTransforms.push_back(group->NodeRef());
}

void MoneyBoxInfoOverlay::AnimateShowChildren() {
    _sequence.Kill();
    const Core::Ref<MoneyBoxInfoOverlay> self(this);
    _sequence = Stage::Sequence(this);
    StepsReveal::Reveal(_sequence, "MoneyBoxInfoOverlay::AnimateShowChildren ", _canvasGroup, _groups, [self] {
        if (self) self->OnAnimateShowDone();
    });
}

void MoneyBoxInfoOverlay::AnimateHideChildren() {
    _sequence.Kill();
    const Core::Ref<MoneyBoxInfoOverlay> self(this);
    StepsReveal::FadeOut("MoneyBoxInfoOverlay::AnimateHideChildren", _canvasGroup, [self] {
        if (self) self->OnAnimateHideDone();
    });
}

void MoneyBoxInfoOverlay::OnHidden(Core::Ref<Overlay>) {
    OnHideDone.Remove(this, &MoneyBoxInfoOverlay::OnHidden);
    if (auto onHidden = std::exchange(_onHidden, Core::Callback<void()>())) onHidden();
}

void MoneyBoxInfoOverlay::PerformDispose() {
    _sequence.Kill();
    OnHideDone.Remove(this, &MoneyBoxInfoOverlay::OnHidden);
}

}  // namespace Quorlin::Game
