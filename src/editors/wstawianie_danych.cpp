// The editors' insertion of the own firm, a contractor or a partner.

#include "editors/adres.h"
#include "editors/edycja_przelewow.h"
#include "editors/kody.h"
#include "editors/okna_wyboru.h"

namespace przelewy {

using namespace kolumna;

namespace {

/// The fields that an insertion has filled, and targets left out as null. Once it is done the focus goes on
/// past them, so that Enter goes on through the form rather than to the insertion's button, where it
/// would insert once more.
using Wypelnione = std::vector<const Kontrolka*>;

void wstawNIP(const CeleWstawiania& cele, const Tekst& nip, Wypelnione& wypelnione) {
    if (cele.oNip)
        cele.oNip(nip);
    if (cele.oTypID)
        cele.oTypID->ustawZawartosc(identyfikator::NIP);
    wypelnione.insert(wypelnione.end(), {cele.poleNip, cele.oTypID});
}

// The supplementary pair takes the REGON of the firm or the PESEL of a partner; a contractor's
// insertion leaves it alone.
void wstawUzupelniajacy(const CeleWstawiania& cele, const Tekst& typ, const Tekst& wartosc,
                        Wypelnione& wypelnione) {
    if (cele.oIDUzupelniajacy)
        cele.oIDUzupelniajacy->ustawDana(wartosc);
    if (cele.oTypIDUzupelniajacy)
        cele.oTypIDUzupelniajacy->ustawZawartosc(typ);
    wypelnione.insert(wypelnione.end(), {cele.oIDUzupelniajacy, cele.oTypIDUzupelniajacy});
}

Tekst przyciete(Kolumna<Tekst> kolumna) {
    return Odczytaj(kolumna).przyciety();
}

/// What Esc out of the menu or a picker leaves: the focus past the button, as after an insertion.
Akcja dalejPoAnulowaniu(const CeleWstawiania& cele) {
    // Copies only the button's pointer, so the action does not depend on `cele` still existing.
    // Without a button the focus is not moved.
    return [przycisk = cele.przycisk] {
        if (przycisk)
            PrzejdzZa({przycisk});
    };
}

} // namespace

void EdycjaPrzelewow::popUp(Kontrolka& przycisk, const CeleWstawiania& celeMenu) {
    CeleWstawiania cele = celeMenu;
    // Must come before anything copies `cele`: the cancel action and the three menu items take the
    // button from their own copies, and with a null one a cancelled picker would not move the
    // focus.
    cele.przycisk = &przycisk;
    XbpMenu menu(przycisk);
    menu.poAnulowaniu = dalejPoAnulowaniu(cele);
    menu.addItem("Wstaw dane ~firmy"_t, [this, cele] { WstawFirme(cele); });
    menu.addItem("Wstaw dane ~kontrahenta"_t, [this, cele] { WstawKontrahenta(cele); });
    menu.addItem("Wstaw dane ~wspólnika"_t, [this, cele] { WstawWspolnika(cele); });
    menu.popUp();
}

void EdycjaPrzelewow::WstawFirme(const CeleWstawiania& cele) {
    // Kept in a local until the method ends, because the reads below, the address included, need
    // the firm's record.
    const OtwartyZbior firma("FIRMA");
    const Tekst nip = Odczytaj(NIP);
    const Tekst regon = Odczytaj(REGON);

    Wypelnione wypelnione{cele.oNazwa};
    cele.oNazwa->ustawDana(NazwaWJednejLinii(Odczytaj(NAZWAPELNA)).przyciety() + " "_t +
                           Adres::zRekordu().tekst());
    // A disabled account field keeps its content and is not counted as filled.
    if (cele.oKonto->isEnabled()) {
        ustawRachunek(*cele.oKonto, Odczytaj(KONTO));
        wypelnione.push_back(cele.oKonto);
    }
    // A firm without a NIP leaves the identifier and its type as they were, whereas `podmienNip`
    // below is called even with an empty one.
    if (!nip.bezTresci())
        wstawNIP(cele, nip, wypelnione);
    if (cele.podmienNip)
        cele.podmienNip(nip);
    if (!regon.bezTresci())
        wstawUzupelniajacy(cele, identyfikator::REGON, regon, wypelnione);
    zapamietajIdentyfikatory(cele, {{identyfikator::NIP, nip}, {identyfikator::REGON, regon}});
    PrzejdzZa(wypelnione);
}

// Returns before a contractor is chosen, so the action holds its own copy of `cele`. The record's
// columns are read only in wybierzKontrahenta(), when the chosen record is current.
void EdycjaPrzelewow::WstawKontrahenta(const CeleWstawiania& cele) {
    OtworzWyborKontrahenta(
        *this, cele.cKontrahent, [this, cele] { wybierzKontrahenta(cele); }, dalejPoAnulowaniu(cele));
}

void EdycjaPrzelewow::WstawWspolnika(const CeleWstawiania& cele) {
    OtworzWyborWspolnika(
        *this, [this, cele] { wybierzWspolnika(cele); }, dalejPoAnulowaniu(cele));
}

// Puts in the number that belongs to the type now selected: after a partner's insertion, a change
// to PESEL writes the PESEL remembered then. A type missing from the list leaves the value alone.
void EdycjaPrzelewow::zmienTyp() {
    for (const auto& [typ, wartosc] : aTypIdent)
        if (typ == aID.typ->pobierzZawartosc())
            aID.wartosc->ustawDana(wartosc);
}

void EdycjaPrzelewow::wybierzKontrahenta(const CeleWstawiania& cele) {
    cele.oNazwa->ustawDana(NazwaWJednejLinii(Odczytaj(NAZWA_PEL)).przyciety() + " "_t + przyciete(KOD) +
                           " "_t + przyciete(MIASTO) + " "_t + przyciete(ADRES));
    ustawRachunek(*cele.oKonto, Odczytaj(KONTO));
    Wypelnione wypelnione{cele.oNazwa, cele.oKonto};
    // Runs for an empty NIP too, so `oTypID`, if given, is set to NIP whatever the record holds.
    wstawNIP(cele, przyciete(NIP), wypelnione);
    zapamietajIdentyfikatory(cele, {{identyfikator::NIP, Odczytaj(NIP)}});
    PrzejdzZa(wypelnione);
}

// Reads whichever record is current, so it has to run as the picker's action.
void EdycjaPrzelewow::wybierzWspolnika(const CeleWstawiania& cele) {
    cele.oNazwa->ustawDana(przyciete(NAZWISKO) + " "_t + przyciete(IMIE) + " "_t + Adres::zRekordu().tekst());
    ustawRachunek(*cele.oKonto, Odczytaj(KONTO));
    Wypelnione wypelnione{cele.oNazwa, cele.oKonto};
    wstawNIP(cele, przyciete(NIP), wypelnione);
    wstawUzupelniajacy(cele, identyfikator::PESEL, Odczytaj(PESEL), wypelnione);
    zapamietajIdentyfikatory(cele,
                             {{identyfikator::NIP, Odczytaj(NIP)}, {identyfikator::PESEL, Odczytaj(PESEL)}});
    PrzejdzZa(wypelnione);
}

void EdycjaPrzelewow::zapamietajIdentyfikatory(const CeleWstawiania& cele,
                                               std::vector<Identyfikator> identyfikatory) {
    // Targets without `aID` leave the earlier list and fields in place, and zmienTyp() goes on
    // serving those.
    if (!cele.aID)
        return;
    // The list is replaced, not extended, and changes together with the fields, so zmienTyp() does
    // not write one insertion's numbers into another's fields.
    aTypIdent = std::move(identyfikatory);
    aID = *cele.aID;
}

} // namespace przelewy
