/*
 * Loads a record's picture through the assets port and answers the caller once, however the load
 * ends. Both callbacks given to the port share one Answer, and whichever runs first takes the
 * caller's callback; the other then does nothing.
 */
#include "library/records/RecordSprites.h"

#include <memory>

#include "library/core/BundleLibItem.h"
#include "library/records/RecordPorts.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

namespace {

/// The caller's callback and whether it has been answered, shared by the two ways a load ends.
struct Answer {
    RecordSprites::SpriteCallback onLoaded;
    bool answered = false;

    void Give(Core::Shared<Stage::Sprite> sprite) {
        if (answered) return;
        // The flag is set and the callback moved out before the call, so a callback that leads
        // back here finds the answer already given.
        answered = true;
        auto callback = std::move(onLoaded);
        callback(std::move(sprite));
    }
};

}  // namespace

void RecordSprites::Load(const BundleLibItem& bundle, const std::string& name, std::function<void()> onMissing,
                         SpriteCallback onLoaded) {
    // Shared ownership keeps the answer alive until both callbacks are gone, which can be long
    // after Load returns.
    auto answer = std::make_shared<Answer>();
    answer->onLoaded = std::move(onLoaded);
    auto* assets = RecordPorts::Assets();
    if (!assets) {
        answer->Give({});
        return;
    }
    auto loaded =
        SpriteCallback::Unowned([answer, onMissing = std::move(onMissing)](Core::Shared<Stage::Sprite> sprite) {
            // Give has its own guard, but this one also stops onMissing from running when the
            // bundle error has already answered.
            if (answer->answered) return;
            if (!sprite && onMissing) onMissing();
            answer->Give(std::move(sprite));
        });
    // A failed bundle answers with no picture and does not run onMissing, which is kept for a
    // factory that answers without one.
    auto failed = Core::Callback<void()>::Unowned([answer] { answer->Give({}); });
    assets->LoadSprite(bundle, name, std::move(loaded), std::move(failed));
}

}  // namespace Quorlin::Game
