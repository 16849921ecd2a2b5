#pragma once

#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game {

/// Records the tweens and sequences that level views start, so that clearing a level kills every
/// one of them (without completing) at once. Using it while inactive throws.
class M3TweenManager : public Core::Object {
public:
    M3TweenManager();
    ~M3TweenManager() override;

    static Core::Ref<M3TweenManager> Instance();

    void Activate();
    void ClearAndDeactivate();
    bool IsActive() const { return _isActive; }
    void AddTween(Stage::Tween tween);
    void AddTween(Stage::Sequence sequence);
    /// A new empty sequence owned by `owner`, recorded here; the caller fills and plays it.
    Stage::Sequence GetNewSequence(Stage::Tween::Owner owner);
    /// Clears `Instance`.
    void Dispose();

private:
    std::vector<Stage::Tween> _tweens;
    std::vector<Stage::Sequence> _sequences;
    bool _isActive = false;
};

}  // namespace Quorlin::Game
