/*
 * Turns table text into typed records or a single problem. TableLines splits the text, a TableRow
 * reads the fields of one line, and the first failed row ends the parse, so a caller never gets
 * part of a table. Tables with a unique key go through ParseRows, the equipment tables by way of
 * ParseLevels; the global values and the star rewards have loops of their own. Field reads return
 * plain values and leave errors in the row, so Failed is checked before a record is kept.
 */
#include "tables/ConfigTables.h"

#include <unordered_map>

#include "tables/TableReasons.h"
#include "tables/TableText.h"

namespace {

// The table's candidate rows; a table with no row that only uses bare line feeds is refused.
TableResult<std::vector<TableLine>> TableLines(std::string_view text, std::string_view source) {
    std::vector<TableLine> lines = SplitTableText(text);
    // No lines is not an error by itself: when the line feed check finds nothing either, the table
    // succeeds with zero records.
    if (lines.empty()) {
        if (TableProblem error = BareLineFeedError(text, source); !error.Empty())
            return TableResult<std::vector<TableLine>>::Failure(std::move(error));
    }
    return TableResult<std::vector<TableLine>>::Success(std::move(lines));
}

// Reads every candidate row with `read` (which needs `columns` fields) and refuses a key seen
// before (`duplicate` says so). `key` gives a record's key, found in column `keyColumn`.
template <typename Record, typename Read, typename Key>
TableResult<std::vector<Record>> ParseRows(std::string_view text, std::string_view source, std::size_t columns,
                                           std::size_t keyColumn, const TableReason& duplicate, Read read, Key key) {
    std::vector<Record> records;
    std::unordered_map<int, int> firstLine;  // key -> line that holds it
    const auto lines = TableLines(text, source);
    if (!lines.Ok()) return TableResult<std::vector<Record>>::Failure(lines.Problem());
    for (const TableLine& line : lines.Value()) {
        TableRow row(source, line);
        if (!row.HasColumns(columns)) return TableResult<std::vector<Record>>::Failure(row.Problem());
        Record record = read(row);
        if (!row.Failed()) {
            const auto [at, added] = firstLine.emplace(key(record), line.number);
            if (!added) row.Fail(keyColumn, duplicate, key(record), at->second);
        }
        if (row.Failed()) return TableResult<std::vector<Record>>::Failure(row.Problem());
        records.push_back(std::move(record));
    }
    return TableResult<std::vector<Record>>::Success(std::move(records));
}

// Equipment tables: level, tier id, the kind's own columns (read by `readOwn`), the price last.
// Keyed by level, and each record knows the table's size for IsMaxLevel.
template <typename Record, typename ReadOwn>
TableResult<std::vector<Record>> ParseLevels(std::string_view text, std::string_view source, std::size_t columns,
                                             ReadOwn readOwn) {
    const auto read = [columns, &readOwn](TableRow& row) {
        Record record;
        record.level = row.Int(0);
        record.id = row.Int(1);
        readOwn(row, record);
        // The price is found from the column count, so that count must match the layout: 5 for
        // knives puts it at index 4, 6 for rods at index 5. A new column in readOwn needs a higher
        // count as well.
        record.price = row.Int(columns - 1);
        return record;
    };
    auto result = ParseRows<Record>(text, source, columns, 0, TableReasons::DuplicateLevel, read,
                                    [](const Record& r) { return r.level; });
    // The size is known only after the last row, hence this second pass: with 20 rows each record
    // gets maxLevel 20, and IsMaxLevel turns true at level 20.
    for (Record& record : result.Value()) record.maxLevel = static_cast<int>(result.Value().size());
    return result;
}

}  // namespace

// `values` is a copy, so a failure part way leaves the caller's record as it was. A name that
// occurs twice is not refused; the later row wins.
TableResult<IConfig> ParseConfig(std::string_view text, std::string_view source, IConfig values) {
    const auto lines = TableLines(text, source);
    if (!lines.Ok()) return TableResult<IConfig>::Failure(lines.Problem());
    for (const TableLine& line : lines.Value()) {
        TableRow row(source, line);
        if (!row.HasColumns(2)) return TableResult<IConfig>::Failure(row.Problem());
        if (row.IsEmpty(1)) continue;
        const std::string field = row.Text(0);
        if (field == "fishMax") {
            values.fishMax = row.Int(1);
        } else if (field == "meatMax") {
            values.meatMax = row.Int(1);
        } else if (field.size() == 12 && field.starts_with("albumReward") && field[11] >= '1' && field[11] <= '4') {
            // The prefix has 11 characters, so index 11 is the tab digit, and the length test
            // before it keeps that access in range. albumReward3 sets element 2, while
            // albumReward5 ends in the unknown name error.
            values.albumReward[field[11] - '1'] = row.Int(1);
        } else {
            row.Fail(0, TableReasons::UnknownGlobal, field);
        }
        if (row.Failed()) return TableResult<IConfig>::Failure(row.Problem());
    }
    return TableResult<IConfig>::Success(values);
}

// The 16 covers the indices 0 to 15 read below; a new column has to raise it. The key column, 0,
// must be the one the last lambda's key was read from, because a duplicate is reported there.
TableResult<std::vector<IFishConfig>> ParseFishConfig(std::string_view text, std::string_view source) {
    return ParseRows<IFishConfig>(
        text, source, 16, 0, TableReasons::DuplicateId,
        [](TableRow& row) {
            IFishConfig f;
            f.id = row.Int(0);
            f.type = row.IntBeforeUnderscore(1);
            f.name = row.Text(2);
            f.rarity = row.IntBeforeUnderscore(3);
            f.star = row.Int(4);
            f.hp = row.Int(5);
            f.scaleCount = row.Int(6);
            f.scaleDurability = row.Int(7);
            f.size = row.Float(8);
            f.modelSize = row.Float(9);
            f.minDepth = row.Int(10);
            f.maxDepth = row.Int(11);
            f.maxCount = row.Int(12);
            f.season = row.IntBeforeUnderscore(13);
            f.cash = row.Int(14);
            f.appear = row.Float(15);
            return f;
        },
        [](const IFishConfig& f) { return f.id; });
}

// The key is column 1, sortId. A repeated id is accepted, since the duplicate check looks at
// sortId alone.
TableResult<std::vector<ICustomerConfig>> ParseCustomerConfig(std::string_view text, std::string_view source) {
    return ParseRows<ICustomerConfig>(
        text, source, 11, 1, TableReasons::DuplicateSortId,
        [](TableRow& row) {
            ICustomerConfig c;
            c.id = row.Int(0);
            c.sortId = row.Int(1);
            c.type = row.IntBeforeUnderscore(2);
            c.name = row.Text(3);
            c.degree = row.Int(4);
            c.cash = row.Int(5);
            c.like = row.IntBeforeUnderscore(6);
            c.likeRatio = row.Float(7);
            c.weight = row.Int(8);
            c.endurance = row.Int(9);
            c.modelSize = row.Float(10);
            return c;
        },
        [](const ICustomerConfig& c) { return c.sortId; });
}

TableResult<std::vector<IKnifeConfig>> ParseKnifeConfig(std::string_view text, std::string_view source) {
    return ParseLevels<IKnifeConfig>(text, source, 5, [](TableRow& row, IKnifeConfig& k) {
        k.speed = row.Int(2);
        k.damage = row.Int(3);
    });
}

// Columns 2 to 4 are the rod's own; ParseLevels reads 0, 1 and 5.
TableResult<std::vector<IRodConfig>> ParseRodConfig(std::string_view text, std::string_view source) {
    return ParseLevels<IRodConfig>(text, source, 6, [](TableRow& row, IRodConfig& r) {
        r.time = row.Int(2);
        r.speed = row.Float(3);
        r.length = row.Int(4);
    });
}

TableResult<std::vector<IHookConfig>> ParseHookConfig(std::string_view text, std::string_view source) {
    return ParseLevels<IHookConfig>(text, source, 4, [](TableRow& row, IHookConfig& h) { h.damage = row.Int(2); });
}

TableResult<std::vector<IHookMatConfig>> ParseHookMatConfig(std::string_view text, std::string_view source) {
    return ParseLevels<IHookMatConfig>(text, source, 4,
                                       [](TableRow& row, IHookMatConfig& m) { m.maxFishCount = row.Int(2); });
}

TableResult<std::vector<IPropConfig>> ParsePropConfig(std::string_view text, std::string_view source) {
    return ParseRows<IPropConfig>(
        text, source, 2, 0, TableReasons::DuplicateId,
        [](TableRow& row) {
            IPropConfig p;
            p.id = row.Int(0);
            p.name = row.Text(1);
            return p;
        },
        [](const IPropConfig& p) { return p.id; });
}

// Not built on ParseRows, which would refuse a repeated box id. Two columns are enough for a row
// and give a box without rewards.
TableResult<std::vector<IStarRewardConfig>> ParseStarRewardConfig(std::string_view text, std::string_view source) {
    std::vector<IStarRewardConfig> records;
    const auto lines = TableLines(text, source);
    if (!lines.Ok()) return TableResult<std::vector<IStarRewardConfig>>::Failure(lines.Problem());
    for (const TableLine& line : lines.Value()) {
        TableRow row(source, line);
        if (!row.HasColumns(2)) return TableResult<std::vector<IStarRewardConfig>>::Failure(row.Problem());
        IStarRewardConfig box;
        box.id = row.Int(0);
        box.condition = row.Int(1);
        // Both columns of a pair must exist, so a last column without a partner is ignored: 7
        // fields give the pairs (2, 3) and (4, 5), and column 6 is not read.
        for (std::size_t c = 2; c + 1 < row.FieldCount() && !row.Failed(); c += 2) {
            if (row.IsEmpty(c) || row.IsEmpty(c + 1)) continue;
            const int prop = row.IntBeforeUnderscore(c);
            const int amount = row.Int(c + 1);
            // A prop may occur once in a box. With 101 at indices 2 and 4 the row fails at 4; the
            // pair is still appended below, but the box is dropped with the failed row.
            for (const auto& [seen, _] : box.rewards) {
                if (seen == prop) row.Fail(c, TableReasons::DuplicateRewardProp, prop);
            }
            box.rewards.emplace_back(prop, amount);
        }
        if (row.Failed()) return TableResult<std::vector<IStarRewardConfig>>::Failure(row.Problem());
        records.push_back(std::move(box));
    }
    return TableResult<std::vector<IStarRewardConfig>>::Success(std::move(records));
}
