#include "desktop/files.h"
#include "desktop/services/elixir.h"
#include "desktop/tables/tables.h"
#include "desktop/widgets/dialogs.h"
#include "host/komunikaty.h"
#include "host/uslugi.h"

#include <utility>

namespace przelewy {

namespace elixir = desktop::elixir;

namespace {

Tekst countOf(std::size_t items) {
    return StrTrim(static_cast<std::int64_t>(items));
}

/// Asked before transfers that the list does not show go into the file.
Tekst hiddenQuestion(std::size_t marked, std::size_t hidden) {
    if (marked == 1)
        return "Zaznaczony przelew jest ukryty przez filtr. Czy go eksportować?"_t;
    const auto count = [](std::size_t items, const FormyLiczebne& forms) {
        return Ilosc(static_cast<std::int64_t>(items), forms);
    };
    return "Zaznaczono "_t + count(marked, {"przelew"_t, "przelewy"_t, "przelewów"_t}) +
           (hidden == marked ? ", wszystkie ukryte"_t
                             : ", w tym "_t + count(hidden, {"ukryty"_t, "ukryte"_t, "ukrytych"_t})) +
           " przez filtr. Czy eksportować wszystkie zaznaczone?"_t;
}

XbpFileDialog saveDialog() {
    XbpFileDialog dialog{"Eksport przelewów do banku"_t, "pli"_t, {}};
    for (const elixir::Encoding& encoding : elixir::encodings)
        dialog.fileFilters.push_back({"Elixir-0, "_t + Tekst::zUtf8Zastepczo(encoding.label), "*.pli"_t});
    return dialog;
}

} // namespace

struct EksportPrzelewow::Impl {
    std::vector<elixir::Transfer> accepted;
    /// A line for each transfer that stays out, with its reason.
    std::vector<Tekst> refused;
    // Of the marked transfers, those that the register's filter keeps off the list.
    std::size_t hiddenAccepted = 0;
    std::size_t hiddenRefused = 0;

    /// True to go on; asked only when the file would get a transfer that the list does not show.
    bool confirmHidden() const {
        return hiddenAccepted == 0 ||
               Pytanie(hiddenQuestion(accepted.size() + refused.size(), hiddenAccepted + hiddenRefused));
    }

    /// Tells the user of every refused transfer, a screenful at a time; true to export the rest.
    bool confirmRefusals() const {
        constexpr std::size_t linesPerNotice = 15;
        const Tekst heading = "Tych przelewów nie można wyeksportować:\n"_t;
        Tekst list;
        for (std::size_t i = 0; i < refused.size(); ++i) {
            if (i > 0 && i % linesPerNotice == 0)
                Niepowodzenie(heading + std::exchange(list, {}) + "\n\nCiąg dalszy w następnym oknie."_t);
            list += "\n"_t + refused[i];
        }
        if (!accepted.empty())
            return Pytanie(heading + list + "\n\nCzy wyeksportować pozostałe ("_t + countOf(accepted.size()) +
                           ")?"_t);
        Niepowodzenie(heading + list);
        return false;
    }
};

EksportPrzelewow::EksportPrzelewow() : impl(std::make_unique<Impl>()) {}

EksportPrzelewow::~EksportPrzelewow() = default;

void EksportPrzelewow::dodajWiersz() {
    using namespace kolumna;
    elixir::Transfer transfer{.date = Odczytaj(DATA),
                              .amount = Odczytaj(KWOTA),
                              .currency = Odczytaj(WALUTA),
                              .kind = Odczytaj(RODZAJ),
                              .payer = Odczytaj(NAZWAZL),
                              .payerAccount = Odczytaj(NRRACH),
                              .payee = Odczytaj(NAZWA),
                              .payeeAccount = Odczytaj(KONTO),
                              .title = Odczytaj(TYTULEM)};
    // The register's work area is selected, its row current.
    const bool hidden = !desktop::tables().at(Select()).passesFilter(RecNo());
    if (const auto reason = elixir::obstacle(transfer)) {
        const Tekst payee = transfer.payee.fragment(0, 30).przyciety();
        impl->refused.push_back(transfer.date.tekst() + ", "_t + ZPrzecinkiem(transfer.amount) +
                                (payee.empty() ? Tekst{} : ", "_t + payee) +
                                (hidden ? " (ukryty przez filtr)"_t : Tekst{}) + ": "_t + *reason);
        impl->hiddenRefused += hidden ? 1 : 0;
    } else {
        impl->accepted.push_back(std::move(transfer));
        impl->hiddenAccepted += hidden ? 1 : 0;
    }
}

void EksportPrzelewow::eksport() {
    if (impl->accepted.empty() && impl->refused.empty()) {
        Niepowodzenie("Nie zaznaczono żadnego przelewu. Przelewy do eksportu wskazuje się przyciskiem "
                      "\"Zaznacz\"."_t);
        return;
    }
    if (!impl->confirmHidden() || (!impl->refused.empty() && !impl->confirmRefusals()))
        return;
    const auto file = desktop::askForFile(saveDialog(), "Przelewy"_t);
    if (!file)
        return;

    std::string content;
    for (const elixir::Transfer& transfer : impl->accepted)
        content += elixir::line(transfer, elixir::encodings.at(file->filter));
    desktop::replaceFile(file->path, content);
    // A filter may be hiding marked rows, so the user gets the count to check.
    desktop::showInformation("Liczba wyeksportowanych przelewów: "_t + countOf(impl->accepted.size()) +
                             "."_t);
}

} // namespace przelewy
