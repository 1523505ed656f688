#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/party/top/PartyTopViewModel.h"
#include "outgame/units/unitdetail/IPartyUnitDetails.h"

namespace Velk {

struct IRankingQuestRankingInfo;
struct RankingQuestGroupModel;
struct RankingQuestUserModel;

/// One player of a ranking: name, title, rank, best time, leader and the three units of the best record's party. A
/// tap on a unit names the row and the unit's number.
class RankingPlayerViewModel : public VelkViewModel {
public:
    static constexpr std::size_t PARTY_UNITS = 3;

    /// None leaves the row as it is.
    void Setup(const Ptr<RankingQuestUserModel>& user);
    /// The unit in place `index` (0 to 2) of the party.
    Ptr<PartyTopUnitViewModel> PartyUnit(std::size_t index) const { return m_PartyUnits.at(index)->Get(); }

    int32_t Rank() const { return m_Rank.Get(); }
    std::string RankText() const { return m_RankText.Get(); }
    std::string UserName() const { return m_UserName.Get(); }
    bool ExistBestTime() const { return m_ExistBestTime.Get(); }
    std::string BestTime() const { return m_BestTime.Get(); }
    Ptr<EmblemViewModel> Emblem() const { return m_Emblem.Get(); }
    AssetPath::AssetPathData LeaderCharacterIcon() const { return m_LeaderCharacterIcon.Get(); }

    Ptr<RankingQuestUserModel> Model;
    Action<const Ptr<RankingPlayerViewModel>&, int32_t> OnClickUnitButton;

private:
    void OnClickUnit(const Ptr<UserPartyUnitModel>& unit);

    Property<std::string> m_UserName{this, "UserName"};
    DisposableProperty<Ptr<EmblemViewModel>> m_Emblem{this, "Emblem"};
    Property<int32_t> m_Rank{this, "Rank"};
    Property<std::string> m_RankText{this, "RankText"};
    Property<AssetPath::AssetPathData> m_LeaderCharacterIcon{this, "LeaderCharacterIcon"};
    Property<bool> m_ExistBestTime{this, "ExistBestTime"};
    Property<std::string> m_BestTime{this, "BestTime"};
    DisposableProperty<Ptr<PartyTopUnitViewModel>> m_PartyUnit1{this, "PartyUnit1"};
    DisposableProperty<Ptr<PartyTopUnitViewModel>> m_PartyUnit2{this, "PartyUnit2"};
    DisposableProperty<Ptr<PartyTopUnitViewModel>> m_PartyUnit3{this, "PartyUnit3"};
    std::array<DisposableProperty<Ptr<PartyTopUnitViewModel>>*, PARTY_UNITS> m_PartyUnits{&m_PartyUnit1, &m_PartyUnit2,
                                                                                          &m_PartyUnit3};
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
    /// A unit of a row of "Ranking"; the own row's taps go through `OnClickMyUnit`.
    Action<const Ptr<RankingPlayerViewModel>&, int32_t> OnClickPartyUnit;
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

/// A ranking row's party as the unit detail pages through it: one edit unit per unit of the best record, in order.
class RankingUserPartyUnitDetail final : public Object, public IPartyUnitDetails {
public:
    explicit RankingUserPartyUnitDetail(const Ptr<RankingQuestUserModel>& user);

    const std::vector<Ptr<PartyEditUnitModel>>& Units() const override { return m_EditUnits; }
    Ptr<PartyEditUnitModel> GetUnit(int32_t unitNo) const override;
    int32_t GetAssignedUnitCount() const override;
    std::vector<Ptr<UserPartyUnitModel>> GetIncludedUserPartyUnits() const override;

    Ptr<RankingQuestUserModel> Model;

private:
    std::vector<Ptr<PartyEditUnitModel>> m_EditUnits;
};

} // namespace Velk
