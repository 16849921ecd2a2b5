#pragma once

#include "library/core/ControlClient.h"
#include "library/core/frame/BaseLibData.h"

namespace Quorlin::Game {

/// The control record: the one record of the data set's field `control`.
class ControlLibData : public BaseLibData {
public:
    ControlClient client;

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
