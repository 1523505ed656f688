/*
 * Turns the list model into what the friend screen binds to: counts, title, tab and one row view
 * model per player. The list's view model listens to the model and rebuilds the rows on
 * onListChanged. A row copies its record into properties and keeps the record and model, so that a
 * tap can be passed back through the model to the scene. Requests are never sent from here.
 */
#include "outgame/friends/FriendListViewModels.h"

#include "app/shell/GameManager.h"
#include "net/session/ServerTime.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

// Empty while the game manager or the server time is not available, so a row can be filled before
// either is ready.
std::string ElapsedText(DateTime at) {
    if (!GameManager::IsValid() || !GameManager::I()->GetServerTime())
        return {};
    return GameManager::I()->GetServerTime()->GetElapsedLoginTimeString(at).text;
}

} // namespace

// The child view models are created once and refilled by Setup, which uses them without a null
// check.
FriendListItemViewModel::FriendListItemViewModel() {
    m_FriendChatBadge.Set(Make<UINotificationBadgeViewModel>());
    m_CharacterThumbnail.Set(Make<ThumbnailViewModel>());
    m_EmblemViewModel.Set(Make<EmblemViewModel>());
}

Ptr<UINotificationBadgeViewModel> FriendListItemViewModel::FriendChatBadge() const {
    return m_FriendChatBadge.Get().As<UINotificationBadgeViewModel>();
}

Ptr<ThumbnailViewModel> FriendListItemViewModel::CharacterThumbnail() const {
    return m_CharacterThumbnail.Get().As<ThumbnailViewModel>();
}

Ptr<EmblemViewModel> FriendListItemViewModel::Emblem() const {
    return m_EmblemViewModel.Get().As<EmblemViewModel>();
}

// Needs a non-null record; the list drops null ones when it stores an answer. The buttons follow
// the type of the list on show, not a status in the record.
void FriendListItemViewModel::Setup(const Ptr<FriendModel>& record, const Ptr<FriendList>& model) {
    SetFriendInfo(*record);
    SetOnlineStatus(*record);
    SetFriendStatus(model->CurrentType);
    AddHandler(record, model);
    FriendChatBadge()->SetupNumber(record->UnreadMessageCount);
}

void FriendListItemViewModel::Setup(const Ptr<RecentPlayedUserModel>& record, const Ptr<FriendList>& model) {
    const Ptr<FriendModel>& user = record->User;
    // An entry without a user leaves the row as it was, with no record or model set, so on a new
    // row taps do nothing.
    if (!user)
        return;
    SetFriendInfo(*user);
    // The three activity labels are switched off and the play-time label on, because this row
    // tells when the two last played together, not whether the player is online.
    m_OnlineStatusIsOnlineLabel.Set(false);
    m_OnlineStatusIsQuestLabel.Set(false);
    m_OnlineStatusIsOfflineLabel.Set(false);
    m_MultiPlayTimeLabel.Set(true);
    m_OfflineLoginDate.Set(record->LastPlayedAt);
    m_MultiPlayTimeDate.Set(record->LastPlayedAt);
    m_OfflineLoginText.Set(ElapsedText(record->LastPlayedAt));
    SetFriendStatus(record->FriendStatus);
    AddHandler(user, model);
    // Unread messages are counted only for a friend; with any other status the badge is set to 0.
    FriendChatBadge()->SetupNumber(record->FriendStatus == FriendStatus::Friend ? user->UnreadMessageCount : 0);
    // Keeps the buttons right when this player's status changes while the row is shown. The action
    // is raised with whichever player changed, so the ids are compared first. The second function
    // removes what the first added; without it a row no longer bound would go on receiving
    // changes.
    ModelBind<Ptr<FriendList>>(
        model,
        [this](const Ptr<FriendList>& bound) {
            bound->onChangeItem.Add(this, [this](const Ptr<FriendModel>& changed, FriendStatus status) {
                if (changed && m_Record && std::string(changed->UserId) == m_Record->UserId)
                    SetFriendStatus(status);
            });
        },
        [this](const Ptr<FriendList>& bound) { bound->onChangeItem.RemoveAll(this); });
}

void FriendListItemViewModel::SetFriendInfo(const FriendModel& record) {
    // An acceptance time later than the minimum date marks the thumbnail as a friend's. A record
    // whose AcceptedAt is still DateTime::MinValue() gives false.
    if (record.CharacterThumbnail)
        CharacterThumbnail()->Setup(*record.CharacterThumbnail, /*isFriend=*/record.AcceptedAt > DateTime::MinValue());
    else
        CharacterThumbnail()->SetupUnset();
    Emblem()->Setup(record.Emblem);
    m_Name.Set(std::string(record.Name));
    m_Message.Set(std::string(record.Message));
    m_CombatPower.Set(record.CurrentPartyTotalCombatPower);
}

// At most one of the three labels is lit. A type of Dungeon, for example, sets the quest label and
// clears the other two. The last-active date and text are filled for every type, including players
// who are online.
void FriendListItemViewModel::SetOnlineStatus(const FriendModel& record) {
    // A player whose state the server left unset is taken as logged in.
    const UserActiveType type = record.ActiveType == UserActiveType{} ? UserActiveType::Login : record.ActiveType;
    m_OnlineStatusIsOnlineLabel.Set(type == UserActiveType::Login);
    m_OnlineStatusIsQuestLabel.Set(type == UserActiveType::Dungeon);
    m_OnlineStatusIsOfflineLabel.Set(type == UserActiveType::Logout);
    m_MultiPlayTimeLabel.Set(false);
    m_OfflineLoginDate.Set(record.ActiveAt);
    m_OfflineLoginText.Set(ElapsedText(record.ActiveAt));
}

// Used for rows of the three lists, where the list alone decides the buttons. Every group is
// written, so a row set up again keeps nothing from its earlier state.
void FriendListItemViewModel::SetFriendStatus(FriendListType type) {
    m_ActiveFriendButtonGroup.Set(type == FriendListType::Friend);
    m_ActiveApplyingButtonGroup.Set(type == FriendListType::Applying);
    m_ActiveApprovalButtonGroup.Set(type == FriendListType::Approval);
    m_ActiveRecentPlayerButtonGroup.Set(false);
    m_ActiveInviteButtonGroup.Set(false);
    m_ActiveChatButtonGrayoutOverray.Set(false);
    m_IsInvited.Set(false);
}

// Used for recent players, whose relation differs from row to row. None selects the recent-player
// group, which the list-type version always turns off.
void FriendListItemViewModel::SetFriendStatus(FriendStatus status) {
    m_ActiveFriendButtonGroup.Set(status == FriendStatus::Friend);
    m_ActiveApplyingButtonGroup.Set(status == FriendStatus::Sent);
    m_ActiveApprovalButtonGroup.Set(status == FriendStatus::Receive);
    m_ActiveRecentPlayerButtonGroup.Set(status == FriendStatus::None);
    m_ActiveInviteButtonGroup.Set(false);
    m_ActiveChatButtonGrayoutOverray.Set(false);
    m_IsInvited.Set(false);
}

// Connects nothing: it only stores what UserDetail and Raise need, and both do nothing until the
// two are set.
void FriendListItemViewModel::AddHandler(const Ptr<FriendModel>& record, const Ptr<FriendList>& model) {
    m_Record = record;
    m_Model = model;
}

void FriendListItemViewModel::UserDetail() {
    if (m_Model && m_Record)
        m_Model->onUserDetail(m_Record);
}

void FriendListItemViewModel::Raise(FriendListEvent event) const {
    if (m_Model && m_Record)
        m_Model->OnItemButtonEvent(event, m_Record);
}

// Binds before the first list arrives. onListAddItem is not bound here: an added player appears
// when the sorted list comes back through onListChanged. Each handler added on binding has its
// matching removal, which must be kept in step.
void FriendListViewModel::Setup(const Ptr<FriendList>& model, const std::string& myId) {
    m_MyId.Set(myId);
    ModelBind<Ptr<FriendList>>(
        model,
        [this](const Ptr<FriendList>& bound) {
            bound->onListChanged.Add(this, &FriendListViewModel::UpdateFriendList);
            bound->onListRemoveAt.Add(this, &FriendListViewModel::OnRemoveAtFriendListItem);
        },
        [this](const Ptr<FriendList>& bound) {
            bound->onListChanged.Remove(this, &FriendListViewModel::UpdateFriendList);
            bound->onListRemoveAt.Remove(this, &FriendListViewModel::OnRemoveAtFriendListItem);
        });
}

void FriendListViewModel::UpdateFriendList(const Ptr<FriendList>& model) {
    m_FriendCount.Set(model->FriendCount);
    m_FriendMaxCount.Set(model->FriendMaxCount);
    switch (model->CurrentType) {
    case FriendListType::Approval:
        m_FriendCountTitle.Set(TextHolder::CommonTxt(TextIdCommon::ApprovalNum));
        // The tab numbers equal the FriendListType values, the same ones the scene expects back
        // from a tab click. An unknown type clears the title but leaves the tab where it was.
        m_Tab.Set(2);
        break;
    case FriendListType::Applying:
        m_FriendCountTitle.Set(TextHolder::CommonTxt(TextIdCommon::ApplyingNum));
        m_Tab.Set(1);
        break;
    case FriendListType::Friend:
        m_FriendCountTitle.Set(TextHolder::CommonTxt(TextIdCommon::FriendNum));
        m_Tab.Set(0);
        break;
    default:
        m_FriendCountTitle.Set("");
        break;
    }
    // Rows are rebuilt from the display order, not patched; without the clear, each update would
    // add the players a second time.
    m_Friends.Clear();
    for (const Ptr<FriendModel>& record : model->FriendModels())
        OnAddFriendListItem(model, record);
    // Follows the displayed records, not the count: with a count of 12 and no displayed records,
    // the list is still marked empty.
    m_IsEmpty.Set(model->FriendModels().empty());
}

void FriendListViewModel::OnRemoveAtFriendListItem(int32_t index) {
    // Guards against an index with no row: with five rows, 4 removes the last and 5 is ignored.
    if (index >= 0 && index < m_Friends.Count())
        m_Friends.RemoveAt(index);
}

void FriendListViewModel::OnAddFriendListItem(const Ptr<FriendList>& model, const Ptr<FriendModel>& record) {
    const auto row = Make<FriendListItemViewModel>();
    row->Setup(record, model);
    m_Friends.Add(row);
}

// A new condition object is set even when the director is null, so the button does not go on
// showing the previous condition.
void FriendListViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    const auto condition = Make<SortFilterConditionButtonViewModel>();
    if (director)
        condition->Setup(*director);
    m_SortFilterConditionButton.Set(condition);
}

} // namespace Velk
