/*
 * Finds a printer that can be used and keeps its object in step with the host's printer mode.
 * `ZrodloDrukarek` settles the mode once, at construction, and by it picks the list of names and
 * the class of new objects. `OtworzDrukarke` swallows the failure to open, so the code after it
 * tells success by a device name that is not empty; `PrzygotujDrukarke` builds its search on that.
 */
#include "printui/drukarka_przelewow.h"

#include "host/blad.h"
#include "host/komunikaty.h"
#include "host/wartosci.h"

namespace przelewy {
namespace {

bool ustalTryb() {
    // The host has to settle the flag before it is read.
    UstalDrukarkaKorzystajZPrinter();
    return DrukarkaKorzystajZPrinter;
}

std::shared_ptr<UrzadzenieDrukujace> otworzNowa(const ZrodloDrukarek& zrodlo, const Tekst& urzadzenie) {
    auto drukarka = zrodlo.nowa();
    OtworzDrukarke(*drukarka, urzadzenie);
    return drukarka;
}

std::shared_ptr<UrzadzenieDrukujace> otworzDomyslna(const ZrodloDrukarek& zrodlo) {
    try {
        return otworzNowa(zrodlo, zrodlo.domyslna());
    } catch (const Blad&) {
        if (zrodlo.trybRozszerzony)
            BladKrytyczny("Proszę sprawdzić dostępność drukarki i ponownie uruchomić program. "
                          "Drukarka może być niepodłączona lub nieudostępniona."_t);
        // Null is not final: it sends `PrzygotujDrukarke` on to the printers of the list.
        return nullptr;
    }
}

} // namespace

ZrodloDrukarek::ZrodloDrukarek() : trybRozszerzony(ustalTryb()) {}

std::vector<Tekst> ZrodloDrukarek::lista() const {
    return trybRozszerzony ? DrukarkaExt::ListPrinters() : XbpPrinter::list();
}

Tekst ZrodloDrukarek::domyslna() const {
    XbpPrinter tymczasowa;
    tymczasowa.create();
    return tymczasowa.devName();
}

std::shared_ptr<UrzadzenieDrukujace> ZrodloDrukarek::nowa() const {
    if (trybRozszerzony)
        return std::make_shared<DrukarkaExt>(DrukarkaExt::Rodzaj::Drukarka);
    return std::make_shared<DrukarkaPrzelewow>();
}

void OtworzDrukarke(UrzadzenieDrukujace& drukarka, const Tekst& urzadzenie) {
    try {
        drukarka.create(urzadzenie);
    } catch (const Blad&) {
        drukarka.destroy();
    }
}

std::vector<Tekst> PrzygotujDrukarke(std::shared_ptr<UrzadzenieDrukujace>& drukarka,
                                     const ZrodloDrukarek& zrodlo) {
    std::vector<Tekst> lista = zrodlo.lista();
    if (lista.empty()) {
        Niepowodzenie("Nie ma zainstalowanych żadnych drukarek"_t);
        return {};
    }

    if (!drukarka)
        drukarka = otworzDomyslna(zrodlo);
    else if (zrodlo.trybRozszerzony != (dynamic_cast<DrukarkaExt*>(drukarka.get()) != nullptr))
        drukarka = otworzNowa(zrodlo, drukarka->devName());

    // The printer is tested before the end of the list, so success with the last name ends the
    // loop and does not count as a failure.
    for (auto nastepna = lista.begin(); !drukarka || drukarka->devName().empty(); ++nastepna) {
        if (nastepna == lista.end()) {
            Niepowodzenie("Żadna zainstalowana drukarka nie jest dostępna"_t);
            return {};
        }
        drukarka = otworzNowa(zrodlo, *nastepna);
    }
    return lista;
}

} // namespace przelewy
