#pragma once

#include "data/GameEnums.h"
#include "engine/math/Vector3.h"

namespace Velk {

class Character;
class ISkillModel;

// What the player control asks of the character, its status and the map, in one place.

/// The character's status has the SP that the skill consumes.
bool CanPaySkillSp(const Character& character, const ISkillModel& skill);
/// The character rides a mount monster.
bool IsMounted(const Character& character);
/// The current map is a town (the farm counts as none for the step).
bool IsTownMap();
bool IsFarmMap();
/// Plays the skill on the character.
void PlaySkill(Character& character, const Ptr<ISkillModel>& skill, bool lookToTarget, bool immediate, int index,
               double startTime, std::function<void()> onComplete);
/// Whether the character's object-interaction module is on and an object is ready; with `interact`, interacts.
bool InteractWithReadyObject(Character& character, bool floorWarpOnly, bool exceptFloorWarp, bool interact);

} // namespace Velk

namespace Velk {

class Step;
struct HitProcessInfo;

/// Makes the step the character's forced root-motion handler; none unsets it.
void SetForcedRootMotion(Character& character, Step* step);
/// The skill of the attack that the character is playing; none.
Ptr<ISkillModel> NowAttackSkillOf(const Character& character);
/// The clip time of the character's main animation player, from which a follow-up may start.
double CurrentAnimationTime(const Character& character);
/// Marks the damage of the hit as a just-step attack's.
void MarkJustStepAttack(const HitProcessInfo& hit);

} // namespace Velk

namespace Velk {

/// The character is blown away, falling, less than `seconds` into the fall.
bool IsFallingEarly(const Character& character, float seconds);
void SwitchOffBlow(Character& character);

} // namespace Velk

namespace Velk {

/// The hit was guarded, or only shrank damage.
bool IsGuardedOrShrinkOnly(const HitProcessInfo& hit);
/// The damage value of the hit.
int DamageValueOf(const HitProcessInfo& hit);

} // namespace Velk

namespace Velk {

// What the unit change asks of the character and the enemies.

/// The character's renderer transparency: 1 opaque, 0 gone.
void SetTransparency(Character& character, float alpha);
/// Receiving push-back and the push-back capsule.
void SetPushBack(Character& character, bool receive, bool capsule);
/// Adds or removes the change invincibility count.
void SetChangeInvincible(Character& character, bool on);
/// Every living enemy searches its target again.
void EnemiesSearchAgain();
/// Aborts the character's long-tap skill while it is kept or on.
void AbortLongTapSkill(Character& character);
void ResetGroundingSlope(Character& character);
/// The character leaves every interactive object it is inside.
void LeaveInteractiveObjects(Character& character);
/// The invincibility effect of a party change, granted by the character itself.
void GrantChangeInvincible(Character& character, int duration);
/// Adds SP to the character's status.
void AddSp(Character& character, int sp);

} // namespace Velk

namespace Velk {

class PlayerUnit;

/// Registers or drops the unit's characters as friends of the character registry.
void AddFriendCharacters(const PlayerUnit& unit);
void RemoveFriendCharacters(const PlayerUnit& unit);
/// Places the character's physics body at the position.
void PlaceBody(Character& character, Vector3 position);
/// Switches the character's death module off.
void EndDeath(Character& character);
/// The last enemy that hit the character, by the death module; 0 without one.
int64_t LastAttackEnemyIdOf(const Character& character);
/// The use count of a companion's main skill goes back to zero.
void ResetMainSkillUseCount(Character& companion);

} // namespace Velk

namespace Velk {

/// Tells the companion's controller its owner player and unit number.
void SetCompanionOwner(Character& companion, const Handle<Character>& player, int32_t unitNo);
/// The companion's AI warps back to its player.
void WarpCompanionToPlayer(Character& companion);
/// The companion vanishes through its controller, without the effect.
void VanishCompanion(Character& companion);

} // namespace Velk

namespace Velk {

class PassiveSkill;
class PlayerUnit;
class PlayerUnitAbility;
struct UnitAdditionalDataModel;
struct UserPartyUnitModel;

/// The passive skills that the entry makes available to the slot's mount monster, weapon and accessories, each
/// model once, made for the player.
void CreatePassiveSkills(const UserPartyUnitModel& unit, const UnitAdditionalDataModel& entry,
                         const Handle<Character>& player, const Ptr<PlayerUnitAbility>& ownerUnit,
                         std::vector<Ptr<PassiveSkill>>& skills);
void NotifyUnitChange(const std::vector<Ptr<PassiveSkill>>& skills, const Ptr<PlayerUnit>& currentUnit,
                      const Ptr<PlayerUnit>& prevUnit);
/// The player's passive-skill module keeps the unit ability whose skills it sums.
void LinkPassiveSkillModule(Character& player, const Ptr<PlayerUnitAbility>& ownerUnit);
/// The character's passive-skill module refreshes its enabled skills from the list.
void RefreshPassiveSkills(Character& character, const std::vector<Ptr<PassiveSkill>>& skills);

} // namespace Velk

namespace Velk {

/// Sets the character's physics velocity to zero.
void StopBody(Character& character);

} // namespace Velk

namespace Velk {

struct HealInfo;
struct EnchantInfo;

/// The total base hate points of the character's battle status.
int BaseHatePointOf(const Character& character);
/// The current hate bonus of the character's battle status.
int HateBonusOf(const Character& character);
int CurrentHp(const Character& character);
Handle<Character> HealGrantorOf(const HealInfo& info);
Handle<Character> EnchantGrantorOf(const EnchantInfo& info);
bool IsBuff(const EnchantInfo& info);
/// The character registry registers the character's hate with every opponent again.
void RegisterHateAgain(Character& character);

} // namespace Velk

namespace Velk {

/// The character's status effects allow a long-tap skill, and a party change.
bool CanLongTapSkillNow(const Character& character);
bool CanPartyChangeNow(const Character& character);

} // namespace Velk

namespace Velk {

class CharacterStatus;

/// The battle status of a party unit's player, from its slot record.
Ptr<CharacterStatus> CharacterStatusOfPartyUnit(const Ptr<UserPartyUnitModel>& unit, Character& character);

} // namespace Velk

namespace Velk {

/// Each SP amount that the character's status consumes.
Subscription SubscribeSpConsumption(Character& character, Action<int> onConsume);
/// The chain count that the character's skill chain reports.
Subscription SubscribeSkillChain(Character& character, Action<int, const std::vector<ComboCommandType>&> onChain);

} // namespace Velk
