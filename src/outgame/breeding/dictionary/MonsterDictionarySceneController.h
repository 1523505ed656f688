#pragma once

#include "actors/assembly/CharacterBuilder.h"
#include "data/GameEnums.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "framework/futures/Future.h"

namespace Engine {
class Camera;
class Material;
} // namespace Engine

namespace Velk {

class Character;
class IOutGamePostProcessProfileHandle;
class MapSetting;
struct MountMonsterModel;
struct OptionMonsterModel;

/// The dictionary's small stage: a node and a camera pose per mount type, a ground, a silhouette material and the
/// stage's light. It shows one monster at a time; a newer load cancels an older one.
class MonsterDictionarySceneController final : public Component {
public:
    static constexpr float DefaultAspectRatio = 16.0f / 9.0f;

    const Handle<Camera>& GetCamera() const { return m_Camera; }
    /// Pushes the stage's light and post effects over the out-game ones.
    void InitMapSetting();
    void RestoreMapSetting();
    void SetActiveGround(bool active);

    /// Succeeds with true once the model stands on its node, or when a newer load cancelled this one.
    Ptr<Future<bool>> Setup(const Ptr<MountMonsterModel>& mountMonster, bool isSilhouette);
    Ptr<Future<bool>> Setup(const Ptr<OptionMonsterModel>& optionMonster, bool isSilhouette);

    /// Entry 0 when the stage has no node of that mount type.
    Handle<Transform> GetCameraTransform(MountType mountType) const;
    Handle<Transform> GetMonsterTransform(MountType mountType) const;
    void SetCameraTransform(const Vector3& position, const Quaternion& rotation);
    /// Cancels a load under way and takes the monster off the stage.
    void RemoveCharacters();

    const Handle<Character>& Monster() const { return m_Monster; }
    float DefaultFoV() const { return m_DefaultFoV; }

    /// The field of view that keeps a 16:9 framing on a narrower screen.
    static float FitFieldOfView(float defaultFoV, float aspect);

private:
    VELK_REFLECT(MonsterDictionarySceneController);
    void WhenCreated() override;
    void WhenDestroyed() override;

    Ptr<Future<bool>> Show(const Ptr<CharacterBuilder>& builder, MountType mountType, bool isSilhouette,
                           bool isOptionMonster);
    Routine LoadMonsterModel(Ptr<CharacterBuilder> builder, MountType mountType, bool isSilhouette,
                             bool isOptionMonster, Ptr<Future<bool>> done);
    void Place(const Handle<Character>& built, MountType mountType, bool isSilhouette, bool isOptionMonster);
    void DestroyMonster();

    std::vector<Handle<Transform>> m_MonsterNodes;
    Handle<Camera> m_Camera;
    std::vector<Handle<Transform>> m_CameraNodes;
    Ptr<Material> m_SilhouetteMaterial;
    Handle<SceneObject> m_Ground;
    Handle<MapSetting> m_MapSetting;

    Handle<Character> m_Monster;
    Ptr<CharacterBuilder::Loading> m_MonsterLoading;
    Ptr<IOutGamePostProcessProfileHandle> m_PostProcessProfileHandle;
    float m_DefaultFoV = 0;
};

} // namespace Velk
