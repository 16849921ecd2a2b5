#pragma once

#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

namespace Save {
class PlayerData;
}

/// The base of every feature controller of the player: built over the save document, it keeps
/// its own sub-records and reports every change it makes to them.
class PlayerSubcontroller : public Core::Object {
public:
    /// Takes the controller's sub-records from the document (also after it was replaced).
    virtual void ReloadData(const Shared<Save::PlayerData>& data) = 0;
    virtual void Clear() = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;

    /// Raised after each change of the controller's part of the document.
    Core::Event<> OnInternalDataChanged;

protected:
    /// Raises the change event, then marks the document as differing from the server's copy.
    void DispatchInternalDataChanged();
};

}  // namespace Quorlin::Game
