/*
 * Plays an advert network: a load takes a scripted outcome, a show raises a dialog, and the choice
 * made there becomes a series of listener calls. Those calls run as tasks on one worker thread.
 * Adverts and banners refer to the network weakly and post nothing once it is gone, while each
 * posted answer keeps its advert alive until it has run. A caller on another thread waits inside
 * Post until the worker is idle, so it must not hold a lock that a callback needs.
 */
#include "device/desktop/DesktopAdNetwork.h"

#include "base/Log.h"
#include "base/fields/Json.h"
#include "device/desktop/StandInDialogs.h"

namespace Quorlin::Device {
namespace {

constexpr int kNoFillCode = 3;
constexpr int kErrorCode = 0;
constexpr int kShowErrorCode = 1;
constexpr std::int64_t kMicrosPerUnit = 1'000'000;

// Each format's name in the stand-in's records, and as its dialog names it, with the article.
struct FormatWords {
    AdFormat format;
    const char* name;
    const char* phrase;
};
constexpr FormatWords kFormatWords[] = {
    {AdFormat::Rewarded, "rewarded", "A rewarded"},
    {AdFormat::Interstitial, "interstitial", "An interstitial"},
    {AdFormat::AppOpen, "appOpen", "An app-open"},
    {AdFormat::Banner, "banner", "A banner"},
};

// Gives null for a format missing from the table; the two callers below then fall back to a
// neutral word.
const FormatWords* WordsOf(AdFormat format) {
    for (const auto& words : kFormatWords)
        if (words.format == format) return &words;
    return nullptr;
}

const char* FormatName(AdFormat format) {
    const auto* words = WordsOf(format);
    return words ? words->name : "?";
}

const char* FormatPhrase(AdFormat format) {
    const auto* words = WordsOf(format);
    return words ? words->phrase : "An";
}

Core::FieldTree Text(const std::string& text) { return Core::FieldTree(text); }

/// Millionths as a decimal text with a point, whatever the locale: 1230 gives "0.001230".
std::string UnitsText(std::int64_t micros) {
    // The sign is kept apart because integer division loses it: -500000 / 1000000 is 0, yet the
    // text must be "-0.500000".
    std::string sign = micros < 0 ? "-" : "";
    auto magnitude = micros < 0 ? -micros : micros;
    auto fraction = std::to_string(magnitude % kMicrosPerUnit);
    // The remainder has no leading zeros of its own: 1230 gives "1230", four digits, so two zeros
    // go in front to fill six places. A remainder has at most six digits, so the count cannot go
    // below zero.
    return sign + std::to_string(magnitude / kMicrosPerUnit) + "." + std::string(6 - fraction.size(), '0') + fraction;
}

}  // namespace

// The answering thread.

DesktopAdWorker::DesktopAdWorker() : _thread([this] { Run(); }) {}

// The flag is set under the lock so that Run cannot test its condition, miss the change and then
// sleep through the wake-up. Run leaves only on an empty queue, so tasks already posted still run
// before the join returns.
DesktopAdWorker::~DesktopAdWorker() {
    {
        std::lock_guard hold(_lock);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

void DesktopAdWorker::Post(std::function<void()> task) {
    {
        std::lock_guard hold(_lock);
        _tasks.push_back(std::move(task));
    }
    _wake.notify_all();
}

void DesktopAdWorker::WaitIdle() {
    std::unique_lock hold(_lock);
    // The queue is already empty while its last task runs, so `_busy` has to be tested too. Tasks
    // added during the wait prolong it.
    _idle.wait(hold, [this] { return _tasks.empty() && !_busy; });
}

void DesktopAdWorker::Run() {
    std::unique_lock hold(_lock);
    while (true) {
        _wake.wait(hold, [this] { return _stop || !_tasks.empty(); });
        if (_tasks.empty()) return;  // stopping, and nothing left
        auto task = std::move(_tasks.front());
        _tasks.pop_front();
        _busy = true;
        // The task runs unlocked, so it can post further tasks, and other threads can post while
        // it works.
        hold.unlock();
        try {
            // An exception that left the thread's function would end the process; here it is
            // logged and the next task gets its turn.
            task();
        } catch (const std::exception& error) {
            Core::Log::Warning("advert stand-in: a callback threw: {}", error.what());
        }
        hold.lock();
        _busy = false;
        // If the task posted more work, the waiters are left asleep until that has run as well.
        if (_tasks.empty()) _idle.notify_all();
    }
}

// The shared network.

DesktopAdNetwork::DesktopAdNetwork(std::string dialogSdk, std::string recordFile, std::string adapterName)
    : _dialogSdk(std::move(dialogSdk)), _adapterName(std::move(adapterName)), _file(std::move(recordFile)) {}

DesktopAdNetwork::~DesktopAdNetwork() = default;

void DesktopAdNetwork::Post(std::function<void()> task) {
    _worker.Post(std::move(task));
    // The worker must not wait here: `_busy` stays true until its current task returns, so it
    // would wait for itself forever. A post from inside a callback is therefore only queued and
    // runs after that callback.
    if (!_worker.IsWorkerThread()) _worker.WaitIdle();
}

void DesktopAdNetwork::ScriptLoad(AdFormat format, AdLoadOutcome outcome) {
    std::lock_guard hold(_lock);
    _scripted[format].push_back(outcome);
}

AdLoadOutcome DesktopAdNetwork::TakeLoadOutcome(AdFormat format) {
    std::lock_guard hold(_lock);
    // Counted before the outcome is chosen, so failed and silent loads count too.
    ++_loads[format];
    auto& scripted = _scripted[format];
    // Scripted outcomes are used up in order, separately for each format. With NoFill and Fill
    // scripted, the first load gets NoFill, the second Fill, and the third `defaultLoad`.
    if (scripted.empty()) return defaultLoad;
    auto outcome = scripted.front();
    scripted.pop_front();
    return outcome;
}

int DesktopAdNetwork::LoadCount(AdFormat format) const {
    std::lock_guard hold(_lock);
    auto found = _loads.find(format);
    return found == _loads.end() ? 0 : found->second;
}

// Empty parts are left out of the record rather than written as empty texts.
void DesktopAdNetwork::Record(const std::string& call, const std::string& format, const std::string& detail) const {
    auto values = Core::FieldTree::MakeMap();
    if (!format.empty()) values.Members()["format"] = Text(format);
    if (!detail.empty()) values.Members()["detail"] = Text(detail);
    _file.Append(call, std::move(values));
}

std::string DesktopAdNetwork::ImpressionText() const {
    // A preset report is passed on as it stands, without a check that it agrees with `revenue`.
    if (!impressionJson.empty()) return impressionJson;
    auto tree = Core::FieldTree::MakeMap();
    tree.Members()["currency"] = Text(revenue.currencyCode);
    tree.Members()["revenueUSD"] = Text(UnitsText(revenue.valueMicros));
    tree.Members()["precision"] = Text(revenue.precision);
    auto network = Core::FieldTree::MakeMap();
    network.Members()["name"] = Text("stand-in");
    network.Members()["adapter"] = Text(_adapterName);
    tree.Members()["network"] = std::move(network);
    return Core::Json::WriteTree(tree);
}

// A full-screen advert.

DesktopNetworkAd::DesktopNetworkAd(const std::shared_ptr<DesktopAdNetwork>& network, AdFormat format,
                                   std::string unitId)
    : _network(network), _format(format), _unitId(std::move(unitId)) {}

void DesktopNetworkAd::SetListener(Listener listener) {
    std::lock_guard hold(_lock);
    _listener = std::move(listener);
}

// Returns a copy, so the handlers run without the lock and may call back into the advert. After
// Destroy the copy is empty, and the null checks in each answer turn the call into nothing.
NetworkAd::Listener DesktopNetworkAd::CurrentListener() const {
    std::lock_guard hold(_lock);
    return _destroyed ? Listener() : _listener;
}

// The task holds the advert strongly, which requires that a shared_ptr owns it. Since the listener
// is looked up only when the task runs, a listener replaced in the meantime receives the answer.
// The caller must have released `_lock`: the worker takes it in CurrentListener while the caller
// waits in Post.
void DesktopNetworkAd::Emit(std::function<void(const Listener&)> call) {
    auto network = _network.lock();
    if (!network) return;
    network->Post([self = shared_from_this(), call = std::move(call)] { call(self->CurrentListener()); });
}

void DesktopNetworkAd::Load() {
    auto network = _network.lock();
    if (!network) return;
    auto outcome = network->TakeLoadOutcome(_format);
    // Indexed by the enumerator's value, so the order must match AdLoadOutcome: Fill is 0, Silent
    // is 3.
    const char* outcomes[] = {"fill", "noFill", "error", "silent"};
    network->Record("load", FormatName(_format), _unitId + " " + outcomes[static_cast<int>(outcome)]);
    {
        std::lock_guard hold(_lock);
        // Set before the answer is posted, because onLoaded may call Show straight away. An
        // outcome other than Fill also clears an earlier fill.
        _loaded = outcome == AdLoadOutcome::Fill;
    }
    switch (outcome) {
        case AdLoadOutcome::Fill:
            Emit([](const Listener& l) {
                if (l.onLoaded) l.onLoaded();
            });
            break;
        case AdLoadOutcome::NoFill:
            Emit([](const Listener& l) {
                if (l.onFailedToLoad) l.onFailedToLoad("No fill.", kNoFillCode);
            });
            break;
        case AdLoadOutcome::Error:
            Emit([](const Listener& l) {
                if (l.onFailedToLoad) l.onFailedToLoad("Internal error.", kErrorCode);
            });
            break;
        case AdLoadOutcome::Silent:
            break;
    }
}

void DesktopNetworkAd::Show() {
    auto network = _network.lock();
    if (!network) return;
    bool loaded = false;
    {
        std::lock_guard hold(_lock);
        // A fill is good for one show: the exchange clears it, so a second Show without a new load
        // answers "The ad is not ready."
        loaded = std::exchange(_loaded, false) && !_destroyed;
    }
    network->Record("show", FormatName(_format), _unitId);
    if (!loaded) {
        Emit([](const Listener& l) {
            if (l.onFailedToShow) l.onFailedToShow("The ad is not ready.", kShowErrorCode);
        });
        return;
    }
    StandInDialog dialog;
    dialog.sdk = network->DialogSdk();
    dialog.title = std::string(StandInDialogs::TEST_MARK) + " advert";
    dialog.body = std::string(FormatPhrase(_format)) + " advert of unit " + _unitId + ".";
    dialog.choices = _format == AdFormat::Rewarded
                         ? std::vector<std::string>{"watch", "watch_reward_late", "skip", "fail"}
                         : std::vector<std::string>{"close", "fail"};
    // The dialog may outlive the advert, so it holds it weakly; a choice made after the advert is
    // gone is dropped.
    std::weak_ptr<DesktopNetworkAd> weak = shared_from_this();
    StandInDialogs::Show(std::move(dialog), [weak](const std::string& choice) {
        if (auto self = weak.lock()) self->Answer(choice);
    });
}

// Turns the dialog's choice into listener calls, whose order is the order of the Emit calls.
// "watch" gives opened with impression and revenue, then rewarded, then closed;
// "watch_reward_late" swaps the last two. "skip" and "close" give no reward, and "fail" reports
// only the failure to show.
void DesktopNetworkAd::Answer(const std::string& choice) {
    auto network = _network.lock();
    if (!network) return;
    network->Record("answer", FormatName(_format), choice);
    if (choice == "fail") {
        Emit([](const Listener& l) {
            if (l.onFailedToShow) l.onFailedToShow("The stand-in was told to fail.", kShowErrorCode);
        });
        return;
    }
    // Value and report are copied now, so changing the network's settings while the answers run
    // does not alter this show's figures.
    auto value = network->revenue;
    auto impression = network->ImpressionText();
    auto reportRevenue = [value, impression](const Listener& l) {
        if (l.onImpression) l.onImpression(impression);
        if (l.onPaid) l.onPaid(value);
    };
    bool paidLate = network->paidAfterClose;
    Emit([reportRevenue, paidLate](const Listener& l) {
        if (l.onOpened) l.onOpened();
        if (!paidLate) reportRevenue(l);
    });
    bool rewarded = _format == AdFormat::Rewarded;
    if (rewarded && choice == "watch")
        Emit([](const Listener& l) {
            if (l.onRewarded) l.onRewarded();
        });
    Emit([](const Listener& l) {
        if (l.onClosed) l.onClosed();
    });
    if (rewarded && choice == "watch_reward_late")
        Emit([](const Listener& l) {
            if (l.onRewarded) l.onRewarded();
        });
    // With `paidAfterClose` the impression and revenue come last, even after a late reward.
    if (paidLate) Emit(reportRevenue);
}

std::string DesktopNetworkAd::MediationAdapterClassName() const {
    auto network = _network.lock();
    return network ? network->AdapterName() : std::string();
}

// Answers still queued are not removed; they run and find no listener. A dialog still open can be
// answered, and the choice is recorded, but no handler is called.
void DesktopNetworkAd::Destroy() {
    std::lock_guard hold(_lock);
    _destroyed = true;
    _loaded = false;
    _listener = {};
}

// A banner.

DesktopNetworkBanner::DesktopNetworkBanner(const std::shared_ptr<DesktopAdNetwork>& network, std::string unitId)
    : _network(network), _unitId(std::move(unitId)) {}

void DesktopNetworkBanner::SetListener(Listener listener) {
    std::lock_guard hold(_lock);
    _listener = std::move(listener);
}

void DesktopNetworkBanner::Load() {
    auto network = _network.lock();
    if (!network) return;
    auto outcome = network->TakeLoadOutcome(AdFormat::Banner);
    network->Record("load", "banner", _unitId);
    // A silent load is still counted and recorded; only the answer is missing.
    if (outcome == AdLoadOutcome::Silent) return;
    network->Post([self = shared_from_this(), outcome] {
        Listener listener;
        {
            std::lock_guard hold(self->_lock);
            // Checked when the task runs, so a banner destroyed while its answer was queued stays
            // quiet.
            if (self->_destroyed) return;
            listener = self->_listener;
        }
        if (outcome == AdLoadOutcome::Fill) {
            if (listener.onLoaded) listener.onLoaded();
        } else if (listener.onFailedToLoad) {
            listener.onFailedToLoad("No fill.", kNoFillCode);
        }
    });
}

void DesktopNetworkBanner::Show() {
    _visible = true;
    auto network = _network.lock();
    if (!network) return;
    network->Record("showBanner", "banner", _unitId);
    // Being on screen earns, as an impression does.
    network->Post([self = shared_from_this(), value = network->revenue] {
        Listener listener;
        {
            std::lock_guard hold(self->_lock);
            if (self->_destroyed) return;
            listener = self->_listener;
        }
        if (listener.onPaid) listener.onPaid(value);
    });
}

void DesktopNetworkBanner::Hide() {
    _visible = false;
    if (auto network = _network.lock()) network->Record("hideBanner", "banner", _unitId);
}

std::string DesktopNetworkBanner::MediationAdapterClassName() const {
    auto network = _network.lock();
    return network ? network->AdapterName() : std::string();
}

void DesktopNetworkBanner::Destroy() {
    std::lock_guard hold(_lock);
    _destroyed = true;
    _visible = false;
    _listener = {};
}

}  // namespace Quorlin::Device
