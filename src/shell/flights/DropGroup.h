#pragma once

#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/IUIAnimatable.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;

/// The animated currency group of the level-win overlay: an icon and a count that pop in and
/// float away.
class DropGroup : public Stage::Component, public IUIAnimatable {
    STAGE_COMPONENT(DropGroup)

public:
    static constexpr float ANIM_DURATION = 0.24f;
    static constexpr float HIDE_SCALE = 1.1f;
    static constexpr float HIDE_RISE = 200.0f;

    /// The count text becomes `prefix` + `count`.
    void SetDropCount(int count, const std::string& prefix);

    void PrepareForAnimation(float delay) override;
    void Show() override;
    void Hide() override;
    void ClearAnimation() override;

    Core::Event<> OnShow;
    Core::Event<> OnHide;

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    Ref<Stage::Image> _icon;
    Ref<Stage::Text> _count;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
