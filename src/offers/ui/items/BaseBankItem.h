#pragma once

#include <string>

#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The base of the bank window's views: a laid-out slot whose moving part slides in from the right
/// edge of the screen when the bank opens. Each step adds its tweens to the show sequence that the
/// bank's content builds.
class BaseBankItem : public Stage::Component {
public:
    /// How far past its place a view slides before it settles back.
    static constexpr float Overshoot = -50;

    Core::Ref<Stage::Node> Content() const { return _contentTransform; }

    /// The moving part at the screen's right edge, transparent (no tween).
    void SetStartPosition();
    /// Fades in and slides to just past its place, both from `delay` for `duration`.
    void Show(Stage::Sequence& sequence, float delay, float duration);
    /// Slides back into its place.
    void MoveToEndPos(Stage::Sequence& sequence, float delay, float duration);
    /// Opaque at once and slides to just past its place over `endTime`.
    void ShowSecond(Stage::Sequence& sequence, float delay, float endTime);
    /// Ends every tween of the moving part and the fade, and leaves the view in its place, opaque.
    void KillTweens();

    /// The x of a rectangle node, at once and as a tween of the show sequence.
    static void SetStartX(const Core::Ref<Stage::Node>& node, float x);
    static Stage::Tween MoveX(const Core::Ref<Stage::Node>& node, std::string info, float x, float duration);

    /// The width of the screen in the canvas units of this view.
    float ScreenWidth() const { return ScreenWidthOf(GetNode()); }
    /// The width of the screen in the canvas units of a node: that of its topmost rectangle.
    static float ScreenWidthOf(const Stage::Node& node);

    void Bind(Core::Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    Core::Ref<Stage::Node> _contentTransform;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
};

}  // namespace Quorlin::Game
