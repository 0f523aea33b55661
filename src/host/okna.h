#pragma once

#include "host/kontrolka.h"

#include <memory>

namespace przelewy {

class ProstaPrzegladarka;

/// A window, always made with `New`. From `show` on the host keeps the object alive: until `destroy`, and
/// beyond it until every action that is running has returned. So an action may destroy its own window,
/// and code that waits may find its window destroyed, but never freed.
class Okno : public std::enable_shared_from_this<Okno> {
public:
    struct Impl;

    virtual ~Okno();

    /// Run for the close box and for Esc; without it the window is destroyed.
    Akcja close;
    /// Run when the window becomes the active one.
    Akcja setInputFocus;
    /// Run once by `destroy`, whatever led to it; the controls can still be read.
    Akcja przyZniszczeniu;

    /// Returns at once.
    virtual void show();
    /// Takes the windows opened from this one with it. Raises no close event.
    void destroy();
    /// Made, and not destroyed yet.
    bool istnieje() const;
    /// Asks the user when closing would lose some work.
    virtual bool moznaZamknac() { return true; }
    /// Each field that the window holds and uses confirms what it holds, in the order of Tab; the first that
    /// refuses, having said why, gets the focus. True when every one takes what it holds.
    bool zatwierdzPola();

    void setTitle(const Tekst& tytul);
    Kontrolka& drawingarea();
    /// Of the drawing area; the frame is the desktop's business.
    Wymiary currentSize() const;

    /// For the host's own use.
    Impl& impl() const { return *wnetrze; }

protected:
    enum class Blokuje { Nic, Rodzica };

    Okno();
    void utworz(Wymiary rozmiar, const Tekst& tytul, Okno* rodzic, Blokuje blokuje);

private:
    std::unique_ptr<Impl> wnetrze;
};

/// Keeps a window's size and its browser's column widths under a key. Failures pass in silence.
struct UstawieniaOkna {
    static void odczytaj(Okno& okno, const Tekst& klucz, ProstaPrzegladarka& przegladarka);
    static void zapisz(const Okno& okno, const Tekst& klucz, const ProstaPrzegladarka& przegladarka);
};

/// A dialog. It blocks the window that opened it, and no other.
class OknoModalne : public Okno {
public:
    /// Without `otwierajace` that is the window whose action is running.
    void create(Wymiary rozmiar, const Tekst& tytul, Okno* otwierajace = nullptr);

    /// This window's own settings, as `UstawieniaOkna` keeps them.
    void odczytajUstawienia(const Tekst& klucz, ProstaPrzegladarka& przegladarka) {
        UstawieniaOkna::odczytaj(*this, klucz, przegladarka);
    }
    void zapiszUstawienia(const Tekst& klucz, const ProstaPrzegladarka& przegladarka) const {
        UstawieniaOkna::zapisz(*this, klucz, przegladarka);
    }
};

/// Shown for as long as the object lives.
class OknoPostepu {
public:
    OknoPostepu(int kroki, const Tekst& tekst);
    ~OknoPostepu();

    /// One more step is done. No event is handled meanwhile.
    void zrob();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

enum class Zdarzenie { Zamkniecie = 1048632 };

/// Dispatches all events until that one comes, from `PostAppEvent` or from the close box of any window.
/// Of waits within waits an event ends the innermost. A wait also ends when the program quits, and when
/// the window on whose behalf it runs is destroyed.
void AppEvent(Zdarzenie oczekiwane, const Okno& dlaOkna);
void PostAppEvent(Zdarzenie zdarzenie);

struct AppDesktop {
    /// In screen pixels.
    static Wymiary currentSize();
};

void SetAppFocus(Okno& okno);

} // namespace przelewy
