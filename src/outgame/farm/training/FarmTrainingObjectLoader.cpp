/*
 * Builds a farm building's training object together with the monster that trains on it, and
 * delivers both as one loading. `Load` starts three loads side by side, for the animation set, the
 * monster and the object. Each ends in a future, and a combined observer joins the results by
 * registering the monster with the object. The loading keeps the running loads so that they can be
 * stopped, while `MadeObjects` keeps the scene objects made so far so that they can be destroyed.
 * Callbacks that may arrive after a stop check `IsAbandoned` before they go on.
 */
#include "outgame/farm/training/FarmTrainingObjectLoader.h"

#include "actors/assembly/BuildEntries.h"
#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/players/PlayerParameter.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "combat/status/CharacterStatus.h"
#include "data/farm/FarmRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Instantiate.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/farm/FarmMonsterEmoteAnimationSet.h"
#include "outgame/farm/training/ReplaceableCharacterEffectPlayer.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequencePlayer.h"

#include <algorithm>

namespace Velk {

namespace {

constexpr int32_t TRAINING_OBJECT_BUNDLE = 0;
constexpr const char* ANIMATION_SET_BUNDLE = "fi000";
constexpr const char* PREFAB_EXTENSION = ".prefab";

/// The training variants of two attack effects, which the training monster plays in their place.
struct EffectReplace {
    const char* target;
    const char* training;
};
// Used twice: `LoadMonster` loads each training name, and `ReplaceTrainingEffects` maps each
// target to it. With the first pair, a sequence that asks for `ef_pm001_tap03_nml` gets
// `ef_pm001_training_tap03`.
constexpr EffectReplace TRAINING_EFFECTS[] = {
    {"ef_pm001_tap03_nml", "ef_pm001_training_tap03"},
    {"ef_pm001_tap05_slash_nml", "ef_pm001_training_tap05"},
};

using Loading = FarmTrainingObjectLoader::Loading;
using MonsterFuture = Future<Handle<FarmCharacterController>>;
using ObjectFuture = Future<Handle<FarmTrainingObjectBase>>;
using AnimationFuture = Future<Ptr<FarmMonsterAnimationSet>>;

/// What one loading made so far: destroyed together when the loading is cancelled or fails.
class MadeObjects final : public Object {
public:
    Handle<SceneObject> Monster;
    Handle<SceneObject> TrainingObject;

    // Each handle is emptied before its object is destroyed, so a repeated call finds nothing to
    // destroy twice.
    void DestroyAll() {
        if (const Handle<SceneObject> monster = std::exchange(Monster, nullptr))
            Destroy(monster);
        if (const Handle<SceneObject> object = std::exchange(TrainingObject, nullptr))
            Destroy(object);
    }
};

// Prefers the map manager as the host of the build and falls back to the resource manager. With
// neither it returns null, which `LoadMonster` turns into a failure.
Handle<Component> LoadHost() {
    if (MapManager::IsValid())
        return MapManager::I();
    return ResourceManager::IsValid() ? Handle<Component>(ResourceManager::I()) : nullptr;
}

std::string ToLower(std::string text) {
    // The characters pass as `unsigned char` because `std::tolower` is undefined for negative
    // values other than EOF, which a plain `char` can hold in non-ASCII text.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Ptr<AnimationFuture> LoadAnimationSet(const Ptr<Loading>& loading, const FarmBuildingModel& building,
                                      MountType mountType) {
    const auto done = Make<AnimationFuture>();
    // Only this motion type uses an animation set. The others succeed with null at once, so the
    // combined future does not wait for them and the object is registered without a set.
    if (building.MotionType != FarmMotionType::TrainingSp) {
        done->Success(nullptr);
        return done;
    }
    if (!ResourceManager::IsValid()) {
        done->Fail(InvalidOperationException("The farm's animation sets cannot be loaded"));
        return done;
    }
    // The asset name ends in the numeric value of the mount type: a type with value 3 would load
    // `FarmMonsterAnimationSet_3`.
    const auto load = ResourceManager::I()->Load<FarmMonsterAnimationSet>(
        {AssetPath::FarmAnimationSet::AssetBundleName(ANIMATION_SET_BUNDLE),
         Format("FarmMonsterAnimationSet_{0}", static_cast<int>(mountType))});
    loading->AnimationLoad = load;
    load->AddCompleted([done](const Ptr<FarmMonsterAnimationSet>& set, const Error& error) {
        // A load that ends without an error but also without a set counts as a failure.
        if (error || !set)
            done->Fail(error ? error : Error(InvalidOperationException("The farm's animation set is missing")));
        else
            done->Success(set);
    });
    return done;
}

void ReplaceTrainingEffects(const Handle<Character>& monster) {
    const auto player = Make<ReplaceableCharacterEffectPlayer>(monster->EffectPlayer());
    for (const EffectReplace& replace : TRAINING_EFFECTS)
        player->AddReplace(EffectManager::NameToHash(replace.target), EffectManager::NameToHash(replace.training));
    // Sequences look up their effect player under this name, so from here on they play through the
    // wrapper, which holds the monster's own player and the replacements.
    monster->GetSequencePlayer()->SetObject(SequenceObjectName::EffectPlayer(), Value(Ptr<IEffectPlayer>(player)));
}

/// Waits for the training effects one after the other, then makes the monster play them in place of its own.
void AfterTrainingEffects(const Ptr<Loading>& loading, const std::vector<Ptr<IFuture<>>>& effects, size_t index,
                          Handle<Character> monster, Ptr<MonsterFuture> done) {
    // Ends the chain. Two effects give calls with index 0, 1 and 2; with an empty list 0 equals
    // the size on the first call and the monster is finished at once.
    if (index == effects.size()) {
        // The loading may have been abandoned during the waits and the monster destroyed with it,
        // so both are checked before the monster is touched.
        if (loading->IsAbandoned() || !monster)
            return;
        ReplaceTrainingEffects(monster);
        done->Success(monster->GetComponent<FarmCharacterController>());
        return;
    }
    // The error is ignored, so an effect that did not load never fails the monster. The list is
    // captured by copy because the caller's vector may be gone when the observer runs.
    effects[index]->Observe(Action<Error>(loading, [loading, effects, index, monster, done](const Error&) {
        AfterTrainingEffects(loading, effects, index + 1, monster, done);
    }));
}

Ptr<IFuture<>> LoadTrainingEffect(const Ptr<Loading>& loading, const char* name) {
    const auto done = Make<Future<>>();
    // Without an effect manager the wait simply ends, as the effects are not required for the
    // monster.
    if (!EffectManager::IsValid()) {
        done->Success();
        return done;
    }
    // The holder is not looked at: the future only tells that the attempt is over.
    EffectManager::I()->LoadEffect(name,
                                   Action<Ptr<EffectManager::EffectHolder>>(
                                       loading, [done](const Ptr<EffectManager::EffectHolder>&) { done->Success(); }));
    return done;
}

void SetupMonster(const Handle<Character>& monster, const Ptr<MountMonsterModel>& mountMonster,
                  const Ptr<FarmMotionAttackInfoModel>& attackInfo) {
    // The parameters go in before the object is activated, so that whatever wakes with it finds
    // them set.
    monster->SetParameter(CharacterStatus::CreateDummy(mountMonster->ElementalType),
                          PlayerParameter::CreateDummyPlayerParameter(mountMonster), nullptr);
    monster->GetSceneObject()->SetActive(true);
    // A pushback would move the monster off its place on the training object.
    monster->Physics()->enableReceivePushback = false;
    // Stays empty without attack info, and null statuses are skipped, so the controller may
    // receive an empty list.
    std::vector<int32_t> attackIds;
    if (attackInfo)
        for (const Ptr<PlayerSkillStatusModel>& status : attackInfo->PlayerSkillStatuses)
            if (status)
                attackIds.push_back(status->AttackId);
    const Ptr<MonsterModel> model = mountMonster->Monster();
    if (const Handle<FarmCharacterController> controller = monster->GetComponent<FarmCharacterController>())
        controller->SetParameter(mountMonster->MountType, std::move(attackIds),
                                 model ? model->VoiceCategory : MonsterVoiceCategory::None);
}

Ptr<MonsterFuture> LoadMonster(const Ptr<Loading>& loading, const Ptr<MadeObjects>& made,
                               const Ptr<MountMonsterModel>& mountMonster,
                               const Ptr<FarmMotionAttackInfoModel>& attackInfo) {
    const auto done = Make<MonsterFuture>();
    const Handle<Component> host = LoadHost();
    // Both are needed below: the monster is dereferenced for its build parameters, and the host is
    // handed to the build.
    if (!mountMonster || !host) {
        done->Fail(InvalidOperationException("The training object's monster cannot be built"));
        return done;
    }
    const Ptr<CharacterBuilder> builder = CharacterBuilder::FarmMountMonster(MountMonsterBuildParam(*mountMonster));
    CharacterBuildSetupExtensions::PhysicsSetup(*builder);
    if (attackInfo) {
        CharacterBuildAssetExtensions::PlayerAdditionalAttackSequence(
            *builder, mountMonster->MountType,
            std::vector<Ptr<PlayerSkillStatusModel>>(attackInfo->PlayerSkillStatuses.begin(),
                                                     attackInfo->PlayerSkillStatuses.end()),
            CharacterBodyShape::Middle);
        CharacterBuildSetupExtensions::PlayerAdditionalSkillSequenceSetup(*builder);
    }
    // The effects start loading before the build, so both run at the same time; the build's
    // callback then waits for whatever is left. Motion types other than `TrainingAttack` leave the
    // list empty.
    std::vector<Ptr<IFuture<>>> effects;
    if (attackInfo && attackInfo->Type == FarmMotionType::TrainingAttack)
        for (const EffectReplace& replace : TRAINING_EFFECTS)
            effects.push_back(LoadTrainingEffect(loading, replace.training));
    const Ptr<CharacterBuilder::Loading> build = builder->Build(host);
    loading->CharacterLoad = build;
    build->AddCompleted(
        [loading, made, done, mountMonster, attackInfo, effects](const Handle<Character>& monster, const Error& error) {
            if (error || !monster) {
                done->Fail(error ? error : Error(InvalidOperationException("The training monster was not built")));
                return;
            }
            // Recorded before the abandon check. A monster that arrives after the loading was
            // stopped has missed the cancel callback, so it must be destroyed right here.
            made->Monster = monster->GetSceneObject();
            if (loading->IsAbandoned()) {
                made->DestroyAll();
                return;
            }
            SetupMonster(monster, mountMonster, attackInfo);
            AfterTrainingEffects(loading, effects, 0, monster, done);
        });
    return done;
}

Ptr<ObjectFuture> LoadTrainingObject(const Ptr<Loading>& loading, const Ptr<MadeObjects>& made,
                                     const FarmBuildingModel& building) {
    const auto done = Make<ObjectFuture>();
    const std::string name = ToLower(building.PrefabName);
    // An empty name would ask the bundle for a bare `.prefab`, so it fails before any load starts.
    // A name such as `Farm_Obj` is requested as `farm_obj.prefab`.
    if (name.empty()) {
        done->Fail(InvalidOperationException(Format(
            "[Farm] 訓練オブジェクトPrefab名の取得に失敗しました。FarmBuildingId: {0}", building.FarmBuildingId)));
        return done;
    }
    if (!ResourceManager::IsValid()) {
        done->Fail(InvalidOperationException("The farm's training objects cannot be loaded"));
        return done;
    }
    const auto load = ResourceManager::I()->Load<SceneObject>(
        {AssetPath::FarmAsset::AssetBundleName(TRAINING_OBJECT_BUNDLE), name + PREFAB_EXTENSION});
    loading->TrainingObjectLoad = load;
    // Fetched now because `building` is a reference that the callback, which may run later, does
    // not capture.
    const Ptr<MountMonsterModel> mountMonster = building.PreviewMountMonster();
    load->AddCompleted([loading, made, done, mountMonster, name](const Ptr<SceneObject>& prefab, const Error& error) {
        if (error || !prefab) {
            done->Fail(error ? error : Error(InvalidOperationException("The training object is missing: " + name)));
            return;
        }
        // Nothing has been instantiated yet, so unlike in the monster's callback there is nothing
        // to destroy.
        if (loading->IsAbandoned())
            return;
        // The instance is created inactive, so its components do not start before the monster is
        // registered. This is why the component searches have to include inactive objects.
        const Handle<SceneObject> instance = InstantiateInactive(Handle<SceneObject>(prefab));
        const Handle<FarmTrainingObjectBase> training =
            instance ? instance->GetComponentInChildren<FarmTrainingObjectBase>(Inactive::Include) : nullptr;
        // Recorded before the component check, so that the failure below still gets the instance
        // destroyed.
        made->TrainingObject = instance;
        if (!training) {
            done->Fail(InvalidOperationException("The training object has no training component: " + name));
            return;
        }
        const Ptr<FarmTrainingObjectFuture> extra = training->LoadRequiredAssets({mountMonster});
        loading->TrainingObjectAdditionalAssetLoad = extra;
        // Null means that the object needs no extra assets, so it is ready at once.
        if (!extra) {
            done->Success(training);
            return;
        }
        extra->Observe(Action<Error>(loading, [loading, done, training](const Error& extraError) {
            // The extra load is not cancelled when the loading stops, so its end can still arrive
            // here and must then have no effect.
            if (loading->IsAbandoned())
                return;
            if (extraError)
                done->Fail(extraError);
            else
                done->Success(training);
        }));
    });
    return done;
}

} // namespace

// Each member is emptied before its load is cancelled, so a callback that re-enters during
// `Cancel` does not find the same load again.
void FarmTrainingObjectLoader::Loading::StopLoads() {
    if (const auto load = std::exchange(TrainingObjectLoad, nullptr))
        load->Cancel();
    // Only let go of, not cancelled; its observer checks the loading's state instead.
    TrainingObjectAdditionalAssetLoad = nullptr;
    if (const auto load = std::exchange(CharacterLoad, nullptr))
        load->Cancel();
    if (const auto load = std::exchange(AnimationLoad, nullptr))
        load->Cancel();
}

// Drops the loads without cancelling them, for use once they have all finished. A later
// `StopLoads` then has nothing to act on.
void FarmTrainingObjectLoader::Loading::ForgetLoads() {
    TrainingObjectLoad = nullptr;
    TrainingObjectAdditionalAssetLoad = nullptr;
    CharacterLoad = nullptr;
    AnimationLoad = nullptr;
}

void FarmTrainingObjectLoader::Loading::Cancel() {
    if (IsCanceled())
        return;
    StopLoads();
    // The qualified name reaches the base version; a plain `Cancel()` would call this method
    // again.
    Nivora::Loading<Handle<SceneObject>>::Cancel();
    OnCancel.Invoke();
}

// Ends the loading because one of its parts failed. The loads are stopped and `OnCancel` destroys
// the made objects before `Fail` reports the error, so listeners hear of it after the cleanup. A
// second failure, or one after completion, does nothing.
void FarmTrainingObjectLoader::Loading::Abandon(const Error& error) {
    if (IsAbandoned() || IsCompleted())
        return;
    // Set before the loads are stopped, so that callbacks set off by stopping them already find
    // the loading abandoned.
    m_Abandoned = true;
    StopLoads();
    OnCancel.Invoke();
    Fail(error);
}

// Returns the first entry that matches both the motion type and the mount type. Null means no
// entry or no farm data, and the monster is then built without additional attacks.
Ptr<FarmMotionAttackInfoModel> FarmTrainingObjectLoader::FindAttackInfo(FarmMotionType motionType,
                                                                        MountType mountType) {
    const Ptr<FarmDataSetModel> dataSet = Database::I().FarmDataSet();
    if (!dataSet || !dataSet->FarmMotionInfo)
        return nullptr;
    for (const Ptr<FarmMotionAttackInfoModel>& info : dataSet->FarmMotionInfo->AttackInfos)
        if (info && info->MountType == mountType && info->Type == motionType)
            return info;
    return nullptr;
}

Ptr<FarmTrainingObjectLoader::Loading> FarmTrainingObjectLoader::Load(const Ptr<FarmBuildingModel>& farmBuilding) {
    const auto loading = Make<Loading>();
    if (!farmBuilding) {
        loading->Fail(InvalidOperationException("No farm building to show"));
        return loading;
    }
    const Ptr<MountMonsterModel> mountMonster = farmBuilding->PreviewMountMonster();
    // A building without a preview monster still goes through the loads below; `LoadMonster` then
    // fails and ends the loading.
    const MountType mountType = mountMonster ? mountMonster->MountType : MountType::None;
    const auto made = Make<MadeObjects>();
    // Added before any load starts, because a load may fail at once. `made` also serves as the key
    // by which the callback is removed on success.
    loading->OnCancel.Add(made, [made] { made->DestroyAll(); });

    const Ptr<AnimationFuture> animation = LoadAnimationSet(loading, *farmBuilding, mountType);
    const Ptr<FarmMotionAttackInfoModel> attackInfo = FindAttackInfo(farmBuilding->MotionType, mountType);
    const Ptr<MonsterFuture> monster = LoadMonster(loading, made, mountMonster, attackInfo);
    const Ptr<ObjectFuture> object = LoadTrainingObject(loading, made, *farmBuilding);

    // Any failure ends the loading at once, taking down what the other loads made or will make.
    Future<>::Combine(animation, monster, object)
        ->Observe(Action<
                  CTuple<Ptr<FarmMonsterAnimationSet>, Handle<FarmCharacterController>, Handle<FarmTrainingObjectBase>>,
                  Error>(loading, [loading, made](const auto& parts, const Error& error) {
            // A loading that was already ended has done its cleanup, and its objects may be gone.
            if (loading->IsAbandoned() || loading->IsCompleted())
                return;
            if (error) {
                loading->Abandon(error);
                return;
            }
            loading->ForgetLoads();
            // The items follow the order given to `Combine`: 1 is the animation set, 2 the
            // monster, 3 the object. `RegisterCharacters` takes the monster first, hence the
            // swapped order.
            made->TrainingObject->GetComponentInChildren<FarmTrainingObjectBase>(Inactive::Include)
                ->RegisterCharacters(parts.Item2(), parts.Item1());
            // Hands the objects over: with the callback removed before `Success`, a later cancel
            // no longer destroys what the receiver holds.
            loading->OnCancel.RemoveAll(made);
            loading->Success(made->TrainingObject);
        }));
    return loading;
}

} // namespace Velk
