/*
 * Turns an enemy manager's callbacks into a flat list of strings that tests compare whole, and
 * makes and breaks the bodies those tests kill. `manager` must be set before Listen or Slot runs,
 * as both go through it. The static helpers touch neither member, so they work without a recorder.
 */
#include "EnemyLifeRecorder.h"
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

Handle<Character> EnemyLifeRecorder::PlainBody() {
    const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
    character->InitFields();
    // Tests end a death motion through GetDead(), so even the plainest body needs this module.
    character->AttachDead(Make<Dead>());
    return character;
}

Handle<Character> EnemyLifeRecorder::BreakableBody(const Ptr<EnemyUnitModel>& unit) {
    const Handle<Character> character = PlainBody();
    character->SetParameter(CharacterStatus::CreateFrom(*unit, *character), EnemyParameter::CreateFrom(unit), nullptr);
    character->Optional().Break.Attach(Make<BreakModule>());
    return character;
}

void EnemyLifeRecorder::Break(const Ptr<EnemyPopState>& slot) {
    // The slot must hold a body with a break module, as BreakableBody makes; PlainBody attaches
    // none.
    const Ptr<BreakModule> gauge = slot->Enemy->Optional().Break.Module();
    auto hit = Make<HitProcessInfo>(Make<AttackInfo>(nullptr));
    hit->damageValue = Make<DamageValue>(0, false, AffinityType::None, false);
    // The plain damage is 0, so the gauge's whole maximum lands as break status damage: a maximum
    // of 100 takes a hit of 100.
    hit->damageValue->AddExtraStatusDamage(ExtraStatusType::Break, static_cast<int>(gauge->MaxBreakPoint()), true);
    gauge->OnDamage(*hit);
    ASSERT_TRUE(gauge->IsBreaking());
}

// The handlers capture this recorder, so it must stay in place while the manager can raise events.
// A second call would write each event twice.
void EnemyLifeRecorder::Listen() {
    manager->onHpEmptyEnemy.Add([this](const Ptr<EnemyPopState>& slot) { Note("hp empty", slot->Id); });
    manager->onDropItem.Add([this](const std::vector<Ptr<GeneralItemModel>>& items) {
        // Only the first item's count is kept, so two stones read "drop 2"; an empty list reads
        // "drop 0".
        Note("drop", items.empty() ? 0 : items.at(0)->Count);
    });
    manager->onDeadEnemyGroup.Add(
        [this](const Ptr<EnemyGroupState>& group) { Note("group gone", group->EnemyGroupModel->No); });
    manager->onDefeatEnemy.Add([this](const Ptr<EnemyUnitModel>& unit) { Note("defeat", unit->MapEnemyId); });
    manager->onReleaseBossEnemy.Add([this](const Handle<Character>&) { events.emplace_back("boss release"); });
    manager->onReleaseEnemy.Add([this](const Ptr<EnemyPopState>& slot, const Handle<DeadMountMonsterGimmickObject>&) {
        Note("release", slot->Id);
    });
    manager->onBeginEscapeEnemy.Add([this](const Ptr<EnemyPopState>& slot) { Note("escape", slot->Id); });
}

// Walks groups, points and slots, so it also finds a slot whose enemy has not popped; check its
// Enemy before use.
Ptr<EnemyPopState> EnemyLifeRecorder::Slot(int32_t id) const {
    for (const Ptr<EnemyGroupState>& group : manager->EnemyGroupStateList())
        for (const Ptr<EnemyPopPointState>& point : group->PopPointList)
            for (const Ptr<EnemyPopState>& slot : point->EnemyPopStateList)
                if (slot->Id == id)
                    return slot;
    return nullptr;
}

} // namespace Velk
