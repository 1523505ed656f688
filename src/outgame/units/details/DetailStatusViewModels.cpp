#include "outgame/units/details/DetailStatusViewModels.h"

#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "outgame/lists/abilities/AbilityListViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/lists/status/WeaponBasicInfoViewModel.h"
#include "outgame/units/attributes/BattleStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {
namespace {

/// A weapon on show turns once about its own axis in this many seconds, and again.
constexpr float SPIN_SECONDS = 7;
constexpr Vector3 SPIN_ANGLES{0, 0, 360};

} // namespace

VELK_REGISTER(DetailStatusViewModelBase) {}
VELK_REGISTER(DetailStatusEquipmentViewModel) {}
VELK_REGISTER(DetailStatusWeaponViewModel) {}
VELK_REGISTER(DetailStatusAccessoryViewModel) {}
VELK_REGISTER(DetailStatusOptionMonsterViewModel) {}

DetailStatusEquipmentViewModel::DetailStatusEquipmentViewModel() {
    m_BasicInfo.Set(Make<WeaponBasicInfoViewModel>());
}

Ptr<WeaponBasicInfoViewModel> DetailStatusEquipmentViewModel::BasicInfo() const {
    return m_BasicInfo.Get().As<WeaponBasicInfoViewModel>();
}

Ptr<BattleStatusViewModel> DetailStatusEquipmentViewModel::BattleStatus() const {
    return m_BattleStatus.Get().As<BattleStatusViewModel>();
}

Ptr<AbilityListViewModel> DetailStatusEquipmentViewModel::Ability() const {
    return m_Ability.Get().As<AbilityListViewModel>();
}

void DetailStatusEquipmentViewModel::ClickAbility(const Ptr<AbilitySummaryViewModel>& summary) {
    OnClickAbility.Invoke(summary ? summary->GetModel().As<PassiveSkillModel>() : nullptr);
}

void DetailStatusEquipmentViewModel::OnSelectTab(int32_t tab) {
    m_IsActiveParamater.Set(tab == static_cast<int32_t>(Tab::Paramater));
    m_IsActiveAbility.Set(tab == static_cast<int32_t>(Tab::Ability));
}

void DetailStatusEquipmentViewModel::FillFavorite(const Object* detail) {
    m_IsActiveFavorite.Set(true);
    if (const auto* favorite = dynamic_cast<const IHasFavoriteModel*>(detail))
        m_FavoriteToggle.Set(favorite->IsFavorite());
}

void DetailStatusEquipmentViewModel::FillStatus(const Ptr<BattleStatusViewModel>& status,
                                                const std::vector<Ptr<PassiveSkillModel>>& skills) {
    m_BattleStatus.Set(status);
    const auto ability = Make<AbilityListViewModel>();
    ability->Setup(skills);
    ability->OnClickAbility.Add(this, [this](const Ptr<Object>& model, int32_t /*index*/) {
        OnClickAbility.Invoke(model.As<PassiveSkillModel>());
    });
    m_Ability.Set(ability);
}

void DetailStatusWeaponViewModel::Setup(const Ptr<IModelProvider<Ptr<IHasWeaponDetail>>>& provider) {
    ModelBind(provider, {this, &DetailStatusWeaponViewModel::Fill});
    OnSelectTab(static_cast<int32_t>(Tab::Paramater));
}

Ptr<UIModelRendererViewModel> DetailStatusWeaponViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

void DetailStatusWeaponViewModel::Fill(const Ptr<IHasWeaponDetail>& detail) {
    if (!detail)
        return;
    const Ptr<WeaponModel> weapon = detail->Weapon();
    m_ElementType.Set(weapon ? weapon->ElementalType : ElementalType::None);
    m_ImageActive.Set(false);
    m_ModelActive.Set(true);
    const auto renderData = Make<UIModelRenderData>();
    renderData->OnLoadCompleteSceneObject.Add(this, &DetailStatusWeaponViewModel::SpinModel);
    renderData->SetRenderData(weapon);
    const auto model = Make<UIModelRendererViewModel>();
    model->Setup(renderData);
    m_Model.Set(model);
    FillFavorite(dynamic_cast<const Object*>(detail.Get()));
    if (weapon)
        BasicInfo()->Setup(*weapon);
    const auto status = Make<BattleStatusViewModel>();
    if (const Ptr<UIGenericStatus> values = detail->Status())
        status->Setup(values);
    FillStatus(status, detail->PassiveSkills());
}

void DetailStatusWeaponViewModel::SpinModel(const Handle<SceneObject>& loaded) {
    if (!loaded)
        return;
    const Handle<Transform> root = loaded->GetTransform();
    if (root->ChildCount() == 0)
        return;
    const Handle<Transform> spun = root->GetChild(0);
    if (Tweens::IsTweening(spun))
        return;
    if (m_CurrentTween)
        m_CurrentTween->Kill();
    m_CurrentTween = Tweens::LocalRotate(spun, SPIN_ANGLES, SPIN_SECONDS, Tweens::RotateMode::FastBeyond360)
                         ->SetEase(TweenEase::Linear)
                         ->SetLoops(Tween::FOREVER, LoopType::Restart);
}

void DetailStatusAccessoryViewModel::Setup(const Ptr<IModelProvider<Ptr<IHasAccessoryDetail>>>& provider) {
    m_ElementType.Set(ElementalType::None);
    m_ModelActive.Set(false);
    m_ImageActive.Set(true);
    ModelBind(provider, {this, &DetailStatusAccessoryViewModel::Fill});
    OnSelectTab(static_cast<int32_t>(Tab::Paramater));
}

void DetailStatusAccessoryViewModel::Fill(const Ptr<IHasAccessoryDetail>& detail) {
    if (!detail)
        return;
    const Ptr<AccessoryModel> accessory = detail->Accessory();
    if (accessory)
        m_ImagePath.Set(AssetPath::AccessoryIcon_L::NameData(static_cast<uint64_t>(accessory->AccessoryId)));
    FillFavorite(dynamic_cast<const Object*>(detail.Get()));
    const auto status = Make<BattleStatusViewModel>();
    if (accessory) {
        BasicInfo()->Setup(*accessory);
        status->Setup(Make<UIGenericStatus>(*accessory));
    }
    FillStatus(status, detail->PassiveSkills());
}

void DetailStatusOptionMonsterViewModel::Setup(const Ptr<IModelProvider<Ptr<IHasOptionMonsterDetail>>>& provider) {
    ModelBind(provider, {this, &DetailStatusOptionMonsterViewModel::Fill});
}

void DetailStatusOptionMonsterViewModel::SetFavorite(const Ptr<IModelProvider<bool>>& provider) {
    ModelBind(provider, {this, &DetailStatusOptionMonsterViewModel::ShowFavorite});
    m_IsActiveFavorite.Set(true);
}

Ptr<ItemStatusFrameViewModel> DetailStatusOptionMonsterViewModel::StatusFrame() const {
    return m_StatusFrame.Get().As<ItemStatusFrameViewModel>();
}

Ptr<OpmonSkillViewModel> DetailStatusOptionMonsterViewModel::MiniMonsterSkill() const {
    return m_MiniMonsterSkill.Get().As<OpmonSkillViewModel>();
}

void DetailStatusOptionMonsterViewModel::Fill(const Ptr<IHasOptionMonsterDetail>& detail) {
    if (!detail)
        return;
    const Ptr<OptionMonsterModel> master = detail->OptionMonster();
    m_ElementalType.Set(master ? master->ElementalType : ElementalType::None);
    const auto frame = Make<ItemStatusFrameViewModel>();
    frame->Setup(*detail);
    m_StatusFrame.Set(frame);
    const auto skill = Make<OpmonSkillViewModel>();
    skill->Setup(*detail);
    m_MiniMonsterSkill.Set(skill);
}

} // namespace Velk
