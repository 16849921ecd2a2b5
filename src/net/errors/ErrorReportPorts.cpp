/*
 * Holds the shared port that supplies error-report state, with default values when unset.
 */
#include "net/errors/ErrorReportPorts.h"

namespace Quorlin::Game {

Core::Shared<IErrorReportStatePort> ErrorReportPorts::State;

ErrorReportState ErrorReportPorts::Read() { return State ? State->Read() : ErrorReportState{}; }

void ErrorReportPorts::Reset() { State.Reset(); }

}  // namespace Quorlin::Game
