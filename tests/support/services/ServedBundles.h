#pragma once

#include "assets/bundles/methods/HotReloading.h"
#include "engine/content/BundleArchive.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// Stands in for the bundle server: serves the bundles of one file each that a test puts in, and tells the bundles
/// the test marks as changed once.
struct ServedBundles final : Engine::Object, Velk::AssetBundles::IBundleRequestProxy {
    bool IsAvailable() const override { return true; }
    Engine::Ptr<Nivora::IFuture<Engine::Bytes>> RequestBundle(const std::string& name) override {
        return Nivora::Future<Engine::Bytes>::FromValue(bundles[name]);
    }
    std::vector<std::string> GetDirtyBundles() override { return std::exchange(dirty, {}); }

    void Serve(const std::string& name, const std::string& file, const std::string& text) {
        bundles[name] = Engine::BundleArchive::Pack(name, {{file, Engine::Bytes(text.begin(), text.end())}});
    }

    std::map<std::string, Engine::Bytes> bundles;
    std::vector<std::string> dirty;
};

} // namespace Testing
