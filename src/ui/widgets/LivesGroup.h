#pragma once

#include <string>

#include "stage/scene/Component.h"
#include "ui/overlays/IUIAnimatable.h"

namespace Quorlin::Stage {
class Animator;
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// An icon with a lives count written "x3".
class LivesGroup : public Stage::Component, public IUIAnimatable {
    STAGE_COMPONENT(LivesGroup)

public:
    Core::Ref<Stage::Image> Icon() const { return _icon; }
    Core::Ref<Stage::Text> CountLabel() const { return _countLabel; }

    /// Keeps the icon's current sprite.
    void SetLives(int count);
    /// An empty sprite keeps the current one.
    void SetLives(const std::string& sprite, int count);

    void PrepareForAnimation(float delay) override { (void)delay; }
    void Show() override {}
    void Hide() override {}
    void ClearAnimation() override {}
    void CompletionAnimation() {}

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _icon;
    Core::Ref<Stage::Text> _countLabel;
    Core::Ref<Stage::Animator> _animator;
};

}  // namespace Quorlin::Game
