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

/// An icon with a boost count written "x3".
class BoostGroup : public Stage::Component, public IUIAnimatable {
    STAGE_COMPONENT(BoostGroup)

public:
    Core::Ref<Stage::Image> BoostIcon() const { return _boostIcon; }
    Core::Ref<Stage::Text> BoostCountLabel() const { return _boostCountLabel; }

    /// Keeps the icon's current sprite.
    void SetBoost(int count);
    /// An empty sprite keeps the current one.
    void SetBoost(const std::string& sprite, int count);

    void PrepareForAnimation(float delay) override { (void)delay; }
    void Show() override {}
    void Hide() override {}
    void ClearAnimation() override {}
    void CompletionAnimation() {}

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _boostIcon;
    Core::Ref<Stage::Text> _boostCountLabel;
    Core::Ref<Stage::Animator> _animator;
};

}  // namespace Quorlin::Game
