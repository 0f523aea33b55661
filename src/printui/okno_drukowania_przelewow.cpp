#include "printui/okno_drukowania_przelewow.h"

#include "host/blad.h"
#include "host/klasa.h"
#include "host/komunikaty.h"
#include "printui/okno_podgladu_wydruku_przelewow.h"
#include "printui/okno_wyboru_drukarki_przelewow.h"

namespace przelewy {
namespace {

/// The first close event of any window ends the wait, and with it the window.
void czekajNaZamkniecie(Okno& okno) {
    okno.close = [] {}; // The close box only raises the event: the window stays as long as its wait does.
    AppEvent(Zdarzenie::Zamkniecie, okno);
    okno.destroy();
}

std::shared_ptr<WydrukPrzelewow> wybierzWydruk(std::shared_ptr<const StrukturaPrzelewu> dokument) {
    const auto okno = New<OknoWyboruDrukarkiPrzelewow>(std::move(dokument));
    if (!okno)
        return nullptr;
    czekajNaZamkniecie(*okno);
    return okno->Anuluj ? nullptr : okno->Wydruk;
}

void pokazPodglad(const std::shared_ptr<WydrukPrzelewow>& wydruk) {
    const auto okno = New<OknoPodgladuWydrukuPrzelewow>(wydruk);
    okno->show();
    czekajNaZamkniecie(*okno);
}

void drukujOdRazu(const std::shared_ptr<WydrukPrzelewow>& wydruk) {
    const OknoPostepu postep(1, "Proszę poczekać, trwa gromadzenie danych do wydruku"_t);
    const auto okno = New<OknoPodgladuWydrukuPrzelewow>(wydruk);
    okno->drukuj();
    okno->destroy();
}

} // namespace

OknoDrukowaniaPrzelewow::OknoDrukowaniaPrzelewow(std::shared_ptr<const StrukturaPrzelewu> oPrzelew) {
    try {
        const auto wydruk = wybierzWydruk(std::move(oPrzelew));
        if (!wydruk)
            return;
        if (wydruk->lPodglad)
            pokazPodglad(wydruk);
        else
            drukujOdRazu(wydruk);
    } catch (const Blad& blad) {
        Niepowodzenie("Przelew nie został wydrukowany.\n"_t + OpisBledu(blad));
    }
}

} // namespace przelewy
