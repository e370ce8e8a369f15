#pragma once
// Outcome of parsing one shipped table: the records, or the one error that stops start-up.
#include <string>
#include <utility>

template <typename T>
class TableResult {
public:
    static TableResult Success(T value) { return TableResult(std::move(value), {}); }
    /// `message` names the table, line and column, e.g.
    /// "csv/FishConfig line 12 column 5: 'x' is not an integer".
    static TableResult Failure(std::string message) { return TableResult(T{}, std::move(message)); }

    bool Ok() const { return error.empty(); }
    /// The records; empty (default) after a failure. A temporary result hands its records
    /// over, so `for (auto& r : ParseX(...).Value())` is safe.
    const T& Value() const& { return value; }
    T& Value() & { return value; }
    T Value() && { return std::move(value); }
    /// Empty on success.
    const std::string& Error() const { return error; }

private:
    TableResult(T v, std::string e) : value(std::move(v)), error(std::move(e)) {}

    T value;
    std::string error;
};
