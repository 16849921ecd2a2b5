/*
 * Maps a value to a width without redrawing; past the maximum the result may exceed the full
 * width.
 */
#include "ui/widgets/QuestProgressbar.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(QuestProgressbar);

float QuestProgressbar::GetXByValue(float value) const {
    return _fillerImageMinWidth + _actualProgressbarWidth * ProgressOf(value);
}

}  // namespace Quorlin::Game
