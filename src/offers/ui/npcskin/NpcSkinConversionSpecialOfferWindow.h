#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/process/AsyncActionProcess.h"
#include "library/records/shop/BankType.h"
#include "library/rewards/Drops.h"
#include "location/characters/NpcsStorage.h"
#include "offers/ui/OfferWindow.h"

namespace Quorlin::Stage {
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class BorrowedCharacter;
class IconButton;
class NpcSkinLibItem;
class NpcSkinOfferPanelItem;
class SceneCharacter;
class SimpleTextButton;
class UIDrop;
struct ShowAdResult;
struct UIDropData;

/// The character-skin offer: the story character wearing the offered skins, the strip of those
/// skins, the offer's other rewards, its time left, and a buy button (the store offer, type 16)
/// or a watch button (the offer for a rewarded advert, type 23). A purchase or a watched advert
/// hands the close callback to the reward overlay, which puts the skins on.
class NpcSkinConversionSpecialOfferWindow : public OfferWindow, public INpcOwner {
    STAGE_COMPONENT(NpcSkinConversionSpecialOfferWindow)

public:
    /// The character shown is loaded with the defaults of this NPC before the offered skins go on.
    static constexpr int DefaultsNpcId = 1;
    static constexpr const char* Emotion = "ball_offer";
    static constexpr const char* BuyAdsType = "bank_buy_ads";
    /// The character's turn in the window, in degrees.
    static const glm::vec3 CharacterRotation;
    /// Arrows show from this many offered skins on.
    static constexpr std::size_t SkinsForArrows = 3;

    /// Prepares the window for the offer of `type` (16 or 23); false, with the callback run at
    /// once, when that offer is not there or has no current item.
    bool Load(BankType type, Core::Callback<void()> onClose);

    bool IsAdsOffer() const;
    const Drops& DropData() const { return _dropData; }
    float ScrollStep() const { return _scrollStep; }
    /// The skins of the offer, in the order of its reward set.
    const std::vector<Core::Shared<NpcSkinLibItem>>& Skins() const { return _skins; }
    /// The borrowed character, while the window holds it.
    Core::Ref<SceneCharacter> Character() const;
    bool CharacterLoaded() const { return _characterLoaded; }

    // Handlers.
    void OnBuyClick(Core::Ref<BaseButton> button);
    void OnWatchAdsClick(Core::Ref<BaseButton> button);
    void OnLeftArrClick(Core::Ref<BaseButton> button);
    void OnRightArrClick(Core::Ref<BaseButton> button);
    void OnCompletedShowAd(ShowAdResult result);

    std::string NpcOwnerName() const override { return "NpcSkinConversionSpecialOfferWindow"; }
    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;

    void WriteCountdown(std::int32_t leftSeconds) override;
    void BuildArt() override;
    void OnPurchaseLock() override;
    void OnPurchaseUnlock() override;
    void OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) override;
    void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result,
                     const Drops& goods) override;

private:
    void SetTexts();
    void SetStoreTexts();
    void FillCells(const std::vector<UIDropData>& rows);
    void FillStrip();
    void DestroyCellsAndTiles();
    void Scroll(float direction);
    /// The reward overlay takes the close callback; the window closes.
    void ShowReward(const std::string& logType);

    // The character: borrowed and dressed while the window opens, given back when it hides.
    void StartCharacterLoading();
    void KillCharacterLoading();
    void ReleaseCharacterAndRender();
    void HideOtherCharacters(const SceneCharacter& shown);
    void ShowOtherCharacters();

    // Template fields.
    Core::Ref<SimpleTextButton> _buyButton, _watchAdsButton;
    Core::Ref<Stage::Node> _buyContent, _adsContent;
    Core::Ref<Stage::Text> _title, _subTitle, _description, _adsDescription, _timer, _oldPrice, _sale;
    Core::Ref<Stage::Node> _dropPanel, _dropTemplate, _infiniteDropTemplate;
    Core::Ref<Stage::Image> _uniqOfferImg;
    Core::Ref<Stage::Node> _characterPoint;
    Core::Ref<Stage::RawImage> _characterProjection;
    float _characterScale = 1.0f;
    Core::Ref<Stage::Node> _skinTemplate;
    Core::Ref<Stage::ScrollRect> _scrollRect;
    Core::Ref<Stage::Node> _layout;
    Core::Ref<IconButton> _leftArrBtn, _rightArrBtn;

    // One showing.
    BankType _offerType{};
    Drops _dropData;
    std::vector<Core::Shared<NpcSkinLibItem>> _skins;
    float _scrollStep = 0;
    std::vector<Core::Ref<UIDrop>> _cells;
    std::vector<Core::Ref<NpcSkinOfferPanelItem>> _tiles;
    /// The story character wearing the offered skins, on a stand that follows `_characterPoint`.
    Core::Shared<BorrowedCharacter> _character;
    bool _characterLoaded = false;
    /// Characters of screens under the window, hidden while ours is shown.
    std::vector<Core::Ref<Stage::Node>> _hiddenCharacters;
    bool _adsRunning = false;
};

}  // namespace Quorlin::Game
