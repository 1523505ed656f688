/*
 * Shows an episode's messages on the 3D screen: speech balloons, narrations and place names.
 * Balloons and narrations share one voice path: the load step preloads the voice, the execute step
 * starts it and then plays the text, and the exit step unloads it. The display itself belongs to
 * UIEpisode3D; the commands work out its arguments, wait for it and decide when its boxes close.
 * Without that screen an execute step ends early, though a voice has by then been started.
 */
#include "episode/commands/MessageCommands.h"

#include "engine/core/Log.h"
#include "engine/core/format/Json.h"
#include "episode/ui/UIEpisode.h"
#include "presentation/sound/SoundDef.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(Message3dEpisodeCommand) {
    VELK_FIELDS(Name, Message, VoiceNo, VoiceCharaId, Time, Memo, BalloonPositionPresetType, BalloonPosition,
                BalloonPointType, IsImmediateExecute, IsAutoExecute, IsRefresh, BalloonType, IsAutoBalloonPointType,
                AvaterPositionType, IsAutoScreenFit, BalloonPointCharaId, UniqueId, IsMonster, IsReuseMessageBox,
                ReuseMessageListJson, IsLastReuseMessage);
}
VELK_REGISTER(MessageNarration3dEpisodeCommand) {
    VELK_FIELDS(Message, VoiceNo, VoiceCharaId, Time, Memo, BgType, Layout, Size, FinishBg);
}
VELK_REGISTER(MessagePlace3dEpisodeCommand) {
    VELK_FIELDS(Message, Time);
}

namespace {

/// The whole message at once.
constexpr float SHOW_AT_ONCE = -1;
/// Seconds a step of a narration's or place name's opening.
constexpr float NARRATION_SPEED = 0.05f;
// Balloons and narrations play their voices on this same channel.
constexpr int VOICE_CHANNEL = 0;

} // namespace

// Voices.

Routine EpisodeMessageVoice::Preload(int32_t charaId, int32_t voiceNo) {
    // Voice numbers start at 1, and Play and Unload make the same test. An unvoiced message thus
    // neither waits nor pushes the mixer scene.
    if (voiceNo < 1)
        co_return;
    // The flag is shared with the callback, so the callback can still write to it if this routine
    // has already been dropped.
    const auto loaded = std::make_shared<bool>(false);
    SoundManager::PreloadVoice(charaId, voiceNo,
                               [loaded](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>&) { *loaded = true; });
    co_await WaitUntil([loaded] { return *loaded; });
    SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Episode, SoundManager::DEFAULT_SCENE_TYPE_BLEND);
}

void EpisodeMessageVoice::Play(int32_t charaId, int32_t voiceNo) {
    if (voiceNo >= 1)
        SoundManager::PlayVoice(charaId, voiceNo, VOICE_CHANNEL);
}

void EpisodeMessageVoice::Unload(int32_t charaId, int32_t voiceNo) {
    if (voiceNo >= 1)
        SoundManager::UnLoadVoice(charaId, voiceNo);
}

// Balloons.

std::optional<Message3dEpisodeCommand::ReuseMessageList> Message3dEpisodeCommand::GetResuleMessageListFromParam()
    const {
    // An empty text is the ordinary case of a balloon with no followers, so it gives no warning.
    if (ReuseMessageListJson.empty())
        return std::nullopt;
    try {
        const Json json = Json::Parse(ReuseMessageListJson);
        const Json* messages = json.IsObject() ? json.Find("Messages") : nullptr;
        if (!messages || !messages->IsArray())
            throw std::runtime_error("no array of Messages");
        // {"Messages": ["B", "C"]} gives a list of two, in order. An empty array gives an empty
        // list, not nullopt, and DoExecute treats both as no followers.
        ReuseMessageList list;
        for (const Json& message : messages->AsArray())
            list.Messages.push_back(message.AsString());
        return list;
    } catch (const std::exception& error) {
        EngineLog::Warning(std::string("The messages that follow a balloon cannot be read: ") + error.what());
        return std::nullopt;
    }
}

Routine Message3dEpisodeCommand::DoLoad(Ptr<EpisodeResource>) {
    return EpisodeMessageVoice::Preload(VoiceCharaId, VoiceNo);
}

Routine Message3dEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    EpisodeMessageVoice::Unload(VoiceCharaId, VoiceNo);
    return {};
}

Routine Message3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    EpisodeMessageVoice::Play(VoiceCharaId, VoiceNo);
    const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>();
    if (!screen)
        co_return;
    std::vector<std::string> following;
    // Only the command that opens a balloon reads the followers; one that reuses a balloon leaves
    // its own list unread and passes an empty one.
    if (!IsReuseMessageBox)
        if (const auto list = GetResuleMessageListFromParam())
            following = list->Messages;
    Handle<Character> speaker;
    // The tail follows a speaker only when asked for and when VoiceCharaId is at least 1, yet the
    // member is looked up by BalloonPointCharaId. If any of this fails, speaker stays empty and
    // BalloonPointType is passed along as ever.
    if (IsAutoBalloonPointType && VoiceCharaId >= 1)
        if (const auto stage = parameter->Status().GetAddtionalStatus<EpisodeTalk3dStatus>()) {
            AvaterInfo info;
            if (stage->GetLocationAvater(BalloonPointCharaId, UniqueId, IsMonster, info))
                speaker = info.Character;
        }
    co_await screen->PlayMessage(parameter, IsAutoExecute, BalloonPosition, Name, Message, BalloonType,
                                 BalloonPointType, {}, SHOW_AT_ONCE, speaker, IsMonster, IsAutoScreenFit,
                                 IsReuseMessageBox, following);
    // An opener ends its run only if nothing follows; a reusing message ends it only if marked as
    // the last. With followers B and C, the opener A has two entries in its list and stays open, B
    // is not marked and stays open, and C is marked, so its IsRefresh closes the balloons.
    const bool lastOfRun = IsReuseMessageBox ? IsLastReuseMessage : following.empty();
    if (IsRefresh && lastOfRun) {
        // The closing is waited for before the boxes are handed back, so none is returned halfway
        // through it.
        co_await screen->CloseAllMessageBox();
        screen->ReturnAllMessageBox();
    }
}

// Narration.

MessageNarration3dEpisodeCommand::Layout3d MessageNarration3dEpisodeCommand::LayoutOf(
    Episode::BalloonPositionPresetType layout) {
    using Preset = Episode::BalloonPositionPresetType;
    // Anchors are fractions of the screen, with (0, 0) at the bottom left and (1, 1) at the top
    // right; positions are offsets from there. TopLeft therefore stands 72 to the right of and 100
    // below the top left corner, while BottomRight stands 64 to the left of and 32 above the
    // bottom right one.
    switch (layout) {
    case Preset::TopLeft:
        return {{72, -100}, {0, 1}, TextAnchor::UpperLeft};
    case Preset::Top:
        return {{0, -100}, {0.5f, 1}, TextAnchor::UpperCenter};
    case Preset::TopRight:
        return {{-64, -100}, {1, 1}, TextAnchor::UpperRight};
    case Preset::Left:
        return {{72, 0}, {0, 0.5f}, TextAnchor::UpperLeft};
    case Preset::Center:
        return {{0, 0}, {0.5f, 0.5f}, TextAnchor::UpperCenter};
    case Preset::Right:
        return {{-64, 0}, {1, 0.5f}, TextAnchor::UpperRight};
    case Preset::BottomLeft:
        return {{72, 32}, {0, 0}, TextAnchor::UpperLeft};
    case Preset::Bottom:
        return {{0, 32}, {0.5f, 0}, TextAnchor::UpperCenter};
    case Preset::BottomRight:
        return {{-64, 32}, {1, 0}, TextAnchor::UpperRight};
    }
    // A value outside the nine presets is centred like Center, but its text starts from the left.
    return {{0, 0}, {0.5f, 0.5f}, TextAnchor::UpperLeft};
}

int MessageNarration3dEpisodeCommand::FontSizeOf(Episode::Size size) {
    switch (size) {
    case Episode::Size::Small:
        return 30;
    case Episode::Size::Large:
        return 42;
    // Any size other than Small or Large, not just one middle value, ends up here.
    default:
        return 35;
    }
}

Routine MessageNarration3dEpisodeCommand::DoLoad(Ptr<EpisodeResource>) {
    return EpisodeMessageVoice::Preload(VoiceCharaId, VoiceNo);
}

Routine MessageNarration3dEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    EpisodeMessageVoice::Unload(VoiceCharaId, VoiceNo);
    return {};
}

Routine MessageNarration3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    EpisodeMessageVoice::Play(VoiceCharaId, VoiceNo);
    const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>();
    if (!screen)
        co_return;
    const Layout3d layout = LayoutOf(Layout);
    co_await screen->PlayNarration(parameter, Message, {}, layout.Position, layout.Anchor, layout.Alignment,
                                   FontSizeOf(Size), NARRATION_SPEED, false, BgType);
    // The box closes only after PlayNarration has finished; FinishBg decides whether the
    // background goes with it.
    co_await screen->CloseNarrationMessageBox(FinishBg);
}

// Place names.

Routine MessagePlace3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>();
    if (!screen)
        co_return;
    co_await screen->PlayPlaceName(parameter, Message, {}, NARRATION_SPEED, true);
    // Time counts from the end of the opening, not from the start of the command.
    co_await WaitSeconds(Time);
    co_await screen->ClosePlaneName();
}

} // namespace Velk
