#pragma once

// The pickers of contractors and partners. Each opens on the record chosen last, in whichever editor,
// and returns at once. On "Wybierz" it runs its action with the chosen record current, and closes; closed
// in any other way (Esc, "Anuluj", its close box), it runs `poAnulowaniu` once it has gone.

#include "host/okna.h"
#include "host/zbiory.h"

namespace przelewy {

void OtworzWyborKontrahenta(Okno& edytor, const Tekst& tytul, Akcja poWyborze, Akcja poAnulowaniu = {});
void OtworzWyborWspolnika(Okno& edytor, Akcja poWyborze, Akcja poAnulowaniu = {});

/// Remembers a record of the selected work area: a contractor served by SQL by its ID, any other by its
/// record number.
class OstatniWybor {
public:
    void zapamietaj(bool wedlugID);
    void przywroc(bool wedlugID) const;

private:
    std::int64_t klucz = 1;
};

} // namespace przelewy
