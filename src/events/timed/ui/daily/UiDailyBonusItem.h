#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One day of the fixed daily-bonus window: the reward picture under a cover while the day is
/// ahead, a pulse and the day's animation when it is today, a grey check once it is collected;
/// a decor day shows the decor card and a ribbon with its small picture. It holds no game state:
/// the window tells it what to show.
class UiDailyBonusItem : public Stage::Component {
    STAGE_COMPONENT(UiDailyBonusItem)

public:
    enum class EState { Closed = 0, Current = 1, Passed = 2 };

    static constexpr float PulseScale = 1.15f;
    static constexpr float PulseDuration = 0.3f;
    static constexpr float PulseDelay = 0.3f;
    static constexpr int PulseLoops = 2;
    static constexpr float DecorFadeDuration = 1.0f;
    static constexpr float PassedTint = 0.5f;
    static constexpr const char* RibbonName = "Ribbon";

    /// Shows the day in that state, from the cell's own look: a reused window sets every cell
    /// again on each visit.
    void SetState(EState state);
    EState State() const { return _eState; }
    void SetImage(const Core::Shared<Stage::Sprite>& sprite);
    void SetDecorImage(const Core::Shared<Stage::Sprite>& sprite);
    void SetLabel(const Core::Shared<Stage::Sprite>& sprite);
    void SetAnimation(const std::string& name) { _animationName = name; }
    const std::string& AnimationName() const { return _animationName; }
    /// The particles of today, the pulse of its picture and the state the window asked for.
    void PlayAnimation();
    void DisableImageAndParticles();
    void KillSequence();

    Core::Ref<Stage::Image> PresentImage() const { return _presentImg; }
    Core::Ref<Stage::Image> DecorImage() const { return _decorImg; }
    Core::Ref<Stage::Node> CheckIcon() const { return _checkIcoGO; }
    Core::Ref<Stage::RectTransform> Cover() const { return _foregroundTransform; }
    Core::Ref<Stage::Node> Ribbon() const;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void ResetLook();

    Core::Ref<Stage::Image> _presentImg;
    Core::Ref<Stage::Node> _tagGo;
    Core::Ref<Stage::Image> _decorImg;
    Core::Ref<Stage::Image> _decorMiniImg;
    Core::Ref<Stage::Image> _decorImageBack;
    Core::Ref<Stage::Node> _checkIcoGO;
    Core::Ref<Stage::CanvasGroup> _decorImageBackCanvas;
    Core::Ref<Stage::RectTransform> _foregroundTransform;
    std::vector<Core::Ref<Stage::Node>> _particles;
    Core::Ref<Stage::Animator> _animator;
    std::string _animationName;
    EState _eState = EState::Closed;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::UiDailyBonusItem::EState, Closed, Current, Passed);
