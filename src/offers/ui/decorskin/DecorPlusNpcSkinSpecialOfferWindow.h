#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "library/records/shop/BankType.h"
#include "library/rewards/Drops.h"
#include "offers/ui/OfferWindow.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class ScrollRect;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class DecorPlusNpcSkinItem;
class SimpleTextButton;

/// The decor plus skin offer: one store item whose reward joins room decor skins and character
/// skins. Its animated art comes from the offer's bundle ("Back", and the picture "Decor"), the
/// strip of its rewards glides in from its far end and shows a bubble for the item tapped, and a
/// purchase flies what was bought up to the HUD.
class DecorPlusNpcSkinSpecialOfferWindow : public OfferWindow {
    STAGE_COMPONENT(DecorPlusNpcSkinSpecialOfferWindow)

public:
    static constexpr float ArtFadeIn = 0.4f, ArtFadeOut = 0.2f;
    /// The strip glides from its far end to its start at this share of its range a second.
    static constexpr float OpeningScrollRate = 0.5f;
    static constexpr float ParticleRestartDelay = 1.0f;
    static constexpr float ParticleMinDelay = 1.0f, ParticleMaxDelay = 4.0f;
    static constexpr float AnimationMinDelay = 1.5f, AnimationMaxDelay = 5.0f;
    static constexpr int DecorSkinDropType = 5;

    /// The window for the player's decor plus skin offer, loaded and opened; none (with `onClose`
    /// run at once) while the offer has no item. Nothing in the game leads to it.
    static Core::Ref<BaseWindow> Open(Core::Callback<void()> onClose, bool useQueue);

    /// Prepares the window for the offer of `type`; false, with the callback run at once, when that
    /// offer is not there or has no current item. Loading again for the same item keeps the art.
    bool Load(BankType type, Core::Callback<void()> onClose);

    const Drops& DropData() const { return _dropData; }
    const std::vector<Core::Ref<DecorPlusNpcSkinItem>>& Items() const { return _items; }
    bool ItemsEnabled() const { return _itemsEnabled; }
    bool ItemsScrolling() const { return _itemsScrolling; }

    // Handlers.
    void OnItemClick(Core::Ref<BaseButton> item);
    void OnBuyClick(Core::Ref<BaseButton> button);
    void OnCloseBtnClick(Core::Ref<BaseButton> button);
    void HideAllBubbles();

    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void OnCompleteShowing() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;

    void WriteCountdown(std::int32_t leftSeconds) override;
    void BuildArt() override;
    PurchaseFlow::Settings PurchaseSettings() const override;
    void OnPurchaseLock() override;
    void OnPurchaseUnlock() override;
    void OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) override;
    void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result,
                     const Drops& goods) override;

private:
    void SetTexts();
    /// The strip shows the offer's decor skins, then its character skins, one item each.
    void FillItems();
    Core::Ref<DecorPlusNpcSkinItem> ItemAt(std::size_t index);
    void StartIntervalParticles();
    void StartIntervalAnimation(Core::Ref<Stage::Animator> animator);
    void Keep(Stage::Sequence sequence);
    void KillSequences();
    Core::Routine OpeningScroll(float startTime);
    /// Whether the item lies in the visible part of the strip; when not, the strip glides towards it.
    bool InSight(const DecorPlusNpcSkinItem& item);
    /// Glides the strip by a share of its range over `_scrollTime`, unless a glide is under way.
    void StartGlide(float shift);
    Core::Routine Glide(float shift);
    void SetFieldsListening(bool listening);

    // Template fields.
    Core::Ref<SimpleTextButton> _buyButton, _closeGroupButton;
    Core::Ref<Stage::Text> _title, _descriptionLabel, _timer;
    Core::Ref<Stage::Node> _outDecorTransform;
    Core::Ref<Stage::CanvasGroup> _actionPicture;
    Core::Ref<Stage::Image> _decorItem;
    Core::Ref<Stage::Node> _decorItemTemplate, _content, _itemsPanel;
    Core::Ref<Stage::ScrollRect> _scrollRect;
    float _scrollTime = 0.5f;
    Core::Ref<Stage::Button> _tapAnywhereElse;
    std::vector<Core::Ref<DecorPlusNpcSkinItem>> _items;
    std::vector<Core::Ref<Stage::ParticleSystem>> _intervalParticles;

    // One showing.
    BankType _offerType = BankType::DecorPlusNpcSkin;
    Core::Shared<BankLibItem> _bankLibItem;
    Drops _dropData;
    std::vector<Core::Ref<Stage::Animator>> _intervalAnims;
    std::vector<Stage::Sequence> _sequences;
    bool _itemsEnabled = true;
    bool _itemsScrolling = false;
    bool _bubblesListening = false;
    Core::Ref<DecorPlusNpcSkinItem> _currentItem;
    Stage::RoutineHandle _openingScroll, _glide;
};

}  // namespace Quorlin::Game
