#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/rewards/Drops.h"
#include "offers/ui/OfferWindow.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class DecorSkinLibItem;
class SimpleTextButton;

/// The first-purchase offer (kinds 6 and 11): one store pack centred on a unique room decor, with
/// its boosts, crystals and infinite lives as tiles, the offer's animated art from its bundle and
/// a countdown of its time. Once bought, the decor is handed on to the decor reward.
class SpecialOfferWindow : public OfferWindow {
    STAGE_COMPONENT(SpecialOfferWindow)

public:
    /// Which body the reward fills: the tiles with a small decor picture, or the big decor alone.
    enum class ELayout : std::int32_t { Full = 0, OnlyDecor = 1 };

    static constexpr float BuyDimAlpha = 0.15f;
    static constexpr float BuyDimSeconds = 0.3f;

    /// Binds the offer of the kind; `onClose` runs once, when the window has closed or when the
    /// bought decor has been handed on. False, with nothing kept, while no such offer runs.
    bool Load(BankType offerType, Core::Callback<void()> onClose);

    ELayout Layout() const { return _layout; }
    /// The suffix of the decor picture the layout asks for.
    const std::string& DecorPictureSuffix() const { return _decorSuffix; }
    const std::vector<Core::Ref<Stage::Node>>& BoostTiles() const { return _boostItems; }
    /// The particle system the next interval replay draws among `count`: never the last of two or more.
    static int DrawIntervalParticle(int count);
    /// The countdown's text: whole hours (a day or more stays in hours) and the minutes left over.
    static std::string CountdownText(std::int32_t leftSeconds);

    void Bind(Core::Fields& fields) override;

protected:
    void PrepareContent() override;
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void DetachListeners() override;
    void HideElementsPartially(float hidePartValue, float hidingTime) override;
    void ShowElements(bool overlay) override;
    void BuildArt() override;
    void WriteCountdown(std::int32_t leftSeconds) override;
    PurchaseFlow::Settings PurchaseSettings() const override;
    void OnPurchaseLock() override;
    void OnPurchaseUnlock() override;
    void OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) override;
    void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result,
                     const Drops& goods) override;
    void OnPurchaseFailed(const PurchasingResult& result) override;

private:
    void LayOutContent();
    void LayOutBoosts();
    void AddInfiniteLivesTile(std::size_t position, int minutes);
    Core::Ref<Stage::Node> TileAt(std::size_t position);
    void RequestDecorPicture();
    void SetTexts();
    void ApplyDisplayVariant();
    void ContinueShow();
    void StartIntervalParticles();
    Core::Routine IntervalAnimation(Core::Ref<Stage::Animator> animator);
    void OnBuyClick(Core::Ref<BaseButton> button);
    void OnCloseBtnClick(Core::Ref<BaseButton> button);
    void Lock();
    void Unlock();
    /// Puts the first bought decor into the room and hands the decor reward on; true when it did.
    bool HandOnDecor(std::int32_t transactionId);
    void DestroyArt();

    Core::Ref<SimpleTextButton> _buyButton;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _descriptionLabel;
    Core::Ref<Stage::Text> _uniqItemDescription;
    Core::Ref<Stage::Text> _coinsCount;
    Core::Ref<Stage::Text> _timer;
    Core::Ref<Stage::Node> _boostPanel;
    Core::Ref<Stage::Image> _uniqItemImg;
    Core::Ref<Stage::Node> _coinTransform;
    Core::Ref<Stage::Node> _boostItem;
    Core::Ref<Stage::Node> _outDecorTransform;
    Core::Ref<Stage::CanvasGroup> _actionPicture;
    Core::Ref<Stage::Node> _moneyPanel;
    Core::Ref<Stage::Node> _buttonsGroup;
    Core::Ref<Stage::Node> _fullContent;
    Core::Ref<Stage::Node> _onlyDecorContent;
    Core::Ref<Stage::Image> _uniqItemBigImg;
    Core::Ref<Stage::Text> _uniqItemBigDescription;
    Core::Ref<SimpleTextButton> _buyGroupButton;
    Core::Ref<SimpleTextButton> _closeGroupButton;

    Core::Ref<SimpleTextButton> _singleBuyButton;
    Core::Shared<BankLibItem> _bankLibItem;
    Drops _dropData;
    std::vector<Core::Shared<DecorSkinLibItem>> _skinLibItems;
    std::vector<Core::Ref<Stage::Node>> _boostItems;
    std::vector<Stage::Sequence> _sequences;
    Core::Ref<Stage::Animator> _back;
    Core::Ref<Stage::Animator> _front;
    std::vector<Core::Ref<Stage::Animator>> _intervalAnims;
    std::vector<Core::Ref<Stage::ParticleSystem>> _intervalParticles;
    std::vector<Core::Ref<Stage::ParticleSystem>> _uniqItemImgParticles;
    Core::Ref<Stage::Image> _shownDecorImg;
    Core::Ref<Stage::Text> _shownDecorDescription;
    ELayout _layout = ELayout::Full;
    std::string _decorSuffix;
    bool _listening = false;
    bool _showWaitsForArt = false;
};

}  // namespace Quorlin::Game
