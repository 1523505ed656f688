/*
 * Describes what a gacha screen needs: the gacha with its draw buttons and featured prizes, the
 * tickets that pay for draws, and the assets to load beforehand. A gacha holds its buttons and
 * showcase items as nested records, while tickets are joined by id through the database. The
 * showcase structs for accessories, characters and weapons stand apart from each other and share
 * only passive skills and enums. Numbers start at zero, so a field that was not filled reads as
 * zero and not as garbage.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "data/shops/ShopEnums.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A gacha that is open.
struct GachaModel final : Model {
    int32_t GachaId = 0;
    WireString Name;
    GachaType Type{};
    int32_t GachaTicketId = 0;
    // Nested records; each handle also repeats the id of its gacha in its own `GachaId`.
    WireArray<Ptr<GachaHandleModel>> GachaHandles;
    int32_t DisplayPriority = 0;
    int32_t BannerId = 0;
    WireString NewsLink;
    int32_t ShowcaseTopId = 0;
    WireArray<Ptr<GachaShowcaseItemModel>> ShowcaseItems;
    Ptr<UserGeneralItemDataSetModel> ShowcaseItemDataSet;
    bool IsRateDisplayed = false;
    WireString RateLink;
    bool IsTermDisplayed = false;
    DateTime StartAt;
    // Compared with the database's threshold to tell whether the gacha has an end at all.
    DateTime EndAt;

    /// Ends at or beyond the boot data's mark for "no end", so it has no end to show.
    bool IsUnlimitedTimeGacha() const;
};

/// A draw button. Those of one `Group` are shown together.
struct GachaHandleModel final : Model {
    int32_t GachaHandleId = 0;
    int32_t GachaId = 0;
    WireString Name;
    WireString Description;
    int32_t Group = 0;
    WireString ButtonName;
    GachaCostType CostType{};
    // Counted in whatever `CostType` names, so the two must be read together: 10 with `Ticket` is
    // not 10 with `Gold`.
    int32_t Cost = 0;
    int32_t LotCount = 0;
    int32_t StampCount = 0;
    WireString PredeterminedResult;
    DateTime StartAt;
    DateTime EndAt;
};

struct GachaTicketModel final : Model {
    int32_t GachaTicketId = 0;
    WireString Name;
    int32_t ImageId = 0;
};

/// Tickets that the user holds, and when they expire.
struct UserGachaTicketModel final : Model {
    WireString UserId;
    // Identifies this holding and is the record's key. `GachaTicketId` below names the kind of
    // ticket, so several holdings, each with its own expiry, can share one kind.
    WireString UserGachaTicketId;
    int32_t GachaTicketId = 0;
    DateTime ExpireAt;
    int32_t Count = 0;

    // The master record for `GachaTicketId`, which has the name and image that this record lacks.
    Ptr<GachaTicketModel> GachaTicket() const;
};

/// What to load before a gacha is shown.
struct GachaAssetModel final : Model {
    WireArray<Ptr<GachaCharacterAssetModel>> Characters;
    WireArray<int32_t> WeaponModelIds;
    WireArray<int32_t> AccessoryIconIds;
    WireArray<WireString> PromotionalMovieIds;
};

// Carries both records whole, whereas the weapons and accessories of the asset list are plain ids.
struct GachaCharacterAssetModel final : Model {
    Ptr<CharacterModel> Character;
    Ptr<PlayableCharacterModel> PlayableCharacter;
};

/// A featured prize.
struct GachaShowcaseItemModel final : Model {
    Ptr<UserGeneralItemModel> Content;
    WireString PromotionalMovieId;
};

struct GachaShowcaseAccessoryModel final : Model {
    int64_t AccessoryId = 0;
    WireString Name;
    // The type is qualified because the field has the same name and would otherwise hide it within
    // the struct.
    Velk::Rarity Rarity{};
    int32_t MaxHp = 0;
    int32_t MaxSp = 0;
    int32_t MaxAttack = 0;
    int32_t MaxPhysicalDefense = 0;
    int32_t MaxMagicalDefense = 0;
    WireArray<Ptr<PassiveSkillModel>> PassiveSkills;
};

struct GachaShowcaseCharacterModel final : Model {
    int32_t CharacterId = 0;
    WireString Name;
    Velk::Rarity Rarity{};
    Velk::MountType MountType{};
    Velk::ElementalType ElementalType{};
    WireString CharacterVoice;
    WireString PromotionalMovieId;
};

struct GachaShowcaseWeaponModel final : Model {
    int32_t WeaponId = 0;
    WireString Name;
    Velk::Rarity Rarity{};
    Velk::WeaponType WeaponType{};
    int32_t MaxAttack = 0;
    // No qualifier is needed here, as the numbered field names do not hide the type. Each element
    // goes with the points of the same number.
    ElementalType ElementalType1{};
    int32_t MaxElementalPoint1 = 0;
    ElementalType ElementalType2{};
    int32_t MaxElementalPoint2 = 0;
    WireArray<Ptr<PassiveSkillModel>> PassiveSkills;
    int32_t ModelId = 0;
    int32_t ColorId = 0;
    int32_t ShaderId = 0;
};

} // namespace Velk
