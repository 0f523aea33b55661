#pragma once

#include "desktop/files.h"
#include "desktop/gui.h"
#include "desktop/host.h"
#include "host/blad.h"
#include "host/wartosci.h"
#include "przelewy.h"
#include "support/user.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace przelewy {

void PrintTo(const Tekst& text, std::ostream* out);
void PrintTo(Grosze amount, std::ostream* out);
void PrintTo(const Prostokat& rectangle, std::ostream* out);

} // namespace przelewy

namespace przelewy::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Lines = std::vector<std::string>;

desktop::Gui& gui();

inline Tekst fromUtf8(std::string_view utf8) {
    return Tekst::zUtf8(utf8).value();
}

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view content);

/// Runs SQL on a connection of its own, as another program would; a line for each row, "a|b|c".
Lines runSql(const std::filesystem::path& database, const std::string& sql);

/// SQL that rebuilds one of our tables as another program may: its columns of their types alone, with no
/// default, each NOT NULL where `notNull` says so, and its rows kept.
std::string rebuiltWithoutDefaults(const std::filesystem::path& database, const std::string& table,
                                   bool notNull);

struct Outcome {
    int status;
    /// Standard output and standard error.
    std::string output;
};
Outcome runShell(const std::string& command);
/// One word to a shell, whatever the text holds: a folder may be "moje przelewy/Łódź" or "it's".
std::string shellWord(std::string_view text);

/// For its scope, every write beyond that offset of any file fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit former_{};
};

/// The real host on an empty data folder, with a user in front of it.
class HostTest : public testing::Test {
protected:
    ~HostTest() override;

    std::filesystem::path path(const std::string& name) const { return folder.path() / name; }
    Lines sql(const std::string& statements) const { return runSql(path("przelewy.db"), statements); }
    /// Stores a record given as "COLUMN = value, …", and leaves it current in a new, selected work area.
    NumerObszaru insert(const std::string& table, const std::string& assignments) const;
    std::vector<std::filesystem::path> printouts() const;

    desktop::TemporaryFolder folder;
    desktop::Host host{folder.path()};
    User user;
};

// Records to start from; a later assignment to the same column wins.
inline const std::string ordinaryTransfer =
    "DATA = '2021-03-15', NAZWA = 'Żółw i Syn', KONTO = '61 1090 1014 0000 0712 1981 2874', RODZAJ = 'P', "
    "KWOTA = 123456, NRRACH = '27 1140 2004 0000 3002 0135 5387', NAZWAZL = 'Łąka s.c.', "
    "TYTULEM = 'Faktura 7', WALUTA = 'PLN'";
inline const std::string taxTransfer =
    "DATA = '2021-03-15', NAZWA = 'Urząd Skarbowy', KONTO = '88101000712222123456321800', RODZAJ = 'P', "
    "KWOTA = 123456, NRRACH = '27114020040000300201355387', NAZWAZL = 'Łąka s.c.', ID = '123 456-32-18', "
    "TYPID = 'N', OKRES = '21J1503', SYMBOL = 'VAT-7', ZOBOW = 'Decyzja 5'";
inline const std::string zusTransfer =
    "DATA = '2017-03-15', NRZUS = 2, RODZAJ = 'P', KWOTA = 123456, NRRACH = '27114020040000300201355387', "
    "NAZWAZL = 'Łąka s.c.', NIP = '123-456-32-18', TYPIDU = 'R', IDU = '123456785', TYP = 'U', "
    "DEKLAR = '022017', NRDEKLAR = 1, DECYZJA = 'TW/5'";

// Texts as another program may write them, in SQL.
/// 165,536 characters, whose first 65,536, all that a record is read with, end in two blanks.
inline const std::string longAccountCutAtBlanks =
    "replace(hex(zeroblob(32767)), '00', '12') || '  ' || hex(zeroblob(50000))";
/// Two million and one characters.
inline const std::string megabytesOfText = "'F' || hex(zeroblob(1000000))";

} // namespace przelewy::test
