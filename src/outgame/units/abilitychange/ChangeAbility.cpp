/*
 * Holds the state of an ability change: the mount monsters to choose from, the gacha handle that
 * sets the price, and which ability slots are locked. The selected monster supplies the slots, the
 * locks raise the price, and the two request builders gather all of it for the server. A handle
 * and a selected monster must be in place before a request is built. Sorting or filtering goes out
 * through BaseCollection and comes back through UpdateCollection.
 */
#include "outgame/units/abilitychange/ChangeAbility.h"

#include "data/account/TutorialRequestRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "net/endpoints/tutorial/TutorialUnitApis.h"
#include "net/endpoints/units/PassiveSkillApis.h"
#include "outgame/units/LockPassiveSkillStatusInfo.h"
#include "outgame/units/training/SkillTraining.h"

namespace Velk {

VELK_REGISTER(ChangeAbilityPerformanceSetting) {
    VELK_FIELDS(ToMountMonsterSelectUIWaitShowTime);
}

ChangeAbility::ChangeAbility(std::vector<Ptr<UserMountMonsterModel>> userMountMonsters,
                             std::string selectedUserMountMonsterId)
    : m_MountMonsters(Make<MonsterList>()), m_BaseMonsters(std::move(userMountMonsters)),
      m_SelectedUserMountMonsterId(std::move(selectedUserMountMonsterId)) {
    SetMountMonsters(m_BaseMonsters, m_SelectedUserMountMonsterId);
}

Ptr<UserMountMonsterModel> ChangeAbility::TargetMountMonster() const {
    return m_MountMonsters->Selected();
}

// Appends to the list, so a caller replacing the monsters has to clear it first. An empty id
// selects the first monster; an id that matches none makes no selection here.
void ChangeAbility::SetMountMonsters(const std::vector<Ptr<UserMountMonsterModel>>& userMountMonsters,
                                     const std::string& selectedUserMountMonsterId) {
    m_MountMonsters->AddRange(userMountMonsters);
    if (m_MountMonsters->Count() == 0)
        return;
    if (selectedUserMountMonsterId.empty()) {
        m_MountMonsters->Select((*m_MountMonsters)[0]);
        return;
    }
    for (const auto& item : *m_MountMonsters)
        if (std::string_view(item->Model->UserMountMonsterId) == selectedUserMountMonsterId) {
            m_MountMonsters->Select(item);
            return;
        }
}

// Takes the first handle whose draw and lock costs are both paid in money. When none fits, the old
// handle is already dropped, so GetRequiredMoney gives 0.
bool ChangeAbility::SetGachaHandles(const std::vector<Ptr<PassiveSkillGachaHandleModel>>& handles) {
    m_GachaHandle = nullptr;
    for (const Ptr<PassiveSkillGachaHandleModel>& handle : handles)
        if (handle && handle->CostType == GachaCostType::Money && handle->LockCostType == GachaCostType::Money) {
            m_GachaHandle = handle;
            return true;
        }
    return false;
}

void ChangeAbility::SelectFirst() {
    m_MountMonsters->Select(m_MountMonsters->Count() > 0 ? (*m_MountMonsters)[0] : nullptr);
}

// Rebuilds the slots from the selected monster with every lock off, so earlier choices are lost.
// Without a selected monster the previous infos stay as they are.
void ChangeAbility::CreateLockPassiveSkillStatusInfos() {
    const Ptr<UserMountMonsterModel> target = TargetMountMonster();
    if (!target)
        return;
    m_LockInfos.clear();
    int32_t index = 0;
    // The index is the slot's position in PassiveSkills, counted from 0, and is what the request
    // later sends for a locked slot.
    for (const Ptr<PassiveSkillStatusModel>& slot : target->PassiveSkills)
        m_LockInfos.push_back(Make<LockPassiveSkillStatusInfo>(index++, slot));
    m_HasLockInfos = true;
}

int32_t ChangeAbility::GetAbilityLockCount() const {
    return static_cast<int32_t>(
        std::ranges::count_if(m_LockInfos, [](const Ptr<LockPassiveSkillStatusInfo>& info) { return info->IsLock; }));
}

// Each lock adds its cost to the base: with Cost 100, LockCost 50 and two locked slots the draw
// takes 200.
int32_t ChangeAbility::GetRequiredMoney() const {
    return m_GachaHandle ? m_GachaHandle->Cost + m_GachaHandle->LockCost * GetAbilityLockCount() : 0;
}

// Pairs the price with the money the player holds, which counts as 0 when there is no user or
// attribute record.
Ptr<UserGeneralItemModel> ChangeAbility::MoneyItem() const {
    const Ptr<UserAttributeModel> attribute = UserManager::HasMy() ? UserManager::I()->My()->Attribute() : nullptr;
    return UserGeneralItemModel::Create(GeneralItemType::Money, GetRequiredMoney(), attribute ? attribute->Money : 0);
}

// Dereferences the gacha handle and the selected monster unchecked, so SetGachaHandles must have
// returned true and a monster must be selected.
Ptr<PassiveSkillGachaLotRequest> ChangeAbility::CreatePassiveSkillGachaLotApi() const {
    const auto request = Make<PassiveSkillGachaLotRequest>();
    request->PassiveSkillGachaHandleId = m_GachaHandle->PassiveSkillGachaHandleId;
    request->UserMountMonsterId = TargetMountMonster()->UserMountMonsterId;
    for (const Ptr<LockPassiveSkillStatusInfo>& info : m_LockInfos)
        if (info->IsLock)
            request->LockPassiveSkillIndexList.push_back(info->Index());
    request->UserGeneralItems.push_back(MoneyItem());
    return request;
}

Ptr<TutorialPassiveSkillGachaLotRequest> ChangeAbility::CreateTutorialPassiveSkillGachaLotApi() const {
    const auto lot = Make<TutorialRequestPassiveSkillGachaLotModel>();
    lot->TutorialType = TutorialType::PassiveSkillGacha;
    lot->TutorialStep = TutorialStep::Step0;
    lot->PassiveSkillGachaHandleId = m_GachaHandle->PassiveSkillGachaHandleId;
    lot->UserMountMonsterId = TargetMountMonster()->UserMountMonsterId;
    // The tutorial locks the first slot whatever the lock infos say, while MoneyItem still prices
    // the locks found in m_LockInfos.
    lot->LockPassiveSkillIndexList.push_back(0);
    lot->UserGeneralItems.push_back(MoneyItem());
    const auto request = Make<TutorialPassiveSkillGachaLotRequest>();
    request->TutorialRequestPassiveSkillGachaLot = lot;
    return request;
}

// Wraps the full set given at construction, not the filtered list. A wrapper is marked as selected
// only if an id was given at construction, and then it is the current target that is marked.
std::vector<Ptr<SelectedUserMountMonsterModel>> ChangeAbility::BaseCollection() const {
    const Ptr<UserMountMonsterModel> target = TargetMountMonster();
    std::vector<Ptr<SelectedUserMountMonsterModel>> wrapped;
    wrapped.reserve(m_BaseMonsters.size());
    for (const Ptr<UserMountMonsterModel>& monster : m_BaseMonsters)
        wrapped.push_back(
            Make<SelectedUserMountMonsterModel>(monster, !m_SelectedUserMountMonsterId.empty() && monster == target));
    return wrapped;
}

void ChangeAbility::UpdateCollection(std::vector<Ptr<SelectedUserMountMonsterModel>> newCollection,
                                     const Ptr<SortFilterDirector>& director) {
    const Ptr<UserMountMonsterModel> target = TargetMountMonster();
    // Copied into a string of its own before the list is cleared, so the selection can be restored
    // by id afterwards.
    std::string kept = target ? std::string(target->UserMountMonsterId) : std::string();
    // If the target was filtered out, the id is emptied so that SetMountMonsters falls back to the
    // first monster instead of finding no match.
    if (std::ranges::none_of(newCollection, [&](const auto& wrapper) { return wrapper->Monster == target; }))
        kept.clear();
    m_MountMonsters->Clear();
    std::vector<Ptr<UserMountMonsterModel>> monsters;
    monsters.reserve(newCollection.size());
    for (const auto& wrapper : newCollection)
        monsters.push_back(wrapper->Monster);
    SetMountMonsters(monsters, kept);
    // SetMountMonsters returns early on an empty list, so the selection is cleared explicitly
    // here.
    if (m_MountMonsters->Count() == 0)
        m_MountMonsters->Select(nullptr);
    // Raised last, when the list and its selection already agree with the new collection.
    OnChangeList(Ptr<ChangeAbility>(this), director);
}

} // namespace Velk
