#include "actors/assembly/CharacterBuilder.h"

#include "actors/assembly/CharacterCreate.h"
#include "actors/assembly/CharacterResource.h"
#include "actors/character/Character.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

void CharacterBuilder::Loading::Cancel() {
    if (m_Builder)
        m_Builder->Cancel();
    Nivora::Loading<Handle<Character>>::Cancel();
}

namespace {

/// A recipe adds its usual assets and set-ups one by one: room for them all at the first.
template <class List, class T>
void Append(List& list, Ptr<T> entry) {
    constexpr std::size_t USUAL_COUNT = 16;
    if (list.empty())
        list.reserve(USUAL_COUNT);
    list.push_back(std::move(entry));
}

} // namespace

void CharacterBuilder::AddAsset(Ptr<ICharacterAssetBase> asset) {
    Append(m_Assets, std::move(asset));
}

void CharacterBuilder::AddSetup(Ptr<ICharacterSetup> setup) {
    m_SetupsBringDead = m_SetupsBringDead || (setup && setup->AttachesDeadModuleFirst());
    Append(m_SetupList, std::move(setup));
}

Ptr<CharacterBuilder::Loading> CharacterBuilder::Build(const Handle<Component>& host) {
    const auto loading = Make<Loading>(Ptr<CharacterBuilder>(this));
    m_Future = loading;
    if (!host) {
        loading->Fail(InvalidOperationException("The character has no host to be built on"));
        return loading;
    }
    host->StartRoutine(BuildRoutine(host));
    return loading;
}

Ptr<CharacterBuilder::Loading> CharacterBuilder::Build() {
    return Build(ResourceManager::I());
}

void CharacterBuilder::Cancel() {
    m_Canceled = true;
    for (const Ptr<ICharacterAssetBase>& asset : m_Assets)
        asset->Dispose();
}

std::string CharacterBuilder::FailedRequiredAsset() const {
    for (const Ptr<ICharacterAssetBase>& asset : m_Assets)
        if (std::string name = asset->FailedRequiredAsset(); !name.empty())
            return name;
    return {};
}

Routine CharacterBuilder::BuildRoutine(Handle<Component> host) {
    for (const Ptr<ICharacterAssetBase>& asset : m_Assets)
        host->StartRoutine(asset->Execute());
    for (const Ptr<ICharacterAssetBase>& asset : m_Assets)
        while (!asset->Completed()) {
            co_await NextFrame();
            if (m_Canceled)
                co_return;
        }
    // Nobody could take a character whose handle was dropped: it is not made, and what was loaded for it goes.
    const Ptr<Loading> future = m_Future.Pin();
    if (!future) {
        Cancel();
        co_return;
    }
    if (const std::string failed = FailedRequiredAsset(); !failed.empty()) {
        Cancel();
        future->Fail(InvalidOperationException(Format("The character cannot be built without {0}", failed)));
        co_return;
    }
    if (!m_Create) {
        future->Fail(InvalidOperationException("The character's build has no creation step"));
        co_return;
    }
    // A creation or set-up that raises, as on damaged master data, fails the build: its waiters hear of it.
    Handle<Character> character;
    Error failure;
    try {
        m_Create->SetDeadModuleFromSetups(m_SetupsBringDead);
        character = m_Create->Create();
        character->SetResource(Make<CharacterResource>(m_Assets));
        for (const Ptr<ICharacterSetup>& setup : m_SetupList)
            setup->Process(character);
    } catch (const std::exception&) {
        failure = Error::Current();
    }
    if (failure) {
        // Nobody would own a half-set-up character: it goes, with the assets it was made from.
        if (character)
            Destroy(character->GetSceneObject());
        Cancel();
        future->Fail(failure);
        co_return;
    }
    future->Success(character);
}

} // namespace Velk
