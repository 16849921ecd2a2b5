#pragma once

#include <initializer_list>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class MarketLibItem;
class SimpleTextButton;

/// The fail overlay's content: the title, the continue price and the two buttons, which pop in
/// and out in steps of the template's time unit `_dur`.
class LevelFailOverlayContent : public Stage::Component {
    STAGE_COMPONENT(LevelFailOverlayContent)

public:
    static constexpr float PopScale = 1.1f;

    Core::Ref<SimpleTextButton> LoseBtn() const { return _loseBtn; }
    Core::Ref<SimpleTextButton> PlayBtn() const { return _playBtn; }
    float Dur() const { return _dur; }

    /// Keeps the continue offer and sets the texts.
    void Load(Core::Shared<MarketLibItem> marketItem);
    void SetText();
    void PrepareForAnimation();
    void AnimateShowChildren(Core::Callback<void()> onDone);
    void AnimateHideChildren(Core::Callback<void()> onDone);
    /// Kills the running animation.
    void PerformDispose();

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    /// One scale tween of an animation: the part, when it starts and how long it runs (both in
    /// units of `_dur`), and the scale it goes to.
    struct ScaleStep {
        Core::Ref<Stage::Node> node;
        float at;
        float scale;
        float units;
    };
    void RunSteps(const std::string& info, std::initializer_list<ScaleStep> steps, Core::Callback<void()> onDone);

    void PlayTitleIdle();

    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _playPrice;
    Core::Ref<SimpleTextButton> _loseBtn;
    Core::Ref<SimpleTextButton> _playBtn;
    Core::Ref<Stage::Node> _loseBtnContent;
    Core::Ref<Stage::Node> _playBtnContent;
    Core::Ref<Stage::Node> _titleTransform;
    Core::Ref<Stage::Animator> _titleAnim;
    Core::Shared<MarketLibItem> _marketItem;
    Stage::Sequence _sequence;
    float _dur = 0.02f;
};

}  // namespace Quorlin::Game
