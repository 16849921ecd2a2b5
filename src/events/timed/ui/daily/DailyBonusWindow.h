#pragma once

#include <string>
#include <vector>

#include "events/timed/ui/daily/DailyBonusContent.h"
#include "events/timed/ui/daily/DailyBonusWindowHelper.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

class UiDailyBonusItem;

/// The daily bonus as a fixed grid of the cycle's 15 days, set in the template; today's cell
/// plays its own animation once the window has shown, and a background with room for the ad
/// offer when it shows.
class DailyBonusWindow : public DailyBonusWindowHelper {
    STAGE_COMPONENT(DailyBonusWindow)

public:
    static constexpr float HiddenAdButtonShift = 5000.0f;
    static constexpr const char* InfiniteLivesSprite = "ico_unlimited_heart";
    static constexpr const char* DecorDayAnimation = "closeIdle";

    bool Load(Core::Callback<void()> onClose) override;
    /// The card picture of a decor skin.
    void SetDecorSprite(int decorSkinId, DailyBonusContent::SpriteCallback onLoaded);

    const std::vector<Core::Ref<UiDailyBonusItem>>& Items() const { return _uiBonusItems; }

    void Bind(Core::Fields& fields) override;

protected:
    void ClearOnDestroy(bool destroy) override;
    void OnCompleteShowing() override;
    Core::Ref<Stage::Node> CurrentCellNode() const override;
    void BeforeCollect() override;
    void AfterCollectFlight() override;

private:
    void RefreshItemsStates();
    void SetPicture(const Core::Ref<UiDailyBonusItem>& cell, const Drops& drop, bool today);
    void SetDesign();

    std::vector<Core::Ref<UiDailyBonusItem>> _uiBonusItems;
    Core::Ref<Stage::Image> _background;
    std::string _dailyNoAdsSprite;
    std::string _dailyAdsSprite;
    glm::vec2 _adButtonPlace{0.0f};
    bool _adButtonPlaceKept = false;
};

}  // namespace Quorlin::Game
