#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A hint, a small template or a picture chosen at random, that pops in over the loading label
/// and fades out again.
class HintOverlay : public Stage::Component {
    STAGE_COMPONENT(HintOverlay)

public:
    static constexpr float SHOW_DURATION = 0.5f;
    static constexpr float SHOW_OVERSHOOT = 1.5f;
    static constexpr float HIDE_DURATION = 0.3f;
    static constexpr float HIDE_SCALE = 0.7f;

    /// Shows the label object and a random hint; `callback` runs once the hint has popped in.
    void ShowHint(Core::Ref<Stage::Node> loaderText, Core::Callback<void()> callback);
    /// Hides the label object and fades the hint out; a hint template instance is destroyed.
    void HideHint();

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Node> _hintPlace;
    Core::Ref<Stage::CanvasGroup> _shadowCanvas;
    Core::Ref<Stage::Image> _pictureImage;
    std::vector<std::string> _hintPrefabs;
    std::vector<std::string> _picSprites;
    Core::Callback<void()> _onTweenDone;
    Core::Ref<Stage::Node> _loaderText;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    Stage::Sequence _sequence;
    Core::Ref<Stage::Node> _imageTransform;
};

}  // namespace Quorlin::Game
