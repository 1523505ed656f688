#include "outgame/breeding/parents/BreedingMountMonsterSelect.h"

#include "app/dialogs/CommonDialogParam.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "text/TextHolder.h"

namespace Velk {

namespace {

using Condition = BreedingMountMonsterSelect::BreedingSelectCondition;
using Kind = Condition::Kind;

/// The rule of a monster without a partner to match: a monster below its top level is short of it, and one at its top
/// level breeds when it still may.
Kind LevelRule(const UserMountMonsterModel& monster) {
    if (monster.Level < monster.MaxLevel)
        return Kind::ShortageLevel;
    return monster.IsBreedingAvailable ? Kind::Selectable : Kind::GradeMax;
}

MountType MountTypeOf(const UserMountMonsterModel& monster) {
    const Ptr<MountMonsterModel> master = monster.MountMonster();
    return master ? master->MountType : MountType::None;
}

int32_t GradeOf(const UserMountMonsterModel& monster) {
    const Ptr<MountMonsterModel> master = monster.MountMonster();
    return master ? master->Grade : 0;
}

} // namespace

Ptr<Condition> Condition::ForBreeding(const UserMountMonsterModel& monster,
                                      const Ptr<UserMountMonsterModel>& otherSide) {
    if (!otherSide)
        return Make<Condition>(LevelRule(monster));
    if (std::string_view(otherSide->UserMountMonsterId) == std::string_view(monster.UserMountMonsterId))
        return Make<Condition>(Kind::AlreadySelected);
    if (MountTypeOf(*otherSide) != MountTypeOf(monster))
        return Make<Condition>(Kind::TypeMismatch);
    if (otherSide->Gender == monster.Gender)
        return Make<Condition>(Kind::SameGender);
    if (GradeOf(*otherSide) != GradeOf(monster))
        return Make<Condition>(Kind::GradeMismatch);
    return Make<Condition>(LevelRule(monster));
}

Ptr<Condition> Condition::ForFriendBreeding(const UserMountMonsterModel& monster, MountType limitation) {
    if (limitation != MountType::None && limitation != MountTypeOf(monster))
        return Make<Condition>(Kind::TypeMismatch);
    return Make<Condition>(LevelRule(monster));
}

std::optional<std::string> Condition::DisplayOverlayText() const {
    switch (m_Kind) {
    case Kind::Selectable:
        return std::string();
    case Kind::AlreadySelected:
        return TextHolder::StatusTxt(TextIdStatus::Selected);
    case Kind::TypeMismatch:
        return TextHolder::StatusTxt(TextIdStatus::TypeMisMatch);
    case Kind::GradeMismatch:
        return TextHolder::StatusTxt(TextIdStatus::GradeMisMatch);
    case Kind::GradeMax:
        return TextHolder::StatusTxt(TextIdStatus::IsGradeMax);
    case Kind::ShortageLevel:
        return TextHolder::StatusTxt(TextIdStatus::IsShortageLevel);
    case Kind::SameGender:
        return TextHolder::StatusTxt(TextIdStatus::IsSameGender);
    }
    return std::nullopt;
}

int32_t Condition::SortPriority() const {
    switch (m_Kind) {
    case Kind::Selectable:
        return 32;
    case Kind::AlreadySelected:
        return 16;
    case Kind::ShortageLevel:
        return 8;
    case Kind::TypeMismatch:
        return 4;
    case Kind::SameGender:
        return 2;
    case Kind::GradeMismatch:
        return 1;
    case Kind::GradeMax:
        return 0;
    }
    return 0;
}

BreedingMountMonsterSelect::BreedingMountMonsterSelect(Ptr<UserMountMonsterModel> currentSideMonster,
                                                       Ptr<UserMountMonsterModel> otherSide)
    : m_CurrentSelectModel(currentSideMonster), m_CurrentSideMonster(std::move(currentSideMonster)),
      m_OtherSideMonster(std::move(otherSide)) {
    BuildList();
}

BreedingMountMonsterSelect::BreedingMountMonsterSelect(Ptr<UserMountMonsterModel> currentMonster,
                                                       MountType mountTypeLimitation)
    : m_CurrentSelectModel(currentMonster), m_CurrentSideMonster(std::move(currentMonster)),
      m_TargetMountType(mountTypeLimitation) {
    BuildList();
}

void BreedingMountMonsterSelect::BuildList() {
    const std::string me = UserManager::GetMyUserId();
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters())
        if (std::string_view(monster->UserId) == me && monster->Status != MonsterStatus::Deleted)
            m_MonsterModels.push_back(monster);
}

std::string BreedingMountMonsterSelect::MonsterName() const {
    return m_CurrentSelectModel ? m_CurrentSelectModel->GetName() : std::string();
}

std::vector<Ptr<MonsterPlayerSkillModel>> BreedingMountMonsterSelect::CurrentMonsterPlayerSkill() const {
    if (!m_CurrentSelectModel)
        return {};
    return {m_CurrentSelectModel->PlayerSkills.begin(), m_CurrentSelectModel->PlayerSkills.end()};
}

std::vector<Ptr<PassiveSkillStatusModel>> BreedingMountMonsterSelect::CurrentMonsterPassiveSkill() const {
    if (!m_CurrentSelectModel)
        return {};
    return {m_CurrentSelectModel->PassiveSkills.begin(), m_CurrentSelectModel->PassiveSkills.end()};
}

Ptr<FarmSelectableMountMonsterInfo> BreedingMountMonsterSelect::EntryOf(
    const Ptr<UserMountMonsterModel>& monster, Ptr<AdditionalCanSelectCondition> condition) const {
    const auto info = Make<FarmMountMonsterInfo>();
    info->UserMountMonster = monster;
    const auto entry = Make<FarmSelectableMountMonsterInfo>(info);
    if (m_CurrentSelectModel &&
        std::string_view(m_CurrentSelectModel->UserMountMonsterId) == std::string_view(monster->UserMountMonsterId))
        entry->Select(0);
    entry->SetCanSelectCondition(std::move(condition));
    return entry;
}

std::vector<Ptr<FarmSelectableMountMonsterInfo>> BreedingMountMonsterSelect::FarmMonsterInfos() const {
    struct Keyed {
        int32_t key;
        Ptr<FarmSelectableMountMonsterInfo> entry;
    };
    std::vector<Keyed> keyed;
    for (const Ptr<UserMountMonsterModel>& monster : m_MonsterModels) {
        const Ptr<Condition> condition = Condition::ForBreeding(*monster, m_OtherSideMonster);
        const int32_t key = condition->SortPriority() + (condition->CanSelect() ? 2 : 0) + GradeOf(*monster);
        keyed.push_back({key, EntryOf(monster, condition)});
    }
    std::ranges::stable_sort(keyed, std::greater{}, &Keyed::key);
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> entries{FarmSelectableMountMonsterInfo::CreateUnsetInfo()};
    for (Keyed& each : keyed)
        entries.push_back(std::move(each.entry));
    return entries;
}

std::vector<Ptr<FarmSelectableMountMonsterInfo>> BreedingMountMonsterSelect::FarmMonsterInfosForFriend() const {
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> entries;
    for (const Ptr<UserMountMonsterModel>& monster : m_MonsterModels)
        entries.push_back(EntryOf(monster, Condition::ForFriendBreeding(*monster, m_TargetMountType)));
    return entries;
}

void BreedingMountMonsterSelect::OpenAlert(std::string text, const Action<>& onComplete) {
    CommonDialogParam::YesNo("", std::move(text))->Large()->OnSubmit(onComplete)->Show();
}

} // namespace Velk
