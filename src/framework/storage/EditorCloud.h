#pragma once

#include "framework/storage/BaseCloud.h"

namespace Quorlin::Core {

/// The cloud store of machines without one (the desktop): stores nothing, and answers every load
/// at once with the empty text.
class EditorCloud : public BaseCloud {
public:
    void Save(std::string_view uniqueName, std::string_view savedData) override;
    void Load(std::string_view uniqueName, OnRead onDone) override;
    void Remove(std::string_view uniqueName) override;
};

}  // namespace Quorlin::Core
