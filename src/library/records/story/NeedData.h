#pragma once

#include <optional>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// A need record: its kind (1 is a quest chain) and the indexes it holds. No library kind holds
/// needs yet.
struct NeedData {
    struct QuestChainIndex {
        int index = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, index); }
    };
    struct Data {
        std::optional<std::vector<QuestChainIndex>> questChain;
        void Bind(Core::Fields& fields) { FIELDS(fields, questChain); }
    };

    int _id = 0;
    Data data;

    void Bind(Core::Fields& fields) {
        Core::Field(fields, "_id", _id);  // the stored key keeps its underscore
        FIELDS(fields, data);
    }

    /// The quest-chain indexes in order; empty when the list is absent.
    std::vector<int> MergeQuestChainIndexes() const;
};

/// The quest chains a set of needs asks for.
class Needs {
public:
    static constexpr int QUEST_CHAIN_ID_NEED = 1;

    std::vector<int> questChainIDs;

    explicit Needs(const std::vector<NeedData>& needs);
    bool IsEmptyNeeds() const { return questChainIDs.empty(); }
};

}  // namespace Quorlin::Game
