#pragma once

#include "engine/wydruk_przelewow_x.h"
#include "host/okna.h"
#include "printui/podglad_przelewow.h"

namespace przelewy {

/// Holds the preview of a layout, and prints it. `New` records the pages and leaves the window unshown.
class OknoPodgladuWydrukuPrzelewow : public OknoModalne {
public:
    /// The layout has to have its `Drukarka`.
    explicit OknoPodgladuWydrukuPrzelewow(std::shared_ptr<WydrukPrzelewowX> wydruk)
        : Wydruk(std::move(wydruk)) {}
    ~OknoPodgladuWydrukuPrzelewow() override;

    bool zbuduj();
    void drukuj() { Podglad->print(); }

    PodgladPrzelewow* Podglad = nullptr;
    przelewy::Ramka* Ramka = nullptr;

private:
    Wymiary rozmiarStrony() const;
    void dodajPrzyciski();

    std::shared_ptr<WydrukPrzelewowX> Wydruk;
};

} // namespace przelewy
