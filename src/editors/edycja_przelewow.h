#pragma once

#include "documents/struktura_przelewu.h"
#include "host/kontrolki.h"
#include "host/okno_edycji.h"
#include "host/przyciski.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace przelewy {

/// A list of identifier types, and the field that holds the identifier of the chosen type.
struct PolaIdentyfikatora {
    PoleZwijane* typ;
    PoleTekstowe* wartosc;
};

/// Where an inserted firm, contractor or partner goes. All but the name and the account may be left out.
struct CeleWstawiania {
    PoleTekstowe* oNazwa;
    PoleTekstowe* oKonto;
    /// The title of the contractor picker.
    Tekst cKontrahent = {};
    std::function<void(const Tekst&)> oNip = {};
    /// The field that `oNip` fills, when it fills one: after an insertion the focus goes on past it.
    const Kontrolka* poleNip = nullptr;
    PoleZwijane* oTypID = nullptr;
    PoleTekstowe* oIDUzupelniajacy = nullptr;
    PoleZwijane* oTypIDUzupelniajacy = nullptr;
    /// The fields that `zmienTyp` is to keep in step afterwards.
    std::optional<PolaIdentyfikatora> aID = {};
    /// Gets the NIP of the own firm, even an empty one.
    std::function<void(const Tekst&)> podmienNip = {};
    /// The button of the menu: Esc out of the menu or a picker goes on to the field after it.
    const Kontrolka* przycisk = nullptr;
};

/// What the three transfer editors share: the fields that each of them has, the kind switch, the store
/// with its print offer, and the insertion of a party's data.
class EdycjaPrzelewow : public OknoEdycji {
public:
    using OknoEdycji::OknoEdycji;

    void WypelnijPola() override;
    /// Copies the current record of the selected work area into the fields, all but its date.
    /// `dopasujPola` has to follow.
    virtual void wstawDane() = 0;
    /// Brings the fields that depend on others into line.
    virtual void dopasujPola() { zmianaRodzaju(); }
    /// A cash payment has no payer's account: the field is emptied and disabled, and gets its text back
    /// with the return to a transfer.
    void zmianaRodzaju();

    /// Opens the menu of the three insertions under the button.
    void popUp(Kontrolka& przycisk, const CeleWstawiania& cele);
    void WstawFirme(const CeleWstawiania& cele);
    // These two open a picker and return at once.
    void WstawKontrahenta(const CeleWstawiania& cele);
    void WstawWspolnika(const CeleWstawiania& cele);
    /// Shows the identifier of the chosen type, when the party inserted last has one of that type.
    void zmienTyp();

protected:
    struct Sprawdzenie {
        bool zawodzi;
        const PoleDanych* pole;
        Tekst komunikat;
    };
    enum class Odblokowanie { PrzedWydrukiem, PoWydruku };

    PoleDaty* data = nullptr;
    PoleZwijane* rodzaj = nullptr;
    PoleZlotowki* kwota = nullptr;
    PoleTekstowe* rachunekPlatnika = nullptr;
    PoleTekstowe* nazwaPlatnika = nullptr;
    /// The payer's account, kept while the kind is a cash payment.
    Tekst cKontoZleceniodawcy;
    /// Where the fields begin, right of their captions.
    double xPol = 230;

    /// From the current record.
    virtual std::shared_ptr<const StrukturaPrzelewu> dokument() const = 0;

    /// Without a work area the editor enters a new transfer into that table.
    void bezObszaruUzyj(std::string_view tabela);

    // Building: each of these adds a caption and its field in the row at `y`.
    template <class T, class... Argumenty>
    T* dodajPole(double y, const Tekst& opis, std::optional<int> pomoc, Argumenty&&... argumenty) {
        auto& napis = drawingarea().New<Napis>(Punkt{10, y}, opis);
        T& pole = drawingarea().New<T>(Punkt{xPol, y}, std::forward<Argumenty>(argumenty)...);
        napis.opisuje(pole);
        if (pomoc)
            pole.helpLink(*pomoc);
        return &pole;
    }
    PoleTekstowe* dodajWymaganyTekst(double y, const Tekst& opis, int pomoc, int dlugosc);
    /// Starts on the first entry.
    PoleZwijane* dodajListe(double y, const Tekst& opis, int pomoc, double szerokosc,
                            const std::vector<Tekst>& pozycje, Akcja poWyborze);
    PoleLiczby* dodajLiczbe(double y, const Tekst& opis, int pomoc, double szerokosc, int cyfr, int wartosc);
    void dodajDate(double y);
    /// Takes two rows.
    void dodajRodzajIKwote(double y, const Tekst& jednostka = {});
    void dodajPrzyciskWstawiania(Punkt pozycja, double wysokosc, const Tekst& napis, Ikona ikona, int pomoc,
                                 std::function<CeleWstawiania()> cele);

    // Accounts lose their trailing blanks on the way in and on the way out.
    static void ustawRachunek(PoleTekstowe& pole, const Tekst& rachunek);
    static Tekst rachunek(const PoleTekstowe& pole);
    static bool rachunekZmieniony(const PoleTekstowe& pole, Kolumna<Tekst> kolumna);
    static Tekst kod(const PoleZwijane& lista) { return lista.pobierzZawartosc().pierwszaLitera(); }
    void pokazRodzaj(const Tekst& kodRodzaju);

    // For the five fields above.
    void ustawKwote(Grosze wartosc) { kwota->ustawDana(wartosc); }
    void ustawNumerRachunkuZleceniodawcy(const Tekst& rachunek) {
        ustawRachunek(*rachunekPlatnika, rachunek);
    }
    void ustawNazweZleceniodawcy(const Tekst& nazwa) { nazwaPlatnika->ustawDana(nazwa); }
    void wstawWspolne();
    /// Leaves out the payer's name.
    bool wspolneZmienione() const;
    bool brakRachunkuPlatnika() const;

    /// Reports the first check that fails, on a field that the user can then mend.
    bool sprawdz(const std::vector<Sprawdzenie>& sprawdzenia);
    /// The given fields, then the shared ones.
    std::vector<WartoscPola> zWspolnymi(std::vector<WartoscPola> pola) const;
    /// Stores the fields in one update, and offers to print a new transfer.
    void zapiszPrzelew(Odblokowanie odblokowanie);

private:
    struct Identyfikator {
        Tekst typ;
        Tekst wartosc;
    };

    void zaproponujWydruk();
    // Both copy the current record of the selected work area.
    void wybierzKontrahenta(const CeleWstawiania& cele);
    void wybierzWspolnika(const CeleWstawiania& cele);
    void zapamietajIdentyfikatory(const CeleWstawiania& cele, std::vector<Identyfikator> identyfikatory);

    /// Those of the party inserted last.
    std::vector<Identyfikator> aTypIdent;
    PolaIdentyfikatora aID{};
};

} // namespace przelewy
