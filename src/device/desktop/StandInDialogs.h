#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quorlin::Device {

/// A plain dialog that a desktop stand-in shows where the phone would show its own screen: the
/// store's payment sheet, an advert, a consent form. Every one is marked as a test.
struct StandInDialog {
    /// Which stand-in asks ("store", "ads.admob", "ads.yandex", "consent" ...).
    std::string sdk;
    std::string title;
    std::string body;
    /// The answers offered, by id ("pay", "cancel", "watch", "close" ...); the first is the default.
    std::vector<std::string> choices;
    /// Set by Show: tells this dialog from an equal one, so a presenter can see when it was answered.
    std::uint64_t id = 0;
};

/// Where the stand-ins' dialogs go. The app hands it a presenter that draws them with the kit;
/// without one they simply wait. A scenario or a test scripts the answers in advance, per stand-in,
/// and can answer an open dialog by hand. Answers are delivered in Pump (the host loop calls it each
/// frame), never inside Show, so a caller is never re-entered while it starts a dialog.
/// Main thread only.
class StandInDialogs {
public:
    using Answer = std::function<void(const std::string& choice)>;
    /// Draws a dialog; calls `choose` with the id of the answer the player taps.
    using Presenter = std::function<void(const StandInDialog& dialog, Answer choose)>;
    /// The title prefix that marks a dialog as a test.
    static constexpr const char* TEST_MARK = "TEST";

    /// Opens a dialog. A scripted answer for its stand-in, if one waits, is taken at the next Pump.
    static void Show(StandInDialog dialog, Answer onAnswer);
    /// Queues the answer the next dialog of `sdk` gets.
    static void Script(const std::string& sdk, const std::string& choice);
    /// Answers the oldest open dialog of `sdk` (at the next Pump). Whether one was open.
    static bool Choose(const std::string& sdk, const std::string& choice);
    /// The dialogs open now, oldest first; a dialog leaves the list as its answer is delivered,
    /// whoever gave it (the player, a script, a scenario), so a presenter closes what is not here.
    static std::vector<StandInDialog> Open();
    /// Delivers the answers due, then hands the dialogs nobody has drawn to the presenter.
    static void Pump();

    static void SetPresenter(Presenter presenter);
    /// Forgets every open dialog, script and the presenter (tests).
    static void Reset();
};

}  // namespace Quorlin::Device
