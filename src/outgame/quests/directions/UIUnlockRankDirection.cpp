/*
 * Writes an unlock message into the belt's text, then hands over to the shared text performance
 * together with the completion callback. A layout without the text object still plays and
 * completes.
 */
#include "outgame/quests/directions/UIUnlockRankDirection.h"

#include "engine/core/format/Format.h"
#include "engine/ui/graphics/Text.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(UIUnlockRankDirection) {
    VELK_FIELDS(m_RankText, m_ButtonAnimationObject);
}

std::string UIUnlockRankDirection::RankText(int32_t rank, QuestDifficulty difficulty) {
    // Hard alone has its own text, and both texts take the rank: Hard at rank 3 formats
    // UnlockDifficulty with 3.
    const TextIdSystem id =
        difficulty == QuestDifficulty::Hard ? TextIdSystem::UnlockDifficulty : TextIdSystem::OpenRank;
    return Format(TextHolder::SystemTxt(id), rank);
}

std::string UIUnlockRankDirection::PlaceText(const std::string& name) {
    return Format(TextHolder::SystemTxt(TextIdSystem::UnlockSomeThing), name);
}

void UIUnlockRankDirection::Play(int32_t rank, QuestDifficulty difficulty, Action<> onComplete) {
    if (m_RankText)
        m_RankText->SetText(RankText(rank, difficulty));
    PlayText(std::move(onComplete));
}

void UIUnlockRankDirection::PlayNewFleeWalkPlace(const std::string& name, Action<> onComplete) {
    if (m_RankText)
        m_RankText->SetText(PlaceText(name));
    PlayText(std::move(onComplete));
}

} // namespace Velk
