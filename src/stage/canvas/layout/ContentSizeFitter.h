#pragma once

#include "base/Enum.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// Sizes its own rectangle to what its content asks for (a layout group, a text, an image).
class ContentSizeFitter : public Component {
    STAGE_COMPONENT(ContentSizeFitter)

public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontalFit; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetFit(FitMode horizontal, FitMode vertical);
    /// Applies the fit along axis 0 (width) or 1 (height).
    void Fit(int axis);

    void Bind(Core::Fields& fields) override;
    void OnEnable() override;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize);
