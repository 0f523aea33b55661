#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace przelewy {

/// Makes an object. One with a `zbuduj` step, that is a window whose hooks need the complete object,
/// takes it here too; nothing comes back when that step fails.
template <class T, class... Argumenty>
std::shared_ptr<T> New(Argumenty&&... argumenty) {
    auto obiekt = std::make_shared<T>(std::forward<Argumenty>(argumenty)...);
    if constexpr (requires { obiekt->zbuduj(); }) {
        if (!obiekt->zbuduj())
            return nullptr;
    }
    return obiekt;
}

/// What every class object knows. It can be found with `ClassObject` for as long as it lives.
/// Names are compared without regard to case.
class ObiektKlasy {
public:
    /// `nadklasy` lists the names of the superclasses, separated by commas.
    ObiektKlasy(std::string_view nazwa, std::string_view nadklasy);
    ObiektKlasy(const ObiektKlasy&) = delete;
    ObiektKlasy& operator=(const ObiektKlasy&) = delete;
    virtual ~ObiektKlasy();

    std::string_view className() const { return nazwa; }
    /// True for the class itself and for each of its ancestors.
    bool isDerivedFrom(std::string_view przodek) const;

private:
    std::string_view nazwa;
    std::string_view nadklasy;
};

class Kontrolka;

template <class T>
class Klasa : public ObiektKlasy {
public:
    using ObiektKlasy::ObiektKlasy;

    /// Gives a `std::shared_ptr`. A control, whose first argument is its parent, belongs to that parent
    /// and comes back as a reference.
    template <class... Argumenty>
    decltype(auto) New(Argumenty&&... argumenty) const {
        if constexpr (std::is_base_of_v<Kontrolka, T>)
            return utworzW(std::forward<Argumenty>(argumenty)...);
        else
            return przelewy::New<T>(std::forward<Argumenty>(argumenty)...);
    }

private:
    template <class Rodzic, class... Argumenty>
    static T& utworzW(Rodzic& rodzic, Argumenty&&... argumenty) {
        return rodzic.template New<T>(std::forward<Argumenty>(argumenty)...);
    }
};

/// Null when no class has that name.
const ObiektKlasy* ClassObject(std::string_view nazwa);

[[noreturn]] void ZglosBrakKlasy(std::string_view nazwa);

/// The class of that name, which has to be `T`; throws `Blad` when the host has none.
template <class T>
const Klasa<T>& ClassObject(std::string_view nazwa) {
    const auto* klasa = dynamic_cast<const Klasa<T>*>(ClassObject(nazwa));
    if (!klasa)
        ZglosBrakKlasy(nazwa);
    return *klasa;
}

template <class T, class... Nadklasy>
constexpr bool dziedziczy = (std::is_base_of_v<Nadklasy, T> && ...);

/// Defines the class object `klasa<Typ>`; the compiler checks the superclasses named after the type.
#define PRZELEWY_KLASA(Typ, ...)                                                                             \
    static_assert(dziedziczy<Typ __VA_OPT__(, ) __VA_ARGS__>);                                               \
    const Klasa<Typ> klasa##Typ(#Typ, "" #__VA_ARGS__)

} // namespace przelewy
