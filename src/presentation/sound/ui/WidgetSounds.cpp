/*
 * Turns three kinds of widget event into a sound effect: a toggle's change or click, a repeat of a
 * long press, and an animation event. LongTapRepeatSE listens only while enabled, adding its
 * listener to the handler and removing it again.
 */
#include "presentation/sound/ui/WidgetSounds.h"

#include "app/binding/LongTapRepeatEventHandler.h"
#include "app/widgets/toggles/IUIToggle.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIToggleSE) {
    VELK_FIELDS(m_ToggleObject, OnSeId, OffSeId, m_RegisterToggleEvent);
    VELK_METHODS(OnClickToggleButton, OnToggle);
}

void UIToggleSE::WhenCreated() {
    if (m_ToggleObject && m_RegisterToggleEvent)
        m_ToggleObject->AddOnToggle({this, &UIToggleSE::OnToggle});
}

void UIToggleSE::OnClickToggleButton() {
    // Sounds the state at the moment of the call, so the toggle must have switched before its
    // button reports the click.
    if (m_ToggleObject)
        OnToggle(m_ToggleObject->IsOn());
}

void UIToggleSE::OnToggle(bool isOn) {
    SoundManager::PlaySEforUX(isOn ? OnSeId : OffSeId);
}

VELK_REGISTER(LongTapRepeatSE) {
    VELK_FIELDS(m_Handler, m_SEId);
}

void LongTapRepeatSE::Register(const Handle<LongTapRepeatEventHandler>& target) {
    if (target)
        target->RepeatEvent.Add(this, &LongTapRepeatSE::OnEvent);
}

void LongTapRepeatSE::Remove(const Handle<LongTapRepeatEventHandler>& target) {
    if (target)
        target->RepeatEvent.Remove(this, &LongTapRepeatSE::OnEvent);
}

void LongTapRepeatSE::OnEvent() {
    SoundManager::PlaySEforUX(m_SEId);
}

VELK_REGISTER(UIAnimationEventSE) {
    VELK_FIELDS(m_SeId);
    VELK_METHODS(OnAnimationEvent);
}

void UIAnimationEventSE::OnAnimationEvent() {
    // A negative id, such as the default -1, means no sound; 0 is passed on.
    if (m_SeId >= 0)
        SoundManager::PlaySEforUX(m_SeId);
}

} // namespace Velk
