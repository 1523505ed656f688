#pragma once

#include "engine/math/Vector2.h"
#include "engine/text/TextSettings.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"

namespace Velk {

/// The voice that a message speaks: preloaded in the load step, which then pushes the episode's mixer scene,
/// unloaded in the exit step; none when its number is below 1.
struct EpisodeMessageVoice {
    static Routine Preload(int32_t charaId, int32_t voiceNo);
    static void Play(int32_t charaId, int32_t voiceNo);
    static void Unload(int32_t charaId, int32_t voiceNo);
};

/// A character's speech balloon on the 3D screen, optionally voiced, its tail pointing at the speaker when asked. A
/// balloon left open takes the messages that reuse it, until the last of them refreshes the screen's balloons.
class Message3dEpisodeCommand final : public EpisodeCommandBase {
public:
    /// The messages that follow in the same balloon.
    struct ReuseMessageList {
        std::vector<std::string> Messages;
    };

    std::string Name;
    std::string Message;
    int32_t VoiceNo = 0;
    int32_t VoiceCharaId = 0;
    float Time = 0;
    std::string Memo;
    Episode::BalloonPositionPresetType BalloonPositionPresetType = Episode::BalloonPositionPresetType::TopLeft;
    Vector2 BalloonPosition;
    Episode::BalloonPointType BalloonPointType = Episode::BalloonPointType::UpperLeft1;
    bool IsImmediateExecute = false;
    bool IsAutoExecute = false;
    bool IsRefresh = false;
    Episode::BalloonType BalloonType = Episode::BalloonType::Normal;
    bool IsAutoBalloonPointType = false;
    Episode::AvaterLayoutPositionType AvaterPositionType = Episode::AvaterLayoutPositionType::A;
    bool IsAutoScreenFit = false;
    int32_t BalloonPointCharaId = 0;
    int32_t UniqueId = 0;
    bool IsMonster = false;
    bool IsReuseMessageBox = false;
    std::string ReuseMessageListJson;
    bool IsLastReuseMessage = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    /// None for an empty text; one that is not {"Messages": [...]} warns and gives none.
    std::optional<ReuseMessageList> GetResuleMessageListFromParam() const;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(Message3dEpisodeCommand);
};

/// A narration at one of nine places of the screen, optionally over the patterned background.
class MessageNarration3dEpisodeCommand final : public EpisodeCommandBase {
public:
    /// Where the narration box stands for a layout, how it is anchored and how its text is aligned.
    struct Layout3d {
        Vector2 Position;
        Vector2 Anchor;
        TextAnchor Alignment = TextAnchor::UpperLeft;
    };
    static Layout3d LayoutOf(Episode::BalloonPositionPresetType layout);
    static int FontSizeOf(Episode::Size size);

    std::string Message;
    int32_t VoiceNo = 0;
    int32_t VoiceCharaId = 0;
    float Time = 0;
    std::string Memo;
    Episode::EpisodeNarrationBgType BgType = Episode::EpisodeNarrationBgType::None;
    Episode::BalloonPositionPresetType Layout = Episode::BalloonPositionPresetType::TopLeft;
    Episode::Size Size = Episode::Size::Small;
    /// The background goes as the narration closes.
    bool FinishBg = false;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(MessageNarration3dEpisodeCommand);
};

/// A place name, shown for Time seconds while the script goes on.
class MessagePlace3dEpisodeCommand final : public EpisodeCommandBase {
public:
    std::string Message;
    float Time = 0;

    bool GetImmediateFlag() const override { return true; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MessagePlace3dEpisodeCommand);
};

} // namespace Velk
