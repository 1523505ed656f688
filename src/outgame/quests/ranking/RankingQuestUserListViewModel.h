#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "outgame/lists/emblems/EmblemViewModel.h"

namespace Velk {

struct IRankingQuestRankingInfo;
struct RankingQuestGroupModel;
struct RankingQuestUserModel;

/// One player of a ranking: name, title, rank, best time and leader.
class RankingPlayerViewModel : public VelkViewModel {
public:
    /// None leaves the row as it is.
    void Setup(const Ptr<RankingQuestUserModel>& user);

    int32_t Rank() const { return m_Rank.Get(); }
    std::string RankText() const { return m_RankText.Get(); }
    std::string UserName() const { return m_UserName.Get(); }
    bool ExistBestTime() const { return m_ExistBestTime.Get(); }
    std::string BestTime() const { return m_BestTime.Get(); }
    Ptr<EmblemViewModel> Emblem() const { return m_Emblem.Get(); }
    AssetPath::AssetPathData LeaderCharacterIcon() const { return m_LeaderCharacterIcon.Get(); }

    Ptr<RankingQuestUserModel> Model;

private:
    Property<std::string> m_UserName{this, "UserName"};
    DisposableProperty<Ptr<EmblemViewModel>> m_Emblem{this, "Emblem"};
    Property<int32_t> m_Rank{this, "Rank"};
    Property<std::string> m_RankText{this, "RankText"};
    Property<AssetPath::AssetPathData> m_LeaderCharacterIcon{this, "LeaderCharacterIcon"};
    Property<bool> m_ExistBestTime{this, "ExistBestTime"};
    Property<std::string> m_BestTime{this, "BestTime"};
};

/// A player's row in a window of its own, which closes.
class RankingPlayerWindowViewModel final : public RankingPlayerViewModel {
public:
    VELK_EVENT(ClickClose) { OnClickClose.Invoke(); }

    Action<> OnClickClose;
};

/// The ranking of one schedule: its icon, title and term, the player's own row and the rows loaded so far.
class RankingQuestUserListViewModel final : public VelkViewModel {
public:
    VELK_EVENT(ClickOwnPartyUnit) { OnClickMyUnit.Invoke(m_My.Get()); }
    VELK_EVENT(ClickRewardListButton) { OnClickRewardListButton.Invoke(); }
    VELK_EVENT(ReachScrollBottom) { OnReachScrollBottom.Invoke(); }

    void Setup(const Ptr<RankingQuestGroupModel>& group, const IRankingQuestRankingInfo& info, bool canConfirmReward);
    /// Appends the rows of a further page, in one addition.
    void UpdateRank(std::span<const Ptr<RankingQuestUserModel>> users);

    const Collection<RankingPlayerViewModel>& Ranking() const { return m_Ranking; }
    Ptr<RankingPlayerViewModel> My() const { return m_My.Get(); }
    std::string Title() const { return m_Title.Get(); }
    std::string Term() const { return m_Term.Get(); }
    bool CanConfirmReward() const { return m_CanConfirmReward.Get(); }
    AssetPath::AssetPathData MonsterIcon() const { return m_MonsterIcon.Get(); }

    Action<Ptr<RankingPlayerViewModel>> OnClickMyUnit;
    Action<> OnClickRewardListButton;
    Action<> OnReachScrollBottom;

private:
    Property<AssetPath::AssetPathData> m_MonsterIcon{this, "MonsterIcon"};
    Property<std::string> m_Title{this, "Title"};
    Property<std::string> m_Term{this, "Term"};
    Property<bool> m_CanConfirmReward{this, "CanConfirmReward"};
    DisposableProperty<Ptr<RankingPlayerViewModel>> m_My{this, "My"};
    DisposableCollection<RankingPlayerViewModel> m_Ranking{this, "Ranking"};
};

} // namespace Velk
