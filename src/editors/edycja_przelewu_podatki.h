#pragma once

#include "editors/edycja_przelewow.h"
#include "editors/okres_podatkowy.h"

namespace przelewy {

/// The editor of a transfer to a tax office. Without a work area it opens PRZELEWP itself.
class EdycjaPrzelewuPodatki : public EdycjaPrzelewow {
public:
    using EdycjaPrzelewow::EdycjaPrzelewow;

    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    void ZapiszZmiany() override;
    std::vector<WartoscPola> WartosciPol() const override;
    void wstawDane() override;
    void dopasujPola() override;
    /// Shows the numbers that the chosen period type has, each with its range.
    void zmianaTypuOkresu();

    // For a host that fills a new transfer in; nothing is stored until the user confirms it.

    using EdycjaPrzelewow::ustawKwote;
    using EdycjaPrzelewow::ustawNazweZleceniodawcy;
    using EdycjaPrzelewow::ustawNumerRachunkuZleceniodawcy;
    void ustawNazweOrganuPodatkowego(const Tekst& nazwa) { nazwaOrganu->ustawDana(nazwa); }
    /// A valid NIP also puts the payer's tax micro-account in as the office's account.
    void ustawNIP(const Tekst& nip);
    void ustawRegon(const Tekst& regon) { ustawIdentyfikator("R"_t, regon); }
    void ustawPesel(const Tekst& pesel) { ustawIdentyfikator("P"_t, pesel); }
    /// The month of a decade or a day stays as it is.
    void ustawOkres(int rokOkresu, const Tekst& litera, int numer);
    void ustawSymbol(const Tekst& symbolFormularza) { symbol->ustawDana(symbolFormularza.przyciety()); }

private:
    std::shared_ptr<const StrukturaPrzelewu> dokument() const override;
    void dodajPlatnika();
    void dodajOkres();
    // Each fills its list anew and selects the first entry.
    void przygotujTyp();
    void przygotujOkres();
    void ustawIdentyfikator(const Tekst& litera, const Tekst& wartosc);
    /// Without the numbers whose fields are hidden.
    OkresPodatkowy okres() const;
    bool okresZmieniony() const;

    PoleTekstowe* nazwaOrganu = nullptr;
    PoleTekstowe* rachunekOrganu = nullptr;
    PoleTekstowe* identyfikatorPlatnika = nullptr;
    PoleZwijane* typIdentyfikatora = nullptr;
    PoleLiczby* rok = nullptr;
    PoleZwijane* typOkresu = nullptr;
    PoleObrotowe* numerOkresu = nullptr;
    PoleObrotowe* miesiac = nullptr;
    PolePrzegladarki* symbol = nullptr;
    PoleTekstowe* zobowiazanie = nullptr;
    /// The entry of the period type for which the numbers were last arranged.
    std::optional<int> nTypOkresu;
};

} // namespace przelewy
