#include "printui/typy_wydruku.h"

#include "documents/przelew.h"
#include "documents/przelew_podatki.h"
#include "documents/przelew_zus.h"
#include "layouts/uklady.h"

namespace przelewy {
namespace {

template <class Uklad>
std::shared_ptr<WydrukPrzelewow> nowy(std::shared_ptr<const StrukturaPrzelewu> dokument, OpcjeWydruku opcje) {
    return std::make_shared<Uklad>(std::move(dokument), std::move(opcje));
}

} // namespace

#define UKLAD(Klasa) #Klasa, nowy < Klasa>

const TypyWydruku& TypyWydruku::dla(const StrukturaPrzelewu& dokument) {
    static const TypyWydruku zwykle{
        "TypPrzelewu"_t,
        {{"Wydruk 4 przelewów na 2 stronach"_t, UKLAD(WydrukPrzelewu)},
         {"Wydruk 2 przelewów na 1 stronie"_t, UKLAD(WydrukPrzelewu2b)},
         {"Wydruk 2 przelewów oraz 2 potwierdzeń na 1 stronie"_t, UKLAD(WydrukPrzelewu2)},
         {"Nadruk 4 przelewów na 1 stronie"_t, UKLAD(NadrukPrzelewu4), Orientacja::Pozioma},
         {"Nadruk 4 przelewów na 2 stronach"_t, UKLAD(NadrukPrzelewu2)},
         {"Nadruk 2 przelewów na 1 stronie"_t, UKLAD(NadrukPrzelewu2b)}}};
    static const TypyWydruku podatkowe{
        "TypPrzelewuDoUrzeduSkarbowego"_t,
        {{"Wydruk 4 przelewów do urzędu skarbowego na 2 stronach"_t, UKLAD(WydrukPrzelewuPodatki4)},
         {"Wydruk 2 przelewów do urzędu skarbowego na 1 stronie"_t, UKLAD(WydrukPrzelewuPodatki2)},
         {"Nadruk 4 przelewów do urzędu skarbowego na 1 stronie"_t, UKLAD(NadrukPrzelewuPodatki4),
          Orientacja::Pozioma},
         {"Nadruk 4 przelewów do urzędu skarbowego na 2 stronach"_t, UKLAD(NadrukPrzelewuPodatki2)},
         {"Nadruk 2 przelewów do urzędu skarbowego na 1 stronie"_t, UKLAD(NadrukPrzelewuPodatki2b)}}};
    static const TypyWydruku doZUS{"TypPrzelewuDoZUS"_t,
                                   {{"Wydruk 2 przelewów do ZUS na 1 stronie"_t, UKLAD(WydrukPrzelewuZUS)},
                                    {"Nadruk 2 przelewów do ZUS na 1 stronie"_t, UKLAD(NadrukPrzelewuZUS2)}}};
    static const TypyWydruku zadne;

    if (dynamic_cast<const Przelew*>(&dokument))
        return zwykle;
    if (dynamic_cast<const PrzelewPodatki*>(&dokument))
        return podatkowe;
    if (dynamic_cast<const PrzelewZUS*>(&dokument))
        return doZUS;
    return zadne;
}

} // namespace przelewy
