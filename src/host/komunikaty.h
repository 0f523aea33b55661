#pragma once

#include "host/tekst.h"

namespace przelewy {

// Each of these returns when the user has answered. Other windows repaint meanwhile.

bool Pytanie(const Tekst& tekst);
void Niepowodzenie(const Tekst& tekst);
void BladKrytyczny(const Tekst& tekst);

} // namespace przelewy
