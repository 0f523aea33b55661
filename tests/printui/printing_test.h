#pragma once

#include "support/drawing.h"
#include "support/host_test.h"

namespace przelewy::test {

inline const QString printerDialog = "Wybór drukarki";
inline const QString saveDialog = "Zapis przelewu do dokumentu PDF";
inline const QString previewWindow = "Podgląd wydruku";

/// With an ordinary transfer current, ready to be printed.
class PrintingTest : public HostTest {
protected:
    PrintingTest() { insert("PRZELEW", ordinaryTransfer); }

    static void print() { OKNODRUKOWANIAPRZELEWOW()->New(PRZELEW()->New()); }

    void useExtendedMode(bool extended) const {
        writeFile(path("host.ini"), extended ? "[Drukarka]\nTryb=rozszerzony\n" : "");
    }

    /// Queues the user's choice in the next printer dialog.
    void willPress(const QString& button, const QString& type = "Wydruk 4 przelewów na 2 stronach") {
        user.when(printerDialog, [=](const Window& dialog) {
            dialog.choose("Typ wydruku", type);
            dialog.press(button);
        });
    }
};

/// The same in both printer modes: the parameter asks for the extended one.
class PrintingModesTest : public PrintingTest, public testing::WithParamInterface<bool> {
protected:
    PrintingModesTest() { useExtendedMode(GetParam()); }
};

} // namespace przelewy::test
