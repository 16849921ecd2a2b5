#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/core/LocaleLibData.h"
#include "library/records/SkinKinds.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

/// What the daily-bonus windows and their day cells read: their texts, sprites of the main UI art
/// and the pictures of a won decor skin.
namespace DailyBonusContent {

using SpriteCallback = Core::Callback<void(Core::Shared<Stage::Sprite>)>;
using Texts = LocaleLibData::WindowsLocale::DailyBonus;

/// The daily-bonus texts of the current locale; empty texts without one.
const Texts& DailyTexts();
/// The name of a day of unlimited lives, as the lives windows give it; empty without a locale.
const std::string& InfiniteLivesTitle();

/// A sprite of the main UI art by name; none when it or the art is missing.
Core::Shared<Stage::Sprite> MainUiSprite(const std::string& name);
/// The picture of that kind of the decor skin's variant; the callback hears none when the skin,
/// its decor or the picture is missing.
void RequestDecorSprite(int decorSkinId, SceneDecorSpriteType kind, SpriteCallback onLoaded);

}  // namespace DailyBonusContent

}  // namespace Quorlin::Game
