#include "outgame/breeding/top/BreedingViewModel.h"

#include "combat/status/UnitStatusCalculator.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/BreedingModels.h"

namespace Velk {

VELK_REGISTER(NewBreedingTargetViewModel) {}
VELK_REGISTER(BreedingViewModel) {}

void NewBreedingTargetViewModel::Setup(const Ptr<UserMountMonsterModel>& monster) {
    m_Model = monster;
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    m_HasModel.Set(monster != nullptr);
    m_StatusBonusRatio.Set(monster ? monster->StatusBonusRatioEvaluation : StatusBonusRatioEvaluation::None);
    m_Name.Set(monster ? monster->GetName() : std::string());
    m_Generation.Set(master ? master->Grade : 0);
    m_ElementType.Set(monster ? monster->GetElementalType() : ElementalType::None);
    m_MountType.Set(master ? master->MountType : MountType::None);
    m_BattlePower.Set(monster ? BattlePowerCalculator::BattlePower(*monster) : 0);
    m_BreedCount.Set(monster ? monster->PlusPoint : 0);
}

void NewBreedingTargetViewModel::Setup(const MountMonsterModel& monster) {
    m_Model = Make<UserMountMonsterModel>();
    m_Model->MountMonsterId = monster.MountMonsterId;
    m_HasModel.Set(true);
    m_Name.Set(std::string(monster.Name));
    m_Generation.Set(monster.Grade);
    m_ElementType.Set(monster.ElementalType);
    m_MountType.Set(monster.MountType);
}

void NewBreedingTargetViewModel::UpdateName() {
    if (m_Model)
        m_Name.Set(m_Model->GetName());
}

void BreedingViewModel::Setup(const Ptr<BreedingMonsterPair>& pair, bool enableSearch, bool isFriendBreeding) {
    ModelBind(
        pair,
        [this](const Ptr<BreedingMonsterPair>& bound) {
            bound->OnChangeMaleMonster.Add(this, &BreedingViewModel::ShowLeft);
            bound->OnChangeFemaleMonster.Add(this, &BreedingViewModel::ShowRight);
            ShowLeft(bound->MaleMonster());
            ShowRight(bound->FemaleMonster());
        },
        [this](const Ptr<BreedingMonsterPair>& bound) {
            bound->OnChangeMaleMonster.Remove(this, &BreedingViewModel::ShowLeft);
            bound->OnChangeFemaleMonster.Remove(this, &BreedingViewModel::ShowRight);
        });
    m_IsEnableSearch.Set(enableSearch);
    m_IsEnableHome.Set(!isFriendBreeding);
}

void BreedingViewModel::Setup(const MountMonsterModel& left, const MountMonsterModel& right) {
    m_LeftTarget.Get()->Setup(left);
    m_RightTarget.Get()->Setup(right);
}

bool BreedingViewModel::CanBreeding() const {
    return m_LeftTarget.Get()->HasModel() && m_RightTarget.Get()->HasModel();
}

void BreedingViewModel::SetFadeTexture(Ptr<Engine::RenderTexture> texture) {
    m_FadeTextureEnable.Set(texture != nullptr);
    m_ScreenCaptha.Set(std::move(texture));
}

void BreedingViewModel::ShowLeft(const Ptr<UserMountMonsterModel>& monster) {
    m_LeftTarget.Get()->Setup(monster);
    UpdateFusionButton();
}

void BreedingViewModel::ShowRight(const Ptr<UserMountMonsterModel>& monster) {
    m_RightTarget.Get()->Setup(monster);
    UpdateFusionButton();
}

void BreedingViewModel::UpdateFusionButton() {
    m_FusionButtonInteractable.Set(CanBreeding());
}

void BreedingViewModel::ClickSomeDetail(const Ptr<NewBreedingTargetViewModel>& target) {
    if (!target)
        return;
    OnRequestOpenDetail(target->Model(), Action<>{target, [target] { target->UpdateName(); }});
}

} // namespace Velk
