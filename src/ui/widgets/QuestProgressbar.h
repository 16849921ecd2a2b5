#pragma once

#include "ui/widgets/Progressbar.h"

namespace Quorlin::Game {

/// A progress bar that also tells where along its width a value lies.
class QuestProgressbar : public Progressbar {
    STAGE_COMPONENT(QuestProgressbar)

public:
    Core::Ref<Stage::RectTransform> FillerTransform() const { return _fillerTransform; }
    /// The filler's width at that value.
    float GetXByValue(float value) const;
};

}  // namespace Quorlin::Game
