#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/desktop/SdkRecordFile.h"
#include "device/sdks/AdNetworkSdk.h"

namespace Quorlin::Device {

/// What a stand-in network answers a load with. Silent never answers, as a network sometimes does.
enum class AdLoadOutcome { Fill, NoFill, Error, Silent };

/// The thread a stand-in network answers on, as a phone's network answers on its own. Tasks run
/// one after another in the order posted.
class DesktopAdWorker {
public:
    DesktopAdWorker();
    ~DesktopAdWorker();
    DesktopAdWorker(const DesktopAdWorker&) = delete;
    DesktopAdWorker& operator=(const DesktopAdWorker&) = delete;

    void Post(std::function<void()> task);
    /// Blocks until every task posted so far has run (tests).
    void WaitIdle();
    bool IsWorkerThread() const { return std::this_thread::get_id() == _thread.get_id(); }

private:
    void Run();

    std::mutex _lock;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _tasks;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread;
};

/// What both desktop advert networks share: the answering thread, the scripted load outcomes,
/// the revenue they report and the file that records their calls. Its shows are stand-in dialogs
/// (sdk `dialogSdk`): a rewarded one offers "watch", "watch_reward_late" (the reward comes after
/// the close), "skip" and "fail"; the others "close" and "fail".
class DesktopAdNetwork : public std::enable_shared_from_this<DesktopAdNetwork> {
public:
    DesktopAdNetwork(std::string dialogSdk, std::string recordFile, std::string adapterName);
    virtual ~DesktopAdNetwork();

    /// The outcome of the next load of the format; unscripted loads get `defaultLoad`.
    void ScriptLoad(AdFormat format, AdLoadOutcome outcome);
    AdLoadOutcome defaultLoad = AdLoadOutcome::Fill;
    /// What each show earns.
    AdValue revenue{1230, "Estimated", "USD"};
    /// The impression report of each show; made from `revenue` while empty.
    std::string impressionJson;
    /// Report the revenue after the close rather than when the advert opens, as networks may.
    bool paidAfterClose = false;

    /// Blocks until every answer on its way has been given (tests).
    void WaitIdle() { _worker.WaitIdle(); }
    bool IsNetworkThread() const { return _worker.IsWorkerThread(); }
    /// Loads asked for so far, by format (tests).
    int LoadCount(AdFormat format) const;

    // Used by the network's adverts.
    AdLoadOutcome TakeLoadOutcome(AdFormat format);
    /// The answer runs on the network's thread, and a caller from another thread waits for it: so
    /// it reaches the game after the same number of frames however busy the machine is.
    void Post(std::function<void()> task);
    void Record(const std::string& call, const std::string& format, const std::string& detail = {}) const;
    std::string ImpressionText() const;
    const std::string& DialogSdk() const { return _dialogSdk; }
    const std::string& AdapterName() const { return _adapterName; }

protected:
    const SdkRecordFile& File() const { return _file; }

private:
    std::string _dialogSdk;
    std::string _adapterName;
    SdkRecordFile _file;
    mutable std::mutex _lock;
    std::map<AdFormat, std::deque<AdLoadOutcome>> _scripted;
    std::map<AdFormat, int> _loads;
    DesktopAdWorker _worker;  // last: its thread stops before the rest goes
};

/// A stand-in full-screen advert: loads as scripted, shows a stand-in dialog, answers on the
/// network's thread.
class DesktopNetworkAd : public NetworkAd, public std::enable_shared_from_this<DesktopNetworkAd> {
public:
    DesktopNetworkAd(const std::shared_ptr<DesktopAdNetwork>& network, AdFormat format, std::string unitId);

    AdFormat Format() const override { return _format; }
    void SetListener(Listener listener) override;
    void Load() override;
    void Show() override;
    std::string MediationAdapterClassName() const override;
    void Destroy() override;

private:
    Listener CurrentListener() const;
    void Answer(const std::string& choice);
    /// Posts one listener call; it reads the listener when it runs.
    void Emit(std::function<void(const Listener&)> call);

    std::weak_ptr<DesktopAdNetwork> _network;
    AdFormat _format;
    std::string _unitId;
    mutable std::mutex _lock;
    Listener _listener;
    bool _loaded = false;
    bool _destroyed = false;
};

/// A stand-in banner: loads as scripted, shows and hides without a dialog.
class DesktopNetworkBanner : public NetworkBanner, public std::enable_shared_from_this<DesktopNetworkBanner> {
public:
    static constexpr int kHeightPixels = 150;
    static constexpr int kWidthPixels = 1080;

    DesktopNetworkBanner(const std::shared_ptr<DesktopAdNetwork>& network, std::string unitId);

    void SetListener(Listener listener) override;
    void Load() override;
    void Show() override;
    void Hide() override;
    int HeightPixels() const override { return kHeightPixels; }
    int WidthPixels() const override { return kWidthPixels; }
    std::string MediationAdapterClassName() const override;
    void Destroy() override;
    bool IsVisible() const { return _visible; }

private:
    std::weak_ptr<DesktopAdNetwork> _network;
    std::string _unitId;
    mutable std::mutex _lock;
    Listener _listener;
    bool _visible = false;
    bool _destroyed = false;
};

}  // namespace Quorlin::Device
