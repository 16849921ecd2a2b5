#include "library/core/LocaleLibData.h"

namespace Quorlin::Game {

// The texts are hundreds of strings: their construction, copies, destruction and reading are
// compiled here once instead of in every source that holds a LocaleLibData.
LocaleLibData::LocaleLibData() = default;
LocaleLibData::LocaleLibData(const LocaleLibData&) = default;
LocaleLibData::LocaleLibData(LocaleLibData&&) noexcept = default;
LocaleLibData& LocaleLibData::operator=(const LocaleLibData&) = default;
LocaleLibData& LocaleLibData::operator=(LocaleLibData&&) noexcept = default;
LocaleLibData::~LocaleLibData() = default;

void LocaleLibData::Bind(Core::Fields& fields) { FIELDS(fields, windows, panels, overlays, popup, tutorial, shared); }

}  // namespace Quorlin::Game
