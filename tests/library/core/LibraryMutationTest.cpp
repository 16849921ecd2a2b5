#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "base/Log.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibrariesDataUtil.h"
#include "library/core/LibraryFixture.h"
#include "library/core/LibraryList.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/level/LevelLibrary.h"
#include "library/records/level/TileLibrary.h"
#include "support/Mutator.h"

namespace Quorlin::Testing {
namespace {

using Core::FieldTree;

// The sanitized run judges many more data sets; LUMORA_LIBRARY_MUTATIONS overrides both.
#ifdef LUMORA_SANITIZE
constexpr int DEFAULT_MUTATION_COUNT = 10000;
#else
constexpr int DEFAULT_MUTATION_COUNT = 2000;
#endif

int MutationCount() {
    const char* value = std::getenv("LUMORA_LIBRARY_MUTATIONS");
    return value ? std::atoi(value) : DEFAULT_MUTATION_COUNT;
}

/// Mutates a data set the way a broken server or a bad edit would: values of the wrong kind,
/// missing keys, repeated records, nulls, extreme numbers. Same mutations on every machine.
class LibraryMutator {
public:
    explicit LibraryMutator(std::uint64_t seed) : _state(seed) {}

    void Mutate(FieldTree& root) {
        FieldTree* node = &root;
        for (int depth = 0; depth < 8; ++depth) {
            auto* child = Child(*node);
            if (!child || Below(5) == 0) break;
            node = child;
        }
        Change(*node);
    }

private:
    FieldTree* Child(FieldTree& node) {
        if (node.GetKind() == FieldTree::Kind::List && !node.Items().empty())
            return &node.Items()[Below(static_cast<int>(node.Items().size()))];
        if (node.GetKind() == FieldTree::Kind::Map && !node.Members().empty()) {
            auto it = node.Members().begin();
            std::advance(it, Below(static_cast<int>(node.Members().size())));
            return &it->second;
        }
        return nullptr;
    }
    void Change(FieldTree& node) {
        switch (Below(9)) {
            case 0:
                node = FieldTree();
                break;
            case 1:
                node = FieldTree(std::int64_t{-1});
                break;
            case 2:
                node = FieldTree(std::int64_t{2147483647});
                break;
            case 3:
                node = FieldTree(std::string("12zz"));
                break;
            case 4:
                node = FieldTree::MakeList();
                break;
            case 5:
                node = FieldTree::MakeMap();
                break;
            case 6:
                if (node.GetKind() == FieldTree::Kind::List && !node.Items().empty())
                    node.Items().push_back(node.Items().front());  // a repeated record
                else
                    node = FieldTree(std::int64_t{0});
                break;
            case 7:
                if (node.GetKind() == FieldTree::Kind::Map && !node.Members().empty())
                    node.Members().erase(node.Members().begin()->first);
                break;
            default:
                if (node.GetKind() == FieldTree::Kind::List)
                    node.Items().push_back(FieldTree());
                else
                    node = FieldTree(std::int64_t{100000});
                break;
        }
    }
    int Below(int n) {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((_state >> 33) % static_cast<std::uint64_t>(n));
    }
    std::uint64_t _state;
};

/// Reads the libraries the way the start does, so a set that loaded but holds nonsense is used too.
void UseLibraries(Game::LibrariesData& data) {
    Game::LevelLibrary::Instance()->LevelsByOrder();
    Game::TileLibrary::Instance()->DefaultItems();
    Game::LibrariesDataUtil::GetBundlesForStartPlusNextChapters(data, 2);
}

// The mutations run as parts, one test each, so that the program's shards share them: each part
// judges its own stretch of the one sequence of data sets, each set drawn from its own seed.
constexpr int kLibraryMutationParts = 12;

class LibraryMutationPart : public LibraryFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LibraryMutationPart, MutatedDataSetsNeverCrashAndARefusedOneLeavesTheCurrent) {
    Core::Log::SetEcho(false);
    const auto good = Game::LibrariesData::FromJson(SampleJson("en"));
    ASSERT_TRUE(_controller->SetData(good, false, "good", Game::LibrarySource::Cache, false));
    const auto tree = *Core::Json::ParseTree(SampleJson("en"));
    const int count = MutationCount();
    const int begin = count * GetParam() / kLibraryMutationParts;
    const int end = count * (GetParam() + 1) / kLibraryMutationParts;
    int read = 0, valid = 0, applied = 0;
    for (int i = begin; i < end; ++i) {
        LibraryMutator mutator(Mutator::CaseSeed(20261228, i));
        auto mutated = tree;
        for (int n = 0; n < 3; ++n) mutator.Mutate(mutated);
        auto candidate = Game::LibrariesData::FromJson(Core::Json::WriteTree(mutated));
        if (!candidate) continue;
        ++read;
        bool judged = false;
        try {
            judged = Game::LibraryList::Instance().IsDataValid(*candidate);
        } catch (const std::exception&) {
            // A refusal by exception: the caller counts it as an invalid set.
        }
        valid += judged;
        if (_controller->SetData(candidate, false, "candidate", Game::LibrarySource::Server, true)) {
            ++applied;
            try {
                UseLibraries(*candidate);
            } catch (const std::exception&) {
            }
            ASSERT_TRUE(_controller->SetData(good, false, "good", Game::LibrarySource::Cache, false));
        } else {
            ASSERT_EQ(_controller->CurrentData(), good) << i;
            ASSERT_EQ(Game::ControlLibrary::Instance()->Data(), good->control) << i;
            ASSERT_EQ(Game::LocaleLibrary::Instance()->Locale(), good->locale) << i;
        }
    }
    Core::Log::SetEcho(true);
    EXPECT_GT(read, 0);
    EXPECT_GT(applied, 0);
    EXPECT_LT(applied, read);
    (void)valid;
}

INSTANTIATE_TEST_SUITE_P(Parts, LibraryMutationPart, ::testing::Range(0, kLibraryMutationParts));

}  // namespace
}  // namespace Quorlin::Testing
