/*
 * Turns the style's settings into a scaled skin and the rectangle left for a debug screen. GetSkin
 * drives everything: when the screen size or a setting has changed, it lays out the area first,
 * then derives the font size from it and rebuilds the cached skin. The rectangle and padding
 * corner are by-products of that call, so they hold defaults until it has run once.
 */
#include "framework/debuggui/DebugStyle.h"

#include "engine/window/Screen.h"

namespace Nivora::Debugs {

namespace {

/// The largest rectangle of an aspect, centred in an area.
Rect FitAspect(Rect area, Vector2 aspect) {
    Vector2 size = area.Size();
    // An area wider than the aspect keeps its height, a narrower one its width. For 9:16 in 1000 x
    // 1000, the width becomes 562.5 and the left edge moves in by 218.75.
    if (size.x / size.y >= aspect.x / aspect.y)
        size.x = aspect.x * size.y / aspect.y;
    else
        size.y = size.x / aspect.x * aspect.y;
    return {area.Position() + (area.Size() - size) / 2, size};
}

} // namespace

VELK_REGISTER(DebugStyle) {
    VELK_FIELDS(m_Skin, m_BaseScreenHeight, m_BaseFontSize, m_FixedAspectRatio, m_AspectRatio, m_VerticalPadding,
                m_HorizontalPadding, m_ShowOpenButton, m_ShowCloseButton);
}

Ptr<GuiSkin> DebugStyle::GetSkin() {
    if (m_CachedSkin && !m_UpdateSkin && m_ScreenWidth == Screen::Width() && m_ScreenHeight == Screen::Height())
        return m_CachedSkin;
    m_UpdateSkin = false;
    m_ScreenWidth = Screen::Width();
    m_ScreenHeight = Screen::Height();
    LayOut();

    // The longer side is used, so turning the screen keeps the text size. With the defaults, a
    // longer side of 1708 gives 13 * 1708 / 854 = 26.
    const float longerSide = std::max(m_ScreenRect.width, m_ScreenRect.height);
    const int fontSize = Math::TruncateToInt(m_BaseFontSize * longerSide / m_BaseScreenHeight);
    // Styles are changed on a clone, which leaves the source skin's font sizes as they were.
    m_CachedSkin = m_Skin->Clone();
    m_CachedSkin->ForEachStyle([fontSize](GuiStyle& style) { InitStyle(style, fontSize); });
    return m_CachedSkin;
}

Rect DebugStyle::GetSafeArea() {
    return Screen::SafeArea();
}

void DebugStyle::LayOut() {
    const float scale = static_cast<float>(m_ScreenHeight) / m_BaseScreenHeight;
    const Rect safeArea = GetSafeArea();
    // In both padding vectors x is the near edge (left or top) and y the far one (right or
    // bottom).
    const Vector2 leftTop = Vector2(m_HorizontalPadding.x, m_VerticalPadding.x) * scale;
    const Vector2 rightBottom = Vector2(m_HorizontalPadding.y, m_VerticalPadding.y) * scale;
    m_PaddingLeftTop = safeArea.Position() + leftTop;
    const Rect padded(m_PaddingLeftTop, safeArea.Size() - leftTop - rightBottom);
    m_ScreenRect = m_FixedAspectRatio ? FitAspect(padded, m_AspectRatio) : padded;
}

void DebugGUIUtil::AddRectOffset(GuiOffset& offset, int left, int right, int top, int bottom) {
    offset = {offset.left + left, offset.right + right, offset.top + top, offset.bottom + bottom};
}

} // namespace Nivora::Debugs
