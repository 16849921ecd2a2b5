#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "shell/flights/PreviewType.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

using Core::Ref;
using Core::Shared;

class PriceItem;

/// One flying price icon of the HUD price flights: a picture of one price part that flies out
/// of a HUD counter to the thing bought.
class HudPrice : public Stage::Component {
    STAGE_COMPONENT(HudPrice)

public:
    static constexpr float ANIM_DURATION = 0.8f;
    static constexpr float ANIM_OVER_SCALE = 1.1f;
    static constexpr float ANIM_TARGET_SCALE = 0.8f;

    /// A new plain object "HudPrice" under `parent` carrying the price part, its picture loaded.
    static Ref<HudPrice> CreateHudPrice(Shared<PriceItem> priceItem, Ref<Stage::Node> parent, PreviewType previewType);

    /// Builds, stores and returns the flight to (x, y) in the parent's local space.
    Stage::Sequence AnimateFlightTo(float x, float y, float duration, float delay);

    const Shared<Game::PriceItem>& PriceItem() const { return _priceItem; }

    int transactionID = -1;
    /// Raised with the icon when its flight has completed.
    Core::Event<Ref<HudPrice>> OnPriceShowDone;

    void OnDestroy() override;

private:
    void SetPreview(Shared<Game::PriceItem> priceItem, PreviewType previewType);

    Shared<Game::PriceItem> _priceItem;
    PreviewType _previewType = PreviewType::size150x150;
    Ref<Stage::Image> _image;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
