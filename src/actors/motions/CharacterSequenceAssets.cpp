/*
 * Names, loads and registers the sequence and motion lists of characters. Execute gets the
 * sequence list, starts the motion list, and then has the sequences' events declare the further
 * assets they need; m_Completed is set once all of that has ended. Subclasses supply the two asset
 * names, and the enemy and companion kinds also override how events are declared, giving each set
 * the ids of the skill its action name points to. The set-ups at the end hand finished lists to
 * the character's sequence player, and register nothing when the list or clip is absent.
 */
#include "actors/motions/CharacterSequenceAssets.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/assembly/SimpleAnimationClipAsset.h"
#include "actors/character/Character.h"
#include "data/enemies/EnemyModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "presentation/sequences/SequencePlayer.h"

#include <charconv>

namespace Velk {

namespace {

constexpr const char* MALE_BODY = "m";
constexpr const char* FEMALE_BODY = "f";

// Pads to two digits: a body shape of value 3 gives "_03".
std::string BodyShapeSuffix(CharacterBodyShape bodyShape) {
    return Format("_{0:D2}", static_cast<int>(bodyShape));
}

/// The first of the skills whose attack id the action name gives after its prefix, which is cut by its length; none
/// for a name without a decimal number there, which is reported.
template <class Skill>
Ptr<Skill> SkillOfAction(const std::string& actionName, std::size_t prefixLength,
                         const std::vector<Ptr<Skill>>& skills) {
    // The size test keeps substr from throwing on a name shorter than the prefix. With the prefix
    // length 7 of "attack_", "attack_12" leaves "12"; the prefix text itself is not compared.
    const std::string_view digits =
        actionName.size() > prefixLength ? std::string_view(actionName).substr(prefixLength) : std::string_view();
    int32_t attackId = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), attackId);
    // from_chars stops at the first character that is no digit, so "12a" parses as 12 but leaves
    // end short of the text and is refused. A number too large for int32_t is refused through the
    // error code.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        EngineLog::Error(Format("The attack set {0} has no decimal attack id after its prefix: its events load "
                                "without attack actions, bullets or added effects",
                                actionName));
        return nullptr;
    }
    for (const Ptr<Skill>& skill : skills)
        if (skill && skill->AttackId == attackId)
            return skill;
    // A well-formed id that no skill has gives null without a report.
    return nullptr;
}

/// Declares each set with the attack actions, bullets and added effects of its skill, and none for a set without one.
template <class Skill>
void DeclareBySkill(SequenceEventAssetLoader& loader, const SequenceSetList& sets, std::size_t prefixLength,
                    const std::vector<Ptr<Skill>>& skills) {
    for (const Ptr<SequenceSet>& set : sets.GetSequenceSetList()) {
        if (!set)
            continue;
        // The loader is shared by all the sets, so the ids of the set before are cleared first;
        // otherwise a set without a skill would declare with its neighbour's.
        loader.SetEventParametor({}, {}, {});
        if (const Ptr<Skill> skill = SkillOfAction(set->ActionName(), prefixLength, skills))
            loader.SetEventParametor({skill->AttackActionIds.begin(), skill->AttackActionIds.end()},
                                     {skill->BulletIds.begin(), skill->BulletIds.end()},
                                     {skill->AdditionalEffectIds.begin(), skill->AdditionalEffectIds.end()});
        // Comes after the parameters, which the events need while they declare.
        loader.Declare(*set);
    }
}

} // namespace

// Not a coroutine itself: the body runs during the call, and only the Await routines can suspend.
// An empty routine comes back when nothing is left to wait for.
Routine CharacterSequenceAsset::Execute() {
    m_SequenceName = CreateSequenceAssetName();
    Ptr<IFuture<>> sequence;
    // A list held before from a listed bundle is held again without asking the manifest.
    if (!m_SequenceLoader.HoldListed(*m_SequenceName)) {
        if (!IsInManifest(*m_SequenceName)) {
            // Counts as completed although no list is held, which is how FailedRequiredAsset comes
            // to report the name. The motion list is not requested in this case.
            m_Completed = true;
            return {};
        }
        sequence = m_SequenceLoader.LoadToAwait(*m_SequenceName);
    }
    // Requested before the sequence list is awaited, so the two loads overlap. Null means that the
    // motion list is already held.
    Ptr<IFuture<>> motion = LoadMotionList();
    if (sequence)
        return AwaitSequence(std::move(sequence), std::move(motion));
    // Lists at hand whose events need nothing complete here, and leave no routine to run.
    Routine events = LoadEventAssetsOfSequence();
    // Both have to be finished; if either is pending, AwaitRest sets m_Completed later.
    if (events.IsDone() && !motion) {
        m_Completed = true;
        return {};
    }
    return AwaitRest(std::move(events), std::move(motion));
}

// Both futures are taken by value, so the coroutine owns them while it is suspended.
Routine CharacterSequenceAsset::AwaitSequence(Ptr<IFuture<>> sequence, Ptr<IFuture<>> motion) {
    co_await sequence;
    // Leaves m_Completed false, so neither Completed nor FailedRequiredAsset reports a result for
    // this load.
    if (!m_SequenceLoader.IsCompleted())
        co_return;
    co_await AwaitRest(LoadEventAssetsOfSequence(), std::move(motion));
}

Routine CharacterSequenceAsset::AwaitRest(Routine events, Ptr<IFuture<>> motion) {
    co_await std::move(events);
    co_await motion;
    // Set last, so Completed stays false until the events' assets and the motion list have been
    // awaited.
    m_Completed = true;
}

Ptr<IFuture<>> CharacterSequenceAsset::LoadMotionList() {
    const AssetPath::SharedPathData name = CreateMotionAssetName();
    if (m_MotionLoader.HoldListed(*name))
        return nullptr;
    return m_MotionLoader.LoadToAwait(*name);
}

Routine CharacterSequenceAsset::LoadEventAssetsOfSequence() {
    // The qualifier is needed because the member function SequenceSetList hides the type of that
    // name inside the class.
    const Ptr<Velk::SequenceSetList> sets = m_SequenceLoader.GetLoadAsset();
    if (!sets)
        return {};
    // Events that need nothing declare nothing, so there is nothing to load but what was declared before.
    if (!sets->HasEventsNeedingAssets() && (!m_EventAssetLoader || !m_EventAssetLoader->HasDeclarations())) {
        // Empties what an earlier load left in the list, as these events need none of it.
        if (m_EventAssetLoader)
            m_EventAssetLoader->assetHolders.clear();
        return {};
    }
    // Virtual: the enemy and companion lists declare set by set instead of all at once.
    return LoadSequenceEventAsset(*sets);
}

// Makes the loader on first use and keeps it afterwards. The three values are copied in on each
// call, so a change made through the setters counts from the next declaration on; call this before
// Declare.
SequenceEventAssetLoader& CharacterSequenceAsset::PrepareEventAssetLoader() {
    if (!m_EventAssetLoader)
        m_EventAssetLoader = Make<SequenceEventAssetLoader>();
    m_EventAssetLoader->CharacterModel = m_CharacterModel;
    m_EventAssetLoader->ElementalType = m_ElementalType;
    m_EventAssetLoader->IsUseAllElements = m_IsUseAllElements;
    return *m_EventAssetLoader;
}

Routine CharacterSequenceAsset::LoadSequenceEventAsset(const Velk::SequenceSetList& sets) {
    PrepareEventAssetLoader().Declare(sets);
    return LoadDeclaredEventAssets();
}

// Needs PrepareEventAssetLoader to have run, since the loader is used without a null check.
Routine CharacterSequenceAsset::LoadDeclaredEventAssets() {
    if (m_EventAssetLoader->HasDeclarations())
        return m_EventAssetLoader->Load(nullptr);
    m_EventAssetLoader->assetHolders.clear();
    return {};
}

void CharacterSequenceAsset::Dispose() {
    if (m_EventAssetLoader) {
        // The exchange empties the loader's list before the loop, so a second Dispose does not
        // release the same holders again.
        for (const Ptr<AssetHolderBase>& holder : std::exchange(m_EventAssetLoader->assetHolders, {}))
            holder->Release();
    }
    m_SequenceLoader.Release(true, false);
    m_MotionLoader.Release(true, false);
}

std::string CharacterSequenceAsset::FailedRequiredAsset() const {
    // A list that is absent while loading still runs is no failure, hence the test of m_Completed
    // first.
    if (!m_Completed || m_SequenceLoader.GetLoadAsset())
        return {};
    return m_SequenceName ? m_SequenceName->AssetName : std::string();
}

AssetPath::SharedPathData PlayerCommonSequenceAsset::CreateSequenceAssetName() const {
    return AssetPath::Player_Sequence::SharedNameData(static_cast<int32_t>(m_MountType), m_SequenceId);
}

AssetPath::SharedPathData PlayerCommonSequenceAsset::CreateMotionAssetName() const {
    // Only a player on foot has motions per body shape; for a mounted one the suffix stays empty.
    const std::string suffix = m_MountType == MountType::None ? BodyShapeSuffix(m_BodyShape) : std::string();
    return AssetPath::Player_Animation::SharedNameData(MALE_BODY, static_cast<int32_t>(m_MountType), 0, "motion",
                                                       suffix);
}

AssetPath::SharedPathData PlayerTownHumanSequenceAsset::CreateSequenceAssetName() const {
    // The mount type is fixed at 0, as the town sequences are those of a human on foot.
    return AssetPath::Player_Sequence::SharedNameData(0, m_SequenceId);
}

AssetPath::SharedPathData PlayerTownHumanSequenceAsset::CreateMotionAssetName() const {
    // Every value other than Male takes the female body.
    const char* body = m_Gender == Gender::Male ? MALE_BODY : FEMALE_BODY;
    return AssetPath::Player_Animation::SharedNameData(body, 0, 0, "motion", BodyShapeSuffix(m_BodyShape));
}

AssetPath::SharedPathData MonsterCommonSequenceAsset::CreateSequenceAssetName() const {
    return AssetPath::Enemy_Sequence::SharedNameData(m_SequenceId);
}

AssetPath::SharedPathData MonsterCommonSequenceAsset::CreateMotionAssetName() const {
    return AssetPath::Enemy_Animation::SharedNameData(m_MotionId, "motion");
}

AssetPath::SharedPathData EnemyAdditionalSequenceAsset::CreateSequenceAssetName() const {
    // Both lists are named through Enemy_Attack; "seq" here and "motion" below tell them apart
    // even when the two ids are equal.
    return AssetPath::Enemy_Attack::SharedNameData(m_SequenceId, "seq");
}

AssetPath::SharedPathData EnemyAdditionalSequenceAsset::CreateMotionAssetName() const {
    return AssetPath::Enemy_Attack::SharedNameData(m_MotionId, "motion");
}

AssetPath::SharedPathData PlayerSubMotionAsset::CreateAssetName() const {
    // Unlike the common motion list, this one carries the body shape for every mount type, because
    // the clips are the rider's.
    return AssetPath::Player_Animation::SharedNameData(MALE_BODY, static_cast<int32_t>(m_MountType), 0, "submotion",
                                                       BodyShapeSuffix(m_BodyShape));
}

AssetPath::SharedPathData OptionMonsterAdditionalSequenceAsset::CreateSequenceAssetName() const {
    return AssetPath::Enemy_OptionSkill::SharedNameData(m_SequenceId, "seq");
}

AssetPath::SharedPathData OptionMonsterAdditionalSequenceAsset::CreateMotionAssetName() const {
    return AssetPath::Enemy_OptionSkill::SharedNameData(m_MotionId, "motion");
}

Ptr<OptionMonsterSkillModel> OptionMonsterAdditionalSequenceAsset::SkillOf(const std::string& actionName) const {
    // The same lookup as the one used while declaring, so both agree on the skill: "op_skill_7"
    // loses its 9 prefix characters and finds attack id 7.
    return SkillOfAction(actionName, ACTION_NAME_PREFIX.size(), m_Skills);
}

Ptr<EnemyActionModel> EnemyAdditionalSequenceAsset::ActionOf(const std::string& actionName) const {
    return SkillOfAction(actionName, ACTION_NAME_PREFIX.size(), m_Actions);
}

Routine OptionMonsterAdditionalSequenceAsset::LoadSequenceEventAsset(const Velk::SequenceSetList& sets) {
    // Replaces the base's single Declare of the whole list, because the ids differ from set to
    // set.
    DeclareBySkill(PrepareEventAssetLoader(), sets, ACTION_NAME_PREFIX.size(), m_Skills);
    return LoadDeclaredEventAssets();
}

Routine EnemyAdditionalSequenceAsset::LoadSequenceEventAsset(const Velk::SequenceSetList& sets) {
    DeclareBySkill(PrepareEventAssetLoader(), sets, ACTION_NAME_PREFIX.size(), m_Actions);
    return LoadDeclaredEventAssets();
}

void CharacterAdditionalSequenceSetup::Process(const Handle<Character>& character) {
    // An additional list may be absent without failing the build, so this case is reached normally
    // and leaves the character its common actions.
    if (!m_AdditionalSequenceAsset || !m_AdditionalSequenceAsset->SequenceSetList())
        return;
    character->GetSequencePlayer()->AddSequenceSetList(m_AdditionalSequenceAsset->SequenceSetList(),
                                                       m_AdditionalSequenceAsset->MotionList(), nullptr);
}

void CharacterSequenceOverrideSetup::Process(const Handle<Character>& character) {
    const Ptr<AnimationSetList> clips = m_AnimationClip ? m_AnimationClip->GetAsset() : nullptr;
    const Ptr<AnimationSet> first = clips ? clips->GetAnimationSetByIndex(0) : nullptr;
    // Only the first animation set is tested; without a clip in it the action is not registered at
    // all.
    if (!first || !first->clip)
        return;
    character->GetSequencePlayer()->AddSequence(SequenceSet::CreateAssetRuntime(m_MotionName, 0), clips, nullptr);
}

void CharacterSequenceOverrideSetupExtensions::SimpleAnimationClipAsset(CharacterBuilder& builder,
                                                                        std::string bundleName, std::string assetName) {
    builder.AddAsset(
        Make<Velk::SimpleAnimationClipAsset>(AssetPath::AssetPathData{std::move(bundleName), std::move(assetName)}));
}

void CharacterSequenceOverrideSetupExtensions::CharacterSequenceOverrideSetup(CharacterBuilder& builder,
                                                                              std::string motionName) {
    builder.AddSetup(Make<Velk::CharacterSequenceOverrideSetup>(std::move(motionName))
                         ->SetAnimationClip(builder.FindAsset<Velk::SimpleAnimationClipAsset>()));
}

} // namespace Velk
