#pragma once

#include "engine/ui/widgets/Button.h"

namespace Velk {

/// A button that also reports its press, its release and a long tap. The click still follows a long tap.
class UIExtendedButton : public Button {
public:
    VELK_MEMBER_ENUM(LongTapTimeType, Normal = 0, Short = 1);
    using ButtonEvent = StoredEvent<>;

    /// In unscaled seconds.
    static constexpr float LONG_TAP_TIME = 0.5f;
    static constexpr float LONG_TAP_TIME_SHORT = 0.2f;

    void InvokeLongTap() { onLongTap(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    ButtonEvent onLongTap;
    ButtonEvent onPointerDown;
    ButtonEvent onPointerUp;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    VELK_REFLECT(UIExtendedButton);
    Routine AwaitLongTap();

    LongTapTimeType m_LongTapTimeType = LongTapTimeType::Normal;
    float m_LongTapTime = LONG_TAP_TIME;
    RoutineHandle m_LongTapRoutine;
};

/// Does nothing; layouts may carry it.
class ExtendedButtonCommand : public Component {};

/// Tells the gamepad's cursor that this clickable object is not a button to hover over.
class UIDummyButton : public Component {
public:
    /// When set, the object counts as a button after all.
    bool IsMoveCursorNormalSpeed() const { return m_IsMoveCursorNormalSpeed; }

private:
    VELK_REFLECT(UIDummyButton);

    bool m_IsMoveCursorNormalSpeed = false;
};

} // namespace Velk
