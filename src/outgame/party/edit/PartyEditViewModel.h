#pragma once

#include "outgame/party/edit/PartyEditUnitViewModel.h"

namespace Velk {

class PartyEditModel;

/// The party edit screen's layout model: the party's name and page, its three unit slots, the display mode and the
/// screen's buttons, each of which only raises its action for the screen.
class PartyEditViewModel final : public VelkViewModel {
public:
    using Mode = PartyEditMode;
    static constexpr int32_t UNIT_COUNT = 3;

    PartyEditViewModel();

    /// Follows the edit model: its party and name events, and one slot per unit numbered 1 to 3.
    void Setup(const Ptr<PartyEditModel>& model);
    /// Toggles between the character and the equipment mode.
    void ChangeMode();
    void ChangeMode(Mode mode);
    void OnChangedParty(const PartyEditModel& model);
    void OnChangedPartyName(const std::string& name);
    void UpdateFavorite();

    /// Slot 1 to 3; none for another number.
    Ptr<PartyEditUnitViewModel> PartyUnit(int32_t no) const;
    std::string PartyName() const { return m_PartyName.Get(); }
    int32_t Pager() const { return m_Pager.Get(); }
    std::string CurrentModeText() const { return m_CurrentModeText.Get(); }
    bool HomeButtonActive() const { return m_HomeButtonActive.Get(); }
    Mode CurrentMode() const { return m_ModeProvider->GetValue(); }

    Action<> onClickEditPartyName;
    Action<> onClickPrev;
    Action<> onClickNext;
    Action<> onClickShowRecommend;
    Action<> onClickShowDeckEdit;
    Action<> OnClickHome;

private:
    void Unbind();

    VELK_EVENT(OnClickEditPartyName) { onClickEditPartyName.Invoke(); }
    VELK_EVENT(OnClickChangeMode) { ChangeMode(); }
    VELK_EVENT(OnPrev) { onClickPrev.Invoke(); }
    VELK_EVENT(OnNext) { onClickNext.Invoke(); }
    VELK_EVENT(OnShowRecommend) { onClickShowRecommend.Invoke(); }
    VELK_EVENT(OnShowDeckEdit) { onClickShowDeckEdit.Invoke(); }
    VELK_EVENT(ClickHomeEvent) { OnClickHome.Invoke(); }

    Ptr<PartyEditModel> m_Model;
    Ptr<SimpleModel<Mode>> m_ModeProvider = Make<SimpleModel<Mode>>(Mode::Character);

    Property<std::string> m_PartyName{this, "PartyName"};
    Property<int32_t> m_Pager{this, "Pager"};
    DisposableProperty<Ptr<PartyEditUnitViewModel>> m_PartyUnit1{this, "PartyUnit1"};
    DisposableProperty<Ptr<PartyEditUnitViewModel>> m_PartyUnit2{this, "PartyUnit2"};
    DisposableProperty<Ptr<PartyEditUnitViewModel>> m_PartyUnit3{this, "PartyUnit3"};
    Property<std::string> m_CurrentModeText{this, "CurrentModeText"};
    Property<bool> m_RelatedToMulti{this, "RelatedToMulti"};
    Property<bool> m_HomeButtonActive{this, "HomeButtonActive"};
};

} // namespace Velk
