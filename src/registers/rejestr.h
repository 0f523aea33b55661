#pragma once

#include "editors/edycja_przelewow.h"
#include "host/klasa.h"
#include "host/plan.h"
#include "registers/filtr.h"

#include <memory>
#include <string_view>
#include <vector>

namespace przelewy {

/// All that tells one register from another.
struct OpisRejestru {
    struct PomocPrzyciskow {
        int nowy;
        int edytuj;
        int drukuj;
        int filtruj;
        int usun;
    };

    Tekst tytul;
    int identyfikator;
    std::string_view tabela;
    /// Where the browser ends, above the buttons.
    double dolListy;
    std::optional<int> przyciskowWRzedzie;
    std::vector<KolumnaPrzegladarki> kolumny;
    std::vector<WierszFiltra> wierszeFiltra;
    PomocPrzyciskow pomoc;

    Tekst tytulNowego;
    Tekst tytulEdycji;
    Tekst tytulKlonowania;
    std::shared_ptr<EdycjaPrzelewow> (*edytor)(const Tekst& tytul, NumerRekordu, ProstaPrzegladarka&);
    std::shared_ptr<const StrukturaPrzelewu> (*dokument)();
};

/// A register of transfers: its window, its actions and its filter.
class Rejestr : public Plan, public StanFiltra {
public:
    /// The second step of `New`: builds and shows the window, on the last row.
    bool zbuduj();

    // Each works on the register's own table, whichever work area is selected. Those that need a
    // transfer do nothing without one.
    void nowy();
    void edycja();
    void klonuj();
    /// The current transfer, whatever is marked.
    void drukuj();
    void usun();

    /// Opens the filter dialog and returns at once.
    void filtruj();
    /// Keeps the state, and goes to the first transfer that passes.
    void aktualizujFiltr(const StanFiltra& stan);

protected:
    explicit Rejestr(Okno* rodzic) : rodzic(rodzic) {}

    virtual OpisRejestru opisz() = 0;
    /// Buttons of a register's own, which stand after "Drukuj".
    virtual void dodajWlasnePrzyciski() {}

    template <class Edytor>
    static std::shared_ptr<EdycjaPrzelewow> edytor(const Tekst& tytul, NumerRekordu rekord,
                                                   ProstaPrzegladarka& lista) {
        return New<Edytor>(tytul, Select(), rekord, &lista);
    }

    template <class Dokument>
    static std::shared_ptr<const StrukturaPrzelewu> dokument() {
        return New<Dokument>();
    }

    // The columns and the filter rows that several registers have.
    static KolumnaPrzegladarki kolumnaDaty();
    static KolumnaPrzegladarki kolumnaKwoty();
    static KolumnaPrzegladarki kolumnaRodzaju();
    static KolumnaPrzegladarki kolumnaRachunkuZleceniodawcy();
    static KolumnaPrzegladarki kolumnaNazwyZleceniodawcy();
    /// The rows of the kind, the amount and the orderer's account, between the given ones.
    static std::vector<WierszFiltra> wierszeFiltra(std::vector<WierszFiltra> przed,
                                                   const std::vector<WierszFiltra>& po);
    /// The same, with the recipient before them and the orderer's name after them.
    static std::vector<WierszFiltra> wierszeFiltraZOdbiorca(std::vector<WierszFiltra> po);

private:
    void dodajPrzyciski();
    bool wybierzBiezacy() const;

    Okno* rodzic;
    OpisRejestru opis{};
};

} // namespace przelewy
