/*
 * Turns the present box's controllers into what the layout binds to. Each tab's contents listen to
 * their controller's OnUpdateListAction and rebuild the rows and the pager from it, while the top
 * view model holds both tabs and passes tab changes on to PresentBox. Updates of the waiting
 * presents also raise OnUpdateAttribute, which updates of the history do not.
 */
#include "outgame/presents/PresentBoxViewModels.h"

#include <algorithm>

#include "app/shell/GameManager.h"
#include "data/account/MenuRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/social/EmblemRecords.h"
#include "engine/core/format/Format.h"
#include "net/session/ServerTime.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

// Remaining days are measured on the server's clock; DateTime::Now() stands in until a server time
// is there.
DateTime ServerNow() {
    return GameManager::IsValid() && GameManager::I()->GetServerTime() ? GameManager::I()->GetServerTime()->Get()
                                                                       : DateTime::Now();
}

} // namespace

// Fills a row from a present. Without one, only the empty and received flags are set, and the
// other properties keep their values.
void PresentBoxListItemViewModel::Setup(const Ptr<Velk::UserPresentModel>& present) {
    m_UserPresentModel = present;
    m_IsNoItem.Set(present == nullptr);
    if (!present) {
        m_IsReceived.Set(false);
        return;
    }
    const Ptr<GeneralItemModel>& item = present->GeneralItem;
    const bool isEmblem = item && item->Type == GeneralItemType::Emblem;
    // The plate and the thumbnail exclude each other: whichever is set, the other is cleared, so a
    // row that is set up again does not show both.
    m_IsEmblem.Set(isEmblem);
    if (item && isEmblem) {
        // A title is one of a kind: its plate and its name, without a count.
        const Ptr<EmblemModel> emblem = item->GetEmblem();
        const auto plate = Make<EmblemViewModel>();
        plate->Setup(emblem);
        m_Emblem.Set(plate);
        m_Thumbnail.Set(nullptr);
        m_ItemName.Set(emblem ? std::string(emblem->Name) : GeneralItemModelExtensions::GetName(*item));
    } else if (item) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(item);
        m_Thumbnail.Set(thumbnail);
        m_Emblem.Set(nullptr);
        // An item named Potion with a count of 3 reads "Potion×3".
        m_ItemName.Set(Format(FORMAT_NAME, GeneralItemModelExtensions::GetName(*item), item->Count));
    }
    m_Description.Set(std::string(present->Description));
    switch (present->Status) {
    case PresentStatus::Received:
        m_IsReceived.Set(true);
        m_IsTimeLimit.Set(false);
        break;
    case PresentStatus::NotReceived:
        m_IsReceived.Set(false);
        m_IsTimeLimit.Set(present->WithTimeLimit);
        // A present whose time ran out since the list came has no days left, never fewer.
        if (present->WithTimeLimit)
            m_RemainDayText.Set(Format(TextHolder::Get(TextIdPage::RemainingDay),
                                       std::max((present->ExpireAt - ServerNow()).Days(), 0)));
        break;
    // Another status leaves both flags as they were.
    default:
        break;
    }
}

void PresentBoxContentsViewModel::Setup(const Ptr<PresentBoxController>& controller) {
    m_Controller = controller;
    // The second callback removes exactly what the first one added, so the controller does not
    // call back into a view model that is no longer bound.
    ModelBind<Ptr<PresentBoxController>>(
        controller,
        [this](const Ptr<PresentBoxController>& bound) {
            bound->OnUpdateListAction.Add(this, &PresentBoxContentsViewModel::UpdateList);
        },
        [this](const Ptr<PresentBoxController>& bound) {
            bound->OnUpdateListAction.Remove(this, &PresentBoxContentsViewModel::UpdateList);
        });
}

void PresentBoxContentsViewModel::UpdateList() {
    // No value means the page is not there yet, and the old rows stay on show. An empty list is an
    // answer: it clears the rows and sets HasPresent to false.
    std::optional<std::vector<Ptr<PresentBoxListItemViewModel>>> rows = m_Controller->GetUserPresentViewModels();
    if (!rows)
        return;
    m_HasPresent.Set(!rows->empty());
    m_Presents.Clear();
    for (const Ptr<PresentBoxListItemViewModel>& row : *rows)
        m_Presents.Add(row);
    const PresentBoxController& controller = *m_Controller;
    m_NumberOfPresents.Set(controller.TotalPresentCount);
    m_HistoryMaxCountText.Set(
        Format(TextHolder::SystemTxt(TextIdSystem::PresentBoxReceiveHistoryMessage), controller.MaxCount));
    // The page count is raised to the current page, so page 1 of an empty list with MaxPage 0
    // reads "1/1" rather than "1/0", and it counts as both the first and the last page.
    m_PagerText.Set(Format("{0}/{1}", controller.NowPage, std::max(controller.MaxPage, controller.NowPage)));
    m_IsFirstPage.Set(controller.NowPage == 1);
    m_IsLastPage.Set(controller.NowPage >= controller.MaxPage);
    // Goes by the total, not by the rows of this page. Expiry and storage are checked only when
    // the player asks to receive.
    m_CanReceive.Set(controller.TotalPresentCount > 0);
}

void PresentBoxTopViewModel::Setup(const Ptr<PresentBox>& box) {
    m_Model = box;
    m_PresentContents = Make<PresentBoxContentsViewModel>();
    m_PresentContents->Setup(box->GetController(PresentBox::Type::Present));
    m_HistoryContents = Make<PresentBoxContentsViewModel>();
    m_HistoryContents->Setup(box->GetController(PresentBox::Type::History));
    m_PresentContentsProperty.Set(m_PresentContents);
    m_HistoryContentsProperty.Set(m_HistoryContents);
    ModelBind<Ptr<PresentBoxController>>(
        box->GetController(PresentBox::Type::Present),
        [this](const Ptr<PresentBoxController>& bound) {
            bound->OnUpdateListAction.Add(this, &PresentBoxTopViewModel::UpdateAttribute);
        },
        [this](const Ptr<PresentBoxController>& bound) {
            bound->OnUpdateListAction.Remove(this, &PresentBoxTopViewModel::UpdateAttribute);
        });
}

// Index 0 or 1 is cast straight to PresentBox::Type, so the tab order in the layout must match
// that enum. Clicking the open tab does nothing.
void PresentBoxTopViewModel::ClickTab(int32_t index) {
    if (index == m_Tab.Get() || index < 0 || index > 1)
        return;
    m_Tab.Set(index);
    // Must be set before OnChangeTab, since its listener reads the type to choose the list to ask
    // for.
    m_Model->CurrentType = static_cast<PresentBox::Type>(index);
    m_Model->OnChangeTab();
}

} // namespace Velk
