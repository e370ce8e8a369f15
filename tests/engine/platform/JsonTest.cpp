/*
 * Checks that JSON objects keep their keys in the order written, both when built in code and when
 * parsed, and that malformed text gives nullopt with an optional message.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

using engine::Json;
using engine::ParseJson;

TEST(Json, KeyOrderSurvivesDumpAndParse) {
    Json record;
    record["gameId"] = "kelpmoor";
    record["userId"] = "";
    record["timestamp"] = 1700000000;
    record["bagCapacity"] = 10;
    record["albums"] = Json::array({11003, 11001});
    record["unscaledFishes"] = Json::array({Json{{"id", 11001}, {"value", 0}, {"h", 0}}});

    const std::string text = record.dump();
    // The two raw literals join into one text, compared byte for byte, so a moved key or an added
    // space fails.
    EXPECT_EQ(text,
              R"({"gameId":"kelpmoor","userId":"","timestamp":1700000000,"bagCapacity":10,"albums":[11003,11001],)"
              R"("unscaledFishes":[{"id":11001,"value":0,"h":0}]})");
    auto parsed = ParseJson(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->dump(), text);
}

TEST(Json, ParsingKeepsTheOrderOfTheText) {
    auto parsed = ParseJson(R"({"z":1,"a":2,"m":{"y":1,"b":2}})");
    ASSERT_TRUE(parsed);
    std::vector<std::string> keys;
    for (const auto& item : parsed->items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
    // Nested objects keep their order too: sorted keys would put "b" before "y".
    EXPECT_EQ((*parsed)["m"].dump(), R"({"y":1,"b":2})");
}

TEST(Json, MalformedTextIsNulloptWithAMessageNamingThePlace) {
    std::string error;
    EXPECT_EQ(ParseJson(R"({"money":12,)", &error), std::nullopt);
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    // The error pointer may be left out, and empty text counts as malformed.
    EXPECT_EQ(ParseJson(""), std::nullopt);
}
