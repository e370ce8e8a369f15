#pragma once
// Outcome of parsing one shipped table: the records, or the one error that stops start-up.
#include <string>
#include <utility>

#include "tables/TableProblem.h"

template <typename T>
class TableResult {
public:
    static TableResult Success(T value) { return TableResult(std::move(value), {}); }
    /// `problem` names the table, line and column, e.g.
    /// "csv/FishConfig line 12 column 5: 'x' is not an integer".
    static TableResult Failure(TableProblem problem) { return TableResult(T{}, std::move(problem)); }

    bool Ok() const { return problem.Empty(); }
    /// The records; empty (default) after a failure. A temporary result hands its records
    /// over, so `for (auto& r : ParseX(...).Value())` is safe.
    const T& Value() const& { return value; }
    T& Value() & { return value; }
    T Value() && { return std::move(value); }
    /// The problem in English (TableProblem::Written); empty on success.
    const std::string& Error() const { return error; }
    /// The problem itself, to be told in the player's language; empty on success.
    const TableProblem& Problem() const { return problem; }

private:
    TableResult(T v, TableProblem p) : value(std::move(v)), problem(std::move(p)), error(problem.Written()) {}

    T value;
    TableProblem problem;
    std::string error;
};
