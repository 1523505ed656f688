/*
 * Picks a row's icon from its binding path; the binders may deliver path and error flag in either
 * order.
 */
#include "app/input/keyconfig/RebindKeyIcon.h"

namespace Velk {

VELK_REGISTER(RebindKeyIcon) {
    VELK_FIELDS(m_Assets, m_ErrorAssets, m_Image);
}

VELK_REGISTER(RebindKeyIconBinder) {}

VELK_REGISTER(RebindKeyIconErrorBinder) {}

void RebindKeyIcon::Set(std::string path) {
    m_Path = std::move(path);
    const std::optional<std::string> key = InputKeyIconAsset::ConvertPathToKey(m_Path);
    if (!key)
        return;

    Ptr<Sprite> icon;
    // The first table that has the key wins.
    for (const Ptr<InputKeyIconAsset>& table : m_IsError ? m_ErrorAssets : m_Assets) {
        if (!icon)
            icon = table->Find(*key);
    }
    // Without an icon the image is hidden, so the previous key does not stay visible.
    m_Image->SetEnabled(icon != nullptr);
    m_Image->SetSprite(icon);
    if (icon)
        m_Image->SetNativeSize();
}

void RebindKeyIcon::SetError(bool isError) {
    m_IsError = isError;
    // The flag selects the tables, so the stored path is looked up again.
    Set(m_Path);
}

} // namespace Velk
