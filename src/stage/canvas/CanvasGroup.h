#pragma once

#include <cstdint>

#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {

/// Fades, locks or hides from the pointer a whole subtree. Groups multiply down the tree
/// (alpha multiplies, interactable and blocks-raycasts must hold at every level) up to a group
/// that ignores its parents.
class CanvasGroup : public Component {
    STAGE_COMPONENT(CanvasGroup)

public:
    CanvasGroup();
    ~CanvasGroup() override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    /// Tweens the alpha; owned by this group, so it ends with it.
    Tween DOFade(float to, float duration);

    /// The combined alpha of the groups over a node (the node's own included).
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);
    /// Changes whenever a group is made, switched on or off, destroyed, or its alpha, its
    /// interactable or its ignoring of parents changes: graphics that remember the alpha above
    /// them and selectables that remember whether they may be used look again.
    static std::uint64_t Version();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEnabledChanged() override;
    void Bind(Core::Fields& fields) override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Quorlin::Stage
