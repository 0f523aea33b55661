#pragma once

#include "documents/struktura_przelewu.h"
#include "engine/siatka_kratek.h"
#include "engine/wydruk_przelewow_x.h"

#include <memory>
#include <optional>
#include <vector>

namespace przelewy {

/// In millimetres.
struct Kalibracja {
    double wPrawo = 0;
    double wGore = 0;
};

struct OpcjeWydruku {
    /// One character in each box, instead of names and titles that flow over their boxes.
    bool lFitToFrames = false;
    bool lDrukujDate = true;
    bool lDrukujDodatki = false;
    Tekst cFont = "Courier CE"_t;
    bool lBold = false;
    Kalibracja aKalibracja = {};
    Skala aSkala = {};
};

/// From the first row or column to the last; one number is a range of one.
struct Zakres {
    Zakres(int pierwszy, int ostatni) : pierwszy(pierwszy), ostatni(ostatni) {}
    Zakres(int jedyny) : Zakres(jedyny, jedyny) {}

    int pierwszy;
    int ostatni;
};

/// The base of every layout. A layout describes one form at a time as the list `Struktura`, with the
/// help of the drawing kit here, and has the list interpreted at the form's place on the sheet.
class WydrukPrzelewow : public WydrukPrzelewowX, protected OpcjeWydruku {
public:
    explicit WydrukPrzelewow(std::shared_ptr<const StrukturaPrzelewu> dokument, OpcjeWydruku opcje = {});

    int iloscStron() const override { return 2 * IloscStronWydruku(); }
    /// Exchanges the former target's share of the calibration and the scale for the new target's.
    void KorzystajZPodgladu(PortPodgladu* port) override;

    /// Draws one form with its top-left corner at the page point (x, y). The copy number, 1 to 4, picks
    /// the colours and the labels of a blank form; an overprint has no use for it.
    virtual void przelew(double x, double y, std::optional<int> NumerKopii) = 0;
    /// Draws `Struktura` as a form whose top-left corner is the page point (x, y).
    void interpretuj(double x, double y);

protected:
    std::shared_ptr<const StrukturaPrzelewu> Przelew;
    /// In painting order.
    std::vector<PolecenieRysowania> Struktura;
    /// `Red` fills the bands, `Black` draws outlines and captions, `RealBlack` the data.
    std::optional<Kolor> White, RealBlack, Red, Black;

    /// The number of sheets.
    virtual int IloscStronWydruku() const = 0;
    /// The scale acts about the page's origin, and the calibration comes on top of it.
    Punkt punkt(PunktFormularza miejsce, double x, double y) const;
    /// In page units: twice the longer side of the sheet. No text that starts on the sheet shows more of
    /// itself than this, in either direction.
    double zasiegArkusza() const;
    /// Takes the size unscaled.
    void Czcionka(const Tekst& rodzina, RozmiarCzcionki rozmiar, bool pogrubiona, bool pochyla) override;

    // The drawing kit. Apart from the sheet slots, all of it only appends to `Struktura`.

    template <class Polecenie>
    void dodaj(Polecenie polecenie) {
        Struktura.emplace_back(std::move(polecenie));
    }
    void kolor(std::optional<Kolor> barwa);
    void czcionkaDanych();
    void prostokat(PunktFormularza rog, PunktFormularza przeciwlegly);
    void kontur(PunktFormularza rog, PunktFormularza przeciwlegly);
    void linia(PunktFormularza poczatek, PunktFormularza koniec);

    /// One character in each box up to the row's end, whatever the text's length: what lies beyond is not
    /// drawn. `nKoniec` is the box after the last: 28 where a blank form has room for one character beside
    /// its last box. The fraction of a column only sets the characters within their boxes.
    void wypelnijRegularnie(double nWiersz, double nKolumna, const Tekst& cTekst, bool lCzcionka = true,
                            int nKoniec = SiatkaKratek::kratekWWierszu);
    /// One line, narrowed to `nDlugosc` boxes; without it, to one box more than the text has characters.
    /// What does not fit even at the narrowest font is not drawn.
    void wypelnij(double nWiersz, double nKolumna, const Tekst& cTekst, std::optional<double> nDlugosc = {});
    /// Spread evenly over `nKratek` boxes from the left edge of `nKolumna`, for a text too long for one
    /// character a box.
    void wypelnijRowno(double nWiersz, double nKolumna, const Tekst& cTekst, double nKratek);
    /// Two lines of `nDlugosc` boxes, over this row and the next.
    void wypelnijLinie(double nWiersz, double nKolumna, const Tekst& cTekst, double nDlugosc);
    // The same with the axes exchanged: columns count downwards, rows to the left of the form.
    void wypelnijPionowoRegularnie(double nWiersz, double nKolumna, const Tekst& cTekst);
    void wypelnijPionowo(double nWiersz, double nKolumna, const Tekst& cTekst, double nDlugosc);
    void wypelnijPionowoLinie(double nWiersz, double nKolumna, const Tekst& cTekst, double nDlugosc);

    /// The "W" and "P" boxes. Leaves `RealBlack` in force with the cross, `Black` without it.
    void wp(bool lKrzyzyk = true);
    /// The cross alone, with the axes exchanged.
    void wpNadruk();

    /// The lower part of a blank form, the frame of its body and the cut lines.
    void wzor(bool lLinie = true);
    /// The same for the ZUS form.
    void wzor2();
    // These four draw in the colour in force.
    void ramki();
    void obramowanieRachunku();
    void liniaX(Zakres xKolumny, Zakres xWiersze);
    void liniaIPudelko(Zakres xKolumny, Zakres xWiersze);

    /// Sheet slots: they call `przelew` for each form of pre-printed stock.
    void nadruk2();
    void nadruk4();

private:
    class Interpreter;
    struct DolFormularza;

    int kratkaDoSkreslenia() const;
    void dolFormularza(const DolFormularza& dol);
    void linieCiecia();
};

} // namespace przelewy
