/*
 * Lists the fields of the gacha records by name and gives those that are looked up by id a key.
 * The few methods hold no state: they read the shared database at each call, so their answers
 * follow whatever it holds at that moment. A field that is added to a struct in the header has its
 * counterpart in the list here.
 */
#include "data/shops/GachaRecords.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_RECORD(GachaModel, GachaId, Name, Type, GachaTicketId, GachaHandles, DisplayPriority, BannerId, NewsLink,
            ShowcaseTopId, ShowcaseItems, ShowcaseItemDataSet, IsRateDisplayed, RateLink, IsTermDisplayed, StartAt,
            EndAt)
    .Key("GachaId");
bool GachaModel::IsUnlimitedTimeGacha() const {
    const DateTime threshold = Database::I().UnlimitedExpireAtThreshold();
    // A default threshold means that no mark has been set, and then no gacha counts as unlimited.
    // Without that test every end date would pass, since none lies before the default. The mark
    // itself counts as unlimited, because the comparison includes equality.
    return threshold != DateTime() && EndAt >= threshold;
}

VELK_RECORD(GachaHandleModel, GachaHandleId, GachaId, Name, Description, Group, ButtonName, CostType, Cost, LotCount,
            StampCount, PredeterminedResult, StartAt, EndAt)
    .Key("GachaHandleId");
VELK_RECORD(GachaTicketModel, GachaTicketId, Name, ImageId).Key("GachaTicketId");
VELK_RECORD(UserGachaTicketModel, UserId, UserGachaTicketId, GachaTicketId, ExpireAt, Count).Key("UserGachaTicketId");
VELK_RECORD(GachaAssetModel, Characters, WeaponModelIds, AccessoryIconIds, PromotionalMovieIds);
VELK_RECORD(GachaCharacterAssetModel, Character, PlayableCharacter);
VELK_RECORD(GachaShowcaseItemModel, Content, PromotionalMovieId);
VELK_RECORD(GachaShowcaseAccessoryModel, AccessoryId, Name, Rarity, MaxHp, MaxSp, MaxAttack, MaxPhysicalDefense,
            MaxMagicalDefense, PassiveSkills);
VELK_RECORD(GachaShowcaseCharacterModel, CharacterId, Name, Rarity, MountType, ElementalType, CharacterVoice,
            PromotionalMovieId);
VELK_RECORD(GachaShowcaseWeaponModel, WeaponId, Name, Rarity, WeaponType, MaxAttack, ElementalType1, MaxElementalPoint1,
            ElementalType2, MaxElementalPoint2, PassiveSkills, ModelId, ColorId, ShaderId);

// Looked up at each call and not remembered.
Ptr<GachaTicketModel> UserGachaTicketModel::GachaTicket() const {
    return Database::I().GachaTickets().FindByKey(GachaTicketId);
}

} // namespace Velk
