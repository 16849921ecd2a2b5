#pragma once

#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class Drops;
class HardCurrencyPanel;
class SoftCurrencyPanel;

/// Shows a received boost with its count, between the two currency panels.
class BoostDropOverlay : public Overlay {
    STAGE_COMPONENT(BoostDropOverlay)

public:
    /// Titles from the UI texts; the picture and count of the drop's boosts (the last one stays).
    void Load(const Drops& drop);

    void Bind(Core::Fields& fields) override;

protected:
    void AnimateShowChildren() override;
    void AnimateHideChildren() override;
    void PerformDispose() override;

private:
    void OnDimmerHidden();

    Core::Ref<SoftCurrencyPanel> _softPanel;
    Core::Ref<HardCurrencyPanel> _hardPanel;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _tapDescription;
    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Text> _count;
};

}  // namespace Quorlin::Game
