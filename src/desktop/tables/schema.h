#pragma once

#include "desktop/tables/database.h"

#include <map>
#include <string>
#include <vector>

namespace przelewy::desktop {

struct Column {
    template <class T>
    Column(Kolumna<T> column) : name(column.nazwa), blank(T{}) {}

    std::string name;
    /// The column's default, which also tells its type.
    Wartosc blank;
};

struct Table {
    std::string name;
    /// Keeps this table's record locks apart from those of the others; it never changes.
    int lockRange;
    std::vector<Column> columns;
    /// The column of each numbered order. Order 0, by record number, is in every table.
    std::map<int, Column> orders;

    /// Throws `Blad` for a column that the table lacks, so no other name can get into a query.
    std::size_t indexOf(std::string_view column) const;
    const Column& column(std::string_view column) const { return columns[indexOf(column)]; }
};

/// Throws `Blad` for an unknown name.
const Table& tableNamed(std::string_view name);

/// The SQL expression of a column's value, in which a text that another program stored as NULL is empty.
std::string valueOf(const Column& column);
/// The SQL expression whose bytes sort a column's values as a Polish reader expects. It is NULL for a text
/// stored as NULL, which sorts before every other, as the empty text would.
std::string sortKey(const Column& column);
/// The same for any SQL expression that gives a text; case makes no difference to it.
std::string textSortKey(const std::string& expression);

/// Completes "Plik danych … " for a record number of 0 or below, which no record can have: to the host, 0
/// is no record at all.
std::string recordNumberBelowOne(const Table& table, NumerRekordu number);

/// A trigger that acts on the table and that the program did not make, such as another program may add at
/// any time: what it changes shows in no count of the rows that a statement changed, so nothing is written
/// to such a table. Its name as the file holds it.
std::optional<std::string> foreignTrigger(Database& database, const Table& table);
/// Completes "Plik danych … " for it.
std::string foreignTriggerProblem(const Table& table, const std::string& trigger);

/// Makes the tables in a new file. Any other file has to hold this version of them, and is left untouched.
void prepareSchema(Database& database);

} // namespace przelewy::desktop
