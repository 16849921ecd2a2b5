#include "offers/ui/moneybox/MoneyBoxInfoOverlay.h"

#include <string>
#include <utility>

#include "framework/screen/ScreenUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "offers/ui/moneybox/MoneyBoxTexts.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(MoneyBoxInfoOverlay);

using D = Core::DebugTweenShortcutExtensions;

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

    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    _groupTransforms.clear();
    for (const auto& group : _groups) {
        if (!group) continue;
        group->SetAlpha(0);
        group->GetNode().SetLocalScale(glm::vec3(0));
        _groupTransforms.push_back(group->NodeRef());
    }
}

void MoneyBoxInfoOverlay::AnimateShowChildren() {
    _sequence.Kill();
    const Core::Ref<MoneyBoxInfoOverlay> self(this);
    _sequence = Stage::Sequence(this);
    if (_canvasGroup)
        _sequence.Insert(0, D::DOFadeDbg(_canvasGroup, "MoneyBoxInfoOverlay::AnimateShowChildren 1", 1, FadeDuration));
    _sequence.InsertCallback(FadeDuration, [self] {
        if (self) self->OnAnimateShowDone();
    });
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        if (!_groups[i]) continue;
        const float at = FirstGroupAt + GroupInterval * static_cast<float>(i);
        auto node = _groups[i]->NodeRef();
        _sequence.Insert(at,
                         D::DOFadeDbg(_groups[i], "MoneyBoxInfoOverlay::AnimateShowChildren 2", 1, GroupFadeDuration));
        _sequence.Insert(at, D::DOScaleDbg(node, "MoneyBoxInfoOverlay::AnimateShowChildren 3", 1, GroupScaleDuration));
        _sequence.Insert(at + GroupScaleDuration, D::DOPunchScaleDbg(node, "MoneyBoxInfoOverlay::AnimateShowChildren 3",
                                                                     glm::vec3(PunchStrength), PunchDuration, 1, 1));
    }
}

void MoneyBoxInfoOverlay::AnimateHideChildren() {
    _sequence.Kill();
    const Core::Ref<MoneyBoxInfoOverlay> self(this);
    if (!_canvasGroup) {
        OnAnimateHideDone();
        return;
    }
    D::DOFadeDbg(_canvasGroup, "MoneyBoxInfoOverlay::AnimateHideChildren", 0, FadeDuration).OnComplete([self] {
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
