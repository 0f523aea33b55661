/*
 * Keeps a registry of the class objects now alive and finds them by name. Objects enter it on
 * construction and leave on destruction. Ancestry is not stored as pointers: each superclass name
 * is looked up again in the registry on every question.
 */
#include "host/klasa.h"

#include "host/blad.h"

#include <algorithm>
#include <string>
#include <vector>

namespace przelewy {
namespace {

// Built on first use, so class objects with static lifetime can register in any order of
// initialization, and it outlives them at exit.
std::vector<const ObiektKlasy*>& klasy() {
    static std::vector<const ObiektKlasy*> wszystkie;
    return wszystkie;
}

bool taSamaNazwa(std::string_view a, std::string_view b) {
    const auto mala = [](char znak) { return znak >= 'A' && znak <= 'Z' ? znak - 'A' + 'a' : znak; };
    return std::ranges::equal(a, b, {}, mala, mala);
}

} // namespace

ObiektKlasy::ObiektKlasy(std::string_view nazwa, std::string_view nadklasy)
    : nazwa(nazwa), nadklasy(nadklasy) {
    klasy().push_back(this);
}

ObiektKlasy::~ObiektKlasy() {
    std::erase(klasy(), this);
}

bool ObiektKlasy::isDerivedFrom(std::string_view przodek) const {
    const auto prowadziDoPrzodka = [przodek](const Tekst& nazwaNadklasy) {
        // A superclass with no registered object ends its branch, even when its name equals the
        // one asked for.
        const ObiektKlasy* nadklasa = ClassObject(nazwaNadklasy.przyciety().bajty());
        return nadklasa && nadklasa->isDerivedFrom(przodek);
    };
    return taSamaNazwa(nazwa, przodek) ||
           std::ranges::any_of(ASplit(Tekst::zBajtow(std::string(nadklasy)), ","_t), prowadziDoPrzodka);
}

const ObiektKlasy* ClassObject(std::string_view nazwa) {
    for (const ObiektKlasy* klasa : klasy())
        if (taSamaNazwa(klasa->className(), nazwa))
            return klasa;
    return nullptr;
}

void ZglosBrakKlasy(std::string_view nazwa) {
    throw Blad("Program nie udostępnia klasy " + std::string(nazwa) + ".");
}

} // namespace przelewy
