#pragma once

#include "host/tekst.h"

#include <stdexcept>

namespace przelewy {

/// A failure that the user has to hear of; `what()` is a whole Polish sentence in UTF-8.
class Blad : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline Tekst OpisBledu(const std::exception& blad) {
    return Tekst::zUtf8Zastepczo(blad.what());
}

} // namespace przelewy
