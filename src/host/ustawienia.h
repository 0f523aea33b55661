#pragma once

#include "host/tekst.h"

#include <memory>
#include <optional>

namespace przelewy {

/// A named store of texts under sections and keys. `ini` and `save` throw `Blad`.
class Ustawienia {
public:
    /// A store that was never saved is empty.
    static Ustawienia ini(const Tekst& nazwa);
    ~Ustawienia();

    /// Nothing for a key that was never written.
    std::optional<Tekst> get(const Tekst& sekcja, const Tekst& klucz) const;
    void update(const Tekst& sekcja, const Tekst& klucz, const Tekst& wartosc);
    /// Writes every update, or none.
    void save();

private:
    struct Impl;
    explicit Ustawienia(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

} // namespace przelewy
