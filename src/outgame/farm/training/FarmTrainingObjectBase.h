#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "framework/futures/Future.h"
#include "presentation/sound/MountMonsterVoice.h"

namespace Velk {

class Character;
class FarmCharacterController;
class FarmMonsterAnimationSet;
class SoundHolder;
struct MountMonsterModel;
struct UserFarmBuildingModel;

/// What a training object's extra assets depend on: the monster that trains on it.
struct FarmTrainingInfoSet {
    Ptr<MountMonsterModel> MountMonster;
};

class FarmTrainingObjectBase;
using FarmTrainingObjectFuture = IFuture<Handle<FarmTrainingObjectBase>>;

/// A farm building's training object: the monster that trains on it, its moving part and the viewpoint it is seen
/// from. Its host parents it, shows the monster, places the camera at `CameraNode`, activates it, then resets the
/// monster's place and starts the training; it calls `Release` before it drops the object.
class FarmTrainingObjectBase : public Component {
public:
    /// Keeps the monster and parents it under the position node, its local placement kept.
    void RegisterCharacters(const Handle<FarmCharacterController>& farmCharacter,
                            const Ptr<FarmMonsterAnimationSet>& monsterAnimationSet);
    /// The moving part of the object.
    virtual Handle<Transform> ViewerTargetNode() const { return m_TrainingObjectNode; }
    /// Where the viewing camera stands; the x of its local scale is the camera's field of view in degrees.
    Handle<Transform> CameraNode() const { return m_CameraNode; }
    /// Puts the training monster back on its place, facing the way of that place.
    virtual void ResetCharactersPosition();
    /// Starts the training routine again from its beginning.
    void StartTraining();
    void ReleaseRoutine();
    /// Stops the training and releases what the object holds.
    void Release();
    /// Shows or hides the training monster.
    virtual void SetActiveCharacters(bool active);
    /// The object's extra assets for that monster: a future of the object once they are in, or none without any.
    virtual Ptr<FarmTrainingObjectFuture> LoadRequiredAssets(const FarmTrainingInfoSet& infoSet);
    /// Preloads the monster's cry of that kind and completes with its holder (none when it could not load).
    Ptr<IFuture<Ptr<SoundHolder>>> PreloadMonsterVoice(MonsterVoiceCategory voiceCategory,
                                                       MountMonsterVoice::Type type);
    void SetModel(const Ptr<UserFarmBuildingModel>& trainingBuilding) { m_TrainingBuilding = trainingBuilding; }
    const Ptr<UserFarmBuildingModel>& TrainingBuilding() const { return m_TrainingBuilding; }

    const Handle<FarmCharacterController>& FarmCharacter() const { return m_FarmCharacter; }
    const Handle<Character>& GetCharacter() const { return m_Character; }
    const Handle<Transform>& FarmCharacterPositionNode() const { return m_FarmCharacterPositionNode; }
    bool IsTraining() const { return m_Routine.IsRunning(); }

protected:
    virtual Routine TrainingFarmCharacterRoutine() = 0;
    virtual void OnRelease() {}
    void WhenDestroyed() override;

    Handle<Transform> m_FarmCharacterPositionNode;
    Handle<Transform> m_TrainingObjectNode;
    Handle<Transform> m_CameraNode;
    Handle<FarmCharacterController> m_FarmCharacter;
    Handle<Character> m_Character;
    Ptr<FarmMonsterAnimationSet> m_MonsterAnimationSet;

private:
    VELK_REFLECT(FarmTrainingObjectBase);

    RoutineHandle m_Routine;
    Ptr<UserFarmBuildingModel> m_TrainingBuilding;
};

} // namespace Velk
