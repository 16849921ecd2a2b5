/*
 * Checks the helpers that put marks on a round's tiles, chiefly by dealing the same board twice
 * from one seed: first with the engine's helper, then with a plain reference class. Both deals
 * write to the same tiles and draw from the round's one randomizer, so each starts from the same
 * seed and cleared marks, and the first result is copied before the second deal. The order and
 * number of random calls in the reference classes are therefore part of what is tested, and a
 * valid deal with one extra draw still fails. The remaining tests pin down the boost shuffle, the
 * order of waiting matches, the smart helper's probabilities and choices, and dealing in whole
 * triples.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/level/DealTestSupport.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/level/ShuffleLevelMech.h"
#include "engine/rules/marks/RandomShuffleHelper.h"
#include "engine/rules/marks/ReverseShuffleHelper.h"
#include "engine/rules/marks/ShuffleMech.h"
#include "engine/rules/marks/SmartShuffleHelper.h"

namespace Quorlin::Engines::LevelTesting {
namespace {

using Intersection = MjTile::LogicalIntersectionType;

/// The reverse generator's start deal written out step by step in its plainest form, rescanning
/// the remaining tiles for every choice: the generator must draw and deal exactly the same.
class ReferenceReverseDeal {
public:
    // The randomizer is held by reference, so every draw here advances the round's own state,
    // which the caller compares afterwards.
    ReferenceReverseDeal(MechApi& api, int variations, float coef) : _random(api.Random()), _coef(coef) {
        // The list is a copy but its entries are the round's tiles, so marks set here show up in
        // the round.
        _tiles = api.MjBoardMech->Tiles();
        for (int mark = 1; mark <= variations; ++mark) _alphabet.push_back(mark);
    }

    // Fills a pool of whole triples, turns it into a list of matches, then deals until a deal
    // passes Good. At most 39 deals are tried and the last one stands even if it fails. _matches
    // is not reset between tries, so each try reshuffles the order left by the one before.
    void Run() {
        _random.ShuffleList(_alphabet);
        std::vector<int> pool;
        std::map<int, int> counts;
        for (int mark : _alphabet) counts[mark] = 0;
        while (pool.size() < _tiles.size()) {
            // The strict comparison below leaves a tie with the mark that comes first in the
            // shuffled alphabet. With 9 tiles and the alphabet 3, 1 the pool gets triples of 3, 1
            // and 3 again. There must be at least one variation, as the first entry is read
            // unchecked.
            int best = _alphabet[0];
            for (int mark : _alphabet)
                if (counts[mark] < counts[best]) best = mark;
            pool.insert(pool.end(), 3, best);
            counts[best] += 3;
        }
        _random.ShuffleList(pool);
        PrepareMatches(pool);
        for (int attempt = 1; attempt < 40; ++attempt) {
            OrderMatches();
            Distribute();
            if (Good()) break;
        }
    }

private:
    // Lists one entry per triple in passes over the marks, so that repeats of a mark lie apart.
    // Six 7s and three 2s, with a 7 first in the pool, give 7 2 in the first pass, 7 in the second
    // and nothing in the third, which ends the loop.
    void PrepareMatches(const std::vector<int>& pool) {
        // A vector and not a map, because the order of first appearance fixes the order of
        // _matches and with it the result of every later shuffle.
        std::vector<std::pair<int, int>> counts;  // in order of first appearance
        for (int mark : pool) {
            auto it = std::find_if(counts.begin(), counts.end(), [&](auto& entry) { return entry.first == mark; });
            if (it == counts.end())
                counts.push_back({mark, 1});
            else
                ++it->second;
        }
        _window = static_cast<int>(counts.size());
        for (bool appended = true; appended;) {
            appended = false;
            for (auto& [mark, count] : counts)
                if (count >= 3) {
                    _matches.push_back(mark);
                    count -= 3;
                    appended = true;
                }
        }
    }
    // Shuffles only inside stretches of _window entries, which keeps the passes roughly in place,
    // and repeats until no two neighbours are equal. After 40 rounds the current order is kept,
    // since some lists, such as one with a single mark, can't be separated.
    void OrderMatches() {
        const int n = static_cast<int>(_matches.size());
        for (int round = 0; round < 40; ++round) {
            for (int start = 0; start < n; start += _window)
                _random.ShuffleListRange(_matches, start, std::min(_window, n - start));
            if (std::adjacent_find(_matches.begin(), _matches.end()) == _matches.end()) break;
        }
    }
    // Deals against the order of play, keeping in `bar` the copies still owed to started matches.
    // Starting a match marks one tile and owes two more copies; any other step pays back one owed
    // copy. The pool covers all tiles, so _matches can't run out while the bar is empty and tiles
    // remain.
    void Distribute() {
        MjTileList remaining = _tiles;
        std::vector<int> bar;
        std::size_t index = 0;
        while (!remaining.empty()) {
            // A tile qualifies once no remaining tile with a lower layer index overlaps it. The
            // remaining tile with the lowest index always does, so the list is never empty here.
            MjTileList candidates;
            for (const auto& tile : remaining)
                if (std::none_of(remaining.begin(), remaining.end(), [&](const auto& other) {
                        return other->LayerIndex() < tile->LayerIndex() &&
                               MjTile::GetTilesLogicalIntersectionType(*tile, *other) != Intersection::None;
                    }))
                    candidates.push_back(tile);
            auto chosen = _random.ChooseFromList(candidates);
            int mark;
            // The tests must stay in this order, because GetBool draws only when the earlier ones
            // leave the choice open. With 5 copies owed there is room for 3 and a new match may
            // start, taking the bar to 7; with 6 owed one of them must be paid back.
            if (bar.empty() ||
                (8 - static_cast<int>(bar.size()) >= 3 && index < _matches.size() && _random.GetBool(_coef))) {
                mark = _matches[index++];
                bar.insert(bar.end(), 2, mark);
            } else {
                auto slot = bar.begin() + _random.GetInt(static_cast<int>(bar.size()));
                mark = *slot;
                bar.erase(slot);
            }
            chosen->SetMarkId(mark);
            remaining.erase(std::find(remaining.begin(), remaining.end(), chosen));
        }
    }
    // Rejects deals that open too easily: a mark with more than 4 uncovered tiles, or more than
    // two ready triples in total. Open counts of 3, 4 and 2 give 1 + 1 + 0 = 2 and pass, while 3,
    // 3 and 3 fail.
    bool Good() {
        MjBoardMech::UpdateTilesCoverStates(_tiles, true);
        std::map<int, int> open;
        for (const auto& tile : _tiles)
            if (tile->LogicalCovering() == MjTile::LogicalCoveringType::None) ++open[tile->MarkId()];
        int matches = 0;
        for (const auto& [mark, count] : open) {
            if (count > 4) return false;
            matches += count / 3;
        }
        return matches <= 2;
    }

    M3Randomizer& _random;
    float _coef;
    MjTileList _tiles;
    std::vector<int> _alphabet;
    // One entry per triple, used up from front to back by Distribute.
    std::vector<int> _matches;
    // Number of different marks in the pool; PrepareMatches sets it, so it must run before
    // OrderMatches.
    int _window = 0;
};

/// The smart generator's start deal written out plainly from its rules, recomputing the open
/// order round by round and scanning the pool for every choice.
class ReferenceSmartDeal {
public:
    ReferenceSmartDeal(MechApi& api, int variations, float coef) : _random(api.Random()), _coef(coef) {
        _tiles = api.MjBoardMech->Tiles();
        for (int mark = 1; mark <= variations; ++mark) _alphabet.push_back(mark);
    }

    // Each attempt draws a new alphabet order and a new pool, going on from the random state the
    // failed one left. Marks from a failed deal are cleared, so if all attempts fail the tiles
    // stay at 0.
    void Run() {
        for (int attempt = 0; attempt < 5000; ++attempt) {
            _random.ShuffleList(_alphabet);
            std::map<int, int> counts;
            _pool.clear();
            while (_pool.size() < _tiles.size()) {
                int best = _alphabet[0];
                for (int mark : _alphabet)
                    if (counts[mark] < counts[best]) best = mark;
                _pool.insert(_pool.end(), 3, best);
                counts[best] += 3;
            }
            _random.ShuffleList(_pool);
            if (Deal()) return;
            for (const auto& tile : _tiles) tile->SetMarkId(0);
        }
    }

private:
    // Deals in the order the tiles open up, working on one mark at a time and mixing in copies of
    // others. Returns false when a copy of the working mark is needed and the pool has none.
    bool Deal() {
        // The round in which each tile becomes free if all free tiles are removed together.
        // Covering is judged by list position: a later tile that overlaps covers an earlier one.
        // Three tiles stacked in list order get 2, 1 and 0, the last one opening first.
        std::map<const MjTile*, int> order;
        MjTileList copy = _tiles;
        for (int round = 0; !copy.empty(); ++round) {
            MjTileList left;
            for (std::size_t i = 0; i < copy.size(); ++i) {
                bool covered = false;
                for (std::size_t j = i + 1; j < copy.size(); ++j)
                    covered |= MjTile::GetTilesLogicalIntersectionType(*copy[i], *copy[j]) != Intersection::None;
                if (covered)
                    left.push_back(copy[i]);
                else
                    order[copy[i].Get()] = round;
            }
            copy = left;
        }
        MjTileList remaining = _tiles;
        // Marks mixed in whose triples are still incomplete. It never contains the working mark
        // and never grows past 5 entries.
        std::vector<int> held;
        // `work` is the mark being completed and `progress` the number of its copies already
        // placed, from 0 to 2.
        int work = 0, progress = 0;
        auto take = [&](const Core::Shared<MjTile>& tile, int mark) {
            tile->SetMarkId(mark);
            remaining.erase(std::find(remaining.begin(), remaining.end(), tile));
        };
        while (!remaining.empty()) {
            int earliest = order[remaining[0].Get()];
            for (const auto& tile : remaining) earliest = std::min(earliest, order[tile.Get()]);
            MjTileList open;
            for (const auto& tile : remaining)
                if (order[tile.Get()] == earliest) open.push_back(tile);
            // The whole list is shuffled although only its first tile is used, since picking one
            // at random would draw differently.
            _random.ShuffleList(open);
            const auto tile = open[0];
            if (progress == 0) {
                work = _pool[0];
                _pool.erase(_pool.begin());
                take(tile, work);
                progress = 1;
                continue;
            }
            const float n = static_cast<float>(held.size());
            // The chance of mixing in another mark, which shrinks as more are held. With a
            // coefficient of 0.6 and one mark held it is 0.6 * (0.4 * -0.2 + 1) = 0.552.
            const float p = _coef * (((1.0f - _coef) * -0.2f) * n + 1.0f);
            // When only copies of the working mark are left, no other mark can be mixed in;
            // without this test the search below would find nothing and its end iterator would be
            // read.
            const bool onlyWork = std::count(_pool.begin(), _pool.end(), work) == static_cast<long>(_pool.size());
            if (held.size() == 5 || onlyWork || _random.GetBool(1.0f - p)) {
                auto it = std::find(_pool.begin(), _pool.end(), work);
                if (it == _pool.end()) return false;
                _pool.erase(it);
                take(tile, work);
                if (progress == 1) {
                    progress = 2;
                    continue;
                }
                // The working triple is complete. The pool is reshuffled before the next mark is
                // chosen, and this order of draws must be kept.
                _random.ShuffleList(_pool);
                progress = 0;
                if (!held.empty()) {
                    // A held mark becomes the working one and its held copies count as progress.
                    // With 4 9 4 held, work becomes 4, progress 2, and only 9 stays held.
                    work = MostRepeated(held);
                    progress = static_cast<int>(std::count(held.begin(), held.end(), work));
                    std::erase(held, work);
                }
                continue;
            }
            auto isNew = [&](int mark) {
                return mark != work && std::find(held.begin(), held.end(), mark) == held.end();
            };
            // A mark neither worked on nor held is preferred; failing that, any mark but the
            // working one will do.
            auto it = std::find_if(_pool.begin(), _pool.end(), isNew);
            if (it == _pool.end())
                it = std::find_if(_pool.begin(), _pool.end(), [&](int mark) { return mark != work; });
            const int mark = *it;
            _pool.erase(it);
            take(tile, mark);
            held.push_back(mark);
            // A third copy completes the triple without it ever being the working mark, so it
            // frees its three places.
            if (std::count(held.begin(), held.end(), mark) == 3) std::erase(held, mark);
        }
        return true;
    }
    // Gives the most frequent mark and draws only on a tie, so a clear winner leaves the random
    // state untouched. The list must not be empty; Deal calls it only when something is held.
    int MostRepeated(const std::vector<int>& list) {
        if (list.size() == 1) return list[0];
        if (list.size() == 2) return list[0] == list[1] ? list[0] : _random.ChooseFromList(list);
        if (list.size() == 3) {
            if (list[0] == list[1] || list[0] == list[2]) return list[0];
            if (list[1] == list[2]) return list[1];
            return _random.ChooseFromList(list);
        }
        // The order of the candidates decides which one a given draw picks, so they keep the order
        // of the list and aren't sorted.
        std::vector<int> values;  // in order of first appearance
        for (int value : list)
            if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
        long highest = 0;
        for (int value : values)
            highest = std::max(highest, static_cast<long>(std::count(list.begin(), list.end(), value)));
        std::erase_if(values, [&](int value) { return std::count(list.begin(), list.end(), value) != highest; });
        return values.size() == 1 ? values[0] : _random.ChooseFromList(values);
    }

    M3Randomizer& _random;
    float _coef;
    MjTileList _tiles;
    std::vector<int> _alphabet;
    // Copies not yet dealt. It starts with at least as many entries as there are tiles and loses
    // one per tile, so it can't be empty while tiles remain.
    std::vector<int> _pool;
};

// The marks come in list order, so comparing two results compares the deals tile by tile.
std::vector<int> Marks(const MjTileList& tiles) {
    std::vector<int> marks;
    for (const auto& tile : tiles) marks.push_back(tile->MarkId());
    return marks;
}

void Unmark(const MjTileList& tiles) {
    for (const auto& tile : tiles) tile->SetMarkId(0);
}

// Deals the loaded round with the generator under test and again with its plain reference from
// the same seed: the marks and the generator's final state must agree.
template <class Generator, class Reference>
void ExpectSameDealAsReference(LoadedRound& loaded, int seed, float coef, const std::string& label) {
    auto& api = loaded.Api();
    const int variations = api.MjBoardMech->VariationCount();

    api.Random().SetSeed(seed);
    Unmark(loaded.Tiles());
    Generator generator(coef);
    generator.Init(api);
    ASSERT_EQ(generator.TryPostLoad(), 0) << label;
    // Copied now, because the reference deal overwrites the marks on these same tiles.
    const auto dealt = Marks(loaded.Tiles());
    const auto state = api.Random().CurrentSeed();

    api.Random().SetSeed(seed);
    Unmark(loaded.Tiles());
    Reference(api, variations, coef).Run();
    EXPECT_EQ(Marks(loaded.Tiles()), dealt) << label;
    // Equal marks alone would miss a surplus draw at the end of the deal; the final state shows
    // it.
    EXPECT_EQ(api.Random().CurrentSeed(), state) << label;
}

class MarkGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureRegistry(); }
};

TEST_F(MarkGeneratorTest, ReverseDealDrawsExactlyAsThePlainAlgorithm) {
    for (const auto& path : SampleLevelFiles()) {
        const std::string text = ReadSample(path);
        for (int seed : {1, 17, 40000, 999999937}) {
            LoadedRound loaded(text, seed);
            ASSERT_EQ(loaded.code, 0) << path;
            // The coefficient comes from the level itself, so each sample is dealt at its own
            // difficulty.
            const float coef = loaded.level->GetMech<ShuffleLevelMech>(false)->DifficultyCoef();
            ExpectSameDealAsReference<ReverseShuffleHelper, ReferenceReverseDeal>(
                loaded, seed, coef, path + " seed " + std::to_string(seed));
        }
    }
}

TEST_F(MarkGeneratorTest, BoostShuffleKeepsTheMarksAndSpreadsEqualMatches) {
    // Marks 7 7 7 7 7 7 2 2 2: the passes list 7, 2, 7, and no ordering may put the two 7s together.
    auto tiles = FlatTiles(9);
    auto file = StandardLevel(tiles);
    std::string custom;
    for (int i = 0; i < 9; ++i)
        custom +=
            (i ? "," : "") + std::string("{\"i\":") + std::to_string(i + 1) + ",\"m\":" + (i < 6 ? "7" : "2") + "}";
    // The mj-board block is replaced whole, which raises its required version from 1 to 2. The
    // simple-tile block keeps its version and only gets new data, giving tiles 1 to 6 the mark 7
    // and tiles 7 to 9 the mark 2.
    for (auto& block : file.data.blocks) {
        if (block.id == "mj-board") block = {"mj-board", 2, R"({"variationCount":0,"customVariations":1})"};
        if (block.id == "simple-tile") block.data = "{\"customTiles\":[" + custom + "]}";
    }
    for (int seed = 1; seed <= 10; ++seed) {
        LoadedRound loaded(file.Text(), seed);
        ASSERT_EQ(loaded.code, 0);
        ReverseShuffleHelper helper(0.5f);
        helper.Init(loaded.Api());
        helper.ShuffleTileMarksForBoostAction();
        // Of the three ways to order two 7s and one 2, only 7 2 7 keeps the 7s apart, so one exact
        // list holds for every seed.
        EXPECT_EQ(helper.MatchMarkIds(), (std::vector<int>{7, 2, 7}));
        auto marks = Marks(loaded.Tiles());
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 7), 6);
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 2), 3);
    }
}

TEST_F(MarkGeneratorTest, BoostShuffleCompletesTheTriplesWaitingInTheBar) {
    const std::string text = ReadSample("tests/fixtures/levels/level_1_1.json");
    int tested = 0;
    for (int seed = 1; seed <= 40 && tested < 5; ++seed) {
        LoadedRound loaded(text, seed);
        ASSERT_EQ(loaded.code, 0);
        // Two free tiles of one mark and one of another go to the bar: A A B.
        std::map<int, std::vector<int>> freeByMark;
        for (const auto& tile : loaded.Tiles())
            if (tile->LogicalCovering() == MjTile::LogicalCoveringType::None)
                freeByMark[tile->MarkId()].push_back(tile->Id());
        // 0 means not found yet. The pair needs exactly two free tiles, while the single may be
        // any other mark with a free tile.
        int pair = 0, single = 0;
        for (const auto& [mark, ids] : freeByMark)
            if (ids.size() == 2 && !pair) pair = mark;
        for (const auto& [mark, ids] : freeByMark)
            if (mark != pair && !single) single = mark;
        // Not every seed opens with such tiles. Those that don't are passed over, and the count
        // checked at the end makes sure that five seeds really ran.
        if (!pair || !single) continue;
        auto& api = loaded.Api();
        for (int id : {freeByMark[pair][0], freeByMark[pair][1], freeByMark[single][0]})
            ASSERT_TRUE(api.TryPickTileFromBoard(id));
        loaded.round->Update(1000);

        ReverseShuffleHelper helper(0.4f);
        helper.Init(api);
        helper.ShuffleTileMarksForBoostAction();
        const auto& matches = helper.MatchMarkIds();
        // Must stop the test here on a shorter list, because size() - 2 is unsigned and would wrap
        // around.
        ASSERT_GE(matches.size(), 2u);
        // The single copy's match comes before the pair's, and both come last.
        EXPECT_EQ(matches[matches.size() - 2], single);
        EXPECT_EQ(matches.back(), pair);
        std::map<int, int> counts;
        for (int mark : Marks(loaded.Tiles())) ++counts[mark];
        // Board and bar together must hold whole triples: two copies wait in the bar, so the board
        // has one more than a multiple of three, and for the single copy two more.
        EXPECT_EQ(counts[pair] % 3, 1) << "seed " << seed;
        EXPECT_EQ(counts[single] % 3, 2) << "seed " << seed;
        // The solver starts with the same three tiles in its bar, and its solution must take every
        // tile left on the board.
        BoardSolver solver(loaded.Tiles(), BarMechDescriptor::SIZE, {pair, pair, single});
        EXPECT_EQ(solver.Solve().size(), loaded.Tiles().size()) << "seed " << seed;
        ++tested;
    }
    EXPECT_EQ(tested, 5);
}

TEST_F(MarkGeneratorTest, WaitingCopiesOrderTheSpecialMatches) {
    using Info = ReverseShuffleHelper::SpecMatchInfo;
    auto ids = [](std::vector<Info> infos) {
        ReverseShuffleHelper::SortByInBarCount(infos);
        std::vector<int> marks;
        marks.reserve(infos.size());
        for (const auto& info : infos) marks.push_back(info.markId);
        return marks;
    };
    // The mark with fewer waiting copies goes first: 9 waits once, 4 twice.
    EXPECT_EQ(ids({{4, 2}, {9, 1}}), (std::vector<int>{9, 4}));
    // Three entries go through three compare-and-swaps, which do not keep equal counts in order.
    EXPECT_EQ(ids({{1, 2}, {2, 2}, {3, 1}}), (std::vector<int>{3, 2, 1}));
    // Four entries do keep equal counts in order, 2 before 4 and 1 before 3. In the case of three
    // above, swapping the first and third entries carries 1 past the equal 2.
    EXPECT_EQ(ids({{1, 2}, {2, 1}, {3, 2}, {4, 1}}), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(MarkGeneratorTest, SmartGeneratorFollowsItsDifficulty) {
    const SmartShuffleHelper helper(0.6f);
    // Each held mark takes off 0.6 * 0.4 * 0.2 = 0.048.
    const float expected[] = {0.6f, 0.552f, 0.504f, 0.456f};
    for (int held = 0; held < 4; ++held) EXPECT_NEAR(helper.GetExtraProcessingProbability(held), expected[held], 1e-6);
    // At 1 the reduction is multiplied by zero, so the value stays exactly 1 however many marks
    // are held.
    EXPECT_EQ(SmartShuffleHelper(1.0f).GetExtraProcessingProbability(3), 1.0f);

    const std::string text = ReadSample("tests/fixtures/levels/level_5_2.json");
    for (float coef : {0.0f, 0.6f, 1.0f}) {
        for (int seed = 1; seed <= 5; ++seed) {
            LoadedRound loaded(text, seed);
            ASSERT_EQ(loaded.code, 0);
            Unmark(loaded.Tiles());
            SmartShuffleHelper smart(coef);
            smart.Init(loaded.Api());
            ASSERT_EQ(smart.TryPostLoad(), 0);
            std::map<int, int> counts;
            for (int mark : Marks(loaded.Tiles())) ++counts[mark];
            for (const auto& [mark, count] : counts) EXPECT_TRUE(mark > 0 && count % 3 == 0) << mark;
            EXPECT_TRUE(BoardSolver(loaded.Tiles(), BarMechDescriptor::SIZE).Solve().size() > 0)
                << "coef " << coef << " seed " << seed;
        }
    }
}

TEST_F(MarkGeneratorTest, SmartDealDrawsExactlyAsThePlainAlgorithm) {
    for (const auto& path : SampleLevelFiles()) {
        const std::string text = ReadSample(path);
        // The coefficients are set here and not read from the level, so both ends of the range are
        // compared as well as a middle value.
        for (float coef : {0.0f, 0.45f, 1.0f}) {
            for (int seed : {3, 2024}) {
                LoadedRound loaded(text, seed);
                ASSERT_EQ(loaded.code, 0) << path;
                ExpectSameDealAsReference<SmartShuffleHelper, ReferenceSmartDeal>(
                    loaded, seed, coef, path + " coef " + std::to_string(coef) + " seed " + std::to_string(seed));
            }
        }
    }
}

TEST_F(MarkGeneratorTest, SmartChoiceAmongHeldMarks) {
    LoadedRound loaded(ReadSample("tests/fixtures/levels/level_1_1.json"), 3);
    SmartShuffleHelper helper(0.5f);
    helper.Init(loaded.Api());
    auto& random = loaded.Api().Random();
    struct Case {
        std::vector<int> list;
        std::vector<int> allowed;
        // Whether the choice may use the randomizer. A needless draw would return the right mark
        // here yet shift every later choice of a deal.
        bool draws;
    };
    // The lists cover each length the helper treats apart, with and without a tie. In 6 1 6 1 2
    // both 6 and 1 occur twice, so either is allowed and a draw is due, while 2 must never come
    // out.
    const std::vector<Case> cases = {
        {{5}, {5}, false},
        {{4, 4}, {4}, false},
        {{4, 9}, {4, 9}, true},
        {{3, 8, 3}, {3}, false},
        {{8, 3, 3}, {3}, false},
        {{1, 2, 3}, {1, 2, 3}, true},
        {{6, 1, 6, 1, 2}, {6, 1}, true},
        {{2, 6, 6, 6, 1}, {6}, false},
    };
    for (const auto& c : cases) {
        const auto before = random.CurrentSeed();
        int chosen = helper.GetRandomMaxRepeatingItem(c.list);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), chosen), c.allowed.end());
        EXPECT_EQ(random.CurrentSeed() != before, c.draws);
    }
    M3Exception::ResetFirstErrorForTesting();
    EXPECT_THROW(helper.GetRandomMaxRepeatingItem({}), M3Exception);
}

// Only whole triples are asked of this helper; whether the board can be solved is not checked.
TEST_F(MarkGeneratorTest, RandomGeneratorDealsThePoolInWholeTriples) {
    LoadedRound loaded(ReadSample("tests/fixtures/levels/level_2_1.json"), 8);
    Unmark(loaded.Tiles());
    RandomShuffleHelper helper;
    helper.Init(loaded.Api());
    ASSERT_EQ(helper.TryPostLoad(), 0);
    std::map<int, int> counts;
    for (int mark : Marks(loaded.Tiles())) ++counts[mark];
    for (const auto& [mark, count] : counts) EXPECT_TRUE(mark > 0 && count % 3 == 0);
    // A generation type with no helper must raise an error and not fall back to some default.
    EXPECT_THROW(ShuffleMech::CreateShuffleHelper(static_cast<ShuffleMech::GenerationType>(7), 0), std::out_of_range);
}

}  // namespace
}  // namespace Quorlin::Engines::LevelTesting
