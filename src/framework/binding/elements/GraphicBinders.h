#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/binding/elements/BinderSettings.h"

namespace Nivora::DataBinding {

/// Shows a sprite; without one the image is disabled.
class ImageBinder final : public Binder<Ptr<Sprite>> {
private:
    VELK_REFLECT(ImageBinder);

    void OnAwake() override;
    void OnValueChanged(const Ptr<Sprite>& sprite) override;

    bool isExecuteSetNativeSize = false;
    Handle<Image> _image;
};

/// Shows a texture; without one the image is disabled.
class RawImageBinder final : public Binder<Ptr<Texture>> {
private:
    void OnAwake() override;
    void OnValueChanged(const Ptr<Texture>& texture) override;

    Handle<RawImage> _image;
};

/// Gives the target image one of two sprites.
class ActiveImageBinder final : public Binder<bool>, public IComponentBindingMenuHandler {
public:
    const Ptr<Sprite>& ActiveSprite() const { return _activeSprite; }
    void SetActiveSprite(Ptr<Sprite> sprite) { _activeSprite = std::move(sprite); }
    const Ptr<Sprite>& InactiveSprite() const { return _inactiveSprite; }
    void SetInactiveSprite(Ptr<Sprite> sprite) { _inactiveSprite = std::move(sprite); }
    void HandleComponent(const Handle<Component>& component) override { _target = component.As<Image>(); }

private:
    VELK_REFLECT(ActiveImageBinder);

    void OnValueChanged(const bool& value) override;

    Handle<Image> _target;
    Ptr<Sprite> _activeSprite;
    Ptr<Sprite> _inactiveSprite;
    bool isSetNativeSize = false;
};

/// Shows the sprite at the value's index; outside the list the image is disabled.
class SpriteSelectBinder final : public Binder<int> {
private:
    VELK_REFLECT(SpriteSelectBinder);

    void OnAwake() override;
    void OnValueChanged(const int& value) override;

    int _offsetIndex = 0;
    std::vector<Ptr<Sprite>> sprites;
    Handle<Image> _image;
};

/// Fills its image by a percentage.
class IntFlipAmountBinder final : public Binder<int> {
private:
    void OnValueChanged(const int& value) override;
};

class GraphicColorBinder final : public Binder<Color> {
private:
    void OnAwake() override { _target = GetComponent<Graphic>(); }
    void OnValueChanged(const Color& color) override { _target->SetColor(color); }

    Handle<Graphic> _target;
};

class ColorIntBinder final : public ComparingBinder {
private:
    VELK_REFLECT(ColorIntBinder);

    void OnAwake() override { m_graphic = GetComponent<Graphic>(); }
    void OnFlagChanged(bool holds) override;

    Color m_activeColor = Color::White();
    Color m_inActiveColor = Color::White();
    Handle<Graphic> m_graphic;
};

/// Its graphic's colour by a flag: `onColor` while it holds, `offColor` otherwise, such as a picture shown as a dark
/// silhouette.
class GraphicColorFlagBinder final : public FlagBinder {
private:
    VELK_REFLECT(GraphicColorFlagBinder);

    void OnAwake() override { m_graphic = GetComponent<Graphic>(); }
    void OnFlagChanged(bool isOn) override;

    Color m_onColor = Color::White();
    Color m_offColor = Color::White();
    Handle<Graphic> m_graphic;
};

/// Whether its graphic catches taps.
class GraphicRaycastBinder final : public FlagBinder {
private:
    void OnAwake() override { _target = GetComponent<Graphic>(); }
    void OnFlagChanged(bool isOn) override { _target->SetRaycastTarget(isOn); }

    Handle<Graphic> _target;
};

} // namespace Nivora::DataBinding
