#pragma once

#include "app/scenes/UIScene.h"
#include "data/RecordsFwd.h"

namespace Velk {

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

/// The last screen before a quest: it makes the shown party the current one, moves the field party to it, brings the
/// farm up to date and has the quest runtime enter the quest.
class QuestEnterScene : public UIScene<QuestEnterParameterBase> {
public:
    using ParameterBase = QuestEnterParameterBase;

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

    static constexpr int32_t ENTER_SOUND_ID = 1000005;
    static constexpr float ENTER_FADE_TIME = 0.5f;
    static constexpr float FIELD_MUSIC_FADE_TIME = 3;

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;

private:
    VELK_REFLECT(QuestEnterScene);

    void LoadParties();
    /// Confirms a free-walk departure's spending first, when it spends points.
    void OnEnter(int32_t partyNo);
    /// Every enter after the first is ignored, also once its lock is gone.
    void Enter(int32_t partyNo, Ptr<FreeWalkQuestBoostModel> boost);
    Routine EnterRoutine(int32_t partyNo, Ptr<FreeWalkQuestBoostModel> boost);
    /// The quest and its entry options, as the opener's parameter gives them.
    std::pair<int32_t, Ptr<QuestEnterOptionModel>> QuestToEnter(const Ptr<FreeWalkQuestBoostModel>& boost) const;
    bool IsChangedLeaderCharacter(int32_t partyNo) const;
    Ptr<UserPartyModel> PartyOf(int32_t partyNo) const;
    void OnEnterApiComplete();
    bool OnQuestEnterNotificationError();

    std::vector<Ptr<UserPartyModel>> m_Party;
    Ptr<LockHandle> m_LockHandle;
    bool m_IsEntering = false;
    bool m_IsFading = false;
    /// The server refused the entry with a message: the screen fades back in and stays.
    bool m_IsEnterRefused = false;
    Ptr<UserCharacterModel> m_FirstLeaderCharacter;
};

} // namespace Velk
