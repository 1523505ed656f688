#pragma once

#include "app/binding/SimpleModel.h"
#include "app/input/pad/GamePadControllInfo.h"
#include "app/scenes/UIScene.h"
#include "data/RecordsFwd.h"
#include "data/items/ItemEnums.h"
#include "text/TextIds.h"

namespace Velk {

class QuestEnterViewModel;
class UIInstance;

/// What every opener of the quest enter screen gives it.
class QuestEnterParameterBase : public Object {
public:
    /// Shows the party selection; false enters at once with the current party.
    bool OpenPartySelect = true;
    /// Kept for the opener; the screen never calls it.
    Action<> onClose;
    /// Once the quest-enter request has completed.
    Action<> onEnter;
    /// Fades the screen to black as the quest is entered.
    bool DoFade = false;
};

/// The last screen before a quest: it shows the parties one at a time against the quest's regulations, makes the
/// shown party the current one, moves the field party to it, brings the farm up to date and has the quest runtime
/// enter the quest. Without the party selection it enters at once with the current party.
class QuestEnterScene : public UIScene<QuestEnterParameterBase>, public IHasTutorialGamePadGuideControlScene {
public:
    using ParameterBase = QuestEnterParameterBase;
    using PartyList = std::vector<Ptr<UserPartyModel>>;

    /// A quest of the quest lists.
    class Parameter final : public ParameterBase {
    public:
        Ptr<QuestModel> Quest;
    };

    /// A free-walk quest of a place of the world map, with the boost chosen there.
    class FreeWalkParameter final : public ParameterBase {
    public:
        Ptr<FreeWalkQuestModel> Quest;
        int32_t WarpId = 0;
        /// None without a boost.
        Ptr<FreeWalkQuestBoostModel> Boost;
    };

    /// A difficulty of a ranking schedule, entered for that schedule's ranking.
    class RankingQuestParameter final : public ParameterBase {
    public:
        /// The schedule's name.
        std::string Title;
        Ptr<RankingQuestModel> Quest;
        int32_t ScheduleId = 0;
    };

    VELK_MEMBER_ENUM(Event, OnUpdateParty = 0);

    /// Shows the message of an entry that the server refused with a notice, as the screen that opened this one does.
    static void ShowRefusal(const Value& error);
    /// Tells why the quest cannot be entered now, locked, used up or closed; false when it can.
    static bool ShowIfUnavailable(const QuestModel& quest);

    /// The yes button of the capacity dialog and the sale screen it opens, for the kinds over their capacity.
    struct SaleChoice {
        TextIdButton yesButton;
        /// None: nothing opens.
        const TypeInfo* saleScene;
    };
    static SaleChoice SaleChoiceFor(const std::vector<GeneralItemType>& kinds);

    static constexpr const char* LAYOUT = "New/Quest/Mvvm/UIQuestSoloLobby_New";
    static constexpr int LAYOUT_PRIORITY = -1;
    static constexpr int32_t ENTER_SOUND_ID = 1000005;
    static constexpr float ENTER_FADE_TIME = 0.5f;
    static constexpr float FIELD_MUSIC_FADE_TIME = 3;

    UIBGConfig GetUIBGConfig() const override;
    bool IsActiveTargetTutorial() const override;
    const Ptr<QuestEnterViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void PauseImpl() override;
    void ResumeImpl() override;
    Routine OnDestroyScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(QuestEnterScene);

    /// The user's parties by number, into the list that the view model follows.
    void LoadParties();
    void SetupViewModel();
    void RememberFieldLeader();
    int32_t IndexOfParty(int32_t partyNo) const;
    /// Offers the sale of what is over its capacity first; else enters with the party at that position.
    void OnEnterFromIndex(int32_t index);
    void OpenPartyEdit(int32_t index);
    void PushPartyEdit();
    void OnClickUnit(const Ptr<UserPartyUnitModel>& unit, int32_t partyNo);
    void OnClickAttributeHelp();
    void OnChangeEnterButton();
    bool ShouldSavePartyUnits() const;
    /// Makes the party the user's current one on the server; it ends once the request has, in any way.
    Routine SelectParty(int32_t partyNo);
    Routine OpenPartyEditRoutine(int32_t partyNo);
    bool OnRefresh();
    bool OnDetailCharacter(const Value& value);
    bool OnDetailMonster(const Value& value);
    bool OnDetailOptionMonster(const Value& value);
    bool OnDetailWeapon(const Value& value);
    bool OnDetailAccessory(const Value& value);
    /// The party shown now; none without parties.
    Ptr<UserPartyModel> ShownParty() const;
    /// Confirms a free-walk departure's spending first, when it spends points.
    void OnEnter(int32_t partyNo);
    /// Every enter after the first is ignored, also once its lock is gone.
    void Enter(int32_t partyNo, Ptr<FreeWalkQuestBoostModel> boost, bool isTutorialEnter);
    Routine EnterRoutine(int32_t partyNo, Ptr<FreeWalkQuestBoostModel> boost, bool isTutorialEnter);
    /// The quest and its entry options, as the opener's parameter gives them.
    std::pair<int32_t, Ptr<QuestEnterOptionModel>> QuestToEnter(const Ptr<FreeWalkQuestBoostModel>& boost) const;
    bool IsChangedLeaderCharacter(int32_t partyNo) const;
    Ptr<UserPartyModel> PartyOf(int32_t partyNo) const;
    void OnEnterApiComplete();
    bool OnQuestEnterNotificationError();

    Ptr<SimpleModel<PartyList>> m_Party = Make<SimpleModel<PartyList>>();
    std::vector<Ptr<QuestEntranceRegulationModel>> m_Regulations;
    Ptr<UIInstance> m_UI;
    Ptr<QuestEnterViewModel> m_ViewModel;
    Ptr<LockHandle> m_LockHandle;
    bool m_IsUpdateParty = false;
    int32_t m_EditedPartyIndex = 0;
    bool m_IsEntering = false;
    bool m_IsFading = false;
    /// The server refused the entry with a message: the screen fades back in and stays.
    bool m_IsEnterRefused = false;
    Ptr<UserCharacterModel> m_FirstLeaderCharacter;
};

} // namespace Velk
