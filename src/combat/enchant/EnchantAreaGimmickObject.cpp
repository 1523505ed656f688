/*
 * Keeps a list of the characters touching a map volume and holds the area's burn on them for as
 * long as they stay. Entering adds a list entry, whose constructor subscribes to the character's
 * revive and effect-attach events, and then grants the burn. A held burn is restarted in place,
 * while a lacking one travels as a damage-free hit through the character's command queue and is
 * frozen by the attach listener. Leaving, or destruction of the area, unsubscribes first and then
 * lets the clocks run again. The effect list stays empty until the map is ready.
 */
#include "combat/enchant/EnchantAreaGimmickObject.h"

#include "actors/character/Character.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageCalculator.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Damage.h"
#include "combat/damage/DamageCommand.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "ingame/map/MapManager.h"

namespace Velk {

VELK_REGISTER(EnchantAreaGimmickObject) {}

namespace {

/// The area burns, for 4 s after leaving.
Ptr<AdditionalEffectModel> AreaEffect() {
    // The duration counts from leaving because the clock stands at 0 while inside: 4 - 0 leaves
    // the full 4 seconds on exit.
    auto effect = Make<AdditionalEffectModel>();
    effect->AdditionalEffectId = EnchantAreaGimmickObject::AREA_EFFECT_ID;
    effect->Name = "テスト炎上";
    effect->Type = AdditionalEffectType::Incineration;
    effect->Value = 1000;
    effect->AdaptiveBonus = 0;
    effect->TargetType = AdditionalEffectTargetType::All;
    effect->RangeType = AdditionalEffectRangeType::Single;
    effect->Range = 100;
    effect->Duration = 4;
    // An id of 0 makes HasDecorate() false, so the effect starts no body effect or sound of its
    // own.
    effect->DecorationId = 0;
    return effect;
}

// Runs as the onAttachEffect listener, so it freezes whichever effect is attached, not just the
// area's burn.
void StopClock(const Ptr<EnchantEffectParameter>& param) {
    if (param)
        param->SetStopTotalElapsedTimeProceed(true);
}

} // namespace

// A character inside

EnchantAreaGimmickObject::AreaCharacterInfo::AreaCharacterInfo(const Handle<Velk::Character>& character,
                                                               EnchantAreaGimmickObject& area)
    : Character(character), Area(&area) {
    // The lambda captures these handle copies rather than `this`, because the entry lives in a
    // vector and may move when the vector grows or an element is erased. The area handle is also
    // the key under which both listeners are removed later.
    const Handle<EnchantAreaGimmickObject> owner = Area;
    const Handle<Velk::Character> target = Character;
    character->onRevive.Add(owner, [owner, target] { owner->OnRevive(target); });
    // Whatever is attached from now on keeps its time while inside.
    if (const Ptr<EnchantStatus> enchant = character->GetEnchantStatus())
        enchant->onAttachEffect.Add(owner, &StopClock);
}

// Must be called before an entry is dropped, since there is no destructor that unsubscribes.
// Clearing Character at the end makes a second call do nothing.
void EnchantAreaGimmickObject::AreaCharacterInfo::Release() {
    if (Character && Area) {
        Character->onRevive.RemoveAll(Area);
        if (const Ptr<EnchantStatus> enchant = Character->GetEnchantStatus())
            enchant->onAttachEffect.RemoveAll(Area);
    }
    Character = nullptr;
}

// The area

void EnchantAreaGimmickObject::WhenStarted() {
    ContactWhileInteractionObject::WhenStarted();
    m_WaitForMap = StartRoutine(WaitForMap());
}

// A character that enters during this wait is still registered and listened to, but is granted
// nothing because the effect list is empty. A revive after the wait would grant the burn.
Routine EnchantAreaGimmickObject::WaitForMap() {
    while (!MapManager::IsValid() || !MapManager::I()->Initialized())
        co_await NextFrame();
    InitializeBySetting();
}

void EnchantAreaGimmickObject::InitializeBySetting() {
    // Assigns rather than appends, so calling it again still leaves one record.
    m_AdditionalEffects = {AreaEffect()};
}

void EnchantAreaGimmickObject::BeginInteraction(const Handle<Velk::Character>& character, bool isRemoteExecute) {
    // Entering and leaving apply the same test, so a contact executed remotely neither adds an
    // entry nor removes one.
    if (!isRemoteExecute)
        RegisterManaged(character);
}

void EnchantAreaGimmickObject::EndInteraction(const Handle<Velk::Character>& character, bool isRemoteExecute) {
    if (!isRemoteExecute)
        ReleaseManaged(character);
}

void EnchantAreaGimmickObject::RegisterManaged(const Handle<Velk::Character>& character) {
    if (!character)
        return;
    // The entry comes first because its constructor installs the attach listener. Granting before
    // that could attach the burn with a running clock.
    m_AreaCharacterInfoList.emplace_back(character, *this);
    GrantEnchant(character);
}

void EnchantAreaGimmickObject::RestartClocks(const Velk::Character& character) {
    // A dead character's effects keep whatever stop flag they have.
    if (character.IsDead())
        return;
    if (const Ptr<EnchantStatus> enchant = character.GetEnchantStatus())
        for (const Ptr<EnchantEffectModule>& module : enchant->GetEnchant())
            if (module->Param)
                module->Param->SetStopTotalElapsedTimeProceed(false);
}

void EnchantAreaGimmickObject::ReleaseManaged(const Handle<Velk::Character>& character) {
    if (!character)
        return;
    const int32_t id = character->UniqueId();
    // Searches from the back, so the latest entry of the character goes first. With entries A, B,
    // A and A leaving, the match is index 2, and std::next(info).base() is the forward iterator to
    // that same index.
    for (auto info = m_AreaCharacterInfoList.rbegin(); info != m_AreaCharacterInfoList.rend(); ++info)
        if (info->Character && info->Character->UniqueId() == id) {
            info->Release();
            m_AreaCharacterInfoList.erase(std::next(info).base());
            break;
        }
    // Every effect's clock runs again, whatever its source.
    RestartClocks(*character);
}

// If the burn survived, it restarts at 0; if it was lost, a new hit delivers it.
void EnchantAreaGimmickObject::OnRevive(const Handle<Velk::Character>& character) {
    GrantEnchant(character);
}

void EnchantAreaGimmickObject::GrantEnchant(const Handle<Velk::Character>& character) {
    if (!character)
        return;
    // A working copy, because effects found on the character are struck from it while the member
    // list must stay whole for the next grant.
    std::vector<Ptr<AdditionalEffectModel>> pending = m_AdditionalEffects;
    if (const Ptr<EnchantStatus> enchant = character->GetEnchantStatus())
        for (const Ptr<EnchantEffectModule>& module : enchant->GetEnchant()) {
            const auto held = std::find_if(pending.rbegin(), pending.rend(), [&](const Ptr<AdditionalEffectModel>& e) {
                return e->AdditionalEffectId == module->AdditionalEffectID();
            });
            if (held == pending.rend() || !module->Param)
                continue;
            // The character has it already: it starts over, and stays frozen.
            module->Param->Reset();
            // Reset() clears the elapsed time but not the stop flag, so a burn caught before
            // entering would otherwise keep running. At 3 of 4 seconds it goes back to 0 and stays
            // there.
            module->Param->SetStopTotalElapsedTimeProceed(true);
            pending.erase(std::next(held).base());
        }
    // Without a Damage object no new hit can be sent, but effects already held have been restarted
    // by now.
    const Ptr<Damage> damage = character->GetDamage();
    if (!damage)
        return;
    for (const Ptr<AdditionalEffectModel>& effect : pending) {
        // A damage-free hit that carries the one effect, so that it builds up as any hit's would.
        auto action = Make<AttackActionModel>();
        action->AttackPower = 0;
        action->BreakPower = 0;
        action->WincePower = 0;
        action->ElementalPower = 0;
        action->AdditionalEffectIds = {effect->AdditionalEffectId};
        // The record itself goes along with its id, since it is built in code by this class.
        action->SetAdditionalEffectModels({effect});
        const auto attack = Make<AttackData>(action, DamageReactionType::Damage, 0.0f, 1, HitType::None, nullptr,
                                             nullptr, nullptr, AttackType::PhysicalAttack);
        attack->SetFixedDamage(true);
        attack->SetNoDamage();
        const auto hit = Make<HitProcessInfo>(Make<AttackInfo>(attack));
        hit->toCharacter = character;
        hit->fromObjectToReceiver = Vector3::Up();
        // The area has no attacking character, so a dummy status without an element stands in as
        // the attacker for the calculation.
        const Ptr<CharacterStatus> dummy = CharacterStatus::CreateDummy(ElementalType::None);
        const Ptr<DamageValue> value = DamageCalculator::Calcuate(*dummy, *character, *hit, *attack);
        // The calculated value passes through PreCalculate and is stored in the hit before the
        // command is queued, so the command receives a completed hit.
        damage->PreCalculate(*hit, *value);
        hit->damageValue = value;
        character->EnqueueCommand(Make<DamageCommand>(hit));
    }
}

void EnchantAreaGimmickObject::WhenDestroyed() {
    // Destroyed with characters inside (a map change, a gimmick removed): their clocks run again, as on leaving.
    for (AreaCharacterInfo& info : m_AreaCharacterInfoList) {
        // Copied before Release(), which clears the entry's own handle and would leave nothing to
        // restart.
        const Handle<Velk::Character> character = info.Character;
        info.Release();
        if (character)
            RestartClocks(*character);
    }
    m_AreaCharacterInfoList.clear();
    ContactWhileInteractionObject::WhenDestroyed();
}

} // namespace Velk
