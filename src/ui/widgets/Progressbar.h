#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class LayoutElement;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A bar whose filler image grows in width over the fill area: at progress 0 it keeps its layout
/// element's minimum width, at 1 it spans the area.
class Progressbar : public Stage::Component {
    STAGE_COMPONENT(Progressbar)

public:
    /// Stores the range; the filler is redrawn by the next update.
    void Load(float minimum, float maximum);
    void UpdateValue(float value);
    void UpdateDeltaValue(float delta);
    void UpdateProgress(float progress);

    float CurrentValue() const { return _currentValue; }
    float CurrentProgress() const { return _currentProgress; }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    /// A resized bar (a turned screen) measures its area again and keeps its progress.
    void OnRectChanged() override;

protected:
    /// Called after every change, for bars that show numbers.
    virtual void UpdateCounters() {}
    /// The fraction of the range a value stands for. An empty range counts as reached once the
    /// value is at its end, so a bar of 0 out of 0 never shows a broken fill.
    float ProgressOf(float value) const;

    Core::Ref<Stage::RectTransform> _fillerTransform;
    Core::Ref<Stage::RectTransform> _fillerImageTransform;
    Core::Ref<Stage::LayoutElement> _fillerImageLayoutElement;
    float _actualProgressbarWidth = 0;
    float _fillerImageMinWidth = 0;
    float _maxValue = 1;
    float _minValue = 0;
    float _currentValue = 0;
    float _currentProgress = 0;

private:
    void Measure();
    void Redraw();

    bool _measured = false;
    bool _drawn = false;
};

}  // namespace Quorlin::Game
