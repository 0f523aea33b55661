#pragma once

// Positions and sizes are design pixels from the bottom-left corner of the parent, unless said otherwise.

#include "host/geometria.h"
#include "host/tekst.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace przelewy {

/// What a control or a window does on an event. An error that escapes it is shown to the user.
using Akcja = std::function<void()>;

/// The number of a help topic, or the text of a tooltip.
using Pomoc = std::variant<int, Tekst>;

/// Between design pixels and screen pixels.
struct DpiScale {
    static double Scale(double projektowe);
    static Wymiary Scale(Wymiary projektowe);
    static double Descale(double ekranowe);
};

/// A part of a window. It belongs to its parent, and lasts as long as the window object does.
class Kontrolka {
public:
    struct Impl;

    explicit Kontrolka(std::unique_ptr<Impl> impl);
    virtual ~Kontrolka();

    /// Makes a child. The focus visits controls in the order in which they were made.
    template <class T, class... Argumenty>
    T& New(Argumenty&&... argumenty) {
        dzieci.push_back(std::make_unique<T>(*this, std::forward<Argumenty>(argumenty)...));
        return static_cast<T&>(*dzieci.back());
    }

    // `isEnabled` and `isVisible` give the control's own flag, whatever the state of its window.
    void enable();
    void disable();
    bool isEnabled() const;
    void show();
    void hide();
    bool isVisible() const;

    void helpLink(const Pomoc& pomoc);
    void tabStop(bool przystanek);

    Wymiary currentSize() const;
    virtual void setSize(Wymiary rozmiar);
    /// In screen pixels.
    void setPosAndSize(Punkt pozycja, Wymiary rozmiar);

    /// For the host's own use.
    Impl& impl() const { return *wnetrze; }

private:
    std::unique_ptr<Impl> wnetrze;
    std::vector<std::unique_ptr<Kontrolka>> dzieci;
};

void SetAppFocus(Kontrolka& kontrolka);
/// Gives the focus to the field that Enter reaches from the last of these controls of one window, as if
/// the user had just filled them in. Null ones are passed by.
void PrzejdzZa(const std::vector<const Kontrolka*>& kontrolki);

} // namespace przelewy
