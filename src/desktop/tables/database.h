#pragma once

#include "host/blad.h"
#include "host/zbiory.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_blob;

namespace przelewy::desktop {

/// A failure of the disk, which ends the transaction that it came in.
class DiskFailure : public Blad {
public:
    using Blad::Blad;
};

/// A connection to the SQLite file. Every failure is a `Blad` that names the file.
class Database {
public:
    explicit Database(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    void execute(const std::string& sql);
    std::int64_t queryNumber(const std::string& sql);
    /// Runs `unit` in one read transaction, so that all its statements read the same state of the data. When
    /// the disk fails one of its reads, SQLite has ended that transaction: the unit runs again from its
    /// start, once, in a new one. Inside another transaction it is a part of that one, and fails with it.
    void reading(const std::function<void()>& unit);

    /// The rows that the last INSERT, UPDATE or DELETE changed itself, without those of any trigger.
    std::int64_t changes();

    /// Differs after every change of the data, whichever process made it.
    using Revision = std::pair<std::int64_t, std::int64_t>;
    Revision revision();

    /// `problem` completes "Plik danych … ".
    [[noreturn]] void fail(const std::string& problem) const;
    std::string failure(const std::string& problem) const;

private:
    friend class Statement;
    friend class TextColumn;
    friend class Transaction;

    void check(int result) const;
    std::string describe(int result) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

class Statement {
public:
    Statement(Database& database, const std::string& sql);

    /// Each call fills the next placeholder.
    Statement& bind(const Wartosc& value);
    Statement& bindUtf8(std::string_view text);
    /// True while it has a row. A read outside a transaction whose first step the disk fails is tried once
    /// more.
    bool step();
    /// Ready to be bound and run again.
    void reset();

    std::int64_t number(int column) const;
    /// None unless the value is stored as an integer: a text, a real, a blob or NULL is none, where
    /// `number` would make one of it.
    std::optional<std::int64_t> integer(int column) const;
    bool isNull(int column) const;
    std::string_view text(int column) const;

private:
    Database& database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int bound_ = 0;
    bool stepped_ = false;
};

/// FNV-1a of the bytes added to it: two records that differ in any byte differ in it, but for a chance of
/// one in 2^64.
class Digest {
public:
    void add(std::string_view bytes);
    /// As eight bytes, so that a length put before each piece keeps "ab", "c" apart from "a", "bc".
    void add(std::uint64_t number);
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037U;
};

/// Reads the beginnings of the texts of one column, a row at a time, without reading the rest of them,
/// as a query would. Only within a transaction, which it keeps open for reading until it goes. A value
/// that is NULL cannot be read so, and is left to the caller.
class TextColumn {
public:
    TextColumn(Database& database, std::string table, std::string column);

    /// In bytes of UTF-8; the text itself is not read.
    std::size_t size(NumerRekordu row);
    /// At most `bytes` bytes of the row's text in UTF-8, ending with a whole character.
    std::string beginning(NumerRekordu row, std::size_t bytes);
    /// The row's whole text, with its length before it, read a piece at a time.
    void addTo(Digest& digest, NumerRekordu row);

private:
    Database& database_;
    std::string table_;
    std::string column_;
    std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> blob_;
    NumerRekordu row_ = 0;
};

/// Rolls back unless committed. Inside another transaction it is a part of that one.
class Transaction {
public:
    enum class Mode { Read, Write };

    Transaction(Database& database, Mode mode);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// Throws `Blad` when the changes have not reached the file. When the file reports an error only once
    /// they have, such as a failed sync of its folder, the changes stand and the error is returned.
    /// `landed` reads them back, for the answers of SQLite that leave it open whether they have reached it.
    std::optional<std::string> commit(const std::function<bool()>& landed = {});

private:
    Database& database_;
    bool open_;
};

} // namespace przelewy::desktop
