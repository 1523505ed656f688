/*
 * Connects a tabbed settings window to a settings record through a controller. The window passes
 * the record to its panels and shows one of them at a time, and the graphics and battle panels
 * turn clicks and slides into actions. The controller hears those actions once SetUI has
 * subscribed it, until ReleaseUI is called. A graphics choice updates the record and the graphics
 * manager at once, but is only handed over for storing by Save.
 */
#include "outgame/settings/panels/OptionPanels.h"

#include "app/shell/GameManager.h"
#include "app/widgets/buttons/UISelectableButton.h"
#include "app/widgets/toggles/TabGroups.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIOptionBase) {
    VELK_METHODS(OnReturnToInitialState);
}
VELK_REGISTER(UIOptionSound) {}
VELK_REGISTER(UIOptionNotification) {}
VELK_REGISTER(UIOptionSystem) {}

VELK_REGISTER(UIOptionGraphic::DrawingQualityUI) {
    VELK_FIELDS(quality, button);
}
VELK_REGISTER(UIOptionGraphic) {
    VELK_FIELDS(m_DrawingQualityUIs, m_Brightness);
    VELK_METHODS(OnSlideBrightness, SelectDrawingQuality, SetBrightness);
}

VELK_REGISTER(UIOptionBattle::VirtualStickCtrlUI) {
    VELK_FIELDS(Enabled, button);
}
VELK_REGISTER(UIOptionBattle::FreeCtrlCameraUI) {
    VELK_FIELDS(Enabled, button);
}
VELK_REGISTER(UIOptionBattle) {
    VELK_FIELDS(m_VirtualStickCtrlUIs, m_FreeCtrlCameraUIs);
    VELK_METHODS(SelectVirtualStickCtrl);
}

VELK_REGISTER(UIOption) {
    VELK_FIELDS(m_TabGroup, m_UIOptions);
    VELK_METHODS(OnClickTabSound, OnClickTabGraphic, OnClickTabBattle, OnClickTabNotification, OnClickTabSystem,
                 OnClickClose);
}

// The panels

void UIOptionGraphic::Setup(const OptionData& data) {
    // Each handler copies its entry's quality, because it runs long after the loop variable is
    // gone. A click only reports the quality; the highlight moves when the controller calls
    // SelectDrawingQuality in answer.
    for (const DrawingQualityUI& entry : m_DrawingQualityUIs)
        if (entry.button)
            entry.button->AddOnClick(
                {this, [this, quality = entry.quality] { onSelectGraphicDrawingQuality.Invoke(quality); }});
    SelectDrawingQuality(data.graphic.drawingQuality);
    SetBrightness(data.graphic.brightness);
}

// Every button is set, on or off, so the previous choice is cleared in the same pass. A quality
// without an entry leaves them all off.
void UIOptionGraphic::SelectDrawingQuality(VelkQuality quality) {
    for (const DrawingQualityUI& entry : m_DrawingQualityUIs)
        if (entry.button)
            entry.button->Set(entry.quality == quality);
}

void UIOptionGraphic::SetBrightness(float value) {
    if (m_Brightness)
        m_Brightness->SetValue(value);
}

void UIOptionGraphic::OnSlideBrightness() {
    SoundManager::PlaySEforUX(SE_ID::SLIDER);
    // The value is read from the slider itself, and 0 is reported when none is assigned.
    onSelectGraphicBrightness.Invoke(m_Brightness ? m_Brightness->GetValue() : 0.0f);
}

void UIOptionBattle::Setup(const OptionData& /*data*/) {
    for (const VirtualStickCtrlUI& entry : m_VirtualStickCtrlUIs)
        if (entry.button)
            entry.button->AddOnClick(
                {this, [this, enabled = entry.Enabled] { onSelectBattleVirtualStickCtrl.Invoke(enabled); }});
    for (const FreeCtrlCameraUI& entry : m_FreeCtrlCameraUIs)
        if (entry.button)
            entry.button->AddOnClick(
                {this, [this, enabled = entry.Enabled] { onSelectBattleFreeCtrlCamera.Invoke(enabled); }});
    // Highlights the "not enabled" choice directly, without raising the action.
    SelectVirtualStickCtrl(false);
}

void UIOptionBattle::SelectVirtualStickCtrl(bool enabled) {
    for (const VirtualStickCtrlUI& entry : m_VirtualStickCtrlUIs)
        if (entry.button)
            entry.button->Set(entry.Enabled == enabled);
}

// The window

void UIOption::Setup(const OptionData& data) {
    for (const Handle<UIOptionBase>& panel : m_UIOptions)
        if (panel)
            panel->Setup(data);
}

void UIOption::SelectTab(UIOptionBase::Types type, bool force) {
    // m_OptionType starts as Sound before any panel has been shown, so the first selection needs
    // force: an unforced request for Sound would return here with nothing activated.
    if (type == m_OptionType && !force)
        return;
    if (m_TabGroup)
        m_TabGroup->SelectTab(ToNumber(type));
    // Panels are matched by their own Type here, not by position, and the others are deactivated
    // in the same pass.
    for (const Handle<UIOptionBase>& panel : m_UIOptions)
        if (panel)
            panel->GetSceneObject()->SetActive(panel->Type() == type);
    m_OptionType = type;
}

Handle<UIOptionBase> UIOption::GetUIOption(UIOptionBase::Types type) const {
    // The category's number is the position, so the panels must be listed in Types order: Battle,
    // being 2, is the third entry.
    const auto index = static_cast<std::size_t>(ToNumber(type));
    return index < m_UIOptions.size() ? m_UIOptions[index] : nullptr;
}

const Handle<RectTransform>& UIOption::GetRectTransform() {
    // Looked up on first use and kept; a lookup that finds nothing is tried again on the next
    // call.
    if (!m_CachedRectTransform)
        m_CachedRectTransform = GetComponent<RectTransform>();
    return m_CachedRectTransform;
}

// The controller

template <class T>
Handle<T> OptionController::Panel(UIOptionBase::Types type) const {
    return m_UI ? m_UI->GetUIOption(type).As<T>() : nullptr;
}

void OptionController::SetUI(const Handle<UIOption>& ui) {
    m_UI = ui;
    if (!m_UI)
        return;
    // The panels are filled before the controller subscribes to them, so showing the stored values
    // cannot come back as a user's choice.
    m_UI->Setup(m_OptionData);
    SetDefaultCurrentTab();
    // The default tab is chosen right away and once more when the window starts.
    m_UI->onStartUI.Add(this, &OptionController::SetDefaultCurrentTab);
    m_UISound = Panel<UIOptionSound>(UIOptionBase::Types::Sound);
    m_UIGraphic = Panel<UIOptionGraphic>(UIOptionBase::Types::Graphic);
    m_UIBattle = Panel<UIOptionBattle>(UIOptionBase::Types::Battle);
    m_UINotification = Panel<UIOptionNotification>(UIOptionBase::Types::Notification);
    m_UISystem = Panel<UIOptionSystem>(UIOptionBase::Types::System);
    // A window may lack a panel; the handle is then null and its actions are skipped.
    if (m_UIBattle) {
        m_UIBattle->onReturnToInitialState.Add(this, &OptionController::InitializeBattleSetting);
        m_UIBattle->onSelectBattleVirtualStickCtrl.Add(this, &OptionController::OnSelectBattleVirtualStickCtrl);
    }
    if (m_UIGraphic) {
        m_UIGraphic->onReturnToInitialState.Add(this, &OptionController::InitializeGraphicSetting);
        m_UIGraphic->onSelectGraphicDrawingQuality.Add(this, &OptionController::OnSelectGraphicDrawingQuality);
        m_UIGraphic->onSelectGraphicBrightness.Add(this, &OptionController::OnSelectGraphicBrightness);
    }
}

// Mirrors the subscriptions made in SetUI, so an action added there needs its removal here. The
// handles themselves are kept.
void OptionController::ReleaseUI() {
    if (m_UI)
        m_UI->onStartUI.RemoveAll(this);
    if (m_UIBattle) {
        m_UIBattle->onReturnToInitialState.RemoveAll(this);
        m_UIBattle->onSelectBattleVirtualStickCtrl.RemoveAll(this);
    }
    if (m_UIGraphic) {
        m_UIGraphic->onReturnToInitialState.RemoveAll(this);
        m_UIGraphic->onSelectGraphicDrawingQuality.RemoveAll(this);
        m_UIGraphic->onSelectGraphicBrightness.RemoveAll(this);
    }
}

void OptionController::SetDefaultCurrentTab() {
    if (!m_UI)
        return;
    // Without a game manager this counts as not being in the prologue, which leads to the graphics
    // tab.
    const bool isPrologue = GameManager::IsValid() && GameManager::I()->IsPrologue();
    // Forced, so the panels are switched even if the window already records this tab as current.
    m_UI->SelectTab(isPrologue ? UIOptionBase::Types::Battle : UIOptionBase::Types::Graphic, true);
}

void OptionController::InitializeBattleSetting() {
    m_OptionData.InitializeBattle();
    // The panel keeps its own highlight, so it is set back separately from the record.
    if (m_UIBattle)
        m_UIBattle->SelectVirtualStickCtrl(false);
}

void OptionController::OnSelectBattleVirtualStickCtrl(bool enabled) {
    if (m_UIBattle)
        m_UIBattle->SelectVirtualStickCtrl(enabled);
}

// Resets three places that do not follow each other: the record, the live graphics settings and
// the controls on the panel. Leaving one out would make the screen, the picture and the saved
// values disagree.
void OptionController::InitializeGraphicSetting() {
    m_OptionData.graphic.drawingQuality = VelkQuality::High;
    m_OptionData.graphic.brightness = 0;
    if (GraphicsManager::IsValid()) {
        GraphicsManager::I()->UpdateSetting(VelkQuality::High);
        GraphicsManager::I()->SetBrightness(0);
    }
    if (m_UIGraphic) {
        m_UIGraphic->SelectDrawingQuality(VelkQuality::High);
        m_UIGraphic->SetBrightness(0);
    }
}

void OptionController::OnSelectGraphicDrawingQuality(VelkQuality quality) {
    // The record takes the choice even when there is no graphics manager to apply it to.
    m_OptionData.graphic.drawingQuality = quality;
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->UpdateSetting(quality);
    // Completes the click: the panel's handler only reported the quality, and this moves the
    // highlight to its button.
    if (m_UIGraphic)
        m_UIGraphic->SelectDrawingQuality(quality);
}

// The panel is not called back, since the slider already stands at the value it has just reported.
void OptionController::OnSelectGraphicBrightness(float value) {
    m_OptionData.graphic.brightness = value;
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->SetBrightness(value);
}

} // namespace Velk
