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

/// A price: a currency icon with a count, or the "free" text in their place when the count is 0.
class PriceGroup : public Stage::Component, public IUIAnimatable {
    STAGE_COMPONENT(PriceGroup)

public:
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* CompletionState = "PriceGroupKeys";

    Core::Ref<Stage::Image> CurrencyIcon() const { return _currencyIcon; }
    Core::Ref<Stage::Text> CurrencyCountLabel() const { return _currencyCountLabel; }

    /// Keeps the icon's current sprite.
    void SetCurrency(int count);
    /// An empty sprite keeps the current one.
    void SetCurrency(const std::string& sprite, int count);
    void IdleAnimation();
    void CompletionAnimation();

    void PrepareForAnimation(float delay) override { (void)delay; }
    void Show() override {}
    void Hide() override {}
    void ClearAnimation() override {}

    void Bind(Core::Fields& fields) override;

private:
    void ShowCurrency(bool show);

    Core::Ref<Stage::Image> _currencyIcon;
    Core::Ref<Stage::Text> _currencyCountLabel;
    Core::Ref<Stage::Animator> _animator;
    Core::Ref<Stage::Text> _completeLabel;
};

}  // namespace Quorlin::Game
