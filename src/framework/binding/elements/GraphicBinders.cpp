/*
 * Applies bound sprites, textures, indices, percentages and flags to the graphic components of the
 * interface. Most binders look their component up in OnAwake and change it in OnValueChanged or
 * OnFlagChanged. The image binders that can lack a picture disable the component rather than clear
 * it, so the last picture stays assigned while hidden.
 */
#include "framework/binding/elements/GraphicBinders.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/logging/Log.h"

namespace Nivora::DataBinding {

VELK_REGISTER(ImageBinder) {
    VELK_FIELDS(isExecuteSetNativeSize);
}

void ImageBinder::OnAwake() {
    _image = GetComponent<Image>();
    // Keeps the image hidden until a first value arrives; OnValueChanged then decides whether it
    // is enabled.
    if (RawValue().IsNone())
        _image->SetEnabled(false);
}

void ImageBinder::OnValueChanged(const Ptr<Sprite>& sprite) {
    _image->SetEnabled(sprite != nullptr);
    if (!sprite)
        return;
    _image->SetSprite(sprite);
    // Has to follow SetSprite, since the native size is taken from the sprite now assigned.
    if (isExecuteSetNativeSize)
        _image->SetNativeSize();
}

VELK_REGISTER(RawImageBinder) {}

void RawImageBinder::OnAwake() {
    _image = GetComponent<RawImage>();
    if (RawValue().IsNone())
        _image->SetEnabled(false);
}

void RawImageBinder::OnValueChanged(const Ptr<Texture>& texture) {
    _image->SetEnabled(texture != nullptr);
    if (texture)
        _image->SetTexture(texture);
}

VELK_REGISTER(ActiveImageBinder) {
    VELK_FIELDS(_target, _activeSprite, _inactiveSprite, isSetNativeSize);
}

void ActiveImageBinder::OnValueChanged(const bool& value) {
    // The target is not looked up here, so it must come from the layout or HandleComponent before
    // the first value. The chosen sprite is passed on even if null, and the image's enabled state
    // is left alone.
    _target->SetSprite(value ? _activeSprite : _inactiveSprite);
    if (isSetNativeSize)
        _target->SetNativeSize();
}

VELK_REGISTER(SpriteSelectBinder) {
    VELK_FIELDS(_offsetIndex, sprites);
}

void SpriteSelectBinder::OnAwake() {
    _image = GetComponent<Image>();
    if (RawValue().IsNone())
        _image->SetEnabled(false);
}

void SpriteSelectBinder::OnValueChanged(const int& value) {
    // Added in 64 bits so that a large value plus the offset cannot overflow an int. With an
    // offset of -1, value 1 picks sprites[0], and value 0 gives -1, which disables the image.
    const std::int64_t index = std::int64_t(value) + _offsetIndex;
    const bool exists = index >= 0 && index < std::ssize(sprites);
    _image->SetEnabled(exists);
    if (exists)
        _image->SetSprite(sprites[index]);
}

VELK_REGISTER(IntFlipAmountBinder) {}

void IntFlipAmountBinder::OnValueChanged(const int& value) {
    // The cast comes before the division, as 75 / 100 in whole numbers would be 0 instead of 0.75.
    if (const Handle<Image> image = GetComponent<Image>())
        image->SetFillAmount(static_cast<float>(value) / 100);
    else
        VELK_LOG_WITH(Error, BinderLog(), this, "Imageコンポーネントがありません。 name={0}", GetSceneObject()->Name());
}

VELK_REGISTER(GraphicColorBinder) {}

VELK_REGISTER(ColorIntBinder) {
    VELK_FIELDS(m_activeColor, m_inActiveColor);
}

void ColorIntBinder::OnFlagChanged(bool holds) {
    // Both colours default to white, so a layout that sets neither sees no difference between the
    // states.
    if (m_graphic)
        m_graphic->SetColor(holds ? m_activeColor : m_inActiveColor);
}

VELK_REGISTER(GraphicColorFlagBinder) {
    VELK_FIELDS(m_onColor, m_offColor);
}

void GraphicColorFlagBinder::OnFlagChanged(bool isOn) {
    if (m_graphic)
        m_graphic->SetColor(isOn ? m_onColor : m_offColor);
}

VELK_REGISTER(GraphicRaycastBinder) {}

} // namespace Nivora::DataBinding
