#include "desktop/tables/record_sequence.h"

#include "host/blad.h"
#include "host/przeciazenia.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <tuple>
#include <unordered_map>

namespace przelewy::desktop {
namespace {

const char* sqlOperator(warunek::Relacja relation) {
    using enum warunek::Relacja;
    switch (relation) {
    case Wieksze:
        return " > ?";
    case WiekszeLubRowne:
        return " >= ?";
    case MniejszeLubRowne:
        return " <= ?";
    case Mniejsze:
        return " < ?";
    case Rowne:
        break;
    }
    return " = ?";
}

/// The condition as SQL; the values of its placeholders are appended to `values`.
std::string toSql(const Warunek& condition, const Table& table, std::vector<Wartosc>& values) {
    const auto contains = [&](const warunek::Zawiera& test) {
        values.emplace_back(test.tekst);
        return "instr(" + valueOf(table.column(test.kolumna.nazwa)) + ", ?) > 0";
    };
    const auto compares = [&](const warunek::Porownanie& test) {
        values.push_back(test.z.wartosc);
        return valueOf(table.column(test.z.kolumna)) + sqlOperator(test.relacja);
    };
    const auto isOneOf = [&](const warunek::JednaZLiczb& test) {
        std::string placeholders;
        for (const std::int64_t number : test.liczby) {
            values.emplace_back(number);
            placeholders += placeholders.empty() ? "?" : ", ?";
        }
        return valueOf(table.column(test.kolumna.nazwa)) + " IN (" + placeholders + ")";
    };
    return std::visit(Przeciazenia{contains, compares, isOneOf}, condition);
}

/// Of a column that is no text. In a table that is not STRICT another program can store any value, and
/// SQLite would read '12345,67 zł' as the number 12345: `refuse` throws for a number that is no integer.
Wartosc valueOf(const Statement& row, int index, const Column& column, const std::function<void()>& refuse) {
    const auto integer = [&] {
        const std::optional<std::int64_t> number = row.integer(index);
        if (!number)
            refuse();
        return number.value_or(0);
    };
    return std::visit(
        Przeciazenia{[&](const Tekst&) -> Wartosc { return Tekst::zUtf8Zastepczo(row.text(index)); },
                     [&](Dzien) -> Wartosc { return Dzien::zIso(row.text(index)); },
                     [&](Grosze) -> Wartosc { return Grosze{integer()}; },
                     [&](std::int64_t) -> Wartosc { return integer(); }},
        column.blank);
}

/// A bit for each record, in blocks, because record numbers may have gaps of any size. A number has one
/// block and one bit whatever its sign.
class NumberSet {
public:
    void insert(NumerRekordu number) { blocks_[block(number)].set(bit(number)); }
    bool contains(NumerRekordu number) const {
        const auto found = blocks_.find(block(number));
        return found != blocks_.end() && found->second.test(bit(number));
    }

private:
    static constexpr int blockBits = 12;
    static constexpr NumerRekordu blockSize = NumerRekordu{1} << blockBits;
    // Rounded down, where a division would round -1 up to the block of 0.
    static NumerRekordu block(NumerRekordu number) { return number >> blockBits; }
    static std::size_t bit(NumerRekordu number) { return static_cast<std::size_t>(number & (blockSize - 1)); }

    std::unordered_map<NumerRekordu, std::bitset<blockSize>> blocks_;
};

} // namespace

void RecordSequence::setOrder(int order) {
    if (order != 0 && !table_.orders.contains(order))
        throw Blad("Tabela " + table_.name + " nie ma porządku " + std::to_string(order) + ".");
    order_ = order;
    matchesRevision_.reset();
}

void RecordSequence::setFilter(std::vector<Warunek> filter) {
    filter_ = std::move(filter);
    matchesRevision_.reset();
}

std::vector<NumerRekordu> RecordSequence::walk(const Record* from, Direction direction, std::size_t limit) {
    std::vector<NumerRekordu> numbers;
    database_.reading([&] {
        numbers = filtered() ? walkMatches(from, direction, limit) : walkIndex(from, direction, limit);
    });
    return numbers;
}

std::vector<Record> RecordSequence::read(std::span<const NumerRekordu> numbers,
                                         std::optional<std::size_t> textsUpTo) {
    std::vector<Record> records;
    database_.reading([&] { records = readInTransaction(numbers, textsUpTo); });
    return records;
}

std::vector<Record> RecordSequence::readInTransaction(std::span<const NumerRekordu> numbers,
                                                      std::optional<std::size_t> textsUpTo) {
    // A query reads a text whole, and another program may have written megabytes into one. A text longer
    // than what is read of one is left out of the query, and only its beginning is read.
    constexpr std::size_t bytesOfALetter = 4;
    const std::size_t textBytes = textsUpTo ? *textsUpTo * bytesOfALetter : longestTextRead;
    // Which texts are NULL, which their blob handles cannot read: from the record's header alone.
    std::string nulls = "1";
    std::vector<TextColumn> texts;
    for (const Column& column : table_.columns)
        if (std::holds_alternative<Tekst>(column.blank)) {
            texts.emplace_back(database_, table_.name, column.name);
            nulls += ", typeof(" + column.name + ") = 'null'";
        }
    Statement exists(database_, "SELECT " + nulls + " FROM " + table_.name + " WHERE RECNO = ?");
    // By which of the texts the query reads.
    std::map<std::vector<bool>, Statement> queries;
    const auto query = [&](const std::vector<bool>& whole) -> Statement& {
        auto found = queries.find(whole);
        if (found != queries.end())
            return found->second;
        std::string columns;
        auto read = whole.begin();
        for (const Column& column : table_.columns)
            columns += ", " + (!std::holds_alternative<Tekst>(column.blank) || *read++ ? column.name : "''");
        const std::string sql = "SELECT " + key() + columns + " FROM " + table_.name + " WHERE RECNO = ?";
        return queries.try_emplace(whole, database_, sql).first->second;
    };

    std::vector<Record> records;
    for (const NumerRekordu number : numbers) {
        exists.reset();
        if (!exists.bind(number).step())
            continue;
        std::vector<bool> whole;
        whole.reserve(texts.size());
        for (TextColumn& text : texts)
            whole.push_back(exists.number(static_cast<int>(whole.size()) + 1) != 0 ||
                            text.size(number) <= textBytes);
        Statement& row = query(whole);
        row.reset();
        row.bind(number).step();

        Record record{number, {}, {}, {}};
        if (!row.isNull(0))
            record.sortKey = std::string(row.text(0));
        int index = 0;
        auto text = texts.begin();
        auto read = whole.begin();
        for (const Column& column : table_.columns) {
            ++index;
            if (!std::holds_alternative<Tekst>(column.blank)) {
                record.values.push_back(valueOf(row, index, column, [&] {
                    database_.fail("ma w tabeli " + table_.name + ", w rekordzie " + std::to_string(number) +
                                   ", w polu " + column.name + " wartość, która nie jest liczbą całkowitą");
                }));
                record.beginnings.push_back(false);
                continue;
            }
            const bool whole = *read++;
            const Tekst value =
                Tekst::zUtf8Zastepczo(whole ? row.text(index) : text->beginning(number, textBytes));
            ++text;
            const bool cutForView = textsUpTo && value.size() > *textsUpTo;
            record.values.emplace_back(cutForView ? value.fragment(0, *textsUpTo) : value);
            record.beginnings.push_back(!whole || cutForView);
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<decltype(Record::sortKey)> RecordSequence::sortKeyOf(NumerRekordu number) {
    Statement row(database_, "SELECT " + key() + " FROM " + table_.name + " WHERE RECNO = ?");
    if (!row.bind(number).step())
        return std::nullopt;
    return row.isNull(0) ? std::optional<std::string>() : std::string(row.text(0));
}

std::optional<NumerRekordu> RecordSequence::find(const std::string& condition, const Wartosc& value) {
    Statement query = selectFiltered(" AND " + condition + orderBy(Direction::Forward) + " LIMIT 1");
    return query.bind(value).step() ? std::optional(numberOf(query)) : std::nullopt;
}

// Another program may store a record number of 0 or below in a table rebuilt without our condition, once
// the start has checked it.
NumerRekordu RecordSequence::numberOf(const Statement& row) const {
    const NumerRekordu number = row.number(0);
    if (number <= 0)
        database_.fail(recordNumberBelowOne(table_, number));
    return number;
}

std::string RecordSequence::key() const {
    return order_ == 0 ? "''" : sortKey(table_.orders.at(order_));
}

std::string RecordSequence::orderBy(Direction direction) const {
    const std::string way = direction == Direction::Forward ? "" : " DESC";
    return " ORDER BY " + (order_ == 0 ? "" : key() + way + ", ") + "RECNO" + way;
}

Statement RecordSequence::selectFiltered(const std::string& rest) {
    std::vector<Wartosc> values;
    std::string sql = "SELECT RECNO FROM " + table_.name + " NOT INDEXED WHERE 1";
    for (const Warunek& condition : filter_)
        sql += " AND " + toSql(condition, table_, values);
    Statement query(database_, sql + rest);
    for (const Wartosc& value : values)
        query.bind(value);
    return query;
}

std::vector<NumerRekordu> RecordSequence::walkIndex(const Record* from, Direction direction,
                                                    std::size_t limit) {
    std::vector<NumerRekordu> numbers;
    const auto collect = [&](Statement& query) {
        while (numbers.size() < limit && query.step())
            numbers.push_back(numberOf(query));
    };
    const std::string select = "SELECT RECNO FROM " + table_.name;
    if (!from) {
        Statement all(database_, select + orderBy(direction));
        collect(all);
        return numbers;
    }

    // Two seeks: a single condition on key and number would pass over every record of the same key. A key
    // that is NULL sorts before every other, and no comparison finds it.
    const bool forward = direction == Direction::Forward;
    const std::optional<std::string>& fromKey = from->sortKey;
    Statement sameKey(database_,
                      select + " WHERE " + key() + (fromKey ? " = ?" : " IS NULL") + " AND " +
                          (forward ? "RECNO > ? ORDER BY RECNO" : "RECNO < ? ORDER BY RECNO DESC"));
    if (fromKey)
        sameKey.bindUtf8(*fromKey);
    collect(sameKey.bind(from->number));
    if (order_ == 0 || (!fromKey && !forward))
        return numbers;
    if (!fromKey) {
        Statement beyond(database_, select + " WHERE " + key() + " IS NOT NULL" + orderBy(direction));
        collect(beyond);
        return numbers;
    }
    Statement beyond(database_,
                     select + " WHERE " + key() + (forward ? " > ?" : " < ?") + orderBy(direction));
    collect(beyond.bindUtf8(*fromKey));
    if (!forward) {
        Statement nulls(database_, select + " WHERE " + key() + " IS NULL ORDER BY RECNO DESC");
        collect(nulls);
    }
    return numbers;
}

std::vector<NumerRekordu> RecordSequence::walkMatches(const Record* from, Direction direction,
                                                      std::size_t limit) {
    const auto take = [&](auto first, auto last, auto liesBeyond) {
        if (from)
            first = std::partition_point(first, last, [&](NumerRekordu number) {
                const Record record = read({&number, 1}).at(0);
                return !liesBeyond(std::tie(record.sortKey, record.number),
                                   std::tie(from->sortKey, from->number));
            });
        const auto count = std::min(limit, static_cast<std::size_t>(last - first));
        return std::vector<NumerRekordu>(first, first + static_cast<std::ptrdiff_t>(count));
    };
    const std::vector<NumerRekordu>& all = matches();
    return direction == Direction::Forward ? take(all.begin(), all.end(), std::greater{})
                                           : take(all.rbegin(), all.rend(), std::less{});
}

// Testing the filter along an index jumps all over the file and takes many times as long as this: one
// scan in file order, then one pass over the index alone. The numbers serve until the data changes.
const std::vector<NumerRekordu>& RecordSequence::matches() {
    const Database::Revision revision = database_.revision();
    if (matchesRevision_ == revision)
        return matches_;
    matchesRevision_.reset();

    NumberSet passing;
    std::size_t count = 0;
    for (Statement scan = selectFiltered(""); scan.step(); ++count)
        passing.insert(numberOf(scan));

    matches_.clear();
    matches_.reserve(count);
    Statement index(database_, "SELECT RECNO FROM " + table_.name + orderBy(Direction::Forward));
    while (matches_.size() < count && index.step())
        if (const NumerRekordu number = numberOf(index); passing.contains(number))
            matches_.push_back(number);

    matchesRevision_ = revision;
    return matches_;
}

} // namespace przelewy::desktop
