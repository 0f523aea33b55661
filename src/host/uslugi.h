#pragma once

// The classes of the host that the module looks up by name, with `ClassObject`.

#include "host/okno_edycji.h"
#include "host/przegladarka.h"

#include <memory>

namespace przelewy {

/// The browser over KLIENT, which can add, edit and find contractors by itself.
class PrzegladarkaWyboruKontrahenta : public ProstaPrzegladarka {
public:
    PrzegladarkaWyboruKontrahenta(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);

    /// Whether a contractor is known by its ID instead of its record number.
    bool isSQL() const { return true; }
    void nowy();
    void edytuj();
    void wyszukaj();
};

/// An editor of a record that holds nothing but texts.
class EdycjaKartoteki : public OknoEdycji {
public:
    struct Rubryka {
        Kolumna<Tekst> kolumna;
        Tekst opis;
        int dlugosc;
        bool wymagana = false;
    };

    EdycjaKartoteki(Tekst tytul, std::optional<NumerObszaru> obszar, NumerRekordu rekord,
                    std::vector<Rubryka> rubryki);

    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    void ZapiszZmiany() override;
    std::vector<WartoscPola> WartosciPol() const override;

private:
    PoleTekstowe& pole(std::size_t indeks) const;

    std::vector<Rubryka> rubryki;
};

class EdycjaWspolnikow : public EdycjaKartoteki {
public:
    EdycjaWspolnikow(Tekst tytul, NumerObszaru obszar, NumerRekordu rekord);
};

/// Writes transfers of PRZELEW into a file for the bank.
class EksportPrzelewow {
public:
    EksportPrzelewow();
    ~EksportPrzelewow();

    /// Adds the current record of the selected work area.
    void dodajWiersz();
    /// Holds the whole conversation with the user.
    void eksport();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

class Mikrorachunek {
public:
    /// The 26 digits of a taxpayer's own tax account; empty when the NIP is not valid.
    Tekst generuj(const Tekst& nip) const;
};

class IBAN {
public:
    /// "PL", the check digits, and groups of four. Anything but 26 digits comes back as it is.
    Tekst format(const Tekst& rachunek) const;
};

} // namespace przelewy
