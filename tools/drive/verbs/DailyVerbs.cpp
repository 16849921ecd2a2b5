// The daily-bonus windows as a scenario reaches them: nothing in the game opens them, so the verb
// opens one as a caller would (the template, `Load`, the window manager), after starting the
// cycle as a collection without a window would and moving it to the day asked for.
#include <string>

#include "base/Callback.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "events/timed/ui/daily/DailyBonusWindowHelper.h"
#include "library/records/events/DailyLibrary.h"
#include "player/Player.h"
#include "player/controllers/DailyBonusController.h"
#include "player/save/events/DailyBonusData.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr const char* kUsage = "daily open fixed|scroll [DAY]";

Core::Ref<DailyBonusController> Bonus() {
    auto player = Player::Instance();
    auto bonus = player ? player->DailyBonus() : Core::Ref<DailyBonusController>();
    if (!bonus) throw ScriptError("the player has no daily bonus yet");
    return bonus;
}

void StartCycle(DailyBonusController& bonus) {
    if (bonus.CurrentLibItem() > 0) return;
    auto library = DailyLibrary::Instance();
    auto first = library ? library->GetHighPriorityItemWithTargeting() : Core::Shared<DailyLibItem>();
    if (!first) throw ScriptError("no daily-bonus record admits the player");
    bonus.UpdateDailyBonusData(*first);
}

// "daily open fixed 3": the cycle moved to its third day (counted from 1), the fixed window open;
// its close callback counts "daily" for `expect called`.
DRIVE_VERB("daily open", kUsage, 1, 2, [](Session& session, const Words& words) {
    const char* name = words[0] == "fixed"    ? "DailyBonusWindow"
                       : words[0] == "scroll" ? "DailyBonusWindowScrollable"
                                              : nullptr;
    if (!name) throw ScriptError(std::string("usage: ") + kUsage);
    auto bonus = Bonus();
    StartCycle(*bonus);
    if (words.size() > 1) {
        const double day = ParseNumber(words[1], "day");
        if (day < 1 || day > bonus->DaysAmount()) throw ScriptError("the cycle has days 1 to 15");
        bonus->DailyBonusData()->currentDayIndex = static_cast<std::int32_t>(day) - 1;
    }
    auto window = GameWindowManager::LoadMainUiWindow<DailyBonusWindowHelper>(name);
    if (!window) throw ScriptError(std::string("no template ") + name);
    Session* counted = &session;
    if (!window->Load(Core::Callback<void()>::Unowned([counted] { counted->CountCall("daily"); })))
        throw ScriptError("the running cycle has no record");
    if (auto manager = WindowManager::Instance()) manager->Open(window, false);
    session.Step();
});

// "expect daily 4": the day the cycle collects next, counted from 1.
DRIVE_VERB("expect daily", "expect daily DAY", 1, 1, [](Session&, const Words& words) {
    const double expected = ParseNumber(words[0], "day");
    const int day = Bonus()->CurrentDayIndex() + 1;
    if (day != expected) throw ScriptError("the cycle is on day " + std::to_string(day) + ", not " + words[0]);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
