#include "desktop/tables/database.h"

#include "desktop/files.h"
#include "desktop/tables/disk_errors.h"
#include "host/przeciazenia.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>

namespace przelewy::desktop {
namespace {

constexpr int busyTimeoutMs = 5000;

// Only what SQLite finds in the file is damage: a disk that fails a call may hold a sound file.
std::string problemOf(int result) {
    switch (result & 0xFF) {
    case SQLITE_NOTADB:
        return "nie jest bazą danych";
    case SQLITE_CORRUPT:
        return "jest uszkodzony";
    case SQLITE_BUSY:
        return "jest zajęty przez inny program";
    case SQLITE_CANTOPEN:
        return "nie daje się otworzyć";
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return "jest tylko do odczytu";
    case SQLITE_FULL:
        return "nie daje się zapisać: brak miejsca na dysku";
    case SQLITE_IOERR:
        return "nie daje się zapisać lub odczytać: błąd dysku";
    // A table that another program rebuilt may have conditions of its own.
    case SQLITE_CONSTRAINT:
        return "nie przyjmuje tych danych: nie spełniają one warunków, które ma tabela";
    default:
        // SQLite's own words are English; the number of its result identifies the error for support.
        return "zgłasza nieoczekiwany błąd nr " + std::to_string(result);
    }
}

// A file that SQLite could not open, or only for reading, by the first cause that the system gave: the
// data file, the journal that a write makes beside it, or a temporary file. A folder that refuses a new
// file is no fault of the data file, which stays as it was.
std::string unopened(const OpenFailure& opening) {
    if (opening.dataFile) {
        if ((opening.result & 0xFF) != SQLITE_READONLY)
            return "nie daje się otworzyć: " + reason(opening.error);
        // A file that the user may not write; not one on a disk that takes no writing.
        if (opening.error == EACCES || opening.error == EPERM)
            return problemOf(opening.result);
        return "nie daje się otworzyć do zapisu: " + reason(opening.error);
    }
    if (opening.file.empty())
        return "nie daje się zapisać, bo nie można utworzyć pliku tymczasowego: " + reason(opening.error);
    std::error_code unknown;
    const bool exists = std::filesystem::exists(opening.file, unknown);
    const std::string folder = opening.file.parent_path().string();
    std::string cause = reason(opening.error);
    if (!exists && (opening.error == EACCES || opening.error == EPERM))
        cause = "brak uprawnień do tworzenia plików w folderze " + folder;
    else if (opening.error == ENOENT)
        cause = "nie ma już folderu " + folder;
    return std::string("nie daje się zapisać, bo nie można ") + (exists ? "otworzyć" : "utworzyć") +
           " obok niego pliku " + opening.file.filename().string() + ": " + cause;
}

bool diskFailed(int result) {
    return (result & 0xFF) == SQLITE_IOERR;
}

} // namespace

Database::Database(std::filesystem::path file) : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
    // SQLite would wait on a FIFO for a writer for good, and take a device or a folder for a faulty disk.
    openRegularFile(file_, "otworzyć pliku");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file_.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                       vfsTellingDiskErrors());
    connection_.reset(opened);
    check(result);
    if (sqlite3_db_readonly(opened, "main") != 0)
        check(SQLITE_READONLY);
    sqlite3_busy_timeout(opened, busyTimeoutMs);
    execute("PRAGMA synchronous = EXTRA");
    execute("PRAGMA cache_size = -65536");
}

void Database::execute(const std::string& sql) {
    check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::queryNumber(const std::string& sql) {
    Statement query(*this, sql);
    return query.step() ? query.number(0) : 0;
}

void Database::reading(const std::function<void()>& unit) {
    if (sqlite3_get_autocommit(connection_.get()) == 0) {
        unit();
        return;
    }
    try {
        const Transaction snapshot(*this, Transaction::Mode::Read);
        unit();
        return;
    } catch (const DiskFailure&) {
        // Tried once more below, from the start.
    }
    const Transaction snapshot(*this, Transaction::Mode::Read);
    unit();
}

std::int64_t Database::changes() {
    return sqlite3_changes64(connection_.get());
}

Database::Revision Database::revision() {
    return {queryNumber("PRAGMA data_version"), sqlite3_total_changes64(connection_.get())};
}

void Database::fail(const std::string& problem) const {
    throw Blad(failure(problem));
}

std::string Database::failure(const std::string& problem) const {
    return "Plik danych " + file_.string() + " " + problem + ".";
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    if (diskFailed(result))
        throw DiskFailure(describe(result));
    throw Blad(describe(result));
}

std::string Database::describe(int result) const {
    const int kind = result & 0xFF;
    // SQLite writes nothing into a file whose name no longer leads to it, which the user may take for a
    // file that has become read-only.
    if (kind == SQLITE_READONLY && sqlite3_extended_errcode(connection_.get()) == SQLITE_READONLY_DBMOVED)
        return failure("nie daje się zapisać: plik albo jego folder został przeniesiony lub usunięty, gdy "
                       "program z niego korzystał");
    const std::optional<OpenFailure>& opening = lastOpenFailure();
    if ((kind == SQLITE_CANTOPEN || kind == SQLITE_READONLY) && opening && (opening->result & 0xFF) == kind)
        return failure(unopened(*opening));
    return failure(problemOf(result));
}

Statement::Statement(Database& database, const std::string& sql)
    : database_(database), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    database.check(sqlite3_prepare_v2(database.connection_.get(), sql.c_str(), -1, &prepared, nullptr));
    statement_.reset(prepared);
}

Statement& Statement::bind(const Wartosc& value) {
    const auto bindNumber = [this](std::int64_t number) {
        database_.check(sqlite3_bind_int64(statement_.get(), ++bound_, number));
    };
    std::visit(Przeciazenia{[this](const Tekst& text) { bindUtf8(text.utf8()); },
                            [this](Dzien date) { bindUtf8(date.iso()); },
                            [&](Grosze amount) { bindNumber(amount.ile()); }, bindNumber},
               value);
    return *this;
}

Statement& Statement::bindUtf8(std::string_view text) {
    database_.check(sqlite3_bind_text64(statement_.get(), ++bound_, text.empty() ? "" : text.data(),
                                        text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

// A read that the disk fails once is tried once more before the disk is blamed. Only a read that has given
// no row yet starts again unseen, and only one outside a transaction, which is a transaction of its own: a
// failure within one has ended it, and `Database::reading` starts its whole unit of work again.
bool Statement::step() {
    sqlite3* connection = database_.connection_.get();
    const bool retriable =
        !stepped_ && sqlite3_stmt_readonly(statement_.get()) != 0 && sqlite3_get_autocommit(connection) != 0;
    stepped_ = true;
    int result = sqlite3_step(statement_.get());
    if (retriable && diskFailed(result)) {
        sqlite3_reset(statement_.get());
        result = sqlite3_step(statement_.get());
    }
    database_.check(result);
    return result == SQLITE_ROW;
}

void Statement::reset() {
    sqlite3_reset(statement_.get());
    bound_ = 0;
    stepped_ = false;
}

std::int64_t Statement::number(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::optional<std::int64_t> Statement::integer(int column) const {
    if (sqlite3_column_type(statement_.get(), column) != SQLITE_INTEGER)
        return std::nullopt;
    return number(column);
}

std::string_view Statement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

TextColumn::TextColumn(Database& database, std::string table, std::string column)
    : database_(database), table_(std::move(table)), column_(std::move(column)),
      blob_(nullptr, sqlite3_blob_close) {}

std::size_t TextColumn::size(NumerRekordu row) {
    if (!blob_) {
        sqlite3_blob* opened = nullptr;
        const int result = sqlite3_blob_open(database_.connection_.get(), "main", table_.c_str(),
                                             column_.c_str(), row, 0, &opened);
        blob_.reset(opened);
        database_.check(result);
    } else if (row != row_) {
        database_.check(sqlite3_blob_reopen(blob_.get(), row));
    }
    row_ = row;
    return static_cast<std::size_t>(sqlite3_blob_bytes(blob_.get()));
}

std::string TextColumn::beginning(NumerRekordu row, std::size_t bytes) {
    const std::size_t size = this->size(row);
    // One byte beyond the end tells whether the end splits a character.
    std::string text(std::min(size, bytes + 1), '\0');
    database_.check(sqlite3_blob_read(blob_.get(), text.data(), static_cast<int>(text.size()), 0));
    if (text.size() > bytes) {
        // A letter of UTF-8 has at most three bytes after its first. More in a row are stray bytes of no
        // letter, which another program may have stored, and the cut goes through them where it falls.
        constexpr std::size_t longestContinuation = 3;
        constexpr auto continuation = [](char byte) {
            return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        };
        std::size_t end = bytes;
        while (end > 0 && bytes - end < longestContinuation && continuation(text[end]))
            --end;
        text.resize(continuation(text[end]) ? bytes : end);
    }
    return text;
}

void TextColumn::addTo(Digest& digest, NumerRekordu row) {
    constexpr std::size_t piece = 65536;
    const std::size_t size = this->size(row);
    digest.add(std::uint64_t{size});
    std::string bytes;
    for (std::size_t offset = 0; offset < size; offset += bytes.size()) {
        bytes.resize(std::min(piece, size - offset));
        database_.check(sqlite3_blob_read(blob_.get(), bytes.data(), static_cast<int>(bytes.size()),
                                          static_cast<int>(offset)));
        digest.add(bytes);
    }
}

void Digest::add(std::string_view bytes) {
    constexpr std::uint64_t prime = 1099511628211U;
    for (const char byte : bytes)
        value_ = (value_ ^ static_cast<unsigned char>(byte)) * prime;
}

void Digest::add(std::uint64_t number) {
    std::string bytes;
    for (int shift = 0; shift < 64; shift += 8)
        bytes += static_cast<char>((number >> shift) & 0xFF);
    add(bytes);
}

Transaction::Transaction(Database& database, Mode mode)
    : database_(database), open_(sqlite3_get_autocommit(database.connection_.get()) != 0) {
    if (open_)
        database.execute(mode == Mode::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    // After some failures SQLite has rolled back already, and this does nothing.
    if (open_)
        sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<std::string> Transaction::commit(const std::function<bool()>& landed) {
    if (!std::exchange(open_, false))
        return std::nullopt;
    sqlite3* connection = database_.connection_.get();
    const int result = sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK)
        return std::nullopt;
    const int detail = sqlite3_extended_errcode(connection);
    const std::string failure = database_.describe(result);

    // Still open, as after SQLITE_BUSY, it has written nothing to the file.
    if (sqlite3_get_autocommit(connection) == 0) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw Blad(failure);
    }
    // Over, it has either been rolled back or reached the file. The deletion of the journal is the
    // commit point: what fails before it is rolled back, now or, from a journal left hot, by the next
    // reader. Only the sync of the folder that follows the deletion fails with the changes in place.
    bool stored = detail == SQLITE_IOERR_DIR_FSYNC;
    if (landed)
        try {
            stored = landed();
        } catch (const Blad&) {
            // The file cannot be read now either; the answer of SQLite has to do.
        }
    if (!stored)
        throw Blad(failure);
    return failure;
}

} // namespace przelewy::desktop
