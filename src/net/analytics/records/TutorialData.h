/*
 * Declares the tutorial record and a subclass for each outcome that is reported. The subclass
 * chosen fixes type and status, and the caller adds the step.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/GameEventData.h"

namespace Quorlin::Game {

/// The family of tutorial records, table "tutorial".
class TutorialData : public GameEventData {
public:
    void Bind(Core::Fields& fields) override;

    // Public because the constructors do not take it; set it before the record is sent, or it
    // reports 0.
    std::uint32_t step = 0;

protected:
    TutorialData(std::string_view name, EBroadcastChannel mask, std::string_view type, std::string_view status);

    // Protected, so outside code picks a type and status by picking a subclass.
    std::string type;
    std::string status;
};

class StartTutorialData : public TutorialData {
public:
    StartTutorialData(std::string_view name, EBroadcastChannel mask);
};
class CompleteTutorialData : public TutorialData {
public:
    CompleteTutorialData(std::string_view name, EBroadcastChannel mask);
};
class FailTutorialData : public TutorialData {
public:
    FailTutorialData(std::string_view name, EBroadcastChannel mask);
};
class WatchindVideoTutorialData : public TutorialData {
public:
    WatchindVideoTutorialData(std::string_view name, EBroadcastChannel mask);
};
class SkipVideoTutorialData : public TutorialData {
public:
    SkipVideoTutorialData(std::string_view name, EBroadcastChannel mask);
};

}  // namespace Quorlin::Game
