/*
 * Builds tutorial records that differ only in the type and status their subclasses pass to the
 * base constructor. The step is not a constructor argument and stays 0 until the caller sets it.
 */
#include "net/analytics/records/TutorialData.h"

namespace Quorlin::Game {

TutorialData::TutorialData(std::string_view name, EBroadcastChannel mask, std::string_view tutorialType,
                           std::string_view tutorialStatus)
    : GameEventData(name, mask), type(tutorialType), status(tutorialStatus) {
    TableName = "tutorial";
}

void TutorialData::Bind(Core::Fields& fields) {
    // Binds the inherited fields before the three of this class.
    GameEventData::Bind(fields);
    FIELDS(fields, type, status, step);
}

StartTutorialData::StartTutorialData(std::string_view name, EBroadcastChannel mask)
    : TutorialData(name, mask, "tutorial", "start") {}
CompleteTutorialData::CompleteTutorialData(std::string_view name, EBroadcastChannel mask)
    : TutorialData(name, mask, "tutorial", "complete") {}
FailTutorialData::FailTutorialData(std::string_view name, EBroadcastChannel mask)
    : TutorialData(name, mask, "tutorial", "fail") {}
// The video records use the type "video" with "watched" or "skipped", in the same table as the
// tutorial steps.
WatchindVideoTutorialData::WatchindVideoTutorialData(std::string_view name, EBroadcastChannel mask)
    : TutorialData(name, mask, "video", "watched") {}
SkipVideoTutorialData::SkipVideoTutorialData(std::string_view name, EBroadcastChannel mask)
    : TutorialData(name, mask, "video", "skipped") {}

}  // namespace Quorlin::Game
