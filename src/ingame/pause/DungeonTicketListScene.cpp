/*
 * Shows the user's revive and boss drop bonus tickets and lets the bonus be spent after a
 * confirmation. A use request travels from the item view model through the list view model to the
 * list scene, which pushes the confirmation. Its submit action leads back to Spend, which sends
 * the request, refreshes the shared DungeonItemList and runs the submit action that the list scene
 * was itself given.
 */
#include "ingame/pause/DungeonTicketListScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "ingame/pause/DungeonPauseModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(DungeonItemListItemViewModel) {}
VELK_REGISTER(DungeonItemListViewModel) {}
VELK_REGISTER(DungeonTicketSubmitParameter) {}
VELK_REGISTER(DungeonTicketListScene) {}
VELK_REGISTER(DungeonUseTicketConfirmSceneParameter) {}
VELK_REGISTER(DungeonUseTicketConfirmViewModel) {}
VELK_REGISTER(DungeonUseTicketConfirmScene) {}

namespace {

constexpr int LAYOUT_PRIORITY = 50;

std::vector<Ptr<UserUtilityTicketModel>> CurrentUsersTickets() {
    // Without a signed-in user there is no id to compare, so the records of every user are kept.
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    std::vector<Ptr<UserUtilityTicketModel>> tickets;
    for (const Ptr<UserUtilityTicketModel>& ticket : Database::I().UserUtilityTickets())
        if (!me || std::string(ticket->UserId) == std::string(me->UserId()))
            tickets.push_back(ticket);
    return tickets;
}

} // namespace

// The items

void DungeonItemListItemViewModel::Setup(const UserUtilityTicketInfo& info) {
    m_Info = info;
    const auto thumbnail = Make<ThumbnailViewModel>();
    // A missing ticket still gets a thumbnail view model, only one that was never set up, along
    // with an empty name and description.
    if (info.Ticket)
        thumbnail->SetupItemThumbnail(*info.Ticket);
    m_Thumbnail.Set(thumbnail);
    m_ItemName.Set(info.Ticket ? std::string(info.Ticket->Name) : std::string());
    m_Description.Set(info.Ticket ? std::string(info.Ticket->Description) : std::string());
    // A record with a count of 0 keeps its name and picture but is not available.
    m_Available.Set(info.UserTicket && info.UserTicket->Count > 0);
}

void DungeonItemListViewModel::Setup(const Ptr<DungeonItemList>& model) {
    m_Model = model;
    // Only the bonus ticket's use event is forwarded; the revive ticket's has no listener here.
    m_BossBonusDropTicket.Get()->onShowUse.Add(this,
                                               [this](const UserUtilityTicketInfo& info) { onShowUseTicket(info); });
    if (!m_Model)
        return;
    m_Model->onValueChanged.Add(this, [this] { UpdateTickets(); });
    // Raising the event once by hand fills both items now, through the same path as later changes.
    m_Model->onValueChanged();
}

void DungeonItemListViewModel::UpdateTickets() {
    m_BossBonusDropTicket.Get()->Setup(m_Model->BossBonusDropTicket());
    m_ReviveTicket.Get()->Setup(m_Model->ReviveTicket());
}

// The list

void DungeonTicketListScene::StartImpl() {
    m_Model = Make<DungeonItemList>(CurrentUsersTickets());
    const auto viewModel = Make<DungeonItemListViewModel>();
    viewModel->Setup(m_Model);
    viewModel->onShowUseTicket.Add(this, [this](const UserUtilityTicketInfo& info) { ShowUseTicket(info); });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(viewModel);
}

void DungeonTicketListScene::ShowUseTicket(const UserUtilityTicketInfo& info) {
    // This check runs before the confirmation opens, so a missing ticket or one of another type
    // never reaches Spend.
    if (!info.Ticket || info.Ticket->Type != UtilityTicketType::BossDropBonus)
        return;
    const auto confirm = Make<DungeonUseTicketConfirmScene::Parameter>();
    confirm->info = info;
    confirm->Submit({this, [this] { Spend(); }});
    Push<DungeonUseTicketConfirmScene>(confirm);
}

void DungeonTicketListScene::Spend() {
    const Ptr<DungeonEnableBossDropBonusApi> api = m_Model->CreateEnableBossBonusDropTicketApi();
    if (!api)
        return;
    // Input is off from before the request starts until its completion handler turns it on again,
    // which keeps a second use from being started meanwhile.
    UI()->SetInteractable(false, false);
    const Ptr<Parameter> param = Param();
    const Ptr<DungeonItemList> model = m_Model;
    Request(api)
        ->ObserveSuccess(Action<>(this,
                                  [param, model] {
                                      // The refresh comes before the submit action, so the items
                                      // have read their records again by the time the caller's
                                      // code runs.
                                      model->UpdateInnerModel();
                                      if (param)
                                          param->InvokeSubmit();
                                  }))
        ->ObserveComplete(Action<>(this, [this] {
            UI()->SetInteractable(true, false);
            Complete();
        }));
}

// The confirmation

void DungeonUseTicketConfirmScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    const auto viewModel = Make<DungeonUseTicketConfirmViewModel>();
    // Without a parameter the dialog keeps its empty ticket, and using it merely closes the scene.
    if (param)
        viewModel->Setup(param->info);
    viewModel->onUse.Add(this, [this, param] {
        // The submit action runs first, so the list scene's Spend has begun before this dialog
        // completes.
        if (param)
            param->InvokeSubmit();
        Complete();
    });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(viewModel);
}

} // namespace Velk
