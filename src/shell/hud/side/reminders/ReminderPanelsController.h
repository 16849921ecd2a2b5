#pragma once

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// The HUD's reminder banners: a new quest, a pending decor, a story character. The hub makes
/// one per loading run; its set-up makes no banner, since nothing on phones shows one.
class ReminderPanelsController : public Core::Object {
public:
    void Init(Core::Ref<Stage::Node> parent);
    void Hide();
    void Dispose();
};

}  // namespace Quorlin::Game
