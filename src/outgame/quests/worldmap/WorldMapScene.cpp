/*
 * Runs the world map as a scene: it loads the layout, requests the place groups, hands them to
 * UIWorldMap and opens the quest selection for a chosen place. The window reports back through
 * scene events, which the handlers here turn into requests, pushed scenes or calls on the window.
 * Two locks span the set-up: m_UIInputLock blocks back, home and escape, and m_HelpActiveLock
 * keeps the help hidden. Quest lists are cached by group id, so a place asks for its list once
 * until an event drops the entry. Pad input is registered while the scene is in front and undone
 * on pause and finish.
 */
#include "outgame/quests/worldmap/WorldMapScene.h"

#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "engine/core/Clock.h"
#include "engine/input/actions/InputAction.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/quests/freewalk/FreeWalkQuestSelectScene.h"
#include "outgame/quests/freewalk/FreeWalkRandomReleaseVoiceController.h"
#include "outgame/quests/freewalk/QuestUnlockFreeWalkPlaceDirectionScene.h"
#include "outgame/quests/worldmap/UIWorldMap.h"
#include "outgame/tutorial/TutorialController.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int MAP_PRIORITY = 1;
constexpr int HEADER_PRIORITY = 100;
/// No place to focus as the map opens.
constexpr int32_t NO_FOCUS_GROUP = -1;

// Without a game manager or tutorial controller no tutorial counts as running.
bool IsTutorialRunning() {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    return tutorial && tutorial->IsUITutorialRunning();
}

bool IsSceneTransitionRunning() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes && scenes->IsBusy();
}

Handle<UIPadInput> FindPadInput() {
    const Ptr<UIPadInputController> controller = UIPadInputController::Find();
    return controller ? controller->GetUIPadInput() : nullptr;
}

template <class T>
Ptr<T> ValueAs(const Value& value) {
    // A value of another type gives null, so the event handlers need only a null check.
    return value.Is<Ptr<T>>() ? value.As<Ptr<T>>() : nullptr;
}

} // namespace

VELK_REGISTER(WorldMapSceneParameter) {
    VELK_FIELDS(questId, isOpenedByHome, isSingleQuest, fromGate);
}
VELK_REGISTER(WorldMapFocusIconParameter) {}
VELK_REGISTER(WorldMapScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
    VELK_SCENE_EVENT(WorldMapScene::Event::ToFieldMap, OnToFieldMap);
    VELK_SCENE_EVENT(WorldMapScene::Event::OnClose, OnCloseMap);
    VELK_SCENE_EVENT(WorldMapScene::Event::ToOpenPlacePerformance, OnToOpenPlacePerformance);
    VELK_SCENE_EVENT(WorldMapScene::Event::CompleteReleaseQuestPerformance, OnCompleteReleaseQuestPerformance);
    VELK_SCENE_EVENT(WorldMapScene::Event::FocusIcon, OnFocusIcon);
    VELK_SCENE_EVENT(WorldMapScene::Event::ActiveAllIcon, OnActiveAllIcon);
    VELK_SCENE_EVENT(WorldMapScene::Event::DeactivateFocusIcon, OnDeactivateFocusIcon);
    VELK_SCENE_EVENT(WorldMapScene::Event::UpdateFreeWalkQuestList, OnUpdateFreeWalkQuestList);
}

const IFreeWalkQuestTopParam* WorldMapScene::Response() const {
    // The two requests answer with different types, both kept in m_Response; the rest of the scene
    // reads them through this shared interface. Null until an answer is stored.
    return dynamic_cast<const IFreeWalkQuestTopParam*>(m_Response.Get());
}

std::string WorldMapScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::Explore);
}

Routine WorldMapScene::OnCreateSceneImpl() {
    // Loading starts before the request is sent, so the two waits overlap.
    const Ptr<UIInstance> layout = UI()->Load(PrefabPath, false, MAP_PRIORITY);
    const Ptr<Parameter> param = Param();
    bool failed = false;
    // A quest id asks for the map around that quest; without one the general top request is used.
    if (param && param->questId) {
        const auto api = Make<FreeWalkQuestInfoApi>();
        api->Param->QuestId = *param->questId;
        const auto answer = Request(api);
        co_await answer;
        failed = !answer->Succeeded();
        if (!failed) {
            m_Response = answer->GetValue();
        }
    } else {
        const auto answer = Request(Make<FreeWalkQuestTopApi>());
        co_await answer;
        failed = !answer->Succeeded();
        if (!failed) {
            m_Response = answer->GetValue();
        }
    }
    // This wait comes before the failure check, so a failed request does not close the scene while
    // its layout is still loading.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_UIWorldMap = layout->Instance() ? layout->Instance()->GetComponentInChildren<UIWorldMap>() : nullptr;
    // The help stays off from the start; OnCompleteSetupWorldMapUI or a later resume switches it
    // on.
    if (m_UIWorldMap)
        m_UIWorldMap->SetActiveHelp(false);
    // A map without its places has nothing to show: after the request's own error handling it closes.
    if (failed || !Response() || !m_UIWorldMap) {
        Complete();
        co_return;
    }

    const auto& groups = Response()->QuestGroupModels();
    if (std::ranges::any_of(
            groups, [](const Ptr<FreeWalkQuestGroupModel>& group) { return group && group->JustOpenedQuest(); })) {
        // The voice is needed only when there is a place to announce, and it is loaded before the
        // set-up so that it can play when the set-up ends.
        m_ReleaseVoiceCtl = Make<FreeWalkRandomReleaseVoiceController>();
        const auto loaded = std::make_shared<bool>(false);
        m_ReleaseVoiceCtl->Setup({this, [loaded] { *loaded = true; }});
        co_await WaitUntil([loaded] { return *loaded; });
    }
    // Both locks have to be set before UIWorldMap::Setup, because that may call
    // OnCompleteSetupWorldMapUI before it returns, and the callback releases them.
    m_UIInputLock = true;
    SetupOutGameHeader(HEADER_PRIORITY);
    int32_t focusGroupId = NO_FOCUS_GROUP;
    const int32_t autoGroupId = Response()->AutoTransitionQuestGroupId();
    // The map is centred on the automatic target only if its quests came along. With an empty list
    // the first place is centred, and the list is requested later.
    if (autoGroupId != 0 && !Response()->AutoTransitionQuestList().empty()) {
        focusGroupId = autoGroupId;
        const auto& list = Response()->AutoTransitionQuestList();
        // Filling the cache here spares the automatic transition a second request for the same
        // list.
        m_ListResponseCache[autoGroupId] = std::vector<Ptr<FreeWalkQuestModel>>(list.begin(), list.end());
    }
    m_HelpActiveLock = true;
    m_UIWorldMap->Setup(std::vector<Ptr<FreeWalkQuestGroupModel>>(groups.begin(), groups.end()), focusGroupId,
                        {this, [this] { OnCompleteSetupWorldMapUI(); }});
    // Until this is set RegisterGamePad does nothing, so the controller must be found before
    // OnCompleteCreateScene registers the stick.
    m_PadInputController = FindPadInput();
    if (m_PadInputController)
        m_PadInputController->AddGamePadEditGuide(this, {this, [this](const Ptr<GamePadControllInfo>& info) {
                                                             if (info)
                                                                 OnGamePadEditGuide(*info);
                                                         }});
}

void WorldMapScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    RegisterGamePad();
    // The home character is hidden only for a map opened from home; FinishImpl shows it again
    // under the same condition.
    if (const Ptr<Parameter> param = Param(); param && param->isOpenedByHome)
        SetActiveHomeCharacter(false);
}

void WorldMapScene::OnCompleteSetupWorldMapUI() {
    // With places just opened, this point is reached after the last of them has appeared.
    if (m_ReleaseVoiceCtl)
        m_ReleaseVoiceCtl->Play();
    // Released before the automatic transition as well, so that the resume after the quest
    // selection can show the help.
    m_HelpActiveLock = false;
    const int32_t autoGroupId = Response() ? Response()->AutoTransitionQuestGroupId() : 0;
    if (autoGroupId != 0) {
        const auto& groups = Response()->QuestGroupModels();
        const auto named = std::ranges::find_if(groups, [autoGroupId](const Ptr<FreeWalkQuestGroupModel>& group) {
            return group && group->MapGroupId == autoGroupId;
        });
        // If the target is not among the groups the first group is used; with no groups at all the
        // map simply opens.
        const Ptr<FreeWalkQuestGroupModel> target =
            named != groups.end() ? *named : (groups.empty() ? nullptr : groups.front());
        if (target) {
            // Input stays locked until the selection scene has been created, so a back click
            // cannot close the map during the transition. The help is left to ResumeImpl.
            ToQuestGroupFieldMap(target, {this, [this] { m_UIInputLock = false; }});
            return;
        }
    }
    if (m_UIWorldMap) {
        m_UIWorldMap->SetActiveHelp(true);
        m_UIWorldMap->ShowHelp();
    }
    m_UIInputLock = false;
}

void WorldMapScene::ToQuestGroupFieldMap(const Ptr<FreeWalkQuestGroupModel>& group, Action<> onCompleteSceneCreate) {
    if (!group)
        return;
    // A cached list goes straight to the selection, without a request.
    if (m_ListResponseCache.contains(group->MapGroupId)) {
        PushQuestSelect(group, std::move(onCompleteSceneCreate));
        return;
    }
    const auto api = Make<FreeWalkQuestListApi>();
    api->Param->MapGroupId = group->MapGroupId;
    Request(api)->ObserveSuccess(Action<Ptr<FreeWalkQuestListResponse>>(
        this, [this, group, onCompleteSceneCreate](const Ptr<FreeWalkQuestListResponse>& response) {
            const auto& quests = response->FreeWalkQuests;
            // Stored before the push, because PushQuestSelect reads the list from the cache.
            m_ListResponseCache[group->MapGroupId] = std::vector<Ptr<FreeWalkQuestModel>>(quests.begin(), quests.end());
            PushQuestSelect(group, onCompleteSceneCreate);
        }));
}

void WorldMapScene::PushQuestSelect(const Ptr<FreeWalkQuestGroupModel>& group, Action<> onCompleteSceneCreate) {
    const Ptr<Parameter> param = Param();
    const auto select = Make<FreeWalkQuestSelectScene::Parameter>();
    select->isSingleQuest = param && param->isSingleQuest;
    select->FreeWalkQuestGroupModel = group;
    if (Response()) {
        const auto& times = Response()->QuestBoostModels();
        select->TimeModels.assign(times.begin(), times.end());
    }
    // Expects an entry for the group; both paths in ToQuestGroupFieldMap make sure of it.
    select->FreeWalkQuests = m_ListResponseCache.at(group->MapGroupId);
    // Hands the caller's reaction to entering a quest on to the selection scene.
    if (param)
        select->OnEnterQuest = param->onEnterQuest;
    select->OnCompleteSceneCreate = std::move(onCompleteSceneCreate);
    Push<FreeWalkQuestSelectScene>(Value(select));
}

Routine WorldMapScene::PushPlacePerformance(Value param) {
    // The window can ask for an announcement during its set-up, while this scene is still being
    // created, so the push waits until the scene is active.
    co_await WaitUntil([this] { return IsActive(); });
    Push<QuestUnlockFreeWalkPlaceDirectionScene>(std::move(param));
}

void WorldMapScene::SetActiveHomeCharacter(bool active) const {
    // Does nothing where there is no map manager or home controller.
    if (!MapManager::IsValid())
        return;
    if (const Handle<HomeController> home = MapManager::I()->GetHomeController())
        home->SetActiveHomeCharacter(active);
}

// Scene events.

bool WorldMapScene::ClickBack() {
    // A click during a lock or transition is ignored, but the method returns true either way.
    if (!m_UIInputLock && !IsSceneTransitionRunning())
        Complete();
    return true;
}

bool WorldMapScene::ClickHome() {
    if (m_UIInputLock || IsSceneTransitionRunning())
        return true;
    const Ptr<Parameter> param = Param();
    // Only a map opened from a gate treats home as closing itself; otherwise false is returned and
    // nothing is done here.
    if (!param || !param->fromGate)
        return false;
    Complete();
    return true;
}

bool WorldMapScene::Escape() {
    // Besides the input lock, escape is refused while another scene is in front or a tutorial
    // runs.
    if (m_UIInputLock || !IsActive() || IsTutorialRunning())
        return false;
    return UIScene::Escape();
}

bool WorldMapScene::OnToFieldMap(const Value& value) {
    // No callback is passed: a tap on a place does not take the input lock, so there is nothing to
    // release.
    ToQuestGroupFieldMap(ValueAs<FreeWalkQuestGroupModel>(value));
    return false;
}

bool WorldMapScene::OnCloseMap() {
    Complete();
    return false;
}

bool WorldMapScene::OnToOpenPlacePerformance(const Value& value) {
    // The wait for an active scene needs a routine, so the handler only starts it and returns.
    StartRoutine(PushPlacePerformance(value));
    return false;
}

bool WorldMapScene::OnCompleteReleaseQuestPerformance(const Value& value) {
    // The point redraws itself, for instance when its badge has changed after a release.
    if (const Ptr<FreeWalkQuestGroupModel> group = ValueAs<FreeWalkQuestGroupModel>(value); group && m_UIWorldMap)
        m_UIWorldMap->UpdateQuestPoint(group);
    return false;
}

bool WorldMapScene::OnFocusIcon(const Value& value) {
    const Ptr<FocusIconParameter> focus = ValueAs<FocusIconParameter>(value);
    if (!focus || !m_UIWorldMap)
        return false;
    m_UIWorldMap->FocusFreeWalkQuestIcon(focus->Model, focus->Offset, focus->FocusIconActivate, focus->DoBadgeUpdate,
                                         focus->OnMoveFinished);
    if (focus->DeactivateOtherIcon) {
        // All points are hidden first and the focused one is then shown again; the reverse order
        // would hide it too.
        m_UIWorldMap->SetActiveAllIcon(false);
        m_UIWorldMap->SetActiveIcon(focus->Model, true);
    }
    return false;
}

bool WorldMapScene::OnActiveAllIcon() {
    if (m_UIWorldMap)
        m_UIWorldMap->SetActiveAllIcon(true);
    return false;
}

bool WorldMapScene::OnDeactivateFocusIcon() {
    if (m_UIWorldMap)
        m_UIWorldMap->DeactivateFocusIcon();
    return false;
}

bool WorldMapScene::OnUpdateFreeWalkQuestList(const Value& value) {
    // The value is a group id. Dropping its entry makes the next choice of that place request a
    // fresh list.
    if (value.Is<int32_t>())
        m_ListResponseCache.erase(value.As<int32_t>());
    return false;
}

// Pause, resume and finish.

void WorldMapScene::PauseImpl() {
    // The stick is let go while another scene is in front, or it would move the map behind it.
    UnRegisterGamePad();
    if (m_UIWorldMap)
        m_UIWorldMap->HideHelp();
}

void WorldMapScene::ResumeImpl() {
    RegisterGamePad();
    if (!m_UIWorldMap)
        return;
    // Announcement scenes pause and resume this one during the set-up. The lock keeps the help
    // inactive then, and ShowHelp does nothing for an inactive help.
    if (!m_HelpActiveLock)
        m_UIWorldMap->SetActiveHelp(true);
    m_UIWorldMap->ShowHelp();
}

void WorldMapScene::FinishImpl() {
    if (m_PadInputController) {
        m_PadInputController->RemoveGamePadEditGuide(this);
        // Registration requires the controller, so without one there is nothing to undo.
        UnRegisterGamePad();
    }
    // The member is emptied before the release, so it never points to a released controller.
    if (m_ReleaseVoiceCtl)
        std::exchange(m_ReleaseVoiceCtl, nullptr)->Release();
    if (const Ptr<Parameter> param = Param(); param && param->isOpenedByHome)
        SetActiveHomeCharacter(true);
}

// The game pad.

void WorldMapScene::OnGamePadEditGuide(GamePadControllInfo& info) const {
    info.buttonInfoList.emplace_back(GamePadIconType::RightStick, TextIdSystem::GPMapMove);
}

void WorldMapScene::RegisterGamePad() {
    // Creation and resume both call this; the flag keeps the stick from being subscribed twice.
    if (!m_PadInputController || m_IsRegisterGamePad || !InputManager::IsValid())
        return;
    m_IsRegisterGamePad = true;
    InputAction& stick = *InputManager::I()->OutGameUI().RightStick();
    m_RightStickHandlers.push_back(stick.onStarted.Subscribe(this, &WorldMapScene::OnRightStickStarted));
    m_RightStickHandlers.push_back(stick.onPerformed.Subscribe(this, &WorldMapScene::OnRightStickPerformed));
    m_RightStickHandlers.push_back(stick.onCanceled.Subscribe(this, &WorldMapScene::OnRightStickCanceled));
}

void WorldMapScene::UnRegisterGamePad() {
    if (!m_IsRegisterGamePad)
        return;
    m_IsRegisterGamePad = false;
    // The routine must stop here as well, because once the handlers are gone no cancel event would
    // end it.
    StopRightStickUpdate();
    m_RightStickHandlers.clear();
}

void WorldMapScene::OnRightStickStarted(const InputContext& context) {
    OnRightStickPerformed(context);
}

void WorldMapScene::OnRightStickPerformed(const InputContext& context) {
    // One routine serves the whole push of the stick; further events only change the value it
    // reads.
    if (!m_RightStickUpdate.IsRunning() && m_UIWorldMap)
        StartRightStickUpdate();
    // Kept for the routine, which applies it every frame, so a stick held still goes on moving the
    // map between events.
    m_RightStickValue = context.value;
}

void WorldMapScene::OnRightStickCanceled(const InputContext& /*context*/) {
    StopRightStickUpdate();
}

void WorldMapScene::StartRightStickUpdate() {
    m_RightStickUpdate = StartRoutine(RightStickUpdate());
}

void WorldMapScene::StopRightStickUpdate() {
    m_RightStickUpdate.Stop();
}

Routine WorldMapScene::RightStickUpdate() {
    // The wait sits in the loop's step, so the continue below also passes a frame instead of
    // spinning.
    for (;; co_await NextFrame()) {
        if (!m_UIWorldMap || !m_UIWorldMap->WorldMapScroller())
            continue;
        // Scaling by the frame time makes the speed independent of the frame rate: a stick value
        // of 1 at a rate of 900 moves the map 15 in a frame of 1/60 second. Move clamps it at the
        // edges.
        m_UIWorldMap->WorldMapScroller()->Move(m_RightStickValue * m_UIWorldMap->GamePadScrollMoveRate() *
                                               Engine::Clock::DeltaTime());
        // The places shift under the pad's cursor as the map moves, so the cursor's position is
        // brought up to date.
        if (m_PadInputController)
            m_PadInputController->UpdateCursorPosition();
    }
}

} // namespace Velk
