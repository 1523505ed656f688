/*
 * Feeds hand-built scripts to the Unpacker and checks what arrives in the sample classes.
 * ScriptBytes writes the string table and then the body, which refers to names by their index in
 * TABLE; Read turns the bytes into a Probe, leniently or strictly. A value that does not fit its
 * member costs only that value in lenient mode and throws in strict mode, while a damaged stream
 * throws in both. The later tests cover Lang, lookup by full name, reuse of one Unpacker and
 * replaced readers.
 */
#include "framework/scenario/Unpacker.h"

#include "engine/core/Error.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/scenario/Lang.h"

#include "ScenarioSamples.h"
#include "ScriptBytes.h"

namespace Nivora::Scenario {
namespace {

using Samples::Bud;
using Samples::Leaf;
using Samples::Mood;
using Samples::Probe;
using Testing::ScriptBytes;

// The strings that the cases refer to by index.
const std::vector<std::string> TABLE = {
    "ScenarioSamples.Probe",
    "Number",
    "Ratio",
    "Flag",
    "Name",
    "Mood",
    "Idle",
    "List",
    "Place",
    "Engine.Vector3",
    "x",
    "y",
    "z",
    "Child",
    "ScenarioSamples.Bud",
    "Count",
    "Open",
    "Leaves",
    "ScenarioSamples.Leaf",
    "Text",
    "Missing",
    "ScenarioSamples.Gone",
    "Nivora.Scenario.Lang",
};
// Positions in TABLE, from PROBE = 0 to LANG = 22. Both lists must keep the same order: an entry
// added to one alone shifts all later names, and the scripts would then refer to the wrong
// strings.
enum Index {
    PROBE,
    NUMBER,
    RATIO,
    FLAG,
    NAME,
    MOOD,
    IDLE,
    LIST,
    PLACE,
    VECTOR3,
    X,
    Y,
    Z,
    CHILD,
    BUD,
    COUNT,
    OPEN,
    LEAVES,
    LEAF,
    TEXT,
    MISSING,
    GONE,
    LANG
};

// Uses a new Unpacker for each call, so nothing learned from one script's table reaches the next.
// The result is null when the body is Null.
Ptr<Probe> Read(Bytes script, bool strict = false) {
    return Unpacker(strict).Unpack<Ptr<Probe>>(script);
}

TEST(UnpackerTest, EveryTagFillsTheMemberThatItNames) {
    // The count of 10 must match the name and value pairs that follow, including the last one,
    // which Probe has no member for. Child names its class in a wrapper and again in the object,
    // while the Bud in Leaves has no wrapper and is still made a Bud.
    const Ptr<Probe> probe = Read(ScriptBytes(TABLE)
                                      .Object(PROBE, 10)
                                      .Ref(NUMBER)
                                      .Int(-7)
                                      .Ref(RATIO)
                                      .Double(0.1)
                                      .Ref(FLAG)
                                      .Bool(true)
                                      .Ref(NAME)
                                      .Text("Ria")
                                      .Ref(MOOD)
                                      .Ref(IDLE)
                                      .Ref(LIST)
                                      .Array(2)
                                      .Int(1)
                                      .Int(2)
                                      .Ref(PLACE)
                                      .Object(VECTOR3, 3)
                                      .Ref(X)
                                      .Double(1)
                                      .Ref(Y)
                                      .Double(2)
                                      .Ref(Z)
                                      .Double(3)
                                      .Ref(CHILD)
                                      .Wrapped(BUD)
                                      .Object(BUD, 2)
                                      .Ref(COUNT)
                                      .Int(4)
                                      .Ref(OPEN)
                                      .Bool(true)
                                      .Ref(LEAVES)
                                      .Array(3)
                                      .Object(LEAF, 1)
                                      .Ref(TEXT)
                                      .Ref(IDLE)
                                      .Null()
                                      .Object(BUD, 1)
                                      .Ref(OPEN)
                                      .Bool(false)
                                      .Ref(TEXT)
                                      .Text("ignored, as Probe has no Text")
                                      .Take());
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->Number, -7);
    EXPECT_EQ(probe->Ratio, 0.1f) << "a double narrowed to the nearest float";
    EXPECT_TRUE(probe->Flag);
    EXPECT_EQ(probe->Name, "Ria");
    EXPECT_EQ(probe->Mood, Mood::Idle);
    EXPECT_EQ(probe->List, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(probe->Place, Vector3(1, 2, 3));
    const Ptr<Bud> child = probe->Child.As<Bud>();
    ASSERT_TRUE(child) << "the wrapped class replaces the declared one";
    EXPECT_EQ(child->Count, 4);
    EXPECT_TRUE(child->Open);
    ASSERT_EQ(probe->Leaves.size(), 3u);
    // The text was given by the index of "Idle", the same table entry that names the Mood above:
    // an entry has no fixed role.
    EXPECT_EQ(probe->Leaves[0]->Text, "Idle");
    EXPECT_FALSE(probe->Leaves[1]);
    EXPECT_TRUE(probe->Leaves[2].As<Bud>());
    EXPECT_EQ(probe->Tint, Samples::DEFAULT_TINT) << "a member that the script leaves out keeps its first value";
}

TEST(UnpackerTest, ABodyOfNullOrAnEmptyArrayGivesNothing) {
    EXPECT_FALSE(Read(ScriptBytes().Null().Take()));
    // The root need not be an object, as the type asked for may be a list.
    EXPECT_TRUE(Unpacker().Unpack<std::vector<Ptr<Leaf>>>(ScriptBytes().Array(0).Take()).empty());
}

// What does not fit its member: the lenient reader loses only that value and reads on; the strict one throws.
TEST(UnpackerTest, AValueThatDoesNotFitLosesOnlyItselfUnlessStrict) {
    struct Case {
        const char* name;
        // Must write exactly one name and one value, since the script around it announces two
        // members: this one and Number.
        std::function<void(ScriptBytes&)> member;
        std::function<void(const Probe&)> expect;
        // Only a part of the strict reader's message.
        std::string strictError;
    };
    // The values that are refused differ in size and nesting, from a plain Int to a wrapped object
    // with a member of its own, because the lenient reader has to step over each one completely.
    const Case cases[] = {
        {"an Int where a bool is declared", [](ScriptBytes& s) { s.Ref(FLAG).Int(5); },
         [](const Probe& p) { EXPECT_FALSE(p.Flag); }, "unexpected type: Int"},
        {"a Float where a string is declared", [](ScriptBytes& s) { s.Ref(NAME).Double(2); },
         [](const Probe& p) { EXPECT_EQ(p.Name, ""); }, "unexpected type: Float"},
        {"a string where a list is declared", [](ScriptBytes& s) { s.Ref(LIST).Text("1, 2"); },
         [](const Probe& p) { EXPECT_TRUE(p.List.empty()); }, "unexpected type: String"},
        {"a member that the class lacks, holding a wrapped object",
         [](ScriptBytes& s) { s.Ref(MISSING).Wrapped(BUD).Object(BUD, 1).Ref(COUNT).Int(1); }, [](const Probe&) {},
         "unexpected field name: Missing"},
        {"an object of a class that is not registered",
         [](ScriptBytes& s) { s.Ref(CHILD).Object(GONE, 1).Ref(COUNT).Int(1); },
         [](const Probe& p) { EXPECT_FALSE(p.Child); }, "not registered"},
        {"an unregistered class amid an array",
         [](ScriptBytes& s) {
             // The lost element stands in the middle and has a member, so the third is found only
             // if the whole body of the second is skipped.
             s.Ref(LEAVES).Array(3).Object(LEAF, 0).Object(GONE, 1).Ref(COUNT).Int(2).Object(LEAF, 0);
         },
         [](const Probe& p) {
             // The lost element leaves a null in its place, so the others keep their positions.
             ASSERT_EQ(p.Leaves.size(), 3u);
             EXPECT_TRUE(p.Leaves[0] && !p.Leaves[1] && p.Leaves[2]);
         },
         "not registered"},
        {"an enumeration name in the wrong case", [](ScriptBytes& s) { s.Ref(MOOD).Text("idle"); },
         [](const Probe& p) { EXPECT_EQ(p.Mood, Mood::None); }, "\"idle\" is no member"},
    };
    for (const Case& each : cases) {
        // Builds the script anew for each of the two reads.
        const auto script = [&] {
            ScriptBytes bytes(TABLE);
            bytes.Object(PROBE, 2);
            each.member(bytes);
            // Follows the bad value as a probe of the position: if the reader skipped a byte too
            // few or too many, Number would not come out as 9.
            bytes.Ref(NUMBER).Int(9);
            return bytes.Take();
        };
        const Ptr<Probe> probe = Read(script());
        ASSERT_TRUE(probe) << each.name;
        each.expect(*probe);
        EXPECT_EQ(probe->Number, 9) << each.name << ": the member after it is read as it stands";
        try {
            // Reaching the next line means that nothing was thrown, which is the failure here. The
            // message is checked as well, so that an exception for some other reason does not
            // pass.
            Read(script(), true);
            ADD_FAILURE() << each.name << ": the strict reader took it";
        } catch (const Exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(each.strictError)) << each.name;
        }
    }
}

TEST(UnpackerTest, AnEnumerationTakesItsExactNameOrANumber) {
    // Reads a script whose only member is Mood, given as text in place. The reader is lenient, so
    // text that fits no member leaves Mood at None.
    const auto mood = [](const std::string& text) {
        return Read(ScriptBytes(TABLE).Object(PROBE, 1).Ref(MOOD).Text(text).Take())->Mood;
    };
    EXPECT_EQ(mood("Angry"), Mood::Angry);
    EXPECT_EQ(mood("2"), Mood::Angry) << "the writer stores a value that is no member by its number";
    EXPECT_EQ(mood("ANGRY"), Mood::None);
}

// A broken script is not read at all, in either mode: it was damaged on the way, and nothing of it can be trusted.
TEST(UnpackerTest, ABrokenStreamFailsTheWholeRead) {
    // Opens a Probe with one member and stops after the member's name, so that each case adds only
    // its faulty value.
    const auto probe = [](Index member = NUMBER) { return ScriptBytes(TABLE).Object(PROBE, 1).Ref(member); };
    struct Case {
        const char* name;
        Bytes script;
    };
    // An Int is a tag and four bytes. Cutting two bytes leaves the value half there.
    Bytes truncated = probe().Int(3).Take();
    truncated.resize(truncated.size() - 2);
    // TABLE has 23 strings, so index 99 is past its end. 0x8000 is -32,768 as a signed 16-bit
    // number. The bytes written out by hand follow the layout of ScriptBytes: version 1, then the
    // head of a table that promises 3 strings and holds none. The last case differs from an
    // unregistered class in a plain object, which the lenient reader only skips.
    Case cases[] = {
        {"a truncated body", std::move(truncated)},
        {"a string index outside the table", probe(NAME).Ref(99).Take()},
        {"a count of 32,768, which reads as negative", ScriptBytes(TABLE).Object(PROBE, 0x8000).Take()},
        {"a string length of 32,768", probe(NAME).Tag(Common::Type::String).Short(0x8000).Take()},
        {"a byte that is no tag", probe().Byte(7).Take()},
        {"a string table that ends early", Bytes{1, 0, 10, 3, 0}},
        {"a wrapped object of a class that is not registered", ScriptBytes(TABLE).Wrapped(GONE).Object(GONE, 0).Take()},
    };
    // Read takes its script by value, so both modes get the same bytes.
    for (Case& each : cases) {
        for (const bool strict : {false, true})
            EXPECT_THROW(Read(each.script, strict), FormatException) << each.name << (strict ? ", strict" : "");
    }
}

// The reader checks each value's first byte against the tags by a switch of its own: it must know them all, and no
// other byte.
TEST(UnpackerTest, EveryTagAndOnlyATagBeginsAValue) {
    // The counter is an int because an 8-bit one would wrap to 0 after 255 and the loop would not
    // end.
    for (int tag = 0; tag < 256; ++tag)
        EXPECT_EQ(Common::IsKnownType(static_cast<std::uint8_t>(tag)), IsDefined(static_cast<Common::Type>(tag)))
            << tag;
}

TEST(UnpackerTest, ANameMustBeAString) {
    try {
        // The first Int stands where a member's name belongs. The reader is lenient here and
        // throws all the same.
        Read(ScriptBytes(TABLE).Object(PROBE, 1).Int(1).Int(2).Take());
        ADD_FAILURE() << "a number was taken for a member's name";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Int is not valid");
    }
}

TEST(UnpackerTest, AResultOfAnotherClassThanAskedForThrows) {
    // A Leaf is not a Bud, although a Bud is a Leaf. The lenient mode does not turn this into a
    // null result.
    EXPECT_THROW(Unpacker().Unpack<Ptr<Bud>>(ScriptBytes(TABLE).Object(LEAF, 0).Take()), InvalidCastException);
}

TEST(UnpackerTest, ALangReadsItsPairsAndKeepsTheLastTextOfAKey) {
    // A Lang's members are arrays of a key and a text, not a name followed by a value, and the 3
    // counts those arrays. "hello" comes twice, and the later "Welcome" wins. A text may be given
    // in place or by index, as "bye" shows.
    const auto lang = Unpacker().Unpack<Ptr<Lang>>(ScriptBytes(TABLE)
                                                       .Tag(Common::Type::Object)
                                                       .Ref(LANG)
                                                       .Short(3)
                                                       .Array(2)
                                                       .Text("hello")
                                                       .Text("Hello")
                                                       .Array(2)
                                                       .Text("bye")
                                                       .Ref(IDLE)
                                                       .Array(2)
                                                       .Text("hello")
                                                       .Text("Welcome")
                                                       .Take());
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->Resolve("hello"), "Welcome");
    EXPECT_EQ(lang->Resolve("bye"), "Idle");
    std::string text;
    // A missing key gives false here, while Resolve throws for it.
    EXPECT_FALSE(lang->TryResolve("thanks", text));
    EXPECT_THROW(lang->Resolve("thanks"), KeyNotFoundException);
    EXPECT_EQ(TypeOf<Lang>().FullName(), "Nivora.Scenario.Lang");
}

TEST(UnpackerTest, AClassIsFoundByItsFullNameOnly) {
    // Struct types such as Vector3 are found in the same way as script classes.
    ReflectionCache cache;
    EXPECT_EQ(cache.Types.Find("ScenarioSamples.Probe"), &TypeOf<Probe>());
    EXPECT_EQ(cache.Types.Find("Probe"), nullptr) << "a tail of a full name is no full name";
    EXPECT_EQ(cache.Types.Find("Engine.Vector3"), &TypeOf<Vector3>());
}

// One unpacker reads many scripts, each with a table of its own: what an index named in one means nothing in the next,
// for classes and members alike.
TEST(UnpackerTest, EachScriptsNamesAreThoseOfItsOwnTable) {
    Unpacker unpacker;
    EXPECT_EQ(unpacker.Unpack<Ptr<Probe>>(ScriptBytes(TABLE).Object(PROBE, 1).Ref(NUMBER).Int(4).Take())->Number, 4);
    std::vector<std::string> members = TABLE;
    // Index 1 now spells "Name". Had the unpacker kept its match of index 1 with Number from the
    // first script, the text would go to the wrong member.
    std::swap(members[NUMBER], members[NAME]);
    const Ptr<Probe> named =
        unpacker.Unpack<Ptr<Probe>>(ScriptBytes(members).Object(PROBE, 1).Ref(NUMBER).Text("Ria").Take());
    EXPECT_EQ(named->Name, "Ria");
    EXPECT_EQ(named->Number, 0);
    std::vector<std::string> classes = TABLE;
    // The same for classes: index 0 now spells the full name of Bud, and index 1 spells "Count".
    std::swap(classes[PROBE], classes[BUD]);
    std::swap(classes[NUMBER], classes[COUNT]);
    const Ptr<Bud> bud = unpacker.Unpack<Ptr<Bud>>(ScriptBytes(classes).Object(PROBE, 1).Ref(NUMBER).Int(5).Take());
    ASSERT_TRUE(bud);
    EXPECT_EQ(bud->Count, 5);
}

TEST(UnpackerTest, ARegisteredReaderReplacesTheBuiltInOne) {
    Unpacker unpacker;
    // Readers are registered by the type of the target. This one lets the built-in reader consume
    // the bytes and fill the string, then adds to the result; without that call the reader would
    // stay in front of the value. The member is still found as "Name", so the replacement does not
    // touch member names.
    unpacker.RegisterInternalUnpacker(TypeOf<std::string>(), [](Unpacker& self, Reader& reader, void* target) {
        Unpacker::UnpackString(self, reader, target);
        *static_cast<std::string*>(target) += "!";
    });
    EXPECT_EQ(unpacker.Unpack<Ptr<Probe>>(ScriptBytes(TABLE).Object(PROBE, 1).Ref(NAME).Text("Ria").Take())->Name,
              "Ria!");
}

} // namespace
} // namespace Nivora::Scenario
