#pragma once

#include "data/RecordsFwd.h"
#include "data/record/Model.h"

namespace Velk {

/// A party of up to three units.
struct UserPartyModel final : Model {
    WireString UserId;
    WireString UserPartyId;
    int32_t No = 0;
    WireString Name;

    /// Sorted by `No`.
    std::vector<Ptr<UserPartyUnitModel>> PartyUnitModelList() const;
    std::vector<Ptr<UserPartyUnitModel>> GetPartyUnitList() const { return PartyUnitModelList(); }

    /// Only the units whose character is in the registry.
    std::vector<Ptr<UserPartyUnitModel>> GetExistCharaPartyUnitList() const;
    int32_t GetUnitCount() const;
    Ptr<UserPartyUnitModel> GetPartyUnitByNo(int32_t no) const;

    /// All parties share one number, kept in the preferences. When that unit has no character, the last that has one
    /// stands in.
    int32_t CurrentUnitNo() const;
    void SetCurrentUnitNo(int32_t no);
};

/// Parties together with their units.
struct UserPartyDataSetModel final : Model {
    WireArray<Ptr<UserPartyModel>> UserParties;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
    Ptr<CurrentPartyActionDataSetModel> CurrentPartyActionDataSet;
};

} // namespace Velk
