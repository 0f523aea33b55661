#pragma once

#include "engine/wydruk_przelewow.h"

#include <memory>
#include <string_view>
#include <vector>

namespace przelewy {

struct TypWydruku {
    /// What the user sees, and also the type's name in the settings.
    Tekst opis;
    std::string_view nazwaKlasy;
    std::shared_ptr<WydrukPrzelewow> (*New)(std::shared_ptr<const StrukturaPrzelewu>, OpcjeWydruku);
    Orientacja orientacja = Orientacja::Pionowa;
};

struct TypyWydruku {
    /// The setting that holds the type last used for this kind of document.
    Tekst kluczUstawien;
    std::vector<TypWydruku> typy;

    /// None, and no key, for a document that is not from one of the three tables.
    static const TypyWydruku& dla(const StrukturaPrzelewu& dokument);
};

} // namespace przelewy
