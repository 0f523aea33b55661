#pragma once

#include "host/kontrolka.h"

namespace przelewy {

enum class Ikona {
    Drukuj = 4,
    Szukaj = 5,
    Nowy = 6,
    Edytuj = 8,
    Zatwierdz = 9,
    Usun = 12,
    Podglad = 15,
    Filtr = 16,
    Szczegoly = 21,
    Anuluj = 24,
    PDF = 50,
    Powieksz = 54,
    Pomniejsz = 55,
    Eksport = 80,
    Firma = 112,
    Kontrahent = 113,
    Klonuj = 119,
    Wlasciwosci = 157,
};

/// 0x10000 plus the virtual-key code.
enum class Klawisz { F2 = 65649, F3, F4, F5, F6, F7, F8, F9, F10 };

class Przycisk : public Kontrolka {
public:
    Akcja activate;

    void setCaption(const Tekst& napis);
    /// The key presses the button from anywhere in its window.
    void skrotKlawiszowy(Klawisz klawisz);
    /// Enter, which passes buttons by on its way from field to field, comes to this one after the last
    /// field, as it comes to "OK". Tab stops at every button.
    void przystanekEntera();
    /// Enter passes this button by, as it passes a field, so that one Enter too many opens nothing.
    /// Space and a click still press it.
    void enterIdzieDalej();

protected:
    Przycisk(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);
};

class PrzyciskZIkona : public Przycisk {
public:
    PrzyciskZIkona(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, const Tekst& napis, Ikona ikona);
};

class PrzyciskGraficzny : public Przycisk {
public:
    PrzyciskGraficzny(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, Ikona ikona);
};

/// A tiny button in small print, placed with `setPosAndSize`.
class XbpPushButton : public Przycisk {
public:
    XbpPushButton(Kontrolka& rodzic, const Tekst& napis);
};

class XbpMenu {
public:
    explicit XbpMenu(Kontrolka& rodzic) : rodzic(rodzic) {}

    /// Runs when Esc closes the menu, which then has chosen nothing.
    Akcja poAnulowaniu;

    /// A tilde marks the entry's keyboard letter.
    void addItem(Tekst napis, Akcja akcja) { pozycje.emplace_back(std::move(napis), std::move(akcja)); }
    /// Opens the menu under its parent and returns at once; the menu no longer needs this object. It
    /// opens with no entry highlighted, and Enter or Space chooses only one that an arrow key has
    /// highlighted; an entry's letter chooses it at once. Tab and Shift+Tab close it with nothing chosen and
    /// move the focus on from its parent, as they would have without the menu.
    void popUp() const;

private:
    Kontrolka& rodzic;
    std::vector<std::pair<Tekst, Akcja>> pozycje;
};

} // namespace przelewy
