/*
 * Runs a monster picker in one of three modes, chosen by which Setup overload is called: a farm
 * slot, a breeding side or a skill training. Setup stores that mode's model, fills the thumbnails
 * and binds handlers to the model's events. A tap goes to the model first, and the model's change
 * events lead back here to recompute the submit state and the detail. The modes share
 * UpdateMountMonsterDetail, which records the shown monster that the ability, favourite and detail
 * actions later pass on. The update handlers dereference their mode's model, so Setup has to come
 * first.
 */
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"

#include "actors/character/Character.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/breeding/details/MountMonsterParameterViewModel.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/farm/buddy/FarmBuddyAssign.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/farm/buddy/SkillTrainingAssignBadgeStatus.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/training/SkillTraining.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {
namespace {

/// The monster of a thumbnail's entry; none for the placeholder and for other models.
Ptr<UserMountMonsterModel> MonsterOf(const ThumbnailViewModel& thumbnail) {
    // Farm and breeding lists carry this entry type; an entry without Info counts as having no
    // monster.
    if (const auto entry = thumbnail.Model.As<FarmSelectableMountMonsterInfo>())
        return entry->Info ? entry->Info->UserMountMonster : nullptr;
    // Training lists carry the monster directly in a selectable item.
    if (const auto item = thumbnail.Model.As<SelectableItem<UserMountMonsterModel>>())
        return item->Model;
    return nullptr;
}

// No monster becomes the empty string, so two missing monsters compare as equal.
std::string IdOf(const Ptr<UserMountMonsterModel>& monster) {
    return monster ? std::string(monster->UserMountMonsterId) : std::string();
}

} // namespace

VELK_REGISTER(FarmBuddyAssignViewModel) {}

FarmBuddyAssignViewModel::FarmBuddyAssignViewModel() {
    // The list reports only the ability and its index; OnClickAbilityOfList adds the shown monster
    // before passing the click on.
    m_Ability.Get()->OnClickAbility.Add(this, &FarmBuddyAssignViewModel::OnClickAbilityOfList);
    // Created once and then refilled for each monster, because UpdateMountMonsterDetail uses
    // ItemModel() without a null check.
    m_ItemModel.Set(Make<UIModelRendererViewModel>());
}

Ptr<UIModelRendererViewModel> FarmBuddyAssignViewModel::ItemModel() const {
    return m_ItemModel.Get().As<UIModelRendererViewModel>();
}

Ptr<MountMonsterParameterViewModel> FarmBuddyAssignViewModel::Parameter() const {
    return m_Parameter.Get().As<MountMonsterParameterViewModel>();
}

// The model is stored before anything else because Update reads the slot and the chosen entry from
// m_FarmModel, not from its argument.
void FarmBuddyAssignViewModel::Setup(const Ptr<FarmBuddyAssign>& model) {
    m_FarmModel = model;
    m_Thumbnails.Clear();
    m_Thumbnails.AddRange(model->GetThumbnails());
    m_PossessionCount.Set(model->PossessionCount());
    // Needs the possession count set above, since the over-capacity flag is worked out from it.
    ReadCapacity();
    // The second callback removes exactly what the first adds; a handler added to one must be
    // added to the other, or it stays attached to the old model.
    ModelBind(
        model,
        [this](const Ptr<FarmBuddyAssign>& bound) {
            bound->OnValueChanged.Add(this, &FarmBuddyAssignViewModel::Update);
            bound->OnListChanged.Add(this, &FarmBuddyAssignViewModel::OnFarmListSort);
        },
        [this](const Ptr<FarmBuddyAssign>& bound) {
            bound->OnValueChanged.Remove(this, &FarmBuddyAssignViewModel::Update);
            bound->OnListChanged.Remove(this, &FarmBuddyAssignViewModel::OnFarmListSort);
        });
    // The page is set before Update because an empty choice makes Update put the page at -1; in
    // the reverse order page 0 would show with no monster behind it.
    SetDetailPage(0);
    Update(model->SelectedMountMonster());
}

// When the capacity can't be read, both properties keep their values, which for the capacity is -1
// from the start. The comparison is strict: with a capacity of 100, owning 100 is not over and
// owning 101 is.
void FarmBuddyAssignViewModel::ReadCapacity() {
    int32_t capacity = 0;
    if (!Database::I().TryGetCapacity(GeneralItemType::MountMonster, capacity))
        return;
    m_ItemCapacity.Set(capacity);
    m_IsCapacityOver.Set(capacity < m_PossessionCount.Get());
}

// Submit needs three things at once: a different monster, one below its maximum parameter level,
// and one not assigned to training. With "a" in the slot, choosing "a" again fails the first test,
// while choosing none passes all three, so a slot can be cleared.
void FarmBuddyAssignViewModel::Update(const Ptr<FarmMountMonsterInfo>& info) {
    const Ptr<UserMountMonsterModel> chosen = info ? info->UserMountMonster : nullptr;
    const Ptr<UserFarmMountMonsterModel>& slot = m_FarmModel->AssignedFarmMountMonster();
    // An empty slot and a choice of no monster both name none; a slot record without a monster names the empty id.
    const std::optional<std::string> slotId =
        slot ? std::optional<std::string>(std::string(slot->UserMountMonsterId)) : std::nullopt;
    const std::optional<std::string> chosenId = chosen ? std::optional<std::string>(IdOf(chosen)) : std::nullopt;
    const bool changes = chosenId != slotId;
    // Choosing no monster passes, otherwise a slot could not be emptied.
    const bool grows = !chosen || !chosen->IsMaxParameterLevel();
    const bool free = !info || !info->AssignedStatus->IsAssignedTraining();
    m_CanSubmit.Set(changes && grows && free);
    const Ptr<FarmSelectableMountMonsterInfo>& entry = m_FarmModel->SelectedMountMonsterSelectableInfo();
    // True only for a chosen placeholder entry; having no entry chosen at all gives false.
    m_IsSelectUnset.Set(entry && entry->IsUnset());
    UpdateMountMonsterDetail(chosen);
}

// Keeps an existing choice over a new sort or filter and shows it again. Without one, the first
// entry of the new order is chosen, so the thumbnails must be replaced before index 0 is read.
void FarmBuddyAssignViewModel::OnFarmListSort(const Ptr<FarmBuddyAssign>& model,
                                              const Ptr<SortFilterDirector>& director) {
    ShowThumbnails(model->GetThumbnails(), director);
    if (!model->SelectedMountMonster() && m_Thumbnails.Count() > 0) {
        if (const auto entry = m_Thumbnails[0]->Model.As<FarmSelectableMountMonsterInfo>()) {
            // Returns without calling Update, relying on the model to raise OnValueChanged for the
            // click.
            model->OnClickThumbnail(entry);
            return;
        }
    }
    Update(model->SelectedMountMonster());
}

void FarmBuddyAssignViewModel::RefreshSelectedInFarmAssign() {
    if (m_FarmModel)
        Update(m_FarmModel->SelectedMountMonster());
}

// Unlike the farm and training modes this one doesn't read the capacity, so ItemCapacity stays at
// its initial -1.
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

// The first entry is tapped while this still runs, so a listener on OnSelectItem must be attached
// before Setup to hear it.
void FarmBuddyAssignViewModel::Setup(const Ptr<SkillTraining>& skillTraining) {
    m_SkillTraining = skillTraining;
    SetupTrainingThumbnails(nullptr);
    // The owned count here is the number of entries in the training's list, as one thumbnail is
    // made for each.
    m_PossessionCount.Set(m_Thumbnails.Count());
    ReadCapacity();
    ModelBind(
        skillTraining,
        [this](const Ptr<SkillTraining>& bound) {
            bound->MountMonsters()->OnSelect.Add(this, &FarmBuddyAssignViewModel::ShowTrainingMonster);
            bound->OnListChanged.Add(this, &FarmBuddyAssignViewModel::OnListSortInSkillTraining);
        },
        [this](const Ptr<SkillTraining>& bound) {
            bound->MountMonsters()->OnSelect.Remove(this, &FarmBuddyAssignViewModel::ShowTrainingMonster);
            bound->OnListChanged.Remove(this, &FarmBuddyAssignViewModel::OnListSortInSkillTraining);
        });
    if (m_Thumbnails.Count() > 0)
        TapItemEvent(m_Thumbnails[0]);
    SetDetailPage(0);
    // Comes last so that, when the training has no monster, the empty state replaces the page 0
    // just set.
    ShowTrainingMonster(skillTraining->TrainUserMountMonster());
}

void FarmBuddyAssignViewModel::ShowTrainingMonster(const Ptr<UserMountMonsterModel>& monster) {
    UpdateMountMonsterDetail(monster);
    OnSelectMountMonster(monster);
}

// The checks run left to right: no monster ends it before any dereference, and the training is
// asked about characters only when a passive slot is empty.
void FarmBuddyAssignViewModel::OnSelectMountMonster(const Ptr<UserMountMonsterModel>& monster) {
    m_CanSubmit.Set(monster && monster->HasEmptyPassiveSkillStatus() &&
                    m_SkillTraining->IsTrainableCharacterExists(monster));
}

// Thumbnails are built in the order of the training's list; RefreshInSkillTraining pairs the two
// by index and depends on that.
void FarmBuddyAssignViewModel::SetupTrainingThumbnails(const SortStrategyBase* strategy) {
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    for (const Ptr<SelectableItem<UserMountMonsterModel>>& item : *m_SkillTraining->MountMonsters()) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        SetupTrainingThumbnail(*thumbnail, item, strategy);
        thumbnails.push_back(thumbnail);
    }
    m_Thumbnails.Clear();
    m_Thumbnails.AddRange(thumbnails);
}

void FarmBuddyAssignViewModel::SetupTrainingThumbnail(ThumbnailViewModel& thumbnail,
                                                      const Ptr<SelectableItem<UserMountMonsterModel>>& item,
                                                      const SortStrategyBase* strategy) const {
    thumbnail.SetupSelectable(item, [&thumbnail](const Ptr<UserMountMonsterModel>& monster) {
        thumbnail.Setup(monster, "-");
        if (monster)
            thumbnail.SetAssignedBadge(Make<SkillTrainingAssignBadgeStatus>(*monster));
    });
    // The overlay follows the same two conditions as OnSelectMountMonster. A monster with an empty
    // slot is marked when no character can train it; one without an empty slot, or a missing
    // monster, gets the custom overlay instead.
    const Ptr<UserMountMonsterModel>& monster = item->Model;
    if (monster && monster->HasEmptyPassiveSkillStatus())
        thumbnail.SetNotExistsSkillTrainerCharacter(!m_SkillTraining->IsTrainableCharacterExists(monster));
    else
        thumbnail.SetupCustomOverlay(" ");
    // Runs after the setup above so that the sort's own text is the one that remains.
    if (strategy)
        strategy->SetThumbnailText(thumbnail);
}

// A null director rebuilds the list without sort text. The detail isn't touched here; if no
// monster is chosen, the model picks the first and its OnSelect event brings the detail up to
// date.
void FarmBuddyAssignViewModel::OnListSortInSkillTraining(const Ptr<SkillTraining>& skillTraining,
                                                         const Ptr<SortFilterDirector>& director) {
    SetupTrainingThumbnails(director ? director->GetMainSortStrategyDescription() : nullptr);
    if (!skillTraining->TrainUserMountMonster() && m_Thumbnails.Count() > 0)
        skillTraining->SelectMountMonsterFirst();
}

void FarmBuddyAssignViewModel::RefreshInSkillTraining(const SortStrategyBase* strategy) {
    if (!m_SkillTraining)
        return;
    UpdateMountMonsterDetail(m_SkillTraining->TrainUserMountMonster());
    const Ptr<SkillTraining::MonsterList>& monsters = m_SkillTraining->MountMonsters();
    // The two lists may differ in length, so only the shared part is visited: 12 thumbnails over
    // 10 monsters refresh indexes 0 to 9.
    const int32_t count = std::min(m_Thumbnails.Count(), monsters->Count());
    for (int32_t i = 0; i < count; ++i)
        SetupTrainingThumbnail(*m_Thumbnails[i], (*monsters)[i], strategy);
}

void FarmBuddyAssignViewModel::UpdateFavoriteInSkillTraining(const std::string& userMountMonsterId) {
    // Walks a copy of the list and stops at the first match. The mark is read from the monster
    // record, so the record must already hold the new value when this is called.
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_Thumbnails.ToArray()) {
        const auto item = thumbnail->Model.As<SelectableItem<UserMountMonsterModel>>();
        if (!item || !item->Model || std::string_view(item->Model->UserMountMonsterId) != userMountMonsterId)
            continue;
        thumbnail->UpdateFavorite();
        // Compares the objects, not the ids, so the detail's mark changes only when it shows this
        // very record.
        if (item->Model == m_ShownMonster)
            m_FavoriteToggle.Set(item->Model->IsFavorite);
        return;
    }
}

// The training mode is tested first and returns even when the entry has another type. In each mode
// the model takes the choice before OnSelectItem is raised, so listeners already see the new
// selection.
void FarmBuddyAssignViewModel::TapItemEvent(const Ptr<ThumbnailViewModel>& thumbnail) {
    if (m_SkillTraining && thumbnail) {
        if (const auto item = thumbnail->Model.As<SelectableItem<UserMountMonsterModel>>()) {
            m_SkillTraining->MountMonsters()->Select(item);
            OnSelectItem(thumbnail);
        }
        return;
    }
    const auto entry = thumbnail ? thumbnail->Model.As<FarmSelectableMountMonsterInfo>() : nullptr;
    if (!entry)
        return;
    if (m_FarmModel) {
        // Any entry may be looked at; whether it may be submitted is the submit button's to say.
        m_FarmModel->OnClickThumbnail(entry);
        // The farm mode reports the tap whatever the model did with it, while breeding does so
        // only when the model accepted the click.
        OnSelectItem(thumbnail);
    } else if (m_BreedingModel && m_BreedingModel->OnClickThumbnail(entry)) {
        OnSelectItem(thumbnail);
    }
}

void FarmBuddyAssignViewModel::UpdateMountMonster(const Ptr<FarmMountMonsterInfo>& info) {
    const Ptr<UserMountMonsterModel> chosen = info ? info->UserMountMonster : nullptr;
    // Compares ids with none as the empty string: an empty side with no choice gives "" against ""
    // and can't be submitted, while going from "a" to none can.
    m_CanSubmit.Set(IdOf(chosen) != IdOf(m_BreedingModel->AssignedMountMonster()));
    m_IsSelectUnset.Set(m_BreedingModel->SelectedMountMonster() == nullptr);
    UpdateMountMonsterDetail(chosen);
}

// A kept choice ends this early, with the detail left as it is; the farm mode refreshes it
// instead.
void FarmBuddyAssignViewModel::OnListSort(const Ptr<BreedingMountMonsterAssign>& model,
                                          const Ptr<SortFilterDirector>& director) {
    ShowThumbnails(model->GetThumbnails(), director);
    if (model->SelectedMountMonster() || m_Thumbnails.Count() == 0)
        return;
    // Held by value, so the thumbnail reported below is the one that was clicked even if the click
    // changes the list.
    const Ptr<ThumbnailViewModel> first = m_Thumbnails[0];
    const auto entry = first->Model.As<FarmSelectableMountMonsterInfo>();
    if (entry && model->OnClickThumbnail(entry))
        OnSelectItem(first);
}

// Texts are written before the thumbnails enter the bound collection. With no director or no main
// strategy they keep the text they came with.
void FarmBuddyAssignViewModel::ShowThumbnails(std::vector<Ptr<ThumbnailViewModel>> thumbnails,
                                              const Ptr<SortFilterDirector>& director) {
    if (const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr)
        for (const Ptr<ThumbnailViewModel>& thumbnail : thumbnails)
            main->SetThumbnailText(*thumbnail);
    m_Thumbnails.Clear();
    m_Thumbnails.AddRange(thumbnails);
}

// With no breeding model or no selection this clears the detail instead of leaving it alone.
void FarmBuddyAssignViewModel::RefreshLabelInBreeding() {
    const Ptr<FarmMountMonsterInfo> info = m_BreedingModel ? m_BreedingModel->SelectedMountMonster() : nullptr;
    UpdateMountMonsterDetail(info ? info->UserMountMonster : nullptr);
}

// The shown monster is recorded before anything else because the click, favourite and detail
// actions report it, including when it is none.
void FarmBuddyAssignViewModel::UpdateMountMonsterDetail(const Ptr<UserMountMonsterModel>& monster) {
    m_ShownMonster = monster;
    if (!monster) {
        m_IsActiveItemView.Set(false);
        // Page -1 marks the empty state. It is written straight to the property, bypassing
        // SetDetailPage, so m_LastSetPage still holds the page to return to.
        m_CurrentDetailPage.Set(-1);
        m_Status.Get()->SetupEmpty();
        m_FlickSkills.Clear();
        m_LongTapSkills.Clear();
        m_BattlePower.Set(0);
        m_Ability.Get()->Setup(std::vector<Ptr<PassiveSkillStatusModel>>{});
        return;
    }
    // Returns from the empty state to the page last set: after page 3, choosing none gives -1 and
    // the next monster opens page 3 again. Going from one monster to another leaves the page
    // alone.
    if (m_CurrentDetailPage.Get() == -1)
        SetDetailPage(m_LastSetPage);
    m_Status.Get()->Setup(monster, false, true, false, true);
    m_BattlePower.Set(BattlePowerCalculator::BattlePower(*monster));
    const auto parameter = Make<MountMonsterParameterViewModel>();
    parameter->Setup(monster);
    // Set only after it has been filled, so the view binds to finished rows.
    m_Parameter.Set(parameter);
    m_Ability.Get()->Setup(std::vector<Ptr<PassiveSkillStatusModel>>(monster->PassiveSkills));
    ShowSkills(monster);
    m_FavoriteToggle.Set(monster->IsFavorite);
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(monster);
    ItemModel()->Setup(renderData);
}

// Entries that are null or have no skill are skipped, so frames don't line up with PlayerSkills by
// index: three entries with an unresolved second one give two frames.
void FarmBuddyAssignViewModel::ShowSkills(const Ptr<UserMountMonsterModel>& monster) {
    m_FlickSkills.Clear();
    m_LongTapSkills.Clear();
    const auto frameOf = [this, monster](const Ptr<PlayerSkillModel>& skill, int32_t level) {
        const auto info = Make<PlayerSkillInfo>(skill, nullptr, level, false);
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(*skill, level, 0);
        frame->Model = info;
        // The click captures the monster and skill the frame was built for, so it doesn't depend
        // on what is shown by then.
        frame->OnClick = {this, [this, monster, info] { OnClickSkill(monster, info); }};
        return frame;
    };
    for (const Ptr<MonsterPlayerSkillModel>& entry : monster->PlayerSkills)
        if (const Ptr<PlayerSkillModel> skill = entry ? entry->GetPlayerSkill() : nullptr)
            m_FlickSkills.Add(frameOf(skill, entry->Level));
    const Ptr<MountMonsterModel> master = monster->MountMonster();
    // The long-tap skill comes from the master record, which gives no level here, so its frame
    // uses level 1.
    if (const Ptr<PlayerSkillModel> longTap = master ? master->LongTapSkill() : nullptr)
        m_LongTapSkills.Add(frameOf(longTap, 1));
}

// Each call replaces the button's view model; without a director the new one is left in its
// default state.
void FarmBuddyAssignViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    const auto condition = Make<SortFilterConditionButtonViewModel>();
    if (director)
        condition->Setup(*director);
    m_SortFilterConditionButton.Set(condition);
}

void FarmBuddyAssignViewModel::SetDetailPage(int32_t index) {
    // An index outside 0 to 4 throws std::out_of_range before any property changes; a negative one
    // becomes a huge size_t and throws too.
    const int32_t page = DETAIL_PAGES.at(static_cast<size_t>(index));
    m_CurrentDetailPage.Set(page);
    m_IsActiveItemView.Set(page == 0);
    // Keeps the index rather than the page value, because it is passed back to this method when
    // the empty state ends.
    m_LastSetPage = index;
}

void FarmBuddyAssignViewModel::SwitchDetailView() {
    // Wraps by the table's size: index 3 goes to 4, and 4 goes to (4 + 1) % 5 = 0.
    m_PagingIndex = (m_PagingIndex + 1) % DETAIL_PAGES.size();
    SetDetailPage(static_cast<int32_t>(m_PagingIndex));
}

void FarmBuddyAssignViewModel::UpdateFavorite(const std::string& userMountMonsterId) {
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_Thumbnails.ToArray()) {
        // MonsterOf resolves both entry types, so this works in whichever mode filled the list;
        // placeholders have no monster and are skipped.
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
