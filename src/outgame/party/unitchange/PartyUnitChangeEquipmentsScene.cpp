/*
 * Runs the screen on which a unit's weapon or accessories are swapped. Creation builds a list
 * model for each of the two kinds, a sort filter and a view model, then waits for the layout and
 * header to load. When the view model places a new list it calls back into OnChangeList, which
 * moves the filter to the matching tab and sorts. A choice leaves as an event for the party edit
 * screen, and the onComplete carried by that event is what ends this scene. The detail popup
 * handlers work on the list shown at that moment.
 */
#include "outgame/party/unitchange/PartyUnitChangeEquipmentsScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/edit/PartyEditSceneEvent.h"
#include "outgame/party/unitchange/PartyUnitChangeEquipmentsViewModel.h"
#include "outgame/party/unitchange/UnitChangeDetailPaging.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/SkillDetailPopScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIPartyUnitEditChangeEquipment";
constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;

// An entry without a UserWeapon yields an empty id, so callers can compare ids without checking
// for null first.
std::string WeaponIdOf(const WeaponInfo& info) {
    return info.UserWeapon ? std::string(info.UserWeapon->UserWeaponId) : std::string();
}
std::string AccessoryIdOf(const AccessoryInfo& info) {
    return info.UserAccessory ? std::string(info.UserAccessory->UserAccessoryId) : std::string();
}

UnitChangeSortFilter::Tab WeaponTab() {
    return {"PartyChangeWeapon", "CombatPower", {"Obtaining", "Id"}, Make<SortFilterConfig::Weapon>(), {}};
}
UnitChangeSortFilter::Tab AccessoryTab() {
    // Both accessory slots share one list and its settings.
    return {"PartyChangeAccessory", "CombatPower", {"Obtaining", "Id"}, Make<SortFilterConfig::Accessory>(), {}};
}

/// The tabs, the one the screen opens on first. Opened for a kind that is not its own, the screen shows the weapons
/// under a key of their own and offers no sort dialog.
std::vector<UnitChangeSortFilter::Tab> TabsFor(PartyUnitChangeTarget initialTarget) {
    // The order matters twice: InitialTab takes the front element, and OnChangeList turns the
    // shown kind into index 0 or 1 on the assumption that only Accessory puts the weapons second.
    switch (initialTarget) {
    case PartyUnitChangeTarget::Accessory:
        return {AccessoryTab(), WeaponTab()};
    case PartyUnitChangeTarget::Weapon:
        return {WeaponTab(), AccessoryTab()};
    default: {
        // The changes go to a local copy, so the regular weapon tab keeps its own key and config
        // when the screen is opened for weapons.
        UnitChangeSortFilter::Tab weapon = WeaponTab();
        weapon.key = "PartyChange";
        weapon.config = nullptr;
        return {weapon, AccessoryTab()};
    }
    }
}

} // namespace

VELK_REGISTER(PartyUnitChangeEquipmentsScene) {
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowSkillPop, ShowSkillPop);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowPassiveSkillPop, ShowPassiveSkillPop);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopWeapon, DetailPopWeapon);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopAccessory, DetailPopAccessory);
    VELK_SCENE_EVENT(PartyDetailPopupSceneWeapon::Event::LastSelectedWeapon, LastSelectedWeapon);
    VELK_SCENE_EVENT(PartyDetailPopupSceneAccessory::Event::LastSelectedAccessory, LastSelectedAccessory);
}
VELK_REGISTER(PartyUnitChangeEquipmentsSceneParameter) {
    // Only the two plain values are listed as fields. The models and the OnComplete callback are
    // not.
    VELK_FIELDS(initialTarget, initialAccessoryNo);
}
VELK_REGISTER(PartyUnitChangeEquipmentsSceneSubmitParameterWeapon) {}
VELK_REGISTER(PartyUnitChangeEquipmentsSceneSubmitParameterAccessory) {}

std::string PartyUnitChangeEquipmentsScene::Title() const {
    // The heading of the tab shown stands beside the tabs.
    return TextHolder::HeadingTxt(TextIdHeading::Party);
}

Routine PartyUnitChangeEquipmentsScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<Parameter> param = Param() ? Param() : Make<Parameter>();
    // The filter has to exist before the view model's Setup below, because Setup already triggers
    // OnChangeList, which returns at once without a filter.
    m_SortFilter = Make<UnitChangeSortFilter>(TabsFor(param->initialTarget));
    m_WeaponListModel = Make<PartyUnitChangeListWeaponModel>(param->targetUnit, param->partyModel);
    m_AccessoryListModel =
        Make<PartyUnitChangeListAccessoryModel>(param->targetUnit, param->partyModel, param->initialAccessoryNo);
    m_WeaponListModel->onSubmitChange.Add(this, &PartyUnitChangeEquipmentsScene::SubmitWeapon);
    m_AccessoryListModel->onSubmitChangeAccessory.Add(this, &PartyUnitChangeEquipmentsScene::SubmitAccessory);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ChangeEquipmentViewModel = Manage(Make<PartyUnitChangeEquipmentsViewModel>());
    // Subscribed before Setup, and after the member is assigned, because Setup places the first
    // list and OnChangeList then reads CurrentTarget through that member. Subscribing later would
    // leave the filter without its first Show call.
    m_ChangeEquipmentViewModel->onChangeList.Add(this, &PartyUnitChangeEquipmentsScene::OnChangeList);
    m_ChangeEquipmentViewModel->Setup(param->targetUnit, m_WeaponListModel, m_AccessoryListModel, param->initialTarget,
                                      param->initialAccessoryNo);
    // Attached after Setup, so the layout receives a view model that already holds its list, tabs
    // and heading.
    layout->SetViewModel(m_ChangeEquipmentViewModel);
    // The header can be null, in which case only the layout is waited for. The lambda holds its
    // own copies of both pointers while the routine is suspended.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void PartyUnitChangeEquipmentsScene::FinishImpl() {
    // The filter is assigned in OnCreateSceneImpl, so the check covers a finish that comes before
    // that. Settings are saved before OnComplete hands control back to the opener.
    if (m_SortFilter)
        m_SortFilter->SaveAll();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete();
}

void PartyUnitChangeEquipmentsScene::SubmitWeapon(const Ptr<WeaponInfo>& info) {
    const auto submit = Make<SubmitParameterWeapon>();
    submit->selectedInfo = info;
    submit->unit = Param() ? Param()->targetUnit : nullptr;
    // The scene does not complete here. It stays open until the receiver of the event invokes this
    // callback, which leaves the receiver time to apply the choice first.
    submit->onComplete = {this, [this] { Complete(); }};
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(PartyEditSceneEvent::SubmitChangeWeapon, Value(submit));
}

void PartyUnitChangeEquipmentsScene::SubmitAccessory(const Ptr<AccessoryInfo>& info, int32_t accessoryNo) {
    const auto submit = Make<SubmitParameterAccessory>();
    submit->selectedInfo = info;
    submit->unit = Param() ? Param()->targetUnit : nullptr;
    // The slot number comes from the list model's callback and not from the parameter, since the
    // user may have moved to the other accessory tab after opening.
    submit->accessoryNo = accessoryNo;
    submit->onComplete = {this, [this] { Complete(); }};
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(PartyEditSceneEvent::SubmitChangeAccessory, Value(submit));
}

void PartyUnitChangeEquipmentsScene::OnChangeList() {
    if (!m_SortFilter || !m_ChangeEquipmentViewModel)
        return;
    // Mirrors the order built by TabsFor: every kind except Accessory, and also a missing
    // parameter, has the weapons at index 0.
    const bool weaponFirst = !Param() || Param()->initialTarget != PartyUnitChangeTarget::Accessory;
    const bool weaponShown = m_ChangeEquipmentViewModel->CurrentTarget() == PartyUnitChangeTarget::Weapon;
    // Equal flags mean the first tab. Opened for Accessory with the weapons now shown, weaponFirst
    // is false and weaponShown is true, so index 1 is chosen, which is the weapon tab in that
    // order. Back on an accessory both are false and the index is 0.
    m_SortFilter->Show(weaponShown == weaponFirst ? 0 : 1);
    // Without a director only the tab is chosen and no sort is applied to the new list.
    if (m_SortFilter->Director())
        ApplySortFilter();
}

// Null until the view model exists and has placed a list. The result is replaced on each rebuild,
// so handlers ask for it anew instead of keeping it.
Ptr<PartyUnitChangeListViewModel> PartyUnitChangeEquipmentsScene::ShownList() const {
    return m_ChangeEquipmentViewModel ? m_ChangeEquipmentViewModel->PartyUnitChangeList() : nullptr;
}

UnitChangeSortFilter::Tab PartyUnitChangeEquipmentsScene::InitialTab() const {
    // Builds the tabs afresh, so the returned tab carries a config object separate from the one
    // held by m_SortFilter. The Weapon fallback equals the default in the parameter class.
    return TabsFor(Param() ? Param()->initialTarget : PartyUnitChangeTarget::Weapon).front();
}

bool PartyUnitChangeEquipmentsScene::ShowSkillPop(const Value& value) {
    // A payload of another type, or an event that arrives while this scene is not active, opens
    // nothing, yet the result is still true.
    if (!value.Is<Ptr<PlayerSkillInfo>>() || !IsActive())
        return true;
    const auto param = Make<SkillDetailPopSceneParam>();
    param->Info = value.As<Ptr<PlayerSkillInfo>>();
    // Info and its Skill may each be null. Either case falls through to the flick title, as does
    // any command type other than LongTap.
    param->Title = param->Info && param->Info->Skill && param->Info->Skill->CommandType == ComboCommandType::LongTap
                       ? SkillDetailPopSceneParam::TitleType::LongTapSkill
                       : SkillDetailPopSceneParam::TitleType::FlickSkill;
    Push<SkillDetailPopScene>(Value(param));
    return true;
}

bool PartyUnitChangeEquipmentsScene::ShowPassiveSkillPop(const Value& value) {
    // A null parameter means the payload gave nothing to show, so no popup is pushed.
    if (const Ptr<PassiveSkillDetailPopSceneParam> param = UnitChangeDetailPaging::PassiveSkillPopParam(value);
        param && IsActive())
        Push<PassiveSkillDetailPopScene>(Value(param));
    return true;
}

bool PartyUnitChangeEquipmentsScene::DetailPopWeapon(const Value& value) {
    const auto detail = value.Is<Ptr<DetailPopParameterWeapon>>() ? value.As<Ptr<DetailPopParameterWeapon>>() : nullptr;
    const Ptr<PartyUnitChangeListViewModel> list = ShownList();
    if (!IsActive() || !detail || !list)
        return false;
    // The event's own parameter object is filled in place and nothing is pushed here, unlike in
    // the skill handlers. The pages come from the sorted thumbnails, so they follow the order of
    // the list on screen.
    UnitChangeDetailPaging::FillDetailPages<SelectableWeaponInfo>(*detail, list->SortedThumbnails(), WeaponIdOf);
    // Favorites may change inside the popup, so its completion refreshes the marks on both panels
    // and in the list without rebuilding them.
    detail->OnComplete = {m_ChangeEquipmentViewModel, &PartyUnitChangeEquipmentsViewModel::UpdateAllFavorite};
    return false;
}

bool PartyUnitChangeEquipmentsScene::DetailPopAccessory(const Value& value) {
    const auto detail =
        value.Is<Ptr<DetailPopParameterAccessory>>() ? value.As<Ptr<DetailPopParameterAccessory>>() : nullptr;
    const Ptr<PartyUnitChangeListViewModel> list = ShownList();
    if (!IsActive() || !detail || !list)
        return false;
    UnitChangeDetailPaging::FillDetailPages<SelectableAccessoryInfo>(*detail, list->SortedThumbnails(), AccessoryIdOf);
    detail->OnComplete = {m_ChangeEquipmentViewModel, &PartyUnitChangeEquipmentsViewModel::UpdateAllFavorite};
    return false;
}

bool PartyUnitChangeEquipmentsScene::LastSelectedWeapon(const Value& value) {
    // The list check also covers the list model dereferenced below: a list can only be present
    // after OnCreateSceneImpl has made both models.
    if (const Ptr<PartyUnitChangeListViewModel> list = ShownList())
        UnitChangeDetailPaging::SelectReported<SelectableWeaponInfo, IHasWeaponDetail>(
            *m_WeaponListModel, list->SortedThumbnails(), value, WeaponIdOf);
    return true;
}

bool PartyUnitChangeEquipmentsScene::LastSelectedAccessory(const Value& value) {
    if (const Ptr<PartyUnitChangeListViewModel> list = ShownList())
        UnitChangeDetailPaging::SelectReported<SelectableAccessoryInfo, IHasAccessoryDetail>(
            *m_AccessoryListModel, list->SortedThumbnails(), value, AccessoryIdOf);
    return true;
}

} // namespace Velk
