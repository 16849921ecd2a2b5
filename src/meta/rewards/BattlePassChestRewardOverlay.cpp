/*
 * Plays the opening of a reward chest as a chain of tween sequences, each one's completion
 * starting the next stage. Loading resets the state, asks for the reward cells and clones the
 * chest. The show animation flies the clone in, after which bobs alternate with waits until a tap
 * opens it. The next tap hides the overlay, which sends the cells off and finally runs the
 * requester's callback. The movements come from tables of rows timed in units of _dur, and a
 * serial number shuts out callbacks that belong to an earlier loading.
 */
#include "meta/rewards/BattlePassChestRewardOverlay.h"

#include <algorithm>
#include <span>

#include "framework/Debug.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibrary.h"
#include "meta/rewards/OpenedChest.h"
#include "shell/flights/DropInstantiator.h"
#include "shell/flights/UiMotion.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassChestRewardOverlay);

namespace {

using D = Core::DebugTweenShortcutExtensions;

/// The parts a keyframe moves.
enum class Part { Chest, Back, Box, Cup, BackImage, BoxImage, CupImage, Background, Title };
/// What it changes: an anchored position, the scale (all axes or one), the rotation about z or the alpha.
enum class Change { PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Alpha };

/// One row of a chest animation: at `at` units of the overlay's time unit, over `over` of them.
struct Keyframe {
    // Start and length are whole units that InsertKeyframes multiplies by the overlay's unit. At
    // 0.02 s a unit, a row with at 23 and over 3 starts at 0.46 s and lasts 0.06 s.
    int at;
    Part part;
    Change change;
    // Only Change::Scale reads all three components. The other changes take their single number
    // from x, even those that move or scale along y.
    glm::vec3 value;
    int over;
};

constexpr glm::vec3 Uniform(float scale) { return {scale, scale, scale}; }
// Puts the number in x, where InsertKeyframes looks for it whatever axis the row changes.
constexpr glm::vec3 One(float value) { return {value, 0, 0}; }

// The chest flying in from its stage cell (its path is added apart).
constexpr Keyframe ChestFlight[] = {
    {0, Part::Chest, Change::Scale, Uniform(0.48f), 11},
    {0, Part::Chest, Change::Rotation, One(9.732f), 11},
    {6, Part::Background, Change::ScaleY, One(1), 15},
    {6, Part::Title, Change::Scale, Uniform(1), 15},
    {11, Part::Chest, Change::Scale, {0.5472f, 0.6048f, 0.5904f}, 4},
    {11, Part::Chest, Change::Rotation, One(0), 12},
    {15, Part::Chest, Change::Scale, Uniform(1), 8},
    {23, Part::Chest, Change::PositionY, One(-20), 3},
    {23, Part::Chest, Change::Scale, {1.0875f, 0.925f, 1}, 3},
    {26, Part::Chest, Change::PositionY, One(0), 4},
    {26, Part::Chest, Change::Scale, Uniform(1), 4},
};

// The idle bob: the chest squats, hops and lands.
constexpr Keyframe IdleBob[] = {
    {0, Part::Back, Change::PositionY, One(-38.4f), 6},   {0, Part::Back, Change::Scale, {1.1f, 0.9f, 1}, 6},
    {0, Part::Box, Change::PositionY, One(-242.19f), 7},  {0, Part::Box, Change::Scale, {1.1f, 0.9f, 1}, 6},
    {6, Part::Back, Change::PositionY, One(-39.4f), 1},   {6, Part::Back, Change::Scale, Uniform(1), 1},
    {6, Part::Box, Change::Scale, Uniform(1), 1},         {7, Part::Back, Change::PositionY, One(-5.3f), 2},
    {7, Part::Back, Change::Scale, {0.9f, 1.1f, 1}, 4},   {7, Part::Box, Change::Scale, {0.95f, 1.05f, 1}, 4},
    {9, Part::Back, Change::PositionY, One(87.519f), 11}, {9, Part::Box, Change::PositionY, One(-124.1f), 11},
    {11, Part::Back, Change::Scale, Uniform(1), 7},       {11, Part::Box, Change::Scale, Uniform(1), 7},
    {20, Part::Back, Change::PositionY, One(-35), 7},     {20, Part::Box, Change::PositionY, One(-243.72f), 7},
    {20, Part::Box, Change::Scale, {0.92f, 1.07f, 1}, 7}, {23, Part::Back, Change::ScaleX, One(0.77f), 4},
    {23, Part::Back, Change::ScaleY, One(0.9f), 8},       {27, Part::Back, Change::ScaleX, One(1.1f), 4},
    {27, Part::Back, Change::PositionY, One(-38.4f), 4},  {27, Part::Box, Change::PositionY, One(-242.19f), 4},
    {27, Part::Box, Change::Scale, {1.05f, 0.95f, 1}, 4}, {31, Part::Back, Change::PositionY, One(-39.4f), 8},
    {31, Part::Box, Change::PositionY, One(-242.19f), 8}, {31, Part::Back, Change::Scale, Uniform(1), 8},
    {31, Part::Box, Change::Scale, Uniform(1), 8},
};

// The opening: a squash, the lid flies off and fades, the chest fades away behind the rewards.
constexpr Keyframe Opening[] = {
    {8, Part::Back, Change::PositionY, One(-54.9f), 6},
    {8, Part::Back, Change::Scale, {1.1708f, 0.90217f, 1.0365f}, 6},
    {8, Part::Box, Change::PositionY, One(-241.35f), 34},
    {8, Part::Box, Change::Scale, {1.2f, 0.8f, 1}, 10},
    {14, Part::Back, Change::PositionY, One(-60), 4},
    {14, Part::Back, Change::Scale, {1.2f, 0.8f, 1}, 4},
    {18, Part::Back, Change::PositionY, One(0.8f), 5},
    {18, Part::Back, Change::Scale, {0.8f, 1.2f, 1}, 8},
    {18, Part::Box, Change::Scale, {0.8f, 1.2f, 1}, 8},
    {23, Part::Back, Change::PositionY, One(29), 3},
    {23, Part::Cup, Change::Rotation, One(-28.155f), 19},
    {23, Part::Cup, Change::PositionY, One(522.63f), 19},
    {23, Part::Cup, Change::PositionX, One(178.55f), 36},
    {26, Part::Back, Change::PositionY, One(4), 4},
    {26, Part::Back, Change::Scale, {0.90779f, 1.1098f, 1}, 4},
    {26, Part::Box, Change::Scale, Uniform(1), 11},
    {30, Part::Back, Change::PositionY, One(-14.7f), 4},
    {30, Part::Back, Change::Scale, Uniform(1), 4},
    {30, Part::CupImage, Change::Alpha, One(0), 8},
    {34, Part::Back, Change::PositionY, One(-17.6f), 3},
    {38, Part::Cup, Change::PositionY, One(570.01f), 20},
    {42, Part::Cup, Change::Rotation, One(-28.155f), 17},
    {42, Part::BoxImage, Change::Alpha, One(0), 17},
    {42, Part::BackImage, Change::Alpha, One(0), 17},
};

/// Inserts each keyframe as a tween of its part, tagged with the step and its row.
void InsertKeyframes(Stage::Sequence& sequence, std::span<const Keyframe> keys, const Ref<OpenedChest>& chest,
                     const Ref<Stage::Node>& background, const Ref<Stage::Node>& title, float dur,
                     const std::string& tag) {
    // Rows are counted even when their part is missing, so the number in a tag is the row's place
    // in the table, starting from 1.
    int row = 0;
    for (const auto& key : keys) {
        const std::string info = tag + "(" + std::to_string(++row) + ")";
        Ref<Stage::Node> node;
        Ref<Stage::Image> image;
        switch (key.part) {
            case Part::Chest:
                // A missing chest or part leaves the reference empty, and the row is then skipped
                // instead of stopping the whole animation.
                node = chest ? chest->NodeRef() : Ref<Stage::Node>();
                break;
            case Part::Back:
                node = chest && chest->Back() ? chest->Back()->NodeRef() : Ref<Stage::Node>();
                break;
            case Part::Box:
                node = chest && chest->Box() ? chest->Box()->NodeRef() : Ref<Stage::Node>();
                break;
            case Part::Cup:
                node = chest && chest->Cup() ? chest->Cup()->NodeRef() : Ref<Stage::Node>();
                break;
            case Part::BackImage:
                image = chest ? chest->BackImage() : Ref<Stage::Image>();
                break;
            case Part::BoxImage:
                image = chest ? chest->BoxImage() : Ref<Stage::Image>();
                break;
            case Part::CupImage:
                image = chest ? chest->CupImage() : Ref<Stage::Image>();
                break;
            case Part::Background:
                node = background;
                break;
            case Part::Title:
                node = title;
                break;
        }
        const float at = static_cast<float>(key.at) * dur, over = static_cast<float>(key.over) * dur;
        // Alpha works on an image and the other changes work on a node. A row that pairs Alpha
        // with a node part, or a movement with an image part, therefore inserts nothing.
        if (key.change == Change::Alpha) {
            if (image) sequence.Insert(at, D::DOFadeDbg(image, info, key.value.x, over));
            continue;
        }
        if (!node) continue;
        switch (key.change) {
            case Change::PositionX:
            case Change::PositionY:
                // An anchored position exists only on a node with a rect, so a part without one
                // keeps its place.
                if (auto rect = RectOf(node)) {
                    sequence.Insert(at, key.change == Change::PositionX
                                            ? D::DOAnchorPosXDbg(rect, info, key.value.x, over)
                                            : D::DOAnchorPosYDbg(rect, info, key.value.x, over));
                }
                break;
            case Change::Scale:
                sequence.Insert(at, D::DOScaleDbg(node, info, key.value, over));
                break;
            case Change::ScaleX:
                sequence.Insert(at, D::DOScaleXDbg(node, info, key.value.x, over));
                break;
            case Change::ScaleY:
                // The y scale is read from value.x because single numbers are stored there by One.
                sequence.Insert(at, D::DOScaleYDbg(node, info, key.value.x, over));
                break;
            case Change::Rotation:
                sequence.Insert(at, D::DOLocalRotateDbg(node, info, {0, 0, key.value.x}, over));
                break;
            // Handled before the switch; the case is listed so that the switch names each
            // enumerator.
            case Change::Alpha:
                break;
        }
    }
}

// Gives an empty string while the library or its locale is not there, so the prompt stays blank
// and loading goes on.
std::string ChestTapToOpenText() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->overlays.reward.tapToOpen : std::string();
}

std::string TitleText() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->overlays.battlePassChestReward.title : std::string();
}

}  // namespace

// Joins the type name, a colon and the step. InsertKeyframes then adds the row, so the third row
// of the bob ends in ":PlayIdle(3)".
std::string BattlePassChestRewardOverlay::Tag(const char* step) const { return std::string(TypeName()) + ":" + step; }

std::string BattlePassChestRewardOverlay::Tag(const char* step, int number) const {
    return Tag(step) + "(" + std::to_string(number) + ")";
}

// An empty result makes InsertKeyframes skip the title's rows.
Ref<Stage::Node> BattlePassChestRewardOverlay::TitleNode() const {
    return _title ? _title->NodeRef() : Ref<Stage::Node>();
}

// May be called again on an overlay that has already been shown: it stops what was running and
// resets the state of one showing before it asks for new cells. The chest starts from chestPos, or
// from the end position when that is empty.
void BattlePassChestRewardOverlay::Load(const Drops& drops, Core::Callback<void()> onDone,
                                        DropManagement dropManagement, Ref<Stage::Node> chestPos, bool isFreeChest) {
    // Taps go to the overlay itself, never to its dimming layer.
    if (auto hider = Hider(); hider && hider->View()) hider->View()->SetRaycastTarget(false);
    // The new number makes callbacks of an earlier loading stale: OnCellData and PlayBob compare
    // the number they captured with the current one and return when the two differ.
    const int serial = ++_serial;
    _sequence.Kill();
    _bobCall.Kill();
    _descriptionTween.Kill();
    _rows.Clear();
    _drops.clear();
    _onDone = std::move(onDone);
    // Removing before adding leaves one subscription, however often the overlay is loaded before
    // it closes. Two would run OnClosed twice.
    OnHideDone.Remove(this, &BattlePassChestRewardOverlay::OnClosed);
    OnHideDone.Add(this, &BattlePassChestRewardOverlay::OnClosed);
    _chestStartPos = std::move(chestPos);
    _isFreeChest = isFreeChest;
    // The prompt starts transparent and is first toggled when the chest has landed. Prompt() is
    // non-empty only if _description is, so the text can be set here without another check.
    if (auto prompt = Prompt()) {
        Core::Color color = prompt->Color();
        color.a = 0;
        prompt->SetColor(color);
        _description->SetText(ChestTapToOpenText());
    }
    if (_title) _title->SetText(TitleText());
    _isSecondStep = _listenClick = _chestOpenClick = _idlePlaying = _openingStarted = false;
    _bobsPlayed = 0;
    _dropManagement = dropManagement;
    // With DropManagement::All the rewards are applied here, before any animation plays. In the
    // other modes this method applies nothing.
    if (_dropManagement == DropManagement::All) drops.ApplyRealDrops(true, true);
    // The rows come through a callback, possibly after the animation has begun, so the serial
    // travels with them to tell OnCellData which loading they answer.
    drops.ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>(
        this, [this, serial](const std::vector<UIDropData>& rows) { OnCellData(serial, rows); }));
    PrerareForAnimation();
}

void BattlePassChestRewardOverlay::OnCellData(int serial, const std::vector<UIDropData>& rows) {
    if (serial != _serial || !_dropInstantiator || !_dropLayout) return;
    auto cells = _dropInstantiator->InstantiateDrops(rows, _dropLayout, DropsPerRow, _rows.rows, 1.0f, true, false);
    _rows.list = _dropLayout;
    // All five anchors are the same node, so no kind of reward gets a resting place of its own.
    const RewardAnchors anchors{_defaultDropPosition, _defaultDropPosition, _defaultDropPosition, _defaultDropPosition,
                                _defaultDropPosition};
    _drops = RewardPresenter::TrackCells(cells, anchors);
    // OpenChest unpacks whatever _drops holds at that moment, so cells that arrive before it need
    // nothing more here.
    if (!_openingStarted) return;
    // Pictures that came after the chest had opened: the cells pop in where they are.
    Core::Debug::LogWarning("BattlePassChestRewardOverlay: the reward cells came after the chest had opened");
    RewardPresenter::PopIn(this, _drops, {}, Tag("PopIn").c_str());
}

// Puts the stage into its state before the flight. The template itself is never animated: a fresh
// clone is made for each loading, and a clone left from the last one is destroyed first.
void BattlePassChestRewardOverlay::PrerareForAnimation() {
    if (_glow) _glow->SetActive(false);
    if (_present) _present->GetNode().Destroy();
    _present = {};
    if (_chest) {
        // Made beside the template, so it rests in the template's place in the drawing order.
        auto parent = _chest->Parent() ? _chest->Parent() : NodeRef();
        auto chest = _chest->Clone(parent);
        chest->SetSiblingIndex(_chest->SiblingIndex() + 1);
        // The clone stays hidden until AnimateShowChildren has placed it at its starting point.
        chest->SetActive(false);
        _present = chest->GetComponent<OpenedChest>();
        if (_present) _present->Load(_isFreeChest);
    }
    // Height zero folds the background flat, and the title shrinks to nothing. The rows at unit 6
    // of ChestFlight bring both back to full size.
    if (_bg) _bg->SetLocalScale({1, 0, 1});
    if (_title) _title->GetNode().SetLocalScale(glm::vec3(0.0f));
}

// Returns the bend and the end; the start is left out because the chest already stands there. From
// (0, 0) to (200, 300) the path rises, so the bend is (100, -100). From (0, 300) to (200, 0) it
// falls, so the bend is (100, 450). Equal heights take the second branch.
std::vector<glm::vec3> BattlePassChestRewardOverlay::ChestPath(glm::vec3 from, glm::vec3 to) {
    const float bendY = from.y < to.y ? from.y - PathDip : from.y + PathRise;
    return {{from.x + (to.x - from.x) / 2, bendY, to.z}, to};
}

void BattlePassChestRewardOverlay::AnimateShowChildren() {
    _chestOpenClick = false;
    // Without a chest there is no flight to wait for, so the overlay goes straight to the stage
    // that accepts taps.
    if (!_present) return OnChestArrived();
    auto chest = _present->NodeRef();
    chest->SetActive(true);
    chest->SetLocalScale(glm::vec3(ChestScaleOnStart));
    chest->SetLocalEulerAngles({0, 0, 0});
    // With no stage cell to start from, the chest begins where it will end.
    const auto& start = _chestStartPos ? _chestStartPos : _chestEndPos;
    if (start) UiMotion::SetWorldPosition(*chest, start->Position());

    _sequence = Stage::Sequence(this);
    if (_chestEndPos) {
        // The bend is measured in canvas units, so the path is worked out in the overlay's local
        // space and its points are turned back into world positions for the tween.
        auto& overlay = GetNode();
        auto local = ChestPath(overlay.InverseTransformPoint(chest->Position()),
                               overlay.InverseTransformPoint(_chestEndPos->Position()));
        for (auto& point : local) point = overlay.TransformPoint(point);
        // The path lasts 23 units (0.46 s) and so ends just as the landing rows at unit 23 begin
        // to move the chest's y. If it were longer, both would drive the position at once.
        _sequence.Insert(0, UiMotion::DOWorldPath(chest, Tag("PlayChestFlight", 0), local, 23 * _dur,
                                                  Stage::PathType::CatmullRom, RewardPresenter::PathResolution));
    }
    auto glow = _glow;
    _sequence.InsertCallback(GlowAt * _dur, [glow] {
        if (glow) glow->SetActive(true);
    });
    InsertKeyframes(_sequence, ChestFlight, _present, _bg, TitleNode(), _dur, Tag("PlayChestFlight"));
    // Marks the end of the flight at unit 30 (0.6 s), where the last rows of the table end too (26
    // + 4). A change to the table should keep the two in step.
    _sequence.InsertCallback(FlightLength * _dur, [] {});
    _sequence.OnComplete([this] { OnChestArrived(); });
}

// Taps are ignored until this point, so the flight cannot be cut short.
void BattlePassChestRewardOverlay::OnChestArrived() {
    _descriptionTween.Toggle(Prompt(), this);
    _listenClick = true;
    ScheduleBob(true);
}

void BattlePassChestRewardOverlay::ScheduleBob(bool first) {
    // A tap during a bob only sets the flag. The end of the bob leads here, and the chest opens
    // instead of waiting for another bob.
    if (_chestOpenClick) return OpenChest();
    const int serial = _serial;
    // The first wait is 20 units (0.4 s) and later ones are 100 units (2 s).
    _bobCall = Stage::Tween::DelayedCall(this, static_cast<float>(first ? FirstBobWait : BobWait) * _dur,
                                         [this, serial] { PlayBob(serial); });
}

void BattlePassChestRewardOverlay::PlayBob(int serial) {
    // A bob that falls due after the player asked to open does not play.
    if (serial != _serial || _chestOpenClick || !_present) return;
    // While this is set, OnContinueBtnClick leaves the opening to the end of the bob. Opening at
    // once would replace the sequence with the parts halfway through a hop.
    _idlePlaying = true;
    ++_bobsPlayed;
    _sequence = Stage::Sequence(this);
    InsertKeyframes(_sequence, IdleBob, _present, _bg, TitleNode(), _dur, Tag("PlayIdle"));
    _sequence.OnComplete([this] { OnBobDone(); });
}

void BattlePassChestRewardOverlay::OnBobDone() {
    // Cleared before scheduling, because ScheduleBob may open the chest right away.
    _idlePlaying = false;
    ScheduleBob(false);
}

void BattlePassChestRewardOverlay::OnPointerClick(Stage::PointerEventData& /*event*/) { OnContinueBtnClick(); }

// One tap does one thing: the listening flag drops here and rises again only when the chest has
// landed or finished opening. Taps made in between are lost, not queued.
void BattlePassChestRewardOverlay::OnContinueBtnClick() {
    if (!_listenClick) return;
    _listenClick = false;
    _chestOpenClick = true;
    if (_isSecondStep) return Hide();
    // During a bob the chest opens when the bob has ended.
    if (!_idlePlaying) OpenChest();
}

void BattlePassChestRewardOverlay::OpenChest() {
    // The chest may open during the wait between bobs, and the bob still pending must not start
    // over the opening.
    _bobCall.Kill();
    // From here on OnCellData has to show late cells by itself, since the unpacking below covers
    // only those already in _drops.
    _openingStarted = true;
    _descriptionTween.Toggle(Prompt(), this);
    _sequence = Stage::Sequence(this);
    InsertKeyframes(_sequence, Opening, _present, _bg, TitleNode(), _dur, Tag("PlayOpening"));
    auto chest = _present;
    // The sparks start at unit 23, together with the rows that lift the lid. The callback holds
    // its own reference to the chest and does not read _present.
    _sequence.InsertCallback(OpenSparksAt * _dur, [chest] {
        if (chest) chest->SetOpenVisible(true);
    });
    // Without a support point the cells use the appearing point for both, and without that one
    // they use the world origin.
    const glm::vec3 appear = _dropAppearPosition ? _dropAppearPosition->Position() : glm::vec3(0.0f);
    const glm::vec3 support = _dropSupportPosition ? _dropSupportPosition->Position() : appear;
    RewardPresenter::InsertUnpacking(_sequence, UnpackAt * _dur, _drops, _rows, appear, support,
                                     Tag("PlayOpening").c_str());
    // Unit 59 (1.18 s) is also where the longest rows of the opening end, such as 42 + 17 and 23 +
    // 36.
    _sequence.InsertCallback(OpeningLength * _dur, [] {});
    _sequence.OnComplete([this] { OnChestOpened(); });
}

// Enters the second step, in which a tap collects. The chest's images have faded to zero by now,
// so destroying it changes nothing on screen.
void BattlePassChestRewardOverlay::OnChestOpened() {
    _listenClick = true;
    _isSecondStep = true;
    if (_present) _present->GetNode().Destroy();
    _present = {};
    _descriptionTween.Toggle(Prompt(), this);
}

// The collecting flight takes over _sequence, and its end reaches OnFlightDone, which tells the
// base overlay that hiding has finished. Without that report the hide would not be completed from
// here.
void BattlePassChestRewardOverlay::AnimateHideChildren() {
    _descriptionTween.Toggle(Prompt(), this);
    if (_glow) _glow->SetActive(false);
    _sequence.Kill();
    _sequence = RewardPresenter::Flight(this, _drops, _rows, _trail, _dropManagement,
                                        Core::Callback<void()>(this, &BattlePassChestRewardOverlay::OnFlightDone),
                                        Tag("Collect").c_str(), false);
    // Added to the flight's own sequence, so the background and title fold away during its first
    // 20 units (0.4 s).
    if (_bg) _sequence.Insert(0, D::DOScaleYDbg(_bg, Tag("Collect", 1), 0.0f, 20 * _dur));
    if (_title) _sequence.Insert(0, D::DOScaleDbg(_title->NodeRef(), Tag("Collect", 2), 0.0f, 20 * _dur));
}

void BattlePassChestRewardOverlay::OnFlightDone() { OnAnimateHideDone(); }

void BattlePassChestRewardOverlay::OnClosed(Ref<Overlay> /*overlay*/) {
    OnHideDone.Remove(this, &BattlePassChestRewardOverlay::OnClosed);
    _rows.Clear();
    _drops.clear();
    _sequence.Kill();
    // The callback is moved out and the field cleared before the call, so it runs once and may
    // load this overlay again without its new callback being wiped afterwards.
    auto done = std::move(_onDone);
    _onDone = {};
    if (done) done();
}

Ref<Stage::Graphic> BattlePassChestRewardOverlay::Prompt() const {
    return _description ? Ref<Stage::Graphic>(_description) : Ref<Stage::Graphic>();
}

// The tweens' callbacks capture this overlay, so they are stopped before it goes.
void BattlePassChestRewardOverlay::PerformDispose() {
    _sequence.Kill();
    _bobCall.Kill();
    _descriptionTween.Kill();
}

void BattlePassChestRewardOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _chest, _title, _description, _dropAppearPosition, _dropSupportPosition, _trail,
           _defaultDropPosition, _dropLayout, _dropInstantiator, _bg, _glow, _chestEndPos);
}

}  // namespace Quorlin::Game
