// Recording and showing the pages.

#include "printui/podglad_przelewow.h"

#include "host/liczby.h"

namespace przelewy {

PodgladPrzelewow::PodgladPrzelewow(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : XbpStaticScalable(rodzic, pozycja, rozmiar), oView(New<XbpDialog>()),
      vScroll(New<XbpScrollBar>(XbpScrollBar::Typ::Pionowy)), oPagePos(New<XbpPushButton>(Tekst{})),
      oNextPage(New<XbpPushButton>("+"_t)), oPrevPage(New<XbpPushButton>("-"_t)),
      hScroll(New<XbpScrollBar>(XbpScrollBar::Typ::Poziomy)), oSquare(New<XbpStaticScalable>()) {
    oView.paint = [this] { drawPage(); };
    oPagePos.tabStop(false);
    oNextPage.activate = [this] { drawNextPage(); };
    oPrevPage.activate = [this] { drawPrevPage(); };
    for (XbpScrollBar* pasek : {&hScroll, &vScroll}) {
        pasek->scroll = [this, pasek](auto przewiniecie) { przewin(*pasek, przewiniecie); };
        pasek->przejmijKlawiszeOkna();
    }
}

void PodgladPrzelewow::create() {
    setSize(currentSize());
    orientacja = printer->orientation();
    aPageSize = printer->paperSize().poleDruku.wymiary();
    oPresSpace.create(oView.winDevice(), aPageSize);
    zoom();

    for (const int strona : {1, 2})
        segments.emplace_back(drawBlock(strona, nTotalPages));
    segments.resize(static_cast<std::size_t>(numPages()));
    while (nPagePos + 2 <= numPages())
        drawNextPage();
    przejdzDoStrony(1);
}

Wymiary PodgladPrzelewow::getPageSize() const {
    const DrukarkaExt* rozszerzona = drukarkaRozszerzona();
    return rozszerzona && rozszerzona->isPDF() ? ZadanieDruku::stronaPDF(*rozszerzona)
                                               : oPresSpace.pageSize();
}

void PodgladPrzelewow::drawPage(std::optional<int> strona, bool odNowa) {
    constexpr Kolor papier = GraMakeRGBColor(255, 255, 255);
    if (segments.empty())
        return;
    oPresSpace.setColor(papier, papier);
    oPresSpace.GraBox({}, {aPageSize.szerokosc, aPageSize.wysokosc}, Wypelnienie::Pelne);

    const int numer = strona.value_or(nPagePos);
    if (numer < 1 || numer > numPages())
        return;
    if (odNowa) {
        drawBlock(numer, nTotalPages);
        return;
    }
    std::optional<Segment>& segment = segments.at(static_cast<std::size_t>(numer - 1));
    if (!segment)
        segment = drawBlock(numer, nTotalPages);
    oPresSpace.GraSegDraw(*segment);
}

void PodgladPrzelewow::przejdzDoStrony(int strona) {
    if (strona < 1 || strona > numPages())
        return;
    nPagePos = strona;
    drawPage();
    oPagePos.setCaption(StrTrim((nPagePos + 1) / 2) + "/"_t + StrTrim((numPages() + 1) / 2));
}

} // namespace przelewy
