#pragma once

#include "library/core/LocaleLibrary.h"

namespace Quorlin::Game {

/// The windows' texts in the current language; empty ones before the library is read.
inline const LocaleLibData::WindowsLocale& WindowTexts() {
    static const LocaleLibData::WindowsLocale none;
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->windows : none;
}

}  // namespace Quorlin::Game
