/*
 * Pairs each localisation key with its English and Chinese formats, for TableProblem to fill in. A
 * location format takes the source first and the finished reason last, while a reason format takes
 * the problem's own arguments. Plain {} placeholders are filled by position, so both languages and
 * the code that reports the problem must agree on the order. A new reason also has to be entered
 * in All.
 */
#pragma once
// Every reason a shipped table is refused for, and the three ways its place is named. The
// English forms are what the table checker, the README and support rely on.
#include "tables/TableProblem.h"

namespace TableReasons {

// TableProblem::Say passes two arguments here, three for AtLine and four for AtCell; a format with
// more placeholders than that makes fmt throw.
inline constexpr TableReason InText{"table_at_file", "{}: {}", "{}：{}"};
inline constexpr TableReason AtLine{"table_at_line", "{} line {}: {}", "{} 第{}行：{}"};
inline constexpr TableReason AtCell{"table_at_cell", "{} line {} column {}: {}", "{} 第{}行第{}列：{}"};

// Takes no arguments but still goes through fmt, so a literal brace in either text must be
// doubled.
inline constexpr TableReason BareLineFeeds{"table_barelf",
                                           "lines end in LF only; the table needs CR LF line ends and would load empty",
                                           "行尾只有换行符 LF，表格的每行需以 CR LF 结尾，否则会读成空表"};
// The fields found come first, then the number required: 3 fields where 5 are needed read "has 3
// of the 5 columns".
inline constexpr TableReason TooFewColumns{"table_fewcolumns", "has {} of the {} columns", "只有{}列，应有{}列"};
// Quotes the whole field, even where just the part before "_" was parsed.
inline constexpr TableReason NotInteger{"table_notinteger", "'{}' is not an integer", "“{}”不是整数"};
inline constexpr TableReason NotNumber{"table_notnumber", "'{}' is not a number", "“{}”不是数字"};
// The second argument is the line of the earlier row; the location already names the later one, so
// the message points to both.
inline constexpr TableReason DuplicateId{"table_dupid", "duplicate id {} (first on line {})",
                                         "编号 {} 重复（第{}行已有）"};
inline constexpr TableReason DuplicateSortId{"table_dupsortid", "duplicate sortId {} (first on line {})",
                                             "排序号 {} 重复（第{}行已有）"};
inline constexpr TableReason DuplicateLevel{"table_duplevel", "duplicate level {} (first on line {})",
                                            "等级 {} 重复（第{}行已有）"};
inline constexpr TableReason UnknownGlobal{"table_unknownglobal", "'{}' is not a field of the global values",
                                           "“{}”不是全局数值里的一项"};
inline constexpr TableReason DuplicateRewardProp{"table_dupreward", "duplicate reward prop {}", "奖励道具 {} 重复"};

// The localisation table's own.
inline constexpr TableReason NoHeader{"table_noheader", "no header line", "没有表头行"};
// The line's own cell count comes first, the header's second.
inline constexpr TableReason TooManyCells{"table_manycells", "{} cells, the header has {}",
                                          "有{}个单元格，表头只有{}列"};
inline constexpr TableReason KeyTwice{"table_keytwice", "key '{}' occurs twice", "键“{}”出现了两次"};
inline constexpr TableReason NotBase64{"table_notbase64", "'{}' is not Base64", "“{}”不是 Base64 编码"};
inline constexpr TableReason NotUtf8{"table_notutf8", "'{}' decodes to bytes that are not UTF-8 text (byte {})",
                                     "“{}”解码后不是 UTF-8 文本（第{}个字节）"};

/// All of the above, for checks that each has its texts.
inline constexpr const TableReason* All[] = {
    &InText,    &AtLine,       &AtCell,          &BareLineFeeds,  &TooFewColumns, &NotInteger,
    &NotNumber, &DuplicateId,  &DuplicateSortId, &DuplicateLevel, &UnknownGlobal, &DuplicateRewardProp,
    &NoHeader,  &TooManyCells, &KeyTwice,        &NotBase64,      &NotUtf8};

}  // namespace TableReasons
