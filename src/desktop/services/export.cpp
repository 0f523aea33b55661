#include "desktop/files.h"
#include "desktop/services/elixir.h"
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
    if (const auto reason = elixir::obstacle(transfer)) {
        const Tekst payee = transfer.payee.fragment(0, 30).przyciety();
        impl->refused.push_back(transfer.date.tekst() + ", "_t + ZPrzecinkiem(transfer.amount) +
                                (payee.empty() ? Tekst{} : ", "_t + payee) + ": "_t + *reason);
    } else
        impl->accepted.push_back(std::move(transfer));
}

void EksportPrzelewow::eksport() {
    if (impl->accepted.empty() && impl->refused.empty()) {
        Niepowodzenie("Nie zaznaczono żadnego przelewu. Przelewy do eksportu wskazuje się przyciskiem "
                      "\"Zaznacz\"."_t);
        return;
    }
    if (!impl->refused.empty() && !impl->confirmRefusals())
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
