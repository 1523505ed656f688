#include "assets/ui/RawImageBinders.h"

#include "engine/render/Texture.h"

namespace Velk {

VELK_REGISTER(RawImageAssetBinder) {
    VELK_FIELDS(m_StandIn);
}
VELK_REGISTER(RawImageTextureBinder) {}
VELK_REGISTER(AssetPathBoolConverter) {}

void RawImageAssetBinder::OnValueChanged(const AssetPath::AssetPathData& path) {
    m_Image->SetEnabled(false);
    ShowStandIn(true);
    if (path.AssetBundleName.empty() || path.AssetName.empty() || !ResourceManager::IsValid()) {
        m_Loader.Cancel();
        m_Image->SetTexture(nullptr);
    } else {
        m_Loader.Load(path)->ObserveSuccess(this, &RawImageAssetBinder::Show);
    }
}

void RawImageAssetBinder::Show(const Ptr<Texture>& texture) {
    if (m_Image && texture) {
        m_Image->SetTexture(texture);
        m_Image->SetEnabled(true);
        ShowStandIn(false);
    }
}

void RawImageAssetBinder::ShowStandIn(bool show) {
    if (m_StandIn)
        m_StandIn->SetEnabled(show);
}

} // namespace Velk
