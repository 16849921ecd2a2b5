#pragma once

#include <string>
#include <string_view>

namespace Quorlin::Game::Drive {

/// The welcome screen's play button, which a new start shows before the rooms.
inline constexpr std::string_view kPlayButton = "WelcomeScreenButtonsPanel/playBtn";

/// Whether the home screen is usable: the screen manager rests on a main screen (not the
/// loading screen), so its switch has ended with the curtains open and input on. The HUD's
/// panels may still be springing in.
bool HomeReady();
/// What the start is waiting for, for failure messages: "no screen manager", "screen Loading" ...
std::string HomeState();
/// Whether the player sees a loading screen or a curtain now: no screen yet, the loading screen,
/// or the screen switch's cover (fading in, up, or fading out).
bool ScreenCovered();

}  // namespace Quorlin::Game::Drive
