#pragma once

#include "host/tekst.h"

#include <optional>
#include <string>

namespace przelewy::desktop {

/// The 26 digits of a Polish account, when its check digits are right. Blanks, dashes and "PL" are ignored.
std::optional<std::string> validAccount(const Tekst& typed);

} // namespace przelewy::desktop
