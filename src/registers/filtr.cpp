#include "registers/filtr.h"

#include "documents/rachunki.h"
#include "editors/kody.h"
#include "host/blad.h"
#include "host/przeciazenia.h"

namespace przelewy {
namespace {

struct Klauzula {
    Warunek warunek;
    Tekst tekst;
};

template <class T>
Tekst pole(Kolumna<T> kolumna) {
    return "FIELD->"_t + Tekst::zUtf8Zastepczo(kolumna.nazwa);
}

Tekst literal(const Tekst& tekst) {
    return "\""_t + BezpiecznyString(tekst) + "\""_t;
}

Klauzula klauzulaTekstu(Kolumna<Tekst> kolumna, const Tekst& szukany) {
    return {warunek::Zawiera{kolumna, szukany}, literal(szukany) + "$"_t + pole(kolumna)};
}

Klauzula klauzulaRodzaju(int pozycja) {
    const Tekst kod = pozycja == pozycjaWplaty ? "W"_t : "P"_t;
    return {warunek::Porownanie{{kolumna::RODZAJ, kod}}, pole(kolumna::RODZAJ) + "=="_t + literal(kod)};
}

Klauzula klauzulaNaleznosci(int typ) {
    const std::int64_t dawny = przesuniecieDawnychTypowZUS + typ;
    const Tekst rowny = pole(kolumna::NRZUS) + "=="_t;
    return {warunek::JednaZLiczb{kolumna::NRZUS, {dawny, typ}},
            rowny + StrTrim(dawny) + ".OR."_t + rowny + StrTrim(typ)};
}

Klauzula klauzulaKwoty(const Tekst& znak, Grosze kwota) {
    for (const auto& [zapis, relacja] : ZnakiPorownania())
        if (zapis == znak)
            return {warunek::Porownanie{{kolumna::KWOTA, kwota}, relacja},
                    pole(kolumna::KWOTA) + znak + StrTrim(kwota)};
    throw Blad("Nieznany znak porównania: " + znak.utf8());
}

Klauzula klauzula(const WierszFiltra& wiersz, const WartoscFiltra& wartosc, const Tekst& znak) {
    return std::visit(
        Przeciazenia{[&](const WierszFiltra::Zawartosc& tekst) {
                         return klauzulaTekstu(tekst.kolumna, std::get<Tekst>(wartosc).przyciety());
                     },
                     [&](WierszFiltra::Rodzaj) { return klauzulaRodzaju(std::get<int>(wartosc)); },
                     [&](WierszFiltra::TypNaleznosci) { return klauzulaNaleznosci(std::get<int>(wartosc)); },
                     [&](WierszFiltra::Kwota) { return klauzulaKwoty(znak, std::get<Grosze>(wartosc)); }},
        wiersz.badane);
}

} // namespace

StanFiltra StanFiltra::domyslny(const std::vector<WierszFiltra>& wiersze) {
    const Przeciazenia poczatkowa{[](const WierszFiltra::Zawartosc&) -> WartoscFiltra { return Tekst{}; },
                                  [](WierszFiltra::Kwota) -> WartoscFiltra { return Grosze{}; },
                                  [](auto /*lista*/) -> WartoscFiltra { return 1; }};
    StanFiltra stan;
    for (const WierszFiltra& wiersz : wiersze) {
        stan.Filtr.push_back(std::visit(poczatkowa, wiersz.badane));
        stan.Zaznacznik.push_back(false);
    }
    return stan;
}

const std::vector<std::pair<Tekst, warunek::Relacja>>& ZnakiPorownania() {
    using enum warunek::Relacja;
    static const std::vector<std::pair<Tekst, warunek::Relacja>> znaki{{">"_t, Wieksze},
                                                                       {">="_t, WiekszeLubRowne},
                                                                       {"="_t, Rowne},
                                                                       {"<="_t, MniejszeLubRowne},
                                                                       {"<"_t, Mniejsze}};
    return znaki;
}

WyrazenieFiltra ZbudujFiltr(const std::vector<WierszFiltra>& wiersze, const StanFiltra& stan) {
    WyrazenieFiltra wyrazenie{{}, "(.T.)"_t};
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        if (!stan.Zaznacznik.at(i))
            continue;
        auto [warunek, tekst] = klauzula(wiersze[i], stan.Filtr.at(i), stan.Znak);
        wyrazenie.warunki.push_back(std::move(warunek));
        wyrazenie.tekst += ".AND.("_t + tekst + ")"_t;
    }
    return wyrazenie;
}

} // namespace przelewy
