#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "offers/ui/IUiBuyableItem.h"
#include "offers/ui/items/BaseBankItem.h"

namespace Quorlin::Stage {
class Animator;
class Image;
class LayoutElement;
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankItemStartLevelBoostsGroup;
class BankLibItem;
class BaseButton;
class SimpleTextButton;

/// The parts of a bank pack for one orientation of the screen.
class PackBankItemContents : public Stage::Component {
    STAGE_COMPONENT(PackBankItemContents)

public:
    Core::Ref<Stage::Node> groupObject;
    Core::Ref<Stage::Text> packTitle;
    Core::Ref<Stage::Text> currencyLabel;
    Core::Ref<SimpleTextButton> buyButton;
    /// One design per price rank: the children of this node, in rank order.
    Core::Ref<Stage::Node> designImages;
    Core::Ref<Stage::Image> titleBg;
    std::string firstBg, normalBg;
    Core::Ref<Stage::RectTransform> dropsBg;
    Core::Ref<BankItemStartLevelBoostsGroup> fewLevelBoostsGroup;
    Core::Ref<BankItemStartLevelBoostsGroup> manyBoostsGroup;

    void Bind(Core::Fields& fields) override;
};

/// A pack of the bank window: a record sold through the store, drawn in the design of its price
/// rank, with its gems, its boosts on a strip of the few or the many kind and its store price. The
/// first-purchase slot is one too. Its buy button raises `OnBuyClick` with the record.
class PackBankItem : public BaseBankItem, public IUiBuyableItem {
    STAGE_COMPONENT(PackBankItem)

public:
    /// Up to this many boosts a pack is of the few kind.
    static constexpr int FewBoostsMax = 3;

    Core::Event<const Core::Shared<BankLibItem>&> OnBuyClick;

    /// A pack row's slot: `position` in the row (0 has the first title background), `rank` the
    /// record's place among all packs by price.
    void SetInfo(const Core::Shared<BankLibItem>& record, int position, const std::string& price, int rank);
    /// The first-purchase slot: the first design and title background, no particles.
    void SetInfo(const Core::Shared<BankLibItem>& record, const std::string& price);
    void SetStampTitle(const std::string& text);
    void SetSize(float width, float height);
    const Core::Shared<BankLibItem>& BankItem() const { return _bankItem; }
    /// The contents of the screen's orientation, chosen once.
    Core::Ref<PackBankItemContents> CurrentContents();
    /// The design shown, -1 for none.
    int ShownDesign() const { return _shownDesign; }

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
    void OnCreated() override;
    void OnDestroy() override;

private:
    void TrySetContents();
    void OnBuyButton(Core::Ref<BaseButton> button);
    void SetDropInfo();
    void SetTitle(bool first);

    Core::Ref<Stage::Text> _stampTitle;
    float _fewDropRewardBgYSize = 200, _manyDropRewardBgYSize = 320;
    Core::Ref<Stage::RectTransform> _itemBg;
    Core::Ref<Stage::LayoutElement> _layoutElement;
    float _verticalXSize = 960, _verticalFewDropYSize = 440, _verticalManyDropYSize = 560;
    Core::Ref<PackBankItemContents> _verticalContents;
    float _horizontalXSize = 520, _horizontalYSize = 760;
    Core::Ref<PackBankItemContents> _horizontalContents;
    bool _contentsAreSet = false;
    Core::Ref<PackBankItemContents> _contents;
    Core::Shared<BankLibItem> _bankItem;
    std::vector<Core::Ref<Stage::Animator>> _additionalAnimators;
    std::vector<Core::Ref<Stage::Node>> _particles;
    int _shownDesign = -1;
};

}  // namespace Quorlin::Game
