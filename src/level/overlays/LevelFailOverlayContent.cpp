#include "level/overlays/LevelFailOverlayContent.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "framework/util/QZExtension.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/MarketLibItem.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelFailOverlayContent);

using D = Core::DebugTweenShortcutExtensions;

namespace {
constexpr const char* kTitleIdle = "idle";

Stage::Tween ScaleTo(const Core::Ref<Stage::Node>& node, const std::string& info, float scale, float seconds) {
    return D::DOScaleDbg(node, info, scale, seconds).SetEase(Stage::Ease::Linear);
}

}  // namespace

void LevelFailOverlayContent::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _title, _playPrice, _loseBtn, _playBtn, _loseBtnContent, _playBtnContent, _titleTransform,
           _titleAnim, _dur);
}

void LevelFailOverlayContent::Load(Core::Shared<MarketLibItem> marketItem) {
    _marketItem = std::move(marketItem);
    SetText();
}

void LevelFailOverlayContent::SetText() {
    if (auto locale = LocaleLibrary::Instance(); locale && locale->Locale()) {
        const auto& texts = locale->Locale()->overlays.levelFail;
        if (_title) _title->SetText(texts.title);
        if (_loseBtn) _loseBtn->SetText(texts.loseBtn);
        if (_playBtn) _playBtn->SetText(texts.playBtn);
    }
    if (_playPrice) _playPrice->SetText(std::to_string(_marketItem ? _marketItem->GetPrice().GetHard() : 0));
}

void LevelFailOverlayContent::PrepareForAnimation() {
    for (const auto& node : {_titleTransform, _loseBtnContent, _playBtnContent})
        if (node) node->SetLocalScale(glm::vec3(0.0f));
}

void LevelFailOverlayContent::PlayTitleIdle() {
    if (_titleAnim) _titleAnim->Play(kTitleIdle);
}

void LevelFailOverlayContent::AnimateShowChildren(Core::Callback<void()> onDone) {
    Core::QZExtensions::QZExtension::KillWithCallbacks(_sequence);
    PlayTitleIdle();
    const float u = _dur;
    _sequence = Stage::Sequence(this);
    const std::string info = "LevelFailOverlayContent::AnimateShowChildren";
    if (_titleTransform)
        _sequence.Insert(10 * u, ScaleTo(_titleTransform, info, PopScale, 10 * u))
            .Insert(20 * u, ScaleTo(_titleTransform, info + " (2)", 1, 14 * u));
    if (_loseBtnContent)
        _sequence.Insert(14 * u, ScaleTo(_loseBtnContent, info + " (3)", PopScale, 10 * u))
            .Insert(24 * u, ScaleTo(_loseBtnContent, info + " (4)", 1, 15 * u));
    if (_playBtnContent)
        _sequence.Insert(18 * u, ScaleTo(_playBtnContent, info + " (5)", PopScale, 10 * u))
            .Insert(26 * u, ScaleTo(_playBtnContent, info + " (6)", 1, 15 * u));
    _sequence.OnComplete([onDone] {
        if (onDone) onDone();
    });
}

void LevelFailOverlayContent::AnimateHideChildren(Core::Callback<void()> onDone) {
    PlayTitleIdle();
    Core::QZExtensions::QZExtension::KillWithCallbacks(_sequence);
    const float u = _dur;
    _sequence = Stage::Sequence(this);
    const std::string info = "LevelFailOverlayContent::AnimateHideChildren";
    if (_titleTransform)
        _sequence.Insert(0, ScaleTo(_titleTransform, info, PopScale, 14 * u))
            .Insert(14 * u, ScaleTo(_titleTransform, info + " (2)", 0, 10 * u));
    if (_loseBtnContent)
        _sequence.Insert(5 * u, ScaleTo(_loseBtnContent, info + " (3)", PopScale, 10 * u))
            .Insert(15 * u, ScaleTo(_loseBtnContent, info + " (4)", 0, 6 * u));
    if (_playBtnContent)
        _sequence.Insert(9 * u, ScaleTo(_playBtnContent, info + " (5)", PopScale, 10 * u))
            .Insert(19 * u, ScaleTo(_playBtnContent, info + " (6)", 0, 6 * u));
    _sequence.OnComplete([onDone] {
        if (onDone) onDone();
    });
}

void LevelFailOverlayContent::PerformDispose() { _sequence.Kill(); }

void LevelFailOverlayContent::OnDestroy() { _sequence.Kill(); }

}  // namespace Quorlin::Game
