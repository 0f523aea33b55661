#pragma once

#include "engine/port_podgladu.h"
#include "host/kontrolki.h"
#include "host/przyciski.h"
#include "printui/zadanie_druku.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace przelewy {

class OknoPostepu;

/// The preview of one printout. It records the pages once, and from then on shows, zooms and prints them
/// by replaying. Only odd page numbers are sheets.
///
/// Its owner sets `printer` and `drawBlock`, binds the print engine to it, and then calls `create`.
class PodgladPrzelewow : public XbpStaticScalable, public PortPodgladu {
public:
    PodgladPrzelewow(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);

    std::shared_ptr<UrzadzenieDrukujace> printer;
    /// Records a page and tells the page count.
    std::function<Segment(int strona, int& liczbaStron)> drawBlock;
    /// Changed by `zoom`.
    double zoomFactor = 1;

    XbpDialog& oView;
    XbpScrollBar& vScroll;
    XbpPushButton& oPagePos;
    XbpPushButton& oNextPage;
    XbpPushButton& oPrevPage;
    XbpScrollBar& hScroll;
    XbpStaticScalable& oSquare;

    void create();

    XbpPresSpace& presSpace() override { return oPresSpace; }
    Wymiary getPageSize() const override;
    Skala getScale() const override { return {}; }
    Punkt getOffset() const override { return {}; }

    /// 0 until the pages are recorded.
    int numPages() const { return nTotalPages; }
    int pageNo() const { return nPagePos; }
    /// The current page unless one is named. `odNowa` has the layout draw it again instead of a replay.
    void drawPage(std::optional<int> strona = {}, bool odNowa = false);
    void drawNextPage() { przejdzDoStrony(nPagePos + 2); }
    void drawPrevPage() { przejdzDoStrony(nPagePos - 2); }

    void setSize(Wymiary rozmiar) override;
    /// Never below 1. Without a factor it restores the view at the current one.
    void zoom(std::optional<double> powiekszenie = {});
    /// Places the sheet as the two scroll bars would at these positions.
    void setOrigin(double poziomo, double pionowo);
    /// Gives the viewport as it was before the call.
    Prostokat setViewPort(std::optional<Prostokat> nowy = {});
    void przewin(XbpScrollBar& pasek, XbpScrollBar::Przewiniecie przewiniecie);

    /// Prints every sheet; a failure is shown to the user, and leaves the preview as it was.
    void print();

private:
    const DrukarkaExt* drukarkaRozszerzona() const { return dynamic_cast<DrukarkaExt*>(printer.get()); }
    void przejdzDoStrony(int strona);
    void calcScrollBox();
    void drukujArkusze(OknoPostepu& postep);
    void startDoc();
    void endDoc();

    XbpPresSpace oPresSpace;
    Prostokat aViewPort;
    Wymiary aPageSize;
    /// The one for which the pages were recorded.
    Orientacja orientacja = Orientacja::Pionowa;
    int nPagePos = 1;
    int nTotalPages = 0;
    /// Page n is at index n - 1; a page that has not been recorded has no segment.
    std::vector<std::optional<Segment>> segments;
    std::optional<ZadanieDruku> zadanie;
};

} // namespace przelewy
