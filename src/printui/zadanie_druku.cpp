#include "printui/zadanie_druku.h"

#include "host/wartosci.h"

namespace przelewy {

// The calls go by the class of the printer in hand: the host's mode may have changed since it was made.
ZadanieDruku::ZadanieDruku(UrzadzenieDrukujace& drukarka)
    : drukarka(drukarka), rozszerzona(dynamic_cast<DrukarkaExt*>(&drukarka)) {
    try {
        rozpocznij();
    } catch (...) {
        drukarka.porzucWydruk();
        throw;
    }
    oDruk = rozszerzona;
}

ZadanieDruku::~ZadanieDruku() {
    oDruk = nullptr;
    drukarka.porzucWydruk();
}

void ZadanieDruku::nowaStrona() {
    if (!rozszerzona) {
        dynamic_cast<XbpPrinter&>(drukarka).newPage();
        return;
    }
    const auto [szerokosc, wysokosc] = stronaPDF(drukarka);
    rozszerzona->NewPage({FormatStrony::papierA4, drukarka.orientation(), wysokosc, szerokosc});
}

void ZadanieDruku::zakoncz() {
    if (!rozszerzona)
        dynamic_cast<XbpPrinter&>(drukarka).endDoc();
    else if (rozszerzona->isPDF())
        rozszerzona->EndPDF();
    else
        rozszerzona->endPrinting();
}

Wymiary ZadanieDruku::stronaPDF(const UrzadzenieDrukujace& pdf) {
    constexpr Wymiary pionowo = DrukarkaExt::stronaPDF;
    return pdf.orientation() == Orientacja::Pionowa ? pionowo : Wymiary{pionowo.wysokosc, pionowo.szerokosc};
}

void ZadanieDruku::rozpocznij() {
    const TekstAnsi tytul = ConvToAnsiCP("Wydruk przelewu z programu "_t + NazwaProgramu);
    if (!rozszerzona) {
        dynamic_cast<XbpPrinter&>(drukarka).startDoc(tytul);
        return;
    }
    if (!rozszerzona->isPDF())
        rozszerzona->StartPrinting(tytul);
    nowaStrona();
}

} // namespace przelewy
