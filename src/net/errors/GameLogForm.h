#pragma once

#include "net/errors/core/LogForm.h"

namespace Quorlin::Game {

/// The game's error report: the install id, the content library's version and both in-memory
/// logs join the document, read when it is sent.
class GameLogForm : public Core::Debugging::Logger::LogForm {
public:
    ErrorDicT ErrorDic() const override;
    TypeDicT TypeDic() const override;
};

}  // namespace Quorlin::Game
