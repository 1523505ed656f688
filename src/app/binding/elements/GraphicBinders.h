#pragma once

#include "app/binding/elements/ElementBinder.h"
#include "engine/core/time/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

class VelkStandardMaterialColorBinder : public ElementBinder<Color, Renderer> {
    void OnValueChanged(const Color& color) override { Element()->GetMaterial()->SetColor("_MainColor", color); }
};

class CanvasCameraBinder : public ElementBinder<Handle<Camera>, Canvas> {
    void OnValueChanged(const Handle<Camera>& camera) override { Element()->SetWorldCamera(camera); }
};

class CanvasGroupAlphaBinder : public ElementBinder<bool, CanvasGroup> {
public:
    bool Inverse() const { return _inverse; }
    void SetInverse(bool inverse) { _inverse = inverse; }

private:
    VELK_REFLECT(CanvasGroupAlphaBinder);
    void OnValueChanged(const bool& value) override;

    bool _inverse = false;
};

/// Switches a group's interaction, its catching of rays and, unless told otherwise, its visibility.
class CanvasGroupSwitchBinder : public ElementBinder<bool, CanvasGroup> {
public:
    bool Inverse() const { return _inverse; }
    void SetInverse(bool inverse) { _inverse = inverse; }

private:
    VELK_REFLECT(CanvasGroupSwitchBinder);
    void OnValueChanged(const bool& value) override;

    bool _inverse = false;
    bool m_IsChangeAlpha = true;
};

class ColorBoolBinder : public ElementBinder<bool, Graphic> {
    VELK_REFLECT(ColorBoolBinder);
    void OnValueChanged(const bool& value) override;

    Color m_activeColor = Color::White();
    Color m_inActiveColor = Color::White();
    bool m_inverse = false;
};

/// White for an index outside its colours.
class ColorsIntBinder : public ElementBinder<int, Graphic> {
    VELK_REFLECT(ColorsIntBinder);
    void OnValueChanged(const int& index) override;

    std::vector<Color> m_Colors;
};

/// For the login time of a friend: "3 hours ago".
class ElapsedLoginTimeBinder : public ElementBinder<DateTime, Text> {
    void OnValueChanged(const DateTime& time) override;
};

/// Every label breaks its lines by the Japanese rules, so this only sets the text.
class LineBreakRuleBinder : public ElementBinder<std::string, Text> {
    void OnValueChanged(const std::string& text) override { Element()->SetText(text); }
};

/// Its object is active only while there is a sprite.
class ImageActivateBinder : public ElementBinder<Ptr<Sprite>, Image> {
    VELK_REFLECT(ImageActivateBinder);
    void OnAwake() override;
    void OnValueChanged(const Ptr<Sprite>& sprite) override;

    bool isExecuteSetNativeSize = false;
};

class ImageFillAmountBinder : public ElementBinder<float, Image> {
    void OnValueChanged(const float& amount) override { Element()->SetFillAmount(amount); }
};

class ImageMaskableBinder : public ElementBinder<bool, Image> {
    VELK_REFLECT(ImageMaskableBinder);
    void OnValueChanged(const bool& value) override { Element()->SetMaskable(value != m_Inverse); }

    bool m_Inverse = false;
};

/// A graphic that draws with the shared default material gets a copy of its own first, so that the keyword does not
/// reach every other graphic.
class UIGraphicMaterialKeywordEnableBinder : public ElementBinder<bool, Graphic> {
    VELK_REFLECT(UIGraphicMaterialKeywordEnableBinder);
    void OnValueChanged(const bool& value) override;

    std::string m_ShaderKeyword;
    bool m_Inverse = false;
};

class UIOutlineColorBinder : public ElementBinder<Color, Shadow> {
    void OnValueChanged(const Color& color) override { Element()->SetEffectColor(color); }
};

} // namespace Velk
