#pragma once

#include "host/okna.h"
#include "host/pola.h"
#include "host/zbiory.h"

#include <optional>
#include <string_view>
#include <vector>

namespace przelewy {

/// The window that edits one record. It owns "OK" and "Anuluj" and drives a subclass through five hooks,
/// before each of which it makes the edited record current again, and asks it for `WartosciPol`.
class OknoEdycji : public OknoModalne {
public:
    /// Record 0 is a new one. Without a work area `TworzPola` has to name a table in `WewnetrznyZbior`.
    explicit OknoEdycji(Tekst tytul, std::optional<NumerObszaru> obszar = {}, NumerRekordu rekord = 0,
                        ProstaPrzegladarka* przegladarka = nullptr);
    ~OknoEdycji() override;

    /// The second step of `New`: builds, fills and shows the window.
    bool zbuduj();
    bool moznaZamknac() override;
    /// Says that the fields of a new record have just been filled from the current record of the selected
    /// work area: a text of which only the beginning was read is copied from there whole, unless the
    /// window changes what it gives that column.
    void zapamietajZrodlo();

    /// Creates the controls, and sets `Pole` and `Rozmiar`.
    virtual void TworzPola() = 0;
    virtual void WypelnijPola() = 0;
    /// Whether the fields differ from the record. It is not asked about a new record.
    virtual bool SaZmiany() = 0;
    /// Reports the first field at fault through `NieprawidlowePole`.
    virtual bool PolaWypelnione() = 0;
    /// Stores the fields into the current record, a blank one for a new record, while `Rekord` still
    /// reads 0, through `zapiszPola`. When it throws before it has stored, the window says why and stays
    /// open.
    virtual void ZapiszZmiany() = 0;
    /// What the fields give each column of the table that the window writes.
    virtual std::vector<WartoscPola> WartosciPol() const = 0;

protected:
    std::optional<NumerObszaru> WorkSpace;
    NumerRekordu Rekord;
    /// A table for the window to open and to close by itself.
    std::string_view WewnetrznyZbior;
    /// Records may share their key. No table of this host asks otherwise.
    bool KluczPowtarzalny = false;
    /// Field n is `Pole[n - 1]`.
    std::vector<PoleDanych*> Pole;
    /// With the title bar.
    Wymiary Rozmiar;

    void NieprawidlowePole(const Tekst& komunikat, int numerPola);
    void wybierzObszar() const;
    /// Stores `WartosciPol` into the current record of the selected work area, which the caller has
    /// locked. A text of which only the beginning was read stays as it is stored, or is copied whole from
    /// the record that `zapamietajZrodlo` names, unless the window has changed what it gives that column.
    void zapiszPola();
    /// Whether the fields give that column what they gave it when they were filled with the beginning of a
    /// longer text: a value made of it lacks the rest.
    bool poczatekTekstu(const WartoscPola& wartosc) const;

private:
    void dodajPrzyciski();
    /// Of the current record of the selected work area.
    void zapamietajPoczatki();
    void wrocDoRekordu() const;
    std::vector<Tekst> stanPol() const;
    bool saNiezapisaneDane();
    void zatwierdz();
    bool moznaZastapic();
    bool zapisz();

    Tekst tytul;
    ProstaPrzegladarka* przegladarka;
    std::vector<Tekst> stanPoczatkowy;
    /// The edited record as it was read when the fields were filled.
    std::vector<Wartosc> wczytanyRekord;
    /// The values that the fields gave then to the columns whose texts were read only as beginnings.
    std::vector<WartoscPola> wartosciPoczatkow;
    /// Those beginnings as they were read, and the record that a new one copies them from.
    TekstyZRekordu zrodlo;
    bool zapisuje = false;
};

} // namespace przelewy
