/*
 * Defines the numbered vocabularies that monster records, the dictionary and the skill upgrades
 * share. Several of them have gaps or do not start at 0, so code should go by the names and not
 * count on a continuous range.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(MonsterStatus, Normal = 0, Deleted = 1);

// There is no 5: the values go from PhysicalDefense at 4 straight to MagicalDefense at 6.
VELK_ENUM(MonsterTrainedStatusType, None = 0, Random = 1, HP = 2, Attack = 3, PhysicalDefense = 4, MagicalDefense = 6,
          Element = 7, SP = 8);

VELK_ENUM(MonsterCategory, Normal = 0, Rare = 1);

VELK_ENUM(MonsterSpecies, None = 0, Punin = 1, Goblin = 2, Huwamimi = 3, Volk = 4, Mushru = 5, Golem = 6, Pix = 7,
          Ele = 8, Mananium = 9, Chate = 10, Flolo = 11, Guruda = 12, TheFanatic = 13, Wyrm = 14, Bugreus = 15,
          Taimai = 16, Gnome = 17, Zeele = 18, Kicklle = 19);

VELK_ENUM(MonsterVoiceCategory, None = 0, SmallDragon = 1, Dragon = 2, BigDragon = 3, Cute = 4, Carrac = 5, Bird = 6,
          Bird2 = 7, EvilInsect = 8, Insect = 9, Beast = 10, EvilBeast = 11, Frog = 12, Machine = 13, Golem = 14,
          Lion = 15, Flower1 = 16, Flower2 = 17, Sheep = 18, Sea = 19, Fox = 20, Mystery1 = 21, Mystery2 = 22,
          Mystery3 = 23, Dog = 24, Rat = 25);

VELK_ENUM(MonsterStatusConstantType, HitPoint = 0, ElementalPoint = 1, OtherStatus = 2, SkillPoint = 3);

// The New states sit beside their seen counterparts, so a numeric comparison does not separate new
// entries from old ones; 1 and 3 are new, 2 and 4 are not.
VELK_ENUM(MonsterIndexStatus, Unidentified = 0, NewIdentified = 1, Identified = 2, NewObtained = 3, Obtained = 4);

// Starts at 1, so a value-initialised field holds 0, which matches no role.
VELK_ENUM(OptionMonsterRole, Attacker = 1, Tanker = 2, Healer = 3, Buffer = 4, Debuffer = 5);

VELK_ENUM(DeformedHeroineIconType, Reserve1 = 1, Reserve2 = 2, Reserve3 = 3, Reserve4 = 4, Reserve5 = 5, Reserve6 = 6,
          Reserve7 = 7, Reserve8 = 8, ReserveTempLocked = 100);

VELK_ENUM(MonsterReceiveType, Drop = 0, Breed = 1, ExBreed = 2);

VELK_ENUM(StatusBonusRatioEvaluation, None = 0, Good = 1, Nice = 2, Great = 3, Excellent = 4);

// The numbers 12 and 15 to 20 are unused.
VELK_ENUM(OptionMonsterSkillUpgradeCategory, AdditionalEffect1Value = 1, AdditionalEffect2Value = 2,
          AdditionalEffect3Value = 3, AttackPower = 4, ElementalPower1 = 5, ElementalPower2 = 6, ElementalPower3 = 7,
          BreakPoint = 8, Charge = 9, CoolTime = 10, Attack = 11, Element = 13, VanishWaitTime = 14,
          AdditionalEffect1Duration = 21, AdditionalEffect2Duration = 22, AdditionalEffect3Duration = 23);

} // namespace Velk
