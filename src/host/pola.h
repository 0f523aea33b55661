#pragma once

// Input fields. A setter loses nothing: it works on a disabled field, ignores the input length and keeps
// a value that the user could not have entered. No setter runs an action.

#include "host/kolumny.h"
#include "host/kontrolka.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace przelewy {

class PoleZaznaczenia;

/// What its window confirms (`Okno::zatwierdzPola`) while it is in use: enabled, visible, and ticked where
/// it is of a row that a tick box begins.
class PoleDanych : public Kontrolka {
public:
    /// Marks the field as required.
    void wymagane();
    /// The field is of the row that the box begins: in use only while it is ticked, and named by its
    /// caption where no caption of its own names it.
    void uzywaneGdy(const PoleZaznaczenia& zaznaczenie);
    /// The name by which a notice speaks of a field that no caption beside it names.
    void nazwij(const Tekst& nazwa);
    /// Blank, zero, or nothing chosen.
    virtual bool brakWartosci() const = 0;

    // For the edit window.

    /// Differs whenever the value does.
    virtual Tekst stan() const = 0;
    /// False when what has been typed cannot stand; the user has been told.
    virtual bool zatwierdz() { return true; }
    /// Says that what the field holds is the beginning of a longer text, however short it is: an edit of
    /// it would drop the rest. A field that cannot show a text's beginning ignores it.
    virtual void pokazujePoczatek() {}

protected:
    explicit PoleDanych(std::unique_ptr<Impl> impl);
};

class PoleTekstowe : public PoleDanych {
public:
    PoleTekstowe(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, int dlugosc);

    void ustawDana(const Tekst& tekst);
    Tekst pobierzDana() const;
    bool brakWartosci() const override { return pobierzDana().bezTresci(); }
    Tekst stan() const override { return pobierzDana(); }
    /// Of a text longer than it shows, the field gives back only what it shows once the user has edited
    /// that: asks first. So too after `ustawBezReszty`.
    bool zatwierdz() override;
    void pokazujePoczatek() override;
    /// Whether what it gives lacks the rest of a longer text: the user has edited what it showed of one,
    /// or `ustawBezReszty` set it.
    bool bezReszty() const;
    /// Sets a value made of one that lacked the rest of a longer text, which it lacks too.
    void ustawBezReszty(const Tekst& tekst);
};

class PoleNIPu : public PoleTekstowe {
public:
    /// The country code in front of the number.
    class Kod {
    public:
        explicit Kod(PoleNIPu& pole) : pole(pole) {}
        /// From now on no letters can be typed.
        void disable();

    private:
        PoleNIPu& pole;
    };

    PoleNIPu(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);

    Kod kod{*this};
};

class PoleLiczby : public PoleDanych {
public:
    PoleLiczby(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);

    /// What can be typed: digits before the comma, 0 or 2 decimals, a minus. At first 9, 2 and none.
    void ustaw(int cyfr, int poPrzecinku, bool zeZnakiem);

    void ustawDana(Grosze kwota);
    /// Throws `Blad` while the field shows no number that it takes: `zatwierdz` comes first.
    Grosze pobierzDana() const;
    /// The number shown; none while the field shows no number that it takes, as a rule that runs while
    /// the user edits may find it.
    std::optional<Grosze> liczba() const;
    /// What the field shows, to be shown again as it was: its number, or the text that says none, exactly
    /// as it was typed (a letter outside the code page too). Only the field looks inside.
    class Wpis {
    public:
        Wpis(Grosze liczba = {}) : liczba(liczba) {} // NOLINT(google-explicit-constructor): a number is one

    private:
        friend class PoleLiczby;
        Grosze liczba;
        std::optional<std::u16string> tekst;
    };
    Wpis wpis() const;
    void ustawWpis(const Wpis& wpis);
    // For a field without decimals.
    void ustawCalkowita(int liczba) { ustawDana(Grosze{liczba * Grosze::wZlotym}); }
    int pobierzCalkowita() const { return static_cast<int>(pobierzDana().ile() / Grosze::wZlotym); }

    bool brakWartosci() const override;
    Tekst stan() const override;
    /// False, having said so, while the field shows no number that it takes.
    bool zatwierdz() override;
};

/// A number with its unit beside it.
class PoleZlotowki : public PoleLiczby {
public:
    PoleZlotowki(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, const Tekst& symbol = {});

    void setSymbol(const Tekst& symbol);
};

/// Starts as today. A text that is no date stays as it was typed, and reads as the empty date.
class PoleDaty : public PoleDanych {
public:
    PoleDaty(Kontrolka& rodzic, Punkt pozycja);

    void ustawDana(Dzien dzien);
    Dzien pobierzDana() const;
    bool brakWartosci() const override { return pobierzDana().pusty(); }
    Tekst stan() const override { return pobierzDana().tekst(); }
    bool zatwierdz() override;
};

class PoleObrotowe : public PoleDanych {
public:
    PoleObrotowe(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);

    /// Pulls the number of a visible field into the range.
    void ustaw(int minimum, int maksimum);
    void ustawDana(int liczba);
    /// Throws `Blad` while the field shows no number that it takes: `zatwierdz` comes first.
    int pobierzDana() const;
    /// As `PoleLiczby::liczba`.
    std::optional<int> liczba() const;
    bool brakWartosci() const override;
    Tekst stan() const override;
    /// False, having said so, while the field shows no number of the range.
    bool zatwierdz() override;
};

class PoleZaznaczenia : public PoleDanych {
public:
    PoleZaznaczenia(Kontrolka& rodzic, Punkt pozycja, const Tekst& napis);

    void ustawDana(bool zaznaczone);
    bool pobierzDana() const;
    bool brakWartosci() const override { return !pobierzDana(); }
    Tekst stan() const override { return StrTrim(pobierzDana() ? 1 : 0); }
};

/// A drop-down list. Its rectangle takes in the open list: the closed box is the top 20 of it.
class PoleZwijane : public PoleDanych {
public:
    PoleZwijane(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);

    /// The user has chosen an entry.
    Akcja itemSelected;

    void clear();
    void addItem(const Tekst& tekst);

    /// Entries count from 1; any other number selects nothing, which reads as 0.
    void ustawDana(std::int64_t pozycja);
    int pobierzDana() const;
    // A text or a letter that no entry has leaves the selection as it is.
    void ustawZawartosc(const Tekst& tekst);
    void ustawSkrot(const Tekst& litera);
    Tekst pobierzZawartosc() const;

    bool brakWartosci() const override { return pobierzDana() == 0; }
    Tekst stan() const override { return pobierzZawartosc(); }
};

class PoleWyboruMiesiaca : public PoleDanych {
public:
    PoleWyboruMiesiaca(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);

    /// A number that is no month shows as blank, and stays the value until a month is chosen.
    void ustawDana(int miesiac);
    int pobierzDana() const;
    bool brakWartosci() const override { return pobierzDana() == 0; }
    Tekst stan() const override { return StrTrim(pobierzDana()); }

private:
    int ustawiony = 0;
};

/// A text that can be typed or picked from a list.
class PoleZPodpowiedziami : public PoleDanych {
public:
    /// The user has picked an entry.
    Akcja itemSelected;
    Akcja killInputFocus;

    void ustawDana(const Tekst& tekst);
    Tekst pobierzDana() const;
    bool brakWartosci() const override { return pobierzDana().bezTresci(); }
    Tekst stan() const override { return pobierzDana(); }
    // As a text field's.
    bool zatwierdz() override;
    void pokazujePoczatek() override;

protected:
    PoleZPodpowiedziami(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, int dlugosc);
};

/// Starts as PLN.
class PoleWaluty : public PoleZPodpowiedziami {
public:
    PoleWaluty(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar);
};

/// Offers the rows of a small table; the value is that of the first of their columns.
class PolePrzegladarki : public PoleZPodpowiedziami {
public:
    struct KolumnaSlownika {
        Kolumna<Tekst> pole;
        Tekst opis;
        int dlugosc;
    };
    struct Slownik {
        std::string_view plik;
        std::vector<KolumnaSlownika> pola;
        /// A typed value that the table lacks stands only when the user insists.
        bool WymuszajSlownik = false;
    };

    PolePrzegladarki(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, int dlugosc, const Slownik& slownik);

    bool zatwierdz() override;

private:
    bool wymuszaj;
};

} // namespace przelewy
