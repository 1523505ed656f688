#pragma once

#include "data/dungeons/DungeonEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Velk {

namespace AI {
class StaticRouteInfo;
class WayNode;
} // namespace AI

class DungeonPartAdditionalBehaviourBase;
class DungeonPartData;
class DungeonPartInstallData;
class DungeonTeleportPointObject;
class MapSettingFadeParam;
class MapSettingFader;
class MapStartPoint;

/// The fade parameters that a part has for one visual type.
struct DungeonPartFadeParam {
    DungeonVisualType m_Type = DungeonVisualType::Daytime;
    Handle<MapSettingFadeParam> m_FadeParam;
};

/// A neighbour's parameters for the gate of that number.
struct FadeParamToGate {
    int32_t gateNo = 0;
    Handle<MapSettingFadeParam> fadeParam;
};

/// The root of a dungeon part: a room, a path or a door piece, with its data, its placement on the floor, its
/// environment fade parameters and the faders in its gateways, its way nodes and its teleport point.
class DungeonParts : public Component {
public:
    const Ptr<DungeonPartData>& PartsData() const { return m_PartsData; }
    void SetPartsData(Ptr<DungeonPartData> data) { m_PartsData = std::move(data); }
    const Ptr<DungeonPartInstallData>& InstallData() const { return m_InstallData; }
    void SetInstallData(Ptr<DungeonPartInstallData> installData) { m_InstallData = std::move(installData); }
    /// The parameters chosen for the floor's visual type; none when the part has none for it.
    const Handle<MapSettingFadeParam>& FadeParam() const { return m_FadeParam; }
    const std::vector<Handle<MapSettingFader>>& MapFaders() const { return m_MapFadersRelatedToGateNo; }
    int32_t MapFaderCount() const { return static_cast<int32_t>(m_MapFadersRelatedToGateNo.size()); }
    bool IsActivatedMapFaders() const { return m_IsActivatedMapFaders; }
    bool IsUseWideFarClip() const { return m_IsUseWideFarClip; }
    const Ptr<AI::StaticRouteInfo>& NavInfo() const { return m_NavInfo; }
    const Handle<DungeonTeleportPointObject>& TeleportPointObject() const { return m_TeleportPointObject; }

    /// Forgets the placement and the chosen parameters and puts the extra behaviours back.
    void ResetPart();
    /// Resets every fader and switches it off.
    void ResetFaders();
    void SetFadeParam(DungeonVisualType visualType);
    /// The first setting of that type that has parameters, or none.
    const DungeonPartFadeParam* GetFadeParamSetting(DungeonVisualType visualType) const;
    void SetDefaultFadeParam(const Handle<MapSettingFadeParam>& param);
    /// Gives the faders the neighbours' parameters; the faders, or none when nothing was done.
    const std::vector<Handle<MapSettingFader>>* SetupMapFader(const std::vector<FadeParamToGate>& pairs);
    void ActivateMapFaders();
    /// Gives the faders the part's own parameters as their end.
    void SetupMapFaderSelf();
    bool HasTeleportPoint() const;
    /// Places a dark teleport point made from the template, once.
    void CreateTeleportPointObjectIfTeleportExist(const Ptr<SceneObject>& teleportTemplate);
    void ActivateTeleportPoint();
    /// Where the player starts in this part: its start point gimmick, else its origin facing its angle.
    Ptr<MapStartPoint> GetStartPoint() const;
    /// Records the enabled mesh renderers once.
    void ResetRendererCache();
    /// Switches the recorded renderers, when they are not so already.
    void SetEnableRenderer(bool enable);
    const std::vector<Handle<Engine::MeshRenderer>>& RendererCaches() const { return m_RendererCaches; }

    // Set by the template.
    Ptr<DungeonPartData> m_PartsData;
    std::vector<DungeonPartFadeParam> m_FadeParamSettings;
    std::vector<Handle<AI::WayNode>> m_WayNodeList;
    bool m_IsUseWideFarClip = false;
    std::vector<Handle<MapSettingFader>> m_MapFadersRelatedToGateNo;

private:
    VELK_REFLECT(DungeonParts);
    void WhenCreated() override;
    void WhenDestroyed() override;

    Ptr<DungeonPartInstallData> m_InstallData;
    Handle<MapSettingFadeParam> m_FadeParam;
    Ptr<AI::StaticRouteInfo> m_NavInfo;
    bool m_IsActivatedMapFaders = false;
    Handle<DungeonTeleportPointObject> m_TeleportPointObject;
    std::vector<Handle<DungeonPartAdditionalBehaviourBase>> m_AdditionalBehaviours;
    std::vector<Handle<Engine::MeshRenderer>> m_RendererCaches;
    bool m_HasRendererCache = false;
    /// The blends made for the faders, destroyed with the next wiring or the part.
    std::vector<Handle<MapSettingFadeParam>> m_MiddleParams;
};

/// A behaviour of a part that its placement resets.
class DungeonPartAdditionalBehaviourBase : public Component {
public:
    virtual void Initialize() {}
    virtual void ResetBehaviour() {}

private:
    VELK_REFLECT(DungeonPartAdditionalBehaviourBase);
};

/// Objects of a part that rooms switch on and off, such as the walls of a shut room.
class DungeonPartObjectSwitchBehaviour : public DungeonPartAdditionalBehaviourBase {
public:
    void Initialize() override;
    void ResetBehaviour() override;
    void Set(bool on);
    void On() { Set(true); }
    void Off() { Set(false); }

    std::vector<Handle<SceneObject>> m_Objects;

private:
    VELK_REFLECT(DungeonPartObjectSwitchBehaviour);

    struct ObjectInfo {
        Handle<SceneObject> obj;
        bool isDefaultActive = false;
    };
    std::vector<ObjectInfo> m_ObjectInfos;
};

/// Marks a damaging surface of a part.
class DungeonPartDamageComponent : public Component {
public:
    DungeonPartDamageType m_DamageType = DungeonPartDamageType::None;

private:
    VELK_REFLECT(DungeonPartDamageComponent);
};

/// Where the next-floor performance of a trans room leads the player.
class DungeonTransroomTransitionSetting : public Component {
public:
    Handle<Transform> m_DestNode;

private:
    VELK_REFLECT(DungeonTransroomTransitionSetting);
};

} // namespace Velk
