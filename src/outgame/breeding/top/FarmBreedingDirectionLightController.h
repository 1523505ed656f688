#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class IOutGamePostProcessProfileHandle;
class MapSetting;

/// The breeding stage's light and post-processing: while enabled it pushes its map setting over the field's, and it
/// takes back exactly the one it pushed.
class FarmBreedingDirectionLightController : public Component {
public:
    /// Whether the stage's setting is on.
    bool IsActive() const;
    const Handle<MapSetting>& DefaultMapSetting() const { return m_DefaultMapSetting; }
    void SetDefaultMapSetting(const Handle<MapSetting>& setting) { m_DefaultMapSetting = setting; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { Pop(); }
    void WhenDestroyed() override { Pop(); }

private:
    VELK_REFLECT(FarmBreedingDirectionLightController);

    void Pop();

    Handle<MapSetting> m_DefaultMapSetting;
    Ptr<IOutGamePostProcessProfileHandle> m_PostProcessProfileHandle;
};

} // namespace Velk
