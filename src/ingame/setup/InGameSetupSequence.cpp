#include "ingame/setup/InGameSetupSequence.h"

namespace Velk {

VELK_REGISTER(InGameQuestResultParam) {}
VELK_REGISTER(InGameSetupSequence) {}

Routine InGameSetupBase::Execute() {
    co_await Process();
    m_Completed = true;
}

Routine InGameSetupBase::WaitForCompletion() {
    while (!m_Completed)
        co_await NextFrame();
}

Routine InGameSetupBase::Teardown(const std::vector<std::vector<Ptr<InGameSetupBase>>>&) {
    return {};
}

void InGameSetupSequence::AddProcesses(Stage setupProcesses) {
    m_SetupProcesses.push_back(std::move(setupProcesses));
}

Routine InGameSetupSequence::Process(Handle<InGameManager>, Ptr<InGameSetupSequence>) {
    VELK_PENDING("InGameSetupSequence::Process");
    Processing = false;
    return {};
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleHome(bool) {
    VELK_PENDING("InGameSetupSequence::CreateSingleHome");
    return nullptr;
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleFieldQuest(bool, std::vector<Ptr<UnitAdditionalDataModel>>) {
    VELK_PENDING("InGameSetupSequence::CreateSingleFieldQuest");
    return nullptr;
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleEnteringMap(std::vector<Ptr<UnitAdditionalDataModel>>) {
    VELK_PENDING("InGameSetupSequence::CreateSingleEnteringMap");
    return nullptr;
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleDungeonQuest(bool,
                                                                       std::vector<Ptr<UnitAdditionalDataModel>>) {
    VELK_PENDING("InGameSetupSequence::CreateSingleDungeonQuest");
    return nullptr;
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleEmptyMap() {
    VELK_PENDING("InGameSetupSequence::CreateSingleEmptyMap");
    return nullptr;
}

} // namespace Velk
