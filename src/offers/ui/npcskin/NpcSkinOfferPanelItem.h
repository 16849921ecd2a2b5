#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class NpcSkinLibItem;

/// One tile of the character-skin offer's strip: the preview of one offered skin. The tiles only
/// show what the offer holds; they take no taps.
class NpcSkinOfferPanelItem : public Stage::Component {
    STAGE_COMPONENT(NpcSkinOfferPanelItem)

public:
    /// Asks for the skin's preview of its body part and shows it once it comes.
    void Load(const Core::Shared<NpcSkinLibItem>& skin);

    void Bind(Core::Fields& fields) override;  ///< _decorIcon

private:
    void Show(Core::Shared<Stage::Sprite> sprite);

    Core::Ref<Stage::Image> _decorIcon;
};

}  // namespace Quorlin::Game
