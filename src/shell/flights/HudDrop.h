#pragma once

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "shell/flights/PreviewType.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Callback;
using Core::Ref;
using Core::Shared;

class DropItem;

/// One flying reward icon of the HUD reward flights: shows the preview of one drop item, flies
/// to its target in the upper UI layer, shrinks away and reports its landing.
class HudDrop : public Stage::Component {
    STAGE_COMPONENT(HudDrop)

public:
    static constexpr const char* TEMPLATE_NAME = "HudDropItem";
    static constexpr float ANIM_DURATION = 0.68f;
    static constexpr float ANIM_OVER_SCALE = 1.1f;
    static constexpr float ANIM_TARGET_SCALE = 0.0f;

    /// A new icon from the main UI's "HudDropItem" under `parent`, carrying `dropItem`; empty when
    /// the template cannot be made (logged).
    static Core::Ref<HudDrop> CreateHudDrop(Core::Shared<DropItem> dropItem, Core::Ref<Stage::Node> parent,
                                            PreviewType previewType);

    /// Builds, stores and returns the flight to (x, y) in the parent's local space; `startDuration`
    /// is the offset of this icon within its batch.
    Stage::Sequence AnimateFlightTo(float x, float y, bool fadeImmidiate, float duration, float delay,
                                    float startDuration);

    const Core::Shared<Game::DropItem>& DropItem() const { return _dropItem; }
    PreviewType GetPreviewType() const { return _previewType; }
    glm::vec2 AnimTargetSize() const { return _anim_target_size; }
    bool IsDisposed() const { return _isDisposed; }

    glm::vec2 toPosition{0.0f};
    int transactionID = -1;

    /// Raised with the icon when its flight has completed.
    Core::Event<Core::Ref<HudDrop>> OnDropShowDone;
    /// Raised with the icon when it is disabled or destroyed before it was disposed.
    Core::Event<Core::Ref<HudDrop>> DestroyEvent;
    /// Raised when a flying character-skin icon has finished its move.
    static inline Core::Event<> OnNpcSkinMoveFinished;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetPreview(Core::Shared<Game::DropItem> dropItem, PreviewType previewType);
    /// The icon's own canvas group and rectangle, and its root as the picture place, unless set.
    void ResolveParts();
    void Dispose();

    Ref<Stage::CanvasGroup> _canvasGroup;
    Ref<Stage::RectTransform> _rectTransform;
    Ref<Stage::Node> _imagePlace;
    Ref<Stage::Image> _image;
    Core::Shared<Game::DropItem> _dropItem;
    PreviewType _previewType = PreviewType::size100x100;
    glm::vec2 _anim_target_size{104.0f, 106.0f};  // NOLINT(readability-identifier-naming): the documented name
    Stage::Sequence _sequence;
    bool _isDisposed = false;
};

}  // namespace Quorlin::Game
