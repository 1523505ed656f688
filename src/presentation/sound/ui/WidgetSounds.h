#pragma once

#include "engine/scene/Component.h"
#include "presentation/sound/SoundIds.h"

namespace Velk {

class IUIToggle;
class LongTapRepeatEventHandler;

/// Sounds a toggle's state: at every change if it is registered for them, and whenever its button reports a click.
class UIToggleSE : public Component {
public:
    void OnClickToggleButton();
    void OnToggle(bool isOn);

    int32_t OnSeId = SE_ID::SELECTABLE_SWITCH_ON_FROM_OFF;
    int32_t OffSeId = SE_ID::SELECTABLE_SWITCH_OFF_FROM_ON;

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIToggleSE);

    Handle<IUIToggle> m_ToggleObject;
    bool m_RegisterToggleEvent = false;
};

/// Sounds each repeat of a long press.
class LongTapRepeatSE : public Component {
public:
    void Register(const Handle<LongTapRepeatEventHandler>& target);
    void Remove(const Handle<LongTapRepeatEventHandler>& target);
    void OnEvent();

protected:
    void WhenEnabled() override { Register(m_Handler); }
    void WhenDisabled() override { Remove(m_Handler); }

private:
    VELK_REFLECT(LongTapRepeatSE);

    Handle<LongTapRepeatEventHandler> m_Handler;
    int32_t m_SEId = 0;
};

/// Plays one sound for the animation event "OnAnimationEvent".
class UIAnimationEventSE : public Component {
public:
    void OnAnimationEvent();

private:
    VELK_REFLECT(UIAnimationEventSE);

    int32_t m_SeId = -1;
};

} // namespace Velk
