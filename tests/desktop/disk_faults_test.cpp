// Stores under a failing disk: the default SQLite VFS, wrapped so that one chosen call fails with an I/O
// error, as the disk would fail it.

#include "desktop/tables/schema.h"
#include "support/host_test.h"

#include <sqlite3.h>

#include <array>

namespace przelewy::test {
namespace {

enum class Call { Write, Sync, Truncate, Lock, Delete, FolderSync };

constexpr std::array allCalls{Call::Write, Call::Sync,   Call::Truncate,
                              Call::Lock,  Call::Delete, Call::FolderSync};

std::string nameOf(Call call) {
    constexpr std::array names{"xWrite", "xSync",   "xTruncate",
                               "xLock",  "xDelete", "the folder sync of xDelete"};
    return names.at(static_cast<std::size_t>(call));
}

/// While it exists, every connection that the process opens goes through it. The n-th call of the kind
/// chosen with `fail` returns an I/O error without doing anything, except the folder sync: that one fails
/// after its file has been deleted, which is after the commit point of a transaction.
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

    /// Starts counting afresh; `nth` 0 fails nothing.
    void fail(Call call, int nth = 0) {
        counts_ = {};
        failing_ = call;
        nth_ = nth;
        failed_ = false;
    }
    int count(Call call) const { return counts_.at(static_cast<std::size_t>(call)); }
    bool failed() const { return failed_; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    /// True when this call is the one to fail.
    static bool strikes(Call call) {
        FaultyDisk& disk = *active_;
        const bool strike =
            ++disk.counts_.at(static_cast<std::size_t>(call)) == disk.nth_ && call == disk.failing_;
        disk.failed_ = disk.failed_ || strike;
        return strike;
    }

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

    static constexpr sqlite3_io_methods methods{
        .iVersion = 3,
        .xClose = [](sqlite3_file* file) { return realOf(file)->pMethods->xClose(realOf(file)); },
        .xRead =
            [](sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
                return realOf(file)->pMethods->xRead(realOf(file), data, size, offset);
            },
        .xWrite =
            [](sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
                return strikes(Call::Write)
                           ? SQLITE_IOERR_WRITE
                           : realOf(file)->pMethods->xWrite(realOf(file), data, size, offset);
            },
        .xTruncate =
            [](sqlite3_file* file, sqlite3_int64 size) {
                return strikes(Call::Truncate) ? SQLITE_IOERR_TRUNCATE
                                               : realOf(file)->pMethods->xTruncate(realOf(file), size);
            },
        .xSync =
            [](sqlite3_file* file, int flags) {
                return strikes(Call::Sync) ? SQLITE_IOERR_FSYNC
                                           : realOf(file)->pMethods->xSync(realOf(file), flags);
            },
        .xFileSize =
            [](sqlite3_file* file, sqlite3_int64* size) {
                return realOf(file)->pMethods->xFileSize(realOf(file), size);
            },
        .xLock =
            [](sqlite3_file* file, int level) {
                return strikes(Call::Lock) ? SQLITE_IOERR_LOCK
                                           : realOf(file)->pMethods->xLock(realOf(file), level);
            },
        .xUnlock = [](sqlite3_file* file,
                      int level) { return realOf(file)->pMethods->xUnlock(realOf(file), level); },
        .xCheckReservedLock =
            [](sqlite3_file* file, int* reserved) {
                return realOf(file)->pMethods->xCheckReservedLock(realOf(file), reserved);
            },
        .xFileControl =
            [](sqlite3_file* file, int operation, void* argument) {
                return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
            },
        .xSectorSize = [](sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); },
        .xDeviceCharacteristics =
            [](sqlite3_file* file) { return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file)); },
        .xShmMap =
            [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
                return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, memory);
            },
        .xShmLock =
            [](sqlite3_file* file, int offset, int count, int flags) {
                return realOf(file)->pMethods->xShmLock(realOf(file), offset, count, flags);
            },
        .xShmBarrier = [](sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); },
        .xShmUnmap = [](sqlite3_file* file,
                        int remove) { return realOf(file)->pMethods->xShmUnmap(realOf(file), remove); },
        .xFetch =
            [](sqlite3_file* file, sqlite3_int64 offset, int size, void** page) {
                return realOf(file)->pMethods->xFetch(realOf(file), offset, size, page);
            },
        .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                       void* page) { return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page); },
    };

    static inline FaultyDisk* active_ = nullptr;
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    std::array<int, allCalls.size()> counts_{};
    Call failing_ = Call::Write;
    int nth_ = 0;
    bool failed_ = false;
};

/// Registers the disk before the host of `HostTest` opens its data file.
struct WithFaultyDisk {
    FaultyDisk disk;
};

const QString printOffer = "Czy chcesz wydrukować teraz wprowadzony przelew?";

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
    int edits = 0;
    const std::vector<std::pair<std::string, Store>> stores{
        {"a new transfer, cloned",
         {[&] {
              plan.press("Klonuj");
              return Window("Klonowanie przelewu");
          },
          [&](Lines before) {
              const std::string last = before.back();
              const auto recno = std::stoll(last.substr(0, last.find('|')));
              before.push_back(std::to_string(recno + 1) + last.substr(last.find('|')));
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
        for (const Call call : {Call::Write, Call::Sync, Call::Lock, Call::Delete, Call::FolderSync})
            EXPECT_GT(disk.count(call), 0) << name << ", " << nameOf(call);

        for (const Call call : allCalls)
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(name + ", " + nameOf(call) + " " + std::to_string(nth));
                if (store.offersPrintout)
                    user.answer(printOffer, false);
                before = transfersOnDisk();
                const Window editor = store.begin();
                disk.fail(call, nth);
                editor.key(Qt::Key_F2);
                const bool reached = disk.failed();
                disk.fail(call);
                const Lines after = transfersOnDisk();
                const std::vector<std::string> notices = user.notices();
                if (editor.isOpen()) {
                    EXPECT_EQ(after, before) << "reported as failed";
                    EXPECT_THAT(notices, Not(IsEmpty()));
                    // The user tries again, with the disk well: the one entry gives one record.
                    editor.key(Qt::Key_F2);
                    EXPECT_FALSE(editor.isOpen());
                    EXPECT_THAT(user.notices(), IsEmpty());
                } else {
                    EXPECT_EQ(after, store.stored(before)) << "reported as stored";
                    if (call == Call::FolderSync && reached) {
                        EXPECT_THAT(notices, ElementsAre(HasSubstr("Dane zostały zapisane, ale")));
                    }
                }
                EXPECT_EQ(transfersOnDisk(), store.stored(before));
                if (!reached)
                    break;
            }
    }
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

} // namespace
} // namespace przelewy::test
