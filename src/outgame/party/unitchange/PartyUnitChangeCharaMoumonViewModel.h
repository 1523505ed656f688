/*
 * Declares the state behind the change screen. The layout reads the properties by their quoted
 * names, while the SimpleModel members hold values that several panels share or that code
 * observes. The expected order is to construct, add a listener to onChangeList and then call
 * Setup; from there on, events of the unit and the list models drive the update methods.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/party/unitchange/PartyUnitChangeTarget.h"
#include "outgame/party/unitchange/panels/PartyUnitChangeStatusViewModels.h"

namespace Velk {

class MountMonsterInfo;
class PartyEditUnitModel;
class PartyUnitChangeListCharaModel;
class PartyUnitChangeListMoumonModel;
class PartyUnitChangeListViewModel;
class ThumbnailViewModel;
class UserCharacterInfo;

/// The character and mount-monster change screen: a tab per list, the list shown, and the panels of what the unit
/// holds and of what is selected, in a display mode that the mode button turns.
class PartyUnitChangeCharaMoumonViewModel final : public VelkViewModel {
public:
    using CharaMode = PartyUnitChangeStatusCharaViewModel::Mode;
    using MoumonMode = PartyUnitChangeStatusMoumonViewModel::Mode;

    PartyUnitChangeCharaMoumonViewModel();

    // Opens the first tab itself and raises onChangeList while doing so; a listener added
    // afterwards misses the first list.
    void Setup(const Ptr<PartyEditUnitModel>& unit, const Ptr<PartyUnitChangeListCharaModel>& characterList,
               const Ptr<PartyUnitChangeListMoumonModel>& moumonList, PartyUnitChangeTarget initialTarget);
    // Redraws the character side from the unit and decides whether the mount monster tab can be
    // clicked. Call it before UpdateCurrentMoumon, which uses its result.
    void UpdateCurrentCharacter(const PartyEditUnitModel& unit);
    void UpdateCurrentMoumon(const PartyEditUnitModel& unit);
    // Follows the selection of the list model; does nothing before Setup has supplied one.
    void UpdateSelectedCharacter();
    void UpdateSelectedMoumon();
    void UpdateAllFavorite();

    // Once Setup is done this is either Character or Moumon, even if the screen was opened for
    // another target.
    PartyUnitChangeTarget CurrentTarget() const { return m_CurrentTarget; }
    // Null while the unit holds no character; CurrentMoumonInfo does the same for the mount
    // monster.
    const Ptr<UserCharacterInfo>& CurrentCharacterInfo() const { return m_CurrentCharacterInfo; }
    const Ptr<MountMonsterInfo>& CurrentMoumonInfo() const { return m_CurrentMoumonInfo; }
    // Null until the first tab is opened, and a different object after each tab change, so it
    // should be fetched anew and not kept.
    Ptr<PartyUnitChangeListViewModel> PartyUnitChangeList() const { return m_PartyUnitChangeList.Get(); }
    std::string HeaderText() const { return m_HeaderText.Get(); }
    std::string ModeTitle() const { return m_ModeTitle.Get(); }
    bool CharacterLeftActive() const { return m_CharacterLeftActive.Get(); }
    bool MoumonLeftActive() const { return m_MoumonLeftActive.Get(); }
    bool CharacterThumbnailTabSelect() const { return m_CharacterThumbnailTabSelect.Get(); }
    bool MoumonThumbnailTabSelect() const { return m_MoumonThumbnailTabSelect.Get(); }
    bool MoumonTabInteractable() const { return m_MoumonThumbnailTabInteractable->GetValue(); }
    Ptr<PartyUnitChangeStatusCharaViewModel> CharacterBefore() const { return m_CharacterBefore.Get(); }
    Ptr<PartyUnitChangeStatusCharaViewModel> CharacterAfter() const { return m_CharacterAfter.Get(); }
    Ptr<PartyUnitChangeStatusMoumonViewModel> MoumonBefore() const { return m_MoumonBefore.Get(); }
    Ptr<PartyUnitChangeStatusMoumonViewModel> MoumonAfter() const { return m_MoumonAfter.Get(); }
    CharaMode CharacterMode() const { return m_CurrentCharacterMode->GetValue(); }
    MoumonMode MoumonPanelMode() const { return m_CurrentMoumonMode->GetValue(); }

    VELK_EVENT(OnClickCharacterTab);
    VELK_EVENT(OnClickMoumonTab);
    VELK_EVENT(OnNextMode);

    /// A new list view model was placed; the screen sorts it.
    Action<> onChangeList;

private:
    void ChangeToCharacterTab();
    void ChangeToMoumonTab();
    void SetCharacterMode(CharaMode mode);
    void SetMoumonMode(MoumonMode mode);
    // Places the list and raises onChangeList. The current target must be set before this call.
    void SetList(Ptr<PartyUnitChangeListViewModel> list);

    PartyUnitChangeTarget m_CurrentTarget = PartyUnitChangeTarget::Character;
    // Shared by the before and after character panels, which receive this same model in Setup;
    // replacing the pointer later would cut them off from mode changes.
    Ptr<SimpleModel<CharaMode>> m_CurrentCharacterMode = Make<SimpleModel<CharaMode>>();
    Ptr<SimpleModel<MoumonMode>> m_CurrentMoumonMode = Make<SimpleModel<MoumonMode>>();
    // Holds the state that OnClickMoumonTab checks. Setup binds it to the property of the same
    // name, which carries the value to the layout; change the model, not the property, or the two
    // drift apart.
    Ptr<SimpleModel<bool>> m_MoumonThumbnailTabInteractable = Make<SimpleModel<bool>>(true);
    Ptr<PartyEditUnitModel> m_Model;
    Ptr<PartyUnitChangeListCharaModel> m_CharacterListModel;
    Ptr<PartyUnitChangeListMoumonModel> m_MoumonListModel;
    // What the unit holds now, kept so that a panel of one kind can be drawn together with the
    // other kind. Both are null for an empty slot.
    Ptr<UserCharacterInfo> m_CurrentCharacterInfo;
    Ptr<MountMonsterInfo> m_CurrentMoumonInfo;

    Property<std::string> m_HeaderText{this, "HeaderText"};
    // Goes with MoumonLeftActive: each tab change sets one to true and the other to false. The two
    // TabSelect flags are switched in the same way.
    Property<bool> m_CharacterLeftActive{this, "CharacterLeftActive"};
    // One title serves both kinds and names the mode set last.
    Property<std::string> m_ModeTitle{this, "ModeTitle"};
    DisposableProperty<Ptr<PartyUnitChangeStatusCharaViewModel>> m_CharacterBefore{this, "CharacterBefore"};
    DisposableProperty<Ptr<PartyUnitChangeStatusCharaViewModel>> m_CharacterAfter{this, "CharacterAfter"};
    Property<bool> m_MoumonLeftActive{this, "MoumonLeftActive"};
    DisposableProperty<Ptr<PartyUnitChangeStatusMoumonViewModel>> m_MoumonBefore{this, "MoumonBefore"};
    DisposableProperty<Ptr<PartyUnitChangeStatusMoumonViewModel>> m_MoumonAfter{this, "MoumonAfter"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_CharacterThumbnailTab{this, "CharacterThumbnailTab"};
    Property<bool> m_CharacterThumbnailTabSelect{this, "CharacterThumbnailTabSelect"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_MoumonThumbnailTab{this, "MoumonThumbnailTab"};
    Property<bool> m_MoumonThumbnailTabSelect{this, "MoumonThumbnailTabSelect"};
    // Starts as true, like the model it mirrors, so the two agree before the first update.
    Property<bool> m_MoumonThumbnailTabInteractableProperty{this, "MoumonThumbnailTabInteractable", true};
    DisposableProperty<Ptr<PartyUnitChangeListViewModel>> m_PartyUnitChangeList{this, "PartyUnitChangeList"};
};

} // namespace Velk
