/*
 * Works out where an episode's packed script lies, loads it as a data file and turns its bytes
 * into commands. The constructor settles the path; Unpack checks the bundle, loads the file and
 * hands its bytes to Read, which shares one unpacker across episodes. Failures of the lookup, the
 * load and the read come back through the future.
 */
#include "episode/script/EpisodeScriptUnpacker.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/content/DataFile.h"
#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"
#include "episode/EpisodeAssetName.h"
#include "episode/EpisodeCommandBase.h"
#include "framework/scenario/Unpacker.h"

namespace Velk {
namespace {

// Made by DefaultUnpacker at first use and dropped at a process reset, so a reference to it must
// not be kept across one.
std::unique_ptr<Scenario::Unpacker> defaultUnpacker;
const ProcessReset reset([] { defaultUnpacker.reset(); });

} // namespace

EpisodeScriptUnpacker::EpisodeScriptUnpacker(const EpisodeAssetName& name) {
    const AssetPath::AssetPathData neutral =
        AssetPath::Scenario::NameData(name.Attribute(), name.Part(), name.Chapter(), name.Story());
    m_AssetPathData = name.IsLanguageNeutral() ? neutral : AssetPath::ForSavedLanguage(neutral, "-en");
}

Scenario::Unpacker& EpisodeScriptUnpacker::DefaultUnpacker() {
    if (!defaultUnpacker)
        defaultUnpacker = std::make_unique<Scenario::Unpacker>(false);
    return *defaultUnpacker;
}

EpisodeCommands EpisodeScriptUnpacker::Read(ByteView script) {
    return DefaultUnpacker().Unpack<EpisodeCommands>(script);
}

Ptr<Future<EpisodeCommands>> EpisodeScriptUnpacker::Unpack() {
    const auto commands = Make<Future<EpisodeCommands>>();
    const Handle<ResourceManager> resources = ResourceManager::I();
    if (!resources || !resources->IsExistsAssetBundle(m_AssetPathData.AssetBundleName)) {
        commands->Fail(KeyNotFoundException("No bundle " + m_AssetPathData.AssetBundleName + " holds the script"));
        return commands;
    }
    // The completion captures the future and not this object, so the unpacker may go away while
    // the load runs.
    resources->Load<DataFile>(m_AssetPathData, false, [](const Ptr<ResourceManager::Holder>&, const Error&) {})
        ->AddCompleted([commands](const Ptr<DataFile>& file, const Error& error) {
            if (error || !file) {
                commands->Fail(error ? error : Error(KeyNotFoundException("The script's bundle holds no script")));
                return;
            }
            // An exception must become a failure here, or the future would stay open and its
            // waiter with it.
            try {
                commands->Success(Read(file->Data()));
            } catch (const std::exception&) {
                commands->Fail(Error::Current());
            }
        });
    return commands;
}

Ptr<Future<EpisodeCommands>> FailingUnpacker::Unpack() {
    const auto commands = Make<Future<EpisodeCommands>>();
    commands->Fail(FormatException(m_Why));
    return commands;
}

} // namespace Velk
