/*
 * Keeps a one-shot timer going that makes characters speak random lines. Starting the timer
 * records the controlled character's position; when it fires, a line is spoken if that position is
 * unchanged and the popup can take a talk, and then the next timer is requested. Battle start
 * cancels the timer and battle end requests a new one. The enable flag is shared by all
 * controllers, while the lines, the timer id and the battle flag belong to each one.
 */
#include "actors/players/AutoChatController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/registry/Database.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/random/Random.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/questevents/QuestEventManager.h"

namespace Velk {

namespace {

bool s_IsEnable = false;
const ProcessReset reset([] { s_IsEnable = false; });

Vector3 ControlledPosition() {
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    return player ? player->RootTransform()->Position() : Vector3::Zero();
}

const Ptr<InGamePopupUIController>& PopupController() {
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const Ptr<InGamePopupUIController> none;
    if (!InGameManager::IsValid() || !InGameManager::I()->UI())
        return none;
    return InGameManager::I()->UI()->PopupUIController();
}

/// The talk popup is set up and a talk may start now.
bool CanSpeakNow() {
    const Ptr<InGamePopupUIController>& popup = PopupController();
    return popup && popup->IsSetupUI() && popup->CanStartTalk();
}

} // namespace

void AutoChatController::SetEnable(bool enable) {
    s_IsEnable = enable;
}

bool AutoChatController::IsEnable() {
    return s_IsEnable;
}

// The old timer has to go first, because StartChatTimer does nothing while one is pending. If this
// is called during battle, no timer starts until OnBattleEnd.
void AutoChatController::Initalize(std::vector<Ptr<CharacterDialogModel>> lines) {
    m_ChatDatas = std::move(lines);
    DeleteChatTimer();
    StartChatTimer();
}

void AutoChatController::OnBattleStart() {
    m_IsInBattle = true;
    DeleteChatTimer();
}

void AutoChatController::OnBattleEnd() {
    m_IsInBattle = false;
    StartChatTimer();
}

// An id of 0 means that no timer is pending, so a repeated call neither adds a second timer nor
// moves the remembered position.
void AutoChatController::StartChatTimer() {
    if (!s_IsEnable || m_IsInBattle || m_StartChatTimerId != 0 || m_ChatDatas.empty() || !QuestEventManager::IsValid())
        return;
    m_BeforePlayerPosition = ControlledPosition();
    const float delay = Random::Range(START_CHAT_TIME, END_CHAT_TIME);
    m_StartChatTimerId = QuestEventManager::I()->AddEventTimer(delay, {this, [this] { StartChat(); }});
}

void AutoChatController::DeleteChatTimer() {
    if (m_StartChatTimerId == 0)
        return;
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteEventTimer(m_StartChatTimerId);
    m_StartChatTimerId = 0;
}

void AutoChatController::SpeakLine(int32_t characterId, int faceIconType, const std::string& quote) const {
    const Ptr<CharacterModel> character = Database::I().Characters().Find(
        [characterId](const Ptr<CharacterModel>& record) { return record->CharacterId == characterId; });
    const Ptr<CharacterProfileModel> profile = character ? character->CharacterProfile() : nullptr;
    const std::string name = profile ? std::string(profile->Name) : std::string();
    if (const Ptr<InGamePopupUIController>& popup = PopupController())
        popup->AddTalkMessage(characterId, static_cast<CutInFaceIconType>(faceIconType), name, quote, {},
                              /*isEmptyCheck=*/true);
}

void AutoChatController::StartChat() {
    // Only the positions at the start and the end of the delay are compared, so a character that
    // walked off and came back to the same spot counts as standing still.
    if (CanSpeakNow() && Vector3::Approximately(ControlledPosition(), m_BeforePlayerPosition) && !m_ChatDatas.empty()) {
        const Ptr<CharacterDialogModel>& line =
            m_ChatDatas[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_ChatDatas.size())))];
        SpeakLine(line->CharacterId1, static_cast<int>(line->FaceIconType1), line->Quote1);
        // A second id of 0 marks a line with a single speaker.
        if (line->CharacterId2 != 0)
            SpeakLine(line->CharacterId2, static_cast<int>(line->FaceIconType2), line->Quote2);
    }
    // The id must be cleared before the restart: StartChatTimer returns early on a non-zero id,
    // and the chatter would stop.
    m_StartChatTimerId = 0;
    StartChatTimer();
}

} // namespace Velk
