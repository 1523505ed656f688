#pragma once

#include "app/root/GameCommonScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/account/AccountEnums.h"
#include "framework/core/Locker.h"

namespace Velk {

class DetailPopParameterBase;
class DetailPopParameterMountMonster;
class IHasMyItemFlag;
class IScreenshotBlurHolder;
class ItemDetailParameter;
struct GeneralItemModel;
class UIPadInputController;
struct UserMountMonsterModel;
class MapTransitionInfo;
class GimmickButtonPopInfo;
class UIGeneralButtonPop;
class UIInGamePartyStatus;
class UIIngameFullScreenEffect;
class UIMergeMountMonsterGimmick;
class UIQuestGoal;
class LayeredUIHandler;
class UIDungeonChallengeClearPopup;
class UIInstance;
class UIExSkillCutIn;
class UIOpmonMarkerManager;
class UIAbilityCutin;
class PlayerUnit;
class UIInputVirtualStick;
class UIItemGetLogContainer;
class Character;
class FirstEncountDirection;
class MountTypeAnimation;
struct NewMountMonsterEncounterModel;
template <class T>
class ResourceLoading;

/// The root of all play. It stays at the bottom of the stack while maps come and go inside it, owns the HUD, starts
/// the in-game manager with the map of its parameter and answers the events that play dispatches.
class InGameScene : public GameCommonScene, public IRequireSharedSceneUI {
public:
    /// The events the scene answers; other parts of play dispatch them down the scene stack.
    VELK_MEMBER_ENUM(Event, ShowUI = 0, ShowUIImmediately = 1, HideUI = 2, IsShowFinishUI = 3, CaptureBlur = 4,
                     ReleaseBlur = 5, SetInteractableUI = 6, SetEnableMenuButton = 7, SetActiveMenuButton = 8,
                     TransitionMap = 9, AbortTemporaryUI = 10, RefreshTemporaryUI = 11, ResetDungeonMissionUI = 12,
                     ResetDungeonUI = 13, SetupChallengeClearPopup = 14, PlayChallengeClearPopup = 15,
                     DungeonFloorStart = 16, DungeonEnterMenu = 17, ShowReleaseProceededStory = 18, UpdateUserFlag = 19,
                     OpenDefenseQuestUI = 20, CloseDefenseQuestUI = 21, OpenFreeWalkBoostUI = 22,
                     CloseFreeWalkBoostUI = 23, OpenFreeWalkChallengeUI = 24, CloseFreeWalkChallengeUI = 25,
                     OpenRankingQuestUI = 26, CloseRankingQuestUI = 27, DetailPopCharacter = 28,
                     DetailPopMountMonster = 29, DetailPopOptionMonster = 30, DetailPopWeapon = 31,
                     DetailPopAccessory = 32, DetailPopMysteriousEgg = 33, DetailItem = 34, ChangeMountMonsterName = 35,
                     SetupHomeTopUI = 36, ReleaseHomeTopUI = 37, IntoUnMovableScene = 38, GoOutUnMovableScene = 39,
                     GetMountMonster = 40, ShowQuestClearDialog = 41, ShowScenarioQuestClearDialog = 42,
                     ChangeScenarioQuestClearDialog = 43, ShowInGameTutorialDialog = 44, ShowQuestMenuPopupDialog = 45,
                     OpenInGameTutorial = 46, StartMapAnimationTransition = 47, ShowReleaseRuinUI = 48,
                     TimeLimitRetire = 49, DefenseFailureRetire = 50, RankingQuestRetire = 51, FreeWalkContinue = 52,
                     OpenMultiInviteByNotification = 53, RetireByMultiInviteNotification = 54, OpenRankQuestStamp = 55,
                     TutorialReturnFreeWalkQuestCreateGuide = 56, CharacterJoinDirection = 57);
    VELK_MEMBER_ENUM(MergeEvent, ShowMergeButtonPop = 0, HideMergeButtonPop = 1, ShowMergeChance = 2,
                     ToggleVisibleUI = 3, ToggleVisibleButtonPops = 4, ShowMergeSuccess = 5, ShowMergeFail = 6,
                     ShowMergeResultUI = 7);
    VELK_MEMBER_ENUM(PickupEvent, ShowPickupButtonPop = 0, TouchPickupButtonPop = 1, HidePickupButtonPop = 2);
    VELK_MEMBER_ENUM(BeforeTapEvent, ShowUI = 0, HideUI = 1, Close = 2);
    VELK_MEMBER_ENUM(ReceiveEvent, PauseIngameInput = 0, ResumeIngameInput = 1, QuestGoalComplete = 2);
    VELK_MEMBER_ENUM(SetupEvent, SetupMultiplay = 0, Complete = 1);

    /// What `SetupMultiplay` carries: a set-up that is handed the scene UI and the way to the shared UI.
    class SetupMultiplayParameter final : public Object {
    public:
        using SharedUIGetter = std::function<Ptr<UIInstance>(SharedUIType, int)>;
        std::function<void(const Ptr<SceneUI>&, const SharedUIGetter&)> callback;
    };

    /// What `ShowReleaseRuinUI` carries: the name the release notice shows, and who is told when it has gone.
    class ReleaseRuinParameter final : public Object {
    public:
        std::string ruinName;
        Action<> onFinish;
    };

    /// What `ChangeMountMonsterName` carries: the monster to rename, and who hears of its new name.
    class ChangeMountMonsterNameParam final : public Object {
    public:
        Ptr<UserMountMonsterModel> userMountMonster;
        Action<> onChangeName;
    };

    /// The name a rename sends: none for an empty name or one of white space only, which the server takes as no name.
    static std::optional<std::string> NameToSend(std::string_view newName);
    /// A new name equal to the monster's present one (an absent name counts as empty) sends nothing.
    static bool IsUnchangedName(const UserMountMonsterModel& monster, std::string_view newName);
    /// The farm-breeding tutorial renames through its own endpoint.
    static bool RenamesThroughTutorial(bool isUITutorialRunning, TutorialType currentTutorialType);
    /// Inside a quest a detail popup offers no home button. A mount monster's renaming and favourite mark are offered
    /// only for the player's own; so is the favourite mark of a companion, weapon or accessory, which needs an info
    /// that knows its owner.
    static void FitMountMonsterDetailPop(DetailPopParameterMountMonster& param, bool isQuestStart);
    static void FitEquipmentDetailPop(DetailPopParameterBase& param, const IHasMyItemFlag* info, bool isQuestStart);

    /// The scene event that opens the continue dialog after a wipe-out.
    static constexpr const char* OPEN_DUNGEON_CONTINUE = "OPEN_DUNGEON_CONTINUE";

    /// The priorities the HUD's layouts are loaded with.
    VELK_MEMBER_ENUM(UIPriority, UIMultiLockonMarker = 0, UIVirtualStick = 1, UIOpmonMarkerManager = 2,
                     UIDamageNumberManager = 3, UIStatusWindowManager = 4, UISkillInput = 5, UIComboCutIn = 6,
                     UIInputVirtualStick = 7, UIGimmickButtonPop = 8, UIMergeButtonPop = 9, UILockOnButton = 10,
                     UIMiniMap = 11, UIDungeonEnterMessage = 12, UIFieldEnterMessage = 13,
                     UIDungeonChallengeClearPopup = 14, UIInGamePartyStatus = 15, UIInGameMenuButton = 16,
                     UIExSkillCutIn = 17, UIPlayerTarget = 18, UIItemGetLog = 19, UIAbilityCutin = 20,
                     UIPickUpCutin = 21, UICutInMessage = 22, UIFullScreenEffect = 23, UIUnidentifiedEnemyEncount = 24,
                     UIEnemySizeEncount = 25);

    std::string GetRequiredEngineSceneName() const override;
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    bool HideUIOnPause() const override { return m_HideUIOnPause; }
    bool IsEnableEscape() const override { return false; }
    bool CapturesCursor() const override { return true; }

    /// The in-game UI actions: the menu, and the quest goal's detail.
    void DispatchOpenMenu();
    void ToggleQuestGoal();

    /// Pushes the screen unless a tutorial is running.
    template <std::derived_from<SceneManagement::GameScene> T>
    void PushIfNotTutorial(Value parameter = {}) {
        PushIfNotTutorial(TypeOf<T>(), std::move(parameter));
    }
    void PushIfNotTutorial(const TypeInfo& type, Value parameter);
    /// Removes the instance with its virtual hierarchy and waits for it to close.
    Routine RemoveUIInstanceRoutine(Ptr<UIInstance> instance);
    /// The home's ranking start: the ranking top screen for a schedule or while original ranking quests run, else
    /// their history. The stick and player control stay locked until that screen finishes.
    static void OpenRankingQuestFromHome(std::optional<int32_t> scheduleId);

    /// Hides the movement stick and locks player control while any lock is held.
    class InputVirtualStickLockHandler final : public Object, public ILockerHandler {
    public:
        explicit InputVirtualStickLockHandler(Handle<SceneObject> stick) : m_Stick(std::move(stick)) {}
        void OnLocked(Locker& locker) override;
        void OnUnlocked(Locker& locker) override;

    private:
        Handle<SceneObject> m_Stick;
        Ptr<LockHandle> m_PlayerControlHandler;
    };

    /// Locks player control while any lock is held.
    class PlayerControlInputLockHandler final : public Object, public ILockerHandler {
    public:
        void OnLocked(Locker& locker) override;
        void OnUnlocked(Locker& locker) override;

    private:
        Ptr<LockHandle> m_PlayerControlHandler;
    };

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    void OnStartResumeScene() override;
    void OnCompletePauseScene() override;
    void OnCompleteOpenUI() override { EnableInGameActions(true); }
    void OnCompleteShowUI() override;
    void OnCompleteHideUI() override { EnableInGameActions(false); }
    void OnCompleteCloseUI() override { EnableInGameActions(false); }
    /// The quest goal on the header layer, set up with the quest as it starts and stops, and following the current
    /// unit's player.
    void SetupQuestGoal(const Handle<UIQuestGoal>& goal);

private:
    VELK_REFLECT(InGameScene);

    void LoadPhaseOneHUD();
    void LoadPhaseTwoHUD();
    Ptr<UIInstance> LoadHUD(const std::string& path, UIPriority priority);
    void SetupFullScreenEffect(const Handle<UIIngameFullScreenEffect>& effect);
    void SetupPartyStatus(const Ptr<UIInstance>& instance);
    void SetupDamageNumbers(const Ptr<UIInstance>& instance);
    void SetupStatusWindows(const Ptr<UIInstance>& instance);
    void SubscribeBossRelease();
    void SetupVirtualStick(const Ptr<UIInstance>& instance);
    void SetupInputVirtualStick(const Ptr<UIInstance>& instance);
    void ApplyPartyStatusLayout(const Handle<UIInGamePartyStatus>& panel);
    void SetupItemGetLogLayer(const Handle<UIItemGetLogContainer>& log);
    void SetupNotification();
    void SetupLockOnTarget(const Ptr<UIInstance>& instance);
    void SetupComboCutIn(const Ptr<UIInstance>& instance);
    void BindInGameActions();
    void EnableInGameActions(bool inGame);
    bool IsTopAndClear() const;

    // Scene events
    bool OnShowUI(const Value& param);
    bool OnShowUIImmediately(const Value& param);
    bool OnHideUI(const Value& param);
    bool OnSetInteractableUI(const Value& param);
    bool OnCaptureBlur(const Value& param);
    bool OnReleaseBlur(const Value& param);
    bool OnTransitionMap(const Value& param);
    bool OnAbortTemporaryUI(const Value& param);
    bool OnRefreshTemporaryUI(const Value& param);
    bool OnUpdateUserFlag(const Value& param);
    bool UpdatePartyUI(const Value& param);
    bool OnIntoUnMovableScene(const Value& param);
    bool OnGoOutUnMovableScene(const Value& param);
    bool OnPauseIngameInput(const Value& param);
    bool OnResumeIngameInput(const Value& param);
    bool OnStartMapAnimationTransition(const Value& param);
    bool OnSetupHomeTopUI(const Value& param);
    bool OnReleaseHomeTopUI(const Value& param);
    bool OnSetupComplete(const Value& param);
    bool OnSetupMultiplay(const Value& param);
    /// Calls `onChange` with the current and previous unit at every change of the current unit (at once, too, when
    /// `callAtOnce`), for as long as the scene and the listener live.
    void OnUnitChange(const Handle<Component>& listener, bool callAtOnce,
                      std::function<void(const Ptr<PlayerUnit>&, const Ptr<PlayerUnit>&)> onChange);
    void SetupExSkillCutIn(const Handle<UIExSkillCutIn>& cutIn);
    void SetupOpmonMarkers(const Handle<UIOpmonMarkerManager>& markers);
    void SetupAbilityCutin(const Handle<UIAbilityCutin>& cutIn);
    // Quest HUDs, tutorial dialogs and the retires that play asks for
    bool OnResetDungeonMissionUI();
    bool OnSetupChallengeClearPopup(const Value& param);
    bool OnPlayChallengeClearPopup(const Value& param);
    bool OnOpenDefenseQuestUI(const Value& param);
    bool OnOpenFreeWalkBoostUI(const Value& param);
    bool OnCloseFreeWalkBoostUI(const Value& param);
    bool OnOpenFreeWalkChallengeUI(const Value& param);
    bool OnCloseFreeWalkChallengeUI(const Value& param);
    bool OnOpenRankingQuestUI(const Value& param);
    bool OnCloseRankingQuestUI(const Value& param);
    bool OnCloseDefenseQuestUI(const Value& param);
    bool OnShowInGameTutorialDialog(const Value& param);
    bool ShowQuestMenuPopupDialog(const Value& param);
    bool OnShowCharacterDetailPopup(const Value& param);
    bool OnShowMountMonsterDetailPopup(const Value& param);
    bool OnShowOptionMonsterDetailPopup(const Value& param);
    bool OnShowWeaponDetailPopup(const Value& param);
    bool OnShowAccessoryDetailPopup(const Value& param);
    bool OnShowMysteriousEggDetailPopup(const Value& param);
    bool OnShowItemDetailDialog(const Ptr<GeneralItemModel>& item);
    bool OnShowItemDetailDialog(const Ptr<ItemDetailParameter>& detail);
    bool OpenEpisode(const Value& param);
    bool TutorialReturnFreeWalkQuestCreateGuide();
    Routine DoTutorialReturnFreeWalkQuestCreateGuide();
    void ReleaseTutorialPadInputController();
    bool ChangeMountMonsterName(const Value& param);
    void ChangeName(std::string newName);
    Routine DoChangeName(std::string newName);
    void CompleteChangeNickName();
    bool OnOpenInGameTutorial(const Value& param);
    bool OnShowQuestClearDialog(const Value& param);
    bool OnShowScenarioQuestClearDialog(const Value& param);
    bool OnTimeLimitRetire();
    bool OnDefenseFailureRetire();
    bool OnRankingQuestRetire();
    bool OnFreeWalkContinue(const Value& param);
    void ExecuteRetire(int32_t retireType, bool isRankingQuest);
    bool OnShowReleaseProceededStory(const Value& param);
    bool OnOpenRankQuestStamp(const Value& param);
    /// The passing HUD part open under that layout path, or none; `Take` also forgets it.
    Ptr<UIInstance> TemporaryUI(const std::string& path) const;
    Ptr<UIInstance> TakeTemporaryUI(const std::string& path);
    // First encounters with unidentified mount monsters
    bool SetupFirstEncountUI(const Value& param = {});
    bool DisposeFirstEncountUI(const Value& param = {});
    void OnActivateFirstEncountSituation(const Ptr<NewMountMonsterEncounterModel>& encounter,
                                         const Handle<Character>& target);
    void EndFirstEncountDirection(const Ptr<FirstEncountDirection>& direction);
    void PlayFirstEncountCard(const Ptr<FirstEncountDirection>& direction);
    void CloseFirstEncountCard(const Ptr<FirstEncountDirection>& direction);
    void RequestMountMonsterEncounter(int64_t mountMonsterId);
    void CheckAddBoss(const Handle<Character>& character);
    void UnsubscribeFirstEncount();
    // Ranked enemies and pick-up buttons
    bool SetupEnemySizeEncountUI(const Value& param = {});
    bool ShowEnemyEncountUI(const Value& param);
    bool ReleaseEnemySizeEncountUI(const Value& param = {});
    bool ShowPickupButtonPop(const Value& param);
    bool TouchPickupButtonPop(const Value& param);
    bool HidePickupButtonPop(const Value& param);
    void SetPickupButtonsInteractable(bool interactable);
    // Gimmick notices
    bool OnShowReleaseRuinUI(const Value& param);
    bool ShowMergeButtonPop(const Value& param);
    bool HideMergeButtonPop(const Value& param);
    bool ShowMergeChance();
    bool ToggleVisibleMergeUI(const Value& param);
    bool ToggleVisibleMergeButtonPops(const Value& param);
    bool ShowMergeSuccess(const Value& param);
    bool ShowMergeResultUI(const Value& param);
    void OnHomeTopStart(const Action<>& keptOnStartScene);
    void OpenRankQuestListFromHome();

    Ptr<MapTransitionInfo> m_TransitionInfo;
    Ptr<Locker> m_VirtualStickLocker;
    Ptr<InputVirtualStickLockHandler> m_VirtualStickLockHandler;
    Handle<UIInputVirtualStick> m_InputVirtualStick;
    Ptr<UIInstance> m_InputVirtualStickInstance;
    Ptr<IScreenshotBlurHolder> m_ScreenshotBlurHolder;
    bool m_HideUIOnPause = true;
    /// The teardowns of the HUD set-ups, run in the order added when the scene finishes.
    Action<> onFinishScene;
    Ptr<LockHandle> m_InputLock;
    Ptr<LockHandle> m_ItemGetLogLockHandle;
    Handle<UIInGamePartyStatus> m_PartyStatus;
    Ptr<UIInstance> m_GeneralButtonPopInstance;
    /// The passing HUD parts that are open now, by their layout path.
    std::map<std::string, Ptr<UIInstance>> m_TemporalyUIInstance;
    Handle<UIGeneralButtonPop> m_GeneralButtonPop;
    /// The motion each mount type plays when met for the first time; loaded with the first monitoring.
    Ptr<ResourceLoading<Ptr<MountTypeAnimation>>> m_UnidentifiedMonsterAnimation;
    Subscription m_FirstEncountSubscription;
    Subscription m_AddBossSubscription;
    /// The finish-time teardowns of the reticle and of the ranked-enemy banner, in `onFinishScene` while each is held.
    Action<> m_FirstEncountTeardown;
    Action<> m_EnemySizeEncountTeardown;
    Handle<UIMergeMountMonsterGimmick> m_MergeMountMonster;
    Handle<UIQuestGoal> m_QuestGoal;
    Ptr<LayeredUIHandler> m_QuestGoalLayerHandler;
    /// Loaded with the first room of a dungeon that asks for it.
    Ptr<UIInstance> m_ChallengeClearPopupInstance;
    Handle<UIDungeonChallengeClearPopup> m_ChallengeClearPopup;
    /// The rename that runs, from its dialog until the server has the name.
    Ptr<ChangeMountMonsterNameParam> m_ChangeMountMonsterNameParam;
    /// Holds the free-walk tutorial's gamepad guide until a screen covers play.
    Ptr<UIPadInputController> m_TutorailPadInputController;
};

} // namespace Velk
