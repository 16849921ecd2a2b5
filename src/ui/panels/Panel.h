#pragma once

#include <glm/vec3.hpp>

#include "base/Enum.h"
#include "stage/canvas/SafeArea.h"
#include "ui/panels/BasePanel.h"

namespace Quorlin::Stage {
class Node;
class Sequence;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A HUD panel placed relative to an edge or corner of the root canvas that springs in from an
/// optional start point (`showFrom`) after a delay. Its safe-area offset (notch) shifts its
/// anchor point instead of its position.
class Panel : public BasePanel, public Stage::SafeAreaMoveHandler {
public:
    enum class Anchor {
        None = 0,
        Left = 1,
        Right = 2,
        Top = 4,
        Bottom = 8,
        TopLeft = 5,
        TopRight = 6,
        BottomLeft = 9,
        BottomRight = 10
    };
    static constexpr float DEFAULT_ANIMATION_DURATION = 0.4f;
    static constexpr float DEFAULT_SHOW_DELAY = 0.5f;

    /// The standard animator: measures the shown and hidden offsets on the first show, springs
    /// in with an elastic ease, backs out on hide.
    class PanelAnimator;

    void SetOffset(glm::vec3 offset) override;
    glm::vec3 SafeAreaOffset() const;

    void Bind(Core::Fields& fields) override;  ///< showFrom, anchor, showDuration, hideDuration, showDelay
    void OnCreated() override;

    /// A panel with a layout of its own for each orientation lays itself out for the orientation the
    /// screen has now; true when that changed its place or scale, so that its places are measured anew.
    virtual bool TakeOrientationLayout() { return false; }
    /// A screen that turns while the panel rests lays it out for the new orientation.
    void OnLateUpdate() override;

protected:
    /// A subclass may supply its own animator (a PanelAnimator subclass); none means the standard one.
    explicit Panel(Core::Shared<PanelAnimator> animator = {});
    void PerformInit() override;

    Core::Ref<Stage::Node> _showFrom;
    Anchor _anchor = Anchor::None;
    float _showDuration = DEFAULT_ANIMATION_DURATION;
    float _hideDuration = DEFAULT_ANIMATION_DURATION;
    float _showDelay = DEFAULT_SHOW_DELAY;
    Core::Shared<PanelAnimator> _panelAnimator;

private:
    /// The base and this panel share the one animator.
    Panel(int, Core::Shared<PanelAnimator> animator);
};

/// A panel that closes like a window: the back key reaches `Close` through `OnCloseTriggered`.
class OverlayPanel : public Panel {
public:
    void OnCloseTriggered() { Close(); }

protected:
    using Panel::Panel;
    virtual void Close() = 0;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::Panel::Anchor, None, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);
