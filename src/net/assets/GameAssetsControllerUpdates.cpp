// GameAssetsController: what a quest needs, and the marking of background downloads.
#include <algorithm>
#include <cctype>
#include <set>

#include "framework/process/SerialProcess.h"
#include "library/LibraryPorts.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibrariesDataUtil.h"
#include "library/core/loading/GameLibraryController.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/events/BattlePassLibItem.h"
#include "library/records/events/BattlePassLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/LocalBundlesHelper.h"

namespace Quorlin::Game {
namespace {

using BundleList = std::vector<Core::Shared<BundleLibItem>>;

// Gives an empty pointer while no bundle library is loaded, so both callers test the result before
// they use it.
Core::Shared<BundleLibItem> BundleById(int id) {
    auto library = BundleLibrary::Instance();
    return library ? library->GetItem(id) : Core::Shared<BundleLibItem>();
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which plain char can yield for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// A decor entry of the save names a variant worth fetching unless its state is empty or an
/// initial "state" placeholder.
bool NamesVariant(const std::string& state) {
    // The word is looked for anywhere and in any case: "State_0" becomes "state_0" and is refused,
    // as is an empty state, while "red" passes.
    return !state.empty() && Lower(state).find("state") == std::string::npos;
}

}  // namespace

// Appends bundles source by source: banks, battle passes, decor skins, NPC skins, then chapters.
// GetAssetsForUpdate walks the list in this order. A source whose library is not loaded is passed
// over without stopping the others.
void GameAssetsController::CollectForUpdate(BundleList& list, int chapterCount) {
    std::set<std::int32_t> seen;
    // Drops empty pointers and repeated ids. insert reports false in second for an id already in
    // seen, so a bundle shared by two sources is listed once, at its first place.
    auto add = [&](const Core::Shared<BundleLibItem>& bundle) {
        if (bundle && seen.insert(bundle->id).second) list.push_back(bundle);
    };
    if (auto banks = BankLibrary::Instance())
        for (const auto& bank : banks->EnumerateItems()) add(bank->Bundle());
    if (auto passes = BattlePassLibrary::Instance())
        for (const auto& pass : passes->EnumerateItems()) {
            add(pass->ArtBundleLibItem());
            add(pass->UIBundleLibItem());
        }
    auto decors = DecorLibrary::Instance();
    auto decorSkins = DecorSkinLibrary::Instance();
    // The saved path and the skins can be matched only with the player's progress and both decor
    // libraries at hand; if one is absent, this source adds nothing.
    if (auto progress = LibraryPorts::Get().PlayerProgress(); progress && decors && decorSkins)
        for (const auto& item : progress->decorItems) {
            if (!NamesVariant(item.state)) continue;
            auto decor = decors->GetItemByScenePath(item.decorPath);
            if (!decor) continue;
            // The state only decides whether the decor counts; the skins enumerated for it are
            // then added, not just the one the state names.
            for (const auto& skin : decorSkins->EnumerateItemsForDecor(decor->id)) add(BundleById(skin->bundleId));
        }
    if (auto npcSkins = NpcSkinLibrary::Instance())
        for (const auto& skin : npcSkins->EnumerateItems()) add(skin->AssetBundle());
    auto library = GameLibraryController::Instance();
    // chapterCount limits this source alone; the sources above are added whatever its value.
    if (library && library->CurrentData())
        for (const auto& bundle :
             LibrariesDataUtil::GetBundlesForStartPlusNextChapters(*library->CurrentData(), chapterCount))
            add(bundle);
}

// Adds marks and returns the member map itself, so a caller's changes to it are changes to the
// controller's download list.
Core::InsertionMap<std::int32_t, int>& GameAssetsController::GetAssetsForUpdate(int chapterCount) {
    BundleList list;
    CollectForUpdate(list, chapterCount);
    for (const auto& bundle : list) {
        // An id already in the map keeps its state, so a repeated call does not turn a downloaded
        // or failed bundle back into a waiting one. Records with no file name have nothing to
        // fetch.
        if (bundle->bundleFile().binary.empty() || _assetsForDownload.contains(bundle->id)) continue;
        if (LocalBundlesHelper::CheckLocalBundleNeedUpdate(bundle)) _assetsForDownload[bundle->id] = STATE_WAITING;
    }
    return _assetsForDownload;
}

// Builds the process but does not run it; that is left to the caller. A null quest gives a process
// with no actions. The actions follow the order of collection: chapter bundle, quest bundle, then
// the default skins of the quest's decor.
Core::Shared<Core::Process> GameAssetsController::PreloadAssetsForQuest(const Core::Shared<QuestLibItem>& quest,
                                                                        BundleFailed onFail) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "GameAssetsController.PreloadAssetsForQuest");
    if (!quest) return process;
    BundleList bundles;
    if (auto chapters = QuestChapterLibrary::Instance())
        if (auto chapter = chapters->GetByQuest(quest.Get()))
            if (auto bundle = chapter->AssetBundle()) bundles.push_back(bundle);
    if (auto bundle = quest->GetBundleLibItem()) bundles.push_back(bundle);
    if (auto decor = quest->DecorItem())
        if (auto skins = DecorSkinLibrary::Instance())
            for (const auto& skin : skins->EnumerateDefaultSkinsForDecor(decor->id))
                if (auto bundle = BundleById(skin->bundleId)) bundles.push_back(bundle);
    // Nothing is filtered by id here, so a bundle reached by two routes gets two actions. Each
    // action holds its own copy of the pointer and of onFail, since both are used after this
    // method has returned.
    for (const auto& bundle : bundles)
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, bundle, onFail](Core::ProcessDone done) { DownloadAsset(bundle, onFail, done); }));
    return process;
}

}  // namespace Quorlin::Game
