#pragma once

#include "host/grafika.h"
#include "host/kontrolka.h"

#include <optional>

namespace przelewy {

class Napis : public Kontrolka {
public:
    Napis(Kontrolka& rodzic, Punkt pozycja, const Tekst& tekst);

    /// Makes it the caption of that field, by which the field is named to the user.
    void opisuje(const Kontrolka& pole);
};

/// A plain rectangle that can hold other controls.
class XbpStaticScalable : public Kontrolka {
public:
    explicit XbpStaticScalable(Kontrolka& rodzic, Punkt pozycja = {}, Wymiary rozmiar = {});
};

/// The same with a visible frame.
class Ramka : public XbpStaticScalable {
public:
    Ramka(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);
};

/// Entries count from 1; 0 is none.
class XbpListBoxScalable : public Kontrolka {
public:
    XbpListBoxScalable(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);

    /// The user has marked an entry.
    Akcja itemMarked;
    /// A double click, or Enter.
    Akcja itemSelected;

    void addItem(const Tekst& tekst);
    Tekst getItem(int pozycja) const;
    void setData(int zaznaczona);
    int getData() const;
};

class XbpScrollBar : public Kontrolka {
public:
    enum class Typ { Poziomy = 1, Pionowy = 2 };
    enum class Polecenie {
        KrokWstecz = 1,
        KrokNaprzod,
        StronaWstecz,
        StronaNaprzod,
        Przeciaganie,
        Puszczenie,
        Koniec,
    };
    struct Przewiniecie {
        /// Proposed: the bar keeps its old position until `setData` moves it.
        int pozycja;
        Polecenie polecenie;
    };

    XbpScrollBar(Kontrolka& rodzic, Typ typ);

    std::function<void(Przewiniecie)> scroll;

    /// From now on the keys that move along the bar move it wherever the focus stands in its window, as in a
    /// viewer of documents, and as they do on the bar itself: Left and Right a horizontal bar; Up, Down,
    /// Page Up, Page Down, Home and End a vertical one. The focus stays where it is.
    void przejmijKlawiszeOkna();

    /// The range begins at 0.
    void setRange(int maksimum);
    int maksimum() const;
    void setScrollBoxSize(double rozmiar);
    double scrollBoxSize() const { return suwak; }
    /// The position stays as it was given, also beyond a later, smaller range; the bar shows it within its
    /// range.
    void setData(int nowa);
    int getData() const { return pozycja; }

private:
    double suwak = 0;
    int pozycja = 0;
};

/// A frameless view that a presentation space can be bound to. Drawing on it outside of `paint` has it
/// repainted.
class XbpDialog : public Kontrolka, private Urzadzenie {
public:
    explicit XbpDialog(Kontrolka& rodzic);

    Akcja paint;

    /// In screen pixels.
    Wymiary drawingAreaCurrentSize() const;
    Urzadzenie& winDevice() { return *this; }

private:
    void pokaz(const Figura& figura, const XbpPresSpace& przestrzen) override;
};

struct XbpFileDialog {
    struct Filtr {
        Tekst opis;
        Tekst wzorzec;
    };

    Tekst title;
    Tekst defExtension;
    std::vector<Filtr> fileFilters;

    /// A full path that survives both code pages, or nothing when cancelled. Asks before it overwrites.
    std::optional<TekstAnsi> SaveAs(const Tekst& proponowanaNazwa) const;
};

} // namespace przelewy
