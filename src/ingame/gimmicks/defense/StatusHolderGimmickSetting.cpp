/*
 * Builds an attackable battle object from its stage record and keeps its look in step with its hit
 * points. CreateGimmick finds the record, and CreateCharacter builds the character, places it at
 * this setting's transform and subscribes to its damage and death. Each hit then turns the
 * remaining hit points into a stage number for the model's look component. Joining the character
 * manager is a separate routine that waits for the character to exist.
 */
#include "ingame/gimmicks/defense/StatusHolderGimmickSetting.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/BattleRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/gimmicks/defense/StatusHolderGimmickObject.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {
namespace {

constexpr int64_t PERCENT = 100;

Ptr<StatusHolderObjectModel> RecordOf(int32_t statusHolderObjectId) {
    if (!QuestManager::IsValid())
        return nullptr;
    const Ptr<QuestStageModel>& stage = QuestManager::I()->QuestStage();
    if (!stage || !stage->GimmickDataSet)
        return nullptr;
    for (const Ptr<StatusHolderObjectModel>& record : stage->GimmickDataSet->StatusHolderObjects) {
        if (record && record->StatusHolderObjectId == statusHolderObjectId)
            return record;
    }
    return nullptr;
}

} // namespace

VELK_REGISTER(StatusHolderGimmickSetting) {
    // A template may carry its object ready built.
    VELK_FIELDS(m_Chara);
}

int32_t StatusHolderGimmickSetting::StateOfHp(const StatusHolderObjectModel& model, int64_t hp, int64_t hpMax) {
    int32_t state = 0;
    // Thresholds and states are matched by index; surplus entries of the longer list are ignored.
    const std::size_t count = std::min(model.StateHpPercentages.size(), model.States.size());
    for (std::size_t index = 0; index < count; ++index) {
        // Both sides are multiplied out, so no division rounds. With thresholds 60 and 30 for
        // states 2 and 3, 50 of 200 gives 5000 <= 12000 and then 5000 <= 6000, so state 3. The
        // last match wins, so thresholds must be listed from high to low.
        if (hp * PERCENT <= model.StateHpPercentages[index] * hpMax)
            state = model.States[index];
    }
    return state;
}

Routine StatusHolderGimmickSetting::CreateGimmick() {
    if (Ptr<StatusHolderObjectModel> record = RecordOf(m_Param->StatusHolderObjectId))
        co_await CreateCharacter(std::move(record));
}

Routine StatusHolderGimmickSetting::CreateCharacter(Ptr<StatusHolderObjectModel> model) {
    m_ObjectModel = model;
    const Ptr<CharacterBuilder> builder = CharacterBuilder::CharacterObject(model);
    if (!builder)
        co_return;
    const Ptr<CharacterBuilder::Loading> loading = builder->Build(this);
    co_await loading;
    const Handle<Character> chara = loading->Succeeded() ? loading->GetValue() : nullptr;
    if (!chara)
        co_return;
    // This is what RegisterWhenBuilt waits for. Nothing is awaited between here and the
    // subscriptions below, so the character is placed and connected before that routine goes on.
    m_Chara = chara;
    const Handle<Transform> own = GetTransform();
    chara->GetTransform()->SetParent(own);
    chara->GetSceneObject()->SetActive(true);
    if (chara->Physics())
        chara->Physics()->SetPosition(own->Position());
    chara->LookDirection(own->Forward(), true);
    chara->GetTransform()->SetForward(own->Forward());
    if (chara->GetGrantEnchant())
        chara->GetGrantEnchant()->Disable();
    chara->onDamage.Add(this, &StatusHolderGimmickSetting::OnDamage);
    chara->onDied.Add(this, &StatusHolderGimmickSetting::OnDied);
    // The look component is expected on the character's first child. Without it the object still
    // takes damage, but its look does not change and the status window falls back to this
    // transform.
    const Handle<Transform> modelRoot =
        chara->GetTransform()->ChildCount() > 0 ? chara->GetTransform()->GetChild(0) : nullptr;
    m_GimmickObject = modelRoot ? modelRoot->GetComponent<StatusHolderGimmickObject>() : nullptr;
    if (m_GimmickObject) {
        m_GimmickObject->InitializeState();
        co_await m_GimmickObject->LoadEffects();
    }
}

void StatusHolderGimmickSetting::WhenStarted() {
    StartRoutine(RegisterWhenBuilt());
}

// A character already carried by the template passes the first check without waiting.
Routine StatusHolderGimmickSetting::RegisterWhenBuilt() {
    while (!m_Chara)
        co_await NextFrame();
    if (CharacterManager::IsValid())
        CharacterManager::I()->Add(m_Chara);
}

void StatusHolderGimmickSetting::OnDamage(const HitProcessInfo& /*hit*/) {
    if (!m_Chara || !m_ObjectModel || !m_Chara->Status())
        return;
    const Ptr<CharacterStatus> status = m_Chara->Status();
    const int32_t state = StateOfHp(*m_ObjectModel, status->Hp(), status->HpMax());
    if (m_GimmickObject)
        m_GimmickObject->ChangeState(state);
}

void StatusHolderGimmickSetting::OnDied() {
    // Listeners are told while the character is still in the manager; the removal comes after.
    onDied.Invoke();
    if (CharacterManager::IsValid())
        CharacterManager::I()->Remove(m_Chara, false, false);
}

Handle<Transform> StatusHolderGimmickSetting::GetStatusUIBase() const {
    return m_GimmickObject ? m_GimmickObject->StatusUIBase() : GetTransform();
}

void StatusHolderGimmickSetting::SetSafeState() {
    if (m_GimmickObject)
        m_GimmickObject->SetSafeState();
}

// The setting owns the character it holds, so it takes it out of the manager before destroying it.
void StatusHolderGimmickSetting::WhenDestroyed() {
    m_GimmickObject = nullptr;
    if (!m_Chara)
        return;
    if (CharacterManager::IsValid())
        CharacterManager::I()->Remove(m_Chara, false, false);
    Destroy(m_Chara->GetSceneObject());
    m_Chara = nullptr;
}

} // namespace Velk
