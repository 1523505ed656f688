/*
 * Turns a draining hit by a boss into a flying effect. OnUnitChange keeps one damage subscription
 * on the character in play; a hit that passes the boss and drain tests goes to OnDrainDamage,
 * which finds the boss's window, sets both ends of the flight and reserves it. Setup must supply
 * both collaborators first, since a missing one means the hit is dropped.
 */
#include "ingame/statuswindows/UIBossMoveEffectController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "actors/character/CharacterTransform.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Damage.h"
#include "data/battle/AttackRecords.h"
#include "ingame/statuswindows/BossEnemyStatusWindowController.h"
#include "ingame/statuswindows/UIBossEnemyStatusWindow.h"
#include "ingame/statuswindows/UIMoveEffectController.h"

namespace Velk {

VELK_REGISTER(UIBossMoveEffectController) {}

namespace {

bool IsBoss(const Handle<Character>& character) {
    if (!character || character->CharacterType() != CharacterParameter::CharacterType::Enemy || !character->Parameter())
        return false;
    // Pinned once, so the null test and the flag are read from the same object.
    const Ptr<EnemyParameter> enemy = character->Parameter()->EnemyParameter.Pin();
    return enemy && enemy->IsBoss;
}

bool Drains(const HitProcessInfo& hit) {
    const Ptr<AttackData> attack = hit.GetAttackData();
    const Ptr<AttackActionModel> action = attack ? attack->attackActionModel() : nullptr;
    return action &&
           std::ranges::any_of(action->AdditionalEffectModels(), [](const Ptr<AdditionalEffectModel>& effect) {
               return effect && effect->Type == AdditionalEffectType::HpDrain;
           });
}

} // namespace

void UIBossMoveEffectController::Setup(Ptr<BossEnemyStatusWindowController> windows,
                                       Handle<UIMoveEffectController> effect) {
    m_BossWindowController = std::move(windows);
    m_EffectController = std::move(effect);
}

void UIBossMoveEffectController::StopWatching() {
    if (!m_CurrentPlayerUnit)
        return;
    // Unsubscribing comes before the handle is cleared, because the handle is the way back to the
    // event.
    if (const Ptr<Damage> damage = m_CurrentPlayerUnit->GetDamage())
        damage->onDamage.RemoveAll(this);
    m_CurrentPlayerUnit = nullptr;
}

void UIBossMoveEffectController::OnUnitChange(const Ptr<PlayerUnit>& /*previous*/, const Ptr<PlayerUnit>& current) {
    // Runs even for an empty or unchanged unit, so a character never ends up subscribed twice.
    StopWatching();
    m_CurrentPlayerUnit = current ? current->Player : nullptr;
    if (!m_CurrentPlayerUnit)
        return;
    if (const Ptr<Damage> damage = m_CurrentPlayerUnit->GetDamage())
        damage->onDamage.Add(this, &UIBossMoveEffectController::OnDamegePlayer);
}

void UIBossMoveEffectController::OnDamegePlayer(const HitProcessInfo& hit) {
    if (IsBoss(hit.fromCharacter) && Drains(hit))
        OnDrainDamage(hit);
}

void UIBossMoveEffectController::OnDrainDamage(const HitProcessInfo& hit) {
    const Handle<UIBossEnemyStatusWindow> window =
        m_BossWindowController ? m_BossWindowController->GetWindow(hit.fromCharacter) : nullptr;
    if (!window || !m_EffectController)
        return;
    UIMoveEffectController::ExecuteParameter flight;
    // Carries the plain damage number: a hit of 250 gives 250.0, and a hit without a damage value
    // gives 0.
    flight.IncreaseRate = hit.damageValue ? static_cast<float>(hit.damageValue->GetValue()) : 0;
    // The lambda keeps its own copy of the window handle, because the flight can finish after this
    // function has returned.
    flight.OnComplete = {window, [window] { window->OnUpdateHpValueFromDrain(); }};
    m_EffectController->SetToTarget(window->HpHealGaugeEdge());
    // A receiver without transforms yields an empty start, and the flight is reserved all the
    // same.
    const Handle<Character> receiver = hit.toCharacter;
    m_EffectController->SetFromTarget(receiver && receiver->Transforms() ? receiver->Transforms()->MainCharacter()
                                                                         : Handle<Transform>());
    m_EffectController->Reserve(std::move(flight));
}

} // namespace Velk
