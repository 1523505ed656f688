#pragma once

#include "assets/resources/ResourceLoader.h"
#include "engine/ui/graphics/Image.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/converters/Converter.h"

namespace Velk {

/// Shows the texture at an asset path, and nothing while it loads, when the path is empty or where no resource manager
/// runs. A stand-in graphic, where the layout names one, shows in the picture's place whenever the picture shows
/// nothing, and hides under a picture that shows, so that a picture faded with its parent never shows it through.
class RawImageAssetBinder final : public DataBinding::Binder<AssetPath::AssetPathData> {
private:
    VELK_REFLECT(RawImageAssetBinder);
    using Binder::OnValueChanged;
    void OnAwake() override { m_Image = GetComponent<RawImage>(); }
    void OnValueChanged(const AssetPath::AssetPathData& path) override;
    void Show(const Ptr<Texture>& texture);
    void ShowStandIn(bool show);

    Handle<Graphic> m_StandIn;
    Handle<RawImage> m_Image;
    ResourceHolderLoader<Texture> m_Loader;
};

class RawImageTextureBinder final : public DataBinding::Binder<Ptr<Texture>> {
private:
    using Binder::OnValueChanged;
    void OnAwake() override { m_RawImage = GetComponent<RawImage>(); }
    void OnValueChanged(const Ptr<Texture>& texture) override { m_RawImage->SetTexture(texture); }

    Handle<RawImage> m_RawImage;
};

/// Whether an asset path names an asset: for a picture that may be absent, whose node then makes no room for it.
class AssetPathBoolConverter final : public DataBinding::Converter<AssetPath::AssetPathData, bool> {
private:
    bool ConvertFromValue(const Ptr<DataBinding::IContext>&, const AssetPath::AssetPathData& path) override {
        return !path.AssetBundleName.empty() && !path.AssetName.empty();
    }
};

} // namespace Velk
