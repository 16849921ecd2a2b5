#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/story/DialogLibItem.h"

namespace Quorlin::Game {

/// The dialogues; a dialogue with an empty line is refused.
class DialogLibrary : public BaseItemListLibrary<DialogLibrary, DialogLibItem> {
public:
    DialogLibrary();

protected:
    bool SupportsValidation() const override { return true; }
    bool TestItemIsValid(DialogLibItem& item) override;
};

}  // namespace Quorlin::Game
