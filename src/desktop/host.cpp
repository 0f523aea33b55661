/*
 * Prepares one data folder, fills the global values shared with the module, and keeps track of the
 * single running instance. The constructor makes the folder, opens the tables, registers itself in
 * `running` and then reads host.ini, with today's date and plain modes as the defaults. A setting
 * that is missing, unreadable or out of range falls back without an error, and
 * `unreadableSettings` gives the reasons on request.
 */
#include "desktop/host.h"

#include "desktop/files.h"
#include "desktop/tables/tables.h"
#include "host/blad.h"
#include "host/ustawienia.h"
#include "host/wartosci.h"

#include <algorithm>
#include <csignal>

namespace przelewy {

DrukarkaExt* oDruk = nullptr;
bool DrukarkaKorzystajZPrinter = false;
bool DrukarkaPDFKorzystajZXBPPDF = false;
Tekst NazwaProgramu = "Przelewy"_t;
XbpPresSpace* PrzestrzenDruku = nullptr;
UrzadzenieDrukujace* Drukarka = nullptr;
int RokKsiegowy = 0;
int MiesiacKsiegowy = 0;

namespace {

desktop::Host* running = nullptr;

/// Empty when host.ini does not say, or cannot be read: every one of these settings has a default.
Tekst hostSetting(const Tekst& section, const Tekst& key) {
    try {
        return Ustawienia::ini("host"_t).get(section, key).value_or(Tekst{});
    } catch (const Blad&) {
        return {};
    }
}

// Both limits are accepted. A month of 13 fails the check against 12, so the caller gets
// `fallback`, here the current month.
int accountingSetting(const Tekst& key, int lowest, int highest, int fallback) {
    const int value = Val(hostSetting("Księgowość"_t, key));
    return value >= lowest && value <= highest ? value : fallback;
}

} // namespace

void UstalDrukarkaKorzystajZPrinter() {
    DrukarkaKorzystajZPrinter = hostSetting("Drukarka"_t, "Tryb"_t) == "rozszerzony"_t;
}

namespace desktop {

Host::Host(const std::filesystem::path& dataFolder) : dataFolder_(std::filesystem::absolute(dataFolder)) {
    if (running)
        throw std::logic_error("there is a Host already");
    // A file-size limit should fail the write, which is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);

    makeWritableFolder(dataFolder_);
    tables_ = std::make_unique<Tables>(dataFolder_ / "przelewy.db");
    // Comes after the folder and the tables, which can throw: a failed constructor runs no
    // destructor, so an earlier assignment would leave `running` pointing at a dead object.
    running = this;

    const Dzien today = Dzien::dzisiaj();
    RokKsiegowy = accountingSetting("Rok"_t, 1000, 9999, today.rok());
    MiesiacKsiegowy = accountingSetting("Miesiąc"_t, 1, 12, today.miesiac());
    DrukarkaPDFKorzystajZXBPPDF = hostSetting("Drukarka"_t, "PDF"_t) == "2"_t;
    UstalDrukarkaKorzystajZPrinter();
}

Host::~Host() {
    // Runs before the members are destroyed, so `currentOrNull` already gives null while the
    // tables go.
    running = nullptr;
}

Host& Host::current() {
    if (!running)
        throw std::logic_error("there is no Host");
    return *running;
}

Host* Host::currentOrNull() noexcept {
    return running;
}

std::vector<std::string> Host::unreadableSettings() const {
    std::vector<std::string> reasons;
    std::error_code unlisted;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder_, unlisted)) {
        if (entry.path().extension() != ".ini")
            continue;
        try {
            // Called for its exception alone; the settings themselves are dropped.
            Ustawienia::ini(Tekst::zUtf8Zastepczo(entry.path().stem().string()));
        } catch (const Blad& error) {
            reasons.emplace_back(error.what());
        }
    }
    std::ranges::sort(reasons);
    return reasons;
}

} // namespace desktop
} // namespace przelewy
