#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "library/rewards/DropData.h"
#include "offers/ui/HighlightLoop.h"
#include "offers/ui/IUiBuyableItem.h"
#include "offers/ui/items/SimpleBankButtons.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class CanvasGroup;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankLibItem;
class SimpleTextButton;

/// A store-or-advert gem pack for a window of its own: sold through the store, its buy button
/// raises `OnBuyClick` with the record and the world position of its gem icon; as the advert
/// item it shows the bank's advert, whose end changes nothing here but the wiring.
class UiSimpleBankItem : public Stage::Component, public IUiBuyableItem {
    STAGE_COMPONENT(UiSimpleBankItem)

public:
    enum class EType : std::int32_t { Simple = 0, Advertisement = 1 };

    Core::Event<const Core::Shared<BankLibItem>&, const glm::vec3&> OnBuyClick;

    void SetInfo(const Core::Shared<BankLibItem>& record, const std::string& price, EType type);
    /// The gem sum of the rewards, and the doubled mark exactly when `doubled`.
    void SetDropInfo(const DropDataList& drops, bool doubled);
    /// Restarts the loops while the view is active: the icon's, and the buy or the watch button's.
    void ActivateAnimations();
    EType ItemType() const { return _type; }

    // The buyable-item interface.
    OfferSubItemType Type() const override { return OfferSubItemType::Bank; }
    std::int32_t ItemId() const override;
    void Lock() override;
    void Unlock() override;
    Core::Ref<Stage::Node> ItemTransform() const override;
    void SetAnimActive(bool) override {}
    void SetParticleActive(bool) override {}

    void Bind(Core::Fields& fields) override;

protected:
    /// A loop cut short by a hide, or asked for while hidden, comes up again.
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// The buttons; a watched advert changes nothing here.
    SimpleBankButtons& Buttons();
    void RaiseBuy();
    void StopLoops();

    Core::Ref<Stage::Text> _currencyLabel;
    Core::Ref<Stage::Node> _currencyIcon;
    Core::Ref<Stage::Node> _x2Image;
    Core::Ref<SimpleTextButton> _buyButton;
    Core::Ref<SimpleTextButton> _watchButton;
    Core::Ref<Stage::CanvasGroup> _simpleContainerCanvasGroup;
    Core::Ref<Stage::CanvasGroup> _advertisementContainerCanvasGroup;
    Core::Ref<Stage::Animator> _icoAnimator;
    Core::Ref<Stage::Animator> _btnAnimator;
    Core::Ref<Stage::Animator> _watchAnimator;
    Core::Shared<BankLibItem> _bankItem;
    EType _type = EType::Simple;
    Core::Shared<SimpleBankButtons> _buttons;
    HighlightLoop _icoLoop;
    HighlightLoop _btnLoop;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::UiSimpleBankItem::EType, Simple, Advertisement);
