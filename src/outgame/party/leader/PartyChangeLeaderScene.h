#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"

namespace Velk {

class PartyEditModel;
class UIPartyBackground;

/// The leader popup's layout model: which of units 2 and 3 may become the leader, read once.
class PartyChangeLeaderViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<PartyEditModel>& model);
    /// The unit exists and holds a character.
    bool CanSelect(int32_t unitNo) const;
    bool SubUnit1Activate() const { return m_SubUnit1Activate.Get(); }
    bool SubUnit2Activate() const { return m_SubUnit2Activate.Get(); }

    Action<int32_t> onSelectedUnit;
    Action<> onBackToTop;

    VELK_EVENT(SelectUnit, int32_t unitNo) {
        if (CanSelect(unitNo))
            onSelectedUnit.Invoke(unitNo);
    }

private:
    VELK_EVENT(BackToTop) { onBackToTop.Invoke(); }

    Ptr<PartyEditModel> m_Model;
    Property<bool> m_SubUnit1Activate{this, "SubUnit1Activate"};
    Property<bool> m_SubUnit2Activate{this, "SubUnit2Activate"};
};

/// What the leader popup is opened with: the party being edited and the edit screen's stage.
class PartyChangeLeaderSceneParameter final : public Object {
public:
    Ptr<PartyEditModel> model;
    Handle<UIPartyBackground> background;
};

/// The popup in which another unit becomes the leader: the chosen unit and unit 1 exchange everything on the working
/// copy, and the stage shows it at once. Nothing is sent from here; the edit screen's next save carries it.
class PartyChangeLeaderScene : public UIScene<PartyChangeLeaderSceneParameter> {
public:
    using Parameter = PartyChangeLeaderSceneParameter;
    static constexpr int32_t LEADER_UNIT_NO = 1;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool HideUIOnPause() const override { return false; }
    const Ptr<PartyChangeLeaderViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(PartyChangeLeaderScene);

    void OnSelectedUnit(int32_t unitNo);
    void BackToTop();
    bool OnWindowClose();

    Ptr<PartyChangeLeaderViewModel> m_ViewModel;
    bool m_IsClosing = false;
};

} // namespace Velk
