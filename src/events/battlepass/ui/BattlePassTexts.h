#pragma once

#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"

namespace Quorlin::Game {

/// The UI texts of the current locale for the pass views that are no window, or empty texts while
/// none are loaded.
inline const LocaleLibData& BattlePassTexts() {
    static const LocaleLibData none;
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? *library->Locale() : none;
}

}  // namespace Quorlin::Game
