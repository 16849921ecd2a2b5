/*
 * Shows won decor skins as cards in two rows, credits them and carries them over to the location.
 * Loading resets the state, showing lays out the cards, and a routine then loads one card per
 * frame and sorts its skin by what can be done with it on the scene. The first Hide call credits
 * the drop and starts the flight; a later one closes the overlay. When the flight ends, the
 * remaining skins are sorted, further decors are switched to their new variants, and a serial
 * process offers the decor edit and then shows the other rewards.
 */
#include "meta/rewards/DecorRewardOverlay.h"

#include <cmath>

#include "framework/Debug.h"
#include "framework/process/SerialProcess.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/RoomLibItem.h"
#include "library/records/story/RoomLibrary.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/CameraController.h"
#include "location/screen/LocationScreen.h"
#include "meta/rewards/DecorRewardItem.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/DropController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/HudDrop.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/GridLayoutGroup.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/fitting/OrientationGrid.h"
#include "ui/fitting/OrientationRect.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(DecorRewardOverlay);

using Tweens = Core::DebugTweenShortcutExtensions;

namespace {

/// A scroll position this close past either end still counts as the end.
constexpr float kScrollEndTolerance = 0.0001f;

// Null while the library or locale is not there. The pointer does not own the texts, so callers
// keep it only in a local variable.
const LocaleLibData* DecorRewardTexts() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale().Get() : nullptr;
}

// Replaces the first occurrence only and returns the text unchanged when the key is absent: "In
// KEY" with "Hall" for "KEY" gives "In Hall".
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    const auto at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

Core::Ref<DecorController> PlayerDecor() {
    auto player = Player::Instance();
    return player ? player->Decor() : Core::Ref<DecorController>();
}

// Empty when the decor has no object on the current scene, which callers take to mean that nothing
// can be changed there.
Core::Ref<SceneDecor> SceneDecorOf(const Core::Shared<DecorLibItem>& decor) {
    auto controller = SceneDecorController::Instance();
    return decor && controller ? controller->FindDecor(decor.Get()) : Core::Ref<SceneDecor>();
}

}  // namespace

// A type given by the caller wins; the place decides only when there is none. "bank_ads" with an
// empty type gives "ads", while another place with an empty type gives "reward".
std::string DecorRewardOverlay::LogTypeFor(const std::string& placeTag, const std::string& logType) {
    if (!logType.empty()) return logType;
    return placeTag == "lives_restore_ads" || placeTag == "bank_ads" ? "ads" : "reward";
}

// A transaction id of zero or more tells Give that the drop needs no crediting; a negative one
// makes Give credit it.
void DecorRewardOverlay::Load(const Drops& drop, const std::string& placeTag, const std::string& logType,
                              const std::string& status, std::int32_t transactionId, Core::Callback<void()> onDone) {
    _isStartQuestDrops = false;
    _placeTag = placeTag;
    _logType = logType;
    _status = status;
    _transaction = transactionId;
    Begin(drop, std::move(onDone));
}

// The showing without rewards: the empty place tag keeps Give from logging, and the flag makes
// OnFlightDone call the requester straight away, with no edit or leftovers after it.
void DecorRewardOverlay::Load(const Core::Shared<QuestLibItem>& /*quest*/, Core::Callback<void()> onDone) {
    _isStartQuestDrops = true;
    _placeTag.clear();
    _logType.clear();
    _status.clear();
    _transaction = -1;
    Begin(Drops(), std::move(onDone));
}

// Shared by both loadings. It clears the state of one showing but keeps the cells in _upIcons and
// _downIcons, which PrepareCells uses again.
void DecorRewardOverlay::Begin(const Drops& drop, Core::Callback<void()> onDone) {
    KillSequences();
    _onDone = std::move(onDone);
    _drop = drop;
    const auto* texts = DecorRewardTexts();
    if (_title && texts)
        _title->SetText(_drop.decorSkins.empty() ? texts->overlays.decorReward.titleDecorSkin
                                                 : texts->overlays.decorReward.titleDecor);
    _decorItemsList.clear();
    _iconCanvasGroups.clear();
    _sceneDecorsToPreload.clear();
    _sceneDecorSkinLibsLoad.clear();
    _editSceneDecor = {};
    _editSceneDecorSkinLibs = {};
    _editShowedWonVariant = false;
    _skinLooks.clear();
    // Counts the cards already sorted. LoadIcons and OnFlightDone both advance it, so each card is
    // sorted once, whichever of them gets there first.
    _skinsSorted = 0;
    // Hide reads this counter to tell its first call from later ones, so it has to return to zero
    // for each showing.
    _touchCounter = 0;
    _hidden = false;
    // The content stays transparent until ShowAtEndOfFrame fades it in. The title's group goes
    // back to 1 because Give fades it to 0.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    if (_fadeCanvasGroup) _fadeCanvasGroup->SetAlpha(0);
    if (_titleCanvasGroup) _titleCanvasGroup->SetAlpha(1);
    if (auto flights = GameHudDropController::Instance())
        flights->RegisterReceiver(DropItem::DECOR_SKIN, _outDecorTransform);
    // The event outlives any single overlay, so the old subscription is removed before a new one
    // is made; otherwise repeated loadings would pile up handlers.
    HudDrop::OnNpcSkinMoveFinished.Remove(this, &DecorRewardOverlay::OnNpcSkinMoveFinished);
    HudDrop::OnNpcSkinMoveFinished.Add(this, &DecorRewardOverlay::OnNpcSkinMoveFinished);
    // The last showing faded both texts out; a reused overlay brings them back.
    for (const auto& text : {_decorDescription, _tapDescription}) {
        if (!text) continue;
        Core::Color color = text->Color();
        color.a = 1;
        text->SetColor(color);
    }
    if (_tapDescription) {
        if (texts) _tapDescription->SetText(texts->overlays.tap.tapContinue);
        _tapDescription->GetNode().SetActive(true);
    }
    OnHideDone.Remove(this, &DecorRewardOverlay::OnClosed);
    OnHideDone.Add(this, &DecorRewardOverlay::OnClosed);
    if (_title) {
        auto appear = Stage::Sequence(this);
        // With a length of zero the tween does not animate; it puts the title at full scale.
        appear.Insert(0, Tweens::DOScaleDbg(_title->NodeRef(), "DecorRewardOverlay:Load(1)", 1.0f, 0.0f));
        _sequences.push_back(appear);
    }
    const int pairs = static_cast<int>(_drop.decorSkins.size()) / 2;
    // One arrow click moves by one column of two cards. Seven skins give 7 / 2 = 3 pairs and a
    // step of 1/3. With fewer than two skins the step is zero, which also avoids dividing by zero.
    _scrollStep = pairs > 0 ? 1.0f / static_cast<float>(pairs) : 0.0f;
    if (_scrollRect) {
        // Scrolling and the arrows are off by default; PrepareCells turns them on when the cards
        // need more than two lines.
        _scrollRect->SetEnabled(false);
        // A reused overlay starts at the first card, wherever the last showing scrolled to.
        if (auto content = _scrollRect->Content()) content->SetAnchoredPosition({0, content->AnchoredPosition().y});
    }
    if (_leftArrBtn) _leftArrBtn->GetNode().SetActive(false);
    if (_rightArrBtn) _rightArrBtn->GetNode().SetActive(false);
    // Off until ShowAtEndOfFrame, so the rows are not arranged while the cells are still being
    // switched.
    if (_verLayout) _verLayout->SetEnabled(false);
}

// The cells are prepared at once, but the base Show runs only at the end of the frame, from the
// routine started here.
void DecorRewardOverlay::Show() {
    PrepareCells();
    // A loading routine left from the last showing would walk the new list of cards with its old
    // index.
    StopRoutine(_iconRoutine);
    StartRoutine(ShowAtEndOfFrame());
}

// Deals the skins out to the two rows, reusing cells before cloning new ones, then fits the rows
// and the band to the result. Begin must have run first, since it clears the lists filled here.
void DecorRewardOverlay::PrepareCells() {
    for (auto* owned : {&_upIcons, &_downIcons})
        for (const auto& item : *owned) {
            // Give faded these groups to zero, so they are made opaque again and collected for the
            // next fade. Cells cloned later add their group in TakeItem, so no group is listed
            // twice.
            if (!item) continue;
            item->GetNode().SetActive(false);
            if (auto group = item->IconGroup()) {
                group->SetAlpha(1);
                _iconCanvasGroups.push_back(group);
            }
        }
    const std::size_t count = _drop.decorSkins.size();
    const std::size_t line = MAX_COUNT_ITEMS_ON_LINE;
    // With nothing won (the start of a quest) the cards' band is left out rather than shown empty.
    if (_scrollRect) SetShown(_scrollRect->GetNode().Parent(), count > 0);
    // The lower row is needed only when the cards do not fit on one line.
    SetShown(_horLayoutDown, count > line);
    // Two full lines are the most that fit without scrolling.
    if (count > 2 * line) {
        if (_fadeCanvasGroup) _fadeCanvasGroup->SetAlpha(1);
        if (_scrollRect) {
            _scrollRect->SetEnabled(true);
            _scrollRect->SetHorizontalNormalizedPosition(0);
        }
        if (_leftArrBtn) _leftArrBtn->GetNode().SetActive(true);
        if (_rightArrBtn) _rightArrBtn->GetNode().SetActive(true);
    }
    std::size_t usedUp = 0, usedDown = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const bool up = i < line || (i >= 2 * line && _upIcons.size() < _downIcons.size());
        auto item = up ? TakeItem(_upIcons, usedUp, _horLayoutUp) : TakeItem(_downIcons, usedDown, _horLayoutDown);
        if (!item) continue;
        item->SetDefault();
        item->GetNode().SetActive(true);
        // Later code uses a card's index here as its index in _drop.decorSkins, so cards must be
        // added in the order of the skins.
        _decorItemsList.push_back(item);
    }
    // The grids come first because FitBandToCards reads their constraint, cell size and spacing.
    ApplyRowGrids();
    FitBandToCards(usedUp, usedDown);
    if (count == 1)
        DescribeSingleSkin();
    else
        SetShown(_decorDescription ? _decorDescription->NodeRef() : Core::Ref<Stage::Node>(), false);
    TakeSkinLooks();
}

// Makes each row as high as its lines of cards and the band as high as the rows plus its margin.
// The counts and the screen size are kept so that OnLateUpdate can repeat this after the screen
// changes.
void DecorRewardOverlay::FitBandToCards(std::size_t upCount, std::size_t downCount) {
    _fittedUp = upCount;
    _fittedDown = downCount;
    _fittedScreen = Stage::ScreenMetrics::Size();
    auto rowHeight = [](const Core::Ref<Stage::Node>& row, std::size_t cards) -> float {
        auto grid = row ? row->GetComponent<Stage::GridLayoutGroup>() : Core::Ref<Stage::GridLayoutGroup>();
        // A negative height means the row cannot be measured this way, and the loop below passes
        // over it. An empty row counts as such and adds no height.
        if (!grid || cards == 0) return -1;
        const int count = static_cast<int>(cards);
        // At least 1, because the count is used as a divisor below.
        const int fixed = std::max(1, grid->ConstraintCount());
        int lines = 1;
        if (grid->GetConstraint() == Stage::GridLayoutGroup::Constraint::FixedRowCount) {
            // With a fixed number of rows the columns come first, both divisions rounding up.
            // Seven cards in 2 rows take (7 + 1) / 2 = 4 columns and (7 + 3) / 4 = 2 lines. Two
            // cards with 4 rows allowed take 1 column and 2 lines, so unused rows add no height.
            const int columns = (count + fixed - 1) / fixed;
            lines = (count + columns - 1) / columns;
        } else if (grid->GetConstraint() == Stage::GridLayoutGroup::Constraint::FixedColumnCount) {
            // Rounded up, so a part-filled line counts as a whole one: 7 cards in 4 columns give
            // (7 + 3) / 4 = 2 lines.
            lines = (count + fixed - 1) / fixed;
        } else {
            return -1;
        }
        // Spacing lies only between lines: 2 lines of 100 with a spacing of 10 make 210.
        return static_cast<float>(lines) * grid->CellSize().y + static_cast<float>(lines - 1) * grid->Spacing().y;
    };
    auto scroll = _scrollRect ? RectOf(_scrollRect->NodeRef()) : Core::Ref<Stage::RectTransform>();
    auto band = scroll ? RectOf(scroll->GetNode().Parent()) : Core::Ref<Stage::RectTransform>();
    if (!scroll || !band) return;
    float cards = 0;
    int rows = 0;
    for (const auto& [row, placed] : {std::pair{_horLayoutUp, upCount}, std::pair{_horLayoutDown, downCount}}) {
        const float height = rowHeight(row, placed);
        // Rows laid out some other way keep the heights the template gives them.
        if (height < 0) continue;
        auto rect = RectOf(row);
        if (!rect) continue;
        rect->SetSizeDelta({rect->SizeDelta().x, height});
        cards += height;
        ++rows;
    }
    if (rows == 0) return;
    // The gap between the two rows counts only when both were measured.
    if (rows > 1 && _verLayout) cards += _verLayout->Spacing() * static_cast<float>(rows - 1);
    // The view follows the band's height: the band keeps its margin around the view.
    const float margin = band->GetRect().height - scroll->GetRect().height;
    // The margin was measured before this resize. A band of 500 around a view of 460 has a margin
    // of 40, so cards of 430 give a height of 470.
    band->SetSizeDelta({band->SizeDelta().x, cards + margin});
}

void DecorRewardOverlay::OnLateUpdate() {
    // The upper row is filled first, so zero there means no cards are placed. Otherwise the rows
    // are fitted again only in a frame where the screen size has changed.
    if (_fittedUp == 0 || Stage::ScreenMetrics::Size() == _fittedScreen) return;
    // The rows take the new orientation's lines and sizes first, whatever order the frame runs them in.
    ApplyRowGrids();
    FitBandToCards(_fittedUp, _fittedDown);
}

void DecorRewardOverlay::ApplyRowGrids() {
    // A row's lines follow the orientation and how many cards it holds now. A list that scrolls lays
    // each row in one line in either orientation: two even lines that move sideways together, where
    // a standing row of seven would show lines of four and three, its fourth card under the edge.
    const bool strip = _drop.decorSkins.size() > 2 * static_cast<std::size_t>(MAX_COUNT_ITEMS_ON_LINE);
    for (const auto& row : {_horLayoutUp, _horLayoutDown}) {
        if (!row) continue;
        if (auto grid = row->GetComponent<OrientationGrid>()) grid->SetOneLine(strip);
        if (auto place = row->GetComponent<OrientationRect>()) place->Apply();
    }
}

// Records for each card how its decor stood before the reward was credited. SortSkin and EditDecor
// rely on this record, so it has to be taken before Give.
void DecorRewardOverlay::TakeSkinLooks() {
    auto decorState = PlayerDecor();
    _skinLooks.assign(_decorItemsList.size(), SkinLook{});
    for (std::size_t i = 0; i < _skinLooks.size(); ++i) {
        auto skin = SkinAt(i);
        auto decor = skin ? skin->Decor() : Core::Shared<DecorLibItem>();
        // A card whose skin or decor has no record keeps the default look, so the two lists stay
        // equally long.
        if (!decor) continue;
        _skinLooks[i].locked = decorState && decorState->IsLocked(decor->scenePath);
        if (auto sceneDecor = SceneDecorOf(decor))
            _skinLooks[i].showsWonVariant = sceneDecor->CurrentVariantName() == skin->systemId;
    }
}

// Hands out the next cell of a row. `used` is the caller's position in `owned`: cells below it are
// taken in this showing, and a clone is made only when the row has no more. The result is empty
// when the template or the row is missing.
Core::Ref<DecorRewardItem> DecorRewardOverlay::TakeItem(std::vector<Core::Ref<DecorRewardItem>>& owned,
                                                        std::size_t& used, const Core::Ref<Stage::Node>& row) {
    if (used < owned.size()) return owned[used++];
    if (!_item || !row) return {};
    auto node = _item->Clone(row);
    auto item = node->GetComponent<DecorRewardItem>();
    if (!item) {
        Core::Debug::LogError("DecorRewardOverlay: the item template has no DecorRewardItem");
        // The clone is already in the row, so it is removed or it would take up a place there.
        node->Destroy();
        return {};
    }
    owned.push_back(item);
    ++used;
    if (auto group = item->IconGroup()) _iconCanvasGroups.push_back(group);
    return item;
}

// Names the room of the only card, in one wording for a locked decor and another for an open one.
// A room that is not found leaves the name empty but still shows the sentence.
void DecorRewardOverlay::DescribeSingleSkin() {
    if (!_decorDescription) return;
    auto skin = SkinAt(0);
    auto decor = skin ? skin->Decor() : Core::Shared<DecorLibItem>();
    const auto* texts = DecorRewardTexts();
    // The room comes from the decor's record, so the description needs no decor on the scene.
    if (!decor || !texts) {
        _decorDescription->GetNode().SetActive(false);
        return;
    }
    auto rooms = RoomLibrary::Instance();
    auto room = rooms ? rooms->GetItem(decor->room) : Core::Shared<RoomLibItem>();
    auto decorState = PlayerDecor();
    const bool locked = decorState && decorState->IsLocked(decor->scenePath);
    const auto& reminder = texts->panels.decorReminder;
    const std::string roomName = std::string(RoomNameColor) + (room ? room->title : std::string()) + "</color>";
    _decorDescription->SetText(
        Replace(locked ? reminder.futureDescription : reminder.description, RoomNameKey, roomName));
    _decorDescription->GetNode().SetActive(true);
}

Core::Routine DecorRewardOverlay::ShowAtEndOfFrame() {
    // Begin and PrepareCells have changed the cells and their layout during this frame, so the
    // showing goes on only once the frame is over.
    co_await Core::WaitEndOfFrame{};
    if (_canvasGroup) {
        auto fade = Stage::Sequence(this);
        fade.Insert(0, Tweens::DOFadeDbg(_canvasGroup, "DecorRewardOverlay:Show(1)", 1, ContentFadeIn));
        _sequences.push_back(fade);
    }
    // The cards go on loading after a tap: the skins not yet looked at still reach the scene.
    _iconRoutine = StartRoutine(LoadIcons());
    // Begin switched this layout off; from here on it arranges the rows for the current cards.
    if (_verLayout) _verLayout->SetEnabled(true);
    // A list that scrolls starts at its left end, which it has only once the rows have been laid out
    // for this showing's cards: the rows keep the width of the last showing until then.
    if (_scrollRect && _drop.decorSkins.size() > std::size_t{2} * MAX_COUNT_ITEMS_ON_LINE) {
        if (auto content = _scrollRect->Content()) Stage::LayoutRebuilder::ForceRebuild(content->GetNode());
        _scrollRect->SetHorizontalNormalizedPosition(0);
    }
    // The base showing comes last, when the cards are placed and the scroll position is set.
    Overlay::Show();
}

// Handles one card per frame, which spreads the picture requests and the scene lookups over time.
// The list is read afresh after each wait, and a new showing stops this routine before going on.
Core::Routine DecorRewardOverlay::LoadIcons() {
    for (std::size_t i = 0; i < _decorItemsList.size(); ++i) {
        auto skin = SkinAt(i);
        auto decor = skin ? skin->Decor() : Core::Shared<DecorLibItem>();
        if (decor) {
            // The callback captures the card itself and not its index, because the picture may
            // arrive when the list holds other cards.
            Core::Ref<DecorRewardItem> item = _decorItemsList[i];
            decor->GetSpriteForPreview(
                skin->systemId, SceneDecorSpriteType::Preview,
                Core::Callback<void(Core::Shared<Stage::Sprite>)>(this,
                                                                  [item](Core::Shared<Stage::Sprite> sprite) {
                                                                      // A picture that comes after its item has gone is
                                                                      // dropped.
                                                                      if (item && sprite) item->SetIco(sprite);
                                                                  }),
                false);
        }
        // Sorting adds to the lists of decors, so a card sorted twice would be listed twice.
        if (i >= _skinsSorted) {
            SortSkin(i);
            _skinsSorted = i + 1;
        }
        co_await Core::WaitFrame{};
    }
}

// Gives a skin one of four fates. A locked decor gets a lock on its card; the first open decor
// found on the scene becomes the one to edit; further ones are kept for UpdatePreloadedDecors; an
// open decor that is not on the scene is left alone.
void DecorRewardOverlay::SortSkin(std::size_t index) {
    auto skin = SkinAt(index);
    auto decor = skin ? skin->Decor() : Core::Shared<DecorLibItem>();
    if (!decor || index >= _skinLooks.size()) return;
    // Uses the recorded look and not the player's present state, since this may run after the
    // reward has been credited.
    if (_skinLooks[index].locked) {
        const auto* texts = DecorRewardTexts();
        auto quests = QuestLibrary::Instance();
        // Without a chapter for this decor, the lock shows the general text about the future
        // instead of a title.
        auto chapter = quests ? quests->GetChapterByDecorPath(decor->scenePath) : Core::Shared<QuestChapterLibItem>();
        if (texts && index < _decorItemsList.size() && _decorItemsList[index])
            _decorItemsList[index]->SetLock(chapter ? texts->overlays.decorReward.unlockOn + " " + chapter->title
                                                    : texts->overlays.decorReward.unlockInFuture);
    } else if (auto sceneDecor = SceneDecorOf(decor)) {
        // Only a decor the location shows can be put on or edited.
        if (!_editSceneDecor) {
            // The variant's look is stored along with the decor, and EditDecor uses it to pass
            // over a decor that already showed the won variant.
            _editSceneDecor = sceneDecor;
            _editSceneDecorSkinLibs = skin;
            _editShowedWonVariant = _skinLooks[index].showsWonVariant;
        } else {
            // The two lists grow together, so one index gives a decor and its skin.
            _sceneDecorsToPreload.push_back(sceneDecor);
            _sceneDecorSkinLibsLoad.push_back(skin);
        }
    }
}

// Gives an empty result for an index out of range, an empty entry or a missing library, so callers
// check only the result.
Core::Shared<DecorSkinLibItem> DecorRewardOverlay::SkinAt(std::size_t index) const {
    if (index >= _drop.decorSkins.size() || !_drop.decorSkins[index]) return {};
    auto library = DecorSkinLibrary::Instance();
    return library ? library->GetItem(_drop.decorSkins[index]->id) : Core::Shared<DecorSkinLibItem>();
}

void DecorRewardOverlay::OnLeftArrClick(Core::Ref<BaseButton>) { Scroll(-1); }

void DecorRewardOverlay::OnRightArrClick(Core::Ref<BaseButton>) { Scroll(1); }

void DecorRewardOverlay::Scroll(float direction) {
    if (!_scrollRect) return;
    const float next = _scrollRect->HorizontalNormalizedPosition() + _scrollStep * direction;
    // A step that would leave the range is ignored, but one that overshoots by rounding still
    // counts. Three steps of 1/3 may sum to slightly more than 1, which the clamp turns into 1; a
    // fourth would reach about 1.33 and is dropped.
    if (next < -kScrollEndTolerance || next > 1 + kScrollEndTolerance) return;
    _scrollRect->SetHorizontalNormalizedPosition(std::clamp(next, 0.0f, 1.0f));
}

// Called by the base overlay's hiding and by OnFlightDone. The first call pays out instead of
// closing. A second tap during the flight closes the overlay early, and the call from OnFlightDone
// then finds _hidden set and does nothing.
void DecorRewardOverlay::Hide() {
    ++_touchCounter;
    if (_touchCounter == 1) return Give();
    // The overlay hides once per showing, however many taps follow.
    if (_hidden) return;
    _hidden = true;
    Overlay::Hide();
}

void DecorRewardOverlay::Give() {
    // Crediting unlocks the skins' decors: the cards still to load sort by the looks taken before.
    if (_transaction < 0) {
        // A negative id means the drop has not been credited. The id returned here goes on to the
        // flight and later to the leftovers, so both refer to the same transaction.
        auto player = Player::Instance();
        if (player && player->Drop())
            _transaction = player->Drop()->ApplyAnimatedDrop(_drop);
        else
            Core::Debug::LogError("DecorRewardOverlay: no player to credit the reward to");
    }
    // Only the skins fly from the cards; the other rewards wait for ShowLeftovers.
    _dropOnlySkins = Drops();
    _dropOnlySkins.decorSkins = _drop.decorSkins;
    std::vector<glm::vec3> positions;
    // Cells kept from a larger showing are inactive and must not give the flight a starting point.
    for (const auto* row : {&_upIcons, &_downIcons})
        for (const auto& item : *row)
            if (item && item->GetNode().ActiveInHierarchy()) positions.push_back(item->GetNode().Position());
    // A showing at the start of a quest has no place tag, so it is not logged.
    if (!_placeTag.empty()) LogReward();
    // Numbers the fades through the whole method. The giveTag lambda below holds it by reference
    // and goes on counting after the cards, so no two tags are alike.
    int tag = 1;
    for (const auto& group : _iconCanvasGroups) {
        if (!group) continue;
        auto fade = Stage::Sequence(this);
        fade.Insert(0,
                    Tweens::DOFadeDbg(group, "DecorRewardOverlay:Give(" + std::to_string(tag++) + ")", 0, IconFadeOut));
        _sequences.push_back(fade);
    }
    // The end of the flight calls OnFlightDone. Without a flight controller a delayed call of zero
    // length does so, and the overlay can still close.
    if (auto flights = GameHudDropController::Instance())
        flights->ShowHudDrop(_dropOnlySkins, positions, _transaction, 1, PreviewType::size256x256,
                             Core::Callback<void()>(this, &DecorRewardOverlay::OnFlightDone), true,
                             HudDrop::ANIM_DURATION, false);
    else
        Stage::Tween::DelayedCall(this, 0.0f, [this] { OnFlightDone(); });
    auto giveTag = [&tag] { return "DecorRewardOverlay:Give(" + std::to_string(tag++) + ")"; };
    auto fades = Stage::Sequence(this);
    if (_fadeCanvasGroup) fades.Insert(0, Tweens::DOFadeDbg(_fadeCanvasGroup, giveTag(), 0, TextFadeOut));
    for (const auto& text : {_decorDescription, _tapDescription})
        if (text) fades.Insert(0, Tweens::DOFadeDbg(Core::Ref<Stage::Graphic>(text), giveTag(), 0, TextFadeOut));
    if (_titleCanvasGroup) fades.Insert(0, Tweens::DOFadeDbg(_titleCanvasGroup, giveTag(), 0, TitleFadeOut));
    _sequences.push_back(fades);
    // The list may not be scrolled once its cards are fading.
    if (_leftArrBtn) _leftArrBtn->GetNode().SetActive(false);
    if (_rightArrBtn) _rightArrBtn->GetNode().SetActive(false);
}

void DecorRewardOverlay::LogReward() {
    GameAnalyticsController::LogEvent(
        DropChangedMetaData(_placeTag, LogTypeFor(_placeTag, _logType), 0, _status, EBroadcastChannel::Default, _drop));
}

void DecorRewardOverlay::OnFlightDone() {
    // The fades started by Give may still be running, and they are stopped before the overlay
    // closes.
    KillSequences();
    // Cards the routine has not reached by now are sorted at once: the scene takes every skin.
    for (; _skinsSorted < _decorItemsList.size(); ++_skinsSorted) SortSkin(_skinsSorted);
    // Stopped after the loop above has sorted the remaining cards, so none is left out when the
    // routine ends early.
    StopRoutine(_iconRoutine);
    // Give has run by now, so the counter is at least 1 and this call closes the overlay instead
    // of paying out again.
    Hide();
    // Taken out of the field before anything can call it, so a new loading started by the
    // requester keeps its own callback.
    auto onDone = std::move(_onDone);
    _onDone = {};
    if (_isStartQuestDrops || _drop.decorSkins.empty()) {
        if (onDone) onDone();
        return;
    }
    UpdatePreloadedDecors();
    // The steps get their own copy of the reward and the id, because they run after the overlay
    // has been told to hide.
    auto steps = AfterRewardSteps(_drop.Clone(), _transaction);
    auto windows = WindowManager::Instance();
    // Starts a chain of windows only when there is a manager with no chain yet. Otherwise the
    // steps run directly, with the same callback at their end.
    if (windows && !windows->HasWindowsChain()) return windows->BeginWindowChainProcess(steps, onDone);
    steps->Execute(onDone);
}

// Builds the two steps in order. Each receives a `done` that it has to call on every path, or the
// steps after it and the requester's callback would never run.
Core::Shared<Core::SerialProcess> DecorRewardOverlay::AfterRewardSteps(Drops reward, std::int32_t transaction) {
    auto steps = Core::MakeShared<Core::SerialProcess>();
    steps->AddAsyncAction(
        Core::Callback<void(Core::ProcessDone)>(this, [this](Core::ProcessDone done) { EditDecor(std::move(done)); }));
    steps->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this, reward = std::move(reward), transaction](Core::ProcessDone done) {
            ShowLeftovers(reward, transaction, std::move(done));
        }));
    return steps;
}

void DecorRewardOverlay::UpdatePreloadedDecors() {
    auto decorState = PlayerDecor();
    for (std::size_t i = 0; i < _sceneDecorsToPreload.size(); ++i) {
        Core::Ref<SceneDecor> decor = _sceneDecorsToPreload[i];
        auto skin = _sceneDecorSkinLibsLoad[i];
        // The decor offered for editing is left out, even if another skin for it was won too:
        // EditDecor decides on its variant.
        if (!decor || !skin || decor.Get() == _editSceneDecor.Get()) continue;
        const std::string variant = skin->systemId;
        // The callback captures the decor and the variant but not the overlay, so it does not
        // depend on the overlay still being there when loading ends. The decor is checked again
        // for the same reason.
        decor->LoadDecorVariant(variant, false, false, Core::Callback<void()>::Unowned([decor, variant] {
                                    auto state = PlayerDecor();
                                    if (!decor) return;
                                    // The player's state is updated first, then the decor on the
                                    // scene takes the variant, and both get the same name.
                                    if (state) state->SetState(decor->ScenePath, variant);
                                    decor->ChangeDecorVariant(variant, true, false);
                                }));
    }
}

void DecorRewardOverlay::EditDecor(Core::Callback<void()> done) {
    Core::Ref<SceneDecor> decor = _editSceneDecor;
    auto skin = _editSceneDecorSkinLibs;
    auto screens = ScreenManager::Instance();
    auto screen = screens ? screens->CurrentLocationScreen() : Core::Ref<LocationScreen>();
    auto decorState = PlayerDecor();
    // Editing needs an open decor on an idle location screen that did not already show the won
    // variant. If one condition fails, `done` is called at once and the leftovers follow.
    const bool canEdit = decor && skin && screen && !(decorState && decorState->IsLocked(decor->ScenePath)) &&
                         screen->GetCurrentState() == IdleState && !_editShowedWonVariant;
    if (!canEdit) return done();
    const std::string variant = skin->systemId;
    decor->LoadDecorVariant(variant, false, false, Core::Callback<void()>::Unowned([decor, variant, screen, done] {
                                if (!decor || !screen) return done();
                                if (auto state = PlayerDecor()) state->SetState(decor->ScenePath, variant);
                                screen->SetCutsceneCameraToDecor(decor);
                                auto camera = CameraController::Instance();
                                // Without a camera there is nothing to scroll, so the variant
                                // changes and the edit opens immediately.
                                if (!camera) {
                                    decor->ChangeDecorVariant(variant, true, false);
                                    return screen->EditDecor(decor, done);
                                }
                                // Keeps scene input off while the camera travels. The callback at
                                // the end of the scroll unlocks it before checking the decor, so
                                // the lock is released even if the decor has gone meanwhile.
                                camera->LockPhysicsRaycaster();
                                camera->ScrollMainToCutsceneCamera(
                                    Core::Callback<void()>::Unowned([decor, screen, done] {
                                        if (auto camera = CameraController::Instance())
                                            camera->UnLockPhysicsRaycaster();
                                        if (!decor || !screen) return done();
                                        screen->EditDecor(decor, done);
                                    }),
                                    CameraSpeed, false);
                                // Called right after the scroll is started and not from its
                                // callback, so the change does not wait for the camera to arrive.
                                decor->ChangeDecorVariant(variant, true, false);
                            }));
}

// Shows whatever was won besides the skins in a second overlay, passing on the same transaction id
// and log fields.
void DecorRewardOverlay::ShowLeftovers(const Drops& reward, std::int32_t transaction, Core::Callback<void()> done) {
    Drops rest = reward;
    rest.decorSkins.clear();
    auto hub = GameUIController::Instance();
    // With nothing left, or no HUD controller to show it, the step ends here so that the chain can
    // finish.
    if (rest.IsEmpty() || !hub) return done();
    RestorePurchaseParamsOld params;
    params.drops = rest;
    params.TransactionId = transaction;
    params.PlaceTag = _placeTag;
    params.LOGType = _logType;
    params.Status = _status;
    hub->ShowRestorePurchaseOverlayOld(params, std::move(done));
}

// Undoes the subscriptions made in Begin, so a closed overlay no longer reacts to flights of
// others.
void DecorRewardOverlay::OnClosed(Core::Ref<Overlay>) {
    OnHideDone.Remove(this, &DecorRewardOverlay::OnClosed);
    HudDrop::OnNpcSkinMoveFinished.Remove(this, &DecorRewardOverlay::OnNpcSkinMoveFinished);
    _isStartQuestDrops = false;
}

void DecorRewardOverlay::OnNpcSkinMoveFinished() { SetShown(_npcSkinPanelFakeBtn, false); }

// Emptying the list after stopping keeps finished sequences from piling up over repeated showings.
void DecorRewardOverlay::KillSequences() {
    for (auto& sequence : _sequences) sequence.Kill();
    _sequences.clear();
}

Core::Ref<Stage::Node> DecorRewardOverlay::DownRow() const { return _horLayoutDown; }

void DecorRewardOverlay::AttachListeners() {
    if (_leftArrBtn) _leftArrBtn->AddClickListener(this, &DecorRewardOverlay::OnLeftArrClick);
    if (_rightArrBtn) _rightArrBtn->AddClickListener(this, &DecorRewardOverlay::OnRightArrClick);
}

// Mirrors AttachListeners: a button added there has to be removed here too.
void DecorRewardOverlay::DetachListeners() {
    if (_leftArrBtn) _leftArrBtn->RemoveClickListener(this, &DecorRewardOverlay::OnLeftArrClick);
    if (_rightArrBtn) _rightArrBtn->RemoveClickListener(this, &DecorRewardOverlay::OnRightArrClick);
}

void DecorRewardOverlay::PerformDispose() {
    KillSequences();
    // Repeated from OnClosed because the overlay may be disposed without having closed, and the
    // event must not keep a handler to it.
    HudDrop::OnNpcSkinMoveFinished.Remove(this, &DecorRewardOverlay::OnNpcSkinMoveFinished);
    // The panels may have been disposed already, so each is asked first.
    if (_hardPanel && !_hardPanel->IsDisposed()) _hardPanel->Dispose();
    if (_softCurrencyPanel && !_softCurrencyPanel->IsDisposed()) _softCurrencyPanel->Dispose();
}

void DecorRewardOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _canvasGroup, _title, _titleCanvasGroup, _decorDescription, _tapDescription, _verLayout,
           _horLayoutUp, _horLayoutDown, _item, _outDecorTransform, _leftArrBtn, _rightArrBtn, _fadeCanvasGroup,
           _scrollRect, _npcSkinPanelFakeBtn, _hardPanel, _softCurrencyPanel);
}

}  // namespace Quorlin::Game
