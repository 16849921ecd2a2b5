#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Game::HUDDebug {

class HUDNode;

/// The base of every developer widget: a small panel made by its node under the overlay's widgets
/// root. `Initialize` runs once the node has set `ParentNode`, `Draw` every frame while active,
/// `OnDismiss` when the widget's object is destroyed (overrides call the base).
class HUDWidget : public Stage::Component {
public:
    /// Called by the node right after it has created the widget (or by game code that made one).
    /// A widget made under a hidden overlay (a release build before it shows) initializes when it
    /// first shows, so that its timers can start; one that nothing opens initializes at its start.
    void Open(Core::Ref<HUDNode> parent);

    virtual void Initialize() = 0;
    virtual void Draw() = 0;
    virtual void OnDismiss() {}

    /// Overrides call the base first.
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Core::Ref<HUDNode> ParentNode;

protected:
    /// Closes the widget through its node, keeping the node's toggle in step (DismissWidgetFromCode).
    void CloseThroughNode();
    /// After a change: closes the widget through its node, then the overlay's menu, so the game shows.
    void CloseWidgetAndMenu();
    /// Destroys the widget through its node (DismissWidget), then closes the overlay's menu.
    void DismissAndCloseMenu();

private:
    void Begin();

    bool _opened = false;
};

}  // namespace Quorlin::Game::HUDDebug
