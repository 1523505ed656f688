/*
 * Gathers the short calls that the player control makes on a character's modules, its status and
 * the game's managers, so that callers can work from the header's forward declarations. The
 * functions keep no state of their own: they look up the target at the moment of the call and act
 * on it or read from it. Where a module, status or manager is checked, a missing one means a
 * neutral answer or no action. Physics, root motion, renderer and sequence player are used without
 * a check, so characters passed to those functions must have them.
 */
#include "actors/control/ControlLinks.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/InvincibleModule.h"
#include "actors/character/OptionalModule.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/control/SkillChain.h"
#include "actors/control/Step.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/ObjectInteraction.h"
#include "actors/movement/RootMotion.h"
#include "actors/party/PlayerUnit.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/SkillModule.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Blow.h"
#include "combat/damage/Dead.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/passive/PassiveSkill.h"
#include "combat/passive/PassiveSkillFactory.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "data/battle/AttackRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "ingame/map/MapManager.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

// A skill without a player status, or with a cost of 0 or less, is payable even by a character
// without a status. Once there is a cost, a missing character status means it can't be paid.
bool CanPaySkillSp(const Character& character, const ISkillModel& skill) {
    const Ptr<PlayerSkillStatusModel> status = skill.PlayerSkillStatus();
    const Ptr<CharacterStatus> own = character.Status();
    if (!status || status->ConsumedSp <= 0)
        return true;
    return own && own->CanUseSp(skill);
}

// The player parameter is pinned for the length of the check; if either parameter is missing, the
// character counts as not mounted.
bool IsMounted(const Character& character) {
    const Ptr<CharacterParameter> parameter = character.Parameter();
    const Ptr<PlayerParameter> player = parameter ? parameter->PlayerParameter.Pin() : nullptr;
    return player && player->MountType != MountType::None;
}

// Without a map manager the answer is no, here and in `IsFarmMap`; `&&` then never reaches the
// instance.
bool IsTownMap() {
    return MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
}

bool IsFarmMap() {
    return MapManager::IsValid() && MapManager::I()->IsFarm();
}

// A null skill, or one without a player skill status, plays nothing and `onComplete` is not
// called, so a caller must not wait for it in that case.
void PlaySkill(Character& character, const Ptr<ISkillModel>& skill, bool lookToTarget, bool immediate, int index,
               double startTime, std::function<void()> onComplete) {
    const Ptr<PlayerSkillStatusModel> status = skill ? skill->PlayerSkillStatus() : nullptr;
    if (!status)
        return;
    // Stays empty when there is no callback: a wrapped empty `std::function` would throw when the
    // action's end called it.
    Action<> onEnd;
    if (onComplete)
        onEnd = Action<>([complete = std::move(onComplete)] { complete(); });
    // The start time comes in as a double, the type `CurrentAnimationTime` returns, and is
    // narrowed to float here.
    character.PlayAction(skill, lookToTarget, immediate, index, static_cast<float>(startTime), std::move(onEnd));
}

Ptr<ISkillModel> NowAttackSkillOf(const Character& character) {
    return character.NowAttackSkill();
}

int DamageValueOf(const HitProcessInfo& hit) {
    return hit.damageValue ? hit.damageValue->GetDamage() : 0;
}

// A hit without a damage value is neither guarded nor shrink-only, so `ComboHandler` still counts
// it, adding 0 damage.
bool IsGuardedOrShrinkOnly(const HitProcessInfo& hit) {
    return hit.damageValue && (hit.damageValue->IsAnyGuarded() || hit.damageValue->IsShrinkOnly());
}

void AddSp(Character& character, int sp) {
    if (const Ptr<CharacterStatus> status = character.Status())
        status->SetSp(status->Sp() + sp);
}

// A missing status gives 0 as well, so the result alone doesn't tell it from a character with no
// HP left.
int CurrentHp(const Character& character) {
    const Ptr<CharacterStatus> status = character.Status();
    return status ? status->Hp() : 0;
}

void EndDeath(Character& character) {
    if (const Ptr<Dead> dead = character.GetDead())
        dead->SetActive(false);
}

void PlaceBody(Character& character, Vector3 position) {
    character.Physics()->SetPosition(position);
}

void StopBody(Character& character) {
    character.Physics()->SetVelocity(Vector3::Zero());
}

// Hands over the player and both companions in one call; `RemoveFriendCharacters` passes the same
// three, and the two must stay matched.
void AddFriendCharacters(const PlayerUnit& unit) {
    if (CharacterManager::IsValid())
        CharacterManager::I()->AddFriendCharacters(unit.Player, unit.OptionMonsterLeft, unit.OptionMonsterRight);
}

void RemoveFriendCharacters(const PlayerUnit& unit) {
    if (CharacterManager::IsValid())
        CharacterManager::I()->RemoveFriendCharacters(unit.Player, unit.OptionMonsterLeft, unit.OptionMonsterRight);
}

void RegisterHateAgain(Character& character) {
    if (CharacterManager::IsValid())
        CharacterManager::I()->RegisterHate(&character);
}

// With `interact` false this only asks, and the object is left alone. With it true, a true result
// also means that the interaction was started.
bool InteractWithReadyObject(Character& character, bool floorWarpOnly, bool exceptFloorWarp, bool interact) {
    const Ptr<ObjectInteraction> interaction = character.GetModule<ObjectInteraction>();
    if (!interaction || !interaction->IsActive() || !interaction->CanInteract(floorWarpOnly, exceptFloorWarp))
        return false;
    if (interact)
        interaction->Interact();
    return true;
}

void SetForcedRootMotion(Character& character, Step* step) {
    // Passed as a weak reference, so the handler set here doesn't by itself keep the step alive.
    if (step)
        character.GetRootMotion()->SetForceRootMotionHandler(Weak<IRootMotionApplyModule>(step));
    else
        character.GetRootMotion()->UnsetForceRootMotionHandler();
}

double CurrentAnimationTime(const Character& character) {
    return character.GetSequencePlayer()->GetCurrentAnimationTime();
}

void MarkJustStepAttack(const HitProcessInfo& hit) {
    if (hit.damageValue)
        hit.damageValue->SetJustStepAttack();
}

// The limit is exclusive: with `seconds` 0.3, a falling body whose `FallTime` is 0.1 passes and
// one at 0.3 doesn't. A body still rising, or at rest vertically, fails whatever its time.
bool IsFallingEarly(const Character& character, float seconds) {
    const Ptr<Blow> blow = character.GetModule<Blow>();
    return blow && character.Physics()->Velocity().y < 0 && blow->FallTime < seconds;
}

void SwitchOffBlow(Character& character) {
    if (const Ptr<Blow> blow = character.GetModule<Blow>())
        blow->SetActive(false);
}

void SetTransparency(Character& character, float alpha) {
    character.GetCharacterRenderer()->SetTransparency(alpha);
}

// The first flag is turned round because the physics stores a refusal: `receive` true clears it.
// `capsule` goes through as it is.
void SetPushBack(Character& character, bool receive, bool capsule) {
    character.Physics()->SetDontRecievePush(!receive);
    character.Physics()->SetEnablePushback(capsule);
}

// This works on a count and not a switch, so every call with `on` needs one matching call without
// it; a missing one would leave the count too high.
void SetChangeInvincible(Character& character, bool on) {
    const Ptr<InvincibleModule> invincible = character.GetInvincibleModule();
    if (!invincible)
        return;
    if (on)
        invincible->AddInvincibleCount(InvincibleType::ChangeIn);
    else
        invincible->SubInvincibleCount(InvincibleType::ChangeIn);
}

void EnemiesSearchAgain() {
    if (EnemyManager::IsValid())
        EnemyManager::I()->RefreshSearchTarget();
}

void AbortLongTapSkill(Character& character) {
    if (const Ptr<SkillModule>& longTap = character.Optional().LongTapSkill.Module())
        longTap->AbortLongTap();
}

void ResetGroundingSlope(Character& character) {
    character.ResetGroundingSlope();
}

void LeaveInteractiveObjects(Character& character) {
    if (const Ptr<ObjectInteraction> interaction = character.GetModule<ObjectInteraction>())
        interaction->ExitAllObjects();
}

// Builds a new effect for each call, so setting the duration touches no shared skill data. A
// character without a grant module gets no effect.
void GrantChangeInvincible(Character& character, int duration) {
    const Ptr<IGrantEnchant> grant = character.GetGrantEnchant();
    if (!grant)
        return;
    const auto effect = Make<AdditionalEffectModel>();
    effect->Type = AdditionalEffectType::Invincible;
    effect->TargetType = AdditionalEffectTargetType::MySelf;
    effect->RangeType = AdditionalEffectRangeType::Single;
    effect->Duration = duration;
    grant->Apply(effect, nullptr, &character);
}

int64_t LastAttackEnemyIdOf(const Character& character) {
    const Ptr<Dead> dead = character.GetDead();
    return dead ? dead->LastAttackEnemyId() : 0;
}

// This and the three companion functions below go through the controller component; a character
// without one is left unchanged.
void ResetMainSkillUseCount(Character& companion) {
    if (const Handle<OptionMonsterController> controller = companion.GetComponent<OptionMonsterController>())
        controller->ResetMainSkillUseCount();
}

void SetCompanionOwner(Character& companion, const Handle<Character>& player, int32_t unitNo) {
    if (const Handle<OptionMonsterController> controller = companion.GetComponent<OptionMonsterController>())
        controller->SetOwnerPlayer(player, unitNo);
}

void WarpCompanionToPlayer(Character& companion) {
    if (const Handle<OptionMonsterController> controller = companion.GetComponent<OptionMonsterController>())
        controller->WarpToPlayer();
}

void VanishCompanion(Character& companion) {
    if (const Handle<OptionMonsterController> controller = companion.GetComponent<OptionMonsterController>())
        controller->Vanish();
}

void CreatePassiveSkills(const UserPartyUnitModel& unit, const UnitAdditionalDataModel& entry,
                         const Handle<Character>& player, const Ptr<PlayerUnitAbility>& ownerUnit,
                         std::vector<Ptr<PassiveSkill>>& skills) {
    PassiveSkillFactory::Create(unit, entry, player, ownerUnit, skills);
}

// The list may hold null entries, which are skipped; the others are told in list order.
void NotifyUnitChange(const std::vector<Ptr<PassiveSkill>>& skills, const Ptr<PlayerUnit>& currentUnit,
                      const Ptr<PlayerUnit>& prevUnit) {
    for (const Ptr<PassiveSkill>& skill : skills)
        if (skill)
            skill->OnChangeUnit(currentUnit, prevUnit);
}

void RefreshPassiveSkills(Character& character, const std::vector<Ptr<PassiveSkill>>& skills) {
    // An empty list returns before the module is touched, so it can't be used to clear the skills
    // enabled earlier.
    if (skills.empty())
        return;
    if (const Ptr<PassiveSkillModule> module = character.GetModule<PassiveSkillModule>())
        module->RefreshEnabledSkills(skills);
}

void LinkPassiveSkillModule(Character& player, const Ptr<PlayerUnitAbility>& ownerUnit) {
    if (const Ptr<PassiveSkillModule> module = player.GetModule<PassiveSkillModule>())
        module->SetPlayerUnitAbility(ownerUnit);
}

// Without a status this and `HateBonusOf` give 0, so such a character adds nothing to a sum of
// hate.
int BaseHatePointOf(const Character& character) {
    const Ptr<CharacterStatus>& status = character.Status();
    return status ? status->TotalBaseHatePoint() : 0;
}

int HateBonusOf(const Character& character) {
    const Ptr<CharacterStatus>& status = character.Status();
    return status ? status->HatePoint() : 0;
}

Handle<Character> HealGrantorOf(const HealInfo& info) {
    return info.Grantor;
}

Handle<Character> EnchantGrantorOf(const EnchantInfo& info) {
    return info.grantor;
}

bool IsBuff(const EnchantInfo& info) {
    return info.IsBuff();
}

// The status is made from the slot record alone and the character plays no part in it; a null unit
// gives null.
Ptr<CharacterStatus> CharacterStatusOfPartyUnit(const Ptr<UserPartyUnitModel>& unit, Character& /*character*/) {
    return unit ? CharacterStatus::CreateFrom(*unit) : nullptr;
}

// Binds to the status that the character has at this moment. Without one the caller gets an empty
// subscription and no callback will come, so subscribe after the status is set.
Subscription SubscribeSpConsumption(Character& character, Action<int> onConsume) {
    const Ptr<CharacterStatus> status = character.Status();
    return status ? status->onConsumeSp.Subscribe(onConsume) : Subscription();
}

// Likewise needs the skill chain module to be there already; otherwise the subscription is empty.
Subscription SubscribeSkillChain(Character& character, Action<int, const std::vector<ComboCommandType>&> onChain) {
    const Ptr<SkillChain> chain = character.GetModule<SkillChain>();
    return chain ? chain->onChangeChain.Subscribe(onChain) : Subscription();
}

// Only an enchant status can forbid the skill, so a character without one may use it.
// `CanPartyChangeNow` follows the same rule, whereas in `CanPaySkillSp` a missing status counts
// against a skill with a cost.
bool CanLongTapSkillNow(const Character& character) {
    const Ptr<EnchantStatus> enchant = character.GetEnchantStatus();
    return !enchant || enchant->CanLongTapSkill();
}

bool CanPartyChangeNow(const Character& character) {
    const Ptr<EnchantStatus> enchant = character.GetEnchantStatus();
    return !enchant || enchant->CanPartyChange();
}

} // namespace Velk
