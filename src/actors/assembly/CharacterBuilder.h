#pragma once

#include "actors/assembly/BuildParams.h"
#include "actors/assembly/CharacterResource.h"
#include "actors/assembly/ICharacterAsset.h"
#include "actors/assembly/ICharacterSetup.h"
#include "assets/Loading.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class CharacterCreate;
struct StatusHolderObjectModel;

/// A build description: the assets to load side by side, the step that creates the character from them, and the
/// set-ups that run on it in order. Recipes write descriptions; `Build` assembles one, once.
class CharacterBuilder : public Object, public Recycled {
public:
    /// The handle of a running build: completed with the character, failed when a required asset failed.
    class Loading final : public Nivora::Loading<Handle<Character>>, public Recycled {
    public:
        explicit Loading(Ptr<CharacterBuilder> builder) : m_Builder(std::move(builder)) {}
        bool Canceled() const { return IsCanceled(); }
        /// Cancels the build and releases its assets.
        void Cancel() override;

    private:
        Ptr<CharacterBuilder> m_Builder;
    };

    // Recipes of play.
    /// A player unit: a character riding its mount monster, or on foot.
    static Ptr<CharacterBuilder> Player(const PlayerBuildParam& param);
    static Ptr<CharacterBuilder> Enemy(const EnemyBuildParam& param);
    /// A companion monster of a party unit, hidden until its skill brings it out.
    static Ptr<CharacterBuilder> OptionMonster(const OptionMonsterBuildParam& param);
    // Recipes of display models: no behaviour trees, battle modules or controllers.
    /// A human on foot.
    static Ptr<CharacterBuilder> SimpleHuman(const HumanBuildParam& param);
    /// A monster or companion model.
    static Ptr<CharacterBuilder> SimpleMonster(const MonsterBuildParam& param);
    static Ptr<CharacterBuilder> SimpleMonster(const OptionMonsterBuildParam& param) {
        return SimpleMonster(param.Monster);
    }
    /// A mount monster without rider.
    static Ptr<CharacterBuilder> SimpleMountMonster(const MountMonsterBuildParam& param);
    /// A rider on a mount.
    static Ptr<CharacterBuilder> SimpleMountMonsterAndHuman(const PlayerBuildParam& param);
    /// A rider on a mount with the out-game human model and a living face: episode casts.
    static Ptr<CharacterBuilder> SimpleMountMonsterAndOutGameHuman(const PlayerBuildParam& param);
    /// A mount monster that stands in its talk idle as a talk partner.
    static Ptr<CharacterBuilder> SimpleTalkMountMonster(const MountMonsterBuildParam& param);
    /// A townsperson, with the out-game model and a living face when `isOutgame`, and the controller that acts in
    /// town.
    static Ptr<CharacterBuilder> Npc(const HumanBuildParam& param, bool isOutgame);
    /// A rider on the farm, driven by its farm character controller; its human model is its character record's.
    static Ptr<CharacterBuilder> FarmMountmonsterAndHuman(const PlayerBuildParam& param);
    /// A mount monster of the farm and the home field, driven by its farm character controller; always at scale 1.
    static Ptr<CharacterBuilder> FarmMountMonster(const MountMonsterBuildParam& param);
    /// A companion monster of the farm, driven by its farm character controller without attack clips.
    static Ptr<CharacterBuilder> FarmOptionMonster(const OptionMonsterBuildParam& param);
    /// A battle object with status from its status-holder record: its asset, parameter, object physics, object
    /// modules and renderer. None while objects cannot be built.
    static Ptr<CharacterBuilder> CharacterObject(const Ptr<StatusHolderObjectModel>& model);

    void AddAsset(Ptr<ICharacterAssetBase> asset);
    void AddSetup(Ptr<ICharacterSetup> setup);
    void Add(Ptr<ICharacterAssetBase> asset) { AddAsset(std::move(asset)); }
    void Add(Ptr<ICharacterSetup> setup) { AddSetup(std::move(setup)); }
    /// The last one set wins.
    void SetCreate(Ptr<CharacterCreate> create) { m_Create = std::move(create); }
    const CharacterAssetList& Assets() const { return m_Assets; }
    const Ptr<CharacterCreate>& Create() const { return m_Create; }
    /// In the order they run.
    const auto& Setups() const { return m_SetupList; }
    /// The first asset of that kind, in the order added; none without one.
    template <class T>
    Ptr<T> FindAsset() const {
        for (const Ptr<ICharacterAssetBase>& asset : m_Assets)
            if (Ptr<T> found = asset.template As<T>())
                return found;
        return nullptr;
    }
    template <class T>
    bool TryGetAsset(Ptr<T>& asset) const {
        asset = FindAsset<T>();
        return static_cast<bool>(asset);
    }

    /// Assembles the character in routines of `host`, which must outlive the build. When no asset needs a frame it
    /// completes inside the call.
    Ptr<Loading> Build(const Handle<Component>& host);
    /// The same in routines of the resource manager. Without a host the handle fails at once.
    Ptr<Loading> Build();
    /// Stops a pending build, which then creates nothing, and releases every asset.
    void Cancel();

private:
    Routine BuildRoutine(Handle<Component> host);
    std::string FailedRequiredAsset() const;

    CharacterAssetList m_Assets;
    Ptr<CharacterCreate> m_Create;
    std::vector<Ptr<ICharacterSetup>, RecycledAllocator<Ptr<ICharacterSetup>>> m_SetupList;
    Weak<Loading> m_Future;
    bool m_Canceled = false;
    /// Whether a set-up attaches the death module first, which the creation step then leaves to it.
    bool m_SetupsBringDead = false;
};

namespace PlayerBuildParamExtensions {

/// A party unit as a human on foot, with town sequences and controls and no attacks.
Ptr<CharacterBuilder> Human_NoAttack(const PlayerBuildParam& param);
/// The story human of the single-player start: larger, walking with town controls, without weapon, player modules
/// or skills.
Ptr<CharacterBuilder> RirurAzad(const PlayerBuildParam& param);

} // namespace PlayerBuildParamExtensions

namespace HumanBuildParamExtensions {

/// A human on foot with the out-game model, its eyes and its facial expressions.
Ptr<CharacterBuilder> SimpleHumanOutgame(const HumanBuildParam& param);

} // namespace HumanBuildParamExtensions

} // namespace Velk
