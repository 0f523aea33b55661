#pragma once

#include "host/drukarki.h"

namespace przelewy {

/// A print job, from its first page on. Unless `zakoncz` succeeds, nothing is printed or written. For
/// its scope `oDruk` holds the printer when that is an extended one, and nothing otherwise.
class ZadanieDruku {
public:
    /// A PDF writer has to have its file already. Throws `Blad`, as the two operations do.
    explicit ZadanieDruku(UrzadzenieDrukujace& drukarka);
    ZadanieDruku(const ZadanieDruku&) = delete;
    ZadanieDruku& operator=(const ZadanieDruku&) = delete;
    ~ZadanieDruku();

    void nowaStrona();
    void zakoncz();

    /// The page that a PDF writer offers a layout, as the writer is turned.
    static Wymiary stronaPDF(const UrzadzenieDrukujace& pdf);

private:
    void rozpocznij();

    UrzadzenieDrukujace& drukarka;
    /// The same object, when it is of that class.
    DrukarkaExt* rozszerzona;
};

} // namespace przelewy
