#pragma once

#include "base/Enum.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A bar whose sliced filler is resized to a share of the background's width, growing from the
/// left or the right.
class SlicedFilledProgressbar : public Stage::Component {
    STAGE_COMPONENT(SlicedFilledProgressbar)

public:
    enum class EFillOrigin { Left = 0, Right = 1 };

    float Value() const { return _fillAmount; }
    /// Not clamped: above 1 the filler is wider than the background.
    void SetValue(float value);
    void ForceComplete() { SetValue(1); }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    void Apply();

    Core::Ref<Stage::RectTransform> _backgroundTransform;
    Core::Ref<Stage::Image> _fillerImg;
    EFillOrigin _fillOrigin = EFillOrigin::Left;
    float _fillAmount = 0;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::SlicedFilledProgressbar::EFillOrigin, Left, Right);
