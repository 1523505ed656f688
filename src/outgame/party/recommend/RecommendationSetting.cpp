/*
 * Holds the choice of elements, mount types and focus for a party recommendation, and keeps the
 * popup's toggles and focus buttons in step with it. A toggle writes straight into the setting,
 * while a focus button goes through SetFocus, whose OnFocusChanged brings the marks up to date.
 * Conditions are translated both ways: a condition lists what is ignored, the setting what is
 * enabled. Loading a condition raises no event, so a view model already set up needs Refresh
 * afterwards.
 */
#include "outgame/party/recommend/RecommendationSetting.h"

namespace Velk {
namespace {

constexpr ElementalType ELEMENTS[] = {ElementalType::None,    ElementalType::Fire,  ElementalType::Wind,
                                      ElementalType::Thunder, ElementalType::Water, ElementalType::Light,
                                      ElementalType::Dark};
constexpr MountType MOUNT_TYPES[] = {MountType::None, MountType::Strike,     MountType::Power,
                                     MountType::Wide, MountType::HeavyMagic, MountType::RapidMagic};
/// The mount types that have a toggle: None keeps what the setting was given.
constexpr auto& TOGGLED_MOUNT_TYPES = ElementMountTypeToggles::MOUNT_TYPES;
// RefreshFocusType and MarkedFocus pair these by position with their own lists of marks, so the
// three must keep one order.
constexpr int32_t FOCUSES[] = {RecommendationSetting::FOCUS_PHYSICAL_ATTACK,
                               RecommendationSetting::FOCUS_PHYSICAL_DEFENSE,
                               RecommendationSetting::FOCUS_MAGICAL_ATTACK,
                               RecommendationSetting::FOCUS_MAGICAL_DEFENSE, RecommendationSetting::FOCUS_BATTLE_POWER};

// Tells whether the set changed: enabling Fire twice gives true, then false, and disabling an
// absent value gives false. Writing back a value already held therefore raises no event.
template <class T>
bool Change(std::set<T>& set, T value, bool enabled) {
    return enabled ? set.insert(value).second : set.erase(value) > 0;
}

} // namespace

void RecommendationSetting::SetElement(ElementalType element, bool enabled) {
    if (Change(m_EnabledElements, element, enabled))
        OnValueChanged();
}

void RecommendationSetting::SetMountType(MountType type, bool enabled) {
    if (Change(m_EnabledMountTypes, type, enabled))
        OnValueChanged();
}

void RecommendationSetting::SetFocus(int32_t focus) {
    m_FocusType = focus;
    OnFocusChanged();
}

// Values outside the two tables are passed over, so an unknown entry in the ignore lists is lost
// when a condition is created again. Empty lists enable everything in the tables, MountType::None
// included.
void RecommendationSetting::SetFromPartyRecommendorCondition(const PartyRecommendor::Condition& condition) {
    m_EnabledElements.clear();
    for (const ElementalType element : ELEMENTS)
        if (std::ranges::find(condition.ignoreElements, element) == condition.ignoreElements.end())
            m_EnabledElements.insert(element);
    m_EnabledMountTypes.clear();
    for (const MountType type : MOUNT_TYPES)
        if (std::ranges::find(condition.ignoreJobs, type) == condition.ignoreJobs.end())
            m_EnabledMountTypes.insert(type);
    m_FocusType = condition.focusType;
}

// A new setting yields ignoreElements {Light, Dark}, ignoreJobs {None, RapidMagic} and focusType
// 14: None is not among the default mount types and is listed like the rest.
PartyRecommendor::Condition RecommendationSetting::CreateRecommendCondition() const {
    PartyRecommendor::Condition condition;
    for (const ElementalType element : ELEMENTS)
        if (!IsEnabledElement(element))
            condition.ignoreElements.push_back(element);
    for (const MountType type : MOUNT_TYPES)
        if (!IsEnabledMountType(type))
            condition.ignoreJobs.push_back(type);
    condition.focusType = m_FocusType;
    return condition;
}

VELK_REGISTER(RecommendationSettingViewModel) {}

void RecommendationSettingViewModel::Setup(const Ptr<RecommendationSetting>& setting) {
    m_Setting = setting;
    // The toggles take the setting's values before they are observed, so this first filling writes
    // nothing back.
    Refresh();
    for (const ElementalType element : ELEMENTS)
        ToggleOf(element).Observe(this, [setting, element](bool on) { setting->SetElement(element, on); });
    for (const MountType type : TOGGLED_MOUNT_TYPES)
        ToggleOf(type).Observe(this, [setting, type](bool on) { setting->SetMountType(type, on); });
    ModelBind(
        setting,
        [this](const Ptr<RecommendationSetting>& bound) {
            bound->OnFocusChanged.Add(this, &RecommendationSettingViewModel::RefreshFocusType);
        },
        [this](const Ptr<RecommendationSetting>& bound) {
            bound->OnFocusChanged.Remove(this, &RecommendationSettingViewModel::RefreshFocusType);
        });
}

void RecommendationSettingViewModel::Refresh() {
    RefreshElements();
    RefreshMountTypes();
    RefreshFocusType();
}

void RecommendationSettingViewModel::RefreshElements() {
    for (const ElementalType element : ELEMENTS)
        ToggleOf(element).Set(m_Setting && m_Setting->IsEnabledElement(element));
}

void RecommendationSettingViewModel::RefreshMountTypes() {
    for (const MountType type : TOGGLED_MOUNT_TYPES)
        ToggleOf(type).Set(m_Setting && m_Setting->IsEnabledMountType(type));
}

// A focus outside FOCUSES, such as 9, clears all five marks, and MarkedFocus then gives 0; so does
// a missing setting.
void RecommendationSettingViewModel::RefreshFocusType() {
    Property<bool>* marks[] = {&m_PhysicalAttack, &m_PhysicalDefense, &m_MagicalAttack, &m_MagicalDefense,
                               &m_BattlePower};
    for (size_t i = 0; i < std::size(FOCUSES); ++i)
        marks[i]->Set(m_Setting && m_Setting->IsFocus(FOCUSES[i]));
}

int32_t RecommendationSettingViewModel::MarkedFocus() const {
    const Property<bool>* marks[] = {&m_PhysicalAttack, &m_PhysicalDefense, &m_MagicalAttack, &m_MagicalDefense,
                                     &m_BattlePower};
    for (size_t i = 0; i < std::size(FOCUSES); ++i)
        if (marks[i]->Get())
            return FOCUSES[i];
    return 0;
}

// Leaves the marks alone: they follow from OnFocusChanged, which keeps the setting the one source
// of the focus.
void RecommendationSettingViewModel::Focus(int32_t focus) {
    if (m_Setting)
        m_Setting->SetFocus(focus);
}

} // namespace Velk
