#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// The sound-effect id of an element, filled once from the element table.
struct ElementSoundIds {
    void Initialize(int32_t soundId, const ElementIdsStruct& elementIds);
    /// That of the element when the table has entries, else the plain id.
    int32_t Get(ElementalType element) const;
    /// The ids to preload for the elements that the loader loads: a missing entry takes the plain id.
    static void Declare(SequenceEventAssetLoader& loader, int32_t soundId, const ElementIdsStruct& elementIds);

    int32_t m_SoundId = 0;
    std::vector<int32_t> m_ElementSoundIds;
};

/// Plays a sound effect at the character, and with IsStopAtSequenceEnd stops it at the next change of motion.
class PlaySoundEvent final : public AutoGenerate::PlaySoundEventAutoGenerate {
public:
    void Initalize() override { m_Ids.Initialize(m_SoundID, m_ElementIds); }
    void Begin() override;
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(PlaySoundEvent);

    ElementSoundIds m_Ids;
};

/// Loops a sound effect at the character for as long as the event lasts. Each event of a player keeps its own
/// playback, so overlapping windows stop their own loops.
class PlayLoopSoundEvent final : public AutoGenerate::PlayLoopSoundEventAutoGenerate {
public:
    static PropertyId SoundName();

    void Initalize() override { m_Ids.Initialize(m_SoundID, m_ElementIds); }
    void Begin() override;
    void End() override;
    void Abort() override { End(); }
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(PlayLoopSoundEvent);

    ElementSoundIds m_Ids;
};

/// A line of the player's character by its voice number.
class PlayVoiceEvent final : public AutoGenerate::PlayVoiceEventAutoGenerate {
public:
    static PropertyId CharacterIdName();
    static PropertyId LastPlayedDSPTimeName();

    void Begin() override;
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(PlayVoiceEvent);

    int32_t m_CharacterId = 0;
    int32_t m_VoiceNo = 0;
    double m_LastPlayedDSPTime = 0;
};

/// A line by a literal id of 14 digits, which packs the character and the voice.
class PlayVoiceLiteralEvent final : public AutoGenerate::PlayVoiceLiteralEventAutoGenerate {
public:
    /// The two digits 14 from the end followed by the last five; 0 when the text holds anything else.
    static int32_t ParseVoiceId(std::string_view literal);
    /// The seven digits 12 from the end; 0 when the text holds anything else.
    static int32_t ParseCharacterId(std::string_view literal);

    void Begin() override;
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(PlayVoiceLiteralEvent);

    void ResolveVoiceId();
    void ResolveCharacterId();

    int32_t m_VoiceId = 0;
    int32_t m_CharacterId = 0;
    double m_LastPlayedDSPTime = 0;
};

/// One of the lines of an action voice type, chosen at random.
class PlayVoiceSymbolicEvent final : public AutoGenerate::PlayVoiceSymbolicEventAutoGenerate {
public:
    static PropertyId CharacterIdName();
    static PropertyId LastPlayedDSPTimeName();

    void Begin() override;
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(PlayVoiceSymbolicEvent);

    void ResolveVoiceIds();

    std::vector<int32_t> m_VoiceIds;
    int32_t m_CharacterId = 0;
    double m_LastPlayedDSPTime = 0;
};

/// The cry of the character's mount monster.
class PlayMonsterVoiceEvent final : public AutoGenerate::PlayMonsterVoiceEventAutoGenerate {
public:
    static PropertyId MonsterVoiceCategoryName();
    static PropertyId LastPlayedDSPTimeName();

    void Begin() override;
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(PlayMonsterVoiceEvent);

    Velk::MonsterVoiceCategory m_MonsterVoiceCategory = Velk::MonsterVoiceCategory::None;
    double m_LastPlayedDSPTime = 0;
};

/// Takes the character out of every boss battle, fading the boss music.
class EndBossBgmEvent final : public AutoGenerate::EndBossBgmEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(EndBossBgmEvent);
};

namespace VoiceGate {

/// A uniform number in [0, 99] below the probability.
bool PassesProbability(float probability);
/// No interval, a clock behind the last play, or one past the last play by the interval in milliseconds.
bool PassesInterval(int32_t intervalMilliseconds, double lastPlayed, double now);

} // namespace VoiceGate

} // namespace Velk
