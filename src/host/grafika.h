#pragma once

// Drawing. Every length is in tenths of a millimetre, and text measures the same on every device.

#include "host/geometria.h"
#include "host/tekst.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace przelewy {

struct Kolor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(Kolor, Kolor) = default;
};

constexpr Kolor GraMakeRGBColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b};
}

enum class Wypelnienie { Pelne = 1, Kontur = 2, KonturIPelne = 3 };

struct XbpFont {
    static constexpr int srodkowoeuropejska = 238;

    Tekst familyName;
    /// The average advance of a character, and the height of its cell; the two scale apart.
    double width = 0;
    double height = 0;
    /// When it is set, `create` works out the width and the height from it.
    double nominalPointSize = 0;
    /// The character set that the face has to cover; all of this host's do.
    int codePage = srodkowoeuropejska;
    bool bold = false;
    bool italic = false;

    void create();
};

/// The extended printer describes its fonts in the same way.
using DrukarkaExtFont = XbpFont;

/// An image of the host's graphics library.
class XbpBitmap {
public:
    /// An id that the library lacks gives an empty image.
    explicit XbpBitmap(int id) : numer(id) {}

    int id() const { return numer; }
    Wymiary wymiary() const;

private:
    int numer;
};

/// A shape with the colour and the font that were in force when it was drawn.
struct Figura;

/// What can be drawn on. The colour and the font stay in force until they are set again.
class Powierzchnia {
public:
    virtual ~Powierzchnia() = default;

    /// An empty colour leaves the one in force. Nothing is ever painted in the background colour.
    virtual void GraSetColor(std::optional<Kolor> pierwszyPlan, std::optional<Kolor> tlo);
    virtual void GraSetFont(const XbpFont& czcionka);
    const XbpFont& biezacaCzcionka() const { return czcionka; }
    /// The text's cell, relative to the start of its baseline.
    Prostokat GraQueryTextBox(const Tekst& tekst) const;

    /// Without a fill mode the box is an outline.
    virtual void GraBox(Punkt rog, Punkt przeciwleglyRog, std::optional<Wypelnienie> wypelnienie);
    virtual void GraLine(Punkt poczatek, Punkt koniec);
    virtual void GraArc(Punkt srodek, double promien);
    virtual void GraStringAt(Punkt poczatek, const Tekst& tekst);
    /// The image's white leaves what is beneath it.
    virtual void Image(const Prostokat& miejsce, const XbpBitmap& obraz);

protected:
    virtual void narysuj(Figura figura) = 0;

private:
    Kolor kolor;
    XbpFont czcionka{"Arial"_t, 15, 30};
};

class XbpPresSpace;

/// Where a presentation space shows its drawing: a window or a printer.
class Urzadzenie {
public:
    virtual ~Urzadzenie() = default;
    virtual void pokaz(const Figura& figura, const XbpPresSpace& przestrzen) = 0;
};

enum class Segment : std::size_t {};
enum class TrybRysowania { Zapis = 2, RysowanieIZapis = 3 };

/// A page that can keep what is drawn on it as segments and replay them on any device.
class XbpPresSpace : public Powierzchnia {
public:
    XbpPresSpace();
    ~XbpPresSpace() override;

    /// The device has to last for as long as the space is bound to it.
    void create(Urzadzenie& urzadzenie, Wymiary strona);
    /// Binds the space to another device; its page and its segments stay.
    void configure(Urzadzenie& urzadzenie);
    Wymiary pageSize() const;

    /// The rectangle of a window onto which the whole page is mapped. Printers ignore it.
    void setViewPort(const Prostokat& wPikselach);
    const Prostokat& viewPort() const;

    void setColor(std::optional<Kolor> pierwszyPlan, std::optional<Kolor> tlo) {
        GraSetColor(pierwszyPlan, tlo);
    }

    Segment GraSegOpen();
    void GraSegClose() noexcept;
    void GraSegDrawMode(TrybRysowania tryb) noexcept;
    void GraSegDraw(Segment segment);

private:
    void narysuj(Figura figura) override;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace przelewy
