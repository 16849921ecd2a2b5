#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "base/Log.h"
#include "library/core/BundleLibrary.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibrariesDataUtil.h"
#include "library/core/LibraryFixture.h"
#include "library/core/LibraryList.h"
#include "library/core/LocaleLibrary.h"
#include "library/core/frame/LibraryError.h"
#include "library/records/characters/NpcBodyPartLibrary.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/events/EventLibrary.h"
#include "library/records/level/BoostLibrary.h"
#include "library/records/level/LevelLibrary.h"
#include "library/records/level/TileLibrary.h"
#include "library/records/prompts/RewardLibrary.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/CurrencyLibrary.h"
#include "library/records/shop/MarketLibrary.h"
#include "library/records/story/LocationLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibrary.h"
#include "library/records/story/RoomLibrary.h"
#include "library/records/tutorial/TutorialStepLibrary.h"
#include "support/Mutator.h"

namespace Quorlin::Testing {
namespace {

// Each case reads a whole data set, so they are fewer than the answers and saves. They run as
// parts, one test each, so that the program's shards share them: each part takes its own stretch
// of the one sequence of cases, each case drawn from its own seed.
constexpr int kMutations = 6000;
constexpr int kDownloadParts = 6;
constexpr const char* kGoodUrl = "https://static.test/lumora/library-good.txt";
constexpr const char* kCandidateUrl = "https://static.test/lumora/library-candidate.txt";

/// The sample data set kept as the text of each top-level member, so that a case rewrites only
/// the members it breaks and the rest is joined as it stands.
class SplitDataSet {
public:
    explicit SplitDataSet(const std::string& json) {
        const auto tree = *Core::Json::ParseTree(json);
        for (const auto& [key, value] : tree.Members()) {
            _keys.push_back(key);
            _trees.push_back(value);
            _texts.push_back(Core::Json::WriteTree(value));
        }
    }

    /// The data set with one to three members mutated in meaning; now and then the whole text is
    /// also broken in its bytes.
    std::string Mutated(Mutator& mutate) const {
        std::vector<std::string> texts = _texts;
        const int members = 1 + static_cast<int>(mutate.Below(3));
        for (int n = 0; n < members; ++n) {
            const auto at = mutate.Below(_keys.size());
            if (mutate.OneIn(10)) {
                texts[at].clear();  // the member left out
                continue;
            }
            auto tree = _trees[at];
            mutate.Tree(tree);
            texts[at] = Core::Json::WriteTree(tree);
        }
        std::string json = "{";
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            if (texts[i].empty()) continue;
            if (json.size() > 1) json += ',';
            json += '"' + _keys[i] + "\":" + texts[i];
        }
        json += '}';
        return mutate.OneIn(10) ? mutate.Bytes(std::move(json)) : json;
    }

private:
    std::vector<std::string> _keys;
    std::vector<Core::FieldTree> _trees;
    std::vector<std::string> _texts;
};

/// Every record of a library and the lookups of its ids and of ids it does not hold. A list
/// with an id twice fails its first lookup with the library's error, and answers after it.
template <class TLibrary>
void ReadAll() {
    auto library = TLibrary::Instance();
    try {
        library->GetItem(0);
    } catch (const Game::LibraryError& error) {
        EXPECT_NE(std::string(error.what()).find("Duplicate item id"), std::string::npos) << error.what();
    }
    for (const auto& item : library->EnumerateItems()) EXPECT_TRUE(library->GetItem(item->id)) << item->id;
    for (const std::int32_t id : {-1, 2147483647}) library->GetItem(id);
}

/// Runs one read; a read that the library refuses with its own error (an order out of range, an
/// id twice) counts, and any other exception fails the test.
template <class F>
void Read(int& refusals, F&& read) {
    try {
        read();
    } catch (const Game::LibraryError&) {
        ++refusals;
    }
}

/// Reads an applied set the way the game does after a start: every listed library, the level
/// order, the texts, and the bundle selection of the start and the next chapters.
int ReadAppliedLibraries(Game::LibrariesData& data) {
    using namespace Game;
    int refusals = 0;
    Read(refusals, ReadAll<BankLibrary>);
    Read(refusals, ReadAll<BoostLibrary>);
    Read(refusals, ReadAll<BundleLibrary>);
    Read(refusals, ReadAll<CurrencyLibrary>);
    Read(refusals, ReadAll<DecorLibrary>);
    Read(refusals, ReadAll<DecorSkinLibrary>);
    Read(refusals, ReadAll<EventLibrary>);
    Read(refusals, ReadAll<LevelLibrary>);
    Read(refusals, ReadAll<LocationLibrary>);
    Read(refusals, ReadAll<MarketLibrary>);
    Read(refusals, ReadAll<NpcBodyPartLibrary>);
    Read(refusals, ReadAll<NpcLibrary>);
    Read(refusals, ReadAll<NpcSkinLibrary>);
    Read(refusals, ReadAll<QuestChapterLibrary>);
    Read(refusals, ReadAll<QuestLibrary>);
    Read(refusals, ReadAll<QuestRangeLibrary>);
    Read(refusals, ReadAll<RewardLibrary>);
    Read(refusals, ReadAll<RoomLibrary>);
    Read(refusals, ReadAll<TileLibrary>);
    Read(refusals, ReadAll<TutorialStepLibrary>);
    Read(refusals, [] { LevelLibrary::Instance()->LevelsByOrder(); });
    Read(refusals, [] { TileLibrary::Instance()->DefaultItems(); });
    Read(refusals, [&] { LibrariesDataUtil::GetBundlesForStartPlusNextChapters(data, 2); });
    return refusals;
}

/// Whether the list of libraries takes the set; a library that throws refuses it, as the
/// download path counts it.
bool Judged(Game::LibrariesData& data) {
    try {
        return Game::LibraryList::Instance().IsDataValid(data);
    } catch (const std::exception&) {
        return false;
    }
}

// Found by the mutations: chapter priorities far apart overflowed the comparison of the order.
TEST(ChapterOrder, PrioritiesFarApartStillSortAscending) {
    const std::int32_t low = -2147483647 - 1, high = 2147483647;
    const struct {
        std::int32_t first, second;
        int sign;
    } cases[] = {{2, low, 1}, {low, 2, -1}, {high, low, 1}, {low, high, -1}, {-1, high, -1}, {5, 5, 0}};
    for (const auto& item : cases) {
        Game::QuestChapterLibItem first, second;
        first.priority = item.first;
        second.priority = item.second;
        const int result = Game::QuestChapterLibrary::CompareByPriority(first, second);
        EXPECT_EQ((result > 0) - (result < 0), item.sign) << item.first << " vs " << item.second;
    }
}

class MutatedDownloadPart : public LibraryFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MutatedDownloadPart, MutatedDownloadsNeverCrashAndARefusedOneLeavesTheCurrentSetAndTheSavedCopy) {
    Core::Log::SetEcho(false);
    const std::string goodJson = SampleJson("en");
    const auto good = Game::LibrariesData::FromJson(goodJson);
    ASSERT_TRUE(good);
    ASSERT_TRUE(Judged(*good));
    ASSERT_TRUE(_controller->SetData(good, true, kGoodUrl, Game::LibrarySource::Server, true));
    // The copy and address a start would read: the last applied set's.
    std::string savedCopy = SavedCopy();
    std::string savedUrl = StoredUrl();
    ASSERT_FALSE(savedCopy.empty());
    ASSERT_EQ(savedUrl, kGoodUrl);

    const SplitDataSet sample(goodJson);
    const int begin = kMutations * GetParam() / kDownloadParts;
    const int end = kMutations * (GetParam() + 1) / kDownloadParts;
    int read = 0, valid = 0, applied = 0, refusedReads = 0;
    for (int i = begin; i < end; ++i) {
        Mutator mutate(Mutator::CaseSeed(3102, i));
        const auto candidate = Game::LibrariesData::FromJson(sample.Mutated(mutate));
        if (!candidate) continue;  // refused before any library saw it
        ++read;
        const bool judged = Judged(*candidate);
        valid += judged;
        if (!_controller->SetData(candidate, true, kCandidateUrl, Game::LibrarySource::Server, true)) {
            // Refused: the libraries, the saved copy and its address are the current set's.
            ASSERT_EQ(_controller->CurrentData(), good) << i;
            ASSERT_EQ(_controller->CurrentUrl(), kGoodUrl) << i;
            ASSERT_EQ(Game::ControlLibrary::Instance()->Data(), good->control) << i;
            ASSERT_EQ(Game::LocaleLibrary::Instance()->Locale(), good->locale) << i;
            ASSERT_EQ(StoredUrl(), savedUrl) << i;
            ASSERT_EQ(SavedCopy(), savedCopy) << i;
            continue;
        }
        ++applied;
        savedCopy = SavedCopy();
        savedUrl = StoredUrl();
        ASSERT_EQ(savedUrl, kCandidateUrl) << i;
        // Only a set the libraries judged valid reaches play; its reads must hold.
        if (judged) refusedReads += ReadAppliedLibraries(*candidate);
        // Back to the sample, without writing it again (the next refused case checks the copy).
        ASSERT_TRUE(_controller->SetData(good, false, kGoodUrl, Game::LibrarySource::Cache, false)) << i;
        if (HasFailure()) break;
    }
    Core::Log::SetEcho(true);
    RecordProperty("read", read);
    RecordProperty("valid", valid);
    RecordProperty("applied", applied);
    RecordProperty("refusedReads", refusedReads);
    EXPECT_GT(read, 0);
    EXPECT_GT(valid, 0);
    EXPECT_LT(applied, read);
}

INSTANTIATE_TEST_SUITE_P(Parts, MutatedDownloadPart, ::testing::Range(0, kDownloadParts));

}  // namespace
}  // namespace Quorlin::Testing
