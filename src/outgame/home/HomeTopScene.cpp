/*
 * Runs the home's top screen from creation to departure. Creation loads the menu, the header and
 * the bubbles at the townspeople. StartHome then waits out the arrival and works through
 * purchases, rank-ups, tutorials, login bonus, notices and eggs one after another, and
 * StartHomeTop marks the home as started. From then on, scene events from the menus and tutorials
 * open further screens, while pausing and resuming switch sound, blur and input lock.
 * m_StartHomeCoroutine and m_IsStartHomeTop tell the other methods how far the start has come.
 * Listeners placed on outside managers are taken off when the scene is destroyed.
 */
#include "outgame/home/HomeTopScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/LayeredUIController.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/account/ProgressRecords.h"
#include "data/boot/CommonResourceModel.h"
#include "data/breeding/BreedingRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/input/actions/InputAction.h"
#include "episode/EpisodeManager.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/TownPerformances.h"
#include "ingame/popups/InAppNotificationEntry.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/UserApis.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/endpoints/tutorial/TutorialApis.h"
#include "outgame/breeding/hatching/StackHatchingBirthScene.h"
#include "outgame/breeding/missions/BreederMissionScene.h"
#include "outgame/farm/FarmCounterScene.h"
#include "outgame/farm/UIFarmGimmickMenu.h"
#include "outgame/gacha/GachaTopScene.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/home/HomeTopGamePadScene.h"
#include "outgame/home/HomeTopViewModel.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/home/loginbonus/LoginBonusScene.h"
#include "outgame/home/submenu/SubMenuScene.h"
#include "outgame/notifications/InAppNotificationQueue.h"
#include "outgame/party/top/PartyTopScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/rank/QuestRankUpPopupScene.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "outgame/quests/top/QuestTopScene.h"
#include "outgame/quests/worldmap/WorldMapScene.h"
#include "outgame/shops/CharacterShopScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "platform/billing/BillingManager.h"
#include "presentation/graphics/ScreenshotBlur.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/field/FieldMusicPlayer.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

constexpr const char* MENU_LAYOUT = "New/Farm/Top/UIHomeTop";
constexpr const char* FARM_NAVI_UI = "New/Farm/Top/UIFarmGimmickNavi";
constexpr const char* FREE_WALK_NAVI_UI = "New/Farm/Top/UIHomeFreeWalkNavi";
constexpr const char* TUTORIAL_NAVI_UI = "New/Farm/Top/UITutorialGimmickNavi";
constexpr int MENU_PRIORITY = 1;
constexpr int NAVI_PRIORITY = 0;
constexpr int HEADER_PRIORITY = 100;
constexpr float MENU_SOUND_TRANSITION = 0.5f;
/// How long the camera takes back from the quest counter to behind the player.
constexpr float QUEST_TOP_RETURN_SECONDS = 1.0f;
/// The home's header lies at the back of its layer: a part of play that needs the place sends it behind.
constexpr int HOME_HEADER_LAYER_PRIORITY = 0;

/// The tutorials before which no rank-up popup plays.
constexpr TutorialType RANKUP_BLOCKING_TUTORIALS[] = {TutorialType::BreedDivirav, TutorialType::Ending,
                                                      TutorialType::EndRoll};

/// The banner's queue of play, if play runs.
Ptr<InAppNotificationQueue> NotificationQueue() {
    const Handle<InGameManager> play = InGameManager::I();
    return play ? play->NotificationQueue() : nullptr;
}

Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

// Without a UI manager or a fade the answer is false, so a routine waiting for the darkness to end
// goes straight on.
bool IsFadedOut() {
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    return fade && fade->IsFadeOut();
}

HomeSceneStartType StartType() {
    const Handle<InGameManager> manager = InGameManager::I();
    return manager ? manager->HomeSceneStartType() : HomeSceneStartType::Normal;
}

// An epilogue counts as an episode even while the episode manager reports nothing playing, so the
// start of the home waits for both.
bool IsEpisodePlaying() {
    return (QuestManager::IsValid() && QuestManager::I()->IsEpilogueEpisode()) ||
           (EpisodeManager::IsValid() && EpisodeManager::I()->IsPlaying());
}

Ptr<UserCurrentQuestModel> CurrentQuest() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    return me ? me->CurrentQuest() : nullptr;
}

bool IsUserFlag(UserFlagType type) {
    return GameManager::IsValid() && GameManager::I()->IsUserFlag(type);
}

} // namespace

bool HomeTopScene::Menu::IsReleaseFarm() {
    return IsUserFlag(UserFlagType::PassiveSkillTraining);
}

bool HomeTopScene::Menu::IsReleaseParty() {
    return IsUserFlag(UserFlagType::PartyEdit);
}

bool HomeTopScene::Menu::IsReleaseScout() {
    return IsUserFlag(UserFlagType::CharacterShop);
}

bool HomeTopScene::Menu::IsReleaseBreederMission() {
    return IsUserFlag(UserFlagType::BreederMission);
}

bool HomeTopScene::Menu::IsReleaseFreeWalkQuest() {
    return IsUserFlag(UserFlagType::FreeWalkQuest);
}

bool HomeTopScene::Menu::IsReleaseHomeMenu() {
    return IsUserFlag(UserFlagType::HomeMenu);
}

Ptr<BadgeModel> HomeTopScene::Menu::GetBadge(BadgeType type, const Ptr<BadgeModel>& cache) {
    if (cache)
        return cache;
    return Database::I().Badges().Find([type](const Ptr<BadgeModel>& badge) { return badge->Type == type; });
}

Ptr<BadgeModel> HomeTopScene::Menu::CachedBadge(BadgeType type) const {
    // The entry is held by reference, so the assignment below writes the badge into the cache. A
    // cached badge is handed back without a search, while a type with no badge leaves its entry
    // empty and is searched for again at the next call.
    Ptr<BadgeModel>& cache = m_BadgeCache[type];
    cache = GetBadge(type, cache);
    return cache;
}

VELK_REGISTER(HomeTopSceneParam) {}
VELK_REGISTER(HomeTopScene::DepartureModifiedQuestParam) {}
VELK_REGISTER(HomeTopScene) {
    VELK_SCENE_EVENT(HomeTopScene::Event::Quest, OpenQuest);
    VELK_SCENE_EVENT(HomeTopScene::Event::FarmMenu, FarmMenu);
    VELK_SCENE_EVENT(HomeTopScene::Event::Party, FarmParty);
    VELK_SCENE_EVENT(HomeTopScene::Event::Scout, FarmScout);
    VELK_SCENE_EVENT(HomeTopScene::OPEN_GACHA_TOP, OpenGachaTop);
    VELK_SCENE_EVENT(HomeTopScene::Event::BreederMission, BreederMission);
    VELK_SCENE_EVENT(HomeTopScene::Event::Gate, FarmGate);
    VELK_SCENE_EVENT(TutorialController::UPDATE_USER_FLAG, OnUpdateUserFlag);
    VELK_SCENE_EVENT(TownArrivalPerformance::Event::OnStart, OnTownArrivalStart);
    VELK_SCENE_EVENT(TownArrivalPerformance::Event::OnFinish, OnTownArrivalFinish);
    VELK_SCENE_EVENT(HomeTopScene::Event::Departure, OnDepartureQuest);
    VELK_SCENE_EVENT(HomeTopScene::Event::DepartureModifiedQuest, DepartureModifiedQuest);
    VELK_SCENE_EVENT(HomeTopScene::Event::CloseScene, CloseScene);
    VELK_SCENE_EVENT(HomeTopScene::Event::CaptureBlur, RequestCaptureBlur);
    VELK_SCENE_EVENT(HomeTopScene::Event::TutorialHighlightQuestCounter, TutorialHighlightQuestCounter);
    VELK_SCENE_EVENT(HomeTopScene::Event::TutorialScoutReleaseEffect, TutorialScoutReleaseEffect);
    VELK_SCENE_EVENT(HomeTopScene::Event::RequestTutorialPopRankupPerformance, RequestTutorialPopRankupPerformance);
    VELK_SCENE_EVENT(HomeTopScene::Event::SetSequentialEventFieldSoundState, SetSequentialEventFieldSoundState);
    VELK_SCENE_EVENT(HomeTopScene::Event::ExitSequentialEventFieldSoundState, ExitSequentialEventFieldSoundState);
    VELK_SCENE_EVENT("ClickRankMax", OnClickRankButton);
    // The pad menu's sub-menu button sends this same header event, so the header and the pad menu
    // both arrive at FarmSubMenu.
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_MENU, FarmSubMenu);
}

// Claims only the header's menu button, and that only once the menu layout exists and the HomeMenu
// flag is gained. Other frame types give false.
bool HomeTopScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    return type == UIOutGameHeaderViewModel::FrameType::MenuButton && m_MenuInstance && GameManager::IsValid() &&
           GameManager::I()->IsUserFlag(UserFlagType::HomeMenu);
}

Handle<UIPadInput> HomeTopScene::PadInput() const {
    return m_PadInputController ? m_PadInputController->GetUIPadInput() : nullptr;
}

// Fills in the pad guide for the home. A guide raised from an alert is left as it is. A start at
// the ranking quests gets no button hints and a disabled cursor, other starts get the decide and
// menu hints, and both turn the escape off.
void HomeTopScene::EditGamePadGuide(GamePadControllInfo& info) const {
    if (info.fromAlert)
        return;
    if (StartType() != HomeSceneStartType::RankingQuestTop) {
        info.buttonInfoList.emplace_back(GamePadIconType::A, TextIdSystem::GPDecide);
        info.buttonInfoList.emplace_back(GamePadIconType::Menu, TextIdSystem::GPOpenMenu);
        info.isDisableMouseCursor = true;
    } else {
        info.isDisableCursor = true;
    }
    info.isDisableEscape = true;
}

void HomeTopScene::OnPadMenu(const InputContext& context) {
    // The in-game map's menu action also answers the keyboard's escape, which asks for the title instead.
    if (!context.Performed() || context.device != InputDevice::Gamepad || m_IsMenuGivenToPad)
        return;
    // The start sequence pushes popups of its own, so the pad menu has to wait until that is over,
    // the home is the active scene and no transition runs.
    if (m_IsStartHomeTop && !m_StartHomeCoroutine && AppGameSceneManager::I() &&
        AppGameSceneManager::I()->IsActiveScene(*this) && !AppGameSceneManager::I()->IsBusy())
        OpenGamePadMenu();
}

// Hands the home's own menu model to the pad scene, so both screens read the same badges, and
// hides the home's layout meanwhile. The flag set here refuses a second press and tells ResumeImpl
// to show the layout again.
void HomeTopScene::OpenGamePadMenu() {
    const auto param = Make<HomeTopGamePadScene::Parameter>();
    param->menu = m_Menu;
    param->padInputController = m_PadInputController;
    if (m_MenuInstance)
        m_MenuInstance->SetVisible(false);
    m_IsMenuGivenToPad = true;
    Push<HomeTopGamePadScene>(Value(param));
}

bool HomeTopScene::IsActiveGamePadScene() const {
    // While the home's own menu has not been handed over, a pad menu is not counted. After that,
    // the scene on top decides.
    if (m_MenuInstance && !m_IsMenuGivenToPad)
        return false;
    const auto scenes = AppGameSceneManager::I();
    return scenes && static_cast<bool>(scenes->PeekScene().As<HomeTopGamePadScene>());
}

Routine HomeTopScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param();
    m_PadInputController = UIPadInputController::Find();
    if (const Handle<UIPadInput> pad = PadInput())
        pad->AddGamePadEditGuide(this,
                                 {this, [this](const Ptr<GamePadControllInfo>& info) { EditGamePadGuide(*info); }});
    if (InputManager::IsValid()) {
        // Which of the two maps is on depends on whether the home holds the input lock.
        InputManager::I()->InGameUI().Menu()->onPerformed.Add(this, &HomeTopScene::OnPadMenu);
        InputManager::I()->OutGameUI().Menu()->onPerformed.Add(this, &HomeTopScene::OnPadMenu);
    }
    // Read once at creation. PlayRankupPerformance uses this list up from the front, one flag for
    // each popup.
    if (param && param->homeController)
        m_RankupPerformanceList = param->homeController->GetUserContentFlagData(
            {GameContentFlagType::RankUpPerformance, GameContentFlagType::HardRankUpPerformance});
    // The town arrival handlers pass their hiding and showing of the UI through this stacker. It
    // stays paused until OnCompleteCreateScene, so an arrival event that comes while the layouts
    // are loading does not act on a half-built screen.
    m_UIPauseActionStacker.Pause();
    if (const Ptr<InGamePopupUIController> popups = PopupController()) {
        popups->onStartMessage.Add(this, &HomeTopScene::OnMessageStart);
        popups->onCompleteMessage.Add(this, &HomeTopScene::OnMessageComplete);
    }
    const Ptr<UIInstance> menu = UI()->Load(MENU_LAYOUT, false, MENU_PRIORITY);
    m_MenuInstance = menu;
    m_Menu = Make<Menu>(AllFarm::FromRegistry());
    const auto menus = Manage(Make<HomeTopViewModel>());
    // Builds a click that sends an event instead of calling a handler. The pad menu sends the same
    // events, so both menus run through the handlers registered above and meet the same release
    // checks.
    const auto dispatch = [this](Event event) -> Action<> {
        return {this, [event] {
                    if (const auto scenes = AppGameSceneManager::I())
                        scenes->Dispatch(event);
                }};
    };
    menus->OnQuest = dispatch(Event::Quest);
    menus->OnFreeWalkQuest = dispatch(Event::Gate);
    menus->OnFarm = dispatch(Event::FarmMenu);
    menus->OnParty = dispatch(Event::Party);
    menus->OnScout = dispatch(Event::Scout);
    menus->OnGacha = {this, [] {
                          if (const auto scenes = AppGameSceneManager::I())
                              scenes->Dispatch(OPEN_GACHA_TOP);
                      }};
    menus->OnBreederMission = dispatch(Event::BreederMission);
    menus->Setup(m_Menu);
    menu->SetViewModel(menus);
    m_HeaderInstance = SetupOutGameHeader(HEADER_PRIORITY);
    SetupHomeHeaderLayer();

    // One row for each place in town that can have a bubble; a row without a position makes none.
    // Only the farm row gives a navi pointer, because HighlightQuestCounter has to hide that
    // layout later.
    struct Bubble {
        std::optional<Vector3> position;
        const char* layout;
        bool isQuestCounter;
        Action<> click;
        Handle<UIFarmGimmickMenuPopupButton>* slot;
        Ptr<UIInstance>* navi = nullptr;
    };
    const Bubble bubbles[] = {
        {param ? param->farmNpcPos : std::nullopt,
         FARM_NAVI_UI,
         false,
         {this, [this] { FarmMenu(); }},
         &m_FarmMenu,
         &m_FarmNavi},
        {param ? param->questNpcPos : std::nullopt, FARM_NAVI_UI, true, {this, [this] { OpenQuest(); }}, &m_QuestMenu},
        {param ? param->scoutNpcPos : std::nullopt, FARM_NAVI_UI, false, {this, [this] { FarmScout(); }}, &m_ScoutMenu},
        {param ? param->partyNpcPos : std::nullopt, FARM_NAVI_UI, false, {this, [this] { FarmParty(); }}, &m_PartyMenu},
        {param ? param->freeWalkPos : std::nullopt,
         FREE_WALK_NAVI_UI,
         false,
         {this, [this] { FarmGate(); }},
         &m_FreeWalkMenu},
    };
    // Counts the bubbles still being made, shared with the callbacks that count it down. With
    // positions for the farm and the quest counter only, it rises to 2, each callback takes one
    // off, and the wait below ends at 0 once the menu has loaded too. It is raised before each
    // routine starts, so a callback that comes at once is already counted.
    const auto waiting = std::make_shared<int>(0);
    for (const Bubble& bubble : bubbles) {
        if (!bubble.position)
            continue;
        ++*waiting;
        Handle<UIFarmGimmickMenuPopupButton>* slot = bubble.slot;
        Ptr<UIInstance>* navi = bubble.navi;
        // The callback keeps slot and navi by value. They point at members of the scene, not into
        // the table, so the table does not matter to it.
        StartRoutine(CreateBubble(
            bubble.layout, *bubble.position, bubble.isQuestCounter, bubble.click,
            {this, [slot, navi, waiting](Handle<UIFarmGimmickMenuPopupButton> created, Ptr<UIInstance> layout) {
                 *slot = created;
                 if (navi)
                     *navi = std::move(layout);
                 --*waiting;
             }}));
    }
    // Sets the bubbles that are there already; those made during the wait are caught by the second
    // call after it. Slots still empty are skipped in both.
    RefreshFieldBubbles();
    co_await WaitUntil([menu, waiting] { return menu->IsLoaded() && *waiting < 1; });
    RefreshQuestBubble();
    RefreshFieldBubbles();
    if (m_PartyMenu)
        m_PartyMenu->SetActiveBadge(false);
}

// Loads one bubble and ties its button to the player. The callback is invoked even when the layout
// holds no such button, then with a null handle, because OnCreateSceneImpl waits for every bubble
// it started to report back.
Routine HomeTopScene::CreateBubble(std::string layout, Vector3 position, bool isQuestCounter, Action<> click,
                                   Action<Handle<UIFarmGimmickMenuPopupButton>, Ptr<UIInstance>> created) {
    const Ptr<UIInstance> navi = UI()->Load(layout, false, NAVI_PRIORITY);
    co_await WaitUntil([navi] { return navi->IsLoaded(); });
    const Handle<UIFarmGimmickMenuPopupButton> button =
        navi->Instance() ? navi->Instance()->GetComponent<UIFarmGimmickMenuPopupButton>() : nullptr;
    if (button) {
        button->Setup(position);
        button->OnClickButton = click;
        if (CharacterManager::HasCurrent()) {
            CharacterManager& characters = *CharacterManager::I();
            // A player created later reaches the button through this event, one already present
            // through the direct call below. Both are needed, since the bubble may be finished
            // before or after the player.
            characters.onCreatePlayer.Add(button, &UIFarmGimmickMenuPopupButton::RegisterPlayerUnit);
            if (const Handle<Character> player = characters.CurrentPlayerCharacter()) {
                button->RegisterPlayerUnit(player);
                button->ActivatePhysicsCheck(isQuestCounter);
            }
            // The bubble leaves its own removal behind on OnFinish, which OnCompleteDestroyScene
            // invokes. The character manager may be gone by then, hence the check.
            OnFinish.Add(button, [button] {
                if (CharacterManager::HasCurrent())
                    CharacterManager::I()->onCreatePlayer.Remove(button,
                                                                 &UIFarmGimmickMenuPopupButton::RegisterPlayerUnit);
            });
        }
    }
    created.Invoke(button, navi);
}

// The quest counter has no release flag here: its bubble is shown and tappable on every refresh,
// unlike those in RefreshFieldBubbles.
void HomeTopScene::RefreshQuestBubble() const {
    if (!m_QuestMenu)
        return;
    m_QuestMenu->SetButtonInteractable(true);
    m_QuestMenu->SetActive(true);
    m_QuestMenu->SetBadge(m_Menu ? m_Menu->QuestBadge() : nullptr);
}

// Shows each bubble just when its feature is released. Farm and free walk take their badge from
// the menu model, and a missing model clears it with null; the scout bubble has its badge switched
// off.
void HomeTopScene::RefreshFieldBubbles() const {
    if (m_FarmMenu) {
        m_FarmMenu->SetActive(Menu::IsReleaseFarm());
        if (Menu::IsReleaseFarm())
            m_FarmMenu->SetBadge(m_Menu ? m_Menu->FarmBadge() : nullptr);
    }
    if (m_ScoutMenu) {
        m_ScoutMenu->SetActive(Menu::IsReleaseScout());
        if (Menu::IsReleaseScout())
            m_ScoutMenu->SetActiveBadge(false);
    }
    if (m_PartyMenu)
        m_PartyMenu->SetActive(Menu::IsReleaseParty());
    if (m_FreeWalkMenu) {
        m_FreeWalkMenu->SetActive(Menu::IsReleaseFreeWalkQuest());
        if (Menu::IsReleaseFreeWalkQuest())
            m_FreeWalkMenu->SetBadge(m_Menu ? m_Menu->FreeWalkBadge() : nullptr);
    }
}

void HomeTopScene::PauseImpl() {
    UIScene::PauseImpl();
    CaptureBlur();
    // The exchange and the null check on the lock keep a second pause without a resume between
    // from pushing the menu sound twice or taking a second lock. Each must be given back once, in
    // ResumeImpl or on destruction.
    if (!std::exchange(m_IsMenuSoundState, true))
        SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Menu, MENU_SOUND_TRANSITION);
    if (InputManager::IsValid()) {
        InputManager::I()->Untouch();
        if (!m_InputLockHandler)
            m_InputLockHandler = InputManager::I()->InputLock();
    }
    const Ptr<TutorialController> tutorial = Tutorial();
    // A step that is a dialog is finished when the home goes behind another screen. Other steps
    // stay current, and GoOnAfterResume starts them again if they are no longer shown.
    if (tutorial && tutorial->IsUITutorialRunning())
        if (const Handle<UITutorial> running = tutorial->GetUITutorial(); running && running->IsCurrentDialogStep())
            running->FinishCurrentStep();
}

// Undoes PauseImpl and OpenGamePadMenu. The exchanges let the layout and the sound change back
// only if they were changed before, so a resume with no pause ahead of it leaves both alone.
void HomeTopScene::ResumeImpl() {
    UIScene::ResumeImpl();
    if (m_MenuInstance && std::exchange(m_IsMenuGivenToPad, false))
        m_MenuInstance->SetVisible(true);
    if (m_Menu)
        m_Menu->Resume();
    ReleaseBlurTexture();
    if (std::exchange(m_IsMenuSoundState, false))
        SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Menu, MENU_SOUND_TRANSITION);
    ReleaseInputLock();
    ForwardFarmUpdateNotification();
}

// The member is emptied before the lock is disposed, so a further call, such as the one on
// destruction, finds nothing to do.
void HomeTopScene::ReleaseInputLock() {
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLockHandler, nullptr))
        lock->Dispose();
}

// The event may carry a camera. A value of any other kind counts as no camera and is passed on as
// null.
bool HomeTopScene::RequestCaptureBlur(const Value& camera) {
    CaptureBlur(camera.Is<Handle<Camera>>() ? camera.As<Handle<Camera>>() : nullptr);
    return true;
}

// The picture held so far is released before the next is taken, so the scene holds one at most.
void HomeTopScene::CaptureBlur(const Handle<Camera>& camera) {
    ReleaseBlurTexture();
    if (UIManager::IsValid())
        m_ScreenshotBlurHolder = UIManager::I()->CaptureBlurImage(camera);
}

void HomeTopScene::ReleaseBlurTexture() {
    if (const Ptr<IScreenshotBlurHolder> held = std::exchange(m_ScreenshotBlurHolder, nullptr))
        held->Release();
}

void HomeTopScene::OnCompleteResumeScene() {
    UIScene::OnCompleteResumeScene();
    RefreshFieldBubbles();
    RefreshQuestBubble();
    GoOnAfterResume();
}

void HomeTopScene::OnCompleteShowUI() {
    UIScene::OnCompleteShowUI();
    RefreshQuestBubble();
}

// Chooses what follows when the home is back on top, in a fixed order: a running tutorial step, a
// start still under way, a tutorial that can begin, and last the hatching flow. Each earlier case
// returns, so two of them never run from one resume.
void HomeTopScene::GoOnAfterResume() {
    const Ptr<TutorialController> tutorial = Tutorial();
    if (tutorial && tutorial->IsUITutorialRunning()) {
        // A step still shown, such as a highlight that stays up across screens, is not shown a second time.
        if (const Handle<UITutorial> running = tutorial->GetUITutorial(); running && !running->IsShowTutorialStep())
            running->StartCurrentStep();
        return;
    }
    // The start sequence pushes screens itself. When a rank-up popup closes, for example, the home
    // resumes while StartHome is still waiting for it, and that routine must be the one to go on.
    if (m_StartHomeCoroutine)
        return;
    if (tutorial && tutorial->CanStartTutorial()) {
        // The callback says whether the tutorial moved to another scene. If it did, nothing is
        // started here, because the home is no longer the place to show eggs or bonuses.
        tutorial->StartTutorial({this,
                                 [this](bool isMovedScene) {
                                     if (!isMovedScene)
                                         StartRoutine(HatchingFlow({this, [this] { StartHomeTop(); }}, {}));
                                 }},
                                !m_MenuInstance);
        return;
    }
    // A start that a pushed screen interrupted ends here; a started home only looks for eggs again.
    StartRoutine(HatchingFlow(m_IsStartHomeTop ? Action<>{} : Action<>{this, [this] { StartHomeTop(); }}, {}));
}

// Places the home's header in the layer control of the play UI, with its show and hide transitions
// as the two reactions. If any part of that chain is not there the handler stays null, which the
// clean-up in OnCompleteDestroyScene allows for.
void HomeTopScene::SetupHomeHeaderLayer() {
    const Handle<InGameManager> play = InGameManager::I();
    const Handle<UIOutGameHeaderController> header =
        Manager() ? Manager()->GetComponent<UIOutGameHeaderController>() : nullptr;
    if (!play || !play->UI() || !play->UI()->PopupUIController() || !header)
        return;
    m_HomeHeaderHandler = play->UI()->PopupUIController()->HomeHeaderLayered->CreateHandler(
        HOME_HEADER_LAYER_PRIORITY,
        {header, [header] { header->PlayTransitionAnimation(UITransitionPlayerBinderEvent::Show); }},
        {header, [header] { header->PlayTransitionAnimation(UITransitionPlayerBinderEvent::Hide); }});
    m_HomeHeaderHandler->Activate();
}

// Asks whether to go back to the title. While escape is disabled or the start still runs it
// answers true and does nothing; with the home inactive or a UI tutorial running it answers false.
bool HomeTopScene::Escape() {
    if (!IsEnableEscape() || m_StartHomeCoroutine || !m_IsStartHomeTop)
        return true;
    const Ptr<TutorialController> tutorial = Tutorial();
    if (!IsActive() || (tutorial && tutorial->IsUITutorialRunning()))
        return false;
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                             TextHolder::SystemTxt(TextIdSystem::CheckBackToTitle))
        ->Small()
        ->OnSubmit({this, [] { GameManager::BackToTitle(); }})
        ->Show();
    return true;
}

void HomeTopScene::ShowUnlockHint() {
    CommonDialogParam::Ok("", TextHolder::SystemTxt(TextIdSystem::UnlockHintsQuest),
                          TextHolder::ButtonTxt(TextIdButton::Close))
        ->Show();
}

// A feature not yet released gives the unlock hint in place of its screen. The party, scout,
// breeder mission and gate handlers keep to the same pattern.
bool HomeTopScene::FarmMenu() {
    if (!Menu::IsReleaseFarm()) {
        ShowUnlockHint();
        return true;
    }
    const auto param = Make<FarmCounterScene::SceneParam>();
    // The farms come from the field's controller and the buildings from the registry. Without a
    // controller the farm list stays empty and the counter is still opened.
    if (const Ptr<SceneParam> home = Param(); home && home->homeController) {
        const std::vector<Ptr<UserFarmModel>>& farms = home->homeController->UserFarms();
        param->UserFarmModels.assign(farms.begin(), farms.end());
    }
    for (const Ptr<UserFarmBuildingModel>& building : Database::I().UserFarmBuildings())
        param->UserFarmBuildingModels.push_back(building);
    PushIfActiveScene<FarmCounterScene>(Value(param));
    return true;
}

bool HomeTopScene::FarmScout() {
    if (!Menu::IsReleaseScout()) {
        ShowUnlockHint();
        return true;
    }
    PushIfActiveScene<CharacterShopScene>();
    return true;
}

bool HomeTopScene::OpenGachaTop() {
    PushIfActiveScene<GachaTopScene>();
    return true;
}

bool HomeTopScene::FarmParty() {
    if (!Menu::IsReleaseParty()) {
        ShowUnlockHint();
        return true;
    }
    PushIfActiveScene<PartyTopScene>(Value(Make<PartyTopScene::Parameter>()));
    return true;
}

bool HomeTopScene::BreederMission() {
    if (!Menu::IsReleaseBreederMission()) {
        ShowUnlockHint();
        return true;
    }
    PushIfActiveScene<BreederMissionScene>();
    return true;
}

bool HomeTopScene::FarmGate() {
    if (!Menu::IsReleaseFreeWalkQuest()) {
        ShowUnlockHint();
        return true;
    }
    const auto param = Make<WorldMapScene::Parameter>();
    param->isOpenedByHome = true;
    param->fromGate = true;
    // Entering a quest from the map ends the home by the same path as the Departure event.
    param->onEnterQuest = {this, [this] { OnDepartureQuest(); }};
    const Ptr<TutorialController> tutorial = Tutorial();
    // While the free-walk tutorial is due, the map has to open at a quest that the server names,
    // so the push is left to a routine that asks for it first.
    if (tutorial && tutorial->HasTutorial(TutorialType::FreeWalkQuest)) {
        StartRoutine(OpenWorldMapAtTutorialQuest(param));
        return true;
    }
    PushIfActiveScene<WorldMapScene>(Value(param));
    return true;
}

bool HomeTopScene::FarmSubMenu() {
    PushIfActiveScene<SubMenuScene>(Value(Make<SubMenuScene::SceneParam>()));
    return true;
}

// Brings the farm and free-walk bubbles in line with the flags at once, where the regular refresh
// would wait for the next resume. The menu model is resumed for the same reason.
bool HomeTopScene::OnUpdateUserFlag() {
    if (m_FarmMenu)
        m_FarmMenu->SetEnabled(Menu::IsReleaseFarm());
    if (m_FreeWalkMenu)
        m_FreeWalkMenu->SetEnabled(Menu::IsReleaseFreeWalkQuest());
    if (m_QuestMenu)
        m_QuestMenu->SetActive(true);
    if (m_Menu)
        m_Menu->Resume();
    return false;
}

void HomeTopScene::OnCompleteCreateScene() {
    if (const Ptr<SceneParam> param = Param(); param && param->onComplete)
        param->onComplete();
    // The layouts are loaded now, so the stacker that OnCreateSceneImpl paused is resumed, and
    // then emptied.
    m_UIPauseActionStacker.Resume();
    m_UIPauseActionStacker.Clear();
    // Set before the routine starts, so a resume, an escape or a pad press that comes in between
    // already sees the start under way.
    m_StartHomeCoroutine = true;
    StartRoutine(StartHome());
}

// Runs the start in a fixed order: darkness, arrival and episodes, then the store, rank-ups,
// tutorial, and the hatching flow with its login bonus and notices. Each stage is awaited before
// the next, which keeps their popups from overlapping. The pad guide is hidden until the waiting
// at the front is over.
Routine HomeTopScene::StartHome() {
    const Ptr<SceneParam> param = Param();
    const bool isRankingTop = StartType() == HomeSceneStartType::RankingQuestTop;
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Hide();
    if (!isRankingTop) {
        // A tutorial episode plays from a dark screen, so waiting for the fade to end would hold
        // the start back. The mark is used up here; the episode itself is waited for further down.
        if (param && param->homeController && param->homeController->IsStartTutorialEpisode())
            param->homeController->SetIsStartTutorialEpisode(false);
        else
            co_await WaitWhile([] { return IsFadedOut(); });
    }
    // OnTownArrivalFinish sets this flag, so nothing below runs until the arrival has reported its
    // end.
    co_await WaitUntil([this] { return m_IsTownArrivalFinish; });
    if (isRankingTop) {
        const Handle<InGameManager> manager = InGameManager::I();
        // A start at the ranking skipped the wait for the fade above. It waits for play to run
        // instead, then lets go of the kept fade-out and lifts the player's stop. A missing play
        // manager ends the wait too.
        co_await WaitUntil([manager] { return !manager || manager->IsPlayState(); });
        if (UIManager::IsValid() && UIManager::I()->Fade())
            UIManager::I()->Fade()->SetIsFadeOutKeep(false);
        if (CharacterManager::HasCurrent())
            if (const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter())
                player->SetStop(false);
    } else {
        co_await WaitWhile([] { return IsEpisodePlaying(); });
    }
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Show();
    co_await WaitStoreCheck();

    const Ptr<TutorialController> tutorial = Tutorial();
    // One of these tutorials being due holds the rank-up popups back but leaves their list as it
    // is, so RequestTutorialPopRankupPerformance can still play them later.
    const bool isRankupBlocked = tutorial && std::ranges::any_of(RANKUP_BLOCKING_TUTORIALS, [&](TutorialType type) {
                                     return tutorial->HasTutorial(type);
                                 });
    if (!isRankupBlocked && !m_RankupPerformanceList.empty()) {
        // OnTownArrivalFinish may have started showing the UI. That has to end first, because
        // PlayRankupPerformance switches the UI's interaction off.
        if (m_UIShowCoroutine.IsRunning())
            co_await WaitWhile([this] { return m_UIShowCoroutine.IsRunning(); });
        m_UIShowCoroutine = {};
        bool isDone = false;
        // The callback writes to a local of this routine. The reference holds because the routine
        // stays in the wait below until the last popup has reported.
        PlayRankupPerformance({this, [&isDone] { isDone = true; }});
        co_await WaitUntil([&isDone] { return isDone; });
    }
    if (tutorial && tutorial->CanStartTutorial()) {
        // The routine ends here and leaves the rest of the start to the callback. If the home is
        // not the active scene by then, the flow takes its stash exit: m_StartHomeCoroutine goes
        // false while m_IsStartHomeTop stays false, and the next resume picks the start up in
        // GoOnAfterResume.
        tutorial->StartTutorial({this,
                                 [this](bool isMovedScene) {
                                     if (isMovedScene)
                                         return;
                                     StartRoutine(HatchingFlow({this, [this] { StartHomeTop(); }},
                                                               {this, [this] { m_StartHomeCoroutine = false; }}));
                                 }},
                                !m_MenuInstance);
        co_return;
    }
    // Awaited directly with empty callbacks, so StartHomeTop follows as soon as the flow returns,
    // whichever of its exits it took.
    co_await HatchingFlow({}, {});
    StartHomeTop();
}

// Looks for unfinished purchases under a UI lock. A store that cannot be reached only logs a
// warning, and both outcomes come down to the lock's disposal, so the start of the home goes on
// either way.
Routine HomeTopScene::WaitStoreCheck() {
    if (!BillingManager::IsValid())
        co_return;
    const Ptr<LockHandle> lock = UIManager::IsValid() ? UIManager::I()->HandleLock() : nullptr;
    const Ptr<IFuture<>> connected = BillingManager::I()->IsServiceConnected(false);
    co_await WaitUntil([connected] { return connected->Completed(); });
    if (connected->Succeeded()) {
        co_await TryReprocessPurchase();
    } else {
        VELK_LOG_WARNING(VelkLog::UI(), "The store could not be reached; unfinished purchases wait for the next visit");
    }
    if (lock)
        lock->Dispose();
}

// Billing is enabled before the check, and each request is waited for before the next goes out.
// Purchases are processed again only if the check succeeded and found one. OnCompleteDestroyScene
// switches billing off again.
Routine HomeTopScene::TryReprocessPurchase() {
    const Ptr<IFuture<>> enabled = BillingManager::I()->SetEnable(true);
    co_await WaitUntil([enabled] { return enabled->Completed(); });
    const Ptr<IFuture<bool>> incomplete = BillingManager::I()->CheckIncompletedPurchase();
    co_await WaitUntil([incomplete] { return incomplete->Completed(); });
    if (incomplete->Succeeded() && incomplete->GetValue()) {
        const Ptr<IFuture<>> reprocess = BillingManager::I()->TryReprocessIncompletePurchase();
        co_await WaitUntil([reprocess] { return reprocess->Completed(); });
    }
}

// Closes the start, whichever path led here. The opener is told through onStartScene, farm news is
// forwarded, and m_IsStartHomeTop is set last; from then on the pad menu and the question about
// the title are open to the player.
void HomeTopScene::StartHomeTop() {
    m_StartHomeCoroutine = false;
    const Ptr<SceneParam> param = Param();
    if (param && param->onStartScene)
        param->onStartScene();
    ForwardFarmUpdateNotification();
    const Ptr<InAppNotificationQueue> notifications = NotificationQueue();
    if (!m_MenuInstance && notifications && param && param->homeController &&
        !param->homeController->GetUserContentFlagData({GameContentFlagType::CompletedBreederMissionExistence}).empty())
        notifications->Add(Make<InAppNotificationEntry>(InAppNotificationType::BreederMissionComplete,
                                                        TextHolder::SystemTxt(TextIdSystem::InfoClearBreederMission)));
    m_IsStartHomeTop = true;
}

void HomeTopScene::ForwardFarmUpdateNotification() {
    if (const Ptr<InAppNotificationQueue> notifications = NotificationQueue())
        notifications->ForwardFarmUpdate();
}

bool HomeTopScene::OnTownArrivalStart() {
    if (m_MenuInstance)
        m_UIPauseActionStacker.Execute({this, [this] { UI()->Hide(); }});
    return true;
}

bool HomeTopScene::OnTownArrivalFinish() {
    m_IsTownArrivalFinish = true;
    if (m_MenuInstance)
        m_UIPauseActionStacker.Execute({this, [this] { m_UIShowCoroutine = UI()->Show(true); }});
    return false;
}

Ptr<InGamePopupUIController> HomeTopScene::PopupController() {
    const Handle<InGameManager> play = InGameManager::I();
    return play && play->UI() ? play->UI()->PopupUIController() : nullptr;
}

void HomeTopScene::OnMessageStart(InGamePopupUIController::MessageType type) {
    // A quest's opening message plays over the field alone; talk cut-ins leave the home's menus up.
    if (type != InGamePopupUIController::MessageType::Quest)
        return;
    UI()->SetInteractable(false);
    UI()->SetVisibility(false);
}

void HomeTopScene::OnMessageComplete(InGamePopupUIController::MessageType type) {
    if (type != InGamePopupUIController::MessageType::Quest)
        return;
    UI()->SetInteractable(true);
    UI()->SetVisibility(true);
}

// Plays one popup for each flag by calling itself when a popup completes. With two flags, the
// first call shows the first popup, its completion shows the second, and the third call finds the
// list empty and invokes onComplete. An empty list does so at once.
void HomeTopScene::PlayRankupPerformance(Action<> onComplete) {
    if (m_RankupPerformanceList.empty()) {
        onComplete.Invoke();
        return;
    }
    UI()->SetInteractable(false);
    const Ptr<UserGameContentFlagModel> flag = m_RankupPerformanceList.front();
    m_RankupPerformanceList.erase(m_RankupPerformanceList.begin());
    const auto popup = Make<QuestRankUpPopupScene::Parameter>();
    // The flag's value is the rank reached, so a value of 5 shows the step from 4 to 5.
    popup->beforeRank = static_cast<int32_t>(flag->Value) - 1;
    popup->afterRank = static_cast<int32_t>(flag->Value);
    popup->isHard = ToQuestDifficulty(flag->Type) == QuestDifficulty::Hard;
    // The rank-up is reported to the server once its popup has been shown, not when it is pushed.
    // The answer is not waited for.
    popup->onCompleteShow = {this, [this, flag] {
                                 UI()->SetInteractable(true);
                                 const auto check = Make<RankQuestCheckRankUpPerformanceApi>();
                                 check->Param->Type = flag->Type;
                                 check->Param->Value = flag->Value;
                                 Request(check);
                             }};
    popup->onComplete = {this, [this, onComplete] { PlayRankupPerformance(onComplete); }};
    Push<QuestRankUpPopupScene>(Value(popup));
}

bool HomeTopScene::TutorialHighlightQuestCounter() {
    StartRoutine(HighlightQuestCounter());
    return true;
}

// Leaves the quest counter as the one thing to tap: the farm bubble, the menu and the header are
// hidden, and a tutorial pointer is set at the counter's position. It waits for a running
// transition to end before it touches the layouts.
Routine HomeTopScene::HighlightQuestCounter() {
    const Ptr<UIInstance> layouts[] = {m_FarmNavi, m_MenuInstance, m_HeaderInstance};
    co_await WaitWhile([] { return AppGameSceneManager::I() && AppGameSceneManager::I()->IsBusy(); });
    for (const Ptr<UIInstance>& layout : layouts) {
        if (!layout)
            continue;
        layout->SetInteractable(false);
        // The layout is handed over as a parameter, not captured. A parameter is copied into the
        // routine's own frame, whereas captures would go with the temporary lambda while the
        // hiding still runs.
        StartRoutine([](Ptr<UIInstance> hidden) -> Routine {
            co_await hidden->Hide();
            hidden->SetVisible(false);
        }(layout));
    }
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::SetInteractableUI, Value(true));
    m_AutoPlaySceneTransition = false;

    const Ptr<UIInstance> navi = UI()->LoadAndOpen(TUTORIAL_NAVI_UI, NAVI_PRIORITY);
    co_await WaitUntil([navi] { return navi->IsLoaded(); });
    const Ptr<SceneParam> param = Param();
    if (const Handle<UIFarmGimmickMenuPopupButton> pointer = navi->GetComponent<UIFarmGimmickMenuPopupButton>();
        pointer && param && param->questNpcPos) {
        pointer->Setup(*param->questNpcPos);
        if (CharacterManager::HasCurrent())
            pointer->RegisterPlayerUnit(CharacterManager::I()->CurrentPlayerCharacter());
    }
    if (!m_QuestMenu)
        co_return;
    // The pointer goes with the counter's first tap, which still opens the counter's menu.
    const Handle<UIFarmGimmickMenuPopupButton> counter = m_QuestMenu;
    // Kept aside before it is replaced, so the new handler can both restore and call it. The first
    // tap closes the pointer and opens the quests, and later taps run the original click alone.
    Action<> own = counter->OnClickButton;
    counter->OnClickButton = {this, [this, counter, own, navi] {
                                  UI()->Close(navi);
                                  // Putting the counter's own click back ends this handler: work on copies after.
                                  const Action<> click = own;
                                  if (const Handle<UIFarmGimmickMenuPopupButton> button = counter)
                                      button->OnClickButton = click;
                                  click.Invoke();
                              }};
}

bool HomeTopScene::TutorialScoutReleaseEffect() {
    if (const auto menus = m_MenuInstance ? m_MenuInstance->GetViewModel().As<HomeTopViewModel>() : nullptr) {
        // The effect is only started here, and the tutorial's current step is finished right
        // after, without waiting for the effect to end.
        menus->PlayScoutReleaseEffect();
        if (const Ptr<TutorialController> tutorial = Tutorial())
            if (const Handle<UITutorial> running = tutorial->GetUITutorial())
                running->FinishCurrentStep();
    }
    return true;
}

bool HomeTopScene::RequestTutorialPopRankupPerformance() {
    // Nothing waits for these popups, so the end is given an empty action.
    PlayRankupPerformance({});
    return true;
}

bool HomeTopScene::SetSequentialEventFieldSoundState() {
    SoundManager::PushFieldSoundState(FieldMusicPlayer::States::SequentialEvent);
    return true;
}

bool HomeTopScene::ExitSequentialEventFieldSoundState() {
    SoundManager::ExitFieldSoundState(FieldMusicPlayer::States::SequentialEvent);
    return true;
}

// Shows the login bonus, the notices and the hatched eggs in that order. onStash is invoked when
// the home is not the active scene at the call, onFinish when the sequence has ended or is skipped
// for a ranking start in the dark.
Routine HomeTopScene::HatchingFlow(Action<> onFinish, Action<> onStash) {
    const auto scenes = AppGameSceneManager::I();
    if (!scenes || !scenes->IsActiveScene(*this)) {
        onStash.Invoke();
        co_return;
    }
    // A ranking start still faded out shows none of the popups and counts as finished.
    if (IsFadedOut() && StartType() == HomeSceneStartType::RankingQuestTop) {
        onFinish.Invoke();
        co_return;
    }
    // The screens opened below bring the home to a resume when they close, and that resume can ask
    // for this flow again. The mark turns such a call away, and it ends without invoking either
    // callback.
    if (std::exchange(m_IsRunningHatching, true))
        co_return;
    if (MapManager::IsValid() && MapManager::I()->HasLoginBonus())
        co_await ShowLoginBonus();
    if (MapManager::IsValid() && MapManager::I()->IsOperationDialog())
        co_await ShowOperationDialog();
    co_await Hatch();
    // The last popup may still be closing, so onFinish waits until the home is idle. The mark is
    // cleared only after onFinish has returned.
    co_await WaitIdleActive();
    onFinish.Invoke();
    m_IsRunningHatching = false;
}

Routine HomeTopScene::Hatch() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    // Finds the egg status of the player. Without a user no row matches, and with no row or a
    // count of 0 the routine ends before any request is sent.
    const auto status = Database::I().UserMountMonsterEggStatuses().Find(
        [&](const Ptr<UserMountMonsterEggStatusModel>& each) { return me && each->UserId == me->UserId(); });
    if (!status || status->EggCount <= 0)
        co_return;
    const auto hatch = Request(Make<MountMonsterHatchEggApi>());
    co_await WaitUntil([hatch] { return hatch->Completed(); });
    // A failed hatch leaves the eggs for the next visit; the home goes on as though there were none.
    if (!hatch->Succeeded())
        co_return;
    bool isDone = false;
    const auto birth = Make<StackHatchingBirthScene::SceneParam>();
    birth->Models.assign(hatch->GetValue()->Results.begin(), hatch->GetValue()->Results.end());
    // The local flag is written by the birth scene's completion. This routine stays in the wait
    // below until then, so the reference holds.
    birth->OnComplete = {this, [&isDone] { isDone = true; }};
    Push<StackHatchingBirthScene>(Value(birth));
    co_await WaitUntil([&isDone] { return isDone; });
}

Routine HomeTopScene::ShowLoginBonus() {
    // Cleared before the scene opens, so a later run of the flow does not show the same bonus
    // again.
    MapManager::I()->SetHasLoginBonus(false);
    bool isDone = false;
    const auto param = Make<LoginBonusSceneParam>();
    param->OnComplete = {this, [&isDone] { isDone = true; }};
    LoginBonusScene::Open(*this, param);
    co_await WaitUntil([&isDone] { return isDone; });
    co_await WaitIdleActive();
}

Routine HomeTopScene::ShowOperationDialog() {
    const std::vector<Ptr<DialogModel>> dialogs = MapManager::I()->OperationDialogs();
    // The dialogs are copied out and the manager's list emptied before the first is shown, so a
    // later run does not find them again.
    MapManager::I()->SetOperationDialogs({});
    const auto read = Make<UserReadDialogApi>();
    for (const Ptr<DialogModel>& dialog : dialogs) {
        // A fresh flag for each dialog makes them come one at a time, each waiting for its button.
        bool isPressed = false;
        CommonDialogParam::Ok(dialog->Title, dialog->Message)
            ->ResetInputBlockPanel()
            ->OnSubmit({this, [&isPressed] { isPressed = true; }})
            ->Show();
        co_await WaitUntil([&isPressed] { return isPressed; });
        // The ids are gathered and sent together after the last dialog: three dialogs make one
        // request with three ids.
        read->Param->UserDialogIds.push_back(dialog->UserDialogId);
    }
    const auto answer = Request(read);
    co_await WaitUntil([answer] { return answer->Completed(); });
    co_await WaitIdleActive();
}

Routine HomeTopScene::WaitIdleActive() {
    co_await WaitUntil([this] { return IsIdleActive(); });
}

void HomeTopScene::OnCompleteDestroyScene() {
    if (const Handle<UIPadInput> pad = PadInput())
        pad->RemoveGamePadEditGuide(this);
    if (InputManager::IsValid()) {
        InputManager::I()->InGameUI().Menu()->onPerformed.Remove(this, &HomeTopScene::OnPadMenu);
        InputManager::I()->OutGameUI().Menu()->onPerformed.Remove(this, &HomeTopScene::OnPadMenu);
    }
    // Switches off what TryReprocessPurchase enabled, whether or not it came that far.
    if (BillingManager::IsValid())
        BillingManager::I()->SetEnable(false);
    ReleaseBlurTexture();
    if (const Ptr<InGamePopupUIController> popups = PopupController()) {
        popups->onStartMessage.Remove(this, &HomeTopScene::OnMessageStart);
        popups->onCompleteMessage.Remove(this, &HomeTopScene::OnMessageComplete);
    }
    StopFollowingUnits();
    // Runs the removals that CreateBubble left here, then clears them so that they cannot run
    // twice.
    OnFinish.Invoke();
    OnFinish.Clear();
    // A scene destroyed while paused gets no resume, so the menu sound and the input lock are
    // given back here.
    if (std::exchange(m_IsMenuSoundState, false))
        SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Menu, MENU_SOUND_TRANSITION);
    ReleaseInputLock();
    if (const Ptr<LayeredUIHandler> handler = std::exchange(m_HomeHeaderHandler, nullptr)) {
        // A disposed handler that is still active would hold the layer for ever.
        handler->Deactivate();
        handler->Dispose();
    }
}

// A pad menu on top counts as the home itself, since its buttons send their events to the home
// while the home is not the active scene.
bool HomeTopScene::IsIdleActive() const {
    const auto scenes = AppGameSceneManager::I();
    return scenes && (scenes->IsActiveScene(*this) || IsActiveGamePadScene()) && !scenes->IsBusy();
}

bool HomeTopScene::OpenQuest(const Value& selected) {
    const QuestOpenParam* preselected = selected.TryGet<QuestOpenParam>();
    // A plain tap needs an idle home. An event that brings a QuestOpenParam goes on regardless, as
    // it can come while another screen is still closing.
    if (!preselected && !IsIdleActive())
        return true;
    if (const Ptr<TutorialController> tutorial = Tutorial(); tutorial && tutorial->IsUITutorialRunning())
        if (const Handle<UITutorial> running = tutorial->GetUITutorial())
            running->FinishCurrentStep();
    if (Menu::IsReleaseScout()) {
        OpenQuestTop(preselected ? std::optional(*preselected) : std::nullopt);
        return true;
    }
    // Early in the game the counter opens the current rank's quests.
    if (std::exchange(m_IsRankQuestListRequesting, true))
        return true;
    // True says that the mark was taken above. It swallows further taps until OpenRankQuestList
    // has its answer and clears it.
    StartRoutine(OpenRankQuestList(true));
    return true;
}

void HomeTopScene::OpenQuestTop(std::optional<QuestOpenParam> selected) {
    // m_IsFollowingUnits keeps the registration to one. OnChangeUnit then keeps m_CurrentCharacter
    // up to date, which StandAtQuestCounter poses and RestoreHome lets go.
    if (CharacterManager::IsValid() && CharacterManager::I()->PlayerUnitSet() && !m_IsFollowingUnits) {
        m_IsFollowingUnits = true;
        CharacterManager::I()->PlayerUnitSet()->RegisterChangeUnitEvent({this, &HomeTopScene::OnChangeUnit}, true);
    }
    // Over the pad's home menu the camera moves without fading the screen, both there and back.
    m_UseCameraFade = !IsActiveGamePadScene();
    const Ptr<SceneParam> param = Param();
    // The blur and the posing of the characters are handed to the camera change as callbacks. The
    // change fades only if no quest was preselected and the pad menu is not open.
    if (param && param->homeController)
        param->homeController->ChangeFixedCamera(HomeController::FarmCameraType::QuestCounter,
                                                 {this, [this] { CaptureBlur(); }},
                                                 {this, &HomeTopScene::StandAtQuestCounter},
                                                 /*fade=*/!selected && m_UseCameraFade, /*immediate=*/false);
    const auto top = Make<QuestTopScene::Parameter>();
    top->SelectedQuestParam = selected;
    top->OnBack = {this, &HomeTopScene::BackFromQuestTop};
    Push<QuestTopScene>(Value(top));
    // A quest handed back comes from a screen that faded out as it went: the quest top comes out of that black.
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I(); scenes && selected)
        scenes->InvokeAfterTransition({this, [] {
                                           const Handle<UIFade> fade =
                                               UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
                                           if (fade && fade->IsFadeOut())
                                               fade->In();
                                       }});
}

void HomeTopScene::OnChangeUnit(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& /*previous*/) {
    m_CurrentCharacter = current ? current->Player : nullptr;
}

// The exchange makes a second call do nothing, so RestoreHome and the destruction can both call
// it.
void HomeTopScene::StopFollowingUnits() {
    if (std::exchange(m_IsFollowingUnits, false) && CharacterManager::IsValid() &&
        CharacterManager::I()->PlayerUnitSet())
        CharacterManager::I()->PlayerUnitSet()->UnregisterChangeUnitEvent({this, &HomeTopScene::OnChangeUnit});
}

void HomeTopScene::StandAtQuestCounter() {
    if (m_QuestMenu) {
        m_QuestMenu->Hide(true);
        m_QuestMenu->GetSceneObject()->SetActive(false);
    }
    const Ptr<SceneParam> param = Param();
    // While a snapshot is held the characters are not placed again. The one kept is therefore
    // still from before the counter, and resetting it brings them back to where they stood.
    if (param && param->homeController && !m_QuestTopSnapshot)
        m_QuestTopSnapshot = param->homeController->SetQuestTopCharacterPosition();
    if (const Handle<Character> player = m_CurrentCharacter) {
        // The controller is off while the player stands posed at the counter; RestoreHome switches
        // it on again.
        if (player->Physics())
            player->Physics()->SetEnableCharacterController(false);
        player->PlayAnimation(MotionKey::BoardIdle, -1, 0, false, 0, nullptr, nullptr);
    }
    UI()->SetVisibility(false);
}

// Takes the camera back with a transition, or at once if no fade is asked for or there is no
// field. In the immediate case the blur is captured last, so it shows the home as restored.
void HomeTopScene::BackFromQuestTop(bool fade) {
    const Ptr<SceneParam> param = Param();
    const Handle<HomeController> field = param ? param->homeController : nullptr;
    if (fade && field) {
        field->ChangeDefaultCamera(QUEST_TOP_RETURN_SECONDS, {this, [this] { CaptureBlur(); }},
                                   {this, &HomeTopScene::RestoreHome}, /*fade=*/m_UseCameraFade);
        return;
    }
    if (field)
        field->ChangeDefaultCameraImmediately();
    RestoreHome();
    CaptureBlur();
}

void HomeTopScene::RestoreHome() {
    // The snapshot also tells that the characters were moved to the counter. Taking it out of the
    // member makes a second call, or one with no visit before it, return at once.
    const Ptr<HomeController::CharacterTransformSnapShot> snapshot = std::exchange(m_QuestTopSnapshot, nullptr);
    if (!snapshot)
        return;
    if (m_QuestMenu)
        m_QuestMenu->GetSceneObject()->SetActive(true);
    snapshot->Reset();
    snapshot->Dispose();
    const Handle<Character> player = m_CurrentCharacter;
    StopFollowingUnits();
    if (!player)
        return;
    if (player->Physics())
        player->Physics()->SetEnableCharacterController(true);
    player->PlayAnimation(MotionKey::TownIdle, -1, 0, true, 0, nullptr, nullptr);
}

bool HomeTopScene::OnClickRankButton() {
    if (IsIdleActive())
        StartRoutine(OpenRankQuestList(false));
    return true;
}

// isMarked says that the caller took m_IsRankQuestListRequesting, as the quest counter does. The
// header's rank button passes false: it leaves the mark alone and gets its own way back.
Routine HomeTopScene::OpenRankQuestList(bool isMarked) {
    const Ptr<UserCurrentQuestModel> current = CurrentQuest();
    const auto api = Make<RankQuestListApi>();
    const Ptr<QuestRankModel> rank = current ? current->CurrentDifficultyRankQuest() : nullptr;
    // Without a current rank quest the request goes out with group 0, and the list below gets rank
    // 0.
    api->Param->QuestGroupId = rank ? rank->CurrentRankQuestGroupId : 0;
    const auto request = Request(api);
    co_await request;
    // The mark goes with the answer, whatever it was, so that a failed request leaves the button working.
    if (isMarked)
        m_IsRankQuestListRequesting = false;
    if (!request->Succeeded())
        co_return;
    const auto param = Make<RankQuestSelectScene::Parameter>();
    param->Response = request->GetValue();
    param->ListRank = rank ? rank->Rank : 0;
    param->SelectedQuest().QuestGroupId = api->Param->QuestGroupId;
    param->FromRankList = false;
    param->FromHome = true;
    // The header's rank button puts the home's camera back at once on the way back.
    if (!isMarked)
        param->OnBack = {this, [this] {
                             if (const Ptr<SceneParam> home = Param(); home && home->homeController)
                                 home->homeController->ResetCurrentCameraImmediately();
                         }};
    Push<RankQuestSelectScene>(Value(param));
}

Routine HomeTopScene::OpenWorldMapAtTutorialQuest(Ptr<WorldMapScene::Parameter> param) {
    const auto request = Request(Make<TutorialQuestEnterTargetApi>());
    co_await request;
    if (!request->Succeeded())
        co_return;
    param->questId = request->GetValue()->QuestId;
    // The request took time, so the home may no longer be the active scene; the map is pushed only
    // if it is. A failed request opens no map.
    PushIfActiveScene<WorldMapScene>(Value(param));
}

bool HomeTopScene::OnDepartureQuest() {
    // Taken before Complete, so the departure lock is in place when the scene starts to close, and
    // handed to the scene to manage. Outside the home map no lock is taken.
    if (MapManager::IsValid() && MapManager::I()->IsHome() && MapManager::I()->GetHomeController())
        m_DepartureLock = Manage(MapManager::I()->GetHomeController()->DeparturePerformanceHandledLock());
    Complete();
    return true;
}

bool HomeTopScene::DepartureModifiedQuest(const Value& value) {
    const Ptr<DepartureModifiedQuestParam> param = value.As<Ptr<DepartureModifiedQuestParam>>();
    const Ptr<QuestModel> quest = param && param->ModifiedQuest ? param->ModifiedQuest->Quest : nullptr;
    if (!quest)
        return false;
    // An unavailable quest gives a message and opens nothing. The first test that fits picks the
    // text, so a quest both locked and reset is called locked.
    if (!quest->IsAvailable(true)) {
        const TextIdSystem text = quest->IsLocked()       ? TextIdSystem::LockedQuestAlert
                                  : quest->IsResetQuest() ? TextIdSystem::UnavailableLimitQuestDialog
                                                          : TextIdSystem::UnAvailableQuestAlert;
        CommonDialogParam::Ok("", TextHolder::SystemTxt(text))->Show();
        return false;
    }
    // A free-walk quest is entered through the world map, narrowed to that one quest, while other
    // types go to the enter scene. Both get the caller's OnEnterQuest, not the home's own
    // departure.
    if (param->ModifiedQuest->Type == QuestType::FreeWalkQuest) {
        const auto worldMap = Make<WorldMapScene::Parameter>();
        worldMap->questId = quest->QuestId;
        worldMap->isOpenedByHome = false;
        worldMap->isSingleQuest = true;
        worldMap->onEnterQuest = param->OnEnterQuest;
        Push<WorldMapScene>(Value(worldMap));
        return false;
    }
    const auto enter = Make<QuestEnterScene::Parameter>();
    enter->Quest = quest;
    enter->OpenPartySelect = IsUserFlag(UserFlagType::PartyEdit);
    enter->onEnter = param->OnEnterQuest;
    enter->DoFade = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
    Push<QuestEnterScene>(Value(Ptr<QuestEnterScene::ParameterBase>(enter)));
    return false;
}

bool HomeTopScene::CloseScene() {
    Complete();
    return true;
}

} // namespace Velk
