/*
 * Runs the built programs as separate processes and judges them by exit status, output and the
 * files they leave. Commands go through a shell, so paths put into them are quoted first. The test
 * of signals starts its program directly instead, because it needs the process number to send the
 * signal and to collect the exit status. A folder of the test's own serves as TMPDIR where
 * leftovers matter, so an empty folder shows that nothing was left.
 */
#include "support/drawing.h"
#include "support/host_test.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace przelewy::test {
namespace {

using Programs = HostTest;

/// Without a display.
Outcome run(const std::string& commandLine, const std::string& environment = {}) {
    // The unset keeps a platform chosen for the tests themselves from giving the program a
    // display. The assignments stand right before the command and so hold for it alone. The
    // command line must begin with the program's name, since the folder is put in front of it.
    return runShell("unset QT_QPA_PLATFORM; " + environment + " " + shellWord(PROGRAM_FOLDER) + "/" +
                    commandLine);
}

/// Started, set up, and waiting for the user in its event loop.
bool waitsForTheUser(pid_t program) {
    // On Linux this file names the kernel function in which the process sleeps, and an event loop
    // at rest sleeps in one with "poll" in its name. A process that is busy or already gone gives
    // no such name, so the answer is then false.
    std::string waitsIn;
    std::ifstream("/proc/" + std::to_string(program) + "/wchan") >> waitsIn;
    return waitsIn.find("poll") != std::string::npos;
}

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
    // An ordinary file, used below where the program needs a folder.
    writeFile(path("plik"), "");
    std::filesystem::create_directory(path("tmp"));
    const std::vector<std::pair<std::string, std::string>> cases{
        {"przelewy --nic", "--nic"},
        {"przelewy --data", "--data"},
        {"przelewy zus podatki", "podatki"},
        {"przelewy --data " + shellWord(path("nowe").string()), "Brak ekranu"},
        {"przelewy --demo", "zapisuje program "},
        {"przelewy-formularze", "bez --data: zmyślone dane"},
        {"przelewy-formularze " + shellWord(path("plik").string()), "plik"}};
    for (const auto& [commandLine, hint] : cases) {
        const Outcome outcome = run(commandLine, "TMPDIR=" + shellWord(path("tmp").string()));
        EXPECT_EQ(outcome.status, 1) << commandLine;
        EXPECT_THAT(outcome.output, HasSubstr(hint));
        // One newline in all means one line, with no usage text or stack of messages after it.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    EXPECT_EQ(run("przelewy --help").status, 0);
    // Named where it lies, as `scripts/run` builds it too, in a form that a shell pasted into takes back
    // whole, wherever the checkout is.
    const std::string said = run("przelewy --demo", "TMPDIR=" + shellWord(path("tmp").string())).output;
    const std::string before = "zapisuje program ";
    const auto named = said.find(before);
    ASSERT_TRUE(named != std::string::npos && said.ends_with(".\n")) << said;
    // Cuts out what stands between the phrase and the final full stop and newline, which are the 2
    // taken off. From "... zapisuje program /a/b.\n" it keeps "/a/b".
    const std::string pasted = said.substr(named + before.size(), said.size() - named - before.size() - 2);
    // The text goes in unquoted on purpose: the shell undoes the quoting that the program wrote.
    // Had a space been left bare, printf would join the parts without it and the paths would
    // differ.
    EXPECT_EQ(runShell("printf %s " + pasted).output,
              (std::filesystem::canonical(PROGRAM_FOLDER) / "przelewy-formularze").string());
    // Refused before anything is made.
    EXPECT_FALSE(std::filesystem::exists(path("nowe")));
    // The refused demo, too, must not have made its temporary folder.
    EXPECT_TRUE(std::filesystem::is_empty(path("tmp")));
}

TEST_F(Programs, TheDemoRemovesItsFolderAlsoWhenASignalEndsIt) {
    const auto temporary = path("tmp");
    std::filesystem::create_directory(temporary);
    // Stands before the inherited variables, so a lookup from the front finds it ahead of any
    // TMPDIR among them.
    std::vector<std::string> environment{"TMPDIR=" + temporary.string()};
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    // Filled only when the list of strings is complete. Growing that list moves the strings, and
    // pointers taken earlier would no longer be valid.
    std::vector<char*> environmentPointers;
    for (std::string& variable : environment)
        environmentPointers.push_back(variable.data());
    // posix_spawn() finds the end of the list by this null pointer.
    environmentPointers.push_back(nullptr);
    std::string program = PROGRAM_FOLDER "/przelewy";
    std::string demo = "--demo";
    const std::array arguments{program.data(), demo.data(), static_cast<char*>(nullptr)};

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Whatever this process ignores, the program gets each signal as a terminal would send it.
        posix_spawnattr_t attributes{};
        posix_spawnattr_init(&attributes);
        sigset_t defaults{};
        sigemptyset(&defaults);
        for (const int each : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&defaults, each);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Without this flag the set of signals given above has no effect.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        pid_t running = 0;
        // Unlike run(), this leaves QT_QPA_PLATFORM as it is, since the demo has to open its
        // window.
        ASSERT_EQ(posix_spawn(&running, program.c_str(), nullptr, &attributes, arguments.data(),
                              environmentPointers.data()),
                  0);
        posix_spawnattr_destroy(&attributes);

        // One limit of 20 seconds covers both the start and the end of the program.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!waitsForTheUser(running) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Shows that the demo did make its folder; otherwise the check for an empty one at the end
        // would prove nothing.
        EXPECT_FALSE(std::filesystem::is_empty(temporary));
        kill(running, signal);
        int status = 0;
        // With WNOHANG the call gives 0 while the program runs and its process number once it has
        // ended, which also collects it.
        while (waitpid(running, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Works only on a process not yet collected, so success here means that the time ran out.
        // The program is then ended by force and collected, so that it does not live on into the
        // next round.
        if (kill(running, SIGKILL) == 0) {
            waitpid(running, &status, 0);
            ADD_FAILURE() << "the program did not end";
        }
        // The program must die of the signal itself. Cleaning up and then leaving with an ordinary
        // exit code would fail here.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(std::filesystem::is_empty(temporary));
    }
}

TEST_F(Programs, TheExampleWritesAllThirteenPrintoutsOfTheDemoData) {
    // The folder name is not ASCII, so output paths are tested with such letters as well.
    const Outcome outcome = run("przelewy-formularze " + shellWord(path("Київ").string()));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    // Forms of invented data could otherwise pass for the firm's own.
    EXPECT_THAT(outcome.output, HasSubstr("zmyślone dane"));
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(path("Київ"))), 13);
    const std::string fonts =
        runShell("pdffonts " + shellWord(path("Київ/WydrukPrzelewuZUS.pdf").string())).output;
    // pdffonts answers yes or no in its columns on embedding, subsetting and Unicode mapping. No "
    // no " means that each font has all three.
    EXPECT_THAT(fonts, testing::AllOf(HasSubstr("LiberationMono"), Not(HasSubstr(" no "))));
}

// Only PRZELEW gets records, so six printouts are expected and not thirteen. The second record has
// a name of its own, which tells whether the last one was taken.
TEST_F(Programs, TheExampleTakesTheLastRecordOfEachTableThatHasOne) {
    insert("PRZELEW", ordinaryTransfer);
    insert("PRZELEW", ordinaryTransfer + ", DATA = '2001-01-01', NAZWA = 'Ostatni odbiorca'");
    const Outcome outcome = run("przelewy-formularze --flowing --data " + shellWord(folder.path().string()) +
                                " " + shellWord(path("pdf").string()));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, Not(HasSubstr("zmyślone")));
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(path("pdf"))), 6);
    EXPECT_THAT(runShell("pdftotext " + shellWord(path("pdf/NadrukPrzelewu2.pdf").string()) + " -").output,
                HasSubstr("Ostatni odbiorca"));
}

TEST_F(Programs, BuiltProgramsMovedElsewhereRunOnTheLibrariesBesideThem) {
    // As `mv` leaves a checkout: bin/ and lib/ side by side in a folder whose name needs quoting.
    const std::filesystem::path built = std::filesystem::canonical(PROGRAM_FOLDER).parent_path();
    const std::filesystem::path moved = path("moje 'projekty'");
    std::filesystem::create_directories(moved / "bin");
    for (const char* program : {"przelewy", "przelewy-formularze"})
        std::filesystem::copy(built / "bin" / program, moved / "bin");
    // Without a recursive option this copies the files of lib/ itself but not the contents of
    // deeper folders.
    std::filesystem::copy(built / "lib", moved / "lib");
    const std::string program = (moved / "bin/przelewy").string();

    const std::string libraries = runShell("ldd " + shellWord(program) + " | grep libprzelewy").output;
    // The program is linked to two libraries of its own, and ldd gives each a line.
    EXPECT_EQ(std::ranges::count(libraries, '\n'), 2) << libraries;
    EXPECT_THAT(libraries, Not(HasSubstr(built.string()))) << libraries;
    // Nor does a program look for them in the folder that it is started from.
    std::filesystem::create_directories(path("alone"));
    std::filesystem::copy(built / "bin/przelewy", path("alone"));
    // The shell stands in the folder that holds the libraries, while the program lies alone
    // elsewhere. Both must still be reported as not found.
    EXPECT_EQ(runShell("cd " + shellWord((moved / "lib").string()) + " && ldd " +
                       shellWord(path("alone/przelewy").string()) + " | grep -c 'libprzelewy.* => not found'")
                  .output,
              "2\n");
    EXPECT_EQ(runShell(shellWord(program) + " --help").status, 0);
    const Outcome forms = runShell(shellWord((moved / "bin/przelewy-formularze").string()) + " " +
                                   shellWord(path("pdf").string()));
    EXPECT_EQ(forms.status, 0) << forms.output;
    EXPECT_TRUE(std::filesystem::exists(path("pdf/WydrukPrzelewu.pdf")));
    // The notice names the other program as a shell takes it, to be pasted as it stands.
    const Outcome noDisplay = runShell("unset QT_QPA_PLATFORM; " + shellWord(program) + " --demo");
    // Run from its new place, so the path in the notice has to be worked out at run time and
    // quoted for the space and the apostrophes.
    EXPECT_EQ(noDisplay.status, 1);
    EXPECT_THAT(noDisplay.output,
                HasSubstr(" " + shellWord((moved / "bin/przelewy-formularze").string()) + ".\n"));
}

} // namespace
} // namespace przelewy::test
