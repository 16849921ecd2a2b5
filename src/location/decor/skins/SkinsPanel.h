#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "net/analytics/ads/EAdStatus.h"
#include "shell/hud/panels/OrientationLayout.h"
#include "ui/panels/PanelAnimator.h"
#include "ui/screens/MainScreenType.h"

namespace Quorlin::Stage {
class LayoutGroup;
class Node;
class ScrollRect;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class NpcLibItem;
class NpcSkinLibItem;
class SceneDecor;
class SkinLibItem;
class SkinPanelItem;

/// The HUD strip of skin cards to try, take or unlock with rewarded adverts: one body part's
/// skins of a story character, a given list of character skins, or one decor's skins. Tapping a
/// card tries its skin (the listener applies it and calls done); the chosen card's bubble takes
/// it. Every try, take and advert purchase is logged. Its owner closes it, never the back key.
class SkinsPanel : public OverlayPanel {
    STAGE_COMPONENT(SkinsPanel)
public:
    /// What a logged skin action was.
    enum class ActionType { Place = 0, Tap = 1, BuyReal = 2, BuyCoin = 3, BuyAds = 4 };
    /// The ad place of the panel.
    static constexpr int AD_PLACE = 25;
    static constexpr int SCROLL_SENSITIVITY_DESKTOP = 150;
    static constexpr float CARD_HIDDEN_Y = -500.0f;
    static constexpr float CARD_DURATION = 0.2f;
    static constexpr float CARD_FIRST_DELAY = 0.2f;
    static constexpr float CARD_STAGGER = 0.07f;
    static constexpr float HIDE_TAIL = 0.3f;

    /// Replaces the panel's slide by the staggered flight of its cards.
    class SkinsPanelAnimator : public Panel::PanelAnimator {
    protected:
        Stage::Sequence ProceedAnimateShow() override;
        Stage::Sequence ProceedAnimateHide() override;
    };

    SkinsPanel();
    ~SkinsPanel() override;
    static Core::Ref<SkinsPanel> Instance();

    /// The card tapped, and the call that puts the cards back once its skin is applied.
    Core::Event<Core::Ref<SkinPanelItem>, Core::Callback<void()>> OnSkinClick;
    Core::Event<Core::Ref<SkinPanelItem>> OnSkinAccept;
    Core::Event<> ReadyForInteractionEvent;
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }

    /// The cards of one body part of a character (dressing screens).
    void Load(const NpcLibItem* npc, int bodyPartId, MainScreenType mainSceneType,
              Core::Shared<NpcSkinLibItem> initialSkin = {});
    /// The cards of a given list of character skins (a quest's choice).
    void Load(const std::vector<Core::Shared<NpcSkinLibItem>>& skins, MainScreenType mainSceneType);
    /// The cards of a decor's skins.
    void Load(Core::Ref<SceneDecor> currentDecor);

    /// `now` false: ads ever allowed for the place; true: online and an ad can be shown now.
    bool CanShowAds(bool now) const;
    /// Accepts the first card (the automated test machine).
    void ClickTM();

    const std::vector<Core::Ref<SkinPanelItem>>& Items() const { return _items; }
    Core::Ref<SkinPanelItem> SelectedItem() const { return _selectedItem; }
    MainScreenType CurrentMainSceneType() const { return _currentMainSceneType; }

    /// The ad place name of a main scene type; out of range for another type.
    static std::string AdPlaceName(MainScreenType type);
    /// The order of a skin in the strip (lower first).
    static int Score(bool isDefault, bool isOwned, bool isPaid);

    /// A card asks for an advert; `onWatched` runs with the logging action once it was watched.
    void WatchAds(Core::Callback<void(Core::Callback<void()>)> onWatched);
    void LogSkinAction(Core::Ref<SkinPanelItem> item, int actionType);

    void Bind(Core::Fields& fields) override;

protected:
    /// The end of an advert the cards waited for: any end but a start frees them again.
    void OnAdResult(EAdStatus status, const Core::Callback<void(Core::Callback<void()>)>& onWatched);
    /// Appends a card that takes taps, named after its skin: the decor skin's system id ("Var_2"), a
    /// character skin's "Skin_<id>".
    void AddCard(Core::Ref<SkinPanelItem> card, const std::string& name);
    void ClickItem(Core::Ref<SkinPanelItem> item);
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformAfterShow() override;
    void PerformBeforeHide() override;
    void PerformAfterHide() override;
    void Close() override {}

private:
    friend class SkinsPanelAnimator;
    struct Entry;
    void Clear();
    void BeginLoad(MainScreenType type);
    void Build(std::vector<Entry> entries, Core::Shared<NpcSkinLibItem> initialSkin, bool pickFirstFree);
    void OnItemClick(Core::Ref<BaseButton> button);
    void LockItems();
    void UnlockItems();
    void OnConfirmBubbleClick(Core::Ref<SkinPanelItem> item);
    void CheckAdsLoaded();
    Core::Ref<SkinPanelItem> ItemOf(const Core::Ref<BaseButton>& button) const;

    /// The card template's name.
    std::string _itemTemplate;
    Core::Ref<Stage::ScrollRect> _scrollRect;
    Core::Ref<Stage::Node> _layout;
    OrientationLayout _orientation;  // anchored y and scale per orientation; x stays
    std::vector<Core::Ref<SkinPanelItem>> _items;
    MainScreenType _currentMainSceneType = MainScreenType::Location;
    Core::Ref<SkinPanelItem> _selectedItem;
    const NpcLibItem* _npc = nullptr;
    bool _dontClear = false;
    bool _isReadyForInteraction = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::SkinsPanel::ActionType, Place, Tap, BuyReal, BuyCoin, BuyAds);
