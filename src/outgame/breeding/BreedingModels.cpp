/*
 * Holds the data behind the breeding screens: the pair of parents, the previewed child, and a
 * parent's seat with the view model that shows it. Changes to the pair and to a seat are stored
 * first and then announced, so listeners can read the new state back from the object. Details such
 * as grade and mount type come from the monster's master record, and each getter has a fallback
 * for when that record or the monster is absent.
 */
#include "outgame/breeding/BreedingModels.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/farm/BreedingApis.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailPopParameter.h"

namespace Velk {

VELK_REGISTER(BreedingTargetViewModel) {}

bool IsSameMonster(const Ptr<UserMountMonsterModel>& a, const Ptr<UserMountMonsterModel>& b) {
    // Compares ids, not pointers, so two separate models with the same id count as one monster.
    // None never matches, not even another none.
    return a && b && std::string_view(a->UserMountMonsterId) == std::string_view(b->UserMountMonsterId);
}

namespace {

int32_t GradeOf(const Ptr<UserMountMonsterModel>& monster) {
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    // 0 stands both for no monster and for a monster whose master record is not found.
    return master ? master->Grade : 0;
}

} // namespace

void BreedingMonsterPair::SetMaleMonster(Ptr<UserMountMonsterModel> monster) {
    m_MaleMonster = std::move(monster);
    OnChangeMaleMonster(m_MaleMonster);
}

void BreedingMonsterPair::SetFemaleMonster(Ptr<UserMountMonsterModel> monster) {
    m_FemaleMonster = std::move(monster);
    OnChangeFemaleMonster(m_FemaleMonster);
}

void BreedingMonsterPair::Clear() {
    SetMaleMonster(nullptr);
    SetFemaleMonster(nullptr);
}

int32_t BreedingMonsterPair::SelectableGrade() const {
    // A seated male decides alone: if his grade comes out as 0, that 0 is returned and the female
    // is not consulted.
    if (m_MaleMonster)
        return GradeOf(m_MaleMonster);
    return GradeOf(m_FemaleMonster);
}

BreedingPreviewMonster::BreedingPreviewMonster(const BreedingPreviewResponse& response)
    : BreedingPreviewMonster(response.MountMonsterId, response.IsNew,
                             {response.ElementalTypes.begin(), response.ElementalTypes.end()}) {}

BreedingPreviewMonster::BreedingPreviewMonster(const FriendBreedingPreviewResponse& response)
    : BreedingPreviewMonster(response.MountMonsterId, response.IsNew,
                             {response.ElementalTypes.begin(), response.ElementalTypes.end()}) {}

// Both public constructors end here. An id below 1 means that no kind was named, so 0 skips the
// database and leaves the kind as none.
BreedingPreviewMonster::BreedingPreviewMonster(int64_t mountMonsterId, bool isNew,
                                               std::vector<ElementalType> elementalTypes)
    : m_MountMonster(mountMonsterId >= 1 ? Database::I().MountMonsters().FindByKey(mountMonsterId) : nullptr),
      m_IsNew(isNew), m_ElementalTypes(std::move(elementalTypes)) {}

void BreedingTarget::SetTargetModel(Ptr<UserMountMonsterModel> monster) {
    // Only a real monster can be a repeat. Setting none on an empty seat therefore still raises
    // OnModelChange.
    if (monster && IsSameMonster(monster, m_TargetModel))
        return;
    m_TargetModel = std::move(monster);
    OnModelChange(Ptr<BreedingTarget>(this));
}

Ptr<MountMonsterModel> BreedingTarget::MountMonsterModel() const {
    return m_TargetModel ? m_TargetModel->MountMonster() : nullptr;
}

std::string BreedingTarget::GetName() const {
    return m_TargetModel ? m_TargetModel->GetName() : std::string();
}

MountType BreedingTarget::GetMountType() const {
    const Ptr<Velk::MountMonsterModel> master = MountMonsterModel();
    return master ? master->MountType : MountType::Strike;
}

ElementalType BreedingTarget::GetElementalType() const {
    return m_TargetModel ? m_TargetModel->GetElementalType() : ElementalType::None;
}

std::string BreedingTarget::FormattedGenerationCountText() const {
    // Empty text means an empty seat only; a seated monster without a master record shows "0".
    return m_TargetModel ? std::to_string(GradeOf(m_TargetModel)) : std::string();
}

void BreedingTarget::OnClickDetail() {
    if (!m_TargetModel)
        return;
    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(Make<MountMonsterInfo>(m_TargetModel));
    detail->showLeftButtons = true;
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(detail));
}

void BreedingTargetViewModel::Setup(const Ptr<BreedingTarget>& target, std::string userName) {
    // The seat is used straight away, so it must not be none. The click handlers below, by
    // contrast, do nothing until a seat has been set.
    m_Target = target;
    m_Target->OnModelChange.Add(this,
                                [this](const Ptr<BreedingTarget>& changed) { m_HasModel.Set(changed->HasModel()); });
    m_Name.Set(m_Target->GetName());
    m_Generation.Set(m_Target->FormattedGenerationCountText());
    m_ElementType.Set(m_Target->GetElementalType());
    m_MountType.Set(m_Target->GetMountType());
    m_HasModel.Set(m_Target->HasModel());
    m_UserName.Set(std::move(userName));
}

void BreedingTargetViewModel::OnLongTap() {
    if (m_Target)
        m_Target->OnLongTap();
}

void BreedingTargetViewModel::OnClickDetail() {
    if (m_Target)
        m_Target->OnClickDetail();
}

} // namespace Velk
