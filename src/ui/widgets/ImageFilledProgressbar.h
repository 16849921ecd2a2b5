#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A bar drawn by an image's own fill amount, with a whole-percent label.
class ImageFilledProgressbar : public Stage::Component {
    STAGE_COMPONENT(ImageFilledProgressbar)

public:
    float Value() const;
    /// Sets the fill amount and the label ("50%", cut toward zero).
    void SetValue(float value);
    void ForceComplete() { SetValue(1); }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    Core::Ref<Stage::Image> _filler;
    Core::Ref<Stage::Text> _progressLabel;
};

}  // namespace Quorlin::Game
