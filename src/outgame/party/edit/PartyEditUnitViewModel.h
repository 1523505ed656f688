/*
 * Declares the view model of a single unit slot and the two display modes it can show. Its visible
 * state sits in properties that are registered with the view model under a name, written by the
 * private refill and the mode and element setters, and read by others through plain getters. Two
 * sources drive it independently: the unit model for content and the mode provider for the display
 * mode. Both may be null, and either can be replaced at any time through its set-up method.
 */
#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/lists/selection/SettableThumbnailViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

class PartyEditUnitModel;
class ThumbnailViewModel;
class UIModelRenderData;
class UIModelRendererViewModel;
struct UserPartyUnitModel;

// A third mode would need its own branch in UpdateMode, which tests for Character and takes the
// rest as equipment.
VELK_ENUM(PartyEditMode, Character = 0, Equipment = 1);

/// One unit's slot on the party edit screen: the thumbnails of its character, mount monster, option monsters, weapon
/// and accessories, its flick skills, battle power and element, and the buttons that open their change screens.
class PartyEditUnitViewModel final : public VelkViewModel {
public:
    using FlickSkillIcons = std::vector<std::pair<ComboCommandType, int32_t>>;

    PartyEditUnitViewModel();

    /// Follows the unit model, filling the slot now and on every change of it.
    void Setup(const Ptr<PartyEditUnitModel>& unitModel);
    // Handler for the model's change event. It ignores its argument and reads m_Model again, so
    // calling it with another model would still show the current one.
    void UpdateUnit(const PartyEditUnitModel& unitModel);
    /// Follows the screen's mode.
    void SetupProvider(const Ptr<SimpleModel<PartyEditMode>>& modeProvider);
    void UpdateMode(PartyEditMode mode);
    /// Marks the unit when its main element is the one the quest recommends.
    void SetRecommendedElementalType(ElementalType elementalType);
    /// The working unit; none before the set-up.
    Ptr<UserPartyUnitModel> PartyUnitModel() const;
    // Passes the request on to the six settable thumbnails without refilling them.
    void UpdateFavorite();
    /// The effect that marks an element; empty for none.
    static std::string GetEffectName(ElementalType elementalType);

    // Null until Setup has been given a model.
    const Ptr<PartyEditUnitModel>& Model() const { return m_Model; }
    bool UnitActivate() const { return m_UnitActivate.Get(); }
    int32_t BattlePower() const { return m_BattlePower.Get(); }
    // Taken from the unit while it has a usable mount monster, otherwise None.
    ElementalType MainElementalType() const { return m_MainElementalType.Get(); }
    // Empty means no mark; otherwise the name of the effect to show.
    std::string MatchRecommendedElementType() const { return m_MatchRecommendedElementType.Get(); }
    // Returns the whole vector by value, so keep the result when looping over it.
    FlickSkillIcons FlickSkillIcon() const { return m_FlickSkillIcon.Get(); }
    bool CharacterModeActivate() const { return m_CharacterModeActivate.Get(); }
    bool EquipmentModeActivate() const { return m_EquipmentModeActivate.Get(); }
    // Each refill with a usable character replaces this object, so a pointer kept from earlier no
    // longer is the one shown.
    Ptr<ThumbnailViewModel> CharacterThumbnail() const { return m_CharacterThumbnail.Get(); }
    // This place and the five below keep their object across refills; only their content changes.
    Ptr<SettableThumbnailViewModel> MountMonsterThumbnail() const { return m_MountMonsterThumbnail.Get(); }
    Ptr<SettableThumbnailViewModel> OptionMonsterLeftThumbnail() const { return m_OptionMonsterLeftThumbnail.Get(); }
    Ptr<SettableThumbnailViewModel> OptionMonsterRightThumbnail() const { return m_OptionMonsterRightThumbnail.Get(); }
    Ptr<SettableThumbnailViewModel> WeaponThumbnail() const { return m_WeaponThumbnail.Get(); }
    Ptr<SettableThumbnailViewModel> Accessory1Thumbnail() const { return m_Accessory1Thumbnail.Get(); }
    Ptr<SettableThumbnailViewModel> Accessory2Thumbnail() const { return m_Accessory2Thumbnail.Get(); }

private:
    void SetupUnit();
    // The provider subscribes this private method, which leaves UpdateMode free to be called
    // directly as well.
    void OnModeChanged(PartyEditMode mode) { UpdateMode(mode); }

    VELK_EVENT(OnClickChangeCharacter);
    VELK_EVENT(OnClickChangeMoumon);
    VELK_EVENT(OnClickChangeOpmonLeft);
    VELK_EVENT(OnClickChangeOpmonRight);
    VELK_EVENT(OnClickChangeWeapon);
    VELK_EVENT(OnClickChangeAccessory, int32_t accessoryNo);
    VELK_EVENT(OnClickFlickSkillIcon);
    VELK_EVENT(OnClickUnitDetail);

    // Kept not only for reading: the next Setup needs it to take its handler off.
    Ptr<PartyEditUnitModel> m_Model;
    // Shared with the other slots of the screen, so one update reaches them all.
    Ptr<SimpleModel<PartyEditMode>> m_ModeProvider;
    // Stays null until the unit first has a character.
    Ptr<UIModelRenderData> m_ModelRenderData;

    Property<bool> m_UnitActivate{this, "UnitActivate"};
    DisposableProperty<Ptr<UIModelRendererViewModel>> m_ModelRenderer{this, "ModelRenderer"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_MountMonsterThumbnail{this, "MountMonsterThumbnail"};
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_OptionMonsterLeftThumbnail{this,
                                                                                     "OptionMonsterLeftThumbnail"};
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_OptionMonsterRightThumbnail{this,
                                                                                      "OptionMonsterRightThumbnail"};
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_WeaponThumbnail{this, "WeaponThumbnail"};
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_Accessory1Thumbnail{this, "Accessory1Thumbnail"};
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_Accessory2Thumbnail{this, "Accessory2Thumbnail"};
    Property<FlickSkillIcons> m_FlickSkillIcon{this, "FlickSkillIcon"};
    Property<int32_t> m_BattlePower{this, "BattlePower"};
    Property<std::string> m_MatchRecommendedElementType{this, "MatchRecommendedElementType"};
    Property<ElementalType> m_MainElementalType{this, "MainElementalType"};
    // These defaults agree with each other and with the Character mode that the screen's provider
    // starts in, so the flags are right before the first mode change.
    Property<bool> m_CharacterModeActivate{this, "CharacterModeActivate", true};
    Property<bool> m_EquipmentModeActivate{this, "EquipmentModeActivate", false};
};

} // namespace Velk
