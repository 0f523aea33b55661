#pragma once

#include "editors/edycja_przelewow.h"
#include "editors/podzielona_platnosc.h"

namespace przelewy {

/// The editor of an ordinary transfer or cash payment. Without a work area it opens PRZELEW itself.
class EdycjaPrzelewu : public EdycjaPrzelewow {
public:
    using EdycjaPrzelewow::EdycjaPrzelewow;

    void TworzPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    void ZapiszZmiany() override;
    std::vector<WartoscPola> WartosciPol() const override;
    void wstawDane() override;
    /// Shows the chosen currency beside the amount.
    void zmianaWaluty() { kwota->setSymbol(waluta->pobierzDana()); }

    // For a host that fills a new transfer in; nothing is stored until the user confirms it.

    using EdycjaPrzelewow::ustawKwote;
    using EdycjaPrzelewow::ustawNazweZleceniodawcy;
    using EdycjaPrzelewow::ustawNumerRachunkuZleceniodawcy;
    /// The contractor of that short name, or without one the own firm. An unknown name changes nothing.
    void ustawOdbiorce(const std::optional<Tekst>& nazwaSkrocona = {});
    void ustawZleceniodawce(const std::optional<Tekst>& nazwaSkrocona = {});
    void ustawNazweOdbiorcy(const Tekst& nazwa) { nazwaOdbiorcy->ustawDana(nazwa); }
    void ustawNumerRachunkuOdbiorcy(const Tekst& rachunek) { ustawRachunek(*rachunekOdbiorcy, rachunek); }
    void ustawTytulem(const Tekst& tytul) { tytulem->ustawDana(tytul); }
    /// Only selects the entry; `zmianaRodzaju` does the rest.
    void ustawRodzaj(const Tekst& kodRodzaju) { pokazRodzaj(kodRodzaju); }
    /// The empty date changes nothing.
    void ustawDate(Dzien dzien);

    DanePodzielonejPlatnosci pobierzPodzielonaPlatnosc() const;
    void ustawPodzielonaPlatnosc(const DanePodzielonejPlatnosci& dane) { ustawTytulem(dane.tytul()); }
    /// Without an invoice number, what the title field holds serves as one.
    void ustawPodzielonaPlatnosc(Grosze kwotaVAT, const Tekst& nip,
                                 const std::optional<Tekst>& numerFaktury = {}, const Tekst& informacje = {});
    /// Opens the split-payment dialog and returns at once.
    void podzielonaPlatnosc();
    /// Replaces the NIP in a split-payment title that has one.
    void zmianaNIP(const Tekst& nip);
    /// Takes the NIP of a recipient inserted from the firm, a contractor or a partner, as a field would.
    void ustawDana(const Tekst& nip) { zmianaNIP(nip); }

private:
    std::shared_ptr<const StrukturaPrzelewu> dokument() const override;
    static void ustawStrone(const std::optional<Tekst>& nazwaSkrocona, PoleTekstowe& nazwa,
                            PoleTekstowe& konto);
    /// With a title made of the one in the field, which lacks all that that one lacks.
    void zamienTytul(const Tekst& nowy);

    PoleTekstowe* nazwaOdbiorcy = nullptr;
    PoleTekstowe* rachunekOdbiorcy = nullptr;
    PoleTekstowe* tytulem = nullptr;
    PoleWaluty* waluta = nullptr;
};

} // namespace przelewy
