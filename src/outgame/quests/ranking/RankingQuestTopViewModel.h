/*
 * Holds what the ranking quest top and its side panels show, as named properties for a layout to
 * bind, and turns taps into actions for whoever owns the screen. A Setup call fills a view model,
 * and the accessors only read the properties back. The tap handlers change no state here: they
 * invoke the matching action, so what a tap leads to is up to the listener. The player's rank
 * comes in as a shared model, taken by the top and by a single frame alike, rather than as a plain
 * number.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "data/quests/QuestEnums.h"

namespace Velk {

// Used here only through a pointer or a reference, so the declarations are enough; code that reads
// their members must include the definitions.
struct IRankingQuestSchedule;
struct RankingQuestGroupModel;
struct RankingQuestModel;

/// A schedule's icon: a monster's, or the schedule's own button picture; none for an unknown kind.
AssetPath::AssetPathData RankingQuestIcon(RankingQuestIconType type, int32_t id);

/// One difficulty of a schedule: whether its target reward is won, and the player's rank on the ranking's quest.
class RankingQuestItemFrameViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<RankingQuestModel>& quest, const Ptr<SimpleModel<int32_t>>& rank);

    bool IsCleared() const { return m_IsCleared.Get(); }
    bool IsRanking() const { return m_IsRanking.Get(); }
    bool IsChallenged() const { return m_IsChallenged.Get(); }
    std::string CurrentRank() const { return m_CurrentRank.Get(); }

    // Public so that a listener handed a tapped frame can tell which quest it stands for.
    Ptr<RankingQuestModel> Model;

private:
    void OnRank(int32_t rank);

    // Held as a model, not as a copied number, so a later change of the rank can still be seen
    // through it.
    Ptr<SimpleModel<int32_t>> m_Rank;
    Property<bool> m_IsCleared{this, "IsCleared"};
    Property<bool> m_IsRanking{this, "IsRanking"};
    // A text, not a number; it reads as an empty string until a rank text is set.
    Property<std::string> m_CurrentRank{this, "CurrentRank", std::string()};
    Property<bool> m_IsChallenged{this, "IsChallenged"};
};

/// The ranking screens' shared background: the schedule's picture.
class RankingQuestBgViewModel final : public ViewModel {
public:
    // The effect goes on only after the picture is in place, and nothing in this class turns it
    // off again.
    void Setup(AssetPath::AssetPathData image) {
        m_Image.Set(std::move(image));
        m_Effect.Set(true);
    }

private:
    Property<AssetPath::AssetPathData> m_Image{this, "Image"};
    Property<bool> m_Effect{this, "Effect"};
};

/// The next schedule's preview: its title, term, clear condition, rules, banner and the element of its enemies.
class RankingQuestInfoViewModel final : public ViewModel {
public:
    // Only reports the tap; the panel stays until a listener of OnClickClose acts.
    VELK_EVENT(ClickClose) { OnClickClose.Invoke(); }

    void Setup(const Ptr<RankingQuestGroupModel>& group, std::string header);
    std::string Title() const { return m_Title.Get(); }
    std::string Header() const { return m_Header.Get(); }

    Action<> OnClickClose;

private:
    Property<std::string> m_Header{this, "Header"};
    Property<std::string> m_Title{this, "Title"};
    // From here down there is no accessor: other classes reach these values only by their binding
    // names, so a changed string breaks the layout and not the build.
    Property<std::string> m_Term{this, "Term"};
    Property<std::string> m_ClearCondition{this, "ClearCondition"};
    Property<std::string> m_Regulation{this, "Regulation"};
    Property<AssetPath::AssetPathData> m_BannerImage{this, "BannerImage"};
    Property<ElementalType> m_EnemyElementalType{this, "EnemyElementalType"};
};

/// The ranking quest top: the schedule's title and term, a frame per difficulty, the previous and next schedules.
class RankingQuestTopViewModel final : public VelkViewModel {
public:
    // The tapped frame travels with the event, so one handler serves all the difficulties.
    VELK_EVENT(ClickQuestItemFrame, const Ptr<RankingQuestItemFrameViewModel>& frame) {
        OnClickQuestItemFrame.Invoke(frame);
    }
    VELK_EVENT(ClickPrevRanking) { OnClickPrevRanking.Invoke(); }
    VELK_EVENT(ClickNextInfo) { OnClickNextInfo.Invoke(); }
    VELK_EVENT(ClickHistoryRanking) { OnClickHistoryRanking.Invoke(); }
    VELK_EVENT(ClickQuestHistory) { OnClickQuestHistory.Invoke(); }

    void Setup(const IRankingQuestSchedule& schedule, const Ptr<SimpleModel<int32_t>>& rank);
    /// The frame of a difficulty; none for another value.
    Ptr<RankingQuestItemFrameViewModel> GetDifficultyProperty(QuestDifficulty difficulty) const;

    std::string QuestTitle() const { return m_QuestTitle.Get(); }
    std::string Term() const { return m_Term.Get(); }
    bool IsVisiblePreviousRanking() const { return m_IsVisiblePreviousRanking.Get(); }
    bool VisibleNext() const { return m_VisibleNext.Get(); }
    bool ExistNext() const { return m_ExistNext.Get(); }
    bool HistoryAvailable() const { return m_HistoryAvailable.Get(); }
    bool IsUnlimitedExpire() const { return m_IsUnlimitedExpire.Get(); }
    AssetPath::AssetPathData PrevRankingMonsterIcon() const { return m_PrevRankingMonsterIcon.Get(); }

    Action<Ptr<RankingQuestItemFrameViewModel>> OnClickQuestItemFrame;
    Action<> OnClickPrevRanking;
    Action<> OnClickNextInfo;
    Action<> OnClickHistoryRanking;
    Action<> OnClickQuestHistory;

private:
    using Frame = DisposableProperty<Ptr<RankingQuestItemFrameViewModel>>;
    // Points at one of the frame members below, so the result is valid only as long as this view
    // model and must not be deleted.
    Frame* FrameOf(QuestDifficulty difficulty);

    Property<std::string> m_QuestTitle{this, "QuestTitle"};
    Property<std::string> m_Term{this, "Term"};
    // Separate properties rather than a list, so that each difficulty has a fixed name to bind; a
    // further difficulty needs its own member, reachable through FrameOf.
    Frame m_EasyFrame{this, "EasyFrame"};
    Frame m_NormalFrame{this, "NormalFrame"};
    Frame m_HardFrame{this, "HardFrame"};
    Property<AssetPath::AssetPathData> m_PrevRankingMonsterIcon{this, "PrevRankingMonsterIcon"};
    Property<bool> m_IsAggregatingPreviousRanking{this, "IsAggregatingPreviousRanking"};
    Property<bool> m_IsVisiblePreviousRanking{this, "IsVisiblePreviousRanking"};
    // Two flags that can differ, so one must not be derived from the other.
    Property<bool> m_VisibleNext{this, "VisibleNext"};
    Property<bool> m_ExistNext{this, "ExistNext"};
    Property<AssetPath::AssetPathData> m_NextMonsterIcon{this, "NextMonsterIcon"};
    Property<bool> m_HistoryAvailable{this, "HistoryAvailable"};
    Property<bool> m_IsUnlimitedExpire{this, "IsUnlimitedExpire"};
};

} // namespace Velk
