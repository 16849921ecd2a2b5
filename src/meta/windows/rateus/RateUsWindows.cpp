/*
 * Turns a window type string into a loaded window and hands it to the window manager. The type is
 * looked up in one table of template names and typed loaders, which TemplateOf and Open share, so
 * both know the same types. A window gets its Load call before the manager opens it. The reward,
 * in-game review and thanks windows are outside the table and share a helper that takes a fixed
 * template name.
 */
#include "meta/windows/rateus/RateUsWindows.h"

#include <array>

#include "library/records/prompts/RateUsWindowLibItem.h"
#include "meta/windows/rateus/RateUsExtraWindows.h"
#include "meta/windows/rateus/RateUsWindow1.h"
#include "meta/windows/rateus/RateUsWindow2.h"
#include "meta/windows/rateus/RateUsWindow3.h"
#include "meta/windows/rateus/RateUsWindow5.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {
namespace {

using Type = RateUsWindowLibItem::ConstWindowType;

using Loader = Core::Ref<BaseRateUsWindow> (*)(std::string_view name);

/// Each template must carry the window of its kind.
template <class T>
Core::Ref<BaseRateUsWindow> LoadAs(std::string_view name) {
    return GameWindowManager::LoadMainUiWindow<T>(name);
}

struct Kind {
    std::string_view type;
    std::string_view name;
    Loader load;
};

// A new type needs its row here and a matching array size: a size above the number of rows leaves
// a zeroed row with a null loader. The order of rows is free, since the search goes by type.
constexpr std::array<Kind, 5> kKinds = {{
    {Type::STARS, "RateUsWindow_1", &LoadAs<RateUsWindow1>},
    {Type::THUMBS_UP, "RateUsWindow_2", &LoadAs<RateUsWindow2>},
    {Type::STARS_AND_DROPS, "RateUsWindow_3", &LoadAs<RateUsWindow3>},
    {Type::STARLESS, "RateUsWindow_4", &LoadAs<RateUsWindow4>},
    {Type::GIFT_BEFORE, "RateUsWindow_5", &LoadAs<RateUsWindow5>},
}};

// The result points into the constant table, so it stays valid for the whole run and nobody owns
// it.
const Kind* Find(std::string_view type) {
    for (const auto& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

template <class T>
Core::Ref<T> OpenWindow(std::string_view name, bool useQueue) {
    auto window = GameWindowManager::LoadMainUiWindow<T>(name);
    if (!window) return {};
    // These windows get an empty callback, so closing them continues nothing.
    window->Load({});
    if (auto manager = WindowManager::Instance()) manager->Open(Core::Ref<BaseWindow>(window), useQueue);
    return window;
}

}  // namespace

std::string_view RateUsWindows::TemplateOf(std::string_view kind) {
    const auto* found = Find(kind);
    return found ? found->name : std::string_view();
}

Core::Ref<BaseRateUsWindow> RateUsWindows::Open(std::string_view kind, Core::Callback<void()> onDone) {
    const auto* found = Find(kind);
    if (!found) return {};
    auto window = found->load(found->name);
    if (!window) return {};
    window->Load(std::move(onDone));
    if (auto manager = WindowManager::Instance()) manager->Open(Core::Ref<BaseWindow>(window), true);
    return window;
}

// On false `onDone` has not run, so the caller must carry on by itself.
bool RateUsWindows::OpenRateUsWindow(std::string_view kind, Core::Callback<void()> onDone) {
    return static_cast<bool>(Open(kind, std::move(onDone)));
}

Core::Ref<RateUsRewardWindow> RateUsWindows::OpenRewardWindow(bool useQueue) {
    return OpenWindow<RateUsRewardWindow>("RateUsRewardWindow", useQueue);
}

Core::Ref<RateUsWindowInGameReview> RateUsWindows::OpenInGameReviewWindow(bool useQueue) {
    return OpenWindow<RateUsWindowInGameReview>("RateUsWindowInGameReview", useQueue);
}

Core::Ref<RateUsWindowTHX> RateUsWindows::OpenThanksWindow(bool useQueue) {
    return OpenWindow<RateUsWindowTHX>("RateUsWindowTHX", useQueue);
}

}  // namespace Quorlin::Game
