#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

struct UserAttributeModel;

/// The bag's entrance: a button per kind of possession, and the player's money.
class SaleItemTopViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserAttributeModel>& attribute);
    int32_t Money() const { return m_Money.Get(); }

    Action<> OnCharacter;
    Action<> OnMountMonster;
    Action<> OnMinion;
    Action<> OnWeapon;
    Action<> OnAccessory;
    Action<> OnItem;

    VELK_EVENT(Character) { OnCharacter(); }
    VELK_EVENT(Minion) { OnMinion(); }
    VELK_EVENT(Weapon) { OnWeapon(); }
    VELK_EVENT(Accessory) { OnAccessory(); }
    VELK_EVENT(Item) { OnItem(); }
    void Buddy() { OnMountMonster(); }

private:
    Property<int32_t> m_Money{this, "Money"};
    EventMethod m_MountMonster{this, "MountMonster", &SaleItemTopViewModel::Buddy};
};

/// The bag's sale top: each button opens one kind's list to sell or discard from. Sold records leave the registry
/// when it closes.
class SaleItemTopScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    static constexpr const char* LAYOUT = "New/Sale/UISaleItemTop";

    bool IsRequire(SharedUIType type) const override;
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    bool HideUIOnPause() const override { return false; }

    const Ptr<SaleItemTopViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(SaleItemTopScene);

    bool Back();
    void SetupViewModel();

    Ptr<SaleItemTopViewModel> m_ViewModel;
};

} // namespace Velk
