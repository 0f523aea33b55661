#include "engine/siatka_kratek.h"
#include "engine/wydruk_przelewow.h"
#include "host/wartosci.h"

#include <algorithm>
#include <array>

namespace przelewy {

/// One run over the commands of one form.
class WydrukPrzelewow::Interpreter {
public:
    Interpreter(WydrukPrzelewow& wydruk, Punkt PoczatekFormularza)
        : wydruk(wydruk), skala(wydruk.aSkala), PoczatekFormularza(PoczatekFormularza) {}

    void operator()(const polecenie::GraBitmap& obraz) {
        const XbpBitmap bitmapa(obraz.id);
        const auto [x, y] = naStronie(obraz.lewyDolnyRog);
        const auto [szerokosc, wysokosc] = bitmapa.wymiary();
        wyjscie().Image({x, y, x + szerokosc * skala.pozioma, y + wysokosc * skala.pionowa}, bitmapa);
    }

    void operator()(const polecenie::SetColor& kolory) {
        wyjscie().GraSetColor(kolory.pierwszyPlan, kolory.tlo);
    }

    void operator()(const polecenie::GraBox& ramka) {
        wyjscie().GraBox(naStronie(ramka.rog), naStronie(ramka.przeciwleglyRog), ramka.wypelnienie);
    }

    void operator()(const polecenie::GraArc& okrag) {
        wyjscie().GraArc(naStronie(okrag.srodek), okrag.promien * skala.pozioma);
    }

    void operator()(const polecenie::GraLine& odcinek) {
        wyjscie().GraLine(naStronie(odcinek.poczatek), naStronie(odcinek.koniec));
    }

    void operator()(const polecenie::GraStringBreak& akapit) {
        const double odstep = akapit.odstep != 0 ? akapit.odstep : SiatkaKratek::skokWierszy;
        const int najwiecejLinii = akapit.najwiecejLinii != 0 ? akapit.najwiecejLinii : 2;
        PunktFormularza poczatek = akapit.poczatek;
        Tekst reszta = widoczne(akapit.tekst, najwiecejLinii * akapit.szerokosc * skala.pozioma);
        for (int linii = 0; linii < najwiecejLinii && !reszta.empty(); ++linii) {
            const std::size_t znakow = ileSieMiesci(reszta, akapit.szerokosc);
            wyjscie().GraStringAt(naStronie(poczatek), reszta.fragment(0, znakow));
            reszta = reszta.fragment(znakow);
            poczatek.v -= odstep;
        }
    }

    void operator()(const polecenie::GraStringAt& napis) {
        if (napis.szerokosc)
            wZwezonej(napis.poczatek, napis.tekst, *napis.szerokosc);
        else
            wyjscie().GraStringAt(naStronie(napis.poczatek), widoczne(napis.tekst, wydruk.zasiegArkusza()));
    }

    void operator()(const polecenie::RozstawZnaki& napis) {
        const Tekst& tekst = napis.tekst;
        if (tekst.empty())
            return;
        const double udzial = napis.szerokosc / static_cast<double>(tekst.size());
        // Shares narrower than the narrowest font would only pile the characters up, one drawing each.
        if (udzial < najwezsza) {
            wZwezonej(napis.poczatek, tekst, napis.szerokosc);
            return;
        }
        zwezZnakDo(udzial, SzerokosciZnakow(wyjscie(), tekst).najszerszy());
        const SzerokosciZnakow szerokosci(wyjscie(), tekst); // In the font that is now in force.
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            const Tekst znak = tekst.fragment(i, 1);
            const double srodekUdzialu = napis.poczatek.h - udzial * (static_cast<double>(i) + 0.5);
            const double polowaZnaku = szerokosci.znaku(znak) / skala.pozioma / 2;
            wyjscie().GraStringAt(naStronie({napis.poczatek.v, srodekUdzialu + polowaZnaku}), znak);
        }
    }

    void operator()(const polecenie::Font& czcionka) {
        constexpr Wymiary zamiastPunktow{15, 30};
        const auto* wymiary = std::get_if<Wymiary>(&czcionka.rozmiar);
        ostatnia = {czcionka.rodzina, wymiary ? *wymiary : zamiastPunktow};
        wydruk.Czcionka(czcionka.rodzina, czcionkiDrukarki() ? ostatnia.wymiary : czcionka.rozmiar,
                        czcionka.pogrubiona, czcionka.pochyla);
    }

private:
    /// Unscaled.
    struct WybranaCzcionka {
        Tekst rodzina;
        Wymiary wymiary;
    };

    /// The steps of narrowing a font, and the narrowest that it gets.
    static constexpr double krok = 0.5;
    static constexpr double najwezsza = 1;

    /// Of the characters of one text in the font in force, in page units; each character is measured once.
    class SzerokosciZnakow {
    public:
        SzerokosciZnakow(const Powierzchnia& wyjscie, const Tekst& tekst) {
            for (const char bajt : tekst.bajty()) {
                std::optional<double>& szerokosc = szerokosci[static_cast<unsigned char>(bajt)];
                if (!szerokosc)
                    szerokosc =
                        wyjscie.GraQueryTextBox(Tekst::zBajtow(std::string(1, bajt))).wymiary().szerokosc;
            }
        }

        double znaku(const Tekst& znak) const {
            return szerokosci[static_cast<unsigned char>(znak.bajty().front())].value();
        }

        Tekst najszerszy() const {
            const auto najszerszy = std::ranges::max_element(szerokosci);
            return Tekst::zBajtow(std::string(1, static_cast<char>(najszerszy - szerokosci.begin())));
        }

    private:
        std::array<std::optional<double>, 256> szerokosci{};
    };

    Powierzchnia& wyjscie() const { return wydruk.wyjscie(); }

    /// A text fitted to `szerokosc` by narrowing its font. Narrowed, more letters fit: what is cut off first
    /// lies beyond the width even at the narrowest font, so the rest fits at just the steps at which the
    /// whole text would. Of a text that is wider still at the narrowest font, only as much is drawn as
    /// fits, for its field ends there.
    void wZwezonej(PunktFormularza poczatek, const Tekst& caly, double szerokosc) {
        const double zwezenie = std::max(1.0, biezacaCzcionka().wymiary.szerokosc / najwezsza);
        Tekst tekst = widoczne(caly, szerokosc * skala.pozioma * zwezenie);
        zwezDo(szerokosc, tekst);
        if (!miesciSie(tekst, szerokosc))
            tekst = tekst.fragment(0, ileSieMiesci(tekst, szerokosc));
        wyjscie().GraStringAt(naStronie(poczatek), tekst);
    }

    Punkt naStronie(PunktFormularza miejsce) const {
        return wydruk.punkt(miejsce, PoczatekFormularza.x, PoczatekFormularza.y);
    }

    /// The beginning of the text that is wider than `zasieg` at the current font, or all of it. A text
    /// may be of any length, and what lies beyond cannot be seen, so it is neither measured nor drawn.
    Tekst widoczne(const Tekst& tekst, double zasieg) const {
        constexpr std::size_t najkrotszy = 64;
        for (std::size_t znakow = najkrotszy; znakow < tekst.size(); znakow *= 2) {
            Tekst poczatek = tekst.fragment(0, znakow);
            if (wyjscie().GraQueryTextBox(poczatek).wymiary().szerokosc > zasieg)
                return poczatek;
        }
        return tekst;
    }

    bool miesciSie(const Tekst& tekst, double szerokosc) const {
        return wyjscie().GraQueryTextBox(tekst).wymiary().szerokosc <= szerokosc * skala.pozioma;
    }

    std::size_t ileSieMiesci(const Tekst& tekst, double szerokosc) const {
        std::size_t miesci = 0;
        for (std::size_t zaDuzo = tekst.size() + 1; zaDuzo - miesci > 1;) {
            const std::size_t proba = (miesci + zaDuzo) / 2;
            (miesciSie(tekst.fragment(0, proba), szerokosc) ? miesci : zaDuzo) = proba;
        }
        return miesci;
    }

    WybranaCzcionka biezacaCzcionka() const {
        if (oDruk)
            return ostatnia;
        return {wydruk.NazwaCzcionki(),
                {wydruk.SzerokoscCzcionki() / skala.pozioma, wydruk.WysokoscCzcionki() / skala.pionowa}};
    }

    // Each pass measures before it narrows, so the text ends one step narrower than it needs to be.
    // A narrowed font is never bold.
    void zwezDo(double szerokosc, const Tekst& tekst) {
        WybranaCzcionka czcionka = biezacaCzcionka();
        bool miesci = miesciSie(tekst, szerokosc);
        while (!miesci && czcionka.wymiary.szerokosc - krok >= najwezsza) {
            miesci = miesciSie(tekst, szerokosc);
            czcionka.wymiary.szerokosc -= krok;
            wydruk.Czcionka(czcionka.rodzina, czcionka.wymiary, false, false);
            ostatnia = czcionka;
        }
    }

    // Unlike `zwezDo`, it stops at the first width that fits.
    void zwezZnakDo(double szerokosc, const Tekst& znak) {
        WybranaCzcionka czcionka = biezacaCzcionka();
        while (!miesciSie(znak, szerokosc) && czcionka.wymiary.szerokosc - krok >= najwezsza) {
            czcionka.wymiary.szerokosc -= krok;
            wydruk.Czcionka(czcionka.rodzina, czcionka.wymiary, false, false);
            ostatnia = czcionka;
        }
    }

    WydrukPrzelewow& wydruk;
    Skala skala;
    Punkt PoczatekFormularza;
    WybranaCzcionka ostatnia{"Arial"_t, {1, 1}};
};

void WydrukPrzelewow::interpretuj(double x, double y) {
    Interpreter interpreter(*this, {x, y});
    for (const PolecenieRysowania& polecenie : Struktura)
        std::visit(interpreter, polecenie);
}

} // namespace przelewy
