#pragma once

#include "layouts/formularz_zus.h"

namespace przelewy {

/// Copies 3 and 1 of the ZUS form on one sheet of plain paper.
class WydrukPrzelewuZUS : public FormularzZUS {
public:
    using FormularzZUS::FormularzZUS;

    void drukujZawartosc(int /*NumerStrony*/) override { dwaBlankiety(3, 1); }
    void przelew(double x, double y, std::optional<int> NumerKopii) override;

protected:
    int IloscStronWydruku() const override { return 1; }

private:
    void pasyZUS();
    void zamalowaneKratki();
    void krawedzieKratek();
    void wierszePlatnika();
    void opisy();
    void legendy();
    void odbiorca();

    void goraIDol(int wiersz, int kolumna);
    /// The boxes named in `zamalowane` get a left edge only.
    void krawedzie(int wiersz, Zakres kolumny, const std::vector<int>& zamalowane = {});
    void znacznik(int wiersz, int kolumna);
    void grupyCyfr();
};

} // namespace przelewy
