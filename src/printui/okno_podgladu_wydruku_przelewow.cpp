/*
 * Shows a layout's pages in a preview control, with buttons to zoom, print or cancel. `zbuduj`
 * sizes the page to the desktop, then ties control and layout together both ways: the control
 * calls the layout for each page, and the layout draws into the control. The destructor undoes the
 * layout's side of that tie. Buttons that end the preview only post a close event.
 */
#include "printui/okno_podgladu_wydruku_przelewow.h"

#include <algorithm>

namespace przelewy {

OknoPodgladuWydrukuPrzelewow::~OknoPodgladuWydrukuPrzelewow() {
    // The layout may outlive the control that it draws into.
    Wydruk->przestanKorzystacZ(Podglad);
}

bool OknoPodgladuWydrukuPrzelewow::zbuduj() {
    constexpr Wymiary rozmiarRamki{450, 45};
    const Wymiary strona = rozmiarStrony();
    // The page starts at 65, above the button frame, so the extra 75 leaves 10 beyond it. The
    // minimum of 570 keeps room for the frame, which is 450 wide.
    create({std::max(570.0, strona.szerokosc + 120), strona.wysokosc + 75}, "Podgląd wydruku"_t);
    const auto naSrodku = [this](Wymiary czego) { return (currentSize().szerokosc - czego.szerokosc) / 2; };

    Ramka = &drawingarea().New<przelewy::Ramka>(Punkt{naSrodku(rozmiarRamki), 10}, rozmiarRamki);
    Podglad = &drawingarea().New<PodgladPrzelewow>(Punkt{naSrodku(strona), 65}, strona);
    // Printer, tie and callback are all set before `create`, so whatever it draws can already
    // reach the layout.
    Podglad->printer = Wydruk->Drukarka;
    Wydruk->KorzystajZPodgladu(Podglad);
    Podglad->drawBlock = [this](int numer, int& liczbaStron) { return Wydruk->drukuj(numer, liczbaStron); };
    Podglad->create();
    dodajPrzyciski();
    return true;
}

// As large as the desktop allows, in the proportions of the paper.
Wymiary OknoPodgladuWydrukuPrzelewow::rozmiarStrony() const {
    const Wymiary papier = Wydruk->Drukarka->paperSize().papier;
    const Wymiary pulpit = AppDesktop::currentSize();
    // The smaller ratio wins, so that both sides fit. With an unscaled desktop of 1920 by 1080 and
    // paper of 210 by 297, the ratios are 1683 / 210 = 8.01 and 864 / 297 = 2.91, which gives a
    // page of about 611 by 864.
    const double skala = std::min(DpiScale::Descale(pulpit.szerokosc - 50) * 0.9 / papier.szerokosc,
                                  DpiScale::Descale(pulpit.wysokosc - 120) * 0.9 / papier.wysokosc);
    return {papier.szerokosc * skala, papier.wysokosc * skala};
}

void OknoPodgladuWydrukuPrzelewow::dodajPrzyciski() {
    constexpr double krokPowiekszenia = 0.25;
    const auto przycisk = [this](double x, const Tekst& napis, Ikona ikona) -> Przycisk& {
        return Ramka->New<PrzyciskZIkona>(Punkt{x, 10}, Wymiary{100, 25}, napis, ikona);
    };

    przycisk(10, "Powiększ"_t, Ikona::Powieksz).activate = [this] {
        Podglad->zoom(Podglad->zoomFactor + krokPowiekszenia);
    };
    przycisk(120, "Pomniejsz"_t, Ikona::Pomniejsz).activate = [this] {
        Podglad->zoom(Podglad->zoomFactor - krokPowiekszenia);
    };
    Przycisk& drukowanie = przycisk(230, "Drukuj"_t, Ikona::Drukuj);
    drukowanie.activate = [this] {
        drukuj();
        PostAppEvent(Zdarzenie::Zamkniecie);
    };
    przycisk(340, "Anuluj"_t, Ikona::Anuluj).activate = [] { PostAppEvent(Zdarzenie::Zamkniecie); };
    SetAppFocus(drukowanie);
}

} // namespace przelewy
