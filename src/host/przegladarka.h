#pragma once

#include "host/okna.h"
#include "host/zbiory.h"

#include <optional>
#include <string_view>

namespace przelewy {

struct KolumnaPrzegladarki {
    /// Called with the row's record current and its work area selected. Numbers are set to the right.
    std::function<Wartosc()> wartosc;
    /// In characters.
    int szerokosc;
    /// A carriage return separates its lines.
    Tekst naglowek;
    /// The order that a click on the header selects; 0 is none.
    int porzadek = 0;
};

/// Lists a table, and follows whatever is done in its work area. The current record is always in view,
/// even one that the filter hides. Its window becomes resizable, and the browser grows with it.
class ProstaPrzegladarka : public Kontrolka {
public:
    /// Opens the table in a work area of its own, in order 1, and leaves that area selected. Without a
    /// size the browser fills the window above and to the right of its position.
    ProstaPrzegladarka(Kontrolka& rodzic, Punkt pozycja, std::optional<Wymiary> rozmiar,
                       std::string_view tabela);
    ~ProstaPrzegladarka() override;

    const NumerObszaru WorkSpace;
    /// The lines of the header.
    int Wiersze = 1;
    /// A double click, or Enter.
    Akcja itemSelected;
    /// When it is set, the rows for which it holds are shown as marked.
    std::function<bool(NumerRekordu)> zaznaczony;
    /// When it is set, Space runs it on the current row and then goes to the next one.
    Akcja zaznacz;

    void addColumn(KolumnaPrzegladarki kolumna);
    /// The current record stays current.
    void indeksuj(int porzadek);
    void skoczNaKoniec();
    /// Reads the rows in view again, at once.
    void odswiez();
    /// Lets the columns take up the width that is to spare.
    void przeskalujProporcjonalnie();
};

/// Looks for a text in one of the given fields, and goes to the first record that holds it.
class OknoSzukania : public OknoModalne {
public:
    struct Kryterium {
        Kolumna<Tekst> pole;
        Tekst opis;
    };

    OknoSzukania(std::vector<Kryterium> kryteria, ProstaPrzegladarka& przegladarka)
        : kryteria(std::move(kryteria)), przegladarka(przegladarka) {}

    bool zbuduj();

private:
    std::vector<Kryterium> kryteria;
    ProstaPrzegladarka& przegladarka;
};

} // namespace przelewy
