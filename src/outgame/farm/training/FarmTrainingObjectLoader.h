#pragma once

#include "actors/assembly/CharacterBuilder.h"
#include "assets/Loading.h"
#include "data/farm/FarmEnums.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/training/FarmTrainingObjectBase.h"

namespace Velk {

struct FarmBuildingModel;
struct FarmMotionAttackInfoModel;
class FarmMonsterAnimationSet;

/// Builds a farm building's training object with its preview monster.
class FarmTrainingObjectLoader final {
public:
    /// Succeeds with the training object's scene object, inactive, its monster in place. Cancelled, or failed in any of
    /// its loads, it stops every load it started and destroys what it made and whatever a load still running makes.
    class Loading final : public Nivora::Loading<Handle<SceneObject>> {
    public:
        Ptr<Nivora::Loading<Ptr<SceneObject>>> TrainingObjectLoad;
        Ptr<FarmTrainingObjectFuture> TrainingObjectAdditionalAssetLoad;
        Ptr<CharacterBuilder::Loading> CharacterLoad;
        Ptr<Nivora::Loading<Ptr<FarmMonsterAnimationSet>>> AnimationLoad;
        /// Raised by a cancel and by a failure.
        Action<> OnCancel;

        void Cancel() override;
        /// Stops what still loads, raises OnCancel and fails with `error`; nothing once completed or cancelled.
        void Abandon(const Error& error);
        /// Lets go of the finished loads.
        void ForgetLoads();
        /// Whether what arrives now must be destroyed.
        bool IsAbandoned() const { return IsCanceled() || m_Abandoned; }

    private:
        void StopLoads();

        bool m_Abandoned = false;
    };

    static Ptr<Loading> Load(const Ptr<FarmBuildingModel>& farmBuilding);

    /// The first attack record of the farm for that motion and mount type, or none.
    static Ptr<FarmMotionAttackInfoModel> FindAttackInfo(FarmMotionType motionType, MountType mountType);
};

} // namespace Velk
