#pragma once

#include "engine/wydruk_przelewow.h"
#include "host/blad.h"

#include <map>
#include <vector>

namespace przelewy {

struct SchematKolorow {
    Kolor Red;
    Kolor Black;
    Kolor LightBlack;
    /// Ids in the graphics library: the mark left of the form, and the titles of the tax and ZUS forms.
    int znak;
    int tytulPodatkowy;
    int tytulZUS;

    static const SchematKolorow szary;
    static const SchematKolorow czerwony;
    static const SchematKolorow& dlaKopii(int NumerKopii);
};

/// Whether the data goes onto pre-printed stock, or onto a form drawn along with it.
enum class Podloze { GotowyDruk, Blankiet };

/// What the layouts share beyond the engine's drawing kit.
class Formularz : public WydrukPrzelewow {
public:
    using WydrukPrzelewow::WydrukPrzelewow;

protected:
    using Napisy = std::vector<polecenie::GraStringAt>;
    /// The label of each copy that has one.
    using EtykietyKopii = std::map<int, polecenie::GraBitmap>;

    /// A caption that stands on a white blank cut into the band above its field.
    struct OpisPola {
        Tekst tekst;
        int wiersz;
        double lewaKrawedz;
        double prawaKrawedz;
    };

    template <class Dokument>
    const Dokument& dokument() const {
        const auto* wlasciwy = dynamic_cast<const Dokument*>(Przelew.get());
        if (!wlasciwy)
            throw Blad("Ten typ wydruku nie pasuje do rodzaju przelewu.");
        return *wlasciwy;
    }

    /// Draws two blank forms one above the other, their cut lines meeting in the middle of the sheet.
    void dwaBlankiety(int gornaKopia, int dolnaKopia, std::optional<double> x = {});
    /// Copies 1 and 2 on the first sheet, 3 and 4 on the second.
    void czteryBlankiety(int NumerStrony);

    void zacznijFormularz();
    void zacznijFormularz(const SchematKolorow& schemat);
    void zakonczFormularz(double x, double y);

    /// Characters 1 to 27 in the row's boxes and 28 to 54 in the next row's; the rest is cut.
    void wpiszWDwaWiersze(int wiersz, const Tekst& tekst);
    /// As above, or flowing over the two rows, as the options have it.
    void wpiszNazwe(int wiersz, const Tekst& tekst);
    /// For accounts and amounts, of which no character may be lost: one in each box when there are no
    /// more than `kratek`. A longer text is spread evenly over the boxes up to the row's end in
    /// box-per-letter mode, and is one narrowed line that ends inside the row when flowing.
    void wpiszWCalosci(int wiersz, double kolumna, const Tekst& tekst, std::size_t kratek = 27);
    void wpiszWalute(const Tekst& waluta);
    void wpiszKwote();
    void wpiszDate();

    /// The colour bands of the ordinary and the tax form.
    void pasy();
    void pasPod(int wiersz);
    /// Fills the boxes as one rectangle.
    void zamaluj(int wiersz, Zakres kolumny);
    /// A thick mark on the left edge of a column.
    void slupek(int kolumna, double od, double doV);
    void kratkiOplaty(double goraKratek);
    void podkladyOpisow(const std::vector<OpisPola>& opisy);
    /// `nadPolem` is the height of the baseline over the field's top edge.
    void opisyPol(const std::vector<OpisPola>& opisy, double nadPolem);
    void napisy(const Napisy& teksty);
    void legenda(PunktFormularza poczatek, double odstep, const std::vector<Tekst>& linie);
    void numerFormularza(const Tekst& numer);
    void znakSchematu(const SchematKolorow& schemat);
    void etykietaKopii(int NumerKopii, const EtykietyKopii& etykiety);
    /// The labels of the four-part form, standing at `h`.
    static EtykietyKopii etykietyCzterechKopii(double h);
};

} // namespace przelewy
