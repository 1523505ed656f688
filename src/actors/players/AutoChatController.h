#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

struct CharacterDialogModel;

/// While the player stands still out of battle, a party character says a random line of field chatter every 10 to
/// 20 seconds.
class AutoChatController : public Object {
public:
    static constexpr float START_CHAT_TIME = 10;
    static constexpr float END_CHAT_TIME = 20;

    static void SetEnable(bool enable);
    static bool IsEnable();

    void Initalize(std::vector<Ptr<CharacterDialogModel>> lines);
    void OnBattleStart();
    void OnBattleEnd();
    void StartChatTimer();
    void DeleteChatTimer();
    /// Run by the timer.
    void StartChat();
    bool HasPendingTimer() const { return m_StartChatTimerId != 0; }

private:
    void SpeakLine(int32_t characterId, int faceIconType, const std::string& quote) const;

    std::vector<Ptr<CharacterDialogModel>> m_ChatDatas;
    uint32_t m_StartChatTimerId = 0;
    bool m_IsInBattle = false;
    Vector3 m_BeforePlayerPosition;
};

} // namespace Velk
