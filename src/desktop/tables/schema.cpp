#include "desktop/tables/schema.h"

#include "host/blad.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace przelewy::desktop {
namespace {

constexpr int schemaVersion = 1;
constexpr const char* foreignFile = "jest bazą danych innego programu";

const std::vector<Table>& allTables() {
    using namespace kolumna;
    static const std::vector<Table> tables{
        {"PRZELEW",
         1,
         {DATA, NAZWA, KONTO, RODZAJ, KWOTA, NRRACH, NAZWAZL, TYTULEM, WALUTA},
         {{1, DATA}, {2, NAZWA}, {3, TYTULEM}}},
        {"PRZELEWP",
         2,
         {DATA, NAZWA, KONTO, RODZAJ, KWOTA, NRRACH, NAZWAZL, ID, TYPID, OKRES, SYMBOL, ZOBOW},
         {{1, DATA}, {2, NAZWA}}},
        {"PRZELEWZ",
         3,
         {DATA, NRZUS, RODZAJ, KWOTA, NRRACH, NAZWAZL, NIP, TYPIDU, IDU, TYP, DEKLAR, NRDEKLAR, DECYZJA},
         {{1, DATA}}},
        {"PRZELEWPS", 4, {SYMBOL, NAZWA}, {}},
        {"KLIENT",
         5,
         {ID_KLIENTA, NAZWA_SKR, NAZWA_PEL, ADRES, KOD, MIASTO, NIP, BANK, KONTO},
         {{1, NAZWA_SKR}, {4, MIASTO}, {5, NIP}}},
        {"WSPOLNIK",
         6,
         {NAZWISKO, IMIE, ULICA, NRDOMU, NRLOKALU, KOD, MIEJSCOWOS, POCZTA, NIP, PESEL, BANK, KONTO},
         {{1, NAZWISKO}}},
        {"FIRMA", 7, {NAZWAPELNA, ULICA, NRDOMU, NRLOKALU, KOD, MIEJSCOWOS, POCZTA, NIP, REGON, KONTO}, {}},
    };
    return tables;
}

// So that a contractor that the sqlite3 shell inserts gets a number too. The only trigger of ours, and the
// file holds it as written here.
constexpr const char* contractorNumbering =
    R"(CREATE TRIGGER KLIENT_ID AFTER INSERT ON KLIENT WHEN NEW.ID = 0 BEGIN
    UPDATE KLIENT SET ID = (SELECT max(ID) + 1 FROM KLIENT) WHERE RECNO = NEW.RECNO;
END)";

constexpr const char* initialContent = R"(
INSERT INTO FIRMA DEFAULT VALUES;
INSERT INTO PRZELEWPS (SYMBOL, NAZWA) VALUES
    ('PIT', 'Zaliczka na PIT (skala)'),
    ('PPL', 'Zaliczka na PIT liniowy'),
    ('PPE', 'Ryczałt ewidencjonowany'),
    ('PIT-4R', 'Zaliczki za pracowników'),
    ('PIT-8AR', 'Ryczałt od płatnika'),
    ('PIT-28', 'Zeznanie: ryczałt'),
    ('PIT-36', 'Zeznanie: skala'),
    ('PIT-36L', 'Zeznanie: podatek liniowy'),
    ('PIT-37', 'Zeznanie: wynagrodzenia'),
    ('PIT-38', 'Zeznanie: kapitały'),
    ('PIT-39', 'Zeznanie: nieruchomości'),
    ('CIT', 'Zaliczka na CIT'),
    ('CIT-8', 'Zeznanie roczne CIT'),
    ('CIT-8E', 'Ryczałt od dochodu spółek'),
    ('CIT-6R', 'CIT od dywidend'),
    ('CIT-10Z', 'CIT od nierezydentów'),
    ('VAT-7', 'VAT za miesiąc'),
    ('VAT-7K', 'VAT za kwartał'),
    ('VAT-8', 'VAT od nabyć unijnych'),
    ('VAT-9M', 'VAT od importu usług'),
    ('VAT-12', 'Ryczałt VAT od taksówek'),
    ('DSF-1', 'Danina solidarnościowa'),
    ('PCC-3', 'Czynności cywilnoprawne'),
    ('SD', 'Spadki i darowizny'),
    ('AKC-4', 'Podatek akcyzowy');
)";

bool isText(const Column& column) {
    return std::holds_alternative<Tekst>(column.blank) || std::holds_alternative<Dzien>(column.blank);
}

std::string declaredType(const Column& column) {
    return isText(column) ? "TEXT" : "INTEGER";
}

std::string definition(const Column& column) {
    const std::string type = declaredType(column);
    return column.name + " " + type + " NOT NULL DEFAULT " + (type == "TEXT" ? "''" : "0");
}

std::string upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

/// What SQLite converts the values that a column gets into, by the words of its declared type.
enum class Affinity { Integer, Text, Blob, Real, Numeric };

Affinity affinityOf(const std::string& declared) {
    const std::string type = upper(declared);
    const auto has = [&](const char* word) { return type.find(word) != std::string::npos; };
    if (has("INT"))
        return Affinity::Integer;
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return Affinity::Text;
    if (has("BLOB") || type.empty())
        return Affinity::Blob;
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return Affinity::Real;
    return Affinity::Numeric;
}

[[noreturn]] void refuseRowNumber(Database& database, const Table& table, const std::string& why) {
    database.fail("ma w tabeli " + table.name + " pole RECNO, które nie jest numerem wiersza, bo " + why);
}

// Another program may put a view or a virtual table of its own under the name of ours, and the record
// number has to be SQLite's own number of each row, by which the texts are read: a table WITHOUT ROWID
// has none. SQLite's names are the same in any case of their ASCII letters, and so is the name given to
// the pragma.
void checkKind(Database& database, const Table& table) {
    constexpr const char* kindOf = "SELECT type, wr FROM pragma_table_list(?) WHERE schema = 'main'";
    Statement kind(database, kindOf);
    if (!kind.bindUtf8(table.name).step()) {
        // A file that has none of ours is another program's.
        const bool ours = std::ranges::any_of(allTables(), [&](const Table& any) {
            return Statement(database, kindOf).bindUtf8(any.name).step();
        });
        database.fail(ours ? "nie ma tabeli " + table.name : foreignFile);
    }
    if (kind.text(0) == "view")
        database.fail("ma zamiast tabeli " + table.name +
                      " widok (VIEW) o tej nazwie, a w widoku nie można niczego zapisać");
    if (kind.text(0) == "virtual")
        database.fail("ma zamiast zwykłej tabeli " + table.name +
                      " tabelę wirtualną (VIRTUAL TABLE), której program nie obsługuje");
    if (kind.number(1) != 0)
        refuseRowNumber(database, table, "tabela jest WITHOUT ROWID");
}

// Another program may rebuild a table with other types, and SQLite then turns what is stored into other
// values. A type of the same affinity as ours, such as INT, keeps them, and a value that is still no
// integer is refused when it is read. A generated column takes no value at all.
void checkColumns(Database& database, const Table& table) {
    struct Declared {
        std::string type;
        bool primaryKey;
        bool generated;
    };
    std::map<std::string, Declared, std::less<>> declared;
    int primaryKeys = 0;
    Statement columns(database, "SELECT upper(name), type, pk, hidden FROM pragma_table_xinfo(?)");
    for (columns.bindUtf8(table.name); columns.step();) {
        declared.emplace(columns.text(0), Declared{std::string(columns.text(1)), columns.number(2) != 0,
                                                   columns.number(3) != 0});
        primaryKeys += columns.number(2) != 0 ? 1 : 0;
    }

    // The column as it is declared, unless it is missing or generated.
    const auto found = [&](const std::string& column) -> const Declared& {
        const auto entry = declared.find(column);
        if (entry == declared.end())
            database.fail("nie ma w tabeli " + table.name + " pola " + column);
        if (entry->second.generated)
            database.fail(
                "ma w tabeli " + table.name + " pole " + column +
                ", które jest wyliczane (GENERATED ALWAYS AS), więc nie można w nim niczego zapisać");
        return entry->second;
    };
    const auto refuseType = [&](const std::string& column, const std::string& theirs,
                                const std::string& ours) {
        database.fail("ma w tabeli " + table.name + " pole " + column + " typu " +
                      (theirs.empty() ? "nieokreślonego" : theirs) + " zamiast " + ours);
    };

    // A key declared as INTEGER PRIMARY KEY DESC is not the row's number but a column of its own, with an
    // index of its own, which no such number needs.
    const Declared& recordNumber = found("RECNO");
    if (upper(recordNumber.type) != "INTEGER")
        refuseType("RECNO", recordNumber.type, "INTEGER PRIMARY KEY");
    if (!recordNumber.primaryKey)
        refuseRowNumber(database, table, "nie jest kluczem głównym (PRIMARY KEY)");
    if (primaryKeys != 1)
        refuseRowNumber(database, table, "klucz główny tabeli ma też inne pola");
    Statement keyIndex(database, "SELECT count(*) FROM pragma_index_list(?) WHERE origin = 'pk'");
    if (keyIndex.bindUtf8(table.name).step() && keyIndex.number(0) != 0)
        refuseRowNumber(database, table, "jest kluczem INTEGER PRIMARY KEY DESC");

    for (const Column& column : table.columns) {
        const Declared& theirs = found(column.name);
        if (affinityOf(theirs.type) != affinityOf(declaredType(column)))
            refuseType(column.name, theirs.type, declaredType(column));
    }
}

// Ours hold CHECK (RECNO > 0), a rebuilt one may not. Along the numbers, so only the lowest are read.
void checkRecordNumbers(Database& database, const Table& table) {
    Statement lowest(database,
                     "SELECT RECNO FROM " + table.name + " WHERE RECNO <= 0 ORDER BY RECNO LIMIT 1");
    if (lowest.step())
        database.fail(recordNumberBelowOne(table, lowest.number(0)));
}

void createTable(Database& database, const Table& table) {
    std::string sql = "CREATE TABLE " + table.name + " (\n    RECNO INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const Column& column : table.columns)
        sql += ",\n    " + definition(column);
    // STRICT, so that no other tool can store 12.34 where whole grosze belong.
    database.execute(sql + ",\n    CHECK (RECNO > 0)\n) STRICT");

    for (const auto& [number, column] : table.orders)
        database.execute("CREATE INDEX " + table.name + "_" + std::to_string(number) + " ON " + table.name +
                         " (" + sortKey(column) + ")");
}

void createSchema(Database& database) {
    Transaction transaction(database, Transaction::Mode::Write);
    if (database.queryNumber("PRAGMA user_version") != 0)
        return; // Another process was quicker.
    if (database.queryNumber("SELECT count(*) FROM sqlite_schema") != 0)
        database.fail(foreignFile);

    for (const Table& table : allTables())
        createTable(database, table);
    database.execute(contractorNumbering);
    database.execute(initialContent);
    database.execute("PRAGMA user_version = " + std::to_string(schemaVersion));
    transaction.commit();
}

} // namespace

std::size_t Table::indexOf(std::string_view column) const {
    const auto found = std::ranges::find(columns, column, &Column::name);
    if (found == columns.end())
        throw Blad("Tabela " + name + " nie ma pola " + std::string(column) + ".");
    return static_cast<std::size_t>(found - columns.begin());
}

const Table& tableNamed(std::string_view name) {
    const auto found = std::ranges::find(allTables(), name, &Table::name);
    if (found == allTables().end())
        throw Blad("Nie ma tabeli " + std::string(name) + ".");
    return *found;
}

std::string valueOf(const Column& column) {
    return isText(column) ? "coalesce(" + column.name + ", '')" : column.name;
}

std::string recordNumberBelowOne(const Table& table, NumerRekordu number) {
    return "ma w tabeli " + table.name + " w polu RECNO numer rekordu " + std::to_string(number) +
           ", a numer rekordu musi być większy od zera";
}

std::optional<std::string> foreignTrigger(Database& database, const Table& table) {
    Statement triggers(database,
                       "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND upper(tbl_name) = ? "
                       "AND (name != 'KLIENT_ID' OR sql IS NOT ?) LIMIT 1");
    if (triggers.bindUtf8(table.name).bindUtf8(contractorNumbering).step())
        return std::string(triggers.text(0));
    return std::nullopt;
}

std::string foreignTriggerProblem(const Table& table, const std::string& trigger) {
    return "ma w tabeli " + table.name + " wyzwalacz " + trigger +
           " innego programu, który może zmieniać zapisywane w niej dane";
}

std::string sortKey(const Column& column) {
    return std::holds_alternative<Tekst>(column.blank) ? textSortKey(column.name) : column.name;
}

std::string textSortKey(const std::string& expression) {
    // Only built-in functions may stand in an index that the sqlite3 shell has to keep up. "}" and "~"
    // follow every letter, so "ł" sorts after each word in "l" and before "m".
    struct Letter {
        const char* small;
        const char* capital;
        const char* key;
    };
    static constexpr std::array<Letter, 9> letters{{{"ą", "Ą", "a~"},
                                                    {"ć", "Ć", "c~"},
                                                    {"ę", "Ę", "e~"},
                                                    {"ł", "Ł", "l~"},
                                                    {"ń", "Ń", "n~"},
                                                    {"ó", "Ó", "o~"},
                                                    {"ś", "Ś", "s~"},
                                                    {"ź", "Ź", "z}"},
                                                    {"ż", "Ż", "z~"}}};
    std::string sql = "lower(" + expression + ")";
    for (const auto& [small, capital, key] : letters)
        for (const char* letter : {small, capital})
            sql.insert(0, "replace(").append(",'").append(letter).append("','").append(key).append("')");
    return sql;
}

void prepareSchema(Database& database) {
    if (database.queryNumber("PRAGMA user_version") == 0)
        createSchema(database);
    const std::int64_t version = database.queryNumber("PRAGMA user_version");
    if (version < 0)
        database.fail(foreignFile);
    if (version != schemaVersion)
        database.fail("pochodzi z nowszej wersji programu");
    for (const Table& table : allTables()) {
        checkKind(database, table);
        checkColumns(database, table);
        if (const std::optional<std::string> trigger = foreignTrigger(database, table))
            database.fail(foreignTriggerProblem(table, *trigger));
        // Reaches the first record of the table itself, so that a damaged one is refused now, and reads
        // only its number: any text of it may run to megabytes, and its index keys with it.
        database.execute("SELECT RECNO FROM " + table.name + " NOT INDEXED LIMIT 1");
        checkRecordNumbers(database, table);
    }
    // Not WAL, which has a race between processes in the SQLite that Debian 12 ships.
    database.execute("PRAGMA journal_mode = DELETE");
}

} // namespace przelewy::desktop
