/*
 * Declares the dictionary entries and the tests on their status. Mount and option entries wrap a
 * common MonsterThumbnailModel and add the values by which lists are sorted and filtered, exposed
 * through the IHas interfaces. Their status comes from the wrapped thumbnail, so it is not stored
 * a second time.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// What the dictionary state of a monster lets the screens show.
namespace MonsterIndexStatusExtensions {
// Unidentified, identified and obtained exclude one another, and each of the five states falls
// into exactly one of them.
constexpr bool IsUnidentified(MonsterIndexStatus status) {
    return status == MonsterIndexStatus::Unidentified;
}
/// Met but not owned.
constexpr bool IsIdentified(MonsterIndexStatus status) {
    // Covers both the new and the seen form, so a change from NewIdentified to Identified leaves
    // the result the same.
    return status == MonsterIndexStatus::NewIdentified || status == MonsterIndexStatus::Identified;
}
// An obtained monster is not also identified: code that wants every monster met must test both.
constexpr bool IsObtained(MonsterIndexStatus status) {
    return status == MonsterIndexStatus::NewObtained || status == MonsterIndexStatus::Obtained;
}
/// Changed since the player last looked.
constexpr bool IsNew(MonsterIndexStatus status) {
    // Cuts across the other groups: NewObtained is both obtained and new, while Obtained is only
    // obtained.
    return status == MonsterIndexStatus::NewIdentified || status == MonsterIndexStatus::NewObtained;
}
} // namespace MonsterIndexStatusExtensions

/// A monster as the dictionary lists it.
struct MonsterThumbnailModel final : Model, IHasNameSortStrategyValue, IHasMonsterIndexStatus {
    int32_t MonsterId = 0;
    WireString Name;
    int32_t IconId = 0;
    // The type is written with its namespace because the field has the same name and hides it
    // inside this struct.
    Velk::MonsterIndexStatus MonsterIndexStatus{};
    int32_t MonsterModelId = 0;

    std::string GetName() const override { return Name; }
    Velk::MonsterIndexStatus GetMonsterIndexStatus() const override { return MonsterIndexStatus; }
};

/// A mount monster as the dictionary and the family tree list it.
struct MountMonsterThumbnailModel final : Model,
                                          IHasMonsterIndexStatus,
                                          IHasSortFilterTargetModel,
                                          IHasMonsterIndexNoSortStrategyValue,
                                          IHasMountType,
                                          IHasGrade,
                                          IHasElementalType,
                                          IHasRarity {
    int32_t IndexNo = 0;
    int64_t MountMonsterId = 0;
    Velk::Rarity Rarity{};
    Velk::ElementalType ElementalType{};
    Velk::MountType MountType{};
    int32_t Grade = 0;
    // May be null, which GetMonsterIndexStatus reports as Unidentified. Code that reads the name
    // or icon through it must check first.
    Ptr<MonsterThumbnailModel> MonsterThumbnail;

    MonsterIndexStatus GetMonsterIndexStatus() const override;
    // Gives sorting and filtering code the shared thumbnail, so the mount-specific values have to
    // be read through the other interfaces.
    Ptr<Object> GetModel() const override;
    int32_t GetMonsterIndexNo() const override { return IndexNo; }
    Velk::MountType GetMountType() const override { return MountType; }
    int32_t GetGrade() const override { return Grade; }
    Velk::ElementalType GetElementalType() const override { return ElementalType; }
    Velk::Rarity GetRarity() const override { return Rarity; }
};

/// An option monster as the dictionary lists it.
struct OptionMonsterThumbnailModel final : Model,
                                           IHasMonsterIndexStatus,
                                           IHasSortFilterTargetModel,
                                           IHasMonsterIndexNoSortStrategyValue,
                                           IHasOptionMonsterRole,
                                           IHasElementalType {
    int32_t IndexNo = 0;
    int64_t OptionMonsterId = 0;
    Velk::ElementalType ElementalType{};
    Velk::OptionMonsterRole OptionMonsterRole{};
    // Null has the same meaning as in the mount entry.
    Ptr<MonsterThumbnailModel> MonsterThumbnail;

    MonsterIndexStatus GetMonsterIndexStatus() const override;
    Ptr<Object> GetModel() const override;
    int32_t GetMonsterIndexNo() const override { return IndexNo; }
    Velk::OptionMonsterRole GetOptionMonsterRole() const override { return OptionMonsterRole; }
    Velk::ElementalType GetElementalType() const override { return ElementalType; }
};

/// A text of the dictionary.
struct MonsterDescriptionModel final : Model {
    WireString Text;
    // Starts out as 0, which is not a named icon, since the enum begins at 1.
    DeformedHeroineIconType IconType{};
    bool IsLocked = false;
};

} // namespace Velk
