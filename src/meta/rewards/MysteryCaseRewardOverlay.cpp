/*
 * Turns a set of winnings into cells, four to a row, and splits the grand prize off the hard
 * currency entry that pays it. Both Load overloads pass the set to RewardOverlay, and the
 * overrides here shape the showing. PrepareShowing has to come before BuildCells: it settles
 * _showGrandPrize, _finalMoneyReward and _dropsRoot, which choose the templates, the split and the
 * parent of the rows. BuildCells fills _drops, whose size InsertUnpacking uses to time the grand
 * prize. OnShowingClosed puts the grand prize away again.
 */
#include "meta/rewards/MysteryCaseRewardOverlay.h"

#include <algorithm>

#include "events/timed/MysteryCaseEventController.h"
#include "library/core/LocaleLibrary.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "shell/flights/UIDrop.h"
#include "shell/flights/UiMotion.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseRewardOverlay);

namespace {

// Null while there is no library or no locale, so callers check before reading a text.
const LocaleLibData* MysteryCaseTexts() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale().Get() : nullptr;
}

// Works in world space, so the node and its place may have different parents. With either one
// absent the node stays where it is.
void MoveTo(const Ref<Stage::Node>& node, const Ref<Stage::Node>& place) {
    if (node && place) UiMotion::SetWorldPosition(*node, place->Position());
}

}  // namespace

void MysteryCaseRewardOverlay::Load(const Drops& drops, Core::Callback<void()> onDone, DropManagement dropManagement) {
    RewardOverlay::Load(drops, std::move(onDone), dropManagement, {}, true, true, true);
}

void MysteryCaseRewardOverlay::Load(const Drops& drops, const std::string& placeTag, const std::string& logType,
                                    const std::string& status, Core::Callback<void()> onDone,
                                    DropManagement dropManagement) {
    LoadWithLogs(drops, placeTag, logType, status, std::move(onDone), dropManagement, {}, true, true, true);
}

// Reads _finalMoneyReward, so it holds only after PrepareShowing has set that. With a grand prize
// of 500, entries of 500 and 700 cover it and one of 499 does not.
bool MysteryCaseRewardOverlay::CoversGrandPrize(const DropItem& item) const {
    return item.type == DropItem::CURRENCY_DROP && item.id == HardCurrencyId && item.value >= _finalMoneyReward;
}

MysteryCaseRewardOverlay::LadderTop MysteryCaseRewardOverlay::ReadLadderTop() {
    // The hook wins over the player. With no player or no controller the answer is the default,
    // not reached and 0, which turns the grand prize off.
    if (CurrentLadderTop) return CurrentLadderTop();
    auto player = Player::Instance();
    auto controller = player ? player->MysteryCaseEvent() : Ref<MysteryCaseEventController>();
    if (!controller) return {};
    return {controller->TopLevelReached(), controller->FinalMoneyReward()};
}

void MysteryCaseRewardOverlay::PrepareShowing(const Showing& showing) {
    const auto top = ReadLadderTop();
    // Stored before the search below, because CoversGrandPrize compares against this member.
    _finalMoneyReward = top.finalMoneyReward;
    // The grand prize stands apart only when this set pays it: a set whose hard currency falls
    // short of it shows every win in the cells.
    const bool covered = std::any_of(showing.drops.money.begin(), showing.drops.money.end(),
                                     [this](const auto& item) { return item && CoversGrandPrize(*item); });
    // The amount must be above zero because against a grand prize of 0 even an entry of 0 would
    // count as covering it.
    _showGrandPrize = top.reached && _finalMoneyReward > 0 && covered;

    // The two layouts are alternatives: one is switched on as the other goes off, and _rows.list
    // follows the choice so that it names the same parent OpenRow clones into.
    _dropsRoot = _showGrandPrize ? _withGrandPrizeDropLayout : _dropLayout;
    if (_dropLayout) _dropLayout->GetNode().SetActive(!_showGrandPrize);
    if (_withGrandPrizeDropLayout) _withGrandPrizeDropLayout->GetNode().SetActive(_showGrandPrize);
    _rows.list = _dropsRoot;

    LayOut();
    const auto* texts = MysteryCaseTexts();
    if (_title && texts)
        _title->SetText(_showGrandPrize ? texts->overlays.mysteryCaseReward.withGrandPrizeTitle
                                        : texts->overlays.mysteryCaseReward.withoutGrandPrizeTitle);
    if (_description) MoveTo(_description->NodeRef(), _showGrandPrize ? _withPrizeDescriptionPos : _descriptionPos);
    if (_grandPrize) {
        // Hidden and shrunk to nothing at its resting place. InsertUnpacking later activates it
        // and grows it to full size.
        _grandPrize->SetActive(false);
        _grandPrize->SetLocalScale(glm::vec3(0.0f));
        MoveTo(_grandPrize, _grandPrizePos);
    }
    if (_grandPrizeCount) _grandPrizeCount->SetText(std::to_string(_finalMoneyReward));
}

void MysteryCaseRewardOverlay::LogDrops(const Drops& drops) {
    // Sent with the tags of the showing, empty ones too.
    GameAnalyticsController::LogEvent(
        DropChangedMetaData(_placeTag, _logType, 0, _status, EBroadcastChannel::Default, drops));
}

// Adds a row under _dropsRoot and records it in _rows.rows. An empty result means no row could be
// made, and PlaceCell then skips its cell.
Ref<Stage::HorizontalLayoutGroup> MysteryCaseRewardOverlay::OpenRow() {
    // The row templates are crossed relative to their names: with the grand prize the rows are
    // instances of `_layout`, without it of `_withGrandPrizeLayout`.
    const auto& rowTemplate = _showGrandPrize ? _layout : _withGrandPrizeLayout;
    if (!rowTemplate || !_dropsRoot) return {};
    auto row = rowTemplate->Clone(_dropsRoot->NodeRef());
    row->SetActive(true);
    auto layout = row->GetComponent<Stage::HorizontalLayoutGroup>();
    if (layout) _rows.rows.push_back(layout);
    return layout;
}

void MysteryCaseRewardOverlay::PlaceCell(const UIDropData& data, const Ref<Stage::HorizontalLayoutGroup>& row,
                                         const RewardAnchors& anchors) {
    // Unlike the rows, the cell templates are not crossed: the grand prize showing uses the one
    // named for it.
    const auto& cellTemplate = _showGrandPrize ? _withGrandPrizeDropItem : _dropItem;
    // A skipped cell gets no entry in _drops either, so the list holds no cell entry without a
    // node.
    if (!cellTemplate || !row) return;
    auto node = cellTemplate->GetNode().Clone(row->NodeRef());
    node->SetActive(true);
    auto cell = node->GetComponent<UIDrop>();
    if (cell) cell->SetData(data, true);
    // The node is active but has no size, so it stays out of sight until something scales it up.
    node->SetLocalScale(glm::vec3(0.0f));
    _drops.push_back({node, anchors.DestinationOf(data.DropItem), data.DropItem});
}

void MysteryCaseRewardOverlay::BuildCells(const std::vector<UIDropData>& rows) {
    _drops.clear();
    _uiDropDatasList = rows;
    // Lighter entries come first and equal weights keep the caller's order. The sort works on the
    // member copy, so the caller's list is untouched.
    std::stable_sort(_uiDropDatasList.begin(), _uiDropDatasList.end(),
                     [](const UIDropData& a, const UIDropData& b) { return a.Weight < b.Weight; });
    // Soft and hard currency always fly to their own counters here.
    const RewardAnchors anchors{_defaultHealthPosition, _defaultHardPosition, _defaultSoftPosition,
                                _defaultPlayPosition, _defaultWardrobePosition};
    bool split = false;
    int cells = 0;
    Ref<Stage::HorizontalLayoutGroup> row;
    // Taken by value: the split below swaps the drop and label of this copy, while
    // _uiDropDatasList keeps the full amount.
    for (UIDropData data : _uiDropDatasList) {
        // Once split is set no later entry qualifies, so the grand prize is taken out once even if
        // several entries could cover it.
        const bool paysGrandPrize = _showGrandPrize && !split && data.DropItem && CoversGrandPrize(*data.DropItem);
        if (paysGrandPrize) {
            // A copy of its own: the caller's set keeps its amount.
            split = true;
            // With an entry of 700 and a grand prize of 500, the cell gets 200 and the separate
            // entry below gets 500, so the total stays 700. CoversGrandPrize keeps the difference
            // from going negative.
            data.DropItem = MakeShared<MoneyDropItem>(HardCurrencyId, data.DropItem->value - _finalMoneyReward);
            data.Label = std::to_string(data.DropItem->value);
        }
        // A win that is all grand prize leaves no cell beside it.
        if (!paysGrandPrize || data.DropItem->value > 0) {
            // Counts only entries that get a cell, so a new row opens at counts 0, 4, 8 and so on:
            // nine cells make rows of 4, 4 and 1. The grand prize takes no place in a row.
            if (cells++ % DropsPerRow == 0) row = OpenRow();
            PlaceCell(data, row, anchors);
        }
        // Joins _drops right after its own remainder, if that has a cell. The destination can be
        // read from the remainder because both are hard currency.
        if (paysGrandPrize)
            _drops.push_back({_grandPrize, anchors.DestinationOf(data.DropItem),
                              MakeShared<MoneyDropItem>(HardCurrencyId, _finalMoneyReward)});
    }
    // From here on _drops runs opposite to the order of placement: the last cell placed is the
    // first entry.
    std::reverse(_drops.begin(), _drops.end());
    // The cells were cloned just now. Rebuilding at once gives them their places in the rows
    // without waiting for a later layout pass.
    if (_dropsRoot) Stage::LayoutRebuilder::ForceRebuild(_dropsRoot->GetNode());
}

void MysteryCaseRewardOverlay::InsertUnpacking(Stage::Sequence& sequence) {
    RewardOverlay::InsertUnpacking(sequence);
    if (!_showGrandPrize || !_grandPrize) return;
    // After every entry has set off, the grand prize comes up at its resting place, growing from
    // nothing whatever its own way out of the present has done to its scale so far.
    auto grandPrize = _grandPrize;
    // The grand prize is itself one of the counted entries: nine cells and the grand prize give
    // ten delays. The callback at this moment makes the node active, and the tween starting with
    // it takes the scale from 0 to 1.
    const float at = static_cast<float>(_drops.size()) * RewardPresenter::DropAppearDelay;
    sequence.InsertCallback(at, [grandPrize] {
        if (grandPrize) grandPrize->SetActive(true);
    });
    sequence.Insert(at, Stage::Tween::To(
                            this, [] { return 0.0f; },
                            [grandPrize](float scale) {
                                if (grandPrize) grandPrize->SetLocalScale(glm::vec3(scale));
                            },
                            1.0f, RewardPresenter::DropAppearScaleDuration));
}

void MysteryCaseRewardOverlay::OnShowingClosed() {
    // The grand prize is the template's own object: the trail its flight gave it goes now.
    if (!_grandPrize) return;
    for (const auto& child : _grandPrize->Children())
        if (child && _trail && child->Name() == _trail->Name()) child->Destroy();
    // The node is reused, so it is hidden and not destroyed. PrepareShowing resets its scale and
    // place for the next showing.
    _grandPrize->SetActive(false);
}

// Binds only the fields this class declares. The default positions and the trail used above are
// members of the base class.
void MysteryCaseRewardOverlay::Bind(Core::Fields& fields) {
    RewardOverlay::Bind(fields);
    FIELDS(fields, _grandPrize, _grandPrizeCount, _grandPrizePos, _descriptionPos, _withPrizeDescriptionPos, _layout,
           _dropItem, _withGrandPrizeDropLayout, _withGrandPrizeLayout, _withGrandPrizeDropItem);
}

}  // namespace Quorlin::Game
