#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/rewards/RewardOverlay.h"

namespace Quorlin::Game {

class UIDrop;

/// The mystery case's winnings: a present that opens into rows of four cells and, when the player
/// reached the top of the ladder, the grand prize shown apart beside them. It is the reward
/// overlay with its own cells and anchors; the presentation is the reward overlay's.
class MysteryCaseRewardOverlay : public RewardOverlay {
    STAGE_COMPONENT(MysteryCaseRewardOverlay)

public:
    static constexpr int DropsPerRow = 4;
    static constexpr int HardCurrencyId = 2;

    /// What a showing needs of the mystery case: whether the player stands at the top of the
    /// ladder, and the grand prize in hard currency.
    struct LadderTop {
        bool reached = false;
        int finalMoneyReward = 0;
    };
    /// The player's mystery case answers unless a test sets this.
    static inline std::function<LadderTop()> CurrentLadderTop;
    static LadderTop ReadLadderTop();

    void Load(const Drops& drops, Core::Callback<void()> onDone, DropManagement dropManagement);
    void Load(const Drops& drops, const std::string& placeTag, const std::string& logType, const std::string& status,
              Core::Callback<void()> onDone, DropManagement dropManagement);

    Ref<Stage::Node> GetHealthPosition() const { return _defaultHealthPosition; }
    Ref<Stage::Node> GetSoftPosition() const { return _defaultSoftPosition; }
    Ref<Stage::Node> GetHardPosition() const { return _defaultHardPosition; }
    Ref<Stage::Node> GetWardrobePosition() const { return _defaultWardrobePosition; }

    /// The grand prize is part of this showing.
    bool ShowsGrandPrize() const { return _showGrandPrize; }
    Ref<Stage::Node> GrandPrize() const { return _grandPrize; }
    Ref<Stage::VerticalLayoutGroup> DropsRoot() const { return _dropsRoot; }
    const std::vector<Ref<Stage::HorizontalLayoutGroup>>& Rows() const { return _rows.rows; }

    void Bind(Core::Fields& fields) override;

protected:
    void PrepareShowing(const Showing& showing) override;
    void LogDrops(const Drops& drops) override;
    void BuildCells(const std::vector<UIDropData>& rows) override;
    void InsertUnpacking(Stage::Sequence& sequence) override;
    void OnShowingClosed() override;
    bool ReportsToTestMachine() const override { return false; }

private:
    /// The hard-currency entry that pays the grand prize: the first that covers it. Only then is
    /// the grand prize split off, so no cell shows less than nothing.
    bool CoversGrandPrize(const DropItem& item) const;
    Ref<Stage::HorizontalLayoutGroup> OpenRow();
    void PlaceCell(const UIDropData& data, const Ref<Stage::HorizontalLayoutGroup>& row, const RewardAnchors& anchors);

    // Template fields.
    Ref<Stage::Node> _grandPrize;
    Ref<Stage::Text> _grandPrizeCount;
    Ref<Stage::Node> _grandPrizePos;
    Ref<Stage::Node> _descriptionPos, _withPrizeDescriptionPos;
    Ref<Stage::Node> _layout;
    Ref<UIDrop> _dropItem;
    Ref<Stage::VerticalLayoutGroup> _withGrandPrizeDropLayout;
    Ref<Stage::Node> _withGrandPrizeLayout;
    Ref<UIDrop> _withGrandPrizeDropItem;

    // State of one showing.
    Ref<Stage::VerticalLayoutGroup> _dropsRoot;
    std::vector<UIDropData> _uiDropDatasList;
    bool _showGrandPrize = false;
    int _finalMoneyReward = 0;
};

}  // namespace Quorlin::Game
