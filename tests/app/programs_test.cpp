#include "support/drawing.h"
#include "support/host_test.h"

namespace przelewy::test {
namespace {

using Programs = HostTest;

Outcome run(const std::string& commandLine) {
    return runShell("unset QT_QPA_PLATFORM; " PROGRAM_FOLDER "/" + commandLine);
}

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
    writeFile(path("plik"), "");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"przelewy --nic", "--nic"},
        {"przelewy --data", "--data"},
        {"przelewy zus podatki", "podatki"},
        {"przelewy --data " + path("plik/dane").string(), "plik/dane"},
        {"przelewy --demo", "przelewy-formularze"},
        {"przelewy-formularze", "Użycie"},
        {"przelewy-formularze " + path("plik").string(), "plik"}};
    for (const auto& [commandLine, hint] : cases) {
        const Outcome outcome = run(commandLine);
        EXPECT_EQ(outcome.status, 1) << commandLine;
        EXPECT_THAT(outcome.output, HasSubstr(hint));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    EXPECT_EQ(run("przelewy --help").status, 0);
}

TEST_F(Programs, TheExampleWritesAllThirteenPrintoutsOfTheDemoData) {
    const Outcome outcome = run("przelewy-formularze " + path("Київ").string());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(path("Київ"))), 13);
    const std::string fonts = runShell("pdffonts " + path("Київ/WydrukPrzelewuZUS.pdf").string()).output;
    EXPECT_THAT(fonts, testing::AllOf(HasSubstr("LiberationMono"), Not(HasSubstr(" no "))));
}

TEST_F(Programs, TheExampleTakesTheLastRecordOfEachTableThatHasOne) {
    insert("PRZELEW", ordinaryTransfer);
    insert("PRZELEW", ordinaryTransfer + ", DATA = '2001-01-01', NAZWA = 'Ostatni odbiorca'");
    ASSERT_EQ(
        run("przelewy-formularze --flowing --data " + folder.path().string() + " " + path("pdf").string())
            .status,
        0);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(path("pdf"))), 6);
    EXPECT_THAT(runShell("pdftotext " + path("pdf/NadrukPrzelewu2.pdf").string() + " -").output,
                HasSubstr("Ostatni odbiorca"));
}

} // namespace
} // namespace przelewy::test
