#include "desktop/tables/work_area.h"

#include "host/blad.h"

#include <algorithm>
#include <functional>
#include <iterator>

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

std::optional<std::string> WorkArea::store(const std::vector<WartoscPola>& fields,
                                           const TekstyZRekordu& copied) {
    if (!appending())
        requireLock();
    Transaction transaction(database_, Transaction::Mode::Write);
    const NumerRekordu record = appending() ? insertBlank() : number();
    auto newLock = appending() ? RecordLock::tryTake(database_, table_, record) : nullptr;

    const std::optional<Record> stored = read(record);
    if (!stored)
        throw Blad("Ten rekord został w międzyczasie usunięty.");
    update(*stored, fields);
    copyTexts(record, copied);
    std::optional<Record> updated = read(record);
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

NumerRekordu WorkArea::insertBlank() {
    database_.execute("INSERT INTO " + table_.name + " DEFAULT VALUES");
    return database_.queryNumber("SELECT last_insert_rowid()");
}

// A field that reads the same is left alone: what another tool has put there, such as a letter outside
// the code page, survives an edit of the record's other fields.
void WorkArea::update(const Record& stored, const std::vector<WartoscPola>& fields) {
    std::string assignments;
    std::vector<Wartosc> values;
    for (const auto& [column, value] : fields) {
        const std::size_t index = table_.indexOf(column);
        if (value == stored.values[index])
            continue;
        assignments += (values.empty() ? "" : ", ") + table_.columns[index].name + " = ?";
        values.push_back(value);
    }
    if (values.empty())
        return;

    Statement statement(database_, "UPDATE " + table_.name + " SET " + assignments + " WHERE RECNO = ?");
    for (const Wartosc& value : values)
        statement.bind(value);
    statement.bind(stored.number).step();
}

// Only the beginnings of these texts were read: the new record gets them whole, from the record that the
// user saw them in, as long as it still begins them so.
void WorkArea::copyTexts(NumerRekordu record, const TekstyZRekordu& copied) {
    if (copied.poczatki.empty())
        return;
    const std::optional<Record> source = read(copied.rekord);
    const bool asRead = source && std::ranges::all_of(copied.poczatki, [&](const WartoscPola& beginning) {
                            return source->values[table_.indexOf(beginning.kolumna)] == beginning.wartosc;
                        });
    if (!asRead)
        throw Blad("Rekord, z którego skopiowano dane, został w międzyczasie zmieniony lub usunięty. "
                   "Sklonuj go ponownie.");
    for (const WartoscPola& beginning : copied.poczatki) {
        const std::string& column = table_.column(beginning.kolumna).name;
        std::string copy = "UPDATE " + table_.name + " SET " + column;
        copy += " = (SELECT " + column + " FROM " + table_.name + " WHERE RECNO = ?) WHERE RECNO = ?";
        Statement(database_, copy).bind(copied.rekord).bind(record).step();
    }
}

void WorkArea::changed() const {
    if (onChanged)
        onChanged();
}

} // namespace przelewy::desktop
