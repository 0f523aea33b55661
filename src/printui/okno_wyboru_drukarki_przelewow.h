#pragma once

#include "host/kontrolki.h"
#include "host/okna.h"
#include "host/pola.h"
#include "printui/ustawienia_wydruku.h"

#include <memory>

namespace przelewy {

/// Where the user picks the printer, the type of printout and its options. Each way out of the dialog
/// raises a close event; whoever waits for that reads `Anuluj` and `Wydruk`. `New` gives nothing, after
/// a notice, when no printer can be used.
class OknoWyboruDrukarkiPrzelewow : public OknoModalne {
public:
    explicit OknoWyboruDrukarkiPrzelewow(std::shared_ptr<const StrukturaPrzelewu> dokument);

    /// One for all dialogs, so the printer chosen in one is the printer of the next.
    static std::shared_ptr<UrzadzenieDrukujace> Drukarka;
    bool Anuluj = true;
    /// With its `Drukarka` and `lPodglad` set; null when there is nothing to print.
    std::shared_ptr<WydrukPrzelewow> Wydruk;

    enum class Cel { Drukarka, PDF, Podglad };

    bool zbuduj();
    /// Moves the printer object to the marked device.
    void konfigurujDrukarke();
    /// False, after a notice, when the printer refuses.
    bool ustawOrientacje(Orientacja orientacja = Orientacja::Pionowa);
    void ustawieniaDrukarki();
    void rozpocznijDrukowanie(Cel cel);
    /// A type without a calibration of its own takes over the shift that is shown.
    void wczytajKalibracje();

private:
    void pokazWTytule(const Tekst& urzadzenie);
    void dodajListeDrukarek(const std::vector<Tekst>& drukarki);
    void dodajPola();
    void dodajPrzyciski();
    void pokaz(const UstawieniaWydruku& ustawienia);
    UstawieniaWydruku wybraneUstawienia() const;
    void przygotujWydruk(Cel cel, const Tekst& plik);

    std::shared_ptr<const StrukturaPrzelewu> oPrzelew;
    const TypyWydruku& typyWydruku;
    XbpListBoxScalable* ListaDrukarek = nullptr;
    struct {
        PoleZwijane* typ;
        PoleZaznaczenia* kratki;
        PoleZaznaczenia* data;
        PoleZaznaczenia* szczegoly;
        PoleZwijane* czcionka;
        PoleZaznaczenia* wytluszczenie;
        PoleZlotowki* wPrawo;
        PoleZlotowki* wGore;
    } Pole{};
};

} // namespace przelewy
