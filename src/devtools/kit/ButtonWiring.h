#pragma once

#include <utility>

#include "base/Ref.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

/// A widget's button and the widget's handler of its taps.
template <class W>
using ButtonHandler = std::pair<Core::Ref<BaseButton>&, void (W::*)(Core::Ref<BaseButton>)>;

/// Adds (on) or removes (off) each handler of `owner` on its button; missing buttons are skipped.
template <class W, std::size_t N>
void WireClickHandlers(W* owner, const ButtonHandler<W> (&buttons)[N], bool on) {
    for (auto& [button, handler] : buttons) {
        if (!button) continue;
        if (on)
            button->AddClickListener(owner, handler);
        else
            button->RemoveClickListener(owner, handler);
    }
}

}  // namespace Quorlin::Game::HUDDebug
