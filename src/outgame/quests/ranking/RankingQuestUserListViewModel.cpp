/*
 * Turns ranking records into the rows of a leaderboard and into the party that the unit detail
 * pages through. The list's Setup fills the heading, the player's own row and the first page;
 * later pages go through the same UpdateRank. Taps climb step by step: a unit place calls its row,
 * the row adds itself and the unit's number, and the list passes both on to its own listener. A
 * row keeps its record in Model, from which the detail object can build its edit units.
 */
#include "outgame/quests/ranking/RankingQuestUserListViewModel.h"

#include "assets/AssetPath.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/Database.h"
#include "data/social/EmblemRecords.h"
#include "ingame/hud/UIRankingQuestTimer.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/quests/ranking/RankingQuestTopViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

void RankingPlayerViewModel::Setup(const Ptr<RankingQuestUserModel>& user) {
    if (!user)
        return;
    Model = user;
    m_UserName.Set(std::string(user->Name));
    const auto emblem = Make<EmblemViewModel>();
    // A title that the registry lacks leaves the plate empty.
    if (const Ptr<EmblemModel> known = Database::I().Emblems().FindByKey(user->EmblemId))
        emblem->Setup(known);
    m_Emblem.Set(emblem);
    m_Rank.Set(user->Rank);
    m_RankText.Set(Format(TextHolder::StatusTxt(TextIdStatus::Ranking), user->Rank));
    m_LeaderCharacterIcon.Set(AssetPath::CharacterIcon::NameData(user->CharacterIconId));
    // Zero counts as a time and only a negative value means none: 0 gets a text, while -1 leaves
    // the text untouched.
    m_ExistBestTime.Set(user->BestTime >= 0);
    if (user->BestTime >= 0)
        m_BestTime.Set(UIRankingQuestTimer::GetRankingTimeText(user->BestTime));
    // A party of more than three shows its first three; places beyond a shorter one stay empty.
    for (std::size_t index = 0; index < PARTY_UNITS; ++index) {
        // An empty place still gets a view model, set up with null. With a party of two, places 0
        // and 1 are filled and place 2 is the empty one.
        const auto unit = Make<PartyTopUnitViewModel>();
        unit->Setup(index < user->UserPartyUnits.size() ? user->UserPartyUnits[index] : nullptr);
        unit->OnClick.Add(this, [this](const Ptr<UserPartyUnitModel>& clicked) { OnClickUnit(clicked); });
        m_PartyUnits.at(index)->Set(unit);
    }
}

// An empty place has no unit to name, so its tap ends here.
void RankingPlayerViewModel::OnClickUnit(const Ptr<UserPartyUnitModel>& unit) {
    if (unit)
        OnClickUnitButton.Invoke(Ptr<RankingPlayerViewModel>(this), unit->No);
}

void RankingQuestUserListViewModel::Setup(const Ptr<RankingQuestGroupModel>& group,
                                          const IRankingQuestRankingInfo& info, bool canConfirmReward) {
    if (group) {
        m_MonsterIcon.Set(RankingQuestIcon(group->IconType, group->IconId));
        m_Title.Set(std::string(group->Name));
        m_Term.Set(group->IsUnlimitedExpireMission() ? TextHolder::StatusTxt(TextIdStatus::None)
                                                     : group->CreateTermText());
    }
    // Made even when there is no own record; Model is then null, and listeners must check it.
    const auto my = Make<RankingPlayerViewModel>();
    my->Setup(info.GetMyUser());
    m_My.Set(my);
    m_CanConfirmReward.Set(canConfirmReward);
    // UpdateRank only appends, so without this a second Setup would put its first page under the
    // old rows.
    m_Ranking.Clear();
    UpdateRank(info.GetTopUsers());
}

void RankingQuestUserListViewModel::UpdateRank(std::span<const Ptr<RankingQuestUserModel>> users) {
    std::vector<Ptr<RankingPlayerViewModel>> rows;
    rows.reserve(users.size());
    for (const Ptr<RankingQuestUserModel>& user : users) {
        const auto row = Make<RankingPlayerViewModel>();
        row->Setup(user);
        // Connected for each new row, or the units of later pages would not react to taps.
        row->OnClickUnitButton.Add(this, [this](const Ptr<RankingPlayerViewModel>& clicked, int32_t unitNo) {
            OnClickPartyUnit.Invoke(clicked, unitNo);
        });
        rows.push_back(row);
    }
    m_Ranking.AddRange(rows);
}

RankingUserPartyUnitDetail::RankingUserPartyUnitDetail(const Ptr<RankingQuestUserModel>& user) : Model(user) {
    if (!user)
        return;
    for (const Ptr<UserPartyUnitModel>& unit : user->UserPartyUnits)
        m_EditUnits.push_back(Make<PartyEditUnitModel>(unit));
}

// Searches by the unit's own number, not by position, and skips entries without a unit; an unknown
// number gives null.
Ptr<PartyEditUnitModel> RankingUserPartyUnitDetail::GetUnit(int32_t unitNo) const {
    const auto found = std::ranges::find_if(m_EditUnits, [unitNo](const Ptr<PartyEditUnitModel>& unit) {
        return unit && unit->Unit() && unit->Unit()->No == unitNo;
    });
    return found != m_EditUnits.end() ? *found : nullptr;
}

// Counts the whole recorded party, not the places a row shows: a party of five gives 5 here,
// beside three in the row.
int32_t RankingUserPartyUnitDetail::GetAssignedUnitCount() const {
    return Model ? static_cast<int32_t>(Model->UserPartyUnits.size()) : 0;
}

// The list is a copy, so reordering it leaves the record alone, but its units are the same
// objects.
std::vector<Ptr<UserPartyUnitModel>> RankingUserPartyUnitDetail::GetIncludedUserPartyUnits() const {
    return Model ? std::vector<Ptr<UserPartyUnitModel>>(Model->UserPartyUnits.begin(), Model->UserPartyUnits.end())
                 : std::vector<Ptr<UserPartyUnitModel>>{};
}

} // namespace Velk
