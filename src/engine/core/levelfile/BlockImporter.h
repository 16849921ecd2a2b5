#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/fields/Json.h"
#include "engine/core/grid/GridRect.h"
#include "engine/core/level/IBaseLevelImporter.h"

namespace Quorlin::Engines {

/// The common part of the block importers: the block's data object of class T and the
/// level's board area. The concrete importer adds its mech's typed interface.
template <class T>
class BlockImporter : public IBlockImporter {
public:
    int RelatedMechId() const override { return _relatedMechId; }

    void LoadSourceJsonText(const std::string& text) override {
        auto data = Core::MakeShared<T>();
        std::string error;
        if (!Core::Json::FromJson(text, *data, &error)) throw Core::JsonError("block data: " + error);
        _sourceData = data;
    }
    void LoadSourceBackup(const Core::Shared<IBlockData>& data) override {
        auto typed = std::dynamic_pointer_cast<T>(data.Std());
        if (!typed) throw std::bad_cast();
        _sourceData = Core::Shared<T>(std::move(typed));
    }
    void LoadBoardArea(const GridRect& area) override { _boardArea = area; }
    std::vector<Core::Shared<IBlockImporter>> EnumerateAdditionalImporters(IBaseLevelImporter&) override { return {}; }
    void Dispose() override {
        _sourceData.Reset();
        _boardArea = GridRect::ZERO;
    }

protected:
    explicit BlockImporter(int relatedMechId) : _relatedMechId(relatedMechId) {}

    /// The block's data; reading a disposed importer throws Core::NullRefError.
    const T& Data() const { return *_sourceData; }

    Core::Shared<T> _sourceData;
    GridRect _boardArea{};

private:
    int _relatedMechId;
};

/// The data object of one block version: its version is the number N of the class.
template <int N>
class VersionedBlockData : public IBlockData {
public:
    int Version() const override { return N; }
    int GetMinRequiredVersion() const override { return N; }
};

}  // namespace Quorlin::Engines
