/*
 * Refuses a dialogue that has an empty line among its phrases.
 */
#include "library/records/story/DialogLibrary.h"

#include "framework/Debug.h"

namespace Quorlin::Game {

DialogLibrary::DialogLibrary() : BaseItemListLibrary("dialog", false) {}

bool DialogLibrary::TestItemIsValid(DialogLibItem& item) {
    bool valid = true;
    for (const auto& phrase : item.phrases)
        for (const auto& line : phrase.Texts()) {
            // The scan goes on after a fault, so each empty line is logged. A phrase without a
            // text list passes.
            if (!line.empty()) continue;
            Core::Debug::LogErrorFormat("Диалог id: {0} - пустая фраза!", item.id);
            valid = false;
        }
    return valid;
}

}  // namespace Quorlin::Game
