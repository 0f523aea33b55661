/*
 * Folds the bound target's offset and scale into the calibration and scale of the options, so that
 * turning form coordinates into page points needs no further question to the target. Font sizes
 * are scaled here before the base class makes the font. The sheet slots hand `przelew` top-left
 * corners in page units, without a copy number.
 */
#include "engine/wydruk_przelewow.h"

#include <algorithm>

namespace przelewy {
namespace {

constexpr double jednostekWMilimetrze = 10;

} // namespace

WydrukPrzelewow::WydrukPrzelewow(std::shared_ptr<const StrukturaPrzelewu> dokument, OpcjeWydruku opcje)
    : OpcjeWydruku(std::move(opcje)), Przelew(std::move(dokument)) {}

void WydrukPrzelewow::KorzystajZPodgladu(PortPodgladu* port) {
    // The former target is asked again here, so it must still exist and answer as it did when it
    // was bound, or a remainder stays in the options. An offset of 25 units counts as 2.5 mm.
    if (Podglad) {
        aKalibracja.wPrawo -= Podglad->getOffset().x / jednostekWMilimetrze;
        aKalibracja.wGore -= Podglad->getOffset().y / jednostekWMilimetrze;
        aSkala.pozioma /= Podglad->getScale().pozioma;
        aSkala.pionowa /= Podglad->getScale().pionowa;
    }
    WydrukPrzelewowX::KorzystajZPodgladu(port);
    if (Podglad) {
        aKalibracja.wPrawo += Podglad->getOffset().x / jednostekWMilimetrze;
        aKalibracja.wGore += Podglad->getOffset().y / jednostekWMilimetrze;
        aSkala.pozioma *= Podglad->getScale().pozioma;
        aSkala.pionowa *= Podglad->getScale().pionowa;
    }
}

Punkt WydrukPrzelewow::punkt(PunktFormularza miejsce, double x, double y) const {
    // `h` is negative to the right, hence the minus: at scale 1, with x = 100, h = -50 and 2 mm of
    // calibration, the result is 150 + 20 = 170.
    return {(x - miejsce.h) * aSkala.pozioma + jednostekWMilimetrze * aKalibracja.wPrawo,
            (y + miejsce.v) * aSkala.pionowa + jednostekWMilimetrze * aKalibracja.wGore};
}

double WydrukPrzelewow::zasiegArkusza() const {
    const auto [szerokosc, wysokosc] = wielkoscStrony();
    return 2 * std::max(szerokosc, wysokosc);
}

void WydrukPrzelewow::Czcionka(const Tekst& rodzina, RozmiarCzcionki rozmiar, bool pogrubiona, bool pochyla) {
    // A size in points is a single number, so the horizontal scale alone applies to it.
    if (auto* wymiary = std::get_if<Wymiary>(&rozmiar))
        *wymiary = {wymiary->szerokosc * aSkala.pozioma, wymiary->wysokosc * aSkala.pionowa};
    else
        std::get<double>(rozmiar) *= aSkala.pozioma;
    WydrukPrzelewowX::Czcionka(rodzina, rozmiar, pogrubiona, pochyla);
}

void WydrukPrzelewow::nadruk2() {
    constexpr double podstawa = -5700.0 / 43;
    const double x = wielkoscStrony().szerokosc - 1371.25;
    przelew(x, podstawa + 2185, {});
    przelew(x, podstawa + 1120, {});
}

void WydrukPrzelewow::nadruk4() {
    // On a page of 2970 by 2100 the corners lie at x = 41.25 and 1581.25, y = 2127.5 and 1022.5.
    const auto [szerokosc, wysokosc] = wielkoscStrony();
    for (const double x : {41.25, szerokosc / 2 + 96.25})
        for (const double y : {wysokosc + 27.5, wysokosc / 2 - 27.5})
            przelew(x, y, {});
}

} // namespace przelewy
