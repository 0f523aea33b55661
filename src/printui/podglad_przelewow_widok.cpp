// Zoom and scrolling, in screen pixels. They only change the viewport and replay the page.

#include "printui/podglad_przelewow.h"

#include <algorithm>
#include <cmath>

namespace przelewy {

void PodgladPrzelewow::setSize(Wymiary rozmiar) {
    constexpr double pasek = 16;
    XbpStaticScalable::setSize(rozmiar);
    const auto [szerokosc, wysokosc] = DpiScale::Scale(currentSize());

    oPagePos.setPosAndSize({0, 0}, {40, pasek});
    oNextPage.setPosAndSize({40, 0}, {20, pasek});
    oPrevPage.setPosAndSize({60, 0}, {20, pasek});
    hScroll.setPosAndSize({80, 0}, {szerokosc - pasek - 80, pasek});
    vScroll.setPosAndSize({szerokosc - pasek, pasek}, {pasek, wysokosc - pasek});
    oSquare.setPosAndSize({szerokosc - pasek, 0}, {pasek, pasek});
    oView.setPosAndSize({0, pasek}, {szerokosc - pasek, wysokosc - pasek});
}

void PodgladPrzelewow::zoom(std::optional<double> powiekszenie) {
    zoomFactor = std::max(1.0, powiekszenie.value_or(zoomFactor));
    calcScrollBox();
    setOrigin(hScroll.getData(), vScroll.getData());
}

void PodgladPrzelewow::calcScrollBox() {
    const auto ustaw = [this](XbpScrollBar& pasek, double widok) {
        const double arkusz = widok * zoomFactor;
        pasek.setRange(static_cast<int>(arkusz - widok));
        pasek.setScrollBoxSize(arkusz > widok ? (arkusz - widok) * widok / arkusz : widok);
    };
    ustaw(hScroll, oView.drawingAreaCurrentSize().szerokosc);
    ustaw(vScroll, oView.drawingAreaCurrentSize().wysokosc);
}

void PodgladPrzelewow::setOrigin(double poziomo, double pionowo) {
    const Wymiary widok = oView.drawingAreaCurrentSize();
    const Wymiary arkusz{widok.szerokosc * zoomFactor, widok.wysokosc * zoomFactor};
    const Wymiary nadmiar{arkusz.szerokosc - widok.szerokosc, arkusz.wysokosc - widok.wysokosc};
    // The vertical position counts from the sheet's top, the viewport from its bottom.
    const double x = -std::min(std::abs(poziomo), nadmiar.szerokosc);
    const double y = std::min(std::abs(pionowo), nadmiar.wysokosc) - nadmiar.wysokosc;
    setViewPort(Prostokat{x, y, x + arkusz.szerokosc, y + arkusz.wysokosc});
    drawPage();
}

Prostokat PodgladPrzelewow::setViewPort(std::optional<Prostokat> nowy) {
    const Prostokat poprzedni = oPresSpace.viewPort();
    if (nowy) {
        aViewPort = *nowy;
        oPresSpace.setViewPort(aViewPort);
    }
    return poprzedni;
}

void PodgladPrzelewow::przewin(XbpScrollBar& pasek, XbpScrollBar::Przewiniecie przewiniecie) {
    using enum XbpScrollBar::Polecenie;
    // A position kept from a larger zoom counts where the sheet is shown.
    const int pozycja = std::min(pasek.getData(), pasek.maksimum());
    if (przewiniecie.pozycja == pozycja && (pozycja == 0 || pozycja == pasek.maksimum()))
        return;

    const auto krok = static_cast<int>(std::lround(pasek.scrollBoxSize()));
    switch (przewiniecie.polecenie) {
    case KrokWstecz:
        pasek.setData(std::max(pozycja - krok, 0));
        break;
    case KrokNaprzod:
        pasek.setData(std::min(pozycja + krok, pasek.maksimum()));
        break;
    case StronaWstecz:
    case StronaNaprzod:
    case Puszczenie:
        pasek.setData(przewiniecie.pozycja);
        break;
    case Przeciaganie:
    case Koniec:
        return;
    }
    setOrigin(hScroll.getData(), vScroll.getData());
}

} // namespace przelewy
