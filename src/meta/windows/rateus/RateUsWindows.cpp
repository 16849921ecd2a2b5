#include "meta/windows/rateus/RateUsWindows.h"

#include <array>
#include <utility>

#include "library/records/RateUsWindowLibItem.h"
#include "meta/windows/rateus/RateUsExtraWindows.h"
#include "meta/windows/rateus/RateUsWindow1.h"
#include "meta/windows/rateus/RateUsWindow2.h"
#include "meta/windows/rateus/RateUsWindow3.h"
#include "meta/windows/rateus/RateUsWindow5.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {
namespace {

using Type = RateUsWindowLibItem::ConstWindowType;

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTemplates = {{
    {Type::STARS, "RateUsWindow_1"},
    {Type::THUMBS_UP, "RateUsWindow_2"},
    {Type::STARS_AND_DROPS, "RateUsWindow_3"},
    {Type::STARLESS, "RateUsWindow_4"},
    {Type::GIFT_BEFORE, "RateUsWindow_5"},
}};

template <class T>
Core::Ref<T> OpenWindow(std::string_view name, bool useQueue) {
    auto window = GameWindowManager::LoadMainUiWindow<T>(name);
    if (!window) return {};
    window->Load({});
    if (auto manager = WindowManager::Instance()) manager->Open(Core::Ref<BaseWindow>(window), useQueue);
    return window;
}

}  // namespace

std::string_view RateUsWindows::TemplateOf(std::string_view kind) {
    for (const auto& [type, name] : kTemplates)
        if (type == kind) return name;
    return {};
}

Core::Ref<BaseRateUsWindow> RateUsWindows::Open(std::string_view kind, Core::Callback<void()> onDone) {
    const auto name = TemplateOf(kind);
    if (name.empty()) return {};
    auto window = GameWindowManager::LoadMainUiWindow<BaseRateUsWindow>(name);
    if (!window) return {};
    window->Load(std::move(onDone));
    if (auto manager = WindowManager::Instance()) manager->Open(Core::Ref<BaseWindow>(window), true);
    return window;
}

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
