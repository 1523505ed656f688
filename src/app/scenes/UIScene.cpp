/*
 * Closes a screen on Escape, on the window's close event or on a tap beside a popup, sets up the
 * menus' header, and opens the sort, passive skill and flick skill dialogs. What a screen supports
 * is found by casting it to interfaces; one that lacks them gets no header, or a sort dialog
 * without the related settings. The skill dialogs go through PushIfActive, so a click on a covered
 * screen or during a transition opens nothing.
 */
#include "app/scenes/UIScene.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/lists/sortfilter/SortFilterDialogScene.h"
#include "outgame/units/SkillDetailPopScene.h"

namespace Velk {
namespace {

// Without a config the parameter stays as it was, so values from an earlier call survive.
// OpenSortFilterDialog relies on this when it calls it twice.
void UseConfig(SortFilterDialogScene::Parameter& parameter, const Ptr<IHasSortFilterDialogConfig>& config) {
    if (!config)
        return;
    parameter.ActiveSortStrategy = config->ActiveSorts();
    parameter.ActiveFilterColumn = config->ActiveFilterStrategies();
    parameter.EmptyWarningMessage = config->EmptyWarningMessage();
}

void UseCollection(SortFilterDialogScene::Parameter& parameter, const Ptr<IHasSortFilterApplyCollection>& list) {
    if (!list)
        return;
    parameter.OptionSortKeys = list->OptionSortKeys();
    parameter.Director = list->Director();
    parameter.SaveKeyName = list->KeyName();
    parameter.CheckEmpty = {list, &IHasSortFilterApplyCollection::CheckEmpty};
}

} // namespace

VELK_REGISTER(UIScene<>) {
    VELK_SCENE_EVENT(UIScene<>::UI_WINDOW_CLOSE, WindowClose);
    VELK_SCENE_EVENT(UIScene<>::UI_TAP_INPUT_BLOCK_PANEL, OnTapInputBlockPanel);
    VELK_SCENE_EVENT("OPEN_SORT_FILTER_DIALOG", OpenSortFilterDialog);
    VELK_SCENE_EVENT("TOGGLE_SORT_ORDER_BY_DESCENDING", ToggleSortCollection);
}

void UIScene<>::OnStartDestroyScene() {
    // Comes before the base class begins its teardown, so the closing screen takes no more clicks.
    SetUIInteractable(false);
    AppGameScene::OnStartDestroyScene();
}

bool UIScene<>::Escape() {
    if (!IsActive())
        return false;
    Complete();
    return true;
}

bool UIScene<>::WindowClose() {
    Complete();
    return true;
}

bool UIScene<>::OnTapInputBlockPanel() {
    // Goes through the virtual Escape, so a popup that handles leaving in its own way does so here
    // too. The event counts as taken even when the tap closes nothing.
    if (IsPopup() && IsTapInputBlockPanel() && !Manager()->IsBusy())
        Escape();
    return true;
}

Ptr<UIInstance> UIScene<>::SetupOutGameHeader(int priority) {
    // The casts need a screen of both kinds: without IHasOutGameHeader it stops here, and without
    // IRequireSharedSceneUI GetSharedUI gives none.
    if (!dynamic_cast<IHasOutGameHeader*>(this))
        return nullptr;
    const Ptr<UIInstance> header = GetSharedUI(SharedUIType::UIOutGameHeader, priority);
    const auto viewModel = Manager()->GetComponent<UIOutGameHeaderController>()->GetViewModel();
    // The header layout is shared between screens, so it may already hold the controller's view
    // model, which is then not set again.
    if (header && header->GetViewModel() != viewModel)
        header->SetViewModel(viewModel);
    return header;
}

bool UIScene<>::OpenSortFilterDialog() {
    const Ptr<UIScene> screen = this;
    const auto parameter = Make<SortFilterDialogScene::Parameter>();
    UseConfig(*parameter, SortFilterConfig::CreateConfig(*this));
    // The screen's own config comes second and so replaces all three values of the one created for
    // it.
    UseConfig(*parameter, screen.As<IHasSortFilterDialogConfig>());
    UseCollection(*parameter, screen.As<IHasSortFilterApplyCollection>());
    if (const auto custom = screen.As<ISortFilterDialogOverridePrefab>())
        parameter->DialogPrefabPath = custom->DialogPrefabPath();
    Push<SortFilterDialogScene>(parameter);
    return true;
}

bool UIScene<>::ToggleSortCollection() {
    if (auto* list = dynamic_cast<IHasSortFilterApplyCollection*>(this))
        list->Toggle();
    return true;
}

// A filled slot opens its skill, an empty slot asks for the help event, and a bare skill model
// opens directly. A model of neither type does nothing.
void UIScene<>::OnClickPassiveSkill(const Ptr<Model>& model) {
    const auto slot = model.As<PassiveSkillStatusModel>();
    if (slot && slot->HasPassiveSkill())
        ShowPassiveSkillDetail(slot->PassiveSkill());
    else if (slot)
        Manager()->Dispatch("OPEN_EMPTY_ABILITY_SLOT_HELP");
    else if (const auto skill = model.As<PassiveSkillModel>())
        ShowPassiveSkillDetail(skill);
}

void UIScene<>::ShowPassiveSkillDetail(const Ptr<PassiveSkillModel>& skill) {
    const auto parameter = Make<PassiveSkillDetailPopScene::SceneParam>();
    parameter->Info = Make<PassiveSkillInfo>(skill);
    PushIfActive<PassiveSkillDetailPopScene>(parameter);
}

void UIScene<>::ShowPassiveSkillDetail(std::vector<Ptr<PassiveSkillInfo>> infos, int index) {
    const auto parameter = Make<PassiveSkillDetailPopScene::SceneParam>();
    parameter->Infos = std::move(infos);
    parameter->Index = index;
    PushIfActive<PassiveSkillDetailPopScene>(parameter);
}

void UIScene<>::ShowPassiveSkillDetail(const std::vector<Ptr<PassiveSkillModel>>& models, int index) {
    std::vector<Ptr<PassiveSkillInfo>> infos;
    for (const Ptr<PassiveSkillModel>& skill : models)
        infos.push_back(Make<PassiveSkillInfo>(skill));
    ShowPassiveSkillDetail(std::move(infos), index);
}

// The index counts slots, but the dialog's list holds only the filled ones, so it is lowered by
// the empty slots before it. With slots A, empty, B and index 2, the list is A, B and the index
// passed on is 2 - 1 = 1, which is B. The index should name a filled slot, as
// OnClickMountMonsterSlot makes sure.
void UIScene<>::ShowPassiveSkillDetail(const Ptr<UserMountMonsterModel>& userMountMonster, int index, bool isInactive) {
    const auto& slots = isInactive ? userMountMonster->InactivePassiveSkills : userMountMonster->PassiveSkills;
    std::vector<Ptr<PassiveSkillModel>> skills;
    int emptySlotsBefore = 0;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slots[slot]->HasPassiveSkill())
            skills.push_back(slots[slot]->PassiveSkill());
        else if (slot < index)
            ++emptySlotsBefore;
    }
    ShowPassiveSkillDetail(skills, index - emptySlotsBefore);
}

void UIScene<>::OnClickMountMonsterSlot(const Ptr<UserMountMonsterModel>& userMountMonster, int index) {
    // With three slots, indices 0 to 2 pass; anything else, or no mount, is ignored. The range is
    // that of the active skills, which is why the call below passes false for isInactive.
    if (!userMountMonster || index < 0 || index >= std::ssize(userMountMonster->PassiveSkills))
        return;
    const Ptr<PassiveSkillStatusModel>& slot = userMountMonster->PassiveSkills[static_cast<std::size_t>(index)];
    if (slot && slot->HasPassiveSkill())
        ShowPassiveSkillDetail(userMountMonster, index, false);
    else
        OnClickPassiveSkill(slot);
}

void UIScene<>::OnClickFlickSkill(const Ptr<PlayerSkillInfo>& info) {
    OpenFlickSkillDetail(info, nullptr, nullptr);
}

void UIScene<>::OpenFlickSkillDetail(const Ptr<PlayerSkillInfo>& info,
                                     const Ptr<PlayableCharacterModel>& previewCharacter,
                                     const Ptr<MountMonsterModel>& previewMonster) {
    using TitleType = SkillDetailPopScene::TitleType;
    // Only LongTap gets its own title; every other command type is shown as a flick skill. Both
    // info and its Skill must be set, while the previews may be none, as OnClickFlickSkill passes
    // them.
    const bool isLongTap = info->Skill->CommandType == ComboCommandType::LongTap;
    const auto parameter = Make<SkillDetailPopScene::SceneParam>();
    parameter->Title = isLongTap ? TitleType::LongTapSkill : TitleType::FlickSkill;
    parameter->Info = info;
    parameter->PreviewCharacter = previewCharacter;
    parameter->PreviewMonster = previewMonster;
    PushIfActive<SkillDetailPopScene>(parameter);
}

} // namespace Velk
