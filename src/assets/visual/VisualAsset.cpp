/*
 * Loads what a decoration's data names in a fixed order, effects, then sounds, then the bullet
 * with its own effects, and gathers their holders in one list. Disposing, directly or with the
 * last reference, drops the data and releases those holders.
 */
#include "assets/visual/VisualAsset.h"

#include "assets/visual/VisualAssetLoads.h"

namespace Velk {

Routine VisualAsset::LoadInnerAsset() {
    // This copy of the pointer keeps the data alive across the waits below, even if Dispose()
    // clears m_Info meanwhile.
    const Ptr<VisualAssetData> data = m_Info;

    std::vector<std::string> effectNames;
    // Pointers, because the hash is written back into the data; the sounds below are only read.
    for (auto* effect : {&data->m_ActivatedEffectInfo, &data->m_FinishEffectInfo, &data->m_OptionalEffectInfo}) {
        if (effect->IsSet()) {
            effect->EffectHash = VisualAssetLoads::Current()->EffectHash(effect->EffectName);
            effectNames.push_back(effect->EffectName);
        }
    }
    co_await LoadEffects(effectNames);

    std::vector<int32_t> soundIds;
    for (const auto& sound : {data->m_ActivatedSeInfo, data->m_FinishSeInfo, data->m_OptionalSeInfo}) {
        if (sound.IsSet())
            soundIds.push_back(sound.SeId);
    }
    co_await LoadSounds(soundIds);

    if (data->HasSpecialAttackBullet())
        co_await LoadBullet(data);
}

Routine VisualAsset::LoadEffects(std::vector<std::string> names) {
    if (names.empty())
        co_return;
    const auto keep = [this](const VisualAssetLoads::Holders& holders) {
        std::ranges::copy(holders, std::back_inserter(m_AssetHolders));
    };
    co_await VisualAssetLoads::Current()->LoadEffects(names, {this, keep});
}

Routine VisualAsset::LoadSounds(std::vector<int32_t> ids) {
    if (ids.empty())
        co_return;
    const auto keep = [this](const VisualAssetLoads::Holders& holders) {
        std::ranges::copy(holders, std::back_inserter(m_AssetHolders));
    };
    co_await VisualAssetLoads::Current()->LoadSounds(ids, {this, keep});
}

Routine VisualAsset::LoadBullet(Ptr<VisualAssetData> data) {
    Ptr<BulletData> bullet;
    // The captured `bullet` is a local of this coroutine, so it outlives the wait during which the
    // callback sets it.
    const auto keep = [&](const Ptr<AssetHolderBase>& holder, const Ptr<BulletData>& loaded) {
        m_AssetHolders.push_back(holder);
        bullet = loaded;
    };
    co_await VisualAssetLoads::Current()->LoadBullet(data->m_SpecialAttackBulletInfo.Id, {this, keep});
    if (bullet)
        co_await LoadEffects(VisualAssetLoads::Current()->EffectNamesOf(bullet));
    // Set last, so the bullet shows up in the data only after its effects have loaded. It is null
    // for one that could not be loaded.
    data->m_SpecialAttackBulletInfo.BulletData = bullet;
}

void VisualAsset::Release() {
    if (--m_ReferenceCounter <= 0)
        Dispose();
}

void VisualAsset::Dispose() {
    m_Info = nullptr;
    // Lets go in reverse order of loading and empties the list, so a second Dispose(), such as the
    // destructor's, releases nothing twice.
    for (; !m_AssetHolders.empty(); m_AssetHolders.pop_back()) {
        if (m_AssetHolders.back())
            m_AssetHolders.back()->Release();
    }
}

void VisualAssetHolder::Release() {
    // The pointer is cleared before the release, so a later call or the destructor cannot give the
    // same reference back again.
    if (m_Asset)
        std::exchange(m_Asset, nullptr)->Release();
}

} // namespace Velk
