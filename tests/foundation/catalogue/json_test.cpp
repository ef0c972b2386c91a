/*
 * Pins down how forgiving the JSON decoder is, what it rejects outright, and how decoded values
 * feed typed records and QZMap. Most cases compare re-encoded text, so a failure may lie in Decode
 * or in Encode. The getter tests rely on the decoder's split between integers and floats.
 */
#include <gmock/gmock.h>

#include <limits>

#include "foundation/catalogue/json_records.h"
#include "foundation/catalogue/qz_map.h"

namespace redoubt {
namespace {

using namespace Utils::JsonSerializer;

TEST(Json, DecodesLeniently) {
    // Left is the input, right its re-encoded meaning. The last duplicate key wins, stray commas
    // are skipped and text after the root is ignored. A decimal point makes a float; without one
    // the number becomes an int, cut towards zero (79e-1 gives 7) and held to int's range (3e9
    // gives 2147483647). A sign may trail the digits. Unknown escapes vanish, and a lone surrogate
    // becomes U+FFFD.
    const std::pair<const char*, const char*> documents[] = {
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {R"( [,1,,true,false , null,] trailing)", "[1,true,false,null]"},
        {R"({,1a":{},})", R"({"a":{}})"},
        {"[1.0, 1.5e3, 1e3, -7.9, 79e-1, 5-, 5+]", "[1.0,1500.0,1000,-7.9,7,-5,5]"},
        {"[16777217, 3e9, -3e9]", "[16777216,2147483647,-2147483648]"},
        {"[3.40282356e38, -3.4028235e+38, 1.0e-50, 1e-50]", "[3.4028235e+38,-3.4028235e+38,0.0,0]"},
        {R"("\u0041\u 42 \q\é\/\t\"")", R"("AB/\t\"")"},
        {R"("é\u20ac\ud83d\ude00")", "\"é€\U0001F600\""},
        {R"("\ud83d\u0041\ude00")", "\"\uFFFDA\uFFFD\""},
    };
    for (const auto& [text, meaning] : documents) {
        bool success = false;
        EXPECT_EQ(Encode(Decode(text, success)), meaning);
        EXPECT_TRUE(success) << text;
    }
    // Decoding from bytes turns each byte outside ASCII into a question mark, so the two bytes of
    // é give two. The span also covers the literal's closing zero byte, which is ignored as
    // trailing text.
    EXPECT_EQ(Encode(Decode(std::as_bytes(std::span("\"é\"")))), "\"??\"");
}

TEST(Json, DamageAnywhereMakesTheRootNull) {
    // A million unclosed brackets must end in an ordinary failure, not in an exhausted stack.
    const std::string endless(1'000'000, '[');
    std::string crowded = "[";
    for (int value = 0; value < 20'000; ++value) crowded += "{},";
    for (const char* text : {"", " ", "+5", "[-5-]", "[1e]", "[1e99]", "[3.4028236e38]", R"({"a":})", R"({"a" 1})",
                             R"({"a":[1,{"b":truex}]})", R"(["\u00zz"])", R"("\u00)", "\"open", "\"\\", "[1", "[1}",
                             endless.c_str(), crowded.c_str()}) {
        // Starts as true, so the decoder has to clear it itself.
        bool success = true;
        EXPECT_TRUE(Decode(text, success).isNull()) << text;
        EXPECT_FALSE(success) << text;
    }
}

TEST(Json, WhatIsWrittenReadsBackAsItWas) {
    using Limits = std::numeric_limits<float>;
    // The limits and 0.1f need enough digits written to come back as the same float; the int
    // entries must come back as ints.
    const JsonList numbers{Limits::max(),
                           Limits::lowest(),
                           Limits::min(),
                           Limits::denorm_min(),
                           -0.0f,
                           0.1f,
                           16777217.0f,
                           1e-7f,
                           std::numeric_limits<int>::min(),
                           7};
    const JsonTable document{{"numbers", numbers}, {"text", std::string("\"\\\x01\x7f\xc3\xa9")}};
    bool success = false;
    EXPECT_EQ(Decode(Encode(document), success), JsonValue(document));
    EXPECT_TRUE(success);
}

struct Wave {
    std::string name = "first";
    float delay = 0;
    std::vector<int> sizes;

    // The deduced self lets one list of fields serve both filling a record and writing a const
    // one.
    static void fields(auto& self, auto visit) {
        visit("name", self.name);
        visit("delay", self.delay);
        visit("sizes", self.sizes);
    }
};

TEST(Json, RecordsAreFilledAndWrittenByFieldName) {
    const auto wave = Decode<Wave>(R"({"name": 3, "delay": 2, "sizes": [4, 5], "other": 1})");
    // The number given for name doesn't fit a string, so the default stays; the int 2 fills the
    // float; "other" is dropped. Keys come out in alphabetical order.
    EXPECT_EQ(Encode(wave), R"({"delay":2.0,"name":"first","sizes":[4,5]})");
    const std::chrono::system_clock::time_point date(std::chrono::milliseconds(1'709'211'900'250));
    // The fraction has seven digits, so 250 ms is written as 2500000.
    EXPECT_EQ(Encode(valueOf(date)), R"("2024-02-29T13:05:00.2500000Z")");
}

TEST(QZMap, ConvertsTablesAndListsAndDropsEmptyLists) {
    const QZMap map(
        Decode(R"({"empty":[], "none":null, "trees":[{"a":1.5},7], "values":[1,true,{"b":"x"}], "on":true})"));
    EXPECT_FALSE(map.ContainsProperty("empty"));
    EXPECT_TRUE(map.ContainsProperty("none"));
    // The 7 is no table, so it becomes a null entry rather than being left out.
    EXPECT_THAT(*map.GetList<QZTree>("trees"), testing::ElementsAre(testing::NotNull(), nullptr));
    EXPECT_EQ(map.GetList<QZTree>("values"), nullptr);
    EXPECT_EQ(map.ToString(), R"({"none":"","on":"True","trees":[{"a":1.5},""],"values":["1","True",{"b":"x"}]})");
}

TEST(QZMap, GettersConvertWhatTheyCanAndFallBackOtherwise) {
    const auto holding = [](const std::string& value) { return QZMap(Decode("{\"k\":" + value + "}")); };
    // Halves round to even: 2.5 gives 2, 3.5 gives 4. Quoted whole numbers are trimmed and parsed,
    // but "7.5" falls back to 9, as does 3.0e9, which is too large for int.
    const std::pair<const char*, int> integers[] = {{"2.5", 2},      {"3.5", 4},     {"-2.5", -2},
                                                    {"\" +7 \"", 7}, {"true", 1},    {"3.0e9", 9},
                                                    {"null", 9},     {"\"7.5\"", 9}, {"{}", 9}};
    for (const auto& [value, expected] : integers)
        EXPECT_EQ(holding(value).GetIntValueForKey("k", 9), expected) << value;

    for (const char* value : {"1", "0.5", "true", "\"yes\"", "\" TRUE \""}) {
        EXPECT_TRUE(holding(value).GetBoolValueForKey("k", false)) << value;
    }
    for (const char* value : {"0", "false", "\"False\""}) EXPECT_FALSE(holding(value).GetBoolValueForKey("k", true));

    EXPECT_EQ(holding("4.0e9").GetLongValueForKey("k", 9), 4'000'000'000);
    EXPECT_EQ(holding("\"1.5\"").GetDoubleValueForKey("k", 9), 1.5);
    EXPECT_EQ(holding("[1]").GetDoubleValueForKey("k", 9), 9);
    // An int is not accepted as a float here, nor as a string on the next line; an empty string
    // falls back too.
    EXPECT_EQ(holding("1").GetFloatValueForKey("k", 9), 9);
    EXPECT_EQ(holding("1").GetStringValueForKey("k", "none"), "none");
    EXPECT_EQ(holding("\"\"").GetStringValueForKey("k", "none"), "none");
}

} // namespace
} // namespace redoubt
