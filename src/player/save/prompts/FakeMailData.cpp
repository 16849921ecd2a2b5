/*
 * Binds the generated letters and their generation time to the save fields, and copies them
 * between records.
 */
#include "player/save/prompts/FakeMailData.h"

#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void FakeMailInfo::Bind(Core::Fields& fields) { FIELDS(fields, fakeMailLibItemId, platformLibItemId, userId); }

void FakeMailData::Bind(Core::Fields& fields) {
    FIELDS(fields, lastGenerateTime);
    RecordList(fields, "fakeMailInfo", fakeMailInfo);
}

void FakeMailData::CopyFrom(const FakeMailData& source) {
    if (&source == this) return;
    lastGenerateTime = source.lastGenerateTime;
    // Cloned, since copying the handles would make both records share the same letters.
    fakeMailInfo = CloneList(source.fakeMailInfo);
}

}  // namespace Quorlin::Game::Save
