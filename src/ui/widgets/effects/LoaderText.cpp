/*
 * Shows the localised loader title and lets a coroutine append a changing number of dots.
 * StartLoading and StopLoading control the one routine, and the dot count outlives it.
 */
#include "ui/widgets/effects/LoaderText.h"

#include <string>

#include "library/core/LocaleLibrary.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LoaderText);

namespace {

std::string LoaderTitleText() {
    auto library = LocaleLibrary::Instance();
    // With no library or no locale the title is empty, and the label shows dots alone.
    if (!library || !library->Locale()) return {};
    return library->Locale()->overlays.loader.title;
}

}  // namespace

void LoaderText::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _loaderText);
}

void LoaderText::StartLoading() {
    if (_loaderText) _loaderText->SetText(LoaderTitleText());
    GetNode().SetActive(true);
    // Stopping the previous routine first keeps a repeated start from running two dot loops at
    // once.
    StopRoutine(_routine);
    _routine = StartRoutine(Dots());
}

void LoaderText::StopLoading() {
    StopRoutine(_routine);
    _routine = {};
    GetNode().SetActive(false);
}

Core::Routine LoaderText::Dots() {
    while (true) {
        co_await Core::WaitSeconds{DotSeconds};
        _loadingDotCount = _loadingDotCount + 1 > MaxDots ? 0 : _loadingDotCount + 1;
        // The title is fetched anew at each step, so a changed locale shows at the next one.
        if (_loaderText)
            _loaderText->SetText(LoaderTitleText() + std::string(static_cast<std::size_t>(_loadingDotCount), '.'));
    }
}

}  // namespace Quorlin::Game
