#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "shell/widgets/RewardedAdButton.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BoostLibItem;
class MarketLibItem;
class SimpleTextButton;

/// Gives the boosts of an advert offer for a watched rewarded advert and walks along the chain
/// of such offers that follows the boost's market pack; the last offer closes the window.
class BoostBuyForAdsWindow : public Window {
    STAGE_COMPONENT(BoostBuyForAdsWindow)

public:
    void Load(Core::Shared<BoostLibItem> boost, Core::Callback<void()> callback, const std::string& placeTag,
              bool fromRestartWindow);

    /// The offer now shown; empty when the pack has no advert offer after it.
    Core::Shared<MarketLibItem> Market() const { return _market; }
    bool HasFurtherOffer() const;
    const std::vector<Core::Ref<Stage::Image>>& BoostItems() const { return _boostItems; }

    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;
    /// The content has hidden: the caller hears of it.
    /// The content has hidden: the caller hears of it.
    void OnCompleteHiding() override { OnCompleteHiding_Content(); }
    void OnCompleteHiding_Content();

private:
    void LoadContent();
    void OnAdsWatchClick(Core::Ref<BaseButton> button);
    void OnCompletedShowAd(RewardedAdButton::Outcome outcome);
    int BoostCountInOffer() const;

    Core::Ref<SimpleTextButton> _watchAdsButton;
    Core::Ref<Stage::Text> _subtitle;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _boostCountLabel;
    Core::Ref<Stage::Node> _boostCount;
    Core::Ref<Stage::Node> _boostParent;
    Core::Ref<Stage::Image> _boostItemTemplate;
    std::vector<Core::Ref<Stage::Image>> _boostItems;

    Core::Shared<BoostLibItem> _boost;
    Core::Shared<MarketLibItem> _market;
    Core::Callback<void()> _callback;
    std::string _placeTag;
    std::string _metaPlaceTag;
    bool _fromRestartWindow = false;
};

}  // namespace Quorlin::Game
