#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Velk {

class BreedingAssetData;

/// The friend breeding window, which keeps the breeding direction's data loaded for as long as it stands.
class UIFriendBreeding : public UIWindowBase {
public:
    /// Loads the direction's data into the window's own resources; a failed load leaves it without.
    Routine Init() override;
    /// None until it has loaded, and after a failed load.
    const Ptr<BreedingAssetData>& AssetData() const { return m_AssetData; }

private:
    VELK_REFLECT(UIFriendBreeding);

    Ptr<BreedingAssetData> m_AssetData;
};

} // namespace Velk
