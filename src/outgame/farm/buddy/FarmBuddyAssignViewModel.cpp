#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"

#include "combat/status/UnitStatusCalculator.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/units/PlayerSkillInfo.h"

namespace Velk {
namespace {

/// The monster of a thumbnail's entry; none for the placeholder and for other models.
Ptr<UserMountMonsterModel> MonsterOf(const ThumbnailViewModel& thumbnail) {
    if (const auto entry = thumbnail.Model.As<FarmSelectableMountMonsterInfo>())
        return entry->Info ? entry->Info->UserMountMonster : nullptr;
    if (const auto item = thumbnail.Model.As<SelectableItem<UserMountMonsterModel>>())
        return item->Model;
    return nullptr;
}

std::string IdOf(const Ptr<UserMountMonsterModel>& monster) {
    return monster ? std::string(monster->UserMountMonsterId) : std::string();
}

} // namespace

VELK_REGISTER(FarmBuddyAssignViewModel) {}

void FarmBuddyAssignViewModel::Setup(const Ptr<BreedingMountMonsterAssign>& model) {
    m_IsActiveHomeButton.Set(false);
    m_BreedingModel = model;
    m_Thumbnails.Clear();
    m_Thumbnails.AddRange(model->GetThumbnails());
    m_PossessionCount.Set(model->PossessionCount());
    ModelBind(
        model,
        [this](const Ptr<BreedingMountMonsterAssign>& bound) {
            bound->OnValueChanged.Add(this, &FarmBuddyAssignViewModel::UpdateMountMonster);
            bound->OnListSortFiltered.Add(this, &FarmBuddyAssignViewModel::OnListSort);
        },
        [this](const Ptr<BreedingMountMonsterAssign>& bound) {
            bound->OnValueChanged.Remove(this, &FarmBuddyAssignViewModel::UpdateMountMonster);
            bound->OnListSortFiltered.Remove(this, &FarmBuddyAssignViewModel::OnListSort);
        });
    SetDetailPage(0);
    UpdateMountMonster(model->SelectedMountMonster());
}

void FarmBuddyAssignViewModel::TapItemEvent(const Ptr<ThumbnailViewModel>& thumbnail) {
    if (!m_BreedingModel || !thumbnail)
        return;
    const auto entry = thumbnail->Model.As<FarmSelectableMountMonsterInfo>();
    if (entry && m_BreedingModel->OnClickThumbnail(entry))
        OnSelectItem(thumbnail);
}

void FarmBuddyAssignViewModel::UpdateMountMonster(const Ptr<FarmMountMonsterInfo>& info) {
    const Ptr<UserMountMonsterModel> chosen = info ? info->UserMountMonster : nullptr;
    m_CanSubmit.Set(IdOf(chosen) != IdOf(m_BreedingModel->AssignedMountMonster()));
    m_IsSelectUnset.Set(m_BreedingModel->SelectedMountMonster() == nullptr);
    UpdateMountMonsterDetail(chosen);
}

void FarmBuddyAssignViewModel::OnListSort(const Ptr<BreedingMountMonsterAssign>& model,
                                          const Ptr<SortFilterDirector>& director) {
    RebuildThumbnails(director);
    if (model->SelectedMountMonster() || m_Thumbnails.Count() == 0)
        return;
    const Ptr<ThumbnailViewModel> first = m_Thumbnails[0];
    const auto entry = first->Model.As<FarmSelectableMountMonsterInfo>();
    if (entry && model->OnClickThumbnail(entry))
        OnSelectItem(first);
}

void FarmBuddyAssignViewModel::RebuildThumbnails(const Ptr<SortFilterDirector>& director) {
    const std::vector<Ptr<ThumbnailViewModel>> thumbnails = m_BreedingModel->GetThumbnails();
    if (const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr)
        for (const Ptr<ThumbnailViewModel>& thumbnail : thumbnails)
            main->SetThumbnailText(*thumbnail);
    m_Thumbnails.Clear();
    m_Thumbnails.AddRange(thumbnails);
}

void FarmBuddyAssignViewModel::RefreshLabelInBreeding() {
    const Ptr<FarmMountMonsterInfo> info = m_BreedingModel ? m_BreedingModel->SelectedMountMonster() : nullptr;
    UpdateMountMonsterDetail(info ? info->UserMountMonster : nullptr);
}

void FarmBuddyAssignViewModel::UpdateMountMonsterDetail(const Ptr<UserMountMonsterModel>& monster) {
    m_ShownMonster = monster;
    if (!monster) {
        m_IsActiveItemView.Set(false);
        m_CurrentDetailPage.Set(-1);
        m_Status.Get()->SetupEmpty();
        m_FlickSkills.Clear();
        m_LongTapSkills.Clear();
        m_BattlePower.Set(0);
        return;
    }
    if (m_CurrentDetailPage.Get() == -1)
        SetDetailPage(m_LastSetPage);
    m_Status.Get()->Setup(monster, true, true);
    m_BattlePower.Set(BattlePowerCalculator::BattlePower(*monster));
    ShowSkills(monster);
    m_FavoriteToggle.Set(monster->IsFavorite);
}

void FarmBuddyAssignViewModel::ShowSkills(const Ptr<UserMountMonsterModel>& monster) {
    m_FlickSkills.Clear();
    m_LongTapSkills.Clear();
    const auto frameOf = [this, monster](const Ptr<PlayerSkillModel>& skill, int32_t level) {
        const auto info = Make<PlayerSkillInfo>(skill, nullptr, level, false);
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(*skill, level, 0);
        frame->Model = info;
        frame->OnClick = {this, [this, monster, info] { OnClickSkill(monster, info); }};
        return frame;
    };
    for (const Ptr<MonsterPlayerSkillModel>& entry : monster->PlayerSkills)
        if (const Ptr<PlayerSkillModel> skill = entry ? entry->GetPlayerSkill() : nullptr)
            m_FlickSkills.Add(frameOf(skill, entry->Level));
    const Ptr<MountMonsterModel> master = monster->MountMonster();
    if (const Ptr<PlayerSkillModel> longTap = master ? master->LongTapSkill() : nullptr)
        m_LongTapSkills.Add(frameOf(longTap, 1));
}

void FarmBuddyAssignViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    const auto condition = Make<SortFilterConditionButtonViewModel>();
    if (director)
        condition->Setup(*director);
    m_SortFilterConditionButton.Set(condition);
}

void FarmBuddyAssignViewModel::SetDetailPage(int32_t index) {
    const int32_t page = DETAIL_PAGES.at(static_cast<size_t>(index));
    m_CurrentDetailPage.Set(page);
    m_IsActiveItemView.Set(page == 0);
    m_LastSetPage = index;
}

void FarmBuddyAssignViewModel::SwitchDetailView() {
    m_PagingIndex = (m_PagingIndex + 1) % DETAIL_PAGES.size();
    SetDetailPage(static_cast<int32_t>(m_PagingIndex));
}

void FarmBuddyAssignViewModel::UpdateFavorite(const std::string& userMountMonsterId) {
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_Thumbnails.ToArray()) {
        const Ptr<UserMountMonsterModel> monster = MonsterOf(*thumbnail);
        if (!monster || std::string_view(monster->UserMountMonsterId) != userMountMonsterId)
            continue;
        thumbnail->UpdateFavorite();
        if (monster == m_ShownMonster)
            m_FavoriteToggle.Set(monster->IsFavorite);
        return;
    }
}

void FarmBuddyAssignViewModel::UpdateAllFavorite() {
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_Thumbnails.ToArray())
        if (MonsterOf(*thumbnail))
            thumbnail->UpdateFavorite();
}

} // namespace Velk
