#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/lists/ElementMountTypeToggles.h"
#include "outgame/party/recommend/PartyRecommendor.h"

namespace Velk {

/// What a recommendation may use and what it maximises: the enabled elements and mount types, and the focus, a
/// `GenericSortType` value. A new one enables None, Fire, Wind, Thunder and Water, every mount type but RapidMagic,
/// and focuses battle power.
class RecommendationSetting final : public Object {
public:
    static constexpr int32_t FOCUS_PHYSICAL_ATTACK = 7;
    static constexpr int32_t FOCUS_PHYSICAL_DEFENSE = 8;
    static constexpr int32_t FOCUS_MAGICAL_ATTACK = 10;
    static constexpr int32_t FOCUS_MAGICAL_DEFENSE = 11;
    static constexpr int32_t FOCUS_BATTLE_POWER = 14;

    bool IsEnabledElement(ElementalType element) const { return m_EnabledElements.contains(element); }
    bool IsEnabledMountType(MountType type) const { return m_EnabledMountTypes.contains(type); }
    bool IsFocus(int32_t focus) const { return m_FocusType == focus; }
    int32_t FocusType() const { return m_FocusType; }

    /// Tells `OnValueChanged` only when the set changed.
    void SetElement(ElementalType element, bool enabled);
    void SetMountType(MountType type, bool enabled);
    /// Tells `OnFocusChanged` every time, the same focus too.
    void SetFocus(int32_t focus);

    /// Enables every value that the condition does not ignore, and takes its focus; tells nothing.
    void SetFromPartyRecommendorCondition(const PartyRecommendor::Condition& condition);
    /// Ignores every value not enabled, in the enumerations' order, with the focus.
    PartyRecommendor::Condition CreateRecommendCondition() const;

    Action<> OnValueChanged;
    Action<> OnFocusChanged;

private:
    std::set<ElementalType> m_EnabledElements{ElementalType::None, ElementalType::Fire, ElementalType::Wind,
                                              ElementalType::Thunder, ElementalType::Water};
    std::set<MountType> m_EnabledMountTypes{MountType::Strike, MountType::Power, MountType::Wide,
                                            MountType::HeavyMagic};
    int32_t m_FocusType = FOCUS_BATTLE_POWER;
};

/// The recommendation settings' toggles, one for each element and mount type, written through to the setting, and
/// the focus buttons, exactly one of which is marked.
class RecommendationSettingViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<RecommendationSetting>& setting);
    void Refresh();
    void RefreshElements();
    void RefreshMountTypes();
    void RefreshFocusType();

    bool IsToggled(ElementalType element) { return ToggleOf(element).Get(); }
    bool IsToggled(MountType type) { return ToggleOf(type).Get(); }
    void Toggle(ElementalType element, bool on) { ToggleOf(element).Set(on); }
    void Toggle(MountType type, bool on) { ToggleOf(type).Set(on); }
    /// The marked focus button's value; 0 when none is.
    int32_t MarkedFocus() const;

    Action<> OnClickSubmit;
    Action<> OnClickCancel;

    VELK_EVENT(ClickPhysicalAttack) { Focus(RecommendationSetting::FOCUS_PHYSICAL_ATTACK); }
    VELK_EVENT(ClickPhysicalDefense) { Focus(RecommendationSetting::FOCUS_PHYSICAL_DEFENSE); }
    VELK_EVENT(ClickMagicalAttack) { Focus(RecommendationSetting::FOCUS_MAGICAL_ATTACK); }
    VELK_EVENT(ClickMagicalDefense) { Focus(RecommendationSetting::FOCUS_MAGICAL_DEFENSE); }
    VELK_EVENT(ClickBattlePower) { Focus(RecommendationSetting::FOCUS_BATTLE_POWER); }
    VELK_EVENT(ClickSubmit) { OnClickSubmit(); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }

private:
    VELK_REFLECT(RecommendationSettingViewModel);

    void Focus(int32_t focus);
    Property<bool>& ToggleOf(ElementalType element) { return m_Toggles.Of(element); }
    Property<bool>& ToggleOf(MountType type) { return m_Toggles.Of(type); }

    ElementMountTypeToggles m_Toggles{this};
    Property<bool> m_PhysicalAttack{this, "PhysicalAttack"};
    Property<bool> m_PhysicalDefense{this, "PhysicalDefense"};
    Property<bool> m_MagicalAttack{this, "MagicalAttack"};
    Property<bool> m_MagicalDefense{this, "MagicalDefense"};
    Property<bool> m_BattlePower{this, "BattlePower"};

    Ptr<RecommendationSetting> m_Setting;
};

} // namespace Velk
