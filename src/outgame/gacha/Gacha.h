#pragma once

#include "data/shops/GachaRecords.h"

namespace Velk {

/// One way of drawing one gacha, such as a single draw or a ten-draw: its cost, and the token that tells one draw
/// attempt from another. Balances are read afresh at every call.
class GachaHandle final : public Object {
public:
    static constexpr int TOKEN_LENGTH = 16;

    /// Draws a token at once.
    GachaHandle(Ptr<GachaModel> gacha, Ptr<GachaHandleModel> model);

    const Ptr<GachaHandleModel>& Model() const { return m_Model; }
    const std::string& Token() const { return m_Token; }
    /// A new token, after a draw that the server answered.
    void RefreshToken();
    /// The player's balance in this handle's cost type: all orbs, paid orbs or the gacha's live tickets; 0 for any
    /// other cost type.
    int32_t GetCurrentAmount() const;
    /// The balance covers one use.
    bool CanPlay() const;

private:
    Ptr<GachaModel> m_Gacha;
    Ptr<GachaHandleModel> m_Model;
    std::string m_Token;
};

/// One gacha with its handles, in the record's order.
class Gacha final : public Object {
public:
    explicit Gacha(Ptr<GachaModel> model);

    const Ptr<GachaModel>& Model() const { return m_Model; }
    const std::vector<Ptr<GachaHandle>>& Handles() const { return m_Handles; }

private:
    Ptr<GachaModel> m_Model;
    std::vector<Ptr<GachaHandle>> m_Handles;
};

/// The gacha list as one answer gave it.
class GachaSet final : public Object {
public:
    explicit GachaSet(const std::vector<Ptr<GachaModel>>& gachas);

    const std::vector<Ptr<Gacha>>& Gachas() const { return m_Gachas; }
    /// All the player's orbs.
    int32_t Orb() const;
    /// The player's live tickets of the first gacha's ticket, whichever gacha is shown; 0 for an empty list.
    int32_t Ticket() const;

private:
    std::vector<Ptr<Gacha>> m_Gachas;
};

} // namespace Velk
