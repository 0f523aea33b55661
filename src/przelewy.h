#pragma once

// The module as a host sees it: one exported function for each class, which gives its class object.
//
//     PLANPRZELEWOW()->New(&oknoGlowne);

#include "documents/przelew.h"
#include "documents/przelew_podatki.h"
#include "documents/przelew_zus.h"
#include "editors/edycja_przelewu.h"
#include "editors/edycja_przelewu_podatki.h"
#include "editors/edycja_przelewu_zus.h"
#include "host/klasa.h"
#include "layouts/uklady.h"
#include "layouts/wydruk_przelewu_port_do_drukarki.h"
#include "printui/drukarka_przelewow.h"
#include "printui/okno_drukowania_przelewow.h"
#include "printui/okno_podgladu_wydruku_przelewow.h"
#include "printui/okno_wyboru_drukarki_przelewow.h"
#include "registers/plan_przelewow.h"
#include "registers/plan_przelewow_podatki.h"
#include "registers/plan_przelewow_zus.h"

/// The function, the class, and its superclasses.
#define PRZELEWY_KLASY_MODULU(X)                                                                             \
    X(STRUKTURAPRZELEWU, StrukturaPrzelewu)                                                                  \
    X(PRZELEW, Przelew, StrukturaPrzelewu)                                                                   \
    X(PRZELEWPODATKI, PrzelewPodatki, StrukturaPrzelewu)                                                     \
    X(PRZELEWZUS, PrzelewZUS, StrukturaPrzelewu)                                                             \
    X(PRZELEWDOWOLNEDANE, PrzelewDowolneDane, StrukturaPrzelewu)                                             \
    X(WYDRUKPRZELEWOWX, WydrukPrzelewowX)                                                                    \
    X(WYDRUKPRZELEWOW, WydrukPrzelewow, WydrukPrzelewowX)                                                    \
    X(WYDRUKPRZELEWU, WydrukPrzelewu, WydrukPrzelewow)                                                       \
    X(WYDRUKPRZELEWU2, WydrukPrzelewu2, WydrukPrzelewow)                                                     \
    X(WYDRUKPRZELEWU2B, WydrukPrzelewu2b, WydrukPrzelewu)                                                    \
    X(WYDRUKPRZELEWUPODATKI, WydrukPrzelewuPodatki, WydrukPrzelewow)                                         \
    X(WYDRUKPRZELEWUPODATKI2, WydrukPrzelewuPodatki2, WydrukPrzelewuPodatki)                                 \
    X(WYDRUKPRZELEWUPODATKI4, WydrukPrzelewuPodatki4, WydrukPrzelewuPodatki)                                 \
    X(WYDRUKPRZELEWUZUS, WydrukPrzelewuZUS, WydrukPrzelewow)                                                 \
    X(NADRUKPRZELEWU2, NadrukPrzelewu2, WydrukPrzelewow)                                                     \
    X(NADRUKPRZELEWU2B, NadrukPrzelewu2b, WydrukPrzelewow)                                                   \
    X(NADRUKPRZELEWU4, NadrukPrzelewu4, WydrukPrzelewow)                                                     \
    X(NADRUKPRZELEWUPODATKI, NadrukPrzelewuPodatki, WydrukPrzelewow)                                         \
    X(NADRUKPRZELEWUPODATKI2, NadrukPrzelewuPodatki2, NadrukPrzelewuPodatki)                                 \
    X(NADRUKPRZELEWUPODATKI2B, NadrukPrzelewuPodatki2b, NadrukPrzelewuPodatki)                               \
    X(NADRUKPRZELEWUPODATKI4, NadrukPrzelewuPodatki4, NadrukPrzelewuPodatki)                                 \
    X(NADRUKPRZELEWUZUS2, NadrukPrzelewuZUS2, WydrukPrzelewow)                                               \
    X(WYDRUKPRZELEWUPORTDODRUKARKI, WydrukPrzelewuPortDoDrukarki)                                            \
    X(OKNODRUKOWANIAPRZELEWOW, OknoDrukowaniaPrzelewow)                                                      \
    X(OKNOWYBORUDRUKARKIPRZELEWOW, OknoWyboruDrukarkiPrzelewow, OknoModalne)                                 \
    X(OKNOPODGLADUWYDRUKUPRZELEWOW, OknoPodgladuWydrukuPrzelewow, OknoModalne)                               \
    X(PODGLADPRZELEWOW, PodgladPrzelewow, XbpStaticScalable)                                                 \
    X(PODGLADPORTDODRUKARKIPRZELEWOW, PodgladPortDoDrukarkiPrzelewow)                                        \
    X(DRUKARKAPRZELEWOW, DrukarkaPrzelewow, XbpPrinter)                                                      \
    X(EDYCJAPRZELEWOW, EdycjaPrzelewow, OknoEdycji)                                                          \
    X(EDYCJAPRZELEWU, EdycjaPrzelewu, EdycjaPrzelewow)                                                       \
    X(EDYCJAPRZELEWUPODATKI, EdycjaPrzelewuPodatki, EdycjaPrzelewow)                                         \
    X(EDYCJAPRZELEWUZUS, EdycjaPrzelewuZUS, EdycjaPrzelewow)                                                 \
    X(PLANPRZELEWOW, PlanPrzelewow, Plan, PlanZaznaczanie)                                                   \
    X(PLANPRZELEWOWPODATKI, PlanPrzelewowPodatki, Plan)                                                      \
    X(PLANPRZELEWOWZUS, PlanPrzelewowZUS, Plan)

namespace przelewy {

#define PRZELEWY_DEKLARACJA(FUNKCJA, Typ, ...) extern "C" const Klasa<Typ>* FUNKCJA();
PRZELEWY_KLASY_MODULU(PRZELEWY_DEKLARACJA)
#undef PRZELEWY_DEKLARACJA

} // namespace przelewy
