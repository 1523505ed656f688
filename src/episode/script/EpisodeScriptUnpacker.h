#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/crypto/Bytes.h"
#include "framework/futures/Future.h"

namespace Nivora::Scenario {
class Unpacker;
}

namespace Velk {

class EpisodeAssetName;
class EpisodeCommandBase;

using EpisodeCommands = std::vector<Ptr<EpisodeCommandBase>>;

/// Where an episode's commands come from.
class IEpisodeCommandUnpacker : public Object {
public:
    /// The commands of one episode, in script order; a command whose class is not registered stands as none.
    virtual Ptr<Future<EpisodeCommands>> Unpack() = 0;
};

/// Loads one episode's packed script from its bundle, "episode/scenario/{attribute}_{part}_{chapter}_{story}", with
/// "-en" after both names for a player of English unless it is a field view or a boss cut-in, and reads it leniently.
class EpisodeScriptUnpacker final : public IEpisodeCommandUnpacker {
public:
    explicit EpisodeScriptUnpacker(const EpisodeAssetName& name);

    /// Fails with the load's error, with the read's, or for a bundle that the manifest does not list: an episode
    /// name comes from the server and is looked up, never joined into a path.
    Ptr<Future<EpisodeCommands>> Unpack() override;
    const AssetPath::AssetPathData& PathData() const { return m_AssetPathData; }

    /// Reads a whole script, as the loaded asset's bytes.
    static EpisodeCommands Read(ByteView script);

private:
    static Scenario::Unpacker& DefaultUnpacker();

    AssetPath::AssetPathData m_AssetPathData;
};

/// The source of an episode whose name cannot name a script: it fails with why.
class FailingUnpacker final : public IEpisodeCommandUnpacker {
public:
    explicit FailingUnpacker(std::string why) : m_Why(std::move(why)) {}
    Ptr<Future<EpisodeCommands>> Unpack() override;

private:
    std::string m_Why;
};

} // namespace Velk
