/*
 * Builds the list of mount monsters from which one farm slot's buddy is picked, and keeps the
 * current choice. Both constructors end in BuildList, which fills the full list and copies it as
 * the first shown list. From then on UpdateCollection replaces just the shown list, which
 * GetThumbnails draws from, while the full list stays the base for each new sort or filter. A tap
 * goes through OnClickThumbnail, which moves the choice and raises OnValueChanged;
 * CreateFarmAssignApi turns a monster id and a slot number into the request.
 */
#include "outgame/farm/buddy/FarmBuddyAssign.h"

#include "data/farm/UserFarmRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/farm/buddy/FarmBuddyAssignThumbnailBadgeStatus.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/selection/SimpleCanSelectCondition.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {
namespace {

constexpr const char* ADDITIONAL_INFO_TEXT = "-";

} // namespace

VELK_REGISTER(FarmBuddyAssign) {}

FarmBuddyAssign::FarmBuddyAssign(Velk::FarmDetail farmDetail, int32_t number)
    : m_FarmDetail(std::move(farmDetail)), m_SlotNo(number) {
    BuildList();
}

// Without a record the slot number falls back to 0 and the id to empty, which BuildList reads as
// an unoccupied slot.
FarmBuddyAssign::FarmBuddyAssign(Velk::FarmDetail farmDetail, const Ptr<UserFarmMountMonsterModel>& current)
    : m_FarmDetail(std::move(farmDetail)), m_SlotNo(current ? current->No : 0), m_AssignedFarmMountMonster(current),
      m_AssignedMountMonsterId(current ? std::string(current->UserMountMonsterId) : std::string()) {
    BuildList();
}

void FarmBuddyAssign::BuildList() {
    const std::string me = UserManager::GetMyUserId();
    // The placeholder is the choice until the loop meets the assigned monster, and remains it when
    // that monster is not listed.
    if (!m_AssignedMountMonsterId.empty()) {
        m_SelectableInfos.push_back(FarmSelectableMountMonsterInfo::CreateUnsetInfo());
        m_SelectedMountMonsterSelectableInfo = m_SelectableInfos.front();
    }
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters()) {
        if (std::string_view(monster->UserId) != me || monster->Status == MonsterStatus::Deleted)
            continue;
        const auto info = Make<FarmMountMonsterInfo>(monster);
        const auto entry = Make<FarmSelectableMountMonsterInfo>(info);
        if (std::string_view(monster->UserMountMonsterId) == m_AssignedMountMonsterId)
            OnClickThumbnail(entry);
        // The grow limit marks the entry and affects its sorting, but does not bar it: the
        // condition below looks at training alone.
        info->UpdateGrowLimitFlag(!m_FarmDetail.CanGrowMountMonster(*monster));
        // A monster training in any slot, the present buddy too, is shown but cannot be chosen, and says nothing.
        entry->SetCanSelectCondition(Make<SimpleCanSelectCondition>(!info->AssignedStatus->IsAssignedTraining(), ""));
        m_SelectableInfos.push_back(entry);
    }
    // With 12 monsters and an occupied slot the list holds 13 entries, and 13 - 1 gives 12.
    m_PossessionCount = static_cast<int32_t>(m_SelectableInfos.size()) - (m_AssignedMountMonsterId.empty() ? 0 : 1);
    m_SortedInfos = m_SelectableInfos;
}

void FarmBuddyAssign::OnClickThumbnail(const Ptr<FarmSelectableMountMonsterInfo>& entry) {
    if (!entry)
        return;
    // Clears the full list and not just the shown one, so an entry hidden by a filter cannot keep
    // its mark.
    for (const Ptr<FarmSelectableMountMonsterInfo>& listed : m_SelectableInfos)
        listed->UnSelect();
    entry->Select(0);
    m_SelectedMountMonster = entry->Info;
    m_SelectedMountMonsterSelectableInfo = entry;
    OnValueChanged(entry->Info);
}

std::vector<Ptr<ThumbnailViewModel>> FarmBuddyAssign::GetThumbnails() const {
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    for (const Ptr<FarmSelectableMountMonsterInfo>& entry : m_SortedInfos) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(
            entry, ADDITIONAL_INFO_TEXT,
            Make<FarmBuddyAssignThumbnailBadgeStatus>(entry->Info ? entry->Info->AssignedStatus : nullptr));
        if (entry->Info)
            thumbnail->SetGrowLimit(entry->Info->IsGrowLimit());
        thumbnails.push_back(thumbnail);
    }
    return thumbnails;
}

Ptr<FarmAssignApi> FarmBuddyAssign::CreateFarmAssignApi(const std::string& targetId, int32_t no) {
    const auto api = Make<FarmAssignApi>();
    const auto slot = Make<FarmAssignSlotModel>();
    slot->No = no;
    slot->TargetId = targetId;
    api->Param->Slots.push_back(slot);
    return api;
}

void FarmBuddyAssign::UpdateCollection(std::vector<Ptr<FarmSelectableMountMonsterInfo>> newCollection,
                                       const Ptr<SortFilterDirector>& director) {
    m_SortedInfos = std::move(newCollection);
    const bool shown = std::ranges::any_of(m_SortedInfos, [this](const Ptr<FarmSelectableMountMonsterInfo>& entry) {
        return entry->Info == m_SelectedMountMonster;
    });
    // Dropping the choice does not raise OnValueChanged; listeners hear of the change through
    // OnListChanged.
    if (m_SortedInfos.empty() || !shown)
        m_SelectedMountMonster = nullptr;
    OnListChanged(Ptr<FarmBuddyAssign>(this), director);
}

namespace CanSelectComparer {

// Gives 1 when just x is at its limit, so that x sorts after y, -1 in the opposite case, and 0
// when both are alike. An object that is no list entry, or an entry without info, counts as not
// limited.
int32_t Compare(const Object* x, const Object* y) {
    const auto growLimit = [](const Object* object) {
        const auto* entry = dynamic_cast<const FarmSelectableMountMonsterInfo*>(object);
        return entry && entry->Info && entry->Info->IsGrowLimit() ? 1 : 0;
    };
    return growLimit(x) - growLimit(y);
}

} // namespace CanSelectComparer

} // namespace Velk
