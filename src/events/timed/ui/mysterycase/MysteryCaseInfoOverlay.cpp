#include "events/timed/ui/mysterycase/MysteryCaseInfoOverlay.h"

#include <string>
#include <utility>

#include "events/timed/MysteryCaseEventController.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "player/Player.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseInfoOverlay);

namespace {

using D = Core::DebugTweenShortcutExtensions;

const LocaleLibData& Texts() {
    static const LocaleLibData none;
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? *library->Locale() : none;
}

void Put(const Ref<Stage::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void MysteryCaseInfoOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _canvasGroup, _groups, _title, _step1, _step2, _step3, _grandPrizeCount, _continueText);
}

void MysteryCaseInfoOverlay::Load(Core::Callback<void()> onDone) {
    if (auto hider = Hider()) hider->ChangeTargetColor({0, 0, 0, 1});
    const auto& texts = Texts().overlays;
    Put(_title, texts.mysteryCaseInfo.title);
    Put(_step1, texts.mysteryCaseInfo.step1);
    Put(_step2, texts.mysteryCaseInfo.step2);
    Put(_step3, texts.mysteryCaseInfo.step3);
    auto player = Player::Instance();
    auto event = player ? player->MysteryCaseEvent() : Ref<MysteryCaseEventController>();
    Put(_grandPrizeCount, std::to_string(event ? event->FinalMoneyReward() : 0));
    Put(_continueText, texts.tap.tapContinue);

    _onDone = std::move(onDone);
    OnHideDone.Remove(this, &MysteryCaseInfoOverlay::OnHidden);
    if (_onDone) OnHideDone.Add(this, &MysteryCaseInfoOverlay::OnHidden);

    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    _groupTransforms.clear();
    for (const auto& group : _groups) {
        if (!group) continue;
        group->SetAlpha(0);
        group->GetNode().SetLocalScale(glm::vec3(0));
        _groupTransforms.push_back(group->NodeRef());
    }
}

void MysteryCaseInfoOverlay::AnimateShowChildren() {
    _sequence.Kill();
    const Ref<MysteryCaseInfoOverlay> self(this);
    _sequence = Stage::Sequence(this);
    if (_canvasGroup)
        _sequence.Insert(0,
                         D::DOFadeDbg(_canvasGroup, "MysteryCaseInfoOverlay::AnimateShowChildren 1", 1, FadeDuration));
    _sequence.InsertCallback(FadeDuration, [self] {
        if (self) self->OnAnimateShowDone();
    });
    for (std::size_t i = 0; i < _groups.size() && i < _groupTransforms.size(); ++i) {
        const float at = FirstGroupAt + GroupInterval * static_cast<float>(i);
        const auto& node = _groupTransforms[i];
        _sequence.Insert(
            at, D::DOFadeDbg(_groups[i], "MysteryCaseInfoOverlay::AnimateShowChildren 2", 1, GroupFadeDuration));
        _sequence.Insert(at,
                         D::DOScaleDbg(node, "MysteryCaseInfoOverlay::AnimateShowChildren 3", 1, GroupScaleDuration));
        _sequence.Insert(at + GroupScaleDuration,
                         D::DOPunchScaleDbg(node, "MysteryCaseInfoOverlay::AnimateShowChildren 3",
                                            glm::vec3(PunchStrength), PunchDuration, 1, 1));
    }
}

void MysteryCaseInfoOverlay::AnimateHideChildren() {
    _sequence.Kill();
    if (!_canvasGroup) {
        OnAnimateHideDone();
        return;
    }
    const Ref<MysteryCaseInfoOverlay> self(this);
    D::DOFadeDbg(_canvasGroup, "MysteryCaseInfoOverlay::AnimateHideChildren", 0, FadeDuration).OnComplete([self] {
        if (self) self->OnAnimateHideDone();
    });
}

void MysteryCaseInfoOverlay::OnHidden(Ref<Overlay> /*overlay*/) {
    OnHideDone.Remove(this, &MysteryCaseInfoOverlay::OnHidden);
    if (auto onDone = std::exchange(_onDone, {})) onDone();
}

void MysteryCaseInfoOverlay::PerformDispose() {
    _sequence.Kill();
    OnHideDone.Remove(this, &MysteryCaseInfoOverlay::OnHidden);
}

}  // namespace Quorlin::Game
