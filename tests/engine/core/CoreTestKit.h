/*
 * Gives the core tests a minimal engine whose parts do as little as the base classes allow. The
 * registry makes the board, the api and the mechs; probes write their life cycle to a shared
 * journal and call hooks that a test has set. Much of this is static state, because tests set it
 * before the objects that read it exist. CoreFixture clears it around each test, and a fixture
 * that overrides SetUp must call the base first.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/core/BaseM3.h"
#include "engine/core/M3Exception.h"
#include "engine/core/board/BaseBoardCell.h"
#include "engine/core/board/BaseBoardMech.h"
#include "engine/core/board/BaseTile.h"
#include "engine/core/board/TileVariant.h"
#include "engine/core/input/BaseInputMech.h"
#include "engine/core/input/IInputActionFactory.h"
#include "engine/core/level/BaseLevel.h"
#include "engine/core/mech/BaseMechApiT.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/core/replay/BaseReplay.h"
#include "engine/core/round/BaseLevelRoundT.h"

// A small engine of its own for testing the core: a registry with a board of plain cells, an
// input mech and a probe mech whose behaviour each test sets.
namespace Quorlin::Engines::CoreTest {

// Piece and Cell name each other as template arguments, so one has to be declared ahead.
class Cell;
class Piece : public BaseTileT<Piece, Cell> {
public:
    Core::Shared<BaseTileState> CreateState() override { return Core::MakeShared<BaseTileState>(); }

protected:
    void PerformSaveState(BaseTileState&) override {}
    void PerformLoadState(const BaseTileState&) override {}
};

class Cell : public BaseBoardCellT<Cell, Piece> {
protected:
    void PerformSaveState(BaseBoardCellState&) override {}
    void PerformLoadState(const BaseBoardCellState&) override {}
};

class Board : public BaseBoardMechT<Cell, Piece> {
public:
    Core::Shared<BaseBoardCellState> CreateCellState() const override { return Core::MakeShared<BaseBoardCellState>(); }

protected:
    // The position is not needed here; the cells still know theirs once the board is loaded.
    Core::Shared<Cell> CreateCell(GridCell) override { return Core::MakeShared<Cell>(); }
};

class Api : public BaseMechApiT<Cell, Piece> {
protected:
    Core::Shared<BaseMechApiState> PerformCreateState() override { return Core::MakeShared<BaseMechApiState>(); }
    void PerformSaveState(BaseMechApiState&) override {}
    void PerformLoadState(const BaseMechApiState&) override {}
};

class Round : public BaseLevelRoundT<Cell, Piece> {
protected:
    Core::Shared<BaseLevelRoundState> PerformCreateState() override { return Core::MakeShared<BaseLevelRoundState>(); }
    // The round itself refuses no snapshot in either direction; the switch for them is the
    // registry's statesSupported.
    bool SaveStateAllowed() const override { return true; }
    void PerformSaveState(BaseLevelRoundState&) override {}
    bool LoadStateAllowed() const override { return true; }
    void PerformLoadState(const BaseLevelRoundState&) override {}
};

/// An action that runs a given function when executed; its result is the function's.
class CallAction : public BaseInputAction {
public:
    explicit CallAction(std::function<bool()> run) : BaseInputAction(1), _run(std::move(run)) {}
    bool Run() const { return _run(); }
    std::string PerformToString() const override { return "call"; }
    // The function is not written and can't be read back, so this action does not survive being
    // stored in a replay.
    void WriteParamsWithWriter(BaseReplayDataWriter&) const override {}
    void ReadParamsWithReader(BaseReplayDataReader&) override {}

private:
    std::function<bool()> _run;
};

class InputProbe : public BaseInputMech<Api> {
protected:
    bool TryPerformExecuteAction(const BaseInputAction& action) override {
        // Takes nothing but a CallAction; the cast to a reference throws std::bad_cast on another
        // action. The function's result becomes the result of the execution.
        return dynamic_cast<const CallAction&>(action).Run();
    }
};

/// Records what happens to it; its post-load answers and hooks are set per test.
class Probe : public BaseMechT<Api>, public IUpdatableMech {
public:
    void Init(const Core::Shared<BaseMechDescriptor>& descriptor, BaseMechApi& mechApi) override {
        // Must come before the hook, which may ask for the probe's name or its api.
        BaseMechT<Api>::Init(descriptor, mechApi);
        // The hook is shared by both probes, so a test that wants to treat them differently has to
        // tell them apart by name or id.
        if (setUp) setUp(*this);
    }
    void Load(BaseLevel&) override { Record("load"); }
    // With no function set the answer is 0, which lets the load go on.
    int TryPostLoad(BaseLevel&) override { return postLoadResult ? postLoadResult() : 0; }
    int StartOrder() const override { return startOrder; }
    void Start() override {
        // Recorded ahead of the hook, so the journal shows the start before anything the hook
        // adds.
        Record("start");
        if (onStart) onStart(*this);
    }
    void Dispose() override { Record("dispose"); }
    void Update(int deltaTime) override {
        // With 100 passed and a step of 20, probe-a writes "probe-a step 100+20". The passed time
        // is read at the moment of the update.
        Record("step " + std::to_string(api->LevelRoundPassedTime()) + "+" + std::to_string(deltaTime));
        if (onStep) onStep(*this);
    }
    void Record(const std::string& what) { Journal().push_back(Name() + " " + what); }
    Api& GetApi() { return *api; }

    // One journal for all probes, so the order between two mechs can be checked. It outlives the
    // probes, which lets a test read their "dispose" lines.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    /// Applied to every probe once it knows its id.
    static inline std::function<void(Probe&)> setUp;

    // The hooks and the start order belong to one probe, and are usually given to it from setUp,
    // since the engine creates the probes itself.
    std::function<int()> postLoadResult;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onStep;
    int startOrder = 0;
};

class InputDescriptor : public BaseMechDescriptor {
public:
    int Id() const override { return 10; }
    std::string Name() const override { return "input"; }
    Core::Shared<BaseMech> CreateMech() const override { return Core::MakeShared<InputProbe>(); }
    // Included in every level but without data to import, so the level text needs no block for
    // this mech. ProbeDescriptor does the same.
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override {
        return Engines::InLevelIncludingPolicy::Always;
    }
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override {
        return Engines::LevelDataImportingPolicy::Never;
    }
};

// Id and name are parameters, so one class serves for both probes and also for a descriptor that
// clashes with another id on purpose.
class ProbeDescriptor : public BaseMechDescriptor {
public:
    ProbeDescriptor(int id, std::string name) : _id(id), _name(std::move(name)) {}
    int Id() const override { return _id; }
    std::string Name() const override { return _name; }
    Core::Shared<BaseMech> CreateMech() const override { return Core::MakeShared<Probe>(); }
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override {
        return Engines::InLevelIncludingPolicy::Always;
    }
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override {
        return Engines::LevelDataImportingPolicy::Never;
    }

private:
    int _id;
    std::string _name;
};

class TestReplay : public BaseReplay {
public:
    void PerformImportDataFromLevel(BaseLevel&) override {}
    void PerformExportDataToLevel(BaseLevel&) override {}
    void PerformClear() override {}
    void PerformWriteDebugInfo(std::vector<std::string>&) const override {}
};

/// Writes a replay as its seed and action count, or a text set by the test.
class TestEncoder : public BaseReplayEncoder {
public:
    std::string EncodeReplay(BaseReplay& replay) override {
        // A text set by the test wins. Otherwise a replay with seed 7 and two logged actions
        // becomes "7:2".
        if (!text.empty()) return text;
        return std::to_string(replay.randomSeed) + ":" + std::to_string(replay.inputActionLogItems.size());
    }
    static inline std::string text;
};

class Registry : public BaseM3 {
public:
    const std::string& ProjectName() const override { return _projectName; }
    const std::string& ProjectNameCode() const override { return _projectCode; }
    int Version() const override { return 3; }
    int MinorVersion() const override { return 1; }
    std::vector<ColorDescriptor> EnumerateColorDescriptors() const override { return colors; }
    std::vector<Core::Shared<BaseMechDescriptor>> EnumerateMechDescriptors() const override {
        // Two probes of the same class make it possible to see the order in which the engine
        // treats its mechs.
        return {Core::MakeShared<InputDescriptor>(), Core::MakeShared<ProbeDescriptor>(20, "probe-a"),
                Core::MakeShared<ProbeDescriptor>(21, "probe-b")};
    }
    Core::Shared<BaseMechApi> CreateMechApi() const override { return Core::MakeShared<Api>(); }
    Core::Shared<BaseBoardMech> CreateBoardMech() const override { return Core::MakeShared<Board>(); }
    Core::Shared<BaseReplay> CreateReplay() const override { return Core::MakeShared<TestReplay>(); }
    // There is no factory for input actions and, below, no decoder, so this engine can write a
    // replay but not read one back.
    Core::Shared<IInputActionFactory> CreateInputActionFactory() const override { return nullptr; }
    Core::Shared<BaseReplayEncoder> CreateReplayEncoder() const override { return Core::MakeShared<TestEncoder>(); }
    Core::Shared<BaseReplayDecoder> CreateReplayDecoder() const override { return nullptr; }
    // Read on each call, so a test may still switch it on after the registry has been created.
    bool RoundStatesSupported() const override { return statesSupported; }

    static inline std::vector<ColorDescriptor> colors;
    static inline bool statesSupported = false;

private:
    std::string _projectName = "lumora";
    std::string _projectCode = "TST";
};

/// A fresh registry, a cleared journal and a first engine error still to come, per test.
class CoreFixture : public ::testing::Test {
public:
    // Public and static, so that a test without the fixture can call it too.
    static void Reset() {
        BaseM3::ResetInstanceForTesting();
        M3Exception::ResetFirstErrorForTesting();
        M3Exception::currentLevelInfo.clear();
        M3Exception::currentLevelRound.Reset();
        Probe::Journal().clear();
        // A hook may capture locals of the test that set it, so it must not stay for the next one.
        Probe::setUp = nullptr;
        Registry::colors.clear();
        Registry::statesSupported = false;
        TestEncoder::text.clear();
    }

protected:
    void SetUp() override {
        // The instance has to be cleared before Create, which refuses a second registry.
        Reset();
        registry = BaseM3::Create<Registry>();
    }
    // Resets again at the end, so that neither the instance nor the hooks reach tests of other
    // suites in the same program.
    void TearDown() override { Reset(); }

    /// A level whose board is `rowCount` x `colCount` with every cell enabled.
    static Core::Shared<BaseLevel> MakeLevel(int rowCount, int colCount, int seed = 1);

    // Keeps the registry alive by itself: after a test resets the instance, this still points to
    // the old one.
    Core::Shared<Registry> registry;
};

}  // namespace Quorlin::Engines::CoreTest
