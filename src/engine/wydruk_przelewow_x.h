#pragma once

#include "engine/polecenia.h"
#include "engine/port_podgladu.h"
#include "host/drukarki.h"

#include <memory>

namespace przelewy {

/// One printout: it draws its pages into segments of a drawing target.
///
/// A printout of k sheets counts 2k pages. Sheet j is page 2j - 1; the even pages are never shown.
class WydrukPrzelewowX {
public:
    virtual ~WydrukPrzelewowX() = default;

    /// Where the print windows send the printout; the engine itself does not use it.
    std::shared_ptr<UrzadzenieDrukujace> Drukarka;
    /// The user asked for the preview.
    bool lPodglad = false;

    /// Records the page as a new segment, without showing it, and tells the page count.
    Segment drukuj(int NumerStrony, int& liczbaStron);
    /// The target has to outlive its use. Null unbinds.
    virtual void KorzystajZPodgladu(PortPodgladu* port) { Podglad = port; }
    /// Unbinds that target, if it is still the one in use.
    void przestanKorzystacZ(const PortPodgladu* port) {
        if (Podglad == port)
            KorzystajZPodgladu(nullptr);
    }
    virtual void drukujZawartosc(int NumerStrony) = 0;
    virtual int iloscStron() const = 0;

protected:
    PortPodgladu* Podglad = nullptr;

    XbpPresSpace& presSpace() const;
    Wymiary wielkoscStrony() const;
    /// Where drawing goes at this moment: `oDruk` while a job runs through it, else the target.
    Powierzchnia& wyjscie() const;
    /// The job runs through an extended printer that has fonts of its own: no point sizes, no italics.
    static bool czcionkiDrukarki();

    /// Makes the font and selects it on the output.
    virtual void Czcionka(const Tekst& rodzina, RozmiarCzcionki rozmiar, bool pogrubiona, bool pochyla);
    double SzerokoscCzcionki() const { return wyjscie().biezacaCzcionka().width; }
    double WysokoscCzcionki() const { return wyjscie().biezacaCzcionka().height; }
    Tekst NazwaCzcionki() const { return wyjscie().biezacaCzcionka().familyName; }

private:
    PortPodgladu& port() const;
};

} // namespace przelewy
