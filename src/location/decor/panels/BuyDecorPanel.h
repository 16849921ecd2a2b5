/*
 * Declares a two-button purchase panel that reports the player's choice through events and takes
 * no payment itself. Load should precede showing, since accept reads the id from the stored skin.
 */
#pragma once

#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "ui/panels/Panel.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class DecorSkinLibItem;

/// A panel that offers one decor skin for a price: accept raises the skin's `systemId`.
class BuyDecorPanel : public OverlayPanel {
    STAGE_COMPONENT(BuyDecorPanel)
public:
    Core::Event<std::string> OnDecorAccept;
    Core::Event<> OnDecline;

    void Load(Core::Shared<DecorSkinLibItem> skin);
    void Bind(Core::Fields& fields) override;

protected:
    void PerformBeforeShow() override;
    void PerformBeforeHide() override;
    // Overridden to do nothing, and neither button handler hides the panel either.
    void Close() override {}

private:
    void OnAcceptClick(Core::Ref<BaseButton> button);
    void OnDeclineClick(Core::Ref<BaseButton> button);

    Core::Ref<BaseButton> _acceptBtn;
    Core::Ref<BaseButton> _declineBtn;
    Core::Ref<Stage::Image> _decorImage;
    Core::Ref<Stage::Text> _label;
    Core::Ref<Stage::Text> _costLabel;
    Core::Ref<Stage::Image> _priceIcon;
    // Shared ownership keeps the record alive while the panel may still raise its id.
    Core::Shared<DecorSkinLibItem> _skin;
};

}  // namespace Quorlin::Game
