#pragma once

#include "host/przegladarka.h"
#include "host/przyciski.h"

#include <optional>
#include <set>

namespace przelewy {

class RamkaPrzyciskow;

/// A register: a window with a browser over a row of buttons. It blocks no other window.
class Plan : public Okno {
public:
    ProstaPrzegladarka* Przegladarka = nullptr;
    RamkaPrzyciskow* Ramka = nullptr;
    NumerObszaru WorkSpace = 0;

    void show() override;

protected:
    /// False when the parent has been destroyed. The window's settings are kept under `identyfikator`.
    bool Init(Okno* rodzic, Wymiary rozmiar, const Tekst& tytul, int identyfikator);

private:
    Tekst kluczUstawien;
};

/// Lets the user mark rows of a register.
class PlanZaznaczanie {
public:
    explicit PlanZaznaczanie(Plan& plan) : plan(plan) {}

    /// Marks the current row, or takes its mark off.
    void Zaznacz();
    /// Runs the action with each marked record current in turn, oldest first. A filter hides no mark.
    void dlaZaznaczonych(const Akcja& akcja) const;

private:
    Plan& plan;
    std::set<NumerRekordu> zaznaczone;
};

/// The buttons along the bottom of a window.
class RamkaPrzyciskow : public Kontrolka {
public:
    struct AkcjeDlaZaznaczonych {
        Akcja poczatek;
        Akcja wiersz;
        Akcja koniec;
    };

    explicit RamkaPrzyciskow(Kontrolka& rodzic);

    Przycisk& dodaj(const Tekst& napis, Ikona ikona, std::optional<int> pomoc, Akcja akcja);
    Przycisk& dodajDlaZaznaczonych(const Tekst& napis, Ikona ikona, const PlanZaznaczanie& zaznaczenia,
                                   AkcjeDlaZaznaczonych akcje);
    /// Without a count all the buttons stand in one row.
    void rozmiesc(std::optional<int> wRzedzie = {});

private:
    std::vector<Przycisk*> przyciski;
};

} // namespace przelewy
