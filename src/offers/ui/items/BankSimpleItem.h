#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "offers/ui/IUiBuyableItem.h"
#include "offers/ui/items/BaseBankItem.h"
#include "offers/ui/items/SimpleBankButtons.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankLibItem;
class BankWindow;
class SimpleTextButton;

/// A simple item of the bank window: a gem pack sold through the store, drawn in the design of its
/// price rank, or (as the advert item) the same place earned by watching a rewarded advert. A
/// store item raises `OnBuyClick`; the advert item shows its advert itself and, when it was
/// watched, the reward overlay credits the advert's reward.
class BankSimpleItem : public BaseBankItem, public IUiBuyableItem {
    STAGE_COMPONENT(BankSimpleItem)

public:
    enum class EType : std::int32_t { Simple = 0, Advertisement = 1 };

    Core::Event<const Core::Shared<BankLibItem>&> OnBuyClick;

    /// `rank` is the record's place among all simple records by price.
    void SetInfo(const Core::Shared<BankLibItem>& record, const std::string& price, int rank, EType type);
    void SwitchToType(EType type, bool withEffects = false);
    void SetRootController(Core::Ref<BankWindow> window) { _rootController = std::move(window); }
    void LogAdsEvent(EAdType adType, EAdStatus status) const;

    EType ItemType() const { return _type; }
    const Core::Shared<BankLibItem>& BankItem() const { return _bankItem; }
    int ShownDesign() const { return _shownDesign; }
    /// The watch button takes a tap (it is wired).
    bool IsAdvertWired() const;

    // The buyable-item interface.
    OfferSubItemType Type() const override { return OfferSubItemType::Bank; }
    std::int32_t ItemId() const override;
    void Lock() override;
    void Unlock() override;
    Core::Ref<Stage::Node> ItemTransform() const override;
    void SetAnimActive(bool active) override;
    void SetParticleActive(bool active) override;

    void Bind(Core::Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    /// The buttons, wired for the item's type.
    SimpleBankButtons& Buttons();
    void RaiseBuy();
    /// A watched advert's reward is credited (through the reward overlay) whatever became of the
    /// item and its bank meanwhile; only a bank still open is filled again.
    static void OnAdvertWatched(const Core::Ref<BankSimpleItem>& item, const Drops& reward);

    Core::Ref<Stage::Image> _bg;
    std::string _simpleBg, _advBg;
    Core::Ref<Stage::CanvasGroup> _simpleContainerCanvasGroup;
    Core::Ref<Stage::Text> _currencyLabel;
    Core::Ref<SimpleTextButton> _buyButton;
    /// One design per price rank: the children of this node, in rank order.
    Core::Ref<Stage::Node> _designImages;
    Core::Ref<Stage::CanvasGroup> _advertisementContainerCanvasGroup;
    Core::Ref<Stage::Text> _advInfo;
    Core::Ref<SimpleTextButton> _watchButton;
    Core::Ref<BankWindow> _rootController;
    Core::Shared<BankLibItem> _bankItem;
    EType _type = EType::Simple;
    Core::Shared<SimpleBankButtons> _buttons;
    std::vector<Core::Ref<Stage::Node>> _particles;
    int _shownDesign = -1;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::BankSimpleItem::EType, Simple, Advertisement);
