/*
 * Checks how table text is cut into numbered rows of fields and how a row turns its fields into
 * numbers. The splitting tests call SplitTableText directly, while the number tests send one field
 * at a time through ReadOne, which gives back both the value and the row's error. An empty field
 * is a valid 0, and a field that cannot be read also gives 0, so only the error text tells the two
 * apart. The last tests cover the wording of errors and rows with too few columns.
 */
#include "tables/TableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads column 0 of a one-row table "h\r\n<field>" with the given reader.
template <typename Read>
auto ReadOne(const std::string& field, Read read, std::string* error) {
    // Fields are string views, so the text sits in a named local that outlives the reads below.
    const std::string text = "h\r\n" + field;
    const auto lines = SplitTableText(text);
    const TableLine line = lines.empty() ? TableLine{2, {""}} : lines.front();
    TableRow row("csv/T", line);
    const auto value = read(row);
    *error = row.Error();
    return value;
}

}  // namespace

TEST(TableText, SplitsRowsAtCrLfAfterTheHeader) {
    const auto lines = SplitTableText("id,name\r\n1,a\r\n2,b\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(lines[0].fields, (std::vector<std::string_view>{"1", "a"}));
    EXPECT_EQ(lines[1].number, 3);
}

// Rows end at CR LF alone. In the empty first field case ",a" and "," are dropped and only "2,b"
// counts.
TEST(TableText, SkipsWhatIsNotARow) {
    struct Case {
        const char* what;
        const char* text;
        size_t rows;
    } cases[] = {
        {"header only", "id,name", 0},
        {"empty text", "", 0},
        {"bare line feeds make one header line", "id,name\n1,a\n2,b\n", 0},
        {"empty lines", "id\r\n\r\n1\r\n\r\n", 1},
        {"empty first field", "id,name\r\n,a\r\n,\r\n2,b", 1},
        {"a lone CR stays in the field", "id\r\n1\r2\r\n", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitTableText(c.text).size(), c.rows) << c.what;
}

TEST(TableText, KeepsLineNumbersOfTheFile) {
    const auto lines = SplitTableText("id\r\n\r\n,x\r\n7");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 4);
}

TEST(TableText, FieldsAreNeitherTrimmedNorUnquoted) {
    const auto lines = SplitTableText("h\r\n a ,\"b,c\",");
    ASSERT_EQ(lines.size(), 1u);
    // Quotes have no meaning here: the comma inside them still cuts, and the trailing comma adds a
    // fourth, empty field.
    EXPECT_EQ(lines[0].fields, (std::vector<std::string_view>{" a ", "\"b", "c\"", ""}));
}

TEST(TableText, ReadsIntegers) {
    // The limits of a 32-bit int are read and one past the upper limit is refused. Blanks around a
    // number are ignored, yet a field of blanks alone is an error, unlike an empty one.
    struct Case {
        const char* field;
        int value;
        bool ok;
    } cases[] = {
        {"12", 12, true},
        {" 12\t", 12, true},
        {"+7", 7, true},
        {"-3", -3, true},
        {"", 0, true},
        {"2147483647", 2147483647, true},
        {"-2147483648", -2147483647 - 1, true},
        {"x", 0, false},
        {"1.5", 0, false},
        {"1 2", 0, false},
        {"+-1", 0, false},
        {"-", 0, false},
        {" ", 0, false},
        {"2147483648", 0, false},
        {"99999999999999999999", 0, false},
        {"12_label", 0, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const int value = ReadOne(
            c.field, [](TableRow& r) { return r.Int(0); }, &error);
        EXPECT_EQ(error.empty(), c.ok) << "'" << c.field << "': " << error;
        EXPECT_EQ(value, c.value) << "'" << c.field << "'";
    }
}

// Reading stops at the first underscore, so "3_a_b" gives 3, and "_x" leaves an empty part that
// counts as 0. Plain Int refuses "12_label".
TEST(TableText, ReadsTheIntegerBeforeTheUnderscore) {
    struct Case {
        const char* field;
        int value;
        bool ok;
    } cases[] = {
        {"12_label", 12, true}, {"7", 7, true},     {"", 0, true},     {"_x", 0, true},
        {"3_a_b", 3, true},     {" 2 _x", 2, true}, {"x_1", 0, false}, {"1.5_x", 0, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const int value = ReadOne(
            c.field, [](TableRow& r) { return r.IntBeforeUnderscore(0); }, &error);
        EXPECT_EQ(error.empty(), c.ok) << "'" << c.field << "': " << error;
        EXPECT_EQ(value, c.value) << "'" << c.field << "'";
    }
}

TEST(TableText, ReadsDecimalNumbers) {
    // Exponents and a missing leading zero are accepted. Words such as "nan" and "inf",
    // hexadecimal, and values too big for a float such as 1e99 are errors that give 0.
    struct Case {
        const char* field;
        float value;
        bool ok;
    } cases[] = {
        {"0.5", 0.5f, true},   {" 1.25 ", 1.25f, true}, {"-2", -2.0f, true},   {"+3.5", 3.5f, true},
        {"1e2", 100.0f, true}, {".5", 0.5f, true},      {"", 0.0f, true},      {"abc", 0.0f, false},
        {"nan", 0.0f, false},  {"inf", 0.0f, false},    {"0x10", 0.0f, false}, {"1.5.2", 0.0f, false},
        {"--1", 0.0f, false},  {"1e99", 0.0f, false},   {"+", 0.0f, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const float value = ReadOne(
            c.field, [](TableRow& r) { return r.Float(0); }, &error);
        EXPECT_EQ(error.empty(), c.ok) << "'" << c.field << "': " << error;
        EXPECT_FLOAT_EQ(value, c.value) << "'" << c.field << "'";
    }
}

TEST(TableText, NamesTableLineAndColumnOfTheFirstFailure) {
    const auto lines = SplitTableText("h\r\n1,2\r\n5,x,y");
    TableRow row("csv/FishConfig", lines.at(1));
    // Column 0 reads as 5, then 'x' and 'y' both fail. The error keeps the first failure, and its
    // column counts from 1 while the index passed in counts from 0.
    row.Int(0);
    row.Int(1);
    row.Float(2);
    EXPECT_EQ(row.Error(), "csv/FishConfig line 3 column 2: 'x' is not an integer");
}

TEST(TableText, RefusesAShortRow) {
    const auto lines = SplitTableText("h\r\n1,2");
    TableRow row("csv/KnifeConfig", lines.at(0));
    EXPECT_TRUE(row.HasColumns(2));
    // Asking for more columns than the row has is what sets the error; the exact count of 2
    // passes.
    EXPECT_FALSE(row.HasColumns(5));
    EXPECT_EQ(row.Error(), "csv/KnifeConfig line 2: has 2 of the 5 columns");
}
