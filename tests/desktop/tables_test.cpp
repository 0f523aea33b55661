/*
 * Checks how tables of the data file przelewy.db are opened, read, locked, written and deleted
 * from, and what happens when another program has changed the file. Work areas do the program's
 * side, while `sql`, `runSql` and the sqlite3 shell look at or alter the same file from outside.
 * Tests on `HostTest` use its ready folder; the others make a folder, let a short-lived `Host`
 * create the file, alter it and open a `Host` again. A store needs a record selected, its lock
 * held and then `Zapisz`; an appended record is in the file only after that.
 */
#include "desktop/tables/tables.h"
#include "host/ustawienia.h"
#include "support/host_test.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

namespace przelewy::test {
namespace {

using namespace kolumna;
using desktop::Direction;

using Tables = HostTest;

// Looks the selected area up anew at each call, so it follows `OtworzZbior` and `DbSelectArea`; a
// reference kept across those calls would still mean the earlier area.
desktop::WorkArea& area() {
    return desktop::tables().at(Select());
}

// The order matters: the lock is taken on the record that `append` has just begun, and `Zapisz`
// throws without one. The lock ends with this function.
void append(const std::vector<WartoscPola>& fields) {
    area().append();
    const BlokadaRekordu lock;
    Zapisz(fields);
}

/// Record by record, as a browser moves.
Lines namesInOrder(Direction direction = Direction::Forward) {
    Lines names;
    direction == Direction::Forward ? DbGoTop() : DbGoBottom();
    // A skip past either end stays on the same record, which ends the loop. 0 is no record's
    // number, so the first record is never taken for the end.
    for (NumerRekordu last = 0; RecNo() != last; area().skip(direction == Direction::Forward ? 1 : -1)) {
        last = RecNo();
        names.push_back(Odczytaj(NAZWA).utf8());
    }
    return names;
}

/// SQL that rebuilds PRZELEW as another program may, without STRICT, each declaration of a column as
/// `changes` has it instead of ours.
std::string rebuiltTransfers(const std::filesystem::path& file,
                             const std::vector<std::pair<std::string, std::string>>& changes) {
    // The stored declaration spans several lines, and the line ends are put back because some
    // changes match across them, such as ",\n    CHECK (RECNO > 0)".
    std::string table;
    for (const std::string& line : runSql(file, "SELECT sql FROM sqlite_schema WHERE name = 'PRZELEW'"))
        table += line + "\n";
    // Replaces the first occurrence only. If the text is not there, the test fails with that text,
    // and `replace` at `npos` throws, so no test goes on with a table that was not changed.
    const auto replace = [&](const std::string& ours, const std::string& theirs) {
        const std::size_t at = table.find(ours);
        EXPECT_NE(at, std::string::npos) << ours;
        table.replace(at, ours.size(), theirs);
    };
    // The copy needs another name while the old table still stands. STRICT has to go because with
    // it SQLite accepts neither a type such as VARCHAR(100) nor text in an integer column.
    replace("CREATE TABLE PRZELEW", "CREATE TABLE nowy");
    replace(") STRICT", ")");
    for (const auto& [ours, theirs] : changes)
        replace(ours, theirs);
    // `SELECT *` copies by position, so the changes may redeclare columns but not reorder them.
    // All of it is one transaction: a statement that fails leaves no half-rebuilt file behind as
    // committed.
    return "BEGIN; " + table +
           "; INSERT INTO nowy SELECT * FROM PRZELEW; DROP TABLE PRZELEW; ALTER TABLE nowy RENAME TO "
           "PRZELEW; "
           "COMMIT";
}

/// As another program may add it: the table takes no more than two records, and says nothing of the third.
const std::string foreignTrigger = "CREATE TRIGGER OBCY BEFORE INSERT ON PRZELEW WHEN (SELECT count(*) FROM "
                                   "PRZELEW) >= 2 BEGIN SELECT RAISE(IGNORE); END";

/// A data folder of the program's making whose table of transfers another program has then rebuilt.
struct RebuiltFolder {
    RebuiltFolder(std::initializer_list<std::pair<std::string, std::string>> changes) {
        // The host is a temporary and is gone at the end of this line, so the shell rebuilds a
        // file that nobody has open.
        desktop::Host{folder.path()};
        runSql(file, rebuiltTransfers(file, changes));
    }

    // `folder` must be declared before `file`, whose initial value uses it. The tests also unpack
    // the two by position with `const auto& [folder, file]`, so a new member or another order
    // would break them.
    desktop::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "przelewy.db";
};

/// Another process on the data folder, which reports numbers through a pipe until it is killed.
class OtherProcess {
public:
    using Report = std::function<void(std::int64_t)>;

    // Makes the pipe, then forks. The child opens a host of its own on the folder, does the work
    // and then sleeps with its locks held; the parent keeps only the reading end. Start it before
    // this process opens a `Host`, as the tests do: an SQLite connection must not be carried
    // across a fork.
    OtherProcess(const std::filesystem::path& folder, const std::function<void(const Report&)>& work) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        if ((pid_ = fork()) == 0) {
            try {
                const desktop::Host host(folder);
                // A write this small goes into a pipe whole or not at all, so a kill cannot leave
                // part of a number to be read.
                work([&](std::int64_t number) { std::ignore = write(ends[1], &number, sizeof number); });
                pause();
            } catch (const Blad&) {
            }
            // Leaves without running destructors or the rest of the test program, which would
            // otherwise continue a second time in the child.
            _exit(1);
        }
        // While the parent kept a writing end open, a read after the child's death would wait
        // forever instead of reporting the end.
        close(ends[1]);
        reports_.emplace(ends[0]);
    }
    ~OtherProcess() { kill(); }

    // Waits for the next number. What was written before a kill can still be read after it; an
    // empty result comes only when the pipe is drained and the child is gone.
    std::optional<std::int64_t> nextReport() {
        std::int64_t number = 0;
        return read(reports_->get(), &number, sizeof number) > 0 ? std::optional(number) : std::nullopt;
    }

    // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up. Setting `pid_`
    // to 0 makes a second call, as from the destructor, do nothing.
    void kill() {
        if (const pid_t pid = std::exchange(pid_, 0)) {
            ::kill(pid, SIGKILL);
            // Returns only when the process has ended, so its file locks are free by the time the
            // caller goes on.
            waitpid(pid, nullptr, 0);
        }
    }

private:
    // 0 once the process has been killed and waited for.
    pid_t pid_;
    // Filled at the end of the constructor, since the descriptor exists only after `pipe` has been
    // called.
    std::optional<desktop::FileDescriptor> reports_;
};

TEST_F(Tables, ANewFileHoldsTheSymbolsAndOneEmptyFirm) {
    EXPECT_THAT(sql("SELECT count(*), min(length(NAZWA)) > 0 FROM PRZELEWPS"), ElementsAre("25|1"));
    EXPECT_THAT(sql("SELECT RECNO, NAZWAPELNA FROM FIRMA"), ElementsAre("1|"));
    OtworzZbior("PRZELEW");
    // In an empty table the area is at its end and its beginning at once; with the one record of
    // FIRMA it is at neither.
    EXPECT_TRUE(Eof() && Bof());
    OtworzZbior("FIRMA");
    EXPECT_FALSE(Eof() || Bof());
}

TEST_F(Tables, RowsFromTheStockShellSortAsAPolishReaderExpects) {
    // The stock shell knows no collation or function of the program's, and SQLite refuses to
    // insert into a table whose index needs an unknown one. The insert therefore also shows that
    // the order by name rests on nothing but plain SQLite.
    const Outcome shell = runShell("sqlite3 " + shellWord(path("przelewy.db").string()) +
                                   " \"INSERT INTO PRZELEW (NAZWA) VALUES ('Żak'), ('mak'), ('Łoś'), ('źle'),"
                                   " ('lżej'), ('Zzz'), ('MAK'), ('ćma'), ('Czar'), ('Lato'), ('Mak')\"");
    ASSERT_EQ(shell.status, 0) << shell.output;
    OtworzZbior("PRZELEW");
    area().setOrder(2);
    // Ć follows C, Ł follows L, and Ź and Ż follow Z, whatever the case. The three spellings of
    // mak differ in case only and stay in the order of their record numbers 2, 7 and 11.
    Lines expected{"Czar", "ćma", "Lato", "lżej", "Łoś", "mak", "MAK", "Mak", "Zzz", "źle", "Żak"};
    // The second round sets a condition that every name meets, since an empty text is contained in
    // each. Moving under a filter must give the same order as moving without one.
    for (const bool filtered : {false, true}) {
        if (filtered)
            DbSetFilter({warunek::Zawiera{NAZWA, {}}}, {});
        EXPECT_EQ(namesInOrder(), expected);
        EXPECT_EQ(namesInOrder(Direction::Backward), Lines(expected.rbegin(), expected.rend()));
    }
}

TEST_F(Tables, EachWorkAreaHasItsOwnFilterWhichFollowsTheData) {
    sql("INSERT INTO PRZELEW (NAZWA) VALUES ('a%b'), ('axb'), ('A%B')");
    const NumerObszaru plain = OtworzZbior("PRZELEW");
    OtworzZbior("PRZELEW");
    // The percent sign is an ordinary character here and case counts: as an SQL pattern "a%b"
    // would also let "axb" through.
    DbSetFilter({warunek::Zawiera{NAZWA, "a%b"_t}}, {});
    EXPECT_THAT(namesInOrder(), ElementsAre("a%b"));
    // One matching row comes from outside and one through the area itself. Both must show without
    // the filter being set again, while the unfiltered area counts 3 + 1 + 1 = 5.
    sql("INSERT INTO PRZELEW (NAZWA) VALUES ('za%b')");
    append({{NAZWA, "a%bc"_t}});
    EXPECT_THAT(namesInOrder(), ElementsAre("a%b", "za%b", "a%bc"));
    DbSelectArea(plain);
    EXPECT_THAT(namesInOrder(), SizeIs(5));
}

TEST_F(Tables, TextIsKeptExactlyAndAnAppendedRecordExistsOnlyOnceStored) {
    OtworzZbior("PRZELEW");
    // Moving to the top without a store gives the new record up, so the table is still empty
    // afterwards.
    area().append();
    DbGoTop();
    EXPECT_THAT(sql("SELECT * FROM PRZELEW"), IsEmpty());
    // The quote and the dashes would end the statement early if the text were pasted into SQL, and
    // the blanks at both ends would be lost to any trimming.
    append({{NAZWA, " Żółć'; -- "_t}, {DATA, Dzien(2021, 3, 5)}, {KWOTA, Grosze{-5}}});
    EXPECT_THAT(sql("SELECT NAZWA, DATA, KWOTA FROM PRZELEW"), ElementsAre(" Żółć'; -- |2021-03-05|-5"));
    // The lock that `append` took ended when it returned, so the record is selected but not
    // locked.
    EXPECT_THROW(Zapisz({{NAZWA, "bez blokady"_t}}), Blad);
}

TEST_F(Tables, AStoreIntoADataFileWhoseFolderWasMovedMeanwhileSaysSo) {
    OtworzZbior("PRZELEW");
    const std::filesystem::path moved = folder.path().string() + " przeniesiony";
    // An open file stays usable after its folder is renamed, so the write itself could succeed
    // into a file that the path no longer leads to. The store has to notice this and refuse.
    std::filesystem::rename(folder.path(), moved);
    EXPECT_THAT(
        [] {
            append({{NAZWA, "Żółw"_t}});
        },
        testing::ThrowsMessage<Blad>("Plik danych " + path("przelewy.db").string() +
                                     " nie daje się zapisać: plik albo jego folder został przeniesiony "
                                     "lub usunięty, gdy program z niego korzystał."));
    // Moved back before the check, because `sql` and the fixture look for the file under its first
    // path.
    std::filesystem::rename(moved, folder.path());
    EXPECT_THAT(sql("SELECT * FROM PRZELEW"), IsEmpty());
}

TEST_F(Tables, WhatAnotherToolStoredSurvivesAnEditOfOtherFields) {
    insert("PRZELEW", "NAZWA = 'Київ', DATA = 'wczoraj'");
    const BlokadaRekordu lock;
    // The Cyrillic name and the word in place of a date have no exact form in the program's own
    // types. A field given back just as it was read must leave the stored text alone, or an edit
    // of the amount would destroy both.
    Zapisz({{NAZWA, Odczytaj(NAZWA)}, {DATA, Odczytaj(DATA)}, {KWOTA, Grosze{1}}});
    EXPECT_THAT(sql("SELECT NAZWA, DATA, KWOTA FROM PRZELEW"), ElementsAre("Київ|wczoraj|1"));
}

TEST_F(Tables, ALongTextIsReadAsItsBeginningOfWholeLettersAndAStoreLeavesItWhole) {
    // 65,537 bytes: one letter of one byte, then letters of two, so the first 65,536 end inside a letter.
    const std::string longName = "'a' || replace(hex(zeroblob(32768)), '00', 'ą')";
    insert("PRZELEW", "NAZWA = " + longName + ", TYTULEM = 'Faktura 1', KWOTA = 100");
    const Tekst name = Odczytaj(NAZWA);
    // The first 65,536 bytes hold 'a' and 65,535 bytes of two-byte letters: 32,767 whole ones and
    // one half, which is dropped. That makes 1 + 32,767 = 32,768 letters.
    EXPECT_EQ(name.size(), 32768);
    EXPECT_EQ(name.fragment(0, 3), "aąą"_t);
    EXPECT_EQ(name.fragment(name.size() - 1), "ą"_t);
    EXPECT_EQ(Odczytaj(KWOTA), Grosze{100}); // A column behind a long text.

    const BlokadaRekordu lock;
    // `name` is only the beginning of the stored text. Given back unchanged it must not replace
    // the whole, although the two other fields of the same store are written.
    Zapisz({{NAZWA, name}, {TYTULEM, "Faktura 2"_t}, {KWOTA, Grosze{200}}});
    EXPECT_THAT(sql("SELECT NAZWA = " + longName + ", TYTULEM, KWOTA FROM PRZELEW"),
                ElementsAre("1|Faktura 2|200"));
    // A value that differs from what was read does replace the long text, with nothing left of its
    // old end.
    Zapisz({{NAZWA, "Zając"_t}});
    EXPECT_THAT(sql("SELECT NAZWA FROM PRZELEW"), ElementsAre("Zając"));
}

TEST_F(Tables, StrayBytesAtTheCutOfABeginningCostItAtMostALetter) {
    // Continuation bytes with no letter to begin them, as another program may store them.
    struct Case {
        // An SQL expression, not the text itself; its first character is the opening quote, so
        // `text[1]` below tells the two cases apart.
        std::string text;
        // How many letters the first 65,536 bytes give. In the first case there are 8 letters and
        // 65,528 stray bytes, each shown as one "■". In the second, 2 letters leave 65,534 bytes,
        // which hold 16,383 whole characters of four bytes and two bytes of the next, which are
        // dropped.
        std::size_t letters;
    };
    for (const auto& [text, letters] :
         {Case{"'Faktura ' || replace(hex(zeroblob(70000)), '00', cast(x'8A' as text))", 65536},
          Case{"'ab' || replace(hex(zeroblob(70000)), '00', cast(x'F09F9880' as text))", 2 + 16383}}) {
        SCOPED_TRACE(text);
        sql("DELETE FROM PRZELEW");
        insert("PRZELEW", "TYTULEM = " + text);
        EXPECT_EQ(Odczytaj(TYTULEM).size(), letters);
        EXPECT_EQ(Odczytaj(TYTULEM).fragment(0, 8), text[1] == 'F' ? "Faktura "_t : "ab■■■■■■"_t);
        // The area knows that it holds only a part of this text, which a caller could not tell
        // from the value.
        EXPECT_TRUE(area().isBeginning("TYTULEM"));
    }
}

TEST_F(Tables, AQueryTakesItsParameterAsAValue) {
    const NumerObszaru before = insert("KLIENT", "NAZWA_SKR = 'O''Hara', MIASTO = 'Ełk'");
    // Pasted into the condition, this text would make it true for every record. As a value it
    // equals no name, and the search leaves the area that was selected before it in place.
    EXPECT_FALSE(Xql("FROM KLIENT WHERE NAZWA_SKR={1}", "x' OR '1'='1"_t));
    EXPECT_EQ(Select(), before);
    // A search that succeeds leaves the found record selected, so the city is read from it
    // directly.
    ASSERT_TRUE(Xql("FROM KLIENT WHERE NAZWA_SKR={1}", "O'Hara"_t));
    EXPECT_EQ(Odczytaj(MIASTO), "Ełk"_t);
}

TEST_F(Tables, AFailedWriteIsReportedAndChangesNothing) {
    insert("PRZELEW", ordinaryTransfer);
    const Lines before = sql("SELECT * FROM PRZELEW");
    // Far more than the free room in a file of this size, so storing it must make the file grow
    // and run into the second limit.
    const Tekst large = Tekst::zBajtow(std::string(200'000, 'x'));
    // The first limit stops the journal, the second one the data file.
    for (const rlim_t bytes : {rlim_t{1000}, rlim_t{std::filesystem::file_size(path("przelewy.db"))}}) {
        const FileSizeLimit limit(bytes);
        // The failed append of the round before left the area on a record that was never stored,
        // so each round goes back to the first one.
        DbGoTop();
        const BlokadaRekordu lock;
        EXPECT_THAT(
            [&] {
                Zapisz({{KWOTA, Grosze{1}}, {NAZWA, large}});
            },
            testing::ThrowsMessage<Blad>(HasSubstr("przelewy.db")));
        // The amount comes before the failure in the same store, yet the area must show the stored
        // value again and not the one that was refused.
        EXPECT_EQ(Odczytaj(KWOTA), Grosze{123456});
        EXPECT_THROW(append({{NAZWA, large}}), Blad);
    }
    EXPECT_EQ(sql("SELECT * FROM PRZELEW"), before);
    // With the limits gone the same record is stored, so the failures have left neither the
    // connection nor the locks in a state that blocks later writes.
    append({{NAZWA, large}});
    EXPECT_THAT(sql("SELECT count(*) FROM PRZELEW"), ElementsAre("2"));
}

TEST_F(Tables, ALockHoldsAgainstOtherWorkAreasForItsRecordOnly) {
    const NumerObszaru other = insert("PRZELEW", ordinaryTransfer);
    insert("PRZELEWP", taxTransfer);
    // Record 1 of PRZELEWP, the table selected last. Its lock stays held, so that the same number
    // in PRZELEW can be shown to be free.
    EXPECT_TRUE(RecLock());
    OtworzZbior("PRZELEW");
    area().append();
    {
        // The lock belongs to the new record 2 and stays with it although another area is selected
        // inside this block.
        const BlokadaRekordu lock;
        Zapisz({{NAZWA, "nowy"_t}});
        DbSelectArea(other);
        EXPECT_TRUE(RecLock()) << "record 1 of another table is locked, and record 2 of this one";
        DbGoto(2);
        EXPECT_FALSE(RecLock());
        // A deletion needs the record's lock as well. Here it is refused with a notice rather than
        // an exception, and the record stays.
        UsunRekord();
        EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Nie można usunąć")));
    }
    UsunRekord();
    EXPECT_THAT(sql("SELECT RECNO FROM PRZELEW"), ElementsAre("1"));
    // The deleted record was the last, so the area falls back to the one before it.
    EXPECT_EQ(RecNo(), 1);
}

// Without AUTOINCREMENT a table gives the number of its last record again once that record is deleted, and
// a window may still hold that record's lock.
TEST(DataFile, ANewRecordIsStoredOnlyUnderItsOwnLock) {
    // Without the keyword SQLite takes the highest number in the table plus one, so after record 2
    // is deleted the next record is 2 again.
    const RebuiltFolder rebuilt{{"RECNO INTEGER PRIMARY KEY AUTOINCREMENT", "RECNO INTEGER PRIMARY KEY"}};
    const auto& [folder, file] = rebuilt;
    runSql(file, "INSERT INTO PRZELEW (NAZWA) VALUES ('Kos'), ('Sowa')");
    const desktop::Host host(folder.path());
    OtworzZbior("PRZELEW");
    DbGoto(2);
    // Held by the first work area to the end of the test, even after the record itself is gone.
    const BlokadaRekordu held;
    // The shell knows nothing of the program's record locks, so the deletion goes through.
    runSql(file, "DELETE FROM PRZELEW WHERE RECNO = 2");
    OtworzZbior("PRZELEW");
    area().append();
    EXPECT_THAT(
        [] {
            Zapisz({{NAZWA, "Lis"_t}});
        },
        testing::ThrowsMessage<Blad>("Numer nowego rekordu tabeli PRZELEW, 2, jest właśnie używany w "
                                     "innym oknie lub przez innego użytkownika."));
    EXPECT_THAT(runSql(file, "SELECT RECNO, NAZWA FROM PRZELEW"), ElementsAre("1|Kos"));
}

TEST(TwoProcesses, ALockIsRefusedUntilItsHolderIsKilledAndStopsNobodyElse) {
    const desktop::TemporaryFolder folder;
    // Started before this process opens its host, so the child inherits no open data file.
    OtherProcess holder(folder.path(), [](const auto& report) {
        OtworzZbior("FIRMA");
        report(RecLock());
    });
    ASSERT_EQ(holder.nextReport(), 1);

    const desktop::Host host(folder.path());
    OtworzZbior("PRZELEW");
    // The other process holds a lock on a record of FIRMA only, and a write to another table must
    // not wait for it or fail.
    EXPECT_NO_THROW(append({{NAZWA, "obok"_t}}));
    OtworzZbior("FIRMA");
    EXPECT_FALSE(RecLock());
    holder.kill();
    // Nothing was released by the holder itself: its death alone must free the lock, and `kill`
    // has already waited for that.
    EXPECT_TRUE(RecLock());
}

TEST(TwoProcesses, WritersKilledAtRandomLoseNoAcknowledgedStoreAndLeaveNoHalfRecord) {
    const desktop::TemporaryFolder folder;
    // Each record carries the same number in KWOTA and TYTULEM and a name of 9,000 characters, so
    // a record stored in part would show in the comparison below. The number is reported only
    // after the store has returned, which is what makes it acknowledged.
    const auto keepStoring = [](const OtherProcess::Report& report) {
        OtworzZbior("PRZELEW");
        for (std::int64_t n = 1;; ++n) {
            append(
                {{KWOTA, Grosze{n}}, {NAZWA, Tekst::zBajtow(std::string(9000, 'x'))}, {TYTULEM, StrTrim(n)}});
            report(RecNo());
        }
    };
    // A constant seed gives the same delays in every run, although the point of the work at which
    // a kill falls still varies.
    std::mt19937 random(1);
    Lines acknowledged;
    // All the rounds use one folder, so each pair of writers starts on the file just as the killed
    // ones left it.
    for (int round = 0; round < 20; ++round) {
        // The parent's writing end of the first pipe is closed before the second fork, so the
        // second writer does not keep the first one's pipe open.
        std::array writers{OtherProcess(folder.path(), keepStoring),
                           OtherProcess(folder.path(), keepStoring)};
        // The first writer is killed while the second still works, so its death also hits a file
        // that is in use by another.
        for (OtherProcess& writer : writers) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
            writer.kill();
            // Read only after the kill: everything the writer reported before its death is still
            // in the pipe, and the read then ends instead of waiting.
            while (const auto record = writer.nextReport())
                acknowledged.push_back(std::to_string(*record));
        }
    }

    const desktop::Host host(folder.path());
    const auto file = folder.path() / "przelewy.db";
    // Without a single report the check of all of them would pass with nothing tested.
    ASSERT_THAT(acknowledged, Not(IsEmpty()));
    const Lines stored = runSql(file, "SELECT RECNO FROM PRZELEW");
    const std::set<std::string> present(stored.begin(), stored.end());
    EXPECT_TRUE(
        std::ranges::all_of(acknowledged, [&](const auto& record) { return present.contains(record); }));
    // One column is text and the other an integer; SQLite turns the text into a number for this
    // comparison, so '12' equals 12.
    EXPECT_THAT(runSql(file, "SELECT RECNO FROM PRZELEW WHERE length(NAZWA) != 9000 OR TYTULEM != KWOTA"),
                IsEmpty());
    EXPECT_THAT(runSql(file, "PRAGMA integrity_check"), ElementsAre("ok"));
}

TEST(DataFile, OneThatCannotBeUsedIsNamedAndLeftAsItIs) {
    using Spoil = std::function<void(const std::filesystem::path&)>;
    // The transfers' table replaced by another program's, which has our columns after `RECNO`.
    const auto replacedBy = [](const std::string& recordNumber, const std::string& rest = "") -> Spoil {
        // Copies its captures, as the closure is run long after this call. `recordNumber` is the
        // statement from CREATE TABLE to the declaration of RECNO, and `rest` must close the
        // bracket of the column list.
        return [=](const auto& file) {
            runSql(file, "BEGIN; DROP TABLE PRZELEW; " + recordNumber +
                             ", DATA TEXT, NAZWA TEXT, KONTO TEXT, RODZAJ TEXT, KWOTA INTEGER, NRRACH TEXT, "
                             "NAZWAZL TEXT, TYTULEM TEXT" +
                             rest + "; COMMIT");
        };
    };
    const auto statements = [](const std::string& sql) -> Spoil {
        // For changes that plain SQL on the finished file can make; it keeps its own copy of the
        // statement for the same reason.
        return [=](const auto& file) { runSql(file, sql); };
    };
    const std::string withoutRowid =
        "ma w tabeli PRZELEW pole RECNO, które nie jest numerem wiersza, bo tabela jest WITHOUT ROWID";
    // The text must follow the file's path directly in the message, so each one begins where the
    // sentence goes on after the name. A file with several faults would be named by one only,
    // hence a single fault in each case.
    const std::vector<std::pair<std::string, Spoil>> cases{
        {"nie jest bazą danych", [](const auto& file) { writeFile(file, std::string(5000, 'x')); }},
        {"jest uszkodzony", [](const auto& file) { std::filesystem::resize_file(file, 9000); }},
        {"pochodzi z nowszej wersji", statements("PRAGMA user_version = 2")},
        {"jest bazą danych innego programu", statements("PRAGMA user_version = 0")},
        {"jest bazą danych innego programu",
         [](const auto& file) {
             // The new file has the version number of ours but none of our tables, so the number
             // alone must not make it pass as the program's.
             std::filesystem::remove(file);
             runSql(file, "CREATE TABLE ksiazki (tytul TEXT); PRAGMA user_version = 1");
         }},
        // Not another program's file: it has the other tables of ours.
        {"nie ma tabeli PRZELEWPS", statements("DROP TABLE PRZELEWPS")},
        {"nie ma w tabeli PRZELEW pola WALUTA", statements("ALTER TABLE PRZELEW DROP COLUMN WALUTA")},
        {"ma w tabeli PRZELEW pole KWOTA typu TEXT zamiast INTEGER",
         [](const auto& file) {
             // The column keeps its name and its place; only its declared type differs.
             runSql(file, rebuiltTransfers(file, {{"KWOTA INTEGER", "KWOTA TEXT"}}));
         }},
        {"ma w tabeli PRZELEW pole NAZWA typu nieokreślonego zamiast TEXT",
         [](const auto& file) {
             runSql(file, rebuiltTransfers(file, {{"NAZWA TEXT", "NAZWA"}}));
         }},
        // Not the record number: such a key is no name of SQLite's own number of each row.
        {"ma w tabeli PRZELEW pole RECNO typu INT zamiast INTEGER PRIMARY KEY",
         [](const auto& file) {
             runSql(file, rebuiltTransfers(
                              file, {{"RECNO INTEGER PRIMARY KEY AUTOINCREMENT", "RECNO INT PRIMARY KEY"}}));
         }},
        {"jest bazą danych innego programu", statements("PRAGMA user_version = -1")},
        // Neither has SQLite's number of each row under the name RECNO, and the texts are read by it.
        {"ma w tabeli PRZELEW pole RECNO, które nie jest numerem wiersza, bo tabela jest WITHOUT ROWID",
         [](const auto& file) {
             // SQLite refuses AUTOINCREMENT in a table WITHOUT ROWID, so the keyword has to go in
             // the same change.
             runSql(file, rebuiltTransfers(
                              file, {{"RECNO INTEGER PRIMARY KEY AUTOINCREMENT", "RECNO INTEGER PRIMARY KEY"},
                                     {"CHECK (RECNO > 0)\n)", "CHECK (RECNO > 0)\n) WITHOUT ROWID"}}));
         }},
        // SQLite's names are the same in any case of their ASCII letters.
        {withoutRowid,
         replacedBy("CREATE TABLE przelew (RECNO INTEGER PRIMARY KEY", ", WALUTA TEXT) WITHOUT ROWID")},
        {withoutRowid, replacedBy("CREATE TABLE PRZELEW (RECNO INTEGER PRIMARY KEY",
                                  ", WALUTA TEXT) STRICT, WITHOUT ROWID")},
        {"ma w tabeli PRZELEW pole RECNO, które nie jest numerem wiersza, bo klucz główny tabeli ma też inne "
         "pola",
         replacedBy("CREATE TABLE PRZELEW (RECNO INTEGER", ", WALUTA TEXT, PRIMARY KEY (RECNO, DATA))")},
        {"ma w tabeli PRZELEW pole RECNO, które nie jest numerem wiersza, bo nie jest kluczem głównym "
         "(PRIMARY KEY)",
         replacedBy("CREATE TABLE PRZELEW (RECNO INTEGER", ", WALUTA TEXT)")},
        // Neither takes a value.
        {"ma w tabeli PRZELEW pole WALUTA, które jest wyliczane (GENERATED ALWAYS AS), więc nie można w nim "
         "niczego zapisać",
         replacedBy("CREATE TABLE PRZELEW (RECNO INTEGER PRIMARY KEY",
                    ", WALUTA TEXT GENERATED ALWAYS AS ('PLN'))")},
        {"ma w tabeli PRZELEW pole WALUTA, które jest wyliczane (GENERATED ALWAYS AS), więc nie można w nim "
         "niczego zapisać",
         replacedBy("CREATE TABLE PRZELEW (RECNO INTEGER PRIMARY KEY",
                    ", WALUTA TEXT GENERATED ALWAYS AS (upper(NAZWA)) STORED)")},
        {"ma zamiast tabeli PRZELEW widok (VIEW) o tej nazwie, a w widoku nie można niczego zapisać",
         statements("BEGIN; ALTER TABLE PRZELEW RENAME TO STARY; CREATE VIEW PRZELEW AS SELECT * FROM "
                    "STARY; COMMIT")},
        {"ma zamiast zwykłej tabeli PRZELEW tabelę wirtualną (VIRTUAL TABLE), której program nie obsługuje",
         statements("BEGIN; DROP TABLE PRZELEW; CREATE VIRTUAL TABLE PRZELEW USING fts5(RECNO, DATA, "
                    "NAZWA, KONTO, RODZAJ, KWOTA, NRRACH, NAZWAZL, TYTULEM, WALUTA); COMMIT")},
        {"ma w tabeli PRZELEW pole RECNO, które nie jest numerem wiersza, bo jest kluczem INTEGER PRIMARY "
         "KEY DESC",
         [](const auto& file) {
             // With DESC directly in the column's declaration SQLite makes it an ordinary column
             // beside its own row number, unlike the same words without DESC.
             runSql(file, rebuiltTransfers(file, {{"RECNO INTEGER PRIMARY KEY AUTOINCREMENT",
                                                   "RECNO INTEGER PRIMARY KEY DESC"}}));
         }},
        // To the host 0 is no record at all.
        {"ma w tabeli PRZELEW w polu RECNO numer rekordu 0, a numer rekordu musi być większy od zera",
         [](const auto& file) {
             // The table's own condition would refuse the record 0 of the next statement, so it is
             // taken out first.
             runSql(file, rebuiltTransfers(file, {{",\n    CHECK (RECNO > 0)", ""}}));
             runSql(file, "INSERT INTO PRZELEW (RECNO, NAZWA) VALUES (7, 'Kos'), (0, 'Sowa')");
         }},
        {"ma w tabeli PRZELEW w polu RECNO numer rekordu -1, a numer rekordu musi być większy od zera",
         [](const auto& file) {
             runSql(file, rebuiltTransfers(file, {{",\n    CHECK (RECNO > 0)", ""}}));
             // With both 0 and -1 in the table the message names the lowest number.
             runSql(file, "INSERT INTO PRZELEW (RECNO, NAZWA) VALUES (7, 'Kos'), (0, 'Sowa'), (-1, 'Lis')");
         }},
        // Any trigger that is not the program's own, on any of its tables, however its name is written.
        {"ma w tabeli PRZELEW wyzwalacz OBCY innego programu", statements(foreignTrigger)},
        {"ma w tabeli PRZELEWP wyzwalacz dziennik innego programu",
         statements("CREATE TABLE log (n); CREATE TRIGGER dziennik AFTER DELETE ON przelewp BEGIN "
                    "INSERT INTO log VALUES (OLD.RECNO); END")},
        {"ma w tabeli KLIENT wyzwalacz KLIENT_ID innego programu",
         statements("DROP TRIGGER KLIENT_ID; CREATE TRIGGER KLIENT_ID AFTER INSERT ON KLIENT BEGIN "
                    "DELETE FROM KLIENT WHERE RECNO < NEW.RECNO; END")},
    };
    // Each case gets a folder of its own: one host makes a good file, `spoil` changes it, and a
    // second host must refuse it with the file's name and the problem. The bytes before and after
    // that refusal must be the same.
    for (const auto& [problem, spoil] : cases) {
        const desktop::TemporaryFolder folder;
        const auto file = folder.path() / "przelewy.db";
        desktop::Host{folder.path()};
        spoil(file);
        const std::string before = readFile(file);
        EXPECT_THAT([&] { desktop::Host{folder.path()}; },
                    testing::ThrowsMessage<Blad>(HasSubstr(file.string() + " " + problem)));
        // Compared inside EXPECT_TRUE so that a failure prints the problem and not two whole
        // database files.
        EXPECT_TRUE(readFile(file) == before) << problem;
    }
}

TEST(DataFile, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    using Make = std::function<void(const std::filesystem::path&)>;
    // Opening a FIFO for reading waits for a writer, and reading /dev/zero never ends, so a start
    // that simply opened its file would hang here. The last case is a link that leads to itself.
    const std::vector<std::pair<std::string, Make>> cases{
        {"to nie jest zwykły plik", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"to nie jest zwykły plik", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"to nie jest zwykły plik",
         [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"zbyt wiele poziomów dowiązań symbolicznych",
         [](const auto& file) { std::filesystem::create_symlink(file.filename(), file); }},
    };
    for (const auto& [problem, make] : cases) {
        const desktop::TemporaryFolder folder;
        const auto file = folder.path() / "przelewy.db";
        make(file);
        EXPECT_THAT(
            [&] { desktop::Host{folder.path()}; },
            testing::ThrowsMessage<Blad>("Nie można otworzyć pliku " + file.string() + ": " + problem + "."));
        // Only the entry made above is in the folder: the refused start has left no other file
        // beside it.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 1) << problem;
    }
}

TEST(DataFile, TheStartReadsNoTextAndARecordOnlyTheBeginningsOfItsTexts) {
    const desktop::TemporaryFolder folder;
    const auto file = folder.path() / "przelewy.db";
    desktop::Host{folder.path()};
    // The first transfer's currency, its last column, is 200,000 characters long, and the page that holds
    // its characters from about 127,000 on points on to a page beyond the end of the file.
    runSql(file, "INSERT INTO PRZELEW (NAZWA, KWOTA, WALUTA) VALUES ('Żak', 5, hex(zeroblob(100000)))");
    // Needed to turn a page number into an offset; pages are numbered from 1, so page n starts at
    // (n - 1) times this size.
    const int pageSize = std::stoi(runSql(file, "PRAGMA page_size").at(0));
    const Lines thirtiethOverflowPage = runSql(file, "SELECT pageno FROM dbstat WHERE name = 'PRZELEW' AND "
                                                     "pagetype = 'overflow' ORDER BY path LIMIT 1 OFFSET 30");
    ASSERT_THAT(thirtiethOverflowPage, SizeIs(1));
    {
        std::fstream content(file, std::ios::in | std::ios::out | std::ios::binary);
        content.seekp(static_cast<std::streamoff>(std::stoi(thirtiethOverflowPage[0]) - 1) * pageSize);
        // The first four bytes of an overflow page are the number of the next one, highest byte
        // first. This number is far beyond the file, so whoever follows the chain further gets an
        // error.
        content.write("\x7F\xFF\xFF\xF0", 4);
    }
    // Makes sure that the damage works: reading the whole text must fail, or the rest of the test
    // would prove nothing.
    const Outcome wholeText =
        runShell("sqlite3 " + shellWord(file.string()) + " 'SELECT length(WALUTA) FROM PRZELEW'");
    ASSERT_THAT(wholeText.output, HasSubstr("malformed"));

    // The start succeeds, so it has not read this text through.
    const desktop::Host host(folder.path());
    OtworzZbior("PRZELEW");
    EXPECT_EQ(Odczytaj(NAZWA), "Żak"_t);
    EXPECT_EQ(Odczytaj(KWOTA), Grosze{5});
    // The first 65,536 characters lie before the broken link, so they can be read although the
    // rest cannot.
    EXPECT_EQ(Odczytaj(WALUTA), Tekst::zBajtow(std::string(65536, '0')));
}

TEST(DataFile, ATableRebuiltWithTypesOfTheSameKindOpensAndAnIntegerIsReadOnlyFromAnInteger) {
    // As the users of the sqlite3 shell may declare them, with nothing to keep other values out.
    const RebuiltFolder rebuilt{{"KWOTA INTEGER NOT NULL DEFAULT 0", "kwota int"},
                                {"NAZWA TEXT", "NAZWA VARCHAR(100)"}};
    const auto& [folder, file] = rebuilt;
    runSql(file, "INSERT INTO PRZELEW (NAZWA, KWOTA) VALUES ('Żak', 1234567), ('Kos', '12345,67 zł'), "
                 "('Sowa', '123.45'), ('Lis', NULL), ('Jeż', x'3132')");
    // The column tries to turn a text into a number: '123.45' becomes a real, '12345,67 zł' stays
    // text, and a blob is left as it is. Each of the last four records thus holds another kind of
    // wrong value.
    EXPECT_THAT(runSql(file, "SELECT typeof(KWOTA) FROM PRZELEW"),
                ElementsAre("integer", "text", "real", "null", "blob"));

    const desktop::Host host(folder.path());
    OtworzZbior("PRZELEW");
    EXPECT_EQ(Odczytaj(KWOTA), Grosze{1234567});
    EXPECT_EQ(Odczytaj(NAZWA), "Żak"_t);
    // The move itself throws, as it reads the record; no amount is made up from "12345,67 zł" by
    // taking its leading digits.
    for (const NumerRekordu record : {2, 3, 4, 5})
        EXPECT_THAT([&] { DbGoto(record); },
                    testing::ThrowsMessage<Blad>(
                        "Plik danych " + file.string() + " ma w tabeli PRZELEW, w rekordzie " +
                        std::to_string(record) + ", w polu KWOTA wartość, która nie jest liczbą całkowitą."));
}

/// The record numbers of the selected area, record by record, as a browser moves.
std::vector<NumerRekordu> numbersInOrder(Direction direction) {
    std::vector<NumerRekordu> numbers;
    direction == Direction::Forward ? DbGoTop() : DbGoBottom();
    for (NumerRekordu last = 0; RecNo() != last; area().skip(direction == Direction::Forward ? 1 : -1))
        numbers.push_back(last = RecNo());
    return numbers;
}

TEST(DataFile, ATextThatARebuiltTableHoldsAsNullIsAnEmptyText) {
    const RebuiltFolder rebuilt{{"DATA TEXT NOT NULL DEFAULT ''", "DATA TEXT"},
                                {"NAZWA TEXT NOT NULL DEFAULT ''", "NAZWA TEXT"},
                                {"TYTULEM TEXT NOT NULL DEFAULT ''", "TYTULEM TEXT"}};
    const auto& [folder, file] = rebuilt;
    // As a row stored by another program without a name, a date and a title.
    runSql(file,
           "INSERT INTO PRZELEW (RECNO, DATA, NAZWA, KWOTA, TYTULEM) VALUES (1, NULL, NULL, 5, NULL), "
           "(2, '2021-03-15', '', 6, 'Faktura 7'), (3, NULL, NULL, 7, NULL), (4, '2021-03-16', 'Kos', 8, "
           "'Faktura 8')");
    // Confirms that the NULLs are really stored, since a default or NOT NULL left in the
    // declaration would have spoilt the case unnoticed.
    ASSERT_THAT(runSql(file, "SELECT typeof(NAZWA), typeof(TYTULEM) FROM PRZELEW WHERE RECNO = 1"),
                ElementsAre("null|null"));

    const desktop::Host host(folder.path());
    OtworzZbior("PRZELEW");
    DbGoto(1);
    EXPECT_EQ(Odczytaj(NAZWA), Tekst{});
    EXPECT_EQ(Odczytaj(TYTULEM), Tekst{});
    EXPECT_EQ(Odczytaj(DATA), Dzien{});
    EXPECT_EQ(Odczytaj(KWOTA), Grosze{5});

    // An empty text sorts before every other, and a move by name passes over none of them.
    area().setOrder(2);
    for (const bool filtered : {false, true}) {
        SCOPED_TRACE(filtered ? "filtered" : "all");
        DbSetFilter(filtered ? std::vector<Warunek>{warunek::Zawiera{NAZWA, {}}} : std::vector<Warunek>{},
                    {});
        // Records 1, 2 and 3 have NULL, empty and NULL names, all read as empty, so their order
        // among themselves is left open. They must all come before record 4, and the way back must
        // be the exact mirror.
        const std::vector<NumerRekordu> forward = numbersInOrder(Direction::Forward);
        EXPECT_THAT(forward, testing::UnorderedElementsAre(1, 2, 3, 4));
        EXPECT_EQ(forward.back(), 4);
        EXPECT_EQ(numbersInOrder(Direction::Backward), std::vector(forward.rbegin(), forward.rend()));
    }
    DbSetFilter({}, {});

    // A NULL that another program makes an empty text between the question and the deletion, or the other
    // way round, is a change, though both read as an empty text: the record stays.
    for (const auto& [record, meanwhile] : {std::pair{1, "NAZWA = ''"}, std::pair{2, "NAZWA = NULL"}}) {
        SCOPED_TRACE(meanwhile);
        DbGoto(record);
        // The digest stands for the record as it was when the user was asked; `remove` compares it
        // with the record as it is at the deletion.
        const std::uint64_t asked = SkrotRekordu();
        runSql(file,
               "UPDATE PRZELEW SET " + std::string(meanwhile) + " WHERE RECNO = " + std::to_string(record));
        const BlokadaRekordu lock;
        // The lock is held, so it is the changed content alone that stops the deletion.
        EXPECT_THROW(area().remove(asked), desktop::ChangedMeanwhile);
        EXPECT_THAT(runSql(file, "SELECT count(*) FROM PRZELEW WHERE RECNO = " + std::to_string(record)),
                    ElementsAre("1"));
    }

    // The deletion's digest reads each text whole.
    DbGoto(3);
    const std::uint64_t digest = SkrotRekordu();
    // Record 3 had NULL as its title, and the digest must change when a text takes its place.
    runSql(file, "UPDATE PRZELEW SET TYTULEM = 'Zmiana' WHERE RECNO = 3");
    EXPECT_NE(SkrotRekordu(), digest);
    // The digest is taken again after the change, so it agrees with what is stored and the
    // deletion goes through.
    UsunRekord(SkrotRekordu());
    EXPECT_THAT(runSql(file, "SELECT RECNO FROM PRZELEW"), ElementsAre("1", "2", "4"));
}

TEST(DataFile, ARecordNumberOfZeroOrBelowStoredAfterTheStartIsRefusedWhereverItIsMet) {
    const RebuiltFolder rebuilt{{",\n    CHECK (RECNO > 0)", ""}};
    const auto& [folder, file] = rebuilt;
    // The host starts while the table is still empty, so its check of the numbers at the start has
    // nothing to refuse.
    const desktop::Host host(folder.path());
    OtworzZbior("PRZELEW");
    // 4095 and -1 share the last bit of one block of 4096 numbers.
    runSql(file, "INSERT INTO PRZELEW (RECNO, NAZWA) VALUES (4095, 'Kos'), (-1, 'Lis')");
    for (const bool filtered : {false, true}) {
        SCOPED_TRACE(filtered ? "filtered" : "all");
        DbSetFilter(filtered ? std::vector<Warunek>{warunek::Zawiera{NAZWA, {}}} : std::vector<Warunek>{},
                    {});
        // By number -1 comes first, so the move to the top meets it at once, with the filter and
        // without it.
        EXPECT_THAT([] { DbGoTop(); }, testing::ThrowsMessage<Blad>(
                                           "Plik danych " + file.string() +
                                           " ma w tabeli PRZELEW w polu RECNO numer rekordu -1, a numer "
                                           "rekordu musi być większy od zera."));
    }
}

TEST(DataFile, AStoreThatARebuiltTablesOwnConditionRefusesIsToldInPolish) {
    const RebuiltFolder rebuilt{{"CHECK (RECNO > 0)", "CHECK (RECNO > 0), CHECK (KWOTA < 100)"}};
    const auto& [folder, file] = rebuilt;
    const desktop::Host host(folder.path());
    OtworzZbior("PRZELEW");
    // Stored with an amount of 0, which meets the condition; it is the one record counted at the
    // end.
    append({});
    area().append();
    const BlokadaRekordu lock;
    // 100 is not less than 100. The user is told this in Polish and with the file's name, not in
    // SQLite's own words.
    EXPECT_THAT(
        [] {
            Zapisz({{KWOTA, Grosze{100}}});
        },
        testing::ThrowsMessage<Blad>("Plik danych " + file.string() +
                                     " nie przyjmuje tych danych: nie spełniają one warunków, które "
                                     "ma tabela."));
    EXPECT_THAT(runSql(file, "SELECT count(*) FROM PRZELEW"), ElementsAre("1"));
}

// A trigger's own changes show in no count of changed rows, and one that changes nothing visible to us
// may change other tables: each write refuses a table with one, and rolls back.
TEST_F(Tables, AWriteToATableThatATriggerOfAnotherProgramActsOnStoresNothingAndSaysWhy) {
    // Which write a case tries. The trigger must act on that kind of write, as the others would
    // not set it off.
    enum class Write { Insert, Update, Delete };
    struct Case {
        Write write;
        std::string trigger;
    };
    const std::vector<Case> cases{
        {Write::Insert, foreignTrigger},
        {Write::Insert, "CREATE TRIGGER OBCY AFTER INSERT ON PRZELEW BEGIN "
                        "UPDATE PRZELEW SET KWOTA = 1 WHERE RECNO = NEW.RECNO; END"},
        {Write::Update, "CREATE TRIGGER OBCY BEFORE UPDATE ON PRZELEW BEGIN SELECT RAISE(IGNORE); END"},
        {Write::Update, "CREATE TRIGGER OBCY AFTER UPDATE ON PRZELEW BEGIN "
                        "UPDATE PRZELEW SET KWOTA = 1 WHERE RECNO = NEW.RECNO; END"},
        {Write::Update, "CREATE TRIGGER OBCY AFTER UPDATE ON PRZELEW BEGIN "
                        "UPDATE PRZELEW SET RECNO = 100 WHERE RECNO = NEW.RECNO; END"},
        {Write::Update, "CREATE TRIGGER OBCY AFTER UPDATE ON PRZELEW BEGIN "
                        "DELETE FROM PRZELEW WHERE RECNO = NEW.RECNO; END"},
        // Changes only a table of ours that the write does not touch.
        {Write::Update, "CREATE TRIGGER OBCY AFTER UPDATE ON PRZELEW BEGIN "
                        "INSERT INTO PRZELEWPS (SYMBOL) VALUES ('log'); END"},
        {Write::Delete, "CREATE TRIGGER OBCY BEFORE DELETE ON PRZELEW BEGIN SELECT RAISE(IGNORE); END"},
        {Write::Delete,
         "CREATE TRIGGER OBCY AFTER DELETE ON PRZELEW BEGIN "
         "INSERT INTO PRZELEW (RECNO, NAZWA, KWOTA) VALUES (OLD.RECNO, OLD.NAZWA, OLD.KWOTA); END"},
        {Write::Delete, "CREATE TRIGGER OBCY AFTER DELETE ON PRZELEW BEGIN DELETE FROM PRZELEW; END"},
    };
    // The table of used numbers is compared too, because a refused insert must not use one up, and
    // PRZELEWPS because one of the triggers writes there.
    const std::string everything = "SELECT * FROM PRZELEW; SELECT * FROM sqlite_sequence; "
                                   "SELECT count(*) FROM PRZELEWPS";
    const std::string refusal = "Plik danych " + path("przelewy.db").string() +
                                " ma w tabeli PRZELEW wyzwalacz OBCY innego programu, który może zmieniać "
                                "zapisywane w niej dane.";
    // Two records, so that the trigger which ignores a third one has its condition met.
    insert("PRZELEW", ordinaryTransfer);
    insert("PRZELEW", ordinaryTransfer + ", NAZWA = 'Kos'");
    for (const auto& [write, trigger] : cases) {
        SCOPED_TRACE(trigger);
        // Created while the program is already running, so the check at the start cannot have seen
        // it and the write has to look for itself.
        sql(trigger);
        const Lines before = sql(everything);
        DbGoto(1);
        // A deletion tells its refusal in a notice, under a first line of its own, while a store
        // throws it.
        if (write == Write::Delete) {
            UsunRekord();
            EXPECT_THAT(user.notices(), ElementsAre("Nie można usunąć rekordu.\n" + refusal));
        } else {
            // For an update the area stays on record 1; for an insert it goes on to a new record.
            if (write == Write::Insert)
                area().append();
            const BlokadaRekordu lock;
            EXPECT_THAT(
                [] {
                    Zapisz({{NAZWA, "Sowa"_t}, {KWOTA, Grosze{5}}});
                },
                testing::ThrowsMessage<Blad>(refusal));
        }
        EXPECT_EQ(sql(everything), before);
        // Every trigger here has the same name, which the message quotes, so each must be gone
        // before the next round creates its own.
        sql("DROP TRIGGER OBCY");
    }
}

// Without a default a column that an insert leaves out is NULL, which an integer cannot be read from and
// which NOT NULL refuses: a new record is written whole, every field that the user left empty as empty.
TEST(DataFile, ATableRebuiltWithoutDefaultsTakesANewRecordWhole) {
    // Each table with the one text column that the new record fills in; all its other columns are
    // left to the program.
    const std::vector<std::pair<std::string, std::string>> named{
        {"PRZELEW", "NAZWA"},    {"PRZELEWP", "NAZWA"},    {"PRZELEWZ", "NAZWAZL"},
        {"KLIENT", "NAZWA_SKR"}, {"WSPOLNIK", "NAZWISKO"}, {"FIRMA", "NAZWAPELNA"}};
    // Without NOT NULL a column left out would be stored silently as NULL; with it the whole
    // insert would be refused. Both have to end in the same record.
    for (const bool notNull : {false, true})
        for (const auto& [table, name] : named) {
            SCOPED_TRACE(table + (notNull ? " NOT NULL" : ""));
            const desktop::TemporaryFolder folder;
            const auto file = folder.path() / "przelewy.db";
            desktop::Host{folder.path()};
            runSql(file, rebuiltWithoutDefaults(file, table, notNull));

            const desktop::Host host(folder.path());
            OtworzZbior(table);
            const Kolumna<Tekst> given{name};
            append({{given, "Nowy"_t}});
            // The query and its expected answer are built side by side from the table's real
            // columns, so they agree in order. `quote` writes an empty text as '' and a missing
            // value as NULL, which plain output could not tell apart. The answer looks like
            // 1|''|'Nowy'|0.
            std::string values = "SELECT RECNO";
            std::string expected = std::to_string(RecNo());
            for (const std::string& line :
                 runSql(file,
                        "SELECT name || '|' || type FROM pragma_table_info('" + table + "') WHERE pk = 0")) {
                // The line is a name and a type with a bar between them; the record number is left
                // out by `pk = 0`, as it heads both strings already.
                const std::string column = line.substr(0, line.find('|'));
                values += ", quote(" + column + ")";
                expected += column == name ? "|'Nowy'" : line.ends_with("|TEXT") ? "|''" : "|0";
            }
            // FIRMA has a record from the start, so the new one is found as the one with the
            // highest number.
            EXPECT_THAT(runSql(file, values + " FROM " + table + " ORDER BY RECNO DESC LIMIT 1"),
                        ElementsAre(expected));
            EXPECT_EQ(Odczytaj(given), "Nowy"_t);
        }
}

// Whatever else makes a write change other rows than its own, or its own otherwise: here a trigger of the
// program's own connection, which no other program can see.
TEST_F(Tables, AWriteThatChangedOtherThanItsRecordAsMeantIsRolledBack) {
    struct Case {
        std::string trigger;
        // The words of the message, which also choose the write below: "usunięciu" deletes, a
        // closing 3 appends a record, and the rest change record 1.
        std::string deed;
    };
    const std::vector<Case> cases{
        {"BEFORE INSERT ON PRZELEW BEGIN SELECT RAISE(IGNORE); END", "zapisie rekordu 3"},
        {"AFTER INSERT ON PRZELEW BEGIN DELETE FROM PRZELEW WHERE RECNO = NEW.RECNO; END",
         "zapisie rekordu 3"},
        {"AFTER UPDATE ON PRZELEW BEGIN UPDATE PRZELEW SET KWOTA = 1 WHERE RECNO = NEW.RECNO; END",
         "zapisie rekordu 1"},
        {"BEFORE UPDATE ON PRZELEW BEGIN SELECT RAISE(IGNORE); END", "zapisie rekordu 1"},
        {"BEFORE DELETE ON PRZELEW BEGIN SELECT RAISE(IGNORE); END", "usunięciu rekordu 1"},
        {"AFTER DELETE ON PRZELEW BEGIN INSERT INTO PRZELEW (RECNO) VALUES (OLD.RECNO); END",
         "usunięciu rekordu 1"},
    };
    insert("PRZELEW", ordinaryTransfer);
    // With two records stored, a new one is number 3. It stays 3 in each of the insert cases,
    // because a store that is rolled back gives its number back.
    insert("PRZELEW", ordinaryTransfer + ", NAZWA = 'Kos'");
    const Lines before = sql("SELECT * FROM PRZELEW; SELECT * FROM sqlite_sequence");
    for (const auto& [trigger, deed] : cases) {
        SCOPED_TRACE(trigger);
        // A temporary trigger belongs to the connection and not to the file, so the refusal of
        // foreign triggers does not catch it. What must catch it is the comparison after the
        // write.
        desktop::tables().database().execute("CREATE TEMP TRIGGER wlasny " + trigger);
        const std::string refusal = "Plik danych " + path("przelewy.db").string() +
                                    " ma w tabeli PRZELEW po " + deed + " inne dane, niż powinien.";
        DbGoto(1);
        if (deed.starts_with("usunięciu")) {
            UsunRekord();
            EXPECT_THAT(user.notices(), ElementsAre("Nie można usunąć rekordu.\n" + refusal));
        } else {
            if (deed.ends_with("3"))
                area().append();
            const BlokadaRekordu lock;
            EXPECT_THAT([] { Zapisz({{KWOTA, Grosze{5}}}); }, testing::ThrowsMessage<Blad>(refusal));
        }
        // Read through another connection, so it shows what is in the file and not what the
        // program still holds.
        EXPECT_EQ(sql("SELECT * FROM PRZELEW; SELECT * FROM sqlite_sequence"), before);
        desktop::tables().database().execute("DROP TRIGGER wlasny");
    }
}

// REPLACE deletes the record that holds the value already, and no count of changed rows shows it.
TEST(DataFile, AStoreThatAUniqueConstraintWouldResolveByDeletingAnotherRecordStoresNothing) {
    // With this clause SQLite answers a second 'Kos' by deleting record 1 and storing the new row
    // as if nothing were wrong.
    const RebuiltFolder rebuilt{
        {"NAZWA TEXT NOT NULL DEFAULT ''", "NAZWA TEXT NOT NULL DEFAULT '' UNIQUE ON CONFLICT REPLACE"}};
    const auto& [folder, file] = rebuilt;
    runSql(file, "INSERT INTO PRZELEW (NAZWA) VALUES ('Kos'), ('Sowa')");
    const desktop::Host host(folder.path());
    OtworzZbior("PRZELEW");
    // The same name is given once to the existing record 2 and once to a new record 3.
    for (const NumerRekordu record : {2, 3}) {
        // Also leaves the new record behind after a failed append, so that it cannot affect the
        // next step.
        DbGoto(2);
        if (record == 3)
            area().append();
        const BlokadaRekordu lock;
        EXPECT_THAT(
            [] {
                Zapisz({{NAZWA, "Kos"_t}});
            },
            testing::ThrowsMessage<Blad>("Plik danych " + file.string() +
                                         " ma w tabeli PRZELEW po zapisie "
                                         "rekordu " +
                                         std::to_string(record) + " inne dane, niż powinien."));
        EXPECT_THAT(runSql(file, "SELECT RECNO, NAZWA FROM PRZELEW"), ElementsAre("1|Kos", "2|Sowa"));
    }
    DbGoto(2);
    const BlokadaRekordu lock;
    // A name that no other record has is stored as usual, so it is the loss of a record that is
    // refused and not the constraint as such.
    Zapisz({{NAZWA, "Lis"_t}});
    EXPECT_THAT(runSql(file, "SELECT RECNO, NAZWA FROM PRZELEW"), ElementsAre("1|Kos", "2|Lis"));
}

TEST(DataFile, OneThatCannotBeWrittenIsRefusedAtTheStart) {
    constexpr uid_t nobody = 65534;
    const desktop::TemporaryFolder folder;
    desktop::Host{folder.path()};
    // The folder stays open to everyone, so only the mode of the file itself can be the reason for
    // the refusal.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(folder.path() / "przelewy.db", std::filesystem::perms{0444});

    const uid_t self = geteuid();
    // Permissions do not bind root, so a run as root takes on an ordinary user for the check; any
    // other user simply stays as it is.
    ASSERT_EQ(seteuid(self == 0 ? nobody : self), 0) << "root may write anything";
    EXPECT_THAT([&] { desktop::Host{folder.path()}; },
                testing::ThrowsMessage<Blad>(HasSubstr("przelewy.db jest tylko do odczytu")));
    // Back to the first user before the folder is removed, as the files in it belong to that one.
    ASSERT_EQ(seteuid(self), 0);
}

TEST(FileError, EachIsToldInPolishByItsCauseOrItsNumber) {
    const std::filesystem::path file = "/dane/przelewy.lock";
    // Returns the message, or an empty text if nothing was thrown, which then matches none of the
    // expected sentences.
    const auto told = [&](int error) {
        try {
            desktop::throwFileError("otworzyć pliku blokad", file, error);
        } catch (const Blad& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    // The first three have words of their own. The others are told by number, whether the system
    // has a name for the number, as for EL3HLT, or not, as for 4000.
    const std::vector<std::pair<int, std::string>> cases{
        {EIO, "błąd dysku"},
        {ENOSPC, "brak miejsca na dysku"},
        {EMFILE, "zbyt wiele otwartych plików"},
        {EL3HLT, "błąd systemu nr 46"},
        {4000, "błąd systemu nr 4000"},
    };
    for (const auto& [error, words] : cases)
        EXPECT_EQ(told(error), "Nie można otworzyć pliku blokad " + file.string() + ": " + words + ".");
    // Covers the error numbers of Linux: whichever of them comes up, the system's own wording must
    // not reach the user.
    for (int error = 1; error < 134; ++error)
        EXPECT_THAT(told(error), Not(HasSubstr(std::strerror(error)))) << error;
}

TEST(SettingsFile, OneThatIsNotARegularFileIsRefusedWithoutWaitingAndStopsNoStart) {
    const desktop::TemporaryFolder folder;
    // Opening a FIFO to read would wait for a writer that never comes, so the kind of file has to
    // be checked before any reading.
    for (const char* fifo : {"host.ini", "MOSTAV.ini"})
        ASSERT_EQ(mkfifo((folder.path() / fifo).c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path() / "A.ini");

    // A readable file among the others; it must not appear in the report of unreadable ones.
    writeFile(folder.path() / "B.ini", "[S]\nk=v\n");

    const desktop::Host host(folder.path());
    // With host.ini unreadable the accounting year is the current one.
    EXPECT_EQ(RokKsiegowy, Dzien::dzisiaj().rok());
    std::vector<std::string> refusals;
    // The report at the end must list the files in this same order. Reading one of them directly
    // throws the same sentence that the start only collected.
    for (const std::string name : {"A", "MOSTAV", "host"}) {
        refusals.push_back("Nie można odczytać pliku " + (folder.path() / (name + ".ini")).string() +
                           ": to nie jest zwykły plik.");
        EXPECT_THAT([&] { Ustawienia::ini(Tekst::zUtf8Zastepczo(name)); },
                    testing::ThrowsMessage<Blad>(refusals.back()));
    }
    EXPECT_EQ(host.unreadableSettings(), refusals);
}

TEST_F(Tables, SettingsKeepPolishKeysAndWhatOthersSavedMeanwhile) {
    // A byte order mark, CRLF line ends, blanks around the equals sign, bytes that are no UTF-8
    // and an unfinished section line: the reading has to get past all of them to the one valid
    // key.
    writeFile(path("A.ini"), "\xEF\xBB\xBF[S]\r\nstary = 1\r\n\xFF\xFE garbage\n[[\n");
    // Both copies are read before either is saved, so the second knows nothing of the change that
    // the first one makes.
    Ustawienia first = Ustawienia::ini("A"_t);
    Ustawienia second = Ustawienia::ini("A"_t);
    first.update("S"_t, "Nadruk 2 przelewów"_t, "3,-2"_t);
    second.update("T"_t, "inny"_t, "tak"_t);
    first.save();
    // Must put only its own change into the file as it is now. Writing out its whole copy would
    // lose the key that `first` has just saved.
    second.save();
    // The key that was there is kept next to the new one, in plain form; the byte order mark and
    // the unreadable lines are not written back.
    EXPECT_EQ(readFile(path("A.ini")), "[S]\nNadruk 2 przelewów=3,-2\nstary=1\n\n[T]\ninny=tak\n");
    EXPECT_EQ(Ustawienia::ini("A"_t).get("S"_t, "Nadruk 2 przelewów"_t), "3,-2"_t);
    // The key exists, but in section T: a search does not go on into other sections.
    EXPECT_EQ(Ustawienia::ini("A"_t).get("S"_t, "inny"_t), std::nullopt);
}

} // namespace
} // namespace przelewy::test
