// Printing. A plain printer gets the recorded pages; for an extended one the layout draws them again.

#include "printui/podglad_przelewow.h"

#include "host/blad.h"
#include "host/komunikaty.h"
#include "host/okna.h"
#include "host/wartosci.h"

namespace przelewy {

void PodgladPrzelewow::print() {
    if (segments.empty())
        return;
    std::optional<Tekst> przyczyna;
    {
        // Counts the sheets from before the job starts until the view is back.
        OknoPostepu postep(numPages() / 2, "Proszę poczekać, trwa drukowanie przelewu"_t);
        try {
            drukujArkusze(postep);
        } catch (const std::exception& blad) {
            przyczyna = OpisBledu(blad);
        }
        // Before the notice, under which the view repaints and must no longer be bound to the printer.
        endDoc();
    }
    if (przyczyna)
        Niepowodzenie("Przelew nie został wydrukowany.\n"_t + *przyczyna);
}

void PodgladPrzelewow::drukujArkusze(OknoPostepu& postep) {
    startDoc();
    for (int strona = 1; strona <= numPages(); strona += 2) {
        drawPage(strona, drukarkaRozszerzona() != nullptr);
        if (strona + 2 <= numPages()) {
            zadanie->nowaStrona();
            postep.zrob();
        }
    }
    zadanie->zakoncz();
}

void PodgladPrzelewow::startDoc() {
    // The host's mode is refreshed for whoever reads it, but the calls go by the printer in hand.
    UstalDrukarkaKorzystajZPrinter();
    // All printouts share the printer object, and another one may have turned it under an open preview.
    printer->setOrientation(orientacja);
    if (auto* zwykla = dynamic_cast<XbpPrinter*>(printer.get()))
        oPresSpace.configure(*zwykla);
    zadanie.emplace(*printer);
}

void PodgladPrzelewow::endDoc() {
    zadanie.reset();
    oPresSpace.configure(oView.winDevice());
    zoom();
}

} // namespace przelewy
