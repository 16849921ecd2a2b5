#include "ui/fitting/OrientationRect.h"

#include "framework/Debug.h"
#include "framework/screen/ScreenUtil.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(OrientationRect);

namespace {

Stage::RectAttributes::Result Capture(const Stage::RectTransform& rect) {
    return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta()};
}

void Put(Stage::RectTransform& rect, const Stage::RectAttributes::Result& place) {
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.sizeDelta);
    rect.SetAnchoredPosition(place.anchoredPosition);
    // Unchanged values leave the node where it is, and something may have moved it since.
    rect.Refresh();
}

}  // namespace

void OrientationRect::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _landscapeAnchor, _landscapeSize, _landscapeAt, _landscapePivot);
}

void OrientationRect::OnCreated() {
    if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) {
        _portrait = Capture(*rect);
        _captured = true;
    }
}

void OrientationRect::OnEnable() { Apply(); }

void OrientationRect::OnLateUpdate() {
    // A new size in the same orientation counts too: a panel that follows the screen's corners
    // takes its place anew from them, and this puts it back where the orientation has it.
    if (Stage::ScreenMetrics::Size() != _appliedSize) Apply();
}

void OrientationRect::Apply() {
    auto rect = GetNode().GetComponent<Stage::RectTransform>();
    if (!rect || !_captured) return;
    _appliedSize = Stage::ScreenMetrics::Size();
    if (Core::ScreenUtil::IsVertical()) {
        Put(*rect, _portrait);
        return;
    }
    Stage::RectAttributes attributes;
    std::string error;
    for (const auto& [name, value] : {std::pair<const char*, const std::string&>{"anchor", _landscapeAnchor},
                                      {"size", _landscapeSize},
                                      {"at", _landscapeAt},
                                      {"pivot", _landscapePivot}})
        if (!value.empty()) attributes.Read(name, value, error);
    if (!error.empty()) {
        Core::Debug::LogError("OrientationRect on " + GetNode().Name() + ": " + error);
        return;
    }
    Put(*rect, attributes.Apply(_portrait));
}

}  // namespace Quorlin::Game
