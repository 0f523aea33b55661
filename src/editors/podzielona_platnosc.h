#pragma once

#include "host/liczby.h"

namespace przelewy {

/// The parts of a split-payment title: "/VAT/23,00/IDC/1234563218/INV/FV 1/TXT/zaliczka".
struct DanePodzielonejPlatnosci {
    Grosze kwotaVAT;
    Tekst nip;
    Tekst numerFaktury;
    Tekst informacje;

    /// A title that lacks one of the first three markers comes back whole as `informacje`.
    static DanePodzielonejPlatnosci zTytulu(const Tekst& tytul);
    Tekst tytul() const;
    /// The title with the recipient's NIP replaced, built anew unless that would change its VAT amount or
    /// drop a marker that stands out of order; unchanged when it names no NIP.
    static Tekst zInnymNip(const Tekst& tytul, const Tekst& nip);

    friend bool operator==(const DanePodzielonejPlatnosci&, const DanePodzielonejPlatnosci&) = default;
};

} // namespace przelewy
