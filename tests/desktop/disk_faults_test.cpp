// Stores and deletions under a failing disk: the default SQLite VFS, wrapped so that one chosen call fails
// as the disk would fail it.

#include "desktop/tables/schema.h"
#include "support/host_test.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <map>
#include <optional>

namespace przelewy::test {
namespace {

/// The kinds of the system calls that SQLite makes for each of its calls, and those of the record locks.
enum class Call { Write, Sync, Truncate, Fcntl, Read, Delete, FolderSync, Open };

constexpr std::array allCalls{Call::Write, Call::Sync,   Call::Truncate,   Call::Fcntl,
                              Call::Read,  Call::Delete, Call::FolderSync, Call::Open};

struct Trial {
    Call call;
    /// How many calls fail in a row.
    int times;
};

/// Each kind once; and twice in a row the kinds that a failed read is tried again after.
const std::vector<Trial> trials = [] {
    std::vector<Trial> all;
    for (const Call call : allCalls)
        all.push_back({call, 1});
    all.push_back({Call::Fcntl, 2});
    all.push_back({Call::Read, 2});
    return all;
}();

std::string timesOf(int times) {
    return times == 1 ? "" : ", " + std::to_string(times) + " in a row";
}

std::string nameOf(Call call) {
    constexpr std::array names{"pwrite64 (xWrite)",
                               "fdatasync (xSync)",
                               "ftruncate (xTruncate)",
                               "fcntl (xLock, xUnlock, xCheckReservedLock, a record lock)",
                               "pread64 (xRead)",
                               "unlink (xDelete)",
                               "the folder sync of xDelete",
                               "open (of the data file, the journal or the record locks' file)"};
    return names.at(static_cast<std::size_t>(call));
}

/// What a failed call returns, as SQLite's own VFS would, and the errno that it leaves.
struct Failure {
    int result;
    int error = EIO;
};

/// While it exists, every connection that the process opens goes through it, and so does every record
/// lock. The n-th call of the kind chosen with `fail` returns the error of an EIO without doing anything,
/// or the failure given, except the folder sync: that one fails after its file has been deleted, which is
/// after the commit point of a transaction. An open fails with the errno of the failure given.
class FaultyDisk {
public:
    FaultyDisk() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        vfs_.zName = "faulty";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pNext = nullptr;
        vfs_.xOpen = open;
        vfs_.xDelete = remove;
        active_ = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        active_ = nullptr;
    }

    /// Starts counting afresh; `nth` 0 fails nothing. With `times`, the calls that follow the n-th fail too.
    void fail(Call call, int nth = 0, int times = 1, std::optional<Failure> failure = std::nullopt) {
        counts_ = {};
        failing_ = call;
        nth_ = nth;
        times_ = times;
        failure_ = failure;
        failed_ = false;
        readLocksSinceFailure_ = 0;
    }
    int count(Call call) const { return counts_.at(static_cast<std::size_t>(call)); }
    /// The errno that the failing call leaves.
    static int error() { return active_->failure_.value_or(Failure{0}).error; }
    bool failed() const { return failed_; }
    /// How often the data file has been locked for reading since the first failure: once for each
    /// transaction, or each statement that runs outside one.
    int readLocksSinceFailure() const { return readLocksSinceFailure_; }

    /// True when this call is the one to fail.
    static bool strikes(Call call) {
        if (!active_)
            return false;
        FaultyDisk& disk = *active_;
        const int count = ++disk.counts_.at(static_cast<std::size_t>(call));
        const bool strike =
            call == disk.failing_ && disk.nth_ > 0 && count >= disk.nth_ && count < disk.nth_ + disk.times_;
        disk.failed_ = disk.failed_ || strike;
        return strike;
    }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    using M = sqlite3_io_methods;

    static sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapper = reinterpret_cast<File*>(file);
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        const int result = active_->real_->xOpen(active_->real_, name, wrapper->real, flags, outFlags);
        wrapper->base.pMethods = wrapper->real->pMethods ? &methods : nullptr;
        return result;
    }

    static int remove(sqlite3_vfs* /*vfs*/, const char* name, int syncFolder) {
        if (strikes(Call::Delete))
            return SQLITE_IOERR_DELETE;
        const int result = active_->real_->xDelete(active_->real_, name, syncFolder);
        if (result == SQLITE_OK && syncFolder != 0 && strikes(Call::FolderSync))
            return SQLITE_IOERR_DIR_FSYNC;
        return result;
    }

    /// The real file's method, unless the disk strikes at this call.
    template <auto method, Call call, int failure, typename... Arguments>
    static int faulty(sqlite3_file* file, Arguments... arguments) {
        if (!strikes(call))
            return (realOf(file)->pMethods->*method)(realOf(file), arguments...);
        const Failure given = active_->failure_.value_or(Failure{failure});
        errno = given.error;
        return given.result;
    }

    static int lock(sqlite3_file* file, int level) {
        if (level == SQLITE_LOCK_SHARED && active_->failed_)
            ++active_->readLocksSinceFailure_;
        return faulty<&M::xLock, Call::Fcntl, SQLITE_IOERR_LOCK>(file, level);
    }

    template <auto method, typename... Arguments>
    static int passOn(sqlite3_file* file, Arguments... arguments) {
        return (realOf(file)->pMethods->*method)(realOf(file), arguments...);
    }

    static constexpr sqlite3_io_methods methods{
        .iVersion = 3,
        .xClose = passOn<&M::xClose>,
        // SQLite takes an EIO of a read for a damaged file system.
        .xRead = faulty<&M::xRead, Call::Read, SQLITE_IOERR_CORRUPTFS>,
        .xWrite = faulty<&M::xWrite, Call::Write, SQLITE_IOERR_WRITE>,
        .xTruncate = faulty<&M::xTruncate, Call::Truncate, SQLITE_IOERR_TRUNCATE>,
        .xSync = faulty<&M::xSync, Call::Sync, SQLITE_IOERR_FSYNC>,
        .xFileSize = passOn<&M::xFileSize>,
        .xLock = lock,
        .xUnlock = faulty<&M::xUnlock, Call::Fcntl, SQLITE_IOERR_UNLOCK>,
        .xCheckReservedLock = faulty<&M::xCheckReservedLock, Call::Fcntl, SQLITE_IOERR_CHECKRESERVEDLOCK>,
        .xFileControl = passOn<&M::xFileControl>,
        .xSectorSize = passOn<&M::xSectorSize>,
        .xDeviceCharacteristics = passOn<&M::xDeviceCharacteristics>,
        .xShmMap = passOn<&M::xShmMap>,
        .xShmLock = passOn<&M::xShmLock>,
        .xShmBarrier = [](sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); },
        .xShmUnmap = passOn<&M::xShmUnmap>,
        .xFetch = passOn<&M::xFetch>,
        .xUnfetch = passOn<&M::xUnfetch>,
    };

    static inline FaultyDisk* active_ = nullptr;
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    std::array<int, allCalls.size()> counts_{};
    Call failing_ = Call::Write;
    int nth_ = 0;
    int times_ = 1;
    std::optional<Failure> failure_;
    bool failed_ = false;
    int readLocksSinceFailure_ = 0;
};

} // namespace
} // namespace przelewy::test

// The record locks are the host's own fcntl calls on the lock file (SQLite calls fcntl64), and only they
// use open file description locks.
extern "C" int fcntl(int descriptor, int command, ...) {
    std::va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    static const auto real = reinterpret_cast<int (*)(int, int, ...)>(dlsym(RTLD_NEXT, "fcntl"));
    if (command == F_OFD_SETLK && przelewy::test::FaultyDisk::strikes(przelewy::test::Call::Fcntl)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor, command, argument);
}

// The data file and the journal, which SQLite opens, and the record locks' file, which the host opens.
extern "C" int open(const char* path, int flags, ...) {
    using Open = int (*)(const char*, int, ...);
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    std::va_list arguments;
    va_start(arguments, flags);
    const mode_t mode =
        (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
    va_end(arguments);
    const std::string_view file(path);
    if ((file.ends_with("-journal") || file.ends_with(".lock") || file.ends_with(".db")) &&
        przelewy::test::FaultyDisk::strikes(przelewy::test::Call::Open)) {
        errno = przelewy::test::FaultyDisk::error();
        return -1;
    }
    return real(path, flags, mode);
}

// SQLite's name for it; on a 64-bit system the two are one function.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

namespace przelewy::test {
namespace {

/// Registers the disk before the host of `HostTest` opens its data file.
struct WithFaultyDisk {
    FaultyDisk disk;
};

const QString printOffer = "Czy chcesz wydrukować teraz wprowadzony przelew?";

/// Then the view is read again only with the next move.
bool saysTheViewMayBeStale(const std::vector<std::string>& notices) {
    return std::ranges::any_of(notices, [](const std::string& notice) {
        return notice.ends_with("\nOkno może pokazywać dane sprzed tej zmiany.");
    });
}

class DiskFaults : private WithFaultyDisk, public HostTest {
protected:
    FaultyDisk& disk = WithFaultyDisk::disk;

    /// The transfers as a new start of the program finds them: a journal left hot is rolled back first.
    Lines transfersOnDisk() const {
        desktop::Database reopened(path("przelewy.db"));
        desktop::prepareSchema(reopened);
        desktop::Statement rows(reopened, "SELECT RECNO || '|' || NAZWA || '|' || KWOTA || '|' || TYTULEM "
                                          "FROM PRZELEW ORDER BY RECNO");
        Lines transfers;
        while (rows.step())
            transfers.emplace_back(rows.text(0));
        return transfers;
    }

    /// The titles that the register shows, at the end of the table, and as many of the last ones in the file.
    std::pair<Lines, Lines> lastTitles(const Window& plan) const {
        constexpr int titleColumn = 8;
        settle();
        const Lines shown = plan.column(titleColumn);
        const Lines onDisk = sql("SELECT TYTULEM FROM PRZELEW ORDER BY RECNO");
        return {shown,
                Lines(onDisk.end() - static_cast<std::ptrdiff_t>(std::min(shown.size(), onDisk.size())),
                      onDisk.end())};
    }

    /// How the runs of each kind of action and call went, for the test's report.
    struct Tally {
        int done = 0;
        int doneAndTold = 0;
        int notDone = 0;
    };
    std::map<std::string, Tally> runs;
    void count(const std::string& kind, bool done, const std::vector<std::string>& notices) {
        Tally& tally = runs[kind];
        ++(done ? (notices.empty() ? tally.done : tally.doneAndTold) : tally.notDone);
    }
    void recordRuns() {
        for (const auto& [kind, tally] : runs)
            RecordProperty(kind, std::to_string(tally.done + tally.doneAndTold + tally.notDone) +
                                     " runs: " + std::to_string(tally.done) + " done, " +
                                     std::to_string(tally.doneAndTold) + " done and told, " +
                                     std::to_string(tally.notDone) + " not done");
    }
};

/// How one store went, as the user saw it and as the file holds it.
struct Store {
    /// Opens its editor and leaves it ready for "OK".
    std::function<Window()> begin;
    /// The transfers once it has succeeded.
    std::function<Lines(Lines before)> stored;
    /// Whether it offers a printout after it has succeeded.
    bool offersPrintout;
};

TEST_F(DiskFaults, AStoreIsReportedAsItReachedTheFileAndNeverLandsTwice) {
    insert("PRZELEW", ordinaryTransfer);
    insert("PRZELEW", ordinaryTransfer + ", NAZWA = 'Beta', TYTULEM = 'Faktura 8'");
    New<PlanPrzelewow>();
    const Window plan("Przelewy");
    int clones = 0;
    int edits = 0;
    const std::vector<std::pair<std::string, Store>> stores{
        {"a new transfer, cloned",
         {[&] {
              plan.press("Klonuj");
              const Window editor("Klonowanie przelewu");
              editor.type("Tytułem", QString("Klon %1").arg(++clones));
              return editor;
          },
          [&](Lines before) {
              const std::string last = before.back();
              const auto recno = std::stoll(last.substr(0, last.find('|')));
              before.push_back(std::to_string(recno + 1) +
                               last.substr(last.find('|'), last.rfind('|') - last.find('|') + 1) + "Klon " +
                               std::to_string(clones));
              return before;
          },
          true}},
        {"an edited transfer",
         {[&] {
              plan.press("Edytuj");
              const Window editor("Edycja przelewu");
              editor.type("Tytułem", QString("Zmiana %1").arg(++edits));
              return editor;
          },
          [&](Lines before) {
              std::string& edited = before.back();
              edited = edited.substr(0, edited.rfind('|') + 1) + "Zmiana " + std::to_string(edits);
              return before;
          },
          false}},
    };

    for (const auto& [name, store] : stores) {
        // Once without a fault, to see that a store makes calls of each kind that the loop below fails.
        if (store.offersPrintout)
            user.answer(printOffer, false);
        Lines before = transfersOnDisk();
        const Window clean = store.begin();
        disk.fail(Call::Write);
        clean.key(Qt::Key_F2);
        EXPECT_EQ(transfersOnDisk(), store.stored(before)) << name;
        for (const Call call : allCalls) {
            if (call != Call::Truncate) {
                EXPECT_GT(disk.count(call), 0) << name << ", " << nameOf(call);
            }
        }

        for (const auto& [call, times] : trials)
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(name + ", " + nameOf(call) + " " + std::to_string(nth) + timesOf(times));
                int offers = 0;
                if (store.offersPrintout)
                    user.answer(printOffer, false, [&] { ++offers; });
                before = transfersOnDisk();
                const Window editor = store.begin();
                disk.fail(call, nth, times);
                editor.key(Qt::Key_F2);
                const bool reached = disk.failed();
                disk.fail(call);
                const Lines after = transfersOnDisk();
                const std::vector<std::string> notices = user.notices();
                const bool stored = after == store.stored(before);
                EXPECT_TRUE(stored || after == before) << "half stored";
                // Each notice says whether the data were stored, and says it truly.
                EXPECT_THAT(notices,
                            testing::Each(testing::StartsWith(stored ? "Dane zostały zapisane, ale "
                                                                     : "Dane nie zostały zapisane.")));
                EXPECT_THAT(notices, SizeIs(testing::AllOf(testing::Le(1), testing::Ge(stored ? 0 : 1))));
                // The file is sound whatever the disk has failed.
                EXPECT_THAT(notices, testing::Each(Not(HasSubstr("uszkodzony"))));
                EXPECT_EQ(editor.isOpen(), !stored);
                if (stored) {
                    EXPECT_EQ(offers, store.offersPrintout ? 1 : 0) << "the print offer";
                    if (saysTheViewMayBeStale(notices))
                        plan.key(Qt::Key_End);
                    const auto [shown, onDisk] = lastTitles(plan);
                    EXPECT_EQ(shown, onDisk) << "the register shows what the file holds";
                } else {
                    // The user tries again, with the disk well: the one entry gives one record.
                    editor.key(Qt::Key_F2);
                    EXPECT_FALSE(editor.isOpen());
                    EXPECT_THAT(user.notices(), IsEmpty());
                }
                EXPECT_EQ(transfersOnDisk(), store.stored(before));
                count(name + ", " + nameOf(call) + timesOf(times), stored, notices);
                if (!reached)
                    break;
            }
    }
    recordRuns();
}

TEST_F(DiskFaults, AStoreWhoseRollbackFailsTooSaysThatNothingWasStored) {
    insert("PRZELEW", ordinaryTransfer);
    // Enough transfers that the page of the next one lies beyond the limit below.
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
        "INSERT INTO PRZELEW (DATA, NAZWA, KONTO, RODZAJ, KWOTA, NRRACH, NAZWAZL, TYTULEM, WALUTA) "
        "SELECT DATA, NAZWA, KONTO, RODZAJ, KWOTA, NRRACH, NAZWAZL, TYTULEM || i, WALUTA FROM PRZELEW, n");
    const auto size = std::filesystem::file_size(path("przelewy.db"));
    ASSERT_GT(size, 100'000U);
    const Lines before = transfersOnDisk();
    New<PlanPrzelewow>();
    Window("Przelewy").press("Klonuj");
    const Window editor("Klonowanie przelewu");
    {
        const FileSizeLimit limit(size * 6 / 10);
        editor.key(Qt::Key_F2);
        EXPECT_GT(std::filesystem::file_size(path("przelewy.db-journal")), 0U) << "a hot journal stays";
        EXPECT_THAT(user.notices(),
                    ElementsAre(testing::AllOf(testing::StartsWith("Dane nie zostały zapisane.\n"),
                                               HasSubstr("błąd dysku"))));
    }
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(transfersOnDisk(), before);
    user.answer(printOffer, false);
    editor.key(Qt::Key_F2);
    EXPECT_THAT(transfersOnDisk(), SizeIs(before.size() + 1));
}

TEST_F(DiskFaults, ADeletionIsReportedAsItReachedTheFile) {
    struct Case {
        Call call;
        std::string notice;
        bool deleted;
    };
    const std::vector<Case> cases{
        {Call::Delete, "Nie można usunąć rekordu.\n", false},
        {Call::FolderSync, "Rekord został usunięty, ale zaraz potem dysk zgłosił błąd.\n", true},
    };
    insert("PRZELEW", ordinaryTransfer);
    New<PlanPrzelewow>();
    const Window plan("Przelewy");
    for (const auto& [call, notice, deleted] : cases) {
        SCOPED_TRACE(nameOf(call));
        insert("PRZELEW", ordinaryTransfer + ", TYTULEM = 'Do usunięcia'");
        settle();
        plan.key(Qt::Key_End);
        const Lines before = transfersOnDisk();
        user.answer("usunąć", true);
        disk.fail(call, 1);
        plan.key(Qt::Key_F8);
        EXPECT_TRUE(disk.failed());
        disk.fail(call);
        EXPECT_THAT(user.notices(), ElementsAre(testing::StartsWith(notice)));
        EXPECT_EQ(transfersOnDisk(), deleted ? Lines(before.begin(), before.end() - 1) : before);
        sql("DELETE FROM PRZELEW WHERE TYTULEM = 'Do usunięcia'");
    }
}

TEST_F(DiskFaults, ADeletionIsToldTrulyWhicheverCallTheDiskFails) {
    insert("PRZELEW", ordinaryTransfer);
    insert("PRZELEW", ordinaryTransfer + ", TYTULEM = 'Faktura 8'");
    New<PlanPrzelewow>();
    const Window plan("Przelewy");
    const std::string name = "a deletion";
    // The faults are counted from "Tak".
    const auto deleteLast = [&](Call call = Call::Write, int nth = 0, int times = 1) {
        user.answer("usunąć", true, [&disk = disk, call, nth, times] { disk.fail(call, nth, times); });
        plan.key(Qt::Key_F8);
    };
    // A record to delete, the current one. A lock that the disk has failed to release stays on the file
    // until the program reads it again, which a move does.
    const auto prepare = [&] {
        plan.key(Qt::Key_Home);
        insert("PRZELEW", ordinaryTransfer + ", TYTULEM = 'Do usunięcia'");
        settle();
        plan.key(Qt::Key_End);
        return transfersOnDisk();
    };

    Lines before = prepare();
    deleteLast();
    EXPECT_EQ(transfersOnDisk(), Lines(before.begin(), before.end() - 1));
    for (const Call call : allCalls) {
        if (call != Call::Truncate) {
            EXPECT_GT(disk.count(call), 0) << nameOf(call);
        }
    }

    for (const auto& [call, times] : trials)
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(nameOf(call) + " " + std::to_string(nth) + timesOf(times));
            before = prepare();
            const Lines deletedOnce(before.begin(), before.end() - 1);
            deleteLast(call, nth, times);
            const bool reached = disk.failed();
            disk.fail(call);
            const Lines after = transfersOnDisk();
            const std::vector<std::string> notices = user.notices();
            const bool deleted = after == deletedOnce;
            EXPECT_TRUE(deleted || after == before) << "another record deleted";
            EXPECT_THAT(notices, testing::Each(testing::StartsWith(deleted ? "Rekord został usunięty, ale "
                                                                           : "Nie można usunąć rekordu.")));
            EXPECT_THAT(notices, SizeIs(testing::AllOf(testing::Le(1), testing::Ge(deleted ? 0 : 1))));
            EXPECT_THAT(notices, testing::Each(Not(HasSubstr("uszkodzony"))));
            if (saysTheViewMayBeStale(notices))
                plan.key(Qt::Key_End);
            const auto [shown, onDisk] = lastTitles(plan);
            EXPECT_EQ(shown, onDisk) << "the register shows what the file holds";
            if (!deleted) {
                // The user tries again, with the disk well: the same record goes, and only it.
                deleteLast();
                EXPECT_THAT(user.notices(), IsEmpty());
                EXPECT_EQ(transfersOnDisk(), deletedOnce);
            }
            count(name + ", " + nameOf(call) + timesOf(times), deleted, notices);
            if (!reached)
                break;
        }
    recordRuns();
}

TEST_F(DiskFaults, AFailureOfTheDiskIsToldByItsCauseAndNeverAsADamagedFile) {
    struct Case {
        std::string name;
        Call call;
        Failure failure;
        std::string words;
    };
    // As SQLite's own VFS reports them: a read's EIO as a damaged file system, a write's ENOSPC as a full
    // disk, any other failure as an I/O error with its errno.
    const std::string diskError = "nie daje się zapisać lub odczytać: błąd dysku.";
    const std::string noSpace = "nie daje się zapisać: brak miejsca na dysku.";
    const std::vector<Case> cases{
        {"a read, EIO", Call::Read, {SQLITE_IOERR_CORRUPTFS, EIO}, diskError},
        {"a read, a removed disk", Call::Read, {SQLITE_IOERR_READ, ENXIO}, diskError},
        {"a write, EIO", Call::Write, {SQLITE_IOERR_WRITE, EIO}, diskError},
        {"a write, ENOSPC", Call::Write, {SQLITE_FULL, 0}, noSpace},
        {"a write, EDQUOT", Call::Write, {SQLITE_IOERR_WRITE, EDQUOT}, noSpace},
        {"a sync, EDQUOT", Call::Sync, {SQLITE_IOERR_FSYNC, EDQUOT}, noSpace},
    };
    insert("PRZELEW", ordinaryTransfer);
    New<PlanPrzelewow>();
    const Window plan("Przelewy");
    for (const auto& [name, call, failure, words] : cases) {
        SCOPED_TRACE(name);
        const Lines before = transfersOnDisk();
        plan.press("Klonuj");
        const Window editor("Klonowanie przelewu");
        // Twice in a row, so that a read tried once more fails too.
        disk.fail(call, 1, 2, failure);
        editor.key(Qt::Key_F2);
        EXPECT_TRUE(disk.failed());
        disk.fail(call);
        EXPECT_THAT(user.notices(),
                    ElementsAre(testing::AllOf(testing::StartsWith("Dane nie zostały zapisane.\n"),
                                               testing::EndsWith(words))));
        EXPECT_EQ(transfersOnDisk(), before);
        user.answer(printOffer, false);
        editor.key(Qt::Key_F2);
        EXPECT_THAT(transfersOnDisk(), SizeIs(before.size() + 1));
    }
}

TEST_F(DiskFaults, AJournalThatCannotBeMadeIsToldByTheFirstCauseThatTheSystemGave) {
    struct Case {
        int error;
        /// Whether the system refuses the read-only attempt that follows alike, as it does while the cause
        /// lasts. Otherwise that attempt reaches the disk, which has no journal to open.
        bool retryRefusedAlike;
        std::string words;
    };
    const std::string beside =
        "nie daje się zapisać, bo nie można utworzyć obok niego pliku przelewy.db-journal: ";
    const std::string folder = path("przelewy.db").parent_path().string();
    const std::vector<Case> cases{
        // Made with the first write of a transaction.
        {ENOSPC, false, "nie daje się zapisać: brak miejsca na dysku."},
        {EDQUOT, false, "nie daje się zapisać: brak miejsca na dysku."},
        {EIO, false, "nie daje się zapisać lub odczytać: błąd dysku."},
        // A disk that the system has made read-only after an error, while the data file stays open.
        {EROFS, false, beside + "dysk jest tylko do odczytu."},
        {EACCES, false, beside + "brak uprawnień do tworzenia plików w folderze " + folder + "."},
        // A folder made immutable.
        {EPERM, false, beside + "brak uprawnień do tworzenia plików w folderze " + folder + "."},
        {EMFILE, true, beside + "zbyt wiele otwartych plików."},
        {ENFILE, true, beside + "zbyt wiele otwartych plików."},
        {ENAMETOOLONG, true, beside + "zbyt długa nazwa pliku."},
        // The folder gone just before the journal is made (earlier, SQLite finds the data file moved).
        {ENOENT, true, beside + "nie ma już folderu " + folder + "."},
    };
    insert("PRZELEW", ordinaryTransfer);
    New<PlanPrzelewow>();
    const Window plan("Przelewy");
    for (const auto& [error, retryRefusedAlike, words] : cases) {
        SCOPED_TRACE(std::strerror(error));
        const Lines before = transfersOnDisk();
        plan.press("Klonuj");
        const Window editor("Klonowanie przelewu");
        disk.fail(Call::Open, 1, retryRefusedAlike ? 2 : 1, Failure{0, error});
        editor.key(Qt::Key_F2);
        EXPECT_TRUE(disk.failed());
        disk.fail(Call::Open);
        EXPECT_THAT(user.notices(), ElementsAre("Dane nie zostały zapisane.\nPlik danych " +
                                                path("przelewy.db").string() + " " + words));
        EXPECT_EQ(transfersOnDisk(), before);
        user.answer(printOffer, false);
        editor.key(Qt::Key_F2);
        EXPECT_THAT(transfersOnDisk(), SizeIs(before.size() + 1));
    }
}

TEST_F(DiskFaults, ADataFileThatOpensOnlyForReadingIsToldByTheCauseThatTheSystemGave) {
    const std::string file = "Plik danych " + path("przelewy.db").string() + " ";
    const std::vector<std::pair<int, std::string>> cases{
        {EACCES, file + "jest tylko do odczytu."},
        {EROFS, file + "nie daje się otworzyć do zapisu: dysk jest tylko do odczytu."},
        {EMFILE, file + "nie daje się otworzyć do zapisu: zbyt wiele otwartych plików."},
    };
    for (const auto& [error, words] : cases) {
        SCOPED_TRACE(std::strerror(error));
        // The host opens it for reading first, to see what it is; SQLite's attempt to read and write it
        // fails, and the one that follows, to read it only, opens it.
        disk.fail(Call::Open, 2, 1, Failure{0, error});
        EXPECT_THAT([&] { desktop::Database{path("przelewy.db")}; }, testing::ThrowsMessage<Blad>(words));
        EXPECT_TRUE(disk.failed());
        disk.fail(Call::Open);
    }
}

TEST_F(DiskFaults, TheRecordLocksFileThatTheDiskFailsIsToldAsADiskError) {
    insert("PRZELEW", ordinaryTransfer);
    New<PlanPrzelewow>();
    const Window plan("Przelewy");
    plan.press("Edytuj");
    const Window editor("Edycja przelewu");
    // A store takes the record's lock.
    disk.fail(Call::Open, 1, 1, Failure{0, EIO});
    editor.key(Qt::Key_F2);
    EXPECT_TRUE(disk.failed());
    disk.fail(Call::Open);
    EXPECT_THAT(user.notices(), ElementsAre("Dane nie zostały zapisane.\nNie można otworzyć pliku blokad " +
                                            path("przelewy.lock").string() + ": błąd dysku."));
    editor.key(Qt::Key_F2);
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(DiskFaults, AReadingWhoseReadTheDiskFailsStartsAgainWholeInANewTransaction) {
    for (int title = 1; title <= 3; ++title)
        insert("PRZELEW", ordinaryTransfer + ", TYTULEM = 'Faktura " + std::to_string(title) + "'");
    const auto plan = New<PlanPrzelewow>();
    const Window window("Przelewy");
    // SQLite ends the transaction on either; a sound one would be called damaged.
    for (const int result : {SQLITE_IOERR_READ, SQLITE_IOERR_CORRUPTFS})
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(std::to_string(result) + ", read " + std::to_string(nth));
            // Another program's change, so that the reading finds nothing in its cache.
            sql("UPDATE PRZELEW SET KWOTA = KWOTA + 1");
            disk.fail(Call::Read, nth, 1, Failure{result});
            EXPECT_NO_THROW(plan->Przegladarka->odswiez());
            const bool reached = disk.failed();
            EXPECT_EQ(disk.readLocksSinceFailure(), reached ? 1 : 0)
                << "statements run on after their transaction ended";
            disk.fail(Call::Read);
            const auto [shown, onDisk] = lastTitles(window);
            EXPECT_EQ(shown, onDisk);
            if (!reached)
                break;
        }
}

TEST_F(DiskFaults, AChangeIsToldAlongWithAFailedReadingOnlyUntilTheRegisterHasShownIt) {
    insert("PRZELEW", ordinaryTransfer);
    const auto plan = New<PlanPrzelewow>();
    const Window window("Przelewy");
    user.answer(printOffer, false);
    window.press("Klonuj");
    Window("Klonowanie przelewu").key(Qt::Key_F2);
    settle();
    ASSERT_THAT(transfersOnDisk(), SizeIs(2));
    EXPECT_THAT(lastTitles(window).first, SizeIs(2)) << "the register shows the new transfer";

    // Much later, with no key pressed meanwhile, the register is read again, and the disk fails.
    disk.fail(Call::Read, 1, 2);
    std::string failure;
    try {
        plan->Przegladarka->odswiez();
    } catch (const Blad& error) {
        failure = error.what();
    }
    disk.fail(Call::Read);
    EXPECT_THAT(failure, testing::AllOf(testing::StartsWith("Plik danych "), HasSubstr("błąd dysku")));
}

} // namespace
} // namespace przelewy::test
