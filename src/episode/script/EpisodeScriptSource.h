#pragma once

#include "engine/crypto/Bytes.h"
#include "episode/script/EpisodeScriptUnpacker.h"

namespace Nivora::Scenario {
class Schema;
}

namespace Velk {

/// The authoring side of episode scripts: the schema of the registered commands, and the sample sources that the
/// content builder packs. A source is JSON:
///
///     {"commands": [
///         {"type": "EpisodeTypeEpisodeCommand", "EpisodeType": "Episode3D", "IsDisableSkip": true},
///         {"type": "SummaryEpisodeCommand", "Message": {"en": "The road north", "ja": "北への道"}}]}
///
/// A command names its class in "type" and sets its fields by name; a text given as {"en", "ja"} is the one of the
/// language packed. The game itself only reads scripts.
class EpisodeScriptSource {
public:
    /// The schema's JSON form: every registered command class under "commands", every class and struct their fields
    /// reach under "types", a class with subclasses wrapped, so that a value names its own class.
    static std::string SchemaJson();
    static Nivora::Scenario::Schema Schema();

    /// The commands of a source in one language, "en" or "ja". Throws FormatException, naming the place.
    static EpisodeCommands Read(std::string_view source, std::string_view language);
    /// The packed script of a source in one language.
    static Bytes Pack(std::string_view source, std::string_view language);
    static Bytes Pack(const EpisodeCommands& commands);
};

} // namespace Velk
