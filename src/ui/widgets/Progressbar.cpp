/*
 * Turns values into a progress fraction and that fraction into the filler's width. Measure must
 * run before a redraw, since it supplies the two widths Redraw combines. The update methods differ
 * only in how they obtain the progress, then share Redraw, which ends by calling the
 * UpdateCounters hook.
 */
#include "ui/widgets/Progressbar.h"

#include <algorithm>
#include <cmath>

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/layout/LayoutElement.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(Progressbar);

void Progressbar::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _maxValue, _minValue);
    REQUIRED(fields, _fillerTransform, _fillerImageTransform, _fillerImageLayoutElement);
}

void Progressbar::OnCreated() { Measure(); }

void Progressbar::OnRectChanged() {
    // Ignores resizes that arrive before OnCreated has measured; until the first update, a resize
    // measures but leaves the filler's size alone.
    if (!_measured) return;
    Measure();
    if (_drawn) Redraw();
}

void Progressbar::Measure() {
    _measured = true;
    // A layout element leaves an unset minimum negative.
    _fillerImageMinWidth = _fillerImageLayoutElement ? std::max(0.0f, _fillerImageLayoutElement->MinWidth()) : 0.0f;
    const float width = _fillerTransform ? _fillerTransform->Size().x : 0.0f;
    // This is the width left to grow into: an area of 200 with a minimum of 20 gives 180, so
    // progress 0.5 draws 180 * 0.5 + 20 = 110.
    _actualProgressbarWidth = width - _fillerImageMinWidth;
}

void Progressbar::Load(float minimum, float maximum) {
    _minValue = minimum;
    _maxValue = maximum;
    UpdateCounters();
}

float Progressbar::ProgressOf(float value) const {
    if (std::isnan(value)) return 0;
    const float range = _maxValue - _minValue;
    if (range == 0) return value >= _maxValue ? 1.0f : 0.0f;
    const float progress = (value - _minValue) / range;
    // An infinite quotient becomes 1 or 0 by its sign, and a NaN one becomes 0.
    return std::isfinite(progress) ? progress : (progress > 0 ? 1.0f : 0.0f);
}

void Progressbar::UpdateValue(float value) {
    _currentValue = value;
    _currentProgress = ProgressOf(value);
    Redraw();
}

void Progressbar::UpdateDeltaValue(float delta) {
    // The sum is not limited to the range: with a maximum of 10, a value of 12 lowered by 1 is 11
    // and still draws full.
    _currentValue += delta;
    _currentProgress = ProgressOf(_currentValue);
    Redraw();
}

void Progressbar::UpdateProgress(float progress) {
    _currentProgress = std::isnan(progress) ? 0.0f : progress;
    Redraw();
}

void Progressbar::Redraw() {
    // Full is the upper bound; below the minimum the filler may shrink under its minimum width.
    _currentProgress = std::min(_currentProgress, 1.0f);
    _drawn = true;
    if (_fillerImageTransform) {
        const glm::vec2 size = _fillerImageTransform->SizeDelta();
        _fillerImageTransform->SetSizeDelta(
            {_currentProgress * _actualProgressbarWidth + _fillerImageMinWidth, size.y});
    }
    UpdateCounters();
}

}  // namespace Quorlin::Game
