#include "desktop/tables/work_area.h"

#include "host/blad.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>

namespace przelewy::desktop {

WorkArea::WorkArea(Database& database, const Table& table, std::function<void()> onWritten)
    : database_(database), table_(table), onWritten_(std::move(onWritten)), sequence_(database, table) {
    goTop();
}

const Wartosc& WorkArea::value(std::string_view column) const {
    const std::size_t index = table_.indexOf(column);
    return current_ ? current_->values[index] : table_.columns[index].blank;
}

bool WorkArea::isBeginning(std::string_view column) const {
    const std::size_t index = table_.indexOf(column);
    return current_ && current_->beginnings[index];
}

void WorkArea::goTo(NumerRekordu record) {
    if (!currentIsAsRead(record)) {
        const Database::Revision revision = database_.revision();
        current_ = read(record);
        currentReadAt_ = revision;
    }
    bof_ = false;
    changed();
}

void WorkArea::skip(std::ptrdiff_t count) {
    const auto passed = neighbours(count < 0 ? Direction::Backward : Direction::Forward,
                                   static_cast<std::size_t>(std::abs(count)));
    if (!passed.empty())
        goTo(passed.back());
}

bool WorkArea::locate(const WartoscPola& wanted) {
    goTo(sequence_.find(valueOf(table_.column(wanted.kolumna)) + " = ?", wanted.wartosc).value_or(0));
    return !eof();
}

bool WorkArea::search(Kolumna<Tekst> column, const Tekst& text) {
    const auto found = sequence_.find(
        "instr(" + textSortKey(valueOf(table_.column(column.nazwa))) + ", " + textSortKey("?") + ")", text);
    if (found)
        goTo(*found);
    return found.has_value();
}

void WorkArea::refresh() {
    database_.reading([this] {
        if (currentIsAsRead(number())) {
            bof_ = eof();
            return;
        }
        const Database::Revision revision = database_.revision();
        std::optional<Record> fresh = read(number());
        for (const Direction direction : {Direction::Forward, Direction::Backward}) {
            if (fresh)
                break;
            if (const auto next = neighbours(direction, 1); !next.empty())
                fresh = read(next.front());
        }
        current_ = std::move(fresh);
        currentReadAt_ = revision;
        bof_ = eof();
    });
}

void WorkArea::setOrder(int order) {
    sequence_.setOrder(order);
    // Of a record that is as it was read, only its place in the new order is read.
    if (currentIsAsRead(number()))
        if (auto place = sequence_.sortKeyOf(current_->number))
            current_->sortKey = std::move(*place);
    goTo(number());
}

void WorkArea::setFilter(std::vector<Warunek> conditions, Tekst text) {
    sequence_.setFilter(std::move(conditions));
    filterText_ = std::move(text);
    changed();
}

std::vector<NumerRekordu> WorkArea::neighbours(Direction direction, std::size_t limit) {
    return sequence_.walk(current_ ? &*current_ : nullptr, direction, limit);
}

void WorkArea::visit(std::span<const NumerRekordu> records, const std::function<void()>& action,
                     std::optional<std::size_t> textsUpTo) {
    std::vector<Record> visited = textsUpTo ? readForView(records, *textsUpTo) : sequence_.read(records);
    // Moved, not copied: the visits replace it anyway.
    struct Restore {
        WorkArea& area;
        std::optional<Record> saved;
        std::optional<Database::Revision> savedReadAt;
        ~Restore() {
            area.current_ = std::move(saved);
            area.currentReadAt_ = savedReadAt;
        }
    } restore{*this, std::move(current_), currentReadAt_};

    for (Record& record : visited) {
        current_ = std::move(record);
        currentReadAt_.reset();
        action();
    }
}

// A view is shown again and again, on every move, resize and activation of its window, and each of its
// records, even one of megabytes, is read again only when the database has changed.
std::vector<Record> WorkArea::readForView(std::span<const NumerRekordu> records, std::size_t textsUpTo) {
    const Database::Revision revision = database_.revision();
    if (!lastView_ || lastView_->revision != revision || lastView_->textsUpTo != textsUpTo)
        lastView_ = View{revision, textsUpTo, {}};
    std::vector<Record>& known = lastView_->records;
    std::vector<NumerRekordu> unknown;
    for (const NumerRekordu number : records)
        if (std::ranges::find(known, number, &Record::number) == known.end())
            unknown.push_back(number);
    if (!unknown.empty()) {
        // The current record as it was read serves the view too, so that one of megabytes is read once.
        const bool currentAsRead = current_ && currentReadAt_ == revision;
        const auto isCurrent = [&](NumerRekordu number) {
            return currentAsRead && current_->number == number;
        };
        std::vector<NumerRekordu> others;
        std::ranges::copy_if(records, std::back_inserter(others), std::not_fn(isCurrent));
        std::vector<Record> read = sequence_.read(others, textsUpTo);
        known.clear();
        for (const NumerRekordu number : records)
            if (isCurrent(number)) {
                Record& shown = known.emplace_back(*current_);
                for (std::size_t index = 0; index < shown.values.size(); ++index)
                    if (auto* text = std::get_if<Tekst>(&shown.values[index]);
                        text && text->size() > textsUpTo) {
                        *text = text->fragment(0, textsUpTo);
                        shown.beginnings[index] = true;
                    }
            } else if (const auto found = std::ranges::find(read, number, &Record::number);
                       found != read.end()) {
                known.push_back(std::move(*found));
            }
        return known;
    }
    std::vector<Record> found;
    for (const NumerRekordu number : records)
        found.push_back(*std::ranges::find(known, number, &Record::number));
    return found;
}

void WorkArea::append() {
    current_.emplace();
    currentReadAt_.reset();
    for (const Column& column : table_.columns)
        current_->values.push_back(column.blank);
    current_->beginnings.assign(table_.columns.size(), false);
    bof_ = false;
}

bool WorkArea::lock() {
    unlock();
    if (eof())
        return false;
    if (appending())
        return true; // Nobody else can see it yet; `store` takes the lock along with the number.

    auto taken = RecordLock::tryTake(database_, table_, number());
    if (!taken)
        return false;
    goTo(number());
    if (!eof())
        lock_ = std::move(taken);
    return !eof();
}

// A new record comes to exist whole, under its lock, in the transaction that stores it: a table that
// another program rebuilt without defaults would make NULLs of the fields left out.
std::optional<std::string> WorkArea::store(const std::vector<WartoscPola>& fields,
                                           const TekstyZRekordu& copied) {
    if (!appending())
        requireLock();
    Transaction transaction(database_, Transaction::Mode::Write);
    requireSource(copied);
    NumerRekordu record = number();
    std::unique_ptr<RecordLock> newLock;
    const std::optional<std::int64_t> rows = rowsWhereUnseenDeletions();
    const std::int64_t added = appending() ? 1 : 0;
    bool asMeant = true;
    if (appending()) {
        record = nextNumber();
        asMeant = insert(record, fields, copied);
        // Nobody else sees the record before the commit.
        newLock = RecordLock::tryTake(database_, table_, record);
        if (!newLock)
            throw Blad("Numer nowego rekordu tabeli " + table_.name + ", " + std::to_string(record) +
                       ", jest właśnie używany w innym oknie lub przez innego użytkownika.");
    } else {
        const std::optional<Record> stored = read(record);
        if (!stored)
            throw Blad("Ten rekord został w międzyczasie usunięty.");
        asMeant = update(*stored, fields, copied);
    }
    std::optional<Record> updated = read(record);
    asMeant = asMeant && updated && holds(*updated, fields, copied);
    requireWritten(record, "zapisie", asMeant && rowsAfter(rows, added));
    // Within the transaction, as its commit will leave it, and read without a call to the disk.
    const Database::Revision after = database_.revision();
    std::optional<std::string> complaint = transaction.commit([&] {
        const std::optional<Record> back = read(record);
        return back && back->values == updated->values;
    });

    ++storeCount_;
    writtenAt_ = after;
    current_ = std::move(updated);
    currentReadAt_.reset();
    if (newLock)
        lock_ = std::move(newLock);
    onWritten_();
    return complaint;
}

// A text may be megabytes long, so each is added to the digest a piece at a time, and never held whole.
std::optional<std::uint64_t> WorkArea::digest(NumerRekordu record) {
    std::optional<std::uint64_t> result;
    database_.reading([&] { result = digestRead(record); });
    return result;
}

std::optional<std::uint64_t> WorkArea::digestRead(NumerRekordu record) {
    std::string others = "RECNO";
    int fields = 1;
    std::string nulls;
    std::vector<TextColumn> texts;
    for (const Column& column : table_.columns)
        if (std::holds_alternative<Tekst>(column.blank)) {
            texts.emplace_back(database_, table_.name, column.name);
            nulls += ", typeof(" + column.name + ") = 'null'";
        } else {
            others += ", quote(" + column.name + ")";
            ++fields;
        }
    Statement row(database_, "SELECT " + others + nulls + " FROM " + table_.name + " WHERE RECNO = ?");
    if (!row.bind(record).step())
        return std::nullopt;
    Digest digest;
    for (int index = 0; index < fields; ++index) {
        digest.add(std::uint64_t{row.text(index).size()});
        digest.add(row.text(index));
    }
    // A NULL reads as an empty text, but a change between the two is a change all the same: no text has
    // this length.
    constexpr std::uint64_t null = ~std::uint64_t{0};
    for (int index = fields; TextColumn & text : texts)
        if (row.number(index++) != 0)
            digest.add(null);
        else
            text.addTo(digest, record);
    return digest.value();
}

std::optional<std::string> WorkArea::remove(std::optional<std::uint64_t> asAskedAbout) {
    requireLock();
    Transaction transaction(database_, Transaction::Mode::Write);
    const NumerRekordu record = number();
    // Whatever changed since the question would go with the record unseen: the user sees it first.
    if (asAskedAbout)
        if (const std::optional<std::uint64_t> now = digest(record); now != asAskedAbout) {
            goTo(record);
            if (!now)
                throw Blad("Ten rekord został w międzyczasie usunięty.");
            throw ChangedMeanwhile(
                "Rekord nie został usunięty: został w międzyczasie zmieniony w innym oknie "
                "lub przez innego użytkownika.");
        }
    Statement(database_, "DELETE FROM " + table_.name + " WHERE RECNO = ?").bind(record).step();
    requireWritten(record, "usunięciu", database_.changes() == 1 && !read(record));
    const Database::Revision after = database_.revision();
    std::optional<std::string> complaint = transaction.commit([&] { return !read(record); });
    writtenAt_ = after;
    // The record is gone, and a failure to read its neighbour is told as one that followed the deletion.
    try {
        refresh();
    } catch (const Blad& error) {
        currentReadAt_.reset();
        complaint = (complaint ? *complaint + "\n" : "") + error.what() + "\n" + staleView;
    }
    onWritten_();
    return complaint;
}

// A record may hold texts of megabytes, so one that nothing can have changed is not read again.
bool WorkArea::currentIsAsRead(NumerRekordu record) {
    return current_ && record != 0 && current_->number == record && currentReadAt_ == database_.revision();
}

std::optional<Record> WorkArea::read(NumerRekordu record) {
    std::vector<Record> records = sequence_.read({&record, 1});
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

void WorkArea::goToEnd(Direction inwards) {
    database_.reading([&] {
        const auto first = sequence_.walk(nullptr, inwards, 1);
        goTo(first.empty() ? 0 : first.front());
        bof_ = eof();
    });
}

void WorkArea::requireLock() const {
    if (!lock_ || lock_->record() != number())
        throw Blad("Rekordu tabeli " + table_.name + " nie można zmienić bez jego blokady.");
}

// AUTOINCREMENT gives no number twice, and SQLite keeps the highest that it gave. A table that another
// program rebuilt without it may have no such record of it.
NumerRekordu WorkArea::nextNumber() {
    std::int64_t highest = database_.queryNumber("SELECT max(RECNO) FROM " + table_.name);
    if (database_.queryNumber("SELECT count(*) FROM sqlite_schema WHERE name = 'sqlite_sequence'") != 0) {
        Statement given(database_, "SELECT max(seq) FROM sqlite_sequence WHERE upper(name) = ?");
        if (given.bindUtf8(table_.name).step())
            highest = std::max(highest, given.number(0));
    }
    if (highest == std::numeric_limits<std::int64_t>::max())
        database_.fail("nie ma już w tabeli " + table_.name + " wolnego numeru rekordu");
    return highest + 1;
}

WorkArea::Values WorkArea::valuesOf(const std::vector<WartoscPola>& fields, const TekstyZRekordu& copied,
                                    const Record* stored) const {
    Values values;
    const auto add = [&](std::size_t index, std::string expression, Wartosc value) {
        values.columns.push_back(table_.columns[index].name);
        values.expressions.push_back(std::move(expression));
        values.bound.push_back(std::move(value));
    };
    for (const auto& [column, value] : fields) {
        const std::size_t index = table_.indexOf(column);
        // A field that reads the same is left alone: what another tool has put there, such as a letter
        // outside the code page, survives an edit of the record's other fields.
        if (!stored || value != stored->values[index])
            add(index, "?", value);
    }
    // Only the beginnings of these texts were read: the record gets them whole, from the record that the
    // user saw them in.
    for (const WartoscPola& beginning : copied.poczatki) {
        const std::string& column = table_.column(beginning.kolumna).name;
        add(table_.indexOf(column), "(SELECT " + column + " FROM " + table_.name + " WHERE RECNO = ?)",
            copied.rekord);
    }
    if (!stored)
        for (std::size_t index = 0; index < table_.columns.size(); ++index)
            if (std::ranges::find(values.columns, table_.columns[index].name) == values.columns.end())
                add(index, "?", table_.columns[index].blank);
    return values;
}

bool WorkArea::insert(NumerRekordu record, const std::vector<WartoscPola>& fields,
                      const TekstyZRekordu& copied) {
    const Values values = valuesOf(fields, copied, nullptr);
    std::string columns = "RECNO";
    std::string expressions = "?";
    for (std::size_t index = 0; index < values.columns.size(); ++index) {
        columns += ", " + values.columns[index];
        expressions += ", " + values.expressions[index];
    }
    Statement statement(database_,
                        "INSERT INTO " + table_.name + " (" + columns + ") VALUES (" + expressions + ")");
    statement.bind(record);
    for (const Wartosc& value : values.bound)
        statement.bind(value);
    statement.step();
    return database_.changes() == 1;
}

bool WorkArea::update(const Record& stored, const std::vector<WartoscPola>& fields,
                      const TekstyZRekordu& copied) {
    const Values values = valuesOf(fields, copied, &stored);
    if (values.columns.empty())
        return true;
    std::string assignments;
    for (std::size_t index = 0; index < values.columns.size(); ++index)
        assignments += (index == 0 ? "" : ", ") + values.columns[index] + " = " + values.expressions[index];
    Statement statement(database_, "UPDATE " + table_.name + " SET " + assignments + " WHERE RECNO = ?");
    for (const Wartosc& value : values.bound)
        statement.bind(value);
    statement.bind(stored.number).step();
    return database_.changes() == 1;
}

bool WorkArea::holds(const Record& record, const std::vector<WartoscPola>& fields,
                     const TekstyZRekordu& copied) const {
    const auto holdsField = [&](const WartoscPola& field) {
        const std::size_t index = table_.indexOf(field.kolumna);
        const Wartosc& held = record.values[index];
        const auto* text = std::get_if<Tekst>(&field.wartosc);
        // Of a text read as its beginning, that beginning.
        if (text && record.beginnings[index])
            return held == Wartosc{text->fragment(0, std::get<Tekst>(held).size())};
        return held == field.wartosc;
    };
    return std::ranges::all_of(fields, holdsField) && std::ranges::all_of(copied.poczatki, holdsField);
}

void WorkArea::requireSource(const TekstyZRekordu& copied) {
    if (copied.poczatki.empty())
        return;
    const std::optional<Record> source = read(copied.rekord);
    const bool asRead = source && std::ranges::all_of(copied.poczatki, [&](const WartoscPola& beginning) {
                            return source->values[table_.indexOf(beginning.kolumna)] == beginning.wartosc;
                        });
    if (!asRead)
        throw Blad("Rekord, z którego skopiowano dane, został w międzyczasie zmieniony lub usunięty. "
                   "Sklonuj go ponownie.");
}

// A UNIQUE constraint of a rebuilt table may be resolved by REPLACE, which deletes the other record that
// holds the value, and no count of changed rows shows it. The rows are counted only in such a table.
std::optional<std::int64_t> WorkArea::rowsWhereUnseenDeletions() {
    Statement unique(database_, "SELECT count(*) FROM pragma_index_list(?) WHERE origin = 'u'");
    if (!unique.bindUtf8(table_.name).step() || unique.number(0) == 0)
        return std::nullopt;
    return database_.queryNumber("SELECT count(*) FROM " + table_.name);
}

bool WorkArea::rowsAfter(std::optional<std::int64_t> before, std::int64_t added) {
    return !before || database_.queryNumber("SELECT count(*) FROM " + table_.name) == *before + added;
}

// A trigger's changes show in no count of changed rows, so a table with one takes no write at all.
void WorkArea::requireWritten(NumerRekordu record, const std::string& deed, bool asMeant) {
    if (const std::optional<std::string> trigger = foreignTrigger(database_, table_))
        database_.fail(foreignTriggerProblem(table_, *trigger));
    if (!asMeant)
        database_.fail("ma w tabeli " + table_.name + " po " + deed + " rekordu " + std::to_string(record) +
                       " inne dane, niż powinien");
}

void WorkArea::changed() const {
    if (onChanged)
        onChanged();
}

} // namespace przelewy::desktop
