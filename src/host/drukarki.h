#pragma once

// Printers and the PDF writer. Whatever can fail here throws `Blad`.

#include "host/grafika.h"

#include <memory>
#include <vector>

namespace przelewy {

enum class Orientacja { Pionowa = 1, Pozioma = 2 };

/// In tenths of a millimetre, as the current orientation turns the sheet.
struct RozmiarPapieru {
    Wymiary papier;
    Prostokat poleDruku;
};

/// What the plain and the extended printer have in common. Drawing starts at the printable area's corner.
class UrzadzenieDrukujace {
public:
    virtual ~UrzadzenieDrukujace();

    /// Opens the object on a device; after a failure it has none.
    virtual void create(const Tekst& urzadzenie);
    void destroy();
    /// Empty while there is no device.
    virtual Tekst devName() const;

    virtual void setOrientation(Orientacja orientacja);
    Orientacja orientation() const;
    virtual RozmiarPapieru paperSize() const;
    virtual void SetupDialog();

    /// Drops the job in progress, if there is one: nothing of it is printed or written.
    void porzucWydruk() noexcept;

protected:
    UrzadzenieDrukujace();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// The plain printer: it prints what a presentation space that is bound to it draws.
class XbpPrinter : public UrzadzenieDrukujace, public Urzadzenie {
public:
    static std::vector<Tekst> list();

    using UrzadzenieDrukujace::create;
    /// Opens the object on the default printer.
    virtual void create();

    /// Begins the job and its first page.
    virtual void startDoc(const TekstAnsi& tytul);
    virtual void newPage();
    virtual void endDoc();

    void pokaz(const Figura& figura, const XbpPresSpace& przestrzen) override;
};

struct FormatStrony {
    static constexpr int papierA4 = 9;

    int kodPapieru = papierA4;
    Orientacja orientacja = Orientacja::Pionowa;
    double wysokosc = 0;
    double szerokosc = 0;
};

/// The extended printer and the PDF writer, which are drawn on directly.
class DrukarkaExt : public UrzadzenieDrukujace, public Powierzchnia {
public:
    enum class Rodzaj { PDF = 1, SystemowyPDF = 2, Drukarka = 3 };

    /// A PDF's drawing page in portrait. It is a little off A4, as pre-printed stock has always had it.
    static constexpr Wymiary stronaPDF{2110, 2960};

    explicit DrukarkaExt(Rodzaj rodzaj) : rodzaj(rodzaj) {}
    static std::vector<Tekst> ListPrinters();

    bool isPDF() const { return rodzaj != Rodzaj::Drukarka; }
    /// This kind takes its fonts as a presentation space does, point sizes and italics included.
    bool IsQLVPDF() const { return rodzaj == Rodzaj::SystemowyPDF; }
    RozmiarPapieru paperSize() const override;

    /// Each of these begins a job that has no page yet.
    virtual void StartPrinting(const TekstAnsi& tytul);
    virtual void CreatePDF(const TekstAnsi& plik);
    /// A printer keeps the paper chosen in its setup dialog.
    virtual void NewPage(const FormatStrony& format);
    /// Loads a family for the job. The only encoding on offer is "CP1250".
    void Font(const Tekst& rodzina, std::string_view kodowanie);
    virtual void endPrinting();
    /// The file appears only now, whole; an older one of that name outlives any failure.
    virtual void EndPDF();

private:
    void narysuj(Figura figura) override;

    Rodzaj rodzaj;
};

} // namespace przelewy
