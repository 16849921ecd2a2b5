#pragma once

#include <string>

#include "base/Ref.h"
#include "library/core/frame/BaseLibraryOf.h"
#include "library/core/frame/LibraryError.h"

namespace Quorlin::Game {

/// A library of one record of the data set (the control record, the UI texts).
template <class T, class TData>
class BaseSingleDataLibrary : public BaseLibraryOf<T> {
public:
    explicit BaseSingleDataLibrary(std::string name) : BaseLibraryOf<T>(std::move(name)) {}

    /// The record, or empty before a load and after a clear.
    const Core::Shared<TData>& Data() const { return _data; }

    /// Judges a record before it is accepted; libraries that validate override this.
    virtual bool TestDataIsValid(TData& data) {
        (void)data;
        throw LibraryError("library '" + this->Name() + "' does not implement validation");
    }

protected:
    void PerformLoadRawData(const LibraryRawData& raw) override {
        _data = Checked(raw);
        _data->PostLoad();
    }
    void PerformReloadRawData(const LibraryRawData& raw) override { _data = Checked(raw); }
    void PerformRawDataClear() override { _data.Reset(); }
    bool PerformTestDataValidity(const LibraryRawData& raw) override { return TestDataIsValid(*Checked(raw)); }

private:
    static Core::Shared<TData> Checked(const LibraryRawData& raw) {
        auto* record = raw.As<Core::Shared<TData>>();
        if (!record || !*record) throw LibraryError("invalid data type!");
        return *record;
    }

    Core::Shared<TData> _data;
};

}  // namespace Quorlin::Game
