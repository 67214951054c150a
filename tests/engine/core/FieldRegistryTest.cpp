/*
 * Reads and writes the fields of plain structs by name through a table that each struct fills in
 * its own RegisterFields. Values travel either as a FieldValue, where the held type must match the
 * field's exactly, or as a typed pointer to the field itself. Tuned carries one field of each kind
 * under test, Base supplies an inherited one and Twice a name clash. The fixture fetches Tuned's
 * table once per test and resets Tuned's static fields, which would otherwise carry over from one
 * test to the next.
 */
#include "engine/core/FieldRegistry.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using engine::ClassFields;
using engine::Color;
using engine::FieldFlags;
using engine::FieldRegistry;
using engine::FieldValue;
using engine::Vector2Int;
using engine::Vector3;

namespace {

// A value type a FieldValue cannot hold, like the toolkit's timed values.
template <class T> struct Timed {
    T value{};
    float time = 0;
};

// Run is 3 rather than 1, so storing an enumerator's position instead of its value would show up.
enum class Mode { Idle = 0, Run = 3 };

// Has no RegisterFields of its own: its member is reached through Tuned's table, and looking up
// Base by type finds nothing.
struct Base {
    int baseCount = 1;
};

struct Tuned : Base {
    int level = 1;
    float speed = 2.5f;
    bool on = true;
    std::string label = "a";
    Vector3 offset{1, 2, 3};
    Vector2Int cell{4, 5};
    Color tint{0.5f, 0, 0, 1};
    Mode mode = Mode::Idle;
    Timed<float> delayed;
    int fixed = 9;

    static inline int Coin = 0;
    static inline std::string PlayerName = "Player";

    static void RegisterFields(ClassFields<Tuned>& f) {
        f.Add("level", &Tuned::level)
            .Add("speed", &Tuned::speed)
            .Add("on", &Tuned::on)
            .Add("label", &Tuned::label)
            .Add("offset", &Tuned::offset)
            .Add("cell", &Tuned::cell)
            .Add("tint", &Tuned::tint)
            .Add("mode", &Tuned::mode)
            .Add("delayed", &Tuned::delayed)
            .Add("fixed", &Tuned::fixed, FieldFlags::ReadOnly)
            .Add("baseCount", &Base::baseCount)
            .AddStatic("Coin", &Tuned::Coin)
            .AddStatic("PlayerName", &Tuned::PlayerName);
    }
};

// Both entries use the name "a" but point at different members, so a later write shows which
// registration was kept.
struct Twice {
    int a = 0, b = 0;
    static void RegisterFields(ClassFields<Twice>& f) { f.Add("a", &Twice::a).Add("a", &Twice::b); }
};

class FieldRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests provoke errors on purpose; echoing from Exception upwards keeps those expected
        // lines out of the output. TearDown sets the level to Warning for whatever runs next.
        engine::Log::SetEchoLevel(engine::LogLevel::Exception);
        Tuned::Coin = 0;
        Tuned::PlayerName = "Player";
    }
    void TearDown() override { engine::Log::SetEchoLevel(engine::LogLevel::Warning); }

    const ClassFields<Tuned>& fields = FieldRegistry::Of<Tuned>();
};

TEST_F(FieldRegistryTest, GetsAndSetsEveryKindOfFieldByName) {
    Tuned a, b;
    // Each value is written, read back and compared. An enum travels as int, so Mode::Run goes in
    // as 3 and comes back as an int.
    const std::pair<const char*, FieldValue> writes[] = {
        {"level", 7},
        {"speed", 0.125f},
        {"on", false},
        {"label", std::string("forged")},
        {"offset", Vector3(-1, 0, 8)},
        {"cell", Vector2Int(-3, 2)},
        {"tint", Color(0, 1, 0, 0.5f)},
        {"mode", int(Mode::Run)},
        {"baseCount", 12},
    };
    for (const auto& [name, value] : writes) {
        ASSERT_TRUE(fields.Set(a, name, value)) << name;
        FieldValue back;
        ASSERT_TRUE(fields.Get(a, name, back)) << name;
        // Comparing the index pins the held type as well, so an int field that came back as a
        // float would fail here by name.
        EXPECT_EQ(back.index(), value.index()) << name;
        EXPECT_TRUE(back == value) << name;
    }
    EXPECT_EQ(a.level, 7);
    EXPECT_EQ(a.speed, 0.125f);
    EXPECT_FALSE(a.on);
    EXPECT_EQ(a.label, "forged");
    EXPECT_EQ(a.cell, Vector2Int(-3, 2));
    EXPECT_EQ(a.mode, Mode::Run);
    EXPECT_EQ(a.baseCount, 12);
    // The other object is untouched.
    EXPECT_EQ(b.level, 1);
    EXPECT_EQ(b.label, "a");
    EXPECT_EQ(fields.ClassName(), "(anonymous namespace)::Tuned");
}

TEST_F(FieldRegistryTest, StaticFieldsNeedNoObject) {
    EXPECT_TRUE(fields.SetStatic("Coin", 40));
    EXPECT_TRUE(fields.SetStatic("PlayerName", std::string("Guy")));
    EXPECT_EQ(Tuned::Coin, 40);
    EXPECT_EQ(Tuned::PlayerName, "Guy");
    FieldValue v;
    Tuned any;
    ASSERT_TRUE(fields.Get(any, "Coin", v)); // through an object too
    EXPECT_EQ(std::get<int>(v), 40);
    ASSERT_TRUE(FieldRegistry::Of<Tuned>().GetStatic("PlayerName", v));
    EXPECT_EQ(std::get<std::string>(v), "Guy");
    // Lookup by type yields the very same table that Of returned, not an equal one.
    EXPECT_EQ(FieldRegistry::Find(typeid(Tuned)), &fields);
    EXPECT_EQ(FieldRegistry::Find(typeid(Base)), nullptr);
}

TEST_F(FieldRegistryTest, FailuresAreReportedAndChangeNothing) {
    support::LogCapture log;
    Tuned a;
    struct Case {
        const char* name;
        FieldValue value;
        const char* message;
    };
    // Names are matched with their case, and no conversion is made, not even from int to float or
    // from int to bool. The messages name both types, which is what the caller needs to see.
    const Case sets[] = {
        {"Level", 3, "has no field 'Level'"},
        {"", 3, "has no field ''"},
        {"level", 3.0f, "Tuned.level holds int; cannot set it from float"},
        {"speed", 2, "speed holds float; cannot set it from int"},
        {"on", 1, "on holds bool; cannot set it from int"},
        {"mode", std::string("Run"), "mode holds (anonymous namespace)::Mode; cannot set it from text"},
        {"fixed", 1, "fixed is read-only"},
        {"delayed", 1.0f, "cannot set it from float"},
    };
    for (const Case& c : sets) {
        // Clearing first makes sure the message found below comes from this case and not from an
        // earlier one.
        log.Clear();
        EXPECT_FALSE(fields.Set(a, c.name, c.value)) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.name;
    }
    EXPECT_FALSE(fields.SetStatic("level", 3));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level is an instance field"));

    // The 77 is a marker: a failed read must leave the caller's value alone, so it has to survive
    // all three calls.
    FieldValue v = 77;
    EXPECT_FALSE(fields.Get(a, "nope", v));
    EXPECT_FALSE(fields.Get(a, "delayed", v)); // not a FieldValue type
    EXPECT_FALSE(fields.GetStatic("speed", v));
    EXPECT_EQ(std::get<int>(v), 77);

    // A new object holds the defaults, so comparing against it shows that none of the refused
    // writes got through.
    Tuned fresh;
    EXPECT_EQ(a.level, fresh.level);
    EXPECT_EQ(a.speed, fresh.speed);
    EXPECT_EQ(a.on, fresh.on);
    EXPECT_EQ(a.mode, fresh.mode);
    EXPECT_EQ(a.fixed, fresh.fixed);

    // A name registered twice: refused, the first registration stays.
    log.Clear();
    // The clash is expected in the log from this call, so the log is cleared just before it and
    // Twice is not used earlier.
    const ClassFields<Twice>& twice = FieldRegistry::Of<Twice>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'a' registered twice"));
    EXPECT_EQ(twice.Fields().size(), 1u);
    Twice t;
    EXPECT_TRUE(twice.Set(t, "a", 5));
    EXPECT_EQ(t.a, 5);
    EXPECT_EQ(t.b, 0);
}

TEST_F(FieldRegistryTest, TypedAddressReachesAnyFieldOfExactlyThatType) {
    support::LogCapture log;
    Tuned a;
    // Timed<float> does not fit in a FieldValue, so an address is the way to reach it. The pointer
    // leads into the object: writing 3 through it changes a.delayed directly.
    Timed<float>* d = fields.Address<Timed<float>>(a, "delayed");
    ASSERT_EQ(d, &a.delayed);
    d->value = 3;
    EXPECT_EQ(a.delayed.value, 3);
    EXPECT_EQ(fields.Address<int>(a, "fixed"), &a.fixed); // read-only blocks Set only
    EXPECT_EQ(fields.StaticAddress<int>("Coin"), &Tuned::Coin);

    // The type asked for must be the declared one. Timed<int> is refused for a Timed<float>, just
    // as float is refused for the int field below, and the result is null rather than a converted
    // pointer.
    EXPECT_EQ(fields.Address<Timed<int>>(a, "delayed"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "delayed holds (anonymous namespace)::Timed<float>, not "
                             "(anonymous namespace)::Timed<int>"));
    EXPECT_EQ(fields.Address<float>(a, "level"), nullptr);
    EXPECT_EQ(fields.Address<int>(a, "missing"), nullptr);
    EXPECT_EQ(fields.StaticAddress<int>("level"), nullptr);
}

} // namespace
