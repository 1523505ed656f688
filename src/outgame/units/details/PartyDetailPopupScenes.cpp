#include "outgame/units/details/PartyDetailPopupScenes.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/equipment/WeaponRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "net/endpoints/units/EquipmentApis.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/units/details/DetailStatusViewModels.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* EQUIPMENT_LAYOUT = "New/Party/New/UISimpleStatus_new2_WepAndAcc";
constexpr int RIGHT_PRIORITY = 50;

const IHasFavoriteModel* FavoriteOf(const auto& detail) {
    return dynamic_cast<const IHasFavoriteModel*>(detail.Get());
}

/// Shows the toggled mark at once and asks the server for it. When the request ends, answered or refused, the mark
/// shows what the registry holds: the server's answer has been merged into it, and a refusal left it as it was.
/// Nothing is sent for a detail without a favourite mark or an id.
template <class TApi, class TDetail, class SetId>
void SendFavorite(AppGameScene& scene, const Ptr<TDetail>& detail, const Ptr<DetailStatusEquipmentViewModel>& viewModel,
                  const Action<>& onFinished, SetId setId) {
    const IHasFavoriteModel* favorite = FavoriteOf(detail);
    if (!favorite || favorite->Id().empty()) {
        onFinished();
        return;
    }
    viewModel->SetFavorite(!favorite->IsFavorite());
    const auto api = Make<TApi>();
    setId(*api->Param, favorite->Id());
    const auto answer = scene.Request(api);
    answer->ObserveComplete(&scene, [detail, viewModel, onFinished] {
        if (const IHasFavoriteModel* stored = FavoriteOf(detail))
            viewModel->SetFavorite(stored->IsFavorite());
        onFinished();
    });
}

/// The first place among the skills of one with the tapped skill's id; 0 when there is none.
int PlaceOf(const std::vector<Ptr<PassiveSkillModel>>& skills, const Ptr<PassiveSkillModel>& tapped) {
    const auto found = std::ranges::find_if(skills, [&](const Ptr<PassiveSkillModel>& skill) {
        return skill && tapped && skill->PassiveSkillId == tapped->PassiveSkillId;
    });
    return found == skills.end() ? 0 : static_cast<int>(found - skills.begin());
}

std::vector<Ptr<PassiveSkillInfo>> InfosOf(const std::vector<Ptr<PassiveSkillModel>>& skills) {
    std::vector<Ptr<PassiveSkillInfo>> infos;
    for (const Ptr<PassiveSkillModel>& skill : skills)
        infos.push_back(Make<PassiveSkillInfo>(skill));
    return infos;
}

} // namespace

VELK_REGISTER(PartyDetailPopupSceneCharacter) {}
VELK_REGISTER(PartyDetailPopupSceneMountMonster) {}
VELK_REGISTER(PartyDetailPopupSceneOptionMonster) {}
VELK_REGISTER(PartyDetailPopupSceneWeapon) {}
VELK_REGISTER(PartyDetailPopupSceneAccessory) {}
VELK_REGISTER(PartyDetailPopupSceneMysteriousEgg) {}

// The weapon

std::string PartyDetailPopupSceneWeapon::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::WeaponInfo);
}

ElementalType PartyDetailPopupSceneWeapon::Element() const {
    const Ptr<IHasWeaponDetail> detail = GetInfo();
    const Ptr<WeaponModel> weapon = detail ? detail->Weapon() : nullptr;
    return weapon ? weapon->ElementalType : ElementalType::None;
}

void PartyDetailPopupSceneWeapon::SetupUI() {
    if (!GetInfo())
        Complete();
}

void PartyDetailPopupSceneWeapon::LoadRightUI() {
    m_RightUI = UI()->Load(EQUIPMENT_LAYOUT, /*isABLoad=*/false, RIGHT_PRIORITY);
}

void PartyDetailPopupSceneWeapon::SetupRightUI() {
    m_ViewModel = Manage(Make<DetailStatusWeaponViewModel>());
    m_WeaponDetail = Make<SimpleModel<Ptr<IHasWeaponDetail>>>(GetInfo());
    m_ViewModel->Setup(m_WeaponDetail);
    m_ViewModel->SetActiveFavorite(Param()->isExistFavorite);
    m_ViewModel->OnClickAbility.Add(this, &PartyDetailPopupSceneWeapon::OnClickAbility);
    SetupPaging(*m_ViewModel);
    m_RightUI->SetViewModel(m_ViewModel);
}

void PartyDetailPopupSceneWeapon::UpdateContents() {
    const Ptr<IHasWeaponDetail> detail = GetInfo();
    m_WeaponDetail->Update(detail);
    m_ViewModel->SetActiveFavorite(Param()->isExistFavorite);
    if (const IHasFavoriteModel* favorite = FavoriteOf(detail); favorite && Param()->isExistFavorite)
        m_ViewModel->SetFavorite(favorite->IsFavorite());
    UpdateBG();
}

void PartyDetailPopupSceneWeapon::OnToggleFavorite(const Action<>& onFinished) {
    SendFavorite<WeaponFavoriteApi>(
        *this, GetInfo(), m_ViewModel, onFinished,
        [](WeaponFavoriteRequest& request, const std::string& id) { request.UserWeaponId = id; });
}

void PartyDetailPopupSceneWeapon::OnClickAbility(const Ptr<PassiveSkillModel>& skill) {
    if (const Ptr<IHasWeaponDetail> detail = GetInfo())
        ShowPassiveSkillDetail(InfosOf(detail->PassiveSkills()), PlaceOf(detail->PassiveSkills(), skill));
}

bool PartyDetailPopupSceneWeapon::Escape() {
    if (IsActive())
        CompleteWithLastSelected(Event::LastSelectedWeapon, Value(GetInfo()));
    return true;
}

void PartyDetailPopupSceneWeapon::FinishImpl() {
    PartyDetailPopupSceneBase::FinishImpl();
    if (const Ptr<DetailPopParameterWeapon> param = Param())
        param->OnComplete();
}

// The accessory

std::string PartyDetailPopupSceneAccessory::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::AccessoryInfo);
}

void PartyDetailPopupSceneAccessory::SetupUI() {
    if (!GetInfo())
        Complete();
}

void PartyDetailPopupSceneAccessory::LoadRightUI() {
    m_RightUI = UI()->Load(EQUIPMENT_LAYOUT, /*isABLoad=*/false, RIGHT_PRIORITY);
}

void PartyDetailPopupSceneAccessory::SetupRightUI() {
    m_ViewModel = Manage(Make<DetailStatusAccessoryViewModel>());
    m_AccessoryDetail = Make<SimpleModel<Ptr<IHasAccessoryDetail>>>(GetInfo());
    m_ViewModel->Setup(m_AccessoryDetail);
    m_ViewModel->SetActiveFavorite(Param()->isExistFavorite);
    m_ViewModel->OnClickAbility.Add(this, &PartyDetailPopupSceneAccessory::OnClickAbility);
    SetupPaging(*m_ViewModel);
    m_RightUI->SetViewModel(m_ViewModel);
}

void PartyDetailPopupSceneAccessory::UpdateContents() {
    const Ptr<IHasAccessoryDetail> detail = GetInfo();
    m_AccessoryDetail->Update(detail);
    m_ViewModel->SetActiveFavorite(Param()->isExistFavorite);
    if (const IHasFavoriteModel* favorite = FavoriteOf(detail); favorite && Param()->isExistFavorite)
        m_ViewModel->SetFavorite(favorite->IsFavorite());
}

void PartyDetailPopupSceneAccessory::OnToggleFavorite(const Action<>& onFinished) {
    SendFavorite<AccessoryFavoriteApi>(
        *this, GetInfo(), m_ViewModel, onFinished,
        [](AccessoryFavoriteRequest& request, const std::string& id) { request.UserAccessoryId = id; });
}

void PartyDetailPopupSceneAccessory::OnClickAbility(const Ptr<PassiveSkillModel>& skill) {
    if (const Ptr<IHasAccessoryDetail> detail = GetInfo())
        ShowPassiveSkillDetail(InfosOf(detail->PassiveSkills()), PlaceOf(detail->PassiveSkills(), skill));
}

bool PartyDetailPopupSceneAccessory::Escape() {
    if (IsActive())
        CompleteWithLastSelected(Event::LastSelectedAccessory, Value(GetInfo()));
    return true;
}

void PartyDetailPopupSceneAccessory::FinishImpl() {
    PartyDetailPopupSceneBase::FinishImpl();
    if (const Ptr<DetailPopParameterAccessory> param = Param())
        param->OnComplete();
}

} // namespace Velk
