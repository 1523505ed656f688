/*
 * Packs a sample object by a JSON schema and checks the bytes from three sides: they read back to
 * equal members, their string table has no repeats, and a schema that disagrees with the class is
 * refused. SCHEMA and SampleProbe feed the tests, and the strict Unpacker and the Reader serve to
 * look into the result. The last test covers the schema reader alone.
 */
#include "framework/scenario/Packer.h"

#include "engine/core/Error.h"
#include "framework/scenario/Unpacker.h"

#include "ScenarioSamples.h"

namespace Nivora::Scenario {
namespace {

using Samples::Bud;
using Samples::Leaf;
using Samples::Mood;
using Samples::Probe;

// Builds one entry of a "fields" object, in which the key, name and full name are all the same
// text. Commas between entries are left to the caller.
std::string Field(const std::string& name, const std::string& type) {
    return "\"" + name + "\": {\"name\": \"" + name + "\", \"full_name\": \"" + name + "\", \"type\": \"" + type +
           "\"}";
}

/// The samples' schema, with Leaf and Bud wrapped wherever a Leaf is declared.
const std::string SCHEMA = R"({
    "commands": {"Probe": {"name": "Probe", "full_name": "ScenarioSamples.Probe", "fields": {)" +
                           Field("Ratio", "float") + "," + Field("Number", "int") + "," + Field("Flag", "bool") + "," +
                           Field("Name", "string") + "," + Field("Mood", "Mood") + "," + Field("List", "int[]") + "," +
                           Field("Place", "Vector3") + "," + Field("Tint", "Color") + "," + Field("Child", "Leaf") +
                           "," + Field("Leaves", "Leaf[]") + R"(}}},
    "types": {
        "Leaf": {"name": "Leaf", "full_name": "ScenarioSamples.Leaf", "fields": {)" +
                           Field("Text", "string") + "," + Field("Count", "int") + R"(},
                 "selections": [{"name": "Leaf", "full_name": "ScenarioSamples.Leaf"},
                                {"name": "Bud", "full_name": "ScenarioSamples.Bud"}], "wrapped": true},
        "Bud": {"name": "Bud", "full_name": "ScenarioSamples.Bud", "fields": {)" +
                           Field("Text", "string") + "," + Field("Count", "int") + "," + Field("Open", "bool") + R"(},
                "selections": [], "wrapped": true},
        "Vector3": {"name": "Vector3", "full_name": "Engine.Vector3", "fields": {)" +
                           Field("x", "float") + "," + Field("y", "float") + "," + Field("z", "float") + R"(},
                    "selections": [], "wrapped": false},
        "Color": {"name": "Color", "full_name": "Engine.Color", "fields": {)" +
                           Field("r", "float") + "," + Field("g", "float") + "," + Field("b", "float") + "," +
                           Field("a", "float") + R"(}, "selections": [], "wrapped": false}
    }
})";

// Fills every member but Tint, which keeps its default. The values are picked to be telling: a
// negative list entry, a Bud where a Leaf is declared, and a list that mixes a plain Leaf, a null
// and a Bud.
Ptr<Probe> SampleProbe() {
    const auto probe = Make<Probe>();
    probe->Number = 12;
    probe->Ratio = 0.1f;
    probe->Flag = true;
    probe->Name = "Ria";
    probe->Mood = Mood::Angry;
    probe->List = {3, -4};
    probe->Place = {1, 2, 3};
    const auto bud = Make<Bud>();
    bud->Count = 2;
    bud->Open = true;
    // The same text as the probe's Name, so that the string table test has a repeated string to
    // look for.
    bud->Text = "Ria";
    probe->Child = bud;
    probe->Leaves = {Make<Leaf>(), nullptr, bud};
    return probe;
}

TEST(PackerTest, WhatItPacksReadsBackTheSameAndPacksAgainToTheSameBytes) {
    Packer packer(JsonSchemaReader::Read(SCHEMA));
    const Bytes script = packer.Pack(SampleProbe());
    // Strict, so that a name or type that does not fit throws here and is not silently dropped.
    const auto probe = Unpacker(true).Unpack<Ptr<Probe>>(script);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->Number, 12);
    // Exact equality is right here: widening 0.1f to a double and narrowing it again gives back
    // the same float.
    EXPECT_EQ(probe->Ratio, 0.1f);
    EXPECT_TRUE(probe->Flag);
    EXPECT_EQ(probe->Name, "Ria");
    EXPECT_EQ(probe->Mood, Mood::Angry);
    EXPECT_EQ(probe->List, (std::vector<std::int32_t>{3, -4}));
    EXPECT_EQ(probe->Place, Vector3(1, 2, 3));
    EXPECT_EQ(probe->Tint, Samples::DEFAULT_TINT);
    const Ptr<Bud> child = probe->Child.As<Bud>();
    ASSERT_TRUE(child) << "a Leaf member is wrapped, so that it names its own class";
    EXPECT_EQ(child->Count, 2);
    ASSERT_EQ(probe->Leaves.size(), 3u);
    // The plain Leaf must come back as a Leaf and not as a Bud, and the null after it must keep
    // its place in the list.
    EXPECT_TRUE(probe->Leaves[0] && !probe->Leaves[0].As<Bud>());
    EXPECT_FALSE(probe->Leaves[1]);
    EXPECT_TRUE(probe->Leaves[2].As<Bud>());
    // Packing the copy compares every written member at once, including those not checked one by
    // one above.
    EXPECT_EQ(packer.Pack(probe), script);
}

TEST(PackerTest, ItsStringTableHoldsEachStringOnceInTheOrderFirstMet) {
    const Bytes script = Packer(JsonSchemaReader::Read(SCHEMA)).Pack(SampleProbe());
    EXPECT_EQ(script[0], 1) << "the version";
    const Reader reader(script);
    const std::vector<std::string> strings(reader.Strings().begin(), reader.Strings().end());
    ASSERT_GE(strings.size(), 4u);
    // The class, then its fields in label order, each followed by what it holds.
    EXPECT_EQ(strings[0], "ScenarioSamples.Probe");
    // Child sorts first among Probe's labels, and the class of the Bud that it holds follows
    // before the next label is met.
    EXPECT_EQ(strings[1], "Child");
    EXPECT_EQ(strings[2], "ScenarioSamples.Bud");
    // A set drops repeats, so equal sizes mean that no string is in the table twice.
    EXPECT_EQ(std::set<std::string>(strings.begin(), strings.end()).size(), strings.size());
    EXPECT_EQ(std::count(strings.begin(), strings.end(), "Ria"), 1) << "a string written twice is stored once";
}

TEST(PackerTest, AClassOrFieldThatTheSchemaAndTheClassDoNotShareIsRefused) {
    Schema withoutLeaf = JsonSchemaReader::Read(SCHEMA);
    // Both classes go, and the message below names Bud: Child is the first field in label order,
    // and it is the class of the object held that is looked up, not the declared Leaf.
    std::erase_if(withoutLeaf.Types, [](const TypeDef& type) { return type.Name == "Leaf" || type.Name == "Bud"; });
    // The type list was edited directly, so Build runs before a Packer gets the schema.
    withoutLeaf.Build();
    try {
        Packer(withoutLeaf).Pack(SampleProbe());
        ADD_FAILURE() << "a class that the schema does not list was written";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "invalid type: ScenarioSamples.Bud");
    }

    Schema extraField = JsonSchemaReader::Read(SCHEMA);
    // Commands[0] is Probe, the only command in SCHEMA. The C++ class has no member called Speed.
    extraField.Commands[0].Fields.push_back({.Label = "Speed", .Name = "Speed", .FullName = "Speed"});
    extraField.Build();
    try {
        Packer(extraField).Pack(SampleProbe());
        ADD_FAILURE() << "a field that the class lacks was written";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "invalid field");
    }
}

TEST(PackerTest, TheSchemaReaderWantsEveryKeyOfItsShape) {
    const Schema schema = JsonSchemaReader::Read(SCHEMA);
    const TypeDef* probe = schema.TryGetTypeFromFullName("ScenarioSamples.Probe");
    ASSERT_TRUE(probe);
    // The label is the key under "commands", whereas the lookup above goes by the full name.
    EXPECT_EQ(probe->Label, "Probe");
    // SCHEMA gives no "wrapped" key for a command, and the reader takes that as false.
    EXPECT_FALSE(probe->Wrapped);
    // SCHEMA lists Ratio first, so finding Child at the front shows that the fields were sorted.
    EXPECT_EQ(probe->Fields.front().Label, "Child") << "fields in dictionary order of their labels";
    EXPECT_EQ(probe->Fields.back().Label, "Tint");
    EXPECT_EQ(schema.TryGetTypeFromFullName("ScenarioSamples.Leaf")->Selections.size(), 2u);

    // In turn: no "types", "types" as an array, a command without "full_name", and a type without
    // "selections" and "wrapped".
    for (const char* broken : {R"({"commands": {}})", R"({"commands": {}, "types": []})",
                               R"({"commands": {"A": {"name": "A", "fields": {}}}, "types": {}})",
                               R"({"commands": {}, "types": {"A": {"name": "A", "full_name": "A", "fields": {}}}})"})
        EXPECT_THROW(JsonSchemaReader::Read(broken), FormatException) << broken;
}

} // namespace
} // namespace Nivora::Scenario
