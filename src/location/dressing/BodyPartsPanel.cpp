/*
 * Keeps the part buttons of both dressing kinds, enables those that fit the loaded character and
 * kind, and reports the one that is clicked. PerformInit turns the bound records into _bodyParts,
 * which the other methods walk, so it has to run before Load. Load resets the elements and
 * UpdateParts enables the matching ones; showing or hiding the panel then goes through the
 * animator, which asks for the elements of the current kind and staggers their own animations.
 * Taps on empty space are polled in OnUpdate between PerformBeforeShow and PerformBeforeHide.
 */
#include "location/dressing/BodyPartsPanel.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "framework/screen/ScreenUtil.h"
#include "library/records/characters/NpcLibItem.h"
#include "location/dressing/BodyPartButton.h"
#include "location/dressing/BodyPartPanelElement.h"
#include "player/Player.h"
#include "player/controllers/NpcController.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/input/Input.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

/// The template names of the records, in panel order.
constexpr std::array<const char*, 19> kRecordNames{
    "tshortPart",    "trousersPart",  "dressPart",    "handPart",    "shoesPart",    "braceletPart", "coatPart",
    "hairPart",      "browsPart",     "lipsPart",     "glassesPart", "earringsPart", "necklacePart", "blushPart",
    "eyeshadowPart", "hairColorPart", "eyeColorPart", "beardPart",   "moustachePart"};

}  // namespace

/// Pops the buttons of the current kind in one after another, and out again.
class BodyPartsPanel::BodyPartsPanelAnimator : public Core::Object, public BasePanel::IPanelAnimator {
public:
    void InitAndSetHidedState(Core::Ref<BasePanel> ownerPanel, Core::Ref<Stage::CanvasGroup> canvasGroup) override {
        _owner = Core::RefCast<BodyPartsPanel>(ownerPanel);
        // The panel's own group stays fully opaque, because each element fades on a canvas group
        // of its own.
        if (canvasGroup) canvasGroup->SetAlpha(1);
    }
    void AnimateShow(Core::Callback<void()> onDone) override { Run(true, std::move(onDone)); }
    void AnimateHide(Core::Callback<void()> onDone) override { Run(false, std::move(onDone)); }
    void ForceCurrentAnimationComplete() override { _sequence.Complete(); }
    void Dispose() override {
        _sequence.Kill();
        _owner = {};
    }

private:
    // Builds one callback per element, 0.02 s apart. A disabled element still uses up its step, as
    // its Show or Hide simply returns. With seven wardrobe buttons the last callback falls at 0.14
    // s. A show is reported done there, while the last buttons are still popping in.
    void Run(bool show, Core::Callback<void()> onDone) {
        _sequence.Kill();
        auto elements = _owner ? _owner->CurrentElements() : std::vector<Core::Ref<BodyPartPanelElement>>();
        _sequence = Stage::Sequence(this);
        float at = 0.0f;
        for (auto& element : elements) {
            at += BodyPartsPanel::ElementStep;
            _sequence.InsertCallback(at, [element, show] {
                if (!element) return;
                if (show)
                    element->Show();
                else
                    element->Hide();
            });
        }
        // The callbacks only start the hides, so the sequence waits for the last one to play out:
        // with seven buttons, 0.14 s plus 0.5 s gives 0.64 s.
        if (!show) _sequence.AppendInterval(BodyPartsPanel::HideTail);
        _sequence.OnComplete([onDone] { onDone(); });
    }

    Core::Ref<BodyPartsPanel> _owner;
    Stage::Sequence _sequence;
};

BodyPartsPanel::BodyPartsPanel() : BasePanel(Core::MakeShared<BodyPartsPanelAnimator>()) {}

void BodyPartsPanel::Bind(Core::Fields& fields) {
    BasePanel::Bind(fields);
    // Each record takes three fields from one base name, such as "hairPart", "hairPartVertical"
    // and "hairPartHorizontal". Index i here must mean the same part as index i of PartOrder,
    // since PerformInit pairs the two arrays by position.
    for (std::size_t i = 0; i < kRecordNames.size(); ++i) {
        const std::string name = kRecordNames[i];
        Core::Field(fields, name, _records[i].button);
        Core::Field(fields, name + "Vertical", _records[i].verticalParent);
        Core::Field(fields, name + "Horizontal", _records[i].horizontalParent);
    }
}

void BodyPartsPanel::PerformInit() {
    _bodyParts.clear();
    for (std::size_t i = 0; i < PartOrder.size(); ++i)
        AddBodyPart(PartOrder[i].first, PartOrder[i].second, _records[i]);
    for (auto& [id, entry] : _bodyParts)
        entry.first->Init(id,
                          Core::Callback<void(Core::Ref<BodyPartPanelElement>)>(this, &BodyPartsPanel::OnPartClick));
    Stage::ScreenMetrics::Changed().Add(this, &BodyPartsPanel::PlaceButtons);
}

void BodyPartsPanel::PerformDispose() { Stage::ScreenMetrics::Changed().Remove(this, &BodyPartsPanel::PlaceButtons); }

void BodyPartsPanel::OnDestroy() {
    Stage::ScreenMetrics::Changed().Remove(this, &BodyPartsPanel::PlaceButtons);
    BasePanel::OnDestroy();
}

// Runs when the screen metrics change and moves the buttons under the parents of the new
// orientation. The anchored position is reset because the old offset belonged to the other parent.
void BodyPartsPanel::PlaceButtons() {
    const bool vertical = Core::ScreenUtil::IsVertical();
    for (const auto& record : _records) {
        if (!record.button) continue;
        auto parent = vertical ? record.verticalParent : record.horizontalParent;
        auto& node = record.button->GetNode();
        // A button left out at initialisation stays out; one without a parent for this orientation stays put.
        const bool added =
            std::ranges::any_of(_bodyParts, [&](const auto& entry) { return entry.second.first == record.button; });
        if (!added || !parent || node.Parent() == parent) continue;
        node.SetParent(parent, false);
        if (auto rect = node.GetComponent<Stage::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

// Registers a button under its id. A repeated id or a missing button is logged and skipped; a
// record without a parent for the present orientation is skipped silently, and its button then
// gets neither Init nor a click callback.
void BodyPartsPanel::AddBodyPart(int bodyPartId, DressingType type, const BodyPart& record) {
    for (auto& [id, entry] : _bodyParts)
        if (id == bodyPartId) {
            Core::Log::Warning("Can't {}, reason: {}={} already exists", "AddBodyPart", "bodyPartId", bodyPartId);
            return;
        }
    if (!record.button) {
        Core::Log::Warning("Can't {}, reason: {} with {}={} is null", "AddBodyPart", "button", "bodyPartId",
                           bodyPartId);
        return;
    }
    auto parent = Core::ScreenUtil::IsVertical() ? record.verticalParent : record.horizontalParent;
    if (!parent) return;
    auto& node = record.button->GetNode();
    node.SetParent(parent, false);
    if (auto rect = node.GetComponent<Stage::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    _bodyParts.push_back({bodyPartId, {record.button, type}});
}

void BodyPartsPanel::Load(const NpcLibItem& npc, Core::Callback<void(int)> onPartClick,
                          Core::Callback<void()> onSpaceTap, DressingType dressingType) {
    _onPartClick = std::move(onPartClick);
    _onSpaceTap = std::move(onSpaceTap);
    // Must be set before UpdateParts, which enables only parts of this kind.
    _dressingType = dressingType;
    for (auto& [id, entry] : _bodyParts) {
        entry.first->Disable();
        entry.first->Unselect();
    }
    UpdateParts(npc);
}

// Only ever enables. A part that should drop out again is cleared by Load, which disables all
// elements first.
void BodyPartsPanel::UpdateParts(const NpcLibItem& npc) {
    auto player = Player::Instance();
    auto npcs = player ? player->Npc() : Core::Ref<NpcController>();
    if (!npcs) return;
    for (int partId : npc.parts) {
        if (!npcs->HasSkinByPart(npc.id, partId, true)) continue;
        for (auto& [id, entry] : _bodyParts)
            if (id == partId && entry.second == _dressingType) entry.first->Enable();
    }
}

void BodyPartsPanel::UnselectAllItems() {
    for (auto& [id, entry] : _bodyParts) entry.first->Unselect();
}

// Looks at both kinds, yet only the loaded kind can be found enabled, because Load disables
// everything and UpdateParts filters by kind.
bool BodyPartsPanel::HasEnabledParts() const {
    for (auto& [id, entry] : _bodyParts)
        if (entry.first && entry.first->IsEnabled()) return true;
    return false;
}

std::vector<Core::Ref<BodyPartPanelElement>> BodyPartsPanel::CurrentElements() const {
    std::vector<Core::Ref<BodyPartPanelElement>> elements;
    for (auto& [id, entry] : _bodyParts)
        if (entry.second == _dressingType && entry.first) elements.push_back(entry.first);
    return elements;
}

Core::Ref<BodyPartPanelElement> BodyPartsPanel::Element(int bodyPartId) const {
    for (auto& [id, entry] : _bodyParts)
        if (id == bodyPartId) return entry.first;
    return {};
}

void BodyPartsPanel::PerformBeforeShow() {
    UnselectAllItems();
    _listenTaps = true;
}

void BodyPartsPanel::PerformBeforeHide() { _listenTaps = false; }

void BodyPartsPanel::OnUpdate() {
    if (!_listenTaps) return;
    for (const auto& tap : Stage::Input::Taps()) {
        if (Stage::EventSystem::Instance().IsPointOverUI(tap.position)) continue;
        OnSpaceTap();
        // The callback may have hidden the panel, which clears the flag; the remaining taps of
        // this frame are then left alone.
        if (!_listenTaps) return;
    }
}

void BodyPartsPanel::OnSpaceTap() {
    UnselectAllItems();
    if (_onSpaceTap) _onSpaceTap();
}

// Selects the clicked element and unselects the rest before reporting, so the owner's callback
// already sees the new selection. The panel hides after the callback; the next show clears the
// selection again.
void BodyPartsPanel::OnPartClick(Core::Ref<BodyPartPanelElement> element) {
    for (auto& [id, entry] : _bodyParts) {
        if (entry.first == element)
            entry.first->Select();
        else
            entry.first->Unselect();
    }
    if (_onPartClick) _onPartClick(element->NpcBodyPartId());
    Hide();
}

STAGE_REGISTER(BodyPartsPanel);

}  // namespace Quorlin::Game
