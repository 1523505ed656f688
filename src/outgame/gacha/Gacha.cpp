/*
 * Builds the gacha list from its records and checks costs against the player's balance. A GachaSet
 * makes one Gacha per record, which makes one GachaHandle per handle record, and these share the
 * record pointers. No amount is cached: each query goes through My(), so with no player present it
 * reads as 0.
 */
#include "outgame/gacha/Gacha.h"

#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "net/api/RequestTexts.h"

namespace Velk {
namespace {

Ptr<MyUser> My() {
    return UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My() : nullptr;
}

Ptr<CurrentGoldModel> MyGold() {
    const Ptr<MyUser> user = My();
    return user ? user->CurrentGold() : nullptr;
}

int32_t TicketsOf(int32_t gachaTicketId) {
    const Ptr<MyUser> user = My();
    return user ? user->GetGachaTicketCount(gachaTicketId) : 0;
}

} // namespace

GachaHandle::GachaHandle(Ptr<GachaModel> gacha, Ptr<GachaHandleModel> model)
    : m_Gacha(std::move(gacha)), m_Model(std::move(model)) {
    RefreshToken();
}

void GachaHandle::RefreshToken() {
    m_Token = Nivora::Net::RandomString::Generate(TOKEN_LENGTH);
}

int32_t GachaHandle::GetCurrentAmount() const {
    switch (m_Model->CostType) {
    case GachaCostType::Gold: {
        const Ptr<CurrentGoldModel> gold = MyGold();
        return gold ? gold->Gold : 0;
    }
    case GachaCostType::PaidGold: {
        const Ptr<CurrentGoldModel> gold = MyGold();
        return gold ? gold->PaidGold : 0;
    }
    case GachaCostType::Ticket:
        return m_Gacha ? TicketsOf(m_Gacha->GachaTicketId) : 0;
    default:
        return 0;
    }
}

// With 300 orbs, 100 of them paid, a cost of 250 passes for Gold but not for PaidGold.
bool GachaHandle::CanPlay() const {
    return GetCurrentAmount() >= m_Model->Cost;
}

// Null handle records are skipped, so positions can differ from the record's: for A, null, B the
// handle of B sits at index 1.
Gacha::Gacha(Ptr<GachaModel> model) : m_Model(std::move(model)) {
    for (const Ptr<GachaHandleModel>& handle : m_Model->GachaHandles)
        if (handle)
            m_Handles.push_back(Make<GachaHandle>(m_Model, handle));
}

GachaSet::GachaSet(const std::vector<Ptr<GachaModel>>& gachas) {
    for (const Ptr<GachaModel>& gacha : gachas)
        if (gacha)
            m_Gachas.push_back(Make<Gacha>(gacha));
}

int32_t GachaSet::Orb() const {
    const Ptr<CurrentGoldModel> gold = MyGold();
    return gold ? gold->Gold : 0;
}

int32_t GachaSet::Ticket() const {
    return m_Gachas.empty() ? 0 : TicketsOf(m_Gachas.front()->Model()->GachaTicketId);
}

} // namespace Velk
