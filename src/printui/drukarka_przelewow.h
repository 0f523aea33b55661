#pragma once

#include "host/drukarki.h"

#include <memory>
#include <vector>

namespace przelewy {

/// The printer of the plain mode.
class DrukarkaPrzelewow : public XbpPrinter {};

/// The installed printers, as the host's printer mode offers them.
class ZrodloDrukarek {
public:
    /// Asks the host for its mode.
    ZrodloDrukarek();
    virtual ~ZrodloDrukarek() = default;

    const bool trybRozszerzony;

    virtual std::vector<Tekst> lista() const;
    /// Throws `Blad` when the default printer cannot be opened.
    virtual Tekst domyslna() const;
    /// An object of the mode's class, not opened yet.
    virtual std::shared_ptr<UrzadzenieDrukujace> nowa() const;
};

/// After a failure the object has no device, which is all that is said of it.
void OtworzDrukarke(UrzadzenieDrukujace& drukarka, const Tekst& urzadzenie);

/// Makes `drukarka` an open printer of the right mode: on the device it had, else the default one, else
/// the first that opens. Gives the names of all printers, or none after telling the user why.
std::vector<Tekst> PrzygotujDrukarke(std::shared_ptr<UrzadzenieDrukujace>& drukarka,
                                     const ZrodloDrukarek& zrodlo);

} // namespace przelewy
