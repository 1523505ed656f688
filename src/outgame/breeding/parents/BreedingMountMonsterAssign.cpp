/*
 * Builds the list of monsters that can take one side of a breeding pair and keeps track of which
 * is chosen. The constructor does the heavy work in a fixed order: it derives the sex and grade
 * wanted from the side and the partner, collects the candidates, then wraps each in a selectable
 * entry with a reason if it is barred. Two lists share those entries: the full one and the sorted
 * and filtered one on display. Choices go through OnClickThumbnail, which keeps a single entry
 * selected and notifies listeners.
 */
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"

#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "ingame/map/MapManager.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/farm/buddy/FarmBuddyAssignThumbnailBadgeStatus.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/lists/selection/SimpleCanSelectCondition.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "text/TextHolder.h"

namespace Velk {

namespace {

/// The text under each parent's thumbnail.
constexpr const char* ADDITIONAL_INFO_TEXT = "-";

/// The highest grade open to breeding, as the home knows it; without a home nothing is closed.
int32_t HomeMaxBreedingGrade() {
    // Each link may be missing, from the map manager to the home's data set. The fallback is the
    // largest int32_t, which no grade exceeds, so the rank check in ConditionOf then bars nothing.
    const Handle<HomeController> home = MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
    if (!home || !home->HomeDataSet())
        return std::numeric_limits<int32_t>::max();
    return home->HomeDataSet()->MaxBreedingGrade;
}

// Gives 0 for a monster with no master record, which Candidates reads as no grade to match when it
// comes from the partner.
int32_t GradeOf(const UserMountMonsterModel& monster) {
    const Ptr<MountMonsterModel> master = monster.MountMonster();
    return master ? master->Grade : 0;
}

int32_t GradeOf(const Ptr<UserMountMonsterModel>& monster) {
    return monster ? GradeOf(*monster) : 0;
}

std::string IdOf(const Ptr<UserMountMonsterModel>& monster) {
    return monster ? std::string(monster->UserMountMonsterId) : std::string();
}

} // namespace

BreedingMountMonsterAssign::BreedingMountMonsterAssign(Ptr<Breeding> model, Breeding::Location location,
                                                       bool isFriendBreeding)
    : BreedingMountMonsterAssign(std::move(model), location, isFriendBreeding, HomeMaxBreedingGrade()) {}

// The model must not be null, as the body reads both sides from it at once. The three conditions
// are made once and shared by the entries they bar.
BreedingMountMonsterAssign::BreedingMountMonsterAssign(Ptr<Breeding> model, Breeding::Location location,
                                                       bool isFriendBreeding, int32_t maxBreedingGrade)
    : m_Model(std::move(model)), m_Location(location), m_IsFriendBreeding(isFriendBreeding),
      m_MaxBreedingGrade(maxBreedingGrade),
      m_MaxGrade(Make<SimpleCanSelectCondition>(false, TextHolder::StatusTxt(TextIdStatus::IsGradeMax))),
      m_LimitRank(Make<SimpleCanSelectCondition>(false, TextHolder::StatusTxt(TextIdStatus::OpenSpecificRank))),
      m_LimitGrade(Make<SimpleCanSelectCondition>(false, " ")) {
    const bool isLeft = location == Breeding::Location::Left;
    m_TargetGender = isLeft ? Gender::Male : Gender::Female;
    // The grade comes from the opposite side, the assigned monster from this one. With a grade 3
    // partner on the right, the left list holds grade 3 only; with no partner the target is 0 and
    // grades are not compared.
    m_TargetGrade = GradeOf(isLeft ? m_Model->RightUserMountMonster() : m_Model->LeftUserMountMonster());
    m_AssignedMountMonster = isLeft ? m_Model->LeftUserMountMonster() : m_Model->RightUserMountMonster();
    m_AssignedMountMonsterId = IdOf(m_AssignedMountMonster);

    // The placeholder that empties the side is offered only when there is a monster to remove, and
    // it goes in first.
    if (!m_AssignedMountMonsterId.empty())
        m_SelectableInfos.push_back(FarmSelectableMountMonsterInfo::CreateUnsetInfo());
    for (const Ptr<UserMountMonsterModel>& monster : Candidates()) {
        const auto info = Make<FarmMountMonsterInfo>(monster);
        const auto entry = Make<FarmSelectableMountMonsterInfo>(info);
        // Selected before its condition is attached: the monster already on the side starts chosen even when it could
        // not be chosen now.
        if (std::string_view(monster->UserMountMonsterId) == m_AssignedMountMonsterId) {
            // Stays null if the assigned monster is not among the candidates, for instance when a
            // tutorial narrows the list to another one.
            m_AssignedMountMonsterInfo = info;
            OnClickThumbnail(entry);
        }
        entry->SetCanSelectCondition(ConditionOf(*monster));
        m_SelectableInfos.push_back(entry);
    }
    // The placeholder is taken off again: four monsters with one assigned make five entries, and
    // the count is 5 - 1 = 4.
    m_PossessionCount = static_cast<int32_t>(m_SelectableInfos.size()) - (m_AssignedMountMonsterId.empty() ? 0 : 1);
    m_SortFilteredCollection = m_SelectableInfos;
}

std::vector<Ptr<UserMountMonsterModel>> BreedingMountMonsterAssign::Candidates() const {
    const std::string me = UserManager::GetMyUserId();
    std::vector<Ptr<UserMountMonsterModel>> candidates;
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters()) {
        if (std::string_view(monster->UserId) != me || monster->Status == MonsterStatus::Deleted ||
            monster->Gender != m_TargetGender)
            continue;
        // A target below 1 means no partner, or one whose grade is unknown, so every grade passes.
        if (m_TargetGrade >= 1 && GradeOf(*monster) != m_TargetGrade)
            continue;
        candidates.push_back(monster);
    }
    // In a tutorial the list shrinks to the first candidate named in the prescribed pair. The sex
    // filter has already run, so each side finds its own half; if neither is a candidate, the full
    // list stands.
    const std::optional<std::vector<std::string>>& tutorialPair = m_Model->TutorialTargetUserMountMonsterIds();
    if (!tutorialPair)
        return candidates;
    const auto prescribed = std::ranges::find_if(candidates, [&](const Ptr<UserMountMonsterModel>& monster) {
        return std::ranges::find(*tutorialPair, std::string(monster->UserMountMonsterId)) != tutorialPair->end();
    });
    if (prescribed == candidates.end())
        return candidates;
    return {*prescribed};
}

Ptr<SimpleCanSelectCondition> BreedingMountMonsterAssign::ConditionOf(const UserMountMonsterModel& monster) const {
    const int32_t grade = GradeOf(monster);
    // The first match decides, so the order matters. With breeding open up to grade 3, a grade 5
    // monster gets m_LimitGrade although it is also above 3, a grade 4 one gets m_LimitRank, and
    // IsBreedingAvailable counts only from grade 3 down. Null means nothing bars the monster.
    if (grade >= MAX_GRADE)
        return m_LimitGrade;
    if (grade > m_MaxBreedingGrade)
        return m_LimitRank;
    if (!monster.IsBreedingAvailable)
        return m_MaxGrade;
    return nullptr;
}

bool BreedingMountMonsterAssign::OnClickThumbnail(const Ptr<FarmSelectableMountMonsterInfo>& target) {
    if (!target->CanSelect())
        return false;
    // Clears the full list, not just the one on display, so an entry hidden by a filter cannot
    // stay selected beside the new one.
    for (const Ptr<FarmSelectableMountMonsterInfo>& entry : m_SelectableInfos)
        entry->UnSelect();
    target->Select(0);
    m_SelectedMountMonster = target->Info;
    OnValueChanged(m_SelectedMountMonster);
    return true;
}

void BreedingMountMonsterAssign::SelectFirst() {
    // The front entry may be one that cannot be chosen; OnClickThumbnail then refuses it and the
    // earlier choice remains.
    if (!m_SortFilteredCollection.empty())
        OnClickThumbnail(m_SortFilteredCollection.front());
}

std::vector<Ptr<ThumbnailViewModel>> BreedingMountMonsterAssign::GetThumbnails() const {
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    for (const Ptr<FarmSelectableMountMonsterInfo>& entry : m_SortFilteredCollection) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(
            entry, ADDITIONAL_INFO_TEXT,
            Make<FarmBuddyAssignThumbnailBadgeStatus>(entry->Info ? entry->Info->AssignedStatus : nullptr));
        thumbnails.push_back(thumbnail);
    }
    return thumbnails;
}

void BreedingMountMonsterAssign::UpdateCollection(std::vector<Ptr<FarmSelectableMountMonsterInfo>> newCollection,
                                                  const Ptr<SortFilterDirector>& director) {
    m_SortFilteredCollection = std::move(newCollection);
    // Compares by info, not by entry. If a filter hides the chosen monster, the choice moves to
    // the first one shown, before listeners hear of the new list.
    const bool selectedIsShown = std::ranges::any_of(
        m_SortFilteredCollection, [&](const auto& entry) { return entry->Info == m_SelectedMountMonster; });
    if (!selectedIsShown)
        SelectFirst();
    OnListSortFiltered(Ptr<BreedingMountMonsterAssign>(this), director);
}

} // namespace Velk
