#include "desktop/widgets/on_screen.h"
#include "desktop/widgets/record_list.h"
#include "desktop/widgets/window.h"
#include "host/blad.h"
#include "host/ustawienia.h"

#include <QHeaderView>

#include <algorithm>

namespace przelewy {
namespace {

// A setting reads "width,height,width of column 1,width of column 2…", in screen pixels.
constexpr std::size_t numbersOfSize = 2;

Tekst section() {
    return "Okna"_t;
}

QHeaderView& headerOf(const ProstaPrzegladarka& browser) {
    return desktop::widgetOf<desktop::RecordList>(browser).header();
}

std::vector<int> storedNumbers(const Tekst& key) {
    std::vector<int> numbers;
    try {
        if (const auto setting = Ustawienia::ini("host"_t).get(section(), key))
            for (const Tekst& number : ASplit(*setting, ","_t))
                numbers.push_back(Val(number));
    } catch (const Blad&) {
        return {};
    }
    return numbers;
}

} // namespace

void UstawieniaOkna::odczytaj(Okno& okno, const Tekst& klucz, ProstaPrzegladarka& przegladarka) {
    constexpr int narrowestColumn = 20;
    const std::vector<int> numbers = storedNumbers(klucz);
    QHeaderView& header = headerOf(przegladarka);
    if (numbers.size() != numbersOfSize + static_cast<std::size_t>(header.count()))
        return;

    QWidget& window = okno.impl().widget();
    const QSize room = desktop::roomOnScreen(window);
    window.resize(QSize(numbers[0], numbers[1]).boundedTo(room).expandedTo(window.minimumSize()));
    for (int column = 0; column < header.count(); ++column)
        header.resizeSection(column, std::clamp(numbers[numbersOfSize + static_cast<std::size_t>(column)],
                                                narrowestColumn, room.width()));
}

void UstawieniaOkna::zapisz(const Okno& okno, const Tekst& klucz, const ProstaPrzegladarka& przegladarka) {
    const QSize size = okno.impl().widget().size();
    Tekst setting = StrTrim(size.width()) + ","_t + StrTrim(size.height());
    const QHeaderView& header = headerOf(przegladarka);
    for (int column = 0; column < header.count(); ++column)
        setting += ","_t + StrTrim(header.sectionSize(column));

    try {
        Ustawienia settings = Ustawienia::ini("host"_t);
        settings.update(section(), klucz, setting);
        settings.save();
    } catch (const Blad&) {
        // Not worth a notice: the window merely opens at its usual size next time.
    }
}

} // namespace przelewy
