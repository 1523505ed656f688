#pragma once

#include "data/dungeons/DungeonEnums.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/Frustum.h"
#include "engine/scene/Component.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "presentation/graphics/EnvFadeParamInfoSet.h"

#include <map>

namespace Engine {
class Light;
class Renderer;
class Camera;
} // namespace Engine

namespace Velk {

class MapSettingFader;
class MapSettingFadeOperator;
class CharacterLightConfig;

/// The sets of a map by the state of its dungeon.
struct EnvFadeParamCollection {
    /// None when no entry has that state.
    Handle<MapSettingFadeParam> FindFadeParam(DungeonEnvState state) const;
    const std::vector<EnvFadeParamInfoSet>& InfoSetList() const { return m_InfoSetList; }

    std::vector<EnvFadeParamInfoSet> m_InfoSetList;
};

/// The look of a map's stage: fog, the main light, post-processing, flares, the ten nearest visible point lights,
/// reflection surfaces, scenery that turns see-through in front of the player, wind, the projected texture, the
/// characters' light and the camera's far clip. Its parameter sets and the faders and operators that blend them lie
/// in its children.
class MapSetting : public Component {
public:
    static constexpr std::size_t POINT_LIGHT_MAX = 10;
    static constexpr std::size_t TRANSPARENT_OBJECT_MAX = 32;
    /// The materials of one see-through object that its lists have room for before they grow.
    static constexpr std::size_t SEE_THROUGH_MATERIALS_ROOM = 8;
    /// Layers 19 and 24.
    static constexpr int THROUGH_CAMERA_LAYER_MASK = 17301504;
    /// How much of scenery that blocks the view of the player stays visible: the map shader dithers the rest away.
    static constexpr float SEE_THROUGH_TRANSPARENCY = 0.35f;

    /// Gathers the children and the scene's lights, and applies the default set. Every call repeats it all.
    void Initialize();
    /// Applies one set at once.
    void UpdateParams(const Handle<MapSettingFadeParam>& param);
    /// Makes the collection's set for the state the default one, without applying it.
    void ChangeDefaultFadeParam(DungeonEnvState state);
    /// By the name of its object; none for an empty name.
    Handle<MapSettingFadeParam> FindFadeParam(const std::string& name) const;
    /// After entering it at 0; none for an index out of range.
    Handle<MapSettingFadeOperator> GetFadeOperator(int index) const;
    void AddFaders(const std::vector<Handle<MapSettingFader>>& faders);
    void AddFadeParams(const std::vector<Handle<MapSettingFadeParam>>& params);
    void SetMainLight(const Handle<Light>& light) { m_MainLight = light; }
    void SetForceFindAllPointLightFlag(bool force) { m_ForceFindAllPointLight = force; }
    void SetCameraParamater();
    void UpdateReflectionSurfaceHeight();
    void ResetPlacementRoots() { m_PlacementRoots.clear(); }

    /// Warns when there is none.
    Handle<MapSettingFadeParam> DefaultParam() const;
    /// Looked up by the tag "MainLight" while there is none.
    Handle<Light> MainLight();
    bool IsInitialized() const { return m_IsInitialized; }
    bool IsOutGame() const { return isOutGame; }
    const std::vector<Handle<SceneObject>>& PlacementRoots() const { return m_PlacementRoots; }
    const std::vector<Handle<Light>>& PointLights() const { return m_PointLights; }
    const std::vector<Handle<MapSettingFadeParam>>& FadeParams() const { return m_FadeParams; }
    float LatestFadeT() const { return m_LatestFadeT; }

    static Handle<Camera> MainCamera();

    // The handlers of faders and operators.
    void OnCameraEnter(float t, const Handle<MapSettingFadeParam>& begin, const Handle<MapSettingFadeParam>& end);
    void OnCameraUpdate(float t, const Handle<MapSettingFadeParam>& begin, const Handle<MapSettingFadeParam>& end);
    void OnCameraExit(float t, const Handle<MapSettingFadeParam>& begin, const Handle<MapSettingFadeParam>& end);

    /// Nearer to the main camera first.
    static bool ComponentCompare(const Component& a, const Component& b);

private:
    VELK_REFLECT(MapSetting);

    /// A component in view with its squared distance from the camera; its place in its list breaks ties.
    template <class T>
    struct InView {
        float sqrDistance = 0;
        std::size_t order = 0;
        Handle<T> component;
    };
    /// Nearer first, in place: the lists are sorted every frame, and a stable sort would take a buffer each time.
    template <class T>
    static void SortNearestFirst(std::vector<InView<T>>& list) {
        std::ranges::sort(list, [](const InView<T>& a, const InView<T>& b) {
            return a.sqrDistance < b.sqrDistance || (a.sqrDistance == b.sqrDistance && a.order < b.order);
        });
    }

    struct TransparentObject {
        Handle<Renderer> renderer;
        Handle<Collider> collider;
        std::vector<Ptr<Material>> materials;
    };

    void WhenEnabled() override;
    void WhenDestroyed() override;
    void AfterFrameStep() override;

    void GatherPointLights();
    void GatherReflectionSurfaces();
    void GatherChildren();
    void GatherPlacementRoots();
    void ApplyBlend(float t, const Handle<MapSettingFadeParam>& begin, const Handle<MapSettingFadeParam>& end);
    void ApplyLight(Quaternion rotation, Color color, float intensity, float shadowStrength);
    void ApplyFog(Vector2 range, Color color);
    void StoreHeightFog(const MapSettingFadeParam::Values& values);
    void WriteHeightFog();
    void ApplyStaticValues();
    void WriteWind() const;
    void WriteProjection();
    void WriteCharacterLight();
    void CullPointLights();
    void UpdateTransparentObjects();
    Ptr<Material> TransparentCopy(const Ptr<Material>& source);
    /// Makes the see-through copies of the scenery there is as the map sets up, so that the camera passing a wall for
    /// the first time allocates nothing; scenery that comes later has its copies made when it first hides the player.
    void PrepareTransparentCopies();
    /// An empty list that keeps the room of one that a see-through object gave back.
    std::vector<Ptr<Material>> TakeMaterialList();
    void MatchPlacementRoots();
    void LerpFlares(float t, const MapSettingFadeParam& begin, const MapSettingFadeParam& end) const;

    // Authored.
    Handle<MapSettingFadeParam> defaultParam;
    EnvFadeParamCollection m_EnvDefaultFadeParamCollection;
    bool isRelativeHeightFog = false;
    float windCycle = 1;
    float windDir = 0;
    float windPower = 0.1f;
    Ptr<Texture> projectionTex;
    Vector2 projectionScale{0.01f, 0.01f};
    Vector2 projectionSpeed{0.01f, 0.01f};
    Ptr<Texture> mapLightingTex;
    Ptr<CharacterLightConfig> characterLightConfig;
    bool isOutGame = false;
    bool enableOutGameWindVolume = false;
    bool useHighQualityRefrection = false;

    // At run time.
    Handle<Light> m_MainLight;
    std::vector<Handle<Light>> m_PointLights;
    std::vector<InView<Light>> m_CulledPointLights;
    std::optional<Frustum> m_Planes;
    std::vector<Handle<Renderer>> m_ReflectionSurfaces;
    std::vector<InView<Renderer>> m_CulledReflectionSurfaces;
    bool m_IsInitialized = false;
    std::vector<Handle<SceneObject>> m_PlacementRoots;
    std::vector<TransparentObject> m_TransparentObjects;
    std::array<RaycastHit, TRANSPARENT_OBJECT_MAX> m_RaycastHits;
    std::vector<int> m_HitIndices;
    std::map<const Material*, Ptr<Material>> m_TransparentMaterials;
    /// Kept room for what an object becoming see-through needs, so that the camera passing walls allocates nothing.
    std::vector<Ptr<Material>> m_MaterialCopies;
    std::vector<std::vector<Ptr<Material>>> m_SpareMaterialLists;
    std::vector<Handle<MapSettingFader>> m_Faders;
    std::vector<Handle<MapSettingFadeOperator>> m_FadeOperators;
    std::vector<Handle<MapSettingFadeParam>> m_FadeParams;
    float m_LatestFadeT = -1;
    Handle<MapSettingFadeParam> m_LatestBeginParam;
    Handle<MapSettingFadeParam> m_LatestEndParam;
    Ptr<Texture> m_NoiseCurve;
    Vector2 m_CurrentHeightToTop, m_CurrentDepthToTop;
    Color m_CurrentColorToTop{0, 0, 0, 0};
    Vector2 m_CurrentHeightToBottom, m_CurrentDepthToBottom;
    Color m_CurrentColorToBottom{0, 0, 0, 0};
    float m_LatestPlayerHeight = 0;
    bool m_ForceFindAllPointLight = false;
};

} // namespace Velk
