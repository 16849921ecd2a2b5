/*
 * Sizes the filler as a fraction of the background's width. OnCreated first pins the edge the
 * filler grows from, then draws the bound amount; afterwards SetValue stores a new amount and
 * redraws through Apply.
 */
#include "ui/widgets/SlicedFilledProgressbar.h"

#include "framework/Debug.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(SlicedFilledProgressbar);

void SlicedFilledProgressbar::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _backgroundTransform, _fillerImg, _fillOrigin, _fillAmount);
}

void SlicedFilledProgressbar::OnCreated() {
    auto filler =
        _fillerImg ? _fillerImg->GetNode().GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    if (filler && _backgroundTransform) {
        // The pivot decides which edge stays put when the width changes: x = 0 holds the left edge
        // and x = 1 the right. The vertical pivot and position are kept.
        if (_fillOrigin == EFillOrigin::Left) {
            filler->SetPivot({0, filler->Pivot().y});
            filler->SetAnchoredPosition({0, filler->AnchoredPosition().y});
        } else if (_fillOrigin == EFillOrigin::Right) {
            filler->SetPivot({1, filler->Pivot().y});
            filler->SetAnchoredPosition({_backgroundTransform->SizeDelta().x / 2, filler->AnchoredPosition().y});
        }
    }
    Apply();
}

void SlicedFilledProgressbar::SetValue(float value) {
    // Stored before Apply, so Value() returns the new amount even when a missing part prevents
    // drawing.
    _fillAmount = value;
    Apply();
}

void SlicedFilledProgressbar::Apply() {
    if (!_backgroundTransform) {
        Core::Debug::LogWarning(
            "SlicedFilledProgressbar::OnChanged_FillAmount - NullReferenceException - _backgroundTransform");
        return;
    }
    if (!_fillerImg) {
        Core::Debug::LogWarning("SlicedFilledProgressbar::OnChanged_FillAmount - NullReferenceException - _fillerImg");
        return;
    }
    auto filler = _fillerImg->GetNode().GetComponent<Stage::RectTransform>();
    if (!filler) {
        Core::Debug::LogWarning(
            "SlicedFilledProgressbar::OnChanged_FillAmount - NullReferenceException - fillerTransform");
        return;
    }
    // A background width of 200 and an amount of 0.25 give a filler width of 50; the height is
    // kept.
    filler->SetSizeDelta({_backgroundTransform->SizeDelta().x * _fillAmount, filler->SizeDelta().y});
}

}  // namespace Quorlin::Game
