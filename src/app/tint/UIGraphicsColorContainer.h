#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Velk {

/// Tints all the graphics on and under its object, and takes the tints off again by their keys.
class UIGraphicsColorContainer : public Component {
public:
    /// The tint's alpha darkens; the origin's stays.
    static Color GetMultiplyColor(const Color& origin, const Color& multiply);
    static std::string CreateHash();

    bool IsInitialized() const { return !m_Graphics.empty(); }
    /// Collects the active graphics, unless it has some. Happens by itself when the component is created.
    void Setup();
    /// Takes the graphics' present colours as the ones to return to.
    void SetupPrevColor();

    /// Returns the tint's key, which is empty if there is nothing to tint.
    std::string SetMultiplyColors(const Color& color);
    /// The newest of the remaining tints shows.
    void RemoveColor(const std::string& key);
    void ResetColor();

protected:
    void WhenCreated() override { Setup(); }

private:
    VELK_REFLECT(UIGraphicsColorContainer);

    struct ColorInfo {
        std::string Key;
        Color MultiplyColor;
    };

    void ApplyTint(const Color& tint);
    void RestoreColors();

    /// Whether a tint replaces the colours or multiplies them.
    bool m_IsColorOverrideMode = true;
    std::vector<Handle<Graphic>> m_Graphics;
    std::vector<Color> m_PrevColors;

    /// Oldest first.
    std::vector<ColorInfo> m_Tints;
};

/// A tint chosen in the layout, for the container beside it.
class UIGraphicsMultiplyColor : public Component {
public:
    /// Each call places one more tint.
    void Apply() { Container().SetMultiplyColors(m_MultiplyColor); }
    void SetColor(const Color& color);
    void ResetColor() { Container().ResetColor(); }

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIGraphicsMultiplyColor);

    UIGraphicsColorContainer& Container();

    Color m_MultiplyColor = Color::White();
    bool m_ApplyOnAwake = false;

    Handle<UIGraphicsColorContainer> m_Container;
};

} // namespace Velk
