// The desktop advert stand-in answers on its own thread, and a caller from another thread finds
// the answer given when its call returns: how many frames an answer takes never depends on how
// busy the machine is.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "device/DataFolder.h"
#include "device/TempFolder.h"
#include "device/desktop/DesktopAdNetwork.h"

namespace Quorlin::Device {
namespace {

TEST(DesktopAdNetwork, EveryAnswerToALoadHasRunOnTheNetworkThreadWhenTheLoadReturns) {
    Quorlin::Testing::TempFolder folder;
    const std::string previousFolder = DataFolder::Path();
    DataFolder::Set(folder.Path());
    {
        auto network = std::make_shared<DesktopAdNetwork>("ads.test", "ads-test.jsonl", "TestAdapter");
        auto ad = std::make_shared<DesktopNetworkAd>(network, AdFormat::Rewarded, "unit-1");
        // Written only on the network thread, read here after each call returns.
        std::vector<std::string> answers;
        std::vector<bool> onNetworkThread;
        auto note = [&](const std::string& what) {
            answers.push_back(what);
            onNetworkThread.push_back(network->IsNetworkThread());
        };
        NetworkAd::Listener listener;
        listener.onLoaded = [&] { note("loaded"); };
        listener.onFailedToLoad = [&](const std::string&, int) { note("failed"); };
        ad->SetListener(listener);

        const struct {
            AdLoadOutcome outcome;
            std::vector<std::string> answers;
        } cases[] = {{AdLoadOutcome::NoFill, {"failed"}},
                     {AdLoadOutcome::Error, {"failed", "failed"}},
                     {AdLoadOutcome::Silent, {"failed", "failed"}},
                     {AdLoadOutcome::Fill, {"failed", "failed", "loaded"}}};
        for (const auto& c : cases) {
            network->ScriptLoad(AdFormat::Rewarded, c.outcome);
            ad->Load();
            EXPECT_EQ(answers, c.answers) << static_cast<int>(c.outcome);
        }
        EXPECT_EQ(onNetworkThread, std::vector<bool>(answers.size(), true)) << "never on the caller's thread";
        ad->Destroy();
    }
    DataFolder::Set(previousFolder);
}

}  // namespace
}  // namespace Quorlin::Device
