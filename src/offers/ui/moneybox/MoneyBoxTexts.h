#pragma once

#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"

namespace Quorlin::Game {

/// The UI texts of the current locale, or empty texts while none are loaded.
inline const LocaleLibData& MoneyBoxTexts() {
    static const LocaleLibData none;
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? *library->Locale() : none;
}

}  // namespace Quorlin::Game
