/*
 * Runs the crafting screen from loading to teardown. Creation fetches the owned recipes, loads the
 * layout and an optional backdrop, joins the two through a timeline and wires the view model's
 * events to the handlers below. A create click picks the records to consume, warns if one is in a
 * party or a favourite, asks for confirmation, sends the request, plays the direction and opens
 * the new item's detail. The input lock and header changes made on that path are undone when the
 * detail closes, so its completion callback has to run.
 */
#include "outgame/crafting/ItemRecipeMenuScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "data/account/UserAttributeModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/format/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/binding/binders/ContextBinder.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapSetting.h"
#include "net/endpoints/items/ItemRecipeApis.h"
#include "outgame/crafting/ItemRecipeCreateConfirmDialogScene.h"
#include "outgame/crafting/ItemRecipeItemDetailScene.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/infos/ModelInfoGenerator.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/sale/SaleItemSelectScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/timeline/TimelineBindingPlayer.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

// Events of other scenes land here too: a departure from the home, a refresh from the sale screen,
// and the last item looked at in a weapon or accessory detail pop-up.
VELK_REGISTER(ItemRecipeMenuScene) {
    VELK_SCENE_EVENT("ClickBack", Back);
    VELK_SCENE_EVENT(ItemRecipeMenuScene::Event::CaptureBlur, Capture);
    VELK_SCENE_EVENT(HomeTopScene::Event::Departure, OnStartDeparture);
    VELK_SCENE_EVENT(SaleItemSelectScene::Event::OnRefresh, OnRefresh);
    VELK_SCENE_EVENT(PartyDetailPopupSceneWeapon::Event::LastSelectedWeapon, OnCloseWeaponDetail);
    VELK_SCENE_EVENT(PartyDetailPopupSceneAccessory::Event::LastSelectedAccessory, OnCloseAccessoryDetail);
}
// Title is the one field listed here; Categories is read straight from the typed parameter when
// the screen is created.
VELK_REGISTER(ItemRecipeMenuSceneParameter) {
    VELK_FIELDS(Title);
}

namespace {

using TabCategory = ItemRecipeSelectViewModel::TabCategory;

/// Where the backdrop stands, far from the home town, which stays loaded under it.
constexpr Vector3 BACKDROP_POSITION{0, 0, 10000};
// One full turn about the local Z axis, so a restarted loop begins at the orientation where the
// last one ended.
constexpr Vector3 SPIN_ANGLES{0, 0, 360};
// With 360 degrees in 7 seconds the product turns at about 51 degrees a second.
constexpr float SPIN_SECONDS = 7;
/// A consumed record in a party weighs this much, a favourite this much; the lightest is consumed.
constexpr int ASSIGNED_WEIGHT = 1;
// The two weights add up, which ranks four cases: 0 free, 1 in a party, 2 a favourite, 3 both. An
// item in a party is therefore given up before a favourite.
constexpr int FAVORITE_WEIGHT = 2;

// Null when the user manager is absent or holds no current user; callers test for it and fall back
// to an empty id or zero amounts.
Ptr<MyUser> Me() {
    return UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My() : nullptr;
}

// Returns its own string, so the id stays valid after the local user pointer is gone.
std::string MyUserId() {
    const Ptr<MyUser> me = Me();
    return me ? std::string(me->UserId()) : std::string();
}

// Keeps the rows of the party unit table whose user id is the current user's; these later decide
// which equipment counts as assigned.
std::vector<Ptr<UserPartyUnitModel>> MyPartyUnits() {
    const std::string userId = MyUserId();
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (const Ptr<UserPartyUnitModel>& unit : Database::I().UserPartyUnits())
        if (std::string_view(unit->UserId) == userId)
            units.push_back(unit);
    return units;
}

// The shape shared by weapons and accessories, so that one choice rule serves both.
struct Candidate {
    WireString id;
    std::string name;
    bool assigned = false;
    bool favorite = false;
};

/// The first candidate that weighs nothing, else the lightest, the earliest on a tie.
std::optional<Candidate> Lightest(const std::vector<Candidate>& candidates) {
    // Stays empty for an empty list, which tells the caller that there is no record to consume.
    std::optional<Candidate> best;
    int bestWeight = 0;
    for (const Candidate& candidate : candidates) {
        const int weight = (candidate.assigned ? ASSIGNED_WEIGHT : 0) + (candidate.favorite ? FAVORITE_WEIGHT : 0);
        // Nothing can beat a weight of zero, so the search ends here. With weights 2, 0, 1 the
        // second candidate is returned and the third is not looked at.
        if (weight == 0)
            return candidate;
        // The strict comparison keeps the earlier of two equals: weights 3, 1, 1 give the second
        // candidate. Changing it to "less or equal" would give the third.
        if (!best || weight < bestWeight) {
            best = candidate;
            bestWeight = weight;
        }
    }
    return best;
}

// Filters the current user's records down to active ones of this weapon with a common master, then
// lets the info generator work out from the party units which are assigned. The order of the
// generated infos is the order in which Lightest breaks ties.
std::vector<Candidate> WeaponCandidates(int64_t weaponId, const std::vector<Ptr<UserPartyUnitModel>>& units) {
    const std::string userId = MyUserId();
    std::vector<Ptr<UserWeaponModel>> owned;
    for (const Ptr<UserWeaponModel>& weapon : Database::I().UserWeapons()) {
        // The master can be null, so it is tested in the condition before IsCommon is asked of it.
        const Ptr<WeaponModel> master = weapon->Weapon();
        if (weapon->WeaponId == weaponId && std::string_view(weapon->UserId) == userId && master &&
            master->IsCommon() && weapon->Status == EquipmentStatus::Active)
            owned.push_back(weapon);
    }
    std::vector<Candidate> candidates;
    for (const Ptr<WeaponInfo>& info : ModelInfoGenerator().CreateWeaponInfoArray(owned, units, nullptr))
        candidates.push_back({info->UserWeapon->UserWeaponId, std::string(info->Weapon()->Name), info->IsAssigned(),
                              info->UserWeapon->IsFavorite});
    return candidates;
}

// The accessory counterpart of WeaponCandidates; it has no test for a common master.
std::vector<Candidate> AccessoryCandidates(int64_t accessoryId, const std::vector<Ptr<UserPartyUnitModel>>& units) {
    const std::string userId = MyUserId();
    std::vector<Ptr<UserAccessoryModel>> owned;
    for (const Ptr<UserAccessoryModel>& accessory : Database::I().UserAccessories())
        if (accessory->AccessoryId == accessoryId && std::string_view(accessory->UserId) == userId &&
            accessory->Status == EquipmentStatus::Active)
            owned.push_back(accessory);
    std::vector<Candidate> candidates;
    for (const Ptr<AccessoryInfo>& info : ModelInfoGenerator().CreateAccessoryInfoArray(owned, units, nullptr)) {
        // The filter above does not require a master, so a missing one gives an empty name instead
        // of a null access.
        const Ptr<AccessoryModel> master = info->Accessory();
        candidates.push_back({info->UserAccessory->UserAccessoryId, master ? std::string(master->Name) : std::string(),
                              info->IsAssigned(), info->UserAccessory->IsFavorite});
    }
    return candidates;
}

// Limits a 64-bit amount to what an int32_t can hold without going negative: -5 becomes 0 and
// 3000000000 becomes 2147483647. A plain cast would not keep such a value in range.
int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

// The parameter

namespace {

// The order of the categories matters: the screen opens on the first. The title is looked up here,
// so the parameter carries finished text rather than a text id.
Ptr<ItemRecipeMenuSceneParameter> ParameterOf(std::vector<TabCategory> categories, TextIdHeading title) {
    const auto param = Make<ItemRecipeMenuSceneParameter>();
    param->Categories = std::move(categories);
    param->Title = TextHolder::HeadingTxt(title);
    return param;
}

} // namespace

// Opens on the sword tab, being the first of the list.
Ptr<ItemRecipeMenuSceneParameter> ItemRecipeMenuSceneParameter::All() {
    return ParameterOf(
        {TabCategory::Sword, TabCategory::Axe, TabCategory::Spear, TabCategory::Rod, TabCategory::Accessory},
        TextIdHeading::ItemRecipe);
}

Ptr<ItemRecipeMenuSceneParameter> ItemRecipeMenuSceneParameter::Weapon() {
    return ParameterOf({TabCategory::Sword, TabCategory::Axe, TabCategory::Spear, TabCategory::Rod},
                       TextIdHeading::WeaponItemRecipe);
}

// With a single category, the accessory tab is also the one opened first.
Ptr<ItemRecipeMenuSceneParameter> ItemRecipeMenuSceneParameter::Accessory() {
    return ParameterOf({TabCategory::Accessory}, TextIdHeading::AccessoriesItemRecipe);
}

// What a creation consumes

ItemRecipeMenuScene::Consumption ItemRecipeMenuScene::CheckRecipeEquipmentItemCondition(
    const ItemRecipeModel& recipe, const std::vector<Ptr<UserPartyUnitModel>>& partyUnits) {
    // Items gathers the entries to send, names the chosen records worth a warning, and the two
    // flags below collect over the whole recipe what kind of warning that is.
    Consumption result;
    bool assigned = false;
    bool favorite = false;
    const Ptr<MyUser> me = Me();
    // The attributes hold the user's experience and money; without a user both are taken as zero
    // further down.
    const Ptr<UserAttributeModel> attribute = me ? me->Attribute() : nullptr;
    for (const Ptr<GeneralItemModel>& source : recipe.SourceItems) {
        // A null source is passed over and adds no entry.
        if (!source)
            continue;
        switch (source->Type) {
        case GeneralItemType::Weapon:
        case GeneralItemType::Accessory: {
            // Party membership and favourites are weighed per source entry, so each weapon or
            // accessory entry of the recipe gets its own choice.
            const std::optional<Candidate> chosen =
                Lightest(source->Type == GeneralItemType::Weapon ? WeaponCandidates(source->Id, partyUnits)
                                                                 : AccessoryCandidates(source->Id, partyUnits));
            // An entry is added even without a record, so that the following ones keep their place
            // in the recipe's order. The continue goes on to the next source and skips the flags
            // and names below, which need a chosen candidate.
            if (!chosen) {
                VELK_LOG_WARNING(VelkLog::UI(), "No record of item {0} of kind {1} is there to consume", source->Id,
                                 static_cast<int32_t>(source->Type));
                result.items.push_back(UserGeneralItemModel::Create(source->Type, WireString(), 1, 1));
                continue;
            }
            // Equipment is sent by the id of the chosen user record, not by the id of the item's
            // master, since the user may own several of the same kind.
            result.items.push_back(UserGeneralItemModel::Create(source->Type, chosen->id, 1, 1));
            // Once set, a flag stays set for the rest of the recipe, whatever the later entries
            // are.
            assigned = assigned || chosen->assigned;
            favorite = favorite || chosen->favorite;
            // Free records are consumed without being named; the names list what the alert message
            // has to mention.
            if (chosen->assigned || chosen->favorite)
                result.names.push_back(chosen->name);
            break;
        }
        case GeneralItemType::CharacterExp:
            // Experience goes through ClampToInt because the current count is an int32_t; money
            // below is passed as it is.
            result.items.push_back(UserGeneralItemModel::Create(source->Type, source->Count,
                                                                ClampToInt(attribute ? attribute->CharacterExp : 0)));
            break;
        case GeneralItemType::Money:
            result.items.push_back(
                UserGeneralItemModel::Create(source->Type, source->Count, attribute ? attribute->Money : 0));
            break;
        default: {
            // Other kinds are looked up among the items held. When none is found, a model of the
            // same type is created so that the entry is not dropped.
            const std::vector<Ptr<UserGeneralItemModel>> held = UserGeneralItemModel::FindUserGeneralItemModel(source);
            const Ptr<UserGeneralItemModel> first =
                held.empty() ? UserGeneralItemModel::Create(source->Type, WireString(), 0) : held.front();
            first->Count = source->Count;
            result.items.push_back(first);
            break;
        }
        }
    }
    // The flags become the bits of AlertType: 1 assigned, 2 favourite. A recipe that takes a sword
    // from a party and a favourite accessory gives 1 | 2 = 3, IsAssignedAndFavorite, although no
    // single record is both. The enum's values must keep this layout.
    result.alert = static_cast<AlertType>((assigned ? 1 : 0) | (favorite ? 2 : 0));
    return result;
}

std::string ItemRecipeMenuScene::CreateAlertMessage(AlertType alert, const std::vector<std::string>& names) {
    // Names are joined by commas without spaces, so "A" and "B" give "A,B".
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ",") + name;
    switch (alert) {
    case AlertType::IsAssignedAndFavorite:
        // This is the one case with a separate text for several names: two or more take the
        // multiple form, a single record that is both assigned and a favourite takes the other.
        return Format(TextHolder::SystemTxt(names.size() >= 2 ? TextIdSystem::CreateItemRecipeRemoveMultiAssigned
                                                              : TextIdSystem::CreateItemRecipeRemoveAssigned),
                      joined);
    case AlertType::IsFavorite:
        return Format(TextHolder::SystemTxt(TextIdSystem::CreateItemRecipeCheckRemoveFavorites), joined);
    case AlertType::IsAssigned:
        return Format(TextHolder::SystemTxt(TextIdSystem::CreateItemRecipeCheckRemoveParty), joined);
    default:
        // No alert has no text; OnClickCreate goes straight to the confirmation in that case and
        // does not ask for one.
        return {};
    }
}

// The screen

std::string ItemRecipeMenuScene::Title() const {
    // Also answers before or without a parameter, with an empty title.
    return Param() ? Param()->Title : std::string();
}

bool ItemRecipeMenuScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using FrameType = UIOutGameHeaderViewModel::FrameType;
    // Money is shown beside the title because recipes can consume it.
    return type == FrameType::Title || type == FrameType::Money;
}

// The controller is looked up through the scene manager at each call and may be null, so callers
// test it.
Ptr<UIOutGameHeaderController> ItemRecipeMenuScene::HeaderController() const {
    return Manager() ? Manager()->GetComponent<UIOutGameHeaderController>() : nullptr;
}

Routine ItemRecipeMenuScene::OnCreateSceneImpl() {
    // The request is made before the loads and awaited after they are started, so the waits can
    // overlap.
    const auto answer = Request(Make<ItemRecipeListApi>());
    m_Instance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    // Without the asset host there is no backdrop, and the recipes are listed all the same.
    if (ResourceManager::IsValid())
        m_BackdropLoader.Load(AssetPath::FarmScenePrefab::NameData(BACKDROP));
    co_await answer;
    // A failed request leaves the response null. The screen still opens, with an empty recipe
    // list, and the product previews stay closed.
    if (answer->Succeeded())
        m_Response = answer->GetValue();
    const Ptr<UIInstance> layout = m_Instance;
    // SetupBackdrop needs both sides: the layout's instance and timeline player, and the backdrop
    // prefab. The layout is captured by value, which keeps it alive for the length of the wait.
    co_await WaitUntil([this, layout] { return layout->IsLoaded() && !m_BackdropLoader.IsLoading(); });
    m_TimelinePlayer = layout->GetComponent<TimelineBindingPlayer>();
    SetupBackdrop(layout);
    // The main camera is off for as long as this screen lives; OnStartDestroyScene turns it back
    // on.
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(false);
    SetupOutGameHeader(HEADER_PRIORITY);

    m_ViewModel = Manage(Make<ItemRecipeSelectViewModel>());
    layout->SetViewModel(m_ViewModel);
    std::vector<Ptr<UserItemRecipeModel>> owned;
    if (m_Response)
        owned.assign(m_Response->UserItemRecipes.begin(), m_Response->UserItemRecipes.end());
    const std::vector<TabCategory> categories = Param() ? Param()->Categories : std::vector<TabCategory>{};
    // Without categories the sword tab is the one selected.
    m_ViewModel->Setup(owned, categories, categories.empty() ? TabCategory::Sword : categories.front());
    // The handlers are added after Setup, so an event raised while Setup runs does not reach them.
    // OnTabChange in particular relies on the view model being in place.
    m_ViewModel->OnClickCreate.Add(this, &ItemRecipeMenuScene::OnClickCreate);
    m_ViewModel->OnClickDetail.Add(this, &ItemRecipeMenuScene::OnClickRecipeDetail);
    m_ViewModel->OnClickSourceItemList.Add(this, &ItemRecipeMenuScene::OnClickSourceItemList);
    m_ViewModel->OnLoadCompleteWeapon.Add(this, &ItemRecipeMenuScene::OnLoadCompleteWeapon);
    m_ViewModel->OnClickAbility.Add(this, &ItemRecipeMenuScene::OnClickAbility);
    m_ViewModel->OnTabChange.Add(this, &ItemRecipeMenuScene::OnTabChange);
    // The backdrop gets the same view model as the layout, so the 3D side and the menu follow one
    // state.
    if (m_ItemRecipeMapRootObject)
        if (const Handle<ContextBinder> binder = m_ItemRecipeMapRootObject->GetComponent<ContextBinder>())
            binder->SetContext(m_ViewModel);
    // The handle has to be kept: OnDestroyScene needs it to take this map setting off again.
    if (m_MapSetting && GraphicsManager::IsValid())
        m_MapSettingHandle = GraphicsManager::I()->PushOutGameMapSetting(m_MapSetting);
    m_PadInputController = UIPadInputController::Find();
}

void ItemRecipeMenuScene::SetupBackdrop(const Ptr<UIInstance>& layout) {
    // Without a prefab the root, timeline binder, map setting and camera all stay null. Each later
    // use tests for that, so the screen works without the direction, the backdrop and its blur.
    const Ptr<SceneObject> prefab = m_BackdropLoader.GetLoadAsset();
    if (!prefab)
        return;
    m_ItemRecipeMapRootObject = Instantiate(Handle<SceneObject>(prefab));
    m_ItemRecipeMapRootObject->GetTransform()->SetPosition(BACKDROP_POSITION);
    m_TimelineBinder = m_ItemRecipeMapRootObject->GetComponent<TimelineBindingController>();
    if (m_TimelinePlayer && m_TimelineBinder) {
        m_TimelinePlayer->SetBinder(m_TimelineBinder);
        // The timeline's UI stream is pointed at this layout's instance, so that its UI tracks
        // move the loaded menu.
        m_TimelinePlayer->ReplaceStreamBindReplaceObject(UI_STREAM, Handle<Object>(layout->Instance()));
        // Puts the timeline at its first moment now, ahead of the playback that starts in
        // OnCompleteCreateScene.
        m_TimelinePlayer->Evaluate(0);
    }
    // Both children are found by name in the prefab. If one is missing, its handle stays null and
    // just the map setting or the blur capture is left out.
    if (const Handle<SceneObject> settings = m_ItemRecipeMapRootObject->Find("Mapsettings"))
        m_MapSetting = settings->GetComponent<MapSetting>();
    if (const Handle<SceneObject> camera = m_ItemRecipeMapRootObject->Find("Alchemy_Camera"))
        m_SceneCamera = camera->GetComponent<Camera>();
}

// The timeline starts here rather than in OnCreateSceneImpl, so it does not run while the scene is
// still being set up.
void ItemRecipeMenuScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    if (m_TimelinePlayer && m_TimelineBinder)
        m_TimelinePlayer->BindAllAndPlay();
}

void ItemRecipeMenuScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    if (m_ItemRecipeMapRootObject)
        DestroyImmediately(m_ItemRecipeMapRootObject);
    // Cleared at once, so that nothing after this point reaches the destroyed object.
    m_ItemRecipeMapRootObject = nullptr;
    // The spin loops forever and would not end by itself.
    if (m_CurrentTween)
        m_CurrentTween->Kill();
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(true);
}

Routine ItemRecipeMenuScene::OnDestroyScene() {
    // The base teardown is awaited first, so the map setting stays in force until it has finished.
    co_await UIScene::OnDestroyScene();
    if (m_MapSettingHandle && GraphicsManager::IsValid())
        GraphicsManager::I()->PopOutGameMapSetting(m_MapSettingHandle);
    m_MapSettingHandle = nullptr;
}

void ItemRecipeMenuScene::FinishImpl() {
    // If Capture replaced the blur image with one from the backdrop's camera, it is taken anew
    // without that camera when the screen finishes. The flag is cleared either way.
    if (m_CaptureCurrentUIBlurImage && UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImage();
    m_CaptureCurrentUIBlurImage = false;
}

bool ItemRecipeMenuScene::Back() {
    Complete();
    return true;
}

bool ItemRecipeMenuScene::Capture() {
    // The flag lets one successful capture stand until FinishImpl; a second event before then does
    // nothing. Without the backdrop there is no camera to capture from.
    if (!m_SceneCamera || m_CaptureCurrentUIBlurImage || !UIManager::IsValid())
        return true;
    const Ptr<UIInstance> header = GetSharedUI(SharedUIType::UIOutGameHeader, HEADER_PRIORITY);
    // Header and menu are hidden for the capture and shown again right after it, so that they do
    // not end up in the blurred image. The three steps must stay in this order.
    if (header)
        header->SetVisible(false);
    if (m_ViewModel)
        m_ViewModel->SetHideMenuUI(true);
    // The result says whether a capture took place; if not, a later event may try again.
    m_CaptureCurrentUIBlurImage = UIManager::I()->ForceCaptureBlurImage(m_SceneCamera);
    if (header)
        header->SetVisible(true);
    if (m_ViewModel)
        m_ViewModel->SetHideMenuUI(false);
    return true;
}

bool ItemRecipeMenuScene::OnStartDeparture() {
    // On a departure WaitUIClose reports false from here on, so the close of this screen's UI is
    // not waited for.
    m_WaitUIClose = false;
    return false;
}

bool ItemRecipeMenuScene::OnRefresh() {
    // A sale may have changed what the user holds, so the recipes' state is read again.
    if (m_ViewModel)
        m_ViewModel->Refresh();
    return false;
}

// Creating

void ItemRecipeMenuScene::OnClickCreate(const Ptr<ItemRecipeModel>& recipe) {
    if (!recipe)
        return;
    // The party units are gathered at the first create click and kept for later ones.
    if (!m_UserPartyUnits)
        m_UserPartyUnits = MyPartyUnits();
    Consumption consumption = CheckRecipeEquipmentItemCondition(*recipe, *m_UserPartyUnits);
    if (consumption.alert == AlertType::None) {
        OpenCreateConfirm(recipe, std::move(consumption.items));
        return;
    }
    // A copy for the callback, which runs after this method has returned. The confirmation gets
    // the very records the warning named, since they are not chosen a second time.
    const std::vector<Ptr<UserGeneralItemModel>> items = consumption.items;
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                             CreateAlertMessage(consumption.alert, consumption.names))
        ->OnSubmit({this, [this, recipe, items] { OpenCreateConfirm(recipe, items); }})
        ->Show();
}

void ItemRecipeMenuScene::OpenCreateConfirm(const Ptr<ItemRecipeModel>& recipe,
                                            std::vector<Ptr<UserGeneralItemModel>> items) {
    // The pop-up's OK starts Create with the recipe id and the items held by the callback, so the
    // request does not depend on what is selected by then.
    const auto param = Make<ItemRecipeCreateConfirmDialogScene::Parameter>();
    param->ItemRecipe = recipe;
    param->OnClickOk = {
        this, [this, id = recipe->ItemRecipeId, items = std::move(items)] { StartRoutine(Create(id, items)); }};
    PushIfActive<ItemRecipeCreateConfirmDialogScene>(Value(param));
}

// The items are taken by value because the routine goes on after its caller has returned; a
// reference could be left dangling at the first co_await.
Routine ItemRecipeMenuScene::Create(int64_t recipeId, std::vector<Ptr<UserGeneralItemModel>> items) {
    const auto api = Make<ItemRecipeCreateApi>();
    api->Param->ItemRecipeId = recipeId;
    api->Param->UserGeneralItems.assign(items.begin(), items.end());
    // Set before the request goes out, so Escape cannot close the screen while the answer or the
    // direction is pending.
    m_IsBusy = true;
    const auto answer = Request(api);
    co_await answer;
    if (!answer->Succeeded()) {
        // A refused or lost creation leaves the screen as it was, Escape included.
        m_IsBusy = false;
        co_return;
    }
    // Stays off through the direction and the detail pop-up; OnCloseCreatedDetail turns it on
    // again.
    SetUIInteractable(false);
    if (const Ptr<UIOutGameHeaderController> header = HeaderController()) {
        // The push keeps the current header frames for the PopFrame in OnCloseCreatedDetail; the
        // clear then empties the header for the direction. Without the push there would be nothing
        // to restore.
        header->PushFrame();
        header->ClearFrame();
        header->GetViewModel()->SetActiveHome(false);
    }
    // The same handle is used to hide and to show, so the pad display is brought back after the
    // direction even if another lookup would give a different result.
    const Handle<UIPadInput> pad = m_PadInputController ? m_PadInputController->GetUIPadInput() : nullptr;
    if (pad)
        pad->Hide();
    co_await StartRoutine(PlayCreationDirection());
    // The direction is over, so Escape is no longer held back by this flag; the rest of the lock
    // lasts until the detail closes.
    m_IsBusy = false;
    if (pad)
        pad->Show();
    // ShowDetail runs the callback itself when it cannot open a pop-up, so the input and the
    // header come back on that path too.
    ShowDetail(answer->GetValue()->UserItem, {this, [this] { OnCloseCreatedDetail(); }});
}

Routine ItemRecipeMenuScene::PlayCreationDirection() {
    // Without a backdrop there is nothing to play, and the routine ends at once so that the new
    // item is shown straight away.
    if (!m_TimelinePlayer || !m_TimelineBinder)
        co_return;
    // Raised before AllPlay: if the completion callback ran during that call, setting the flag
    // afterwards would leave the wait below without an end.
    m_IsPlayingDirection = true;
    m_TimelinePlayer->AllPlay({this, [this] { m_IsPlayingDirection = false; }});
    co_await WaitUntil([this] { return !m_IsPlayingDirection; });
}

void ItemRecipeMenuScene::OnCloseCreatedDetail() {
    // Undoes what Create changed, and must run once per successful creation to keep the header's
    // push and pop in balance.
    if (const Ptr<UIOutGameHeaderController> header = HeaderController()) {
        header->PopFrame();
        header->GetViewModel()->SetActiveHome(true);
    }
    if (m_ViewModel) {
        // The creation used up materials and added an item, so the amounts and the recipes that
        // can be made have to be worked out again.
        m_ViewModel->Refresh();
        m_ViewModel->ResetUICondition();
    }
    SetUIInteractable(true);
    // Rewinds the timeline so that the next creation plays from the start.
    if (m_TimelinePlayer && m_TimelineBinder)
        m_TimelinePlayer->GotoStartTime(false);
}

// Takes over onComplete and runs it in one of two ways: at once when there is nothing to show, or
// through the pop-up's parameter. A new path through this method must do the same, or the screen
// stays locked after a creation.
void ItemRecipeMenuScene::ShowDetail(const Ptr<UserGeneralItemModel>& item, Action<> onComplete) {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!item || !scenes) {
        onComplete();
        return;
    }
    const std::string userId = MyUserId();
    // The item is tried as a weapon, then as an accessory, by looking for the user's record of it.
    if (const Ptr<UserWeaponModel> weapon = item->GetUserWeapon(userId)) {
        const auto param = Make<DetailPopParameterWeapon>();
        param->SetInfo(Make<WeaponInfo>(weapon));
        param->OnComplete = std::move(onComplete);
        scenes->Dispatch(InGameScene::Event::DetailPopWeapon, Value(param));
    } else if (const Ptr<UserAccessoryModel> accessory = item->GetUserAccessory(userId)) {
        const auto param = Make<DetailPopParameterAccessory>();
        param->SetInfo(Make<AccessoryInfo>(accessory));
        param->OnComplete = std::move(onComplete);
        scenes->Dispatch(InGameScene::Event::DetailPopAccessory, Value(param));
    } else {
        // The created item is neither kind among the records, so the pop-up is skipped but the
        // screen is still released.
        VELK_LOG_WARNING(VelkLog::UI(), "The crafted item {0} is not among the user's records", std::string(item->Id));
        onComplete();
    }
}

// The product's preview, the materials' quests, the spin and the abilities

namespace {

/// The preview record of each shown recipe's product, in the order shown; none for a recipe without one.
template <class TRecord, class TInfo>
std::vector<Ptr<TInfo>> PreviewInfos(const ItemRecipeListResponse& response,
                                     const std::vector<Ptr<ItemRecipeModel>>& shown, GeneralItemType type,
                                     Ptr<TRecord> (*find)(const WireString&)) {
    // The list can be shorter than the recipes shown, since recipes of another type or without a
    // preview record add nothing. Positions in the two must not be mixed.
    std::vector<Ptr<TInfo>> infos;
    for (const Ptr<ItemRecipeModel>& recipe : shown) {
        if (!recipe->Item || recipe->Item->Type != type)
            continue;
        // Links a recipe to its record in two steps: the product's id finds the preview entry, and
        // that entry's user item id finds the record.
        for (const Ptr<DummyUserGeneralItemAdaptDataModel>& preview : response.DummyUserGeneralItemAdaptDataList) {
            if (preview->Id != recipe->Item->Id)
                continue;
            if (const Ptr<TRecord> record = find(preview->UserGeneralItemId))
                infos.push_back(Make<TInfo>(record, nullptr, std::nullopt, true));
            // The first entry with the product's id decides, even if its record is not found, so a
            // recipe adds at most one info.
            break;
        }
    }
    return infos;
}

// This and FindAccessory are plain functions so that their addresses can be handed to PreviewInfos
// as its lookup.
Ptr<UserWeaponModel> FindWeapon(const WireString& id) {
    return Database::I().UserWeapons().FindByKey(id);
}

Ptr<UserAccessoryModel> FindAccessory(const WireString& id) {
    return Database::I().UserAccessories().FindByKey(id);
}

} // namespace

// Opens the product's detail on a list of the previews of the recipes now visible, starting at the
// one clicked, so the user can leaf through the neighbours.
void ItemRecipeMenuScene::OnClickRecipeDetail(const Ptr<ItemRecipeModel>& recipe) {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!recipe || !recipe->Item || !m_ViewModel || !m_Response || !scenes)
        return;
    const auto& previews = m_Response->DummyUserGeneralItemAdaptDataList;
    const auto chosen = std::ranges::find_if(
        previews, [&](const Ptr<DummyUserGeneralItemAdaptDataModel>& each) { return each->Id == recipe->Item->Id; });
    // Checked before the list is built: without its own preview the clicked recipe would have no
    // place in it to start from.
    if (chosen == previews.end()) {
        VELK_LOG_WARNING(VelkLog::UI(), "The recipe {0} has no preview of its product", recipe->ItemRecipeId);
        return;
    }
    const std::vector<Ptr<ItemRecipeModel>> shown = m_ViewModel->GetCurrentVisibleRecipes();
    if (recipe->Item->Type == GeneralItemType::Weapon) {
        const auto infos =
            PreviewInfos<UserWeaponModel, WeaponInfo>(*m_Response, shown, GeneralItemType::Weapon, &FindWeapon);
        // The start is searched by the record's id, not taken from the recipe's position. If A, B
        // and C are shown and B has no preview, the infos are A and C, and a click on C must open
        // index 1, not 2.
        const auto start = std::ranges::find_if(infos, [&](const Ptr<WeaponInfo>& info) {
            return info->Id() == std::string((*chosen)->UserGeneralItemId);
        });
        // The preview entry exists but its record was not found, so there is no page to open.
        if (start == infos.end())
            return;
        const auto param = Make<DetailPopParameterWeapon>();
        param->infoList.emplace(infos.begin(), infos.end());
        param->initialIndex = static_cast<int32_t>(start - infos.begin());
        param->isExistFavorite = false;
        scenes->Dispatch(InGameScene::Event::DetailPopWeapon, Value(param));
    } else if (recipe->Item->Type == GeneralItemType::Accessory) {
        // The same steps as for weapons, with the accessory's record, info and pop-up event. A
        // product of another type opens nothing.
        const auto infos = PreviewInfos<UserAccessoryModel, AccessoryInfo>(*m_Response, shown,
                                                                           GeneralItemType::Accessory, &FindAccessory);
        const auto start = std::ranges::find_if(infos, [&](const Ptr<AccessoryInfo>& info) {
            return info->Id() == std::string((*chosen)->UserGeneralItemId);
        });
        if (start == infos.end())
            return;
        const auto param = Make<DetailPopParameterAccessory>();
        param->infoList.emplace(infos.begin(), infos.end());
        param->initialIndex = static_cast<int32_t>(start - infos.begin());
        param->isExistFavorite = false;
        scenes->Dispatch(InGameScene::Event::DetailPopAccessory, Value(param));
    }
}

namespace {} // namespace

bool ItemRecipeMenuScene::OnCloseWeaponDetail(const Value& value) {
    // The event's value gives the item last looked at in the pop-up; if it holds no such info, or
    // its master is missing, the selection stays as it is.
    const Ptr<WeaponInfo> info = ReportedInfo<WeaponInfo, IHasWeaponDetail>(value);
    const Ptr<WeaponModel> weapon = info ? info->Weapon() : nullptr;
    if (!weapon || !m_ViewModel)
        return false;
    // Compares master ids, because a preview is a different record from one the user owns. The
    // first visible recipe that makes this weapon is selected, so the list follows the user's
    // leafing.
    for (const Ptr<ItemRecipeModel>& recipe : m_ViewModel->GetCurrentVisibleRecipes())
        if (const Ptr<WeaponModel> product = recipe->GetWeapon(); product && product->WeaponId == weapon->WeaponId) {
            m_ViewModel->ForceSelect(recipe->ItemRecipeId);
            break;
        }
    return false;
}

bool ItemRecipeMenuScene::OnCloseAccessoryDetail(const Value& value) {
    const Ptr<AccessoryInfo> info = ReportedInfo<AccessoryInfo, IHasAccessoryDetail>(value);
    const Ptr<AccessoryModel> accessory = info ? info->Accessory() : nullptr;
    if (!accessory || !m_ViewModel)
        return false;
    // Mirrors the weapon handler with the accessory's master id; a recipe for a weapon gives no
    // accessory and is passed over.
    for (const Ptr<ItemRecipeModel>& recipe : m_ViewModel->GetCurrentVisibleRecipes())
        if (const Ptr<AccessoryModel> product = recipe->GetAccessory();
            product && product->AccessoryId == accessory->AccessoryId) {
            m_ViewModel->ForceSelect(recipe->ItemRecipeId);
            break;
        }
    return false;
}

void ItemRecipeMenuScene::OnClickSourceItemList(const Ptr<ItemRecipeModel>& recipe) {
    if (!recipe)
        return;
    const auto param = Make<ItemRecipeItemDetailScene::Parameter>();
    // The pop-up gets just the recipe's id.
    param->ItemRecipeId = recipe->ItemRecipeId;
    PushIfActive<ItemRecipeItemDetailScene>(Value(param));
}

void ItemRecipeMenuScene::OnLoadCompleteWeapon(const Handle<SceneObject>& loaded) {
    // The child count is tested first because the model that spins is the first child of the
    // loaded object.
    if (!loaded || loaded->GetTransform()->ChildCount() == 0)
        return;
    const Handle<Transform> spun = loaded->GetTransform()->GetChild(0);
    // A child that is already turning keeps its spin; starting again would make it jump.
    if (Tweens::IsTweening(spun))
        return;
    // One spin is held at a time, so the previous product's endless tween is ended before its
    // pointer is replaced.
    if (m_CurrentTween)
        m_CurrentTween->Kill();
    // Linear easing and a restart after a whole turn give an even spin without a visible seam;
    // another ease would slow down or speed up once per turn.
    m_CurrentTween = Tweens::LocalRotate(spun, SPIN_ANGLES, SPIN_SECONDS, Tweens::RotateMode::FastBeyond360)
                         ->SetEase(TweenEase::Linear)
                         ->SetLoops(Tween::FOREVER, LoopType::Restart)
                         ->SetId(spun);
}

void ItemRecipeMenuScene::OnClickAbility(const Ptr<AbilitySummaryViewModel>& ability) {
    // An ability whose model is not a passive skill gives null here and opens nothing.
    const Ptr<PassiveSkillModel> skill = ability ? ability->GetModel().As<PassiveSkillModel>() : nullptr;
    if (skill && IsActive())
        ShowPassiveSkillDetail(skill);
}

// Sorting and filtering

void ItemRecipeMenuScene::OnTabChange() {
    // The handler exists once ApplySortFilter has run. From then on the conditions have to be
    // applied again for the recipes of the new tab.
    if (m_ApplyHandler) {
        m_ApplyHandler->Apply();
        m_ViewModel->SetSortFilterCondition(m_Director);
    }
    // Comes after the sorting, so that the selection is reset against the list in its final order.
    m_ViewModel->ResetSelection();
}

bool ItemRecipeMenuScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    // Tries the given director on a handler made for this call, so the one in use is left in
    // place. Without a view model the answer is false.
    return m_ViewModel && Make<SortFilterApplyHandler<SelectableItemRecipeItem>>(
                              director, Ptr<ISortUI<SelectableItemRecipeItem>>(m_ViewModel))
                              ->CheckEmpty();
}

void ItemRecipeMenuScene::ApplySortFilter() {
    if (!m_ViewModel || !m_Director)
        return;
    // The first run also creates the handler that OnTabChange and Toggle depend on.
    const bool first = !m_ApplyHandler;
    if (first)
        m_ApplyHandler = Make<SortFilterApplyHandler<SelectableItemRecipeItem>>(
            m_Director, Ptr<ISortUI<SelectableItemRecipeItem>>(m_ViewModel));
    m_ApplyHandler->Apply();
    m_ViewModel->SetSortFilterCondition(m_Director);
    // Just the first run resets the selection; when the user changes the conditions later, this
    // method leaves it alone.
    if (first)
        m_ViewModel->ResetSelection();
}

void ItemRecipeMenuScene::Toggle() {
    // Before the first ApplySortFilter there is no order to reverse.
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    // The view model is told the condition again, so that what it shows matches the reversed
    // order.
    m_ViewModel->SetSortFilterCondition(m_ApplyHandler->Director());
}

} // namespace Velk
