/*
 * A scene component with publicly writable settings; its style is handed out by reference, so
 * setters called through it act on the style kept here.
 */
#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "framework/debuggui/DebugStyle.h"

namespace Nivora::Debugs {

/// The settings of a debug screen.
class DebugGameScreen : public Component {
public:
    DebugStyle& Style() { return m_Style; }

    DebugStyle m_Style;
    float m_GridWidthScale = 0.1f;
    float m_GridHeightScale = 0.05f;
    bool m_SyncButtonOffsetWithPadding = false;
    bool m_IsDisplay = true;
    Action<bool> onChangeStatus;
};

} // namespace Nivora::Debugs
