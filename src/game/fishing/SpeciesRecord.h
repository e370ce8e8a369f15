#pragma once
// A creature's species record, shared by every individual of the species: a crowd of fish keeps
// one copy of its names and numbers instead of one a fish, and a swimmer's object stays small.
#include <memory>
#include <utility>

#include "tables/IFishConfig.h"

class SpeciesRecord {
public:
    SpeciesRecord() = default;
    explicit SpeciesRecord(std::shared_ptr<const IFishConfig> record) : record(std::move(record)) {}

    bool has_value() const { return record != nullptr; }
    explicit operator bool() const { return has_value(); }
    const IFishConfig& operator*() const { return *record; }
    const IFishConfig* operator->() const { return record.get(); }

private:
    std::shared_ptr<const IFishConfig> record;
};
