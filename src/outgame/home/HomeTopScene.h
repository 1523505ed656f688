#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "app/utility/coordination/PauseActionStacker.h"
#include "data/boot/BootEnums.h"
#include "engine/math/Vector3.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/home/AllFarm.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/home/field/HomePartyUpdateController.h"
#include "outgame/quests/worldmap/WorldMapScene.h"

namespace Engine {
struct InputContext;
class Camera;
} // namespace Engine

namespace Velk {

class HomeController;
class IScreenshotBlurHolder;
class GamePadControllInfo;
class UIPadInput;
class UIPadInputController;
class LayeredUIHandler;
class UIFarmGimmickMenuPopupButton;
class UIInstance;
class PlayerUnit;
struct BadgeModel;
struct ModifiedQuestModel;
struct UserGameContentFlagModel;

/// What the home top screen is opened with. The home field fills it in once the town is set up.
class HomeTopSceneParam final : public Object {
public:
    Handle<HomeController> homeController;
    /// The world spots of the menu bubbles; no bubble where absent.
    std::optional<Vector3> farmNpcPos;
    std::optional<Vector3> questNpcPos;
    std::optional<Vector3> scoutNpcPos;
    std::optional<Vector3> partyNpcPos;
    std::optional<Vector3> freeWalkPos;
    /// Called when the screen has run its start sequence.
    Action<> onStartScene;
    /// Called when the screen completes.
    Action<> onComplete;
};

/// The home menu over the home town. The home controller fills the parameter once the town is set up.
class HomeTopScene : public UIScene<HomeTopSceneParam>,
                     public IRequireSharedSceneUI,
                     public IHasOutGameHeader,
                     public IVisibleHomePartyUnitScene {
public:
    using SceneParam = HomeTopSceneParam;
    /// The events of the home and of the screens over it.
    VELK_MEMBER_ENUM(Event, Quest = 0, Multi = 1, Party = 2, Mission = 3, Present = 4, BreederMission = 5, FarmMenu = 6,
                     Scout = 7, Gate = 8, Breeding = 9, CloseScene = 10, TutorialHighlightQuestCounter = 11,
                     TutorialScoutReleaseEffect = 12, RequestTutorialPopRankupPerformance = 13,
                     DepartureModifiedQuest = 14, Departure = 15, OnCompleteHome = 16, CaptureBlur = 17,
                     SetSequentialEventFieldSoundState = 18, ExitSequentialEventFieldSoundState = 19);
    /// The home menu's draws button: opens the gacha top over the town.
    static constexpr const char* OPEN_GACHA_TOP = "OpenGachaTop";

    /// A departure that a screen over the home asks for: the quest, and what to do once the player has entered it.
    class DepartureModifiedQuestParam final : public Object {
    public:
        Ptr<ModifiedQuestModel> ModifiedQuest;
        Action<> OnEnterQuest;
    };

    /// What the home menus offer: which of them the player has unlocked, and their badges, read afresh each time.
    class Menu final : public Object {
    public:
        explicit Menu(AllFarm farms = {}) : m_AllFarm(std::move(farms)) {}

        static bool IsReleaseFarm();
        static bool IsReleaseParty();
        static bool IsReleaseScout();
        static bool IsReleaseBreederMission();
        static bool IsReleaseFreeWalkQuest();
        static bool IsReleaseHomeMenu();
        static bool IsReleaseUpgrade() { return true; }
        /// The cached badge when there is one, else the registry's first badge of the type.
        static Ptr<BadgeModel> GetBadge(BadgeType type, const Ptr<BadgeModel>& cache);
        /// Each badge is looked up once a refresh: the bubbles and the menu's views show the same record.
        Ptr<BadgeModel> QuestBadge() const { return CachedBadge(BadgeType::HomeQuest); }
        Ptr<BadgeModel> FreeWalkBadge() const { return CachedBadge(BadgeType::HomeFreeWalkQuest); }
        Ptr<BadgeModel> FarmBadge() const { return CachedBadge(BadgeType::HomeFarm); }
        Ptr<BadgeModel> BreederMissionBadge() const { return CachedBadge(BadgeType::HomeBreederMission); }
        /// Some farm holds a mount monster that it trains no further.
        bool FarmMountMonsterGrowLimitBadge() const { return m_AllFarm.HasGrowLimitMountMonster(); }

        /// Forgets the badges read so far and tells the menu's views to read it again.
        void Resume() {
            m_BadgeCache.clear();
            onChangedValue.Invoke(*this);
        }
        Action<const Menu&> onChangedValue;

    private:
        Ptr<BadgeModel> CachedBadge(BadgeType type) const;

        AllFarm m_AllFarm;
        mutable std::map<BadgeType, Ptr<BadgeModel>> m_BadgeCache;
    };

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override { return {}; }
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    bool HideUIOnPause() const override { return m_AutoPlaySceneTransition; }
    /// The field stays open to taps: they reach the player's character and the menu bubbles.
    bool ActiveInputBlock() const override { return false; }

    /// The start sequence has ended.
    bool IsStartHomeTop() const { return m_IsStartHomeTop; }
    bool IsTownArrivalFinish() const { return m_IsTownArrivalFinish; }
    bool IsRunningHatching() const { return m_IsRunningHatching; }
    /// The bubble over the quest counter; none where the town has no counter.
    const Handle<UIFarmGimmickMenuPopupButton>& QuestMenu() const { return m_QuestMenu; }
    const Handle<UIFarmGimmickMenuPopupButton>& FarmMenuBubble() const { return m_FarmMenu; }
    const Ptr<Menu>& GetMenu() const { return m_Menu; }
    /// Pushes the screen only while the home is the active scene and the scene manager is idle.
    template <class TScene>
    void PushIfActiveScene(const Value& param = {}) {
        if (IsIdleActive())
            Push<TScene>(param);
    }
    /// Told when the screen is destroyed.
    Action<> OnFinish;

protected:
    /// Once the start has ended, asks whether to return to the title; swallowed before.
    bool Escape() override;
    Routine OnCreateSceneImpl() override;
    /// Another screen comes over the home: it shows the home's blurred still, the menu sound state plays and the
    /// field takes no input. All three are let go when the home comes back or closes.
    void PauseImpl() override;
    void ResumeImpl() override;
    void OnCompleteCreateScene() override;
    void OnCompleteResumeScene() override;
    /// Once the home's UI has shown, as after the town arrival, the quest counter's bubble is up to date again.
    void OnCompleteShowUI() override;
    void OnCompleteDestroyScene() override;

private:
    VELK_REFLECT(HomeTopScene);

    /// The quest top, or early in the game the current rank's quests; a `QuestOpenParam` given with the event (as the
    /// farm counter hands back from a breeding for a quest) opens the quest top at that quest, even while the home is
    /// still coming back.
    bool OpenQuest(const Value& selected = {});
    /// The camera turns to the quest counter, where the player stands, and the quest top opens over it, at the quest
    /// given; the screen fades on the way only without one.
    void OpenQuestTop(std::optional<QuestOpenParam> selected = std::nullopt);
    /// At the quest counter, as the camera's fade hides the move: the counter's bubble goes and the player stands at
    /// the counter, boarded, with its collider off, and the home's layouts are out of sight.
    void StandAtQuestCounter();
    /// The quest top has gone back: the camera comes back behind the player, through a fade with `fade`.
    void BackFromQuestTop(bool fade);
    /// The player back where it stood before the counter, as the home shows again.
    void RestoreHome();
    /// Follows the party's change of unit while the quest top is open.
    void OnChangeUnit(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous);
    void StopFollowingUnits();
    bool OnClickRankButton();
    bool OnDepartureQuest();
    /// Refuses a quest that is not open with a dialog; otherwise opens its departure, by the world map for a free-walk
    /// quest. Other screens hear the event too.
    bool DepartureModifiedQuest(const Value& value);
    bool CloseScene();
    /// Blurs the still that the camera given as the event's value sees (none: the main camera), for the screens above.
    bool RequestCaptureBlur(const Value& camera);
    /// Holds a blurred still of what the camera sees (none: the main camera) in place of any held before.
    void CaptureBlur(const Handle<Camera>& camera = nullptr);
    void ReleaseBlurTexture();
    void ReleaseInputLock();
    /// The free-walk tutorial's gate: the world map opens at the quest the server names for it.
    Routine OpenWorldMapAtTutorialQuest(Ptr<WorldMapScene::Parameter> param);
    Handle<UIPadInput> PadInput() const;
    /// The pad's menu button: over the started, idle home, the game-pad menu takes the menu layout's place.
    void OnPadMenu(const InputContext& context);
    void OpenGamePadMenu();
    /// The game-pad menu is on top while the menu layout is out of sight, so the menus it sends are the home's to do.
    bool IsActiveGamePadScene() const;
    /// The pad's guide over the home: confirm and the menu, no mouse cursor and no escape.
    void EditGamePadGuide(GamePadControllInfo& info) const;
    /// The header shows while the home's place on the home-header layer is in front, and hides behind.
    void SetupHomeHeaderLayer();
    /// Asks for the current rank's list and opens it; `isMarked` keeps a second tap out while it is on its way.
    Routine OpenRankQuestList(bool isMarked);
    bool IsIdleActive() const;

    /// Loads one bubble's layout and has it follow its spot and the player; `click` is its menu.
    Routine CreateBubble(std::string layout, Vector3 position, bool isQuestCounter, Action<> click,
                         Action<Handle<UIFarmGimmickMenuPopupButton>, Ptr<UIInstance>> created);
    /// Once back on top: the running tutorial's step again, else a pending tutorial, else the eggs and, when a pushed
    /// screen interrupted the start, the end of the start.
    void GoOnAfterResume();
    void RefreshQuestBubble() const;
    void RefreshFieldBubbles() const;
    /// A locked menu shows the unlock hint.
    bool FarmMenu();
    bool FarmScout();
    bool OpenGachaTop();
    bool FarmParty();
    bool BreederMission();
    bool FarmGate();
    /// The header's menu button.
    bool FarmSubMenu();
    void ShowUnlockHint();
    /// A tutorial has ended and may have unlocked menus.
    bool OnUpdateUserFlag();

    Routine StartHome();
    void StartHomeTop();
    /// Lets the farm update that the banner holds back through once.
    void ForwardFarmUpdateNotification();
    bool OnTownArrivalStart();
    bool OnTownArrivalFinish();
    void OnMessageStart(InGamePopupUIController::MessageType type);
    void OnMessageComplete(InGamePopupUIController::MessageType type);
    static Ptr<InGamePopupUIController> PopupController();
    Routine WaitStoreCheck();
    Routine TryReprocessPurchase();
    Routine Hatch();
    /// Eggs, then the home goes on: `onFinish` once done, `onStash` when the home is not the active scene.
    Routine HatchingFlow(Action<> onFinish, Action<> onStash);
    Routine ShowLoginBonus();
    Routine ShowOperationDialog();
    Routine WaitIdleActive();
    void PlayRankupPerformance(Action<> onComplete);
    /// The tutorial points at the quest counter: the farm bubble, the menu and the header hide, the home's UI stays
    /// on while the home is paused, and a pointer stands over the counter until the counter's bubble is tapped.
    bool TutorialHighlightQuestCounter();
    Routine HighlightQuestCounter();
    /// The scout menu plays its release effect and the running tutorial goes a step on.
    bool TutorialScoutReleaseEffect();
    /// Shows the rank-up popups not shown yet.
    bool RequestTutorialPopRankupPerformance();
    bool SetSequentialEventFieldSoundState();
    bool ExitSequentialEventFieldSoundState();

    bool m_IsRankQuestListRequesting = false;
    Ptr<LockHandle> m_DepartureLock;
    std::vector<Ptr<UserGameContentFlagModel>> m_RankupPerformanceList;
    PauseActionStacker m_UIPauseActionStacker;
    /// The start sequence is running.
    bool m_StartHomeCoroutine = false;
    bool m_IsStartHomeTop = false;
    bool m_IsTownArrivalFinish = false;
    RoutineHandle m_UIShowCoroutine;
    Ptr<UIInstance> m_MenuInstance;
    Ptr<Menu> m_Menu;
    Handle<UIFarmGimmickMenuPopupButton> m_FarmMenu;
    Ptr<UIInstance> m_FarmNavi;
    Ptr<UIInstance> m_HeaderInstance;
    Handle<UIFarmGimmickMenuPopupButton> m_QuestMenu;
    Handle<UIFarmGimmickMenuPopupButton> m_ScoutMenu;
    Handle<UIFarmGimmickMenuPopupButton> m_PartyMenu;
    Handle<UIFarmGimmickMenuPopupButton> m_FreeWalkMenu;
    bool m_AutoPlaySceneTransition = true;
    bool m_IsRunningHatching = false;
    Ptr<IScreenshotBlurHolder> m_ScreenshotBlurHolder;
    Ptr<LockHandle> m_InputLockHandler;
    Ptr<UIPadInputController> m_PadInputController;
    /// The menu layout is hidden while the game-pad menu stands in for it.
    bool m_IsMenuGivenToPad = false;
    bool m_UseCameraFade = true;
    Ptr<LayeredUIHandler> m_HomeHeaderHandler;
    bool m_IsMenuSoundState = false;
    /// Where the player stood before it went to the quest counter; none while it is not there.
    Ptr<HomeController::CharacterTransformSnapShot> m_QuestTopSnapshot;
    /// The player's character while the quest top is open.
    Handle<Character> m_CurrentCharacter;
    bool m_IsFollowingUnits = false;
};

} // namespace Velk
