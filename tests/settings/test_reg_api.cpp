/*
 * Drives CRegAPI against the test environment's settings store: values written under a type code,
 * values read back and converted, the SaveSetting family, and a store that refuses writes. The
 * write tests compare raw stored bytes, while the read tests place raw bytes in the store first,
 * so the two directions are checked independently. Failures show up as absent values or error
 * results, not as dialogs.
 */
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {
const std::string kKey = "Software\\Veltrano\\Defaults";

// Pairs a type code with the exact bytes, so a case can state the stored form without going
// through the code under test.
StoredValue raw(std::uint32_t type, std::vector<std::uint8_t> data) {
    return {type, std::move(data)};
}
} // namespace

TEST(CRegAPI, WritesStoreTheDescribedForms) {
    test::TestEnv env;
    CRegAPI reg;
    struct Case {
        const char* name;
        SettingInput in;
        std::int32_t type;
        std::optional<StoredValue> want;
    };
    // Type 4 holds four bytes, low byte first, and halves round to the even neighbour: 1.5 and 2.5
    // both give 2, 0.5 gives 0, and -2.5 gives -2, stored as FE FF FF FF. True is stored as -1.
    // Text carries a closing zero byte. 3.0e9 is above 2147483647, so nothing is stored.
    const Case cases[] = {
        {"float 1.5 as dword", 1.5f, 4, raw(4, {2, 0, 0, 0})},
        {"float 0.5 as dword", 0.5f, 4, raw(4, {0, 0, 0, 0})},
        {"float 2.5 as dword", 2.5f, 4, raw(4, {2, 0, 0, 0})},
        {"double -2.5 as dword", -2.5, 4, raw(4, {0xFE, 0xFF, 0xFF, 0xFF})},
        {"true as dword", true, 4, raw(4, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"false as dword", false, 4, raw(4, {0, 0, 0, 0})},
        {"numeric text as dword", std::string("12.5"), 4, raw(4, {12, 0, 0, 0})},
        {"text 10", std::string("10"), 1, raw(1, {'1', '0', 0})},
        {"number as text", 4.4f, 1, raw(1, {'4', '.', '4', 0})},
        {"flag as text", true, 1, raw(1, {'T', 'r', 'u', 'e', 0})},
        {"bytes", Bytes{1, 2, 3}, 3, raw(3, {1, 2, 3})},
        {"type 2 stores nothing", std::string("x"), 2, std::nullopt},
        {"type 7 stores nothing", std::string("x"), 7, std::nullopt},
        {"text that is no number as dword", std::string("abc"), 4, std::nullopt},
        {"beyond 32 bits as dword", 3.0e9, 4, std::nullopt},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new value name for each case (v0, v1 and so on) keeps a case that should store nothing
        // from finding the value of an earlier one.
        std::string name = Concat({"v", std::to_string(i++)});
        reg.SetKeyValue(kKey, name, c.in, c.type);
        EXPECT_EQ(env.settings().Read(Hive::CurrentUser, kKey, name), c.want);
    }
    EXPECT_FALSE(env.settings().KeyExists(Hive::CurrentUser, "Software\\Veltrano\\Other"));
}

TEST(CRegAPI, ReadsAndConvertsStoredValues) {
    test::TestEnv env;
    auto& store = env.settings();
    store.Write(Hive::CurrentUser, kKey, "AllBits", raw(4, {0xFF, 0xFF, 0xFF, 0xFF}));
    // Low byte first, these bytes are 1 * 65536: it fits 32 bits but is above 32767, the 16-bit
    // limit.
    store.Write(Hive::CurrentUser, kKey, "Big", raw(4, {0x00, 0x00, 0x01, 0x00}));
    store.Write(Hive::CurrentUser, kKey, "EmptyText", raw(1, {0}));
    // No bytes at all, unlike EmptyText, which holds the closing zero. The first reads as nothing,
    // the second as an empty string.
    store.Write(Hive::CurrentUser, kKey, "ZeroSize", raw(1, {}));
    store.Write(Hive::CurrentUser, kKey, "Expand", raw(2, {'%', 'x', '%', 0}));
    store.Write(Hive::CurrentUser, kKey, "Multi", raw(7, {'a', 0, 0}));
    store.Write(Hive::CurrentUser, kKey, "Text", raw(1, {'1', '2', '.', '5', 0}));
    store.Write(Hive::CurrentUser, kKey, "Word", raw(1, {'a', 'b', 0}));
    store.Write(Hive::CurrentUser, kKey, "Bin", raw(3, {9, 8}));

    CRegAPI reg;
    auto q = [&](const char* name) { return reg.QueryValue(kKey, name); };
    EXPECT_EQ(q("AllBits"), SettingValue(std::int32_t{-1}));
    EXPECT_EQ(q("EmptyText"), SettingValue(std::string()));
    EXPECT_TRUE(q("ZeroSize").IsNothing());
    EXPECT_TRUE(q("Expand").IsNothing());
    EXPECT_TRUE(q("Multi").IsNothing());
    EXPECT_TRUE(q("Missing").IsNothing());
    EXPECT_TRUE(reg.QueryValue("Software\\Veltrano\\NoSuchKey", "x").IsNothing());
    EXPECT_EQ(q("Bin"), SettingValue(Bytes{9, 8}));
    // Value names and keys are matched without regard to case.
    EXPECT_EQ(reg.QueryValue("software\\veltrano\\DEFAULTS", "allbits"), q("AllBits"));

    struct Conv {
        const char* name;
        bool ok16;
        std::int16_t want16;
    };
    // A missing value converts to 0, but an empty text is an error, so the two must stay distinct.
    // "12.5" becomes 12 by rounding to even.
    const Conv conv[] = {
        {"Missing", true, 0}, {"AllBits", true, -1}, {"Text", true, 12},
        {"Big", false, 0},    {"Word", false, 0},    {"EmptyText", false, 0},
    };
    for (const auto& c : conv) {
        SCOPED_TRACE(c.name);
        auto r = q(c.name).ToInt16();
        ASSERT_EQ(r.ok(), c.ok16);
        if (c.ok16) {
            EXPECT_EQ(r.value(), c.want16);
        }
    }
    EXPECT_EQ(q("Big").ToInt32().value(), 65536);
    EXPECT_EQ(q("Missing").ToText(), "");
    EXPECT_EQ(q("AllBits").ToText(), "-1");
    // The error number tells a number that is too large from a text that is no number.
    EXPECT_EQ(q("Big").ToInt16().error().number, errnum::Overflow);
    EXPECT_EQ(q("Word").ToNumber().error().number, errnum::TypeMismatch);
}

TEST(CRegAPI, SettingKeyPathAndSettingsFamily) {
    test::TestEnv env;
    CRegAPI reg;
    // The prefix is joined as it stands, so it must bring its own backslash. The second part adds
    // a separator only when it is not empty.
    reg.KeyPrefix = "P\\";
    EXPECT_EQ(reg.SettingKeyPath("A", ""), "P\\A");
    EXPECT_EQ(reg.SettingKeyPath("A", "B"), "P\\A\\B");
    reg.KeyPrefix = "";
    EXPECT_EQ(reg.SettingKeyPath("A", ""), "A");
    EXPECT_EQ(reg.SettingKeyPath("A", "B"), "A\\B");

    reg.KeyPrefix = "P\\";
    reg.SaveSetting("App", "Sec", "n", std::int32_t{5}, 0);
    reg.SaveSetting("App", "Sec", "t", std::string("hi"), 0);
    EXPECT_EQ(reg.GetSetting("App", "Sec", "n", "dflt"), SettingValue(std::int32_t{5}));
    EXPECT_EQ(reg.GetSetting("App", "Sec", "missing", "dflt"), SettingValue("dflt"));
    ASSERT_TRUE(reg.GetAllSettings("App", "Sec").has_value());
    EXPECT_EQ(reg.GetAllSettings("App", "Sec")->size(), 2u);
    reg.DeleteSetting("App", "Sec", "n");
    EXPECT_EQ(reg.GetSetting("App", "Sec", "n", "gone"), SettingValue("gone"));
    // An empty value name deletes the whole section, even though "t" is still in it. Afterwards
    // GetAllSettings has no result at all, rather than an empty list.
    reg.DeleteSetting("App", "Sec", "");
    EXPECT_FALSE(reg.GetAllSettings("App", "Sec").has_value());
}

TEST(CRegAPI, UnwritableStoreStoresNothingSilently) {
    test::TestEnv env;
    // SetKeyValue gives no sign of the failure here; a caller has to read the value back to notice
    // it.
    env.settings().failWrites = true;
    CRegAPI reg;
    reg.SetKeyValue(kKey, "x", std::int32_t{3}, 4);
    EXPECT_TRUE(reg.QueryValue(kKey, "x").IsNothing());
    EXPECT_TRUE(env.dialogs().shown.empty());
}
