#pragma once

// Tables. Each opening of one is a work area with its own current record, order and filter; the
// functions here act on the selected work area and throw `Blad` when the data cannot be read or written.

#include "host/kolumny.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace przelewy {

/// From 1, and never given out twice; 0 is no work area.
using NumerObszaru = int;
/// From 1; 0 is no record.
using NumerRekordu = std::int64_t;
using Wartosc = std::variant<Tekst, Grosze, Dzien, std::int64_t>;

/// Opens the table in a new work area, on its first record, and selects that area.
NumerObszaru OtworzZbior(std::string_view nazwa);
void ZamknijZbior();
NumerObszaru Select();
void DbSelectArea(NumerObszaru obszar) noexcept;

NumerRekordu RecNo();
/// No record is current.
bool Eof();
/// The last move to an end of the table found no record; the first record is not `Bof`.
bool Bof();
/// Reads the record anew, whether or not it passes the filter; `Eof` when it does not exist.
void DbGoto(NumerRekordu rekord);
void DbGoTop();
void DbGoBottom();

struct WartoscPola {
    template <class T>
    WartoscPola(Kolumna<T> kolumna, std::type_identity_t<T> wartosc)
        : kolumna(kolumna.nazwa), wartosc(std::move(wartosc)) {}

    std::string_view kolumna;
    Wartosc wartosc;
};

/// Goes to the first record that holds exactly that value, or to `Eof`.
bool DbLocate(const WartoscPola& szukana);

/// A field of the current record; a blank value at `Eof`.
Wartosc OdczytajPole(std::string_view kolumna);

template <class T>
T Odczytaj(Kolumna<T> kolumna) {
    return std::get<T>(OdczytajPole(kolumna.nazwa));
}

template <class T>
std::function<Wartosc()> BlokPola(Kolumna<T> kolumna) {
    return [kolumna] { return OdczytajPole(kolumna.nazwa); };
}

/// Locks the current record against other work areas and processes, without waiting.
[[nodiscard]] bool RecLock();
void RecUnlock();
/// Texts that a new record copies from another record of its table, of which only their beginnings were
/// read: each as it was read, which that record has to hold still.
struct TekstyZRekordu {
    NumerRekordu rekord = 0;
    std::vector<WartoscPola> poczatki;
};

/// Writes the fields of the locked current record, and the copied texts whole: all of them durably, or
/// none. An error that the disk reports once they are stored is shown to the user, and the record is
/// current again afterwards.
void Zapisz(const std::vector<WartoscPola>& pola, const TekstyZRekordu& kopie = {});
/// Of every byte of the current record as its table holds it now: another value once another window or
/// program has changed the record.
std::uint64_t SkrotRekordu();
/// Deletes the current record under its lock, or tells the user why it cannot. With `skrot`, as
/// `SkrotRekordu` gave it when the user was asked, a record that has changed since is left as it is now.
void UsunRekord(std::optional<std::uint64_t> skrot = std::nullopt);

namespace warunek {

/// Exact and case-sensitive; the empty text is in every value.
struct Zawiera {
    Kolumna<Tekst> kolumna;
    Tekst tekst;
};

enum class Relacja { Wieksze, WiekszeLubRowne, Rowne, MniejszeLubRowne, Mniejsze };

struct Porownanie {
    WartoscPola z;
    Relacja relacja = Relacja::Rowne;
};

struct JednaZLiczb {
    Kolumna<std::int64_t> kolumna;
    std::vector<std::int64_t> liczby;
};

} // namespace warunek

using Warunek = std::variant<warunek::Zawiera, warunek::Porownanie, warunek::JednaZLiczb>;

/// From now on moves visit only the records that meet every condition. `wyrazenie` says the same as
/// text; it is kept with the filter and never evaluated.
void DbSetFilter(std::vector<Warunek> warunki, Tekst wyrazenie);

/// Runs "FROM table WHERE field={1}". When it finds a record, that is the current record of a new,
/// selected work area until `XqlClose`; otherwise nothing changes.
bool Xql(std::string_view zapytanie, const Tekst& parametr);
void XqlClose();

/// Selects again, at the end of its scope, the work area that was selected at the start.
class PowrotDoObszaru {
public:
    PowrotDoObszaru() = default;
    PowrotDoObszaru(const PowrotDoObszaru&) = delete;
    PowrotDoObszaru& operator=(const PowrotDoObszaru&) = delete;
    ~PowrotDoObszaru() { DbSelectArea(obszar); }

private:
    NumerObszaru obszar = Select();
};

/// Keeps a table open and selected for its scope, then gives the selection back.
class OtwartyZbior {
public:
    explicit OtwartyZbior(std::string_view nazwa) : obszar(OtworzZbior(nazwa)) {}
    ~OtwartyZbior();

private:
    PowrotDoObszaru powrot;
    NumerObszaru obszar;
};

/// Holds the lock of the current record for its scope, whichever work area is selected at the end.
class BlokadaRekordu {
public:
    /// Throws `Blad` when the record is locked elsewhere or no longer exists.
    BlokadaRekordu();
    BlokadaRekordu(const BlokadaRekordu&) = delete;
    BlokadaRekordu& operator=(const BlokadaRekordu&) = delete;
    ~BlokadaRekordu();

private:
    NumerObszaru obszar = Select();
};

} // namespace przelewy
