#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {
class WeaponInfo;
}

namespace Testing {

/// A list of the player's first three weapons as any list screen holds one: a row's tap asks for the weapon's detail
/// through the scene event, which the shelf, while it is on top, fills with its whole list and the tapped place; when
/// the detail closes, the shelf selects the weapon that it showed last. A journey opens it with `open WeaponShelfScene`
/// and taps the rows by their names.
class WeaponShelfScene : public Velk::UIScene<> {
public:
    static constexpr const char* LAYOUT = "Test/WeaponShelf";

    const std::vector<Engine::Ptr<Velk::WeaponInfo>>& Weapons() const { return m_Weapons; }
    /// The selected row's place; -1 before any detail has closed on one.
    int Selected() const { return m_Selected; }
    /// How often "HOME" has reached it.
    int Homes() const { return m_Homes; }
    /// What its row's tap does.
    void OpenDetail(int index);

private:
    VELK_REFLECT(WeaponShelfScene);
    void StartImpl() override;
    bool FillDetailRequest(const Engine::Value& param);
    bool SelectShownLast(const Engine::Value& shown);
    bool CountHome() {
        ++m_Homes;
        return true;
    }

    std::vector<Engine::Ptr<Velk::WeaponInfo>> m_Weapons;
    std::vector<Engine::Ptr<Velk::Object>> m_Rows;
    int m_Selected = -1;
    int m_Homes = 0;
};

} // namespace Testing
