#pragma once

#include "desktop/tables/record_lock.h"
#include "desktop/tables/record_sequence.h"
#include "host/blad.h"

#include <functional>

namespace przelewy::desktop {

/// Ends the complaint about a read that failed once a change had reached the file.
inline constexpr char staleView[] = "Okno może pokazywać dane sprzed tej zmiany.";

/// A deletion refused because the record is no longer as the user was asked about it.
class ChangedMeanwhile : public Blad {
public:
    using Blad::Blad;
};

/// One opening of a table. It holds a copy of its current record, made when it went there.
class WorkArea {
public:
    /// `onWritten` is called after each store and deletion.
    WorkArea(Database& database, const Table& table, std::function<void()> onWritten);

    /// Called when what a browser shows of this area may have changed.
    std::function<void()> onChanged;

    const Table& table() const { return table_; }
    bool eof() const { return !current_; }
    bool bof() const { return bof_; }
    NumerRekordu number() const { return current_ ? current_->number : 0; }
    const Wartosc& value(std::string_view column) const;
    /// Whether the current record's value is a text of which only the beginning was read.
    bool isBeginning(std::string_view column) const;

    void goTo(NumerRekordu record);
    void goTop() { goToEnd(Direction::Forward); }
    void goBottom() { goToEnd(Direction::Backward); }
    /// Stops at the first and at the last record.
    void skip(std::ptrdiff_t count);
    bool locate(const WartoscPola& wanted);
    /// Goes to the first record whose field holds the text, in any case; stays put when there is none.
    bool search(Kolumna<Tekst> column, const Tekst& text);
    /// Reads the current record again, or its nearest neighbour when it is gone. Calls no `onChanged`.
    void refresh();

    int order() const { return sequence_.order(); }
    void setOrder(int order);
    bool filtered() const { return sequence_.filtered(); }
    const Tekst& filterText() const { return filterText_; }
    void setFilter(std::vector<Warunek> conditions, Tekst text);
    /// Whether the filter lets the record through.
    bool passesFilter(NumerRekordu record) {
        return !filtered() || sequence_.find("RECNO = ?", record).has_value();
    }

    /// Up to `limit` records next to the current one, nearest first.
    std::vector<NumerRekordu> neighbours(Direction direction, std::size_t limit);
    /// Runs `action` with each of the records current in turn, and leaves the area as it was. With
    /// `textsUpTo`, as for a view, each text holds no more than that many characters of its beginning.
    void visit(std::span<const NumerRekordu> records, const std::function<void()>& action,
               std::optional<std::size_t> textsUpTo = std::nullopt);

    /// Makes a blank record current. It comes to exist with its first `store`; a move forgets it.
    void append();
    /// Locks the current record and reads it again; false when it is locked elsewhere or gone.
    bool lock();
    void unlock() noexcept { lock_.reset(); }
    /// Throws `Blad` when nothing has been stored, also when the record that `copied` names no longer holds
    /// those beginnings. An error that the file reported only once the record was stored, which the user
    /// should still hear of, is returned.
    std::optional<std::string> store(const std::vector<WartoscPola>& fields,
                                     const TekstyZRekordu& copied = {});
    /// Counts the stores that have succeeded.
    std::size_t storeCount() const { return storeCount_; }
    /// Of every byte of the record as the database holds it now, its texts whole; none when it is gone.
    std::optional<std::uint64_t> digest(NumerRekordu record);
    /// The database's revision just after the last store or deletion that stood.
    const Database::Revision& writtenAt() const { return writtenAt_; }
    /// Deletes the locked current record and goes to its neighbour; returns as `store` does. A failure to
    /// read the neighbour comes after the deletion, so it is returned too, ending with `staleView`. With
    /// `asAskedAbout`, a record whose `digest` differs from it is read anew and left, and the refusal
    /// thrown is `ChangedMeanwhile`.
    std::optional<std::string> remove(std::optional<std::uint64_t> asAskedAbout = std::nullopt);

private:
    /// `digest` within the reading that runs it.
    std::optional<std::uint64_t> digestRead(NumerRekordu record);
    bool appending() const { return current_ && current_->number == 0; }
    std::optional<Record> read(NumerRekordu record);
    std::vector<Record> readForView(std::span<const NumerRekordu> records, std::size_t textsUpTo);
    /// Whether that record is current, as the database still has it.
    bool currentIsAsRead(NumerRekordu record);
    void goToEnd(Direction inwards);
    void requireLock() const;
    /// The number that the table would give a new record.
    NumerRekordu nextNumber();
    /// What a store writes: the columns, the SQL of each value and what the values bind. Of an edit, only
    /// the fields that differ from `stored`; of a new record, every column.
    struct Values {
        std::vector<std::string> columns;
        std::vector<std::string> expressions;
        std::vector<Wartosc> bound;
    };
    Values valuesOf(const std::vector<WartoscPola>& fields, const TekstyZRekordu& copied,
                    const Record* stored) const;
    /// Each is one statement, and true when it changed that one row.
    bool insert(NumerRekordu record, const std::vector<WartoscPola>& fields, const TekstyZRekordu& copied);
    bool update(const Record& stored, const std::vector<WartoscPola>& fields, const TekstyZRekordu& copied);
    /// Whether the record holds what was written into it.
    bool holds(const Record& record, const std::vector<WartoscPola>& fields,
               const TekstyZRekordu& copied) const;
    /// Throws `Blad` when the record that `copied` names no longer holds those beginnings.
    void requireSource(const TekstyZRekordu& copied);
    /// The table's rows where a store may delete others unseen, as a UNIQUE constraint resolved by REPLACE
    /// does; none elsewhere. A deletion meets no such conflict.
    std::optional<std::int64_t> rowsWhereUnseenDeletions();
    /// Whether the table holds `added` rows more than `before`, where it was counted.
    bool rowsAfter(std::optional<std::int64_t> before, std::int64_t added);
    /// Throws `Blad`, so that the transaction rolls back, when a trigger of another program acts on the
    /// table or the write (`deed`: "zapisie", "usunięciu") did not change the record alone, as meant.
    void requireWritten(NumerRekordu record, const std::string& deed, bool asMeant);
    void changed() const;

    Database& database_;
    const Table& table_;
    std::function<void()> onWritten_;
    RecordSequence sequence_;
    Tekst filterText_;
    std::optional<Record> current_;
    /// The database's revision when the current record was read.
    std::optional<Database::Revision> currentReadAt_;
    struct View {
        Database::Revision revision;
        std::size_t textsUpTo;
        std::vector<Record> records;
    };
    /// The records that were last read for a view.
    std::optional<View> lastView_;
    bool bof_ = false;
    std::unique_ptr<RecordLock> lock_;
    std::size_t storeCount_ = 0;
    Database::Revision writtenAt_;
};

} // namespace przelewy::desktop
