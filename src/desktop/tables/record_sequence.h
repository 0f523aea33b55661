#pragma once

#include "desktop/tables/schema.h"

#include <optional>
#include <span>
#include <vector>

namespace przelewy::desktop {

struct Record {
    NumerRekordu number = 0;
    /// In the order of the table's columns.
    std::vector<Wartosc> values;
    /// With the number, the record's place in the order in which it was read; none for a NULL, which
    /// sorts first, as in SQLite.
    std::optional<std::string> sortKey;
    /// For each value, whether it is a text of which only the beginning was read.
    std::vector<bool> beginnings;
};

enum class Direction { Forward, Backward };

/// Bytes of UTF-8 of a text that a record is read with. No sheet, cell or field shows more of one, and a
/// store leaves a longer text as it is unless the user has changed what was read of it.
inline constexpr std::size_t longestTextRead = 65536;

/// The records of a table that pass a filter, in one order. Records with equal keys go by number.
class RecordSequence {
public:
    RecordSequence(Database& database, const Table& table) : database_(database), table_(table) {}

    int order() const { return order_; }
    void setOrder(int order);
    bool filtered() const { return !filter_.empty(); }
    void setFilter(std::vector<Warunek> filter);

    /// Up to `limit` records beyond `from`, nearest first; `from` need not be in the sequence any more.
    /// Without it they begin at the end from which the direction leads away.
    std::vector<NumerRekordu> walk(const Record* from, Direction direction, std::size_t limit);
    /// Those of the records that exist, whether they pass the filter or not. Each text holds the beginning
    /// of `longestTextRead` bytes, or with `textsUpTo` no more than that many characters of its beginning.
    std::vector<Record> read(std::span<const NumerRekordu> numbers,
                             std::optional<std::size_t> textsUpTo = std::nullopt);
    /// The record's place in the order; none when it does not exist.
    std::optional<decltype(Record::sortKey)> sortKeyOf(NumerRekordu number);
    /// The first record of the sequence for which the SQL condition, with one placeholder, holds.
    std::optional<NumerRekordu> find(const std::string& condition, const Wartosc& value);

private:
    std::vector<Record> readInTransaction(std::span<const NumerRekordu> numbers,
                                          std::optional<std::size_t> textsUpTo);
    std::string key() const;
    std::string orderBy(Direction direction) const;
    Statement selectFiltered(const std::string& rest);
    std::vector<NumerRekordu> walkIndex(const Record* from, Direction direction, std::size_t limit);
    std::vector<NumerRekordu> walkMatches(const Record* from, Direction direction, std::size_t limit);
    const std::vector<NumerRekordu>& matches();
    /// The record number in the first column of the row.
    NumerRekordu numberOf(const Statement& row) const;

    Database& database_;
    const Table& table_;
    int order_ = 0;
    std::vector<Warunek> filter_;
    std::vector<NumerRekordu> matches_;
    std::optional<Database::Revision> matchesRevision_;
};

} // namespace przelewy::desktop
