#pragma once

#include <string>

#include "base/Ref.h"
#include "location/cutscenes/CutsceneHider.h"

namespace Quorlin::Game {

/// Covers a jump in the story with a caption, loaded with `text` and shown, through the
/// caption-screen service, which hides it by itself after `seconds` (or when a newer caption
/// replaces it). None when the service is not there.
Core::Ref<CutsceneHider> ShowCutsceneCaption(const std::string& text, float seconds);

}  // namespace Quorlin::Game
