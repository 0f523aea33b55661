#pragma once

#include "documents/struktura_przelewu.h"

#include <memory>

namespace przelewy {

/// The one way into printing. Making the object does the whole job: the printer dialog, and then the
/// printout, the PDF or the preview. Other windows go on working meanwhile.
class OknoDrukowaniaPrzelewow {
public:
    explicit OknoDrukowaniaPrzelewow(std::shared_ptr<const StrukturaPrzelewu> oPrzelew);
};

} // namespace przelewy
