#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/gui/GuiSkin.h"
#include "engine/math/Rect.h"

namespace Nivora::Debugs {

/// Scales a GUI skin to the screen and works out the area that a debug screen may use. Sizes are given at the base
/// screen height.
class DebugStyle {
public:
    static constexpr float DEFAULT_BASE_SCREEN_HEIGHT = 854;
    static constexpr float DEFAULT_BASE_FONT_SIZE = 13;

    explicit DebugStyle(Ptr<GuiSkin> skin = {}) : m_Skin(std::move(skin)) {}

    /// The same copy until the screen size or a setting changes. Throws without a skin to copy.
    Ptr<GuiSkin> GetSkin();
    /// As of the last GetSkin.
    Rect GetScreenRect() const { return m_ScreenRect; }
    Vector2 GetPaddingLeftTop() const { return m_PaddingLeftTop; }
    static Rect GetSafeArea();
    static void InitStyle(GuiStyle& style, int fontSize) { style.fontSize = fontSize; }

    float BaseScreenHeight() const { return m_BaseScreenHeight; }
    void SetBaseScreenHeight(float height) { Change(m_BaseScreenHeight, height); }
    float BaseFontSize() const { return m_BaseFontSize; }
    void SetBaseFontSize(float size) { Change(m_BaseFontSize, size); }
    bool FixedAspectRatio() const { return m_FixedAspectRatio; }
    void SetFixedAspectRatio(bool fixed) { Change(m_FixedAspectRatio, fixed); }
    Vector2 AspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(Vector2 widthAndHeight) { Change(m_AspectRatio, widthAndHeight); }
    Vector2 VerticalPadding() const { return m_VerticalPadding; }
    void SetVerticalPadding(Vector2 topAndBottom) { Change(m_VerticalPadding, topAndBottom); }
    Vector2 HorizontalPadding() const { return m_HorizontalPadding; }
    void SetHorizontalPadding(Vector2 leftAndRight) { Change(m_HorizontalPadding, leftAndRight); }
    bool ShowOpenButton() const { return m_ShowOpenButton; }
    void SetShowOpenButton(bool show) { m_ShowOpenButton = show; }
    bool ShowCloseButton() const { return m_ShowCloseButton; }
    void SetShowCloseButton(bool show) { m_ShowCloseButton = show; }

private:
    VELK_REFLECT(DebugStyle);

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        m_UpdateSkin = true;
    }

    void LayOut();

    Ptr<GuiSkin> m_Skin;
    float m_BaseScreenHeight = DEFAULT_BASE_SCREEN_HEIGHT;
    float m_BaseFontSize = DEFAULT_BASE_FONT_SIZE;
    bool m_FixedAspectRatio = false;
    Vector2 m_AspectRatio{9, 16};
    Vector2 m_VerticalPadding;
    Vector2 m_HorizontalPadding;
    bool m_ShowOpenButton = true;
    bool m_ShowCloseButton = true;

    Ptr<GuiSkin> m_CachedSkin;
    int m_ScreenWidth = -1;
    int m_ScreenHeight = 0;
    bool m_UpdateSkin = true;
    Rect m_ScreenRect;
    Vector2 m_PaddingLeftTop;
};

namespace DebugGUIUtil {

void AddRectOffset(GuiOffset& offset, int left, int right, int top, int bottom);

} // namespace DebugGUIUtil

} // namespace Nivora::Debugs
