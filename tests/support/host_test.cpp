/*
 * Lets tests prepare and inspect what surrounds the program: its files, its database, shell
 * commands and the state left between tests. Records are written over a separate SQLite
 * connection, then opened through the program's own work areas, so a test begins with data as the
 * program would find it. The fixture's destructor clears the global state that the next test would
 * otherwise inherit.
 */
#include "support/host_test.h"

#include "desktop/widgets/events.h"

#include <sqlite3.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace przelewy {

// GoogleTest finds these printers by the namespace of their argument, so they must stay in
// przelewy, outside przelewy::test.
void PrintTo(const Tekst& text, std::ostream* out) {
    *out << '"' << text.utf8() << '"';
}

void PrintTo(Grosze amount, std::ostream* out) {
    *out << amount.ile() << " gr";
}

void PrintTo(const Prostokat& rectangle, std::ostream* out) {
    *out << rectangle.x1 << ' ' << rectangle.y1 << ' ' << rectangle.x2 << ' ' << rectangle.y2;
}

} // namespace przelewy

namespace przelewy::test {

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream(path) << content;
}

Lines runSql(const std::filesystem::path& database, const std::string& sql) {
    // SQLite takes a plain function, so the lambda captures nothing and gets the rows through the
    // void pointer. A row of 1, null and x becomes "1|NULL|x".
    const auto addRow = [](void* rows, int count, char** values, char** /*names*/) {
        std::string row;
        for (int i = 0; i < count; ++i)
            row += (i > 0 ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        static_cast<Lines*>(rows)->push_back(row);
        return SQLITE_OK;
    };
    Lines rows;
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), addRow, &rows, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection) << " in " << sql;
    sqlite3_close(connection);
    return rows;
}

// Only reads the columns and returns the script, for the caller to run. The copy goes by position,
// so RECNO must be the table's first column.
std::string rebuiltWithoutDefaults(const std::filesystem::path& database, const std::string& table,
                                   bool notNull) {
    std::string columns = "RECNO INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const std::string& column :
         runSql(database, "SELECT name || ' ' || type FROM pragma_table_info('" + table + "') WHERE pk = 0"))
        columns += ", " + column + (notNull ? " NOT NULL" : "");
    return "BEGIN; CREATE TABLE nowy (" + columns + "); INSERT INTO nowy SELECT * FROM " + table +
           "; DROP TABLE " + table + "; ALTER TABLE nowy RENAME TO " + table + "; COMMIT";
}

Outcome runShell(const std::string& command) {
    FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    std::string output;
    for (int byte = 0; (byte = fgetc(pipe)) != EOF;)
        output += static_cast<char>(byte);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string shellWord(std::string_view text) {
    std::string word = "'";
    // A quote closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (const char letter : text)
        word += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return word + "'";
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &former_);
    // Only the soft limit changes, so the destructor may raise it again without privileges.
    const rlimit lowered{bytes, former_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &former_);
}

HostTest::~HostTest() {
    // This runs before the members are destroyed, so the windows close while the host still
    // exists.
    desktop::closeAllWindows();
    OknoWyboruDrukarkiPrzelewow::Drukarka = nullptr;
    PrzestrzenDruku = nullptr;
    Drukarka = nullptr;
}

NumerObszaru HostTest::insert(const std::string& table, const std::string& assignments) const {
    // last_insert_rowid() belongs to a connection, so all the statements go in one call.
    sql("BEGIN; INSERT INTO " + table + " DEFAULT VALUES; UPDATE " + table + " SET " + assignments +
        " WHERE RECNO = last_insert_rowid(); COMMIT");
    const NumerObszaru area = OtworzZbior(table);
    DbGoBottom();
    return area;
}

std::vector<std::filesystem::path> HostTest::printouts() const {
    std::error_code absent;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    const std::filesystem::directory_iterator files(host.printoutFolder(), absent);
    return {begin(files), end(files)};
}

} // namespace przelewy::test
