#pragma once

#include "host/tekst.h"

namespace przelewy {

/// The address of a partner or of the firm itself.
struct Adres {
    Tekst ulica;
    Tekst nrDomu;
    Tekst nrLokalu;
    Tekst kod;
    Tekst miejscowosc;
    Tekst poczta;

    /// From the current record of WSPOLNIK or FIRMA.
    static Adres zRekordu();
    /// "Polna 3/7 30-001 Kraków"; in a place without streets, "Wólka 12 05-100 Nowa Wieś".
    Tekst tekst() const;
};

/// A "#" in a stored full name marks a line break; on a form it is a blank.
Tekst NazwaWJednejLinii(const Tekst& pelnaNazwa);

} // namespace przelewy
