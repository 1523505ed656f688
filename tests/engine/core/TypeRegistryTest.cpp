/*
 * Declares a small family of types, registers them through the VELK macros and checks what
 * reflection and the Value holder make of them. The registrations stand at namespace scope, and
 * the tests look the types up by name or with TypeOf. From a TypeInfo they reach fields, elements,
 * methods and attributes, and read, write or call them on live objects. Values carry data in and
 * out of those calls, so the later tests fix how a Value prints, compares, casts and converts.
 */
namespace Zoo {
using namespace Engine;
namespace {

// Both is 4 | 16 = 20, which makes Next 21. The shifts, the hexadecimal number, the reference to
// earlier names and the trailing comma are all forms the macro has to cope with.
VELK_ENUM(Diet, None = 0, Plants = 1 << 2, Meat = 0x10, Both = Plants | Meat, Next, Unknown = -1, );

struct Secret {
    int Level = 0;
};

struct Size {
    float Height = 0;
    std::array<double, 8> Measures = {};
};

// Has no Object base, so inside a Dog it is a separate part, and a pointer to it has to be found
// by a cast rather than by reusing the Object address.
struct IFed {
    virtual ~IFed() = default;
    int Meals = 0;
};

class Animal : public Object {
public:
    VELK_MEMBER_ENUM(Event, Wake, Sleep);

    std::string Greet(const std::string& whom, int times) const { return m_Name + whom + std::to_string(times); }
    static int Legs() { return 4; }

private:
    VELK_REFLECT(Animal);
    std::string m_Name = "rex";
};

// Stands between Dog and Animal without a registration of its own; Dog must still inherit Animal's
// fields, methods and attribute across it.
template <class T>
struct Unregistered : Animal {};

struct Dog final : Unregistered<int>, IFed {
    std::optional<Diet> Eats;
    std::vector<Ptr<IFed>> Friends;
    std::uint8_t Age = 0;
};

VELK_REGISTER(Size) {
    VELK_FIELDS(Height, Measures);
}

VELK_REGISTER(Dog) {
    VELK_FIELDS(Eats, Friends);
    // Age is registered apart from the others so that the attribute hangs on this field alone.
    VELK_FIELD(Age).With(Secret{2});
}

VELK_REGISTER(IFed) {
    VELK_FIELDS(Meals);
}

VELK_REGISTER(Animal) {
    VELK_FIELDS(m_Name);
    VELK_METHODS(Greet, Legs);
    type.Attribute(Secret{1});
}

TEST(TypeRegistry, FieldsAreInheritedThroughEveryBase) {
    const TypeInfo& type = TypeRegistry::Get("Zoo.Dog");
    const Ptr<Dog> dog = type.Create().Cast<Dog>();
    std::string names;
    for (const FieldInfo& field : type.Fields()) {
        names += field.Name() + " ";
    }
    // Base fields come first, in the order of the bases, then Dog's own in the order they were
    // registered.
    EXPECT_EQ(names, "m_Name Meals Eats Friends Age ");

    type.FindField("Meals")->Set(*dog, 3);
    type.FindField("Eats")->Set(*dog, Diet::Meat);
    EXPECT_EQ(dog->Meals, 3);
    EXPECT_EQ(dog->Eats, Diet::Meat);
    EXPECT_EQ(type.FindField("m_Name")->Get(*dog), Value("rex"));
    EXPECT_THROW(type.FindField("Meals")->Set(*dog, "three"), InvalidCastException);
    // A byte ends at 255, so 256 must throw rather than wrap round to 0.
    EXPECT_THROW(TypeOf<std::uint8_t>().WriteInteger(&dog->Age, 256), OutOfRangeException);

    EXPECT_TRUE(type.IsA(TypeOf<IFed>()));
    EXPECT_FALSE(TypeOf<Animal>().IsA(type));
    // Dog sets no Secret on itself; the 1 comes from Animal, while the field's own Secret holds 2.
    EXPECT_EQ(FindAttribute<Secret>(type)->Level, 1);
    EXPECT_EQ(FindAttribute<Secret>(*type.FindField("Age"))->Level, 2);
    EXPECT_THROW(TypeRegistry::Get("Farm.Dog"), KeyNotFoundException);
}

TEST(TypeRegistry, APointerFieldTakesOnlyItsOwnKind) {
    std::vector<Ptr<IFed>> friends(1);
    const TypeInfo& list = TypeOf<decltype(friends)>();
    const Ptr<Dog> dog = Make<Dog>();
    list.Element().SetObject(list.At(&friends, 0), dog.Get());
    // The element was given an Object pointer but must store the address of the IFed part, which
    // the static_cast works out independently.
    EXPECT_EQ(friends[0].Get(), static_cast<IFed*>(dog.Get()));
    EXPECT_THROW(list.Element().SetObject(&friends[0], Make<Animal>().Get()), InvalidCastException);
}

TEST(TypeRegistry, APointerFieldCanTakeOverTheReferenceItIsGiven) {
    std::vector<Ptr<IFed>> friends(1);
    const TypeInfo& element = TypeOf<decltype(friends)>().Element();
    Ptr<Object> dog = Make<Dog>();
    Object* const made = dog.Get();
    IFed* const fed = dynamic_cast<IFed*>(made);
    element.SetObject(&friends[0], std::move(dog), fed);
    EXPECT_FALSE(dog);
    EXPECT_EQ(friends[0].Get(), fed);
    // A count of one shows that the reference was moved into the vector: a copy would have left
    // two.
    EXPECT_EQ(made->ReferenceCount(), 1u);

    // A wrong part throws and leaves the reference with the caller.
    Ptr<Object> animal = Make<Animal>();
    EXPECT_THROW(element.SetObject(&friends[0], std::move(animal), nullptr), InvalidCastException);
    EXPECT_TRUE(animal);
    EXPECT_EQ(animal->ReferenceCount(), 1u);
    EXPECT_EQ(friends[0].Get(), fed);

    // A weak member only refers, so the reference handed over is let go and the object with it.
    Weak<Object> seen;
    Ptr<Object> dropped = Make<Animal>();
    Object* const last = dropped.Get();
    TypeOf<Weak<Object>>().SetObject(&seen, std::move(dropped), last);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(seen.IsExpired());
}

TEST(TypeRegistry, MethodsAreCalledByName) {
    const Ptr<Dog> dog = Make<Dog>();
    const MethodInfo& greet = *dog->GetTypeInfo().FindMethod("Greet");
    EXPECT_EQ(greet.Invoke(dog.Get(), std::array<Value, 2>{"!", 2}), Value("rex!2"));
    // An empty Value does not fit the int parameter, and Accepts reports that without making the
    // call.
    EXPECT_FALSE(greet.Accepts(std::array<Value, 2>{"!", Value()}));
    EXPECT_THROW(greet.Invoke(dog.Get()), ArgumentException);
    EXPECT_THROW(greet.Invoke(nullptr, std::array<Value, 2>{"!", 2}), NullReferenceException);
    // Legs is static, so it needs no object, where Greet throws on a null one.
    EXPECT_EQ(TypeOf<Dog>().FindMethod("Legs")->Invoke(nullptr), Value(4));
}

TEST(Enum, NamesComeFromTheDefinition) {
    using testing::ElementsAre;
    // The values come in the order of their definition, not by number: Unknown is -1 and still
    // stands last.
    EXPECT_THAT(EnumValues<Diet>(),
                ElementsAre(Diet::None, Diet::Plants, Diet::Meat, Diet::Both, Diet::Next, Diet::Unknown));
    EXPECT_EQ(ParseEnum<Diet>("Both"), Diet::Both);
    EXPECT_EQ(ParseEnum<Diet>("Fish"), std::nullopt);
    EXPECT_EQ(EnumName(Diet(7)), "7");
    EXPECT_EQ(TypeOf<Animal::Event>().FullName(), "Zoo.Animal+Event");
}

TEST(Value, HasATextForm) {
    const std::pair<Value, std::string> cases[] = {
        {{}, ""},
        {true, "True"},
        {-3, "-3"},
        {0.1f, "0.1"},
        {1e5, "100000"},
        {Diet::Meat, "Meat"},
        {Make<Dog>(), "Zoo.Dog"},
        {~0ULL, "18446744073709551615"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
    }
}

TEST(Value, ComparesByTypeAndContent) {
    const Value large = Size{2, {1, 2}};
    Value moved = Value(large);
    EXPECT_EQ(moved, large);
    // Assigning to the copy must leave the original as it was, or the two would still compare
    // equal.
    moved = Size{2, {1, 3}};
    EXPECT_NE(moved, large);
    EXPECT_NE(Value(1), Value(1.f));
    EXPECT_NE(Value(Diet::None), Value(0));
    // Unlike plain floats, two Values holding NaN are equal.
    EXPECT_EQ(Value(NAN), Value(NAN));
    EXPECT_EQ(Value(std::optional<int>()), Value(Ptr<Dog>()));
    EXPECT_LT(Value("a").CompareTo("b"), 0);
    // Enums are ordered by number, 16 against 4; by name Meat would come before Plants.
    EXPECT_GT(Value(Diet::Meat).CompareTo(Diet::Plants), 0);
    EXPECT_THROW(Value(1).CompareTo("b"), ArgumentException);
}

TEST(Value, CastsAreCheckedAndConversionsExplicit) {
    Ptr<Dog> dog = Make<Dog>();
    const Value weak = Weak<Animal>(dog);
    // Animal has no IFed base, so this cast succeeds only by looking at the object's real type,
    // Dog.
    EXPECT_EQ(weak.As<Ptr<IFed>>(), dog);
    EXPECT_EQ(weak.Type(), &TypeOf<Dog>());
    // The weak Value holds no reference, so clearing the last Ptr destroys the dog and leaves the
    // Value empty.
    dog = nullptr;
    EXPECT_TRUE(weak.IsNone());

    EXPECT_THROW(Value(Make<Animal>()).As<Ptr<Dog>>(), InvalidCastException);
    EXPECT_THROW(Value(1).As<Ptr<Dog>>(), InvalidCastException);
    // As never converts, not even from int to float; ConvertTo is the call for that.
    EXPECT_THROW(Value(1).As<float>(), InvalidCastException);
    EXPECT_THROW(Value().As<int>(), InvalidCastException);
    EXPECT_EQ(Value().As<std::optional<int>>(), std::nullopt);

    EXPECT_EQ(Value(2.5f).ConvertTo<int>(), 2);
    EXPECT_EQ(Value("Plants").ConvertTo<Diet>(), Diet::Plants);
    EXPECT_THROW(Value("12x").ConvertTo<int>(), FormatException);
    EXPECT_THROW(Value(1e30).ConvertTo<int>(), OutOfRangeException);
}

TEST(Value, AHeldObjectIsReadThroughIsAndAsNotInPlace) {
    const Ptr<Dog> dog = Make<Dog>();
    const Value held = dog;
    EXPECT_EQ(held.TryGet<int>(), nullptr);
    EXPECT_EQ(held.AsOr<Ptr<Animal>>(nullptr), dog);
    EXPECT_EQ(Value(Make<Animal>()).AsOr<Ptr<Dog>>(nullptr), nullptr);
    EXPECT_EQ(Value().AsOr<Ptr<Dog>>(nullptr), nullptr);
    // The pointer leads into the temporary Value, which lives until the end of this statement, so
    // it has to be read here.
    EXPECT_EQ(*Value(7).TryGet<int>(), 7);
}

} // namespace
} // namespace Zoo
