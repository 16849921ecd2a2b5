#pragma once

#include "base/Ref.h"
#include "library/core/BaseSingleDataLibrary.h"
#include "library/core/LocaleLibData.h"

namespace Quorlin::Game {

/// The library of the UI texts of the current data set's language.
class LocaleLibrary : public BaseSingleDataLibrary<LocaleLibrary, LocaleLibData> {
public:
    LocaleLibrary() : BaseSingleDataLibrary("locale") {}

    /// The current texts, or null before the first load and between a clear and the next load.
    const Core::Shared<LocaleLibData>& Locale() const { return _locale; }

protected:
    void OnLoaded() override { _locale = Data(); }
    void OnClear() override { _locale.Reset(); }

private:
    Core::Shared<LocaleLibData> _locale;
};

}  // namespace Quorlin::Game
