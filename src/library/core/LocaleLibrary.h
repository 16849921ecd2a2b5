#pragma once

#include "base/Ref.h"
#include "library/core/LocaleLibData.h"
#include "library/core/frame/BaseSingleDataLibrary.h"

namespace Quorlin::Game {

/// The library of the UI texts of the current data set's language.
class LocaleLibrary : public BaseSingleDataLibrary<LocaleLibrary, LocaleLibData> {
public:
    LocaleLibrary() : BaseSingleDataLibrary("locale") {}

    /// The current texts, or null before the first load and between a clear and the next load.
    const Core::Shared<LocaleLibData>& Locale() const { return _locale; }

protected:
    /// Also hands the game clock the shared time suffixes of these texts.
    void OnLoaded() override;
    void OnClear() override;

private:
    Core::Shared<LocaleLibData> _locale;
};

}  // namespace Quorlin::Game
