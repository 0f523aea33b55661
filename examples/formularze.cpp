// How a host embeds the module without any window: the last transfer of each table goes into one PDF for
// each of its types of printout.

#include "desktop/files.h"
#include "desktop/host.h"
#include "desktop/services/demo_data.h"
#include "przelewy.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

using namespace przelewy;

namespace {

constexpr const char* usage = "Użycie: przelewy-formularze [--data FOLDER] [--flowing] FOLDER_WYNIKÓW"
                              " (bez --data: zmyślone dane przykładowe)";

/// A drawing target only has to say how large the page is: during a job the drawing goes to the writer.
class PdfPage : public PortPodgladu {
public:
    explicit PdfPage(const DrukarkaExt& pdf) : size_(ZadanieDruku::stronaPDF(pdf)) {}

    XbpPresSpace& presSpace() override { return space_; }
    Wymiary getPageSize() const override { return size_; }
    Skala getScale() const override { return {}; }
    Punkt getOffset() const override { return {}; }

private:
    XbpPresSpace space_;
    Wymiary size_;
};

void writePdf(const TypWydruku& type, std::shared_ptr<const StrukturaPrzelewu> document, bool flowing) {
    DrukarkaExt pdf(DrukarkaExt::Rodzaj::PDF);
    pdf.setOrientation(type.orientacja);
    pdf.CreatePDF({std::string(type.nazwaKlasy) + ".pdf"});
    PdfPage page(pdf);

    const auto layout = type.New(
        std::move(document), {.lFitToFrames = !flowing, .lDrukujDodatki = true, .cFont = "Courier New"_t});
    layout->KorzystajZPodgladu(&page);

    ZadanieDruku job(pdf);
    for (int number = 1, pageCount = 1; number <= pageCount; number += 2) {
        if (number > 1)
            job.nowaStrona();
        layout->drukuj(number, pageCount);
    }
    job.zakoncz();
}

template <class Document>
void writeLastTransfer(std::string_view table, const Klasa<Document>& documents, bool flowing) {
    const OtwartyZbior opened(table);
    DbGoBottom();
    if (Eof()) {
        std::cout << "Tabela " << table << " jest pusta.\n";
        return;
    }
    const auto document = documents.New();
    for (const TypWydruku& type : TypyWydruku::dla(*document).typy)
        writePdf(type, document, flowing);
}

struct Options {
    std::filesystem::path data;
    std::filesystem::path output;
    bool flowing = false;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--flowing")
            options.flowing = true;
        else if (argument == "--data" && i + 1 < argc && *argv[i + 1] != '\0')
            options.data = argv[++i];
        else if (!argument.starts_with('-') && options.output.empty())
            options.output = argument;
        else
            throw Blad(usage);
    }
    if (options.output.empty())
        throw Blad(usage);
    return options;
}

void run(const Options& options) {
    std::optional<desktop::TemporaryFolder> demoFolder;
    if (options.data.empty())
        demoFolder.emplace();
    const desktop::Host host(demoFolder ? demoFolder->path() : options.data);
    if (demoFolder)
        desktop::addDemoData();

    // The writer takes its file name in code page 1250, which the folder's own name need not fit.
    desktop::makeWritableFolder(options.output);
    std::filesystem::current_path(options.output);
    // Forms of invented names and accounts could otherwise pass for the firm's own.
    if (demoFolder)
        std::cout << "Bez --data blankiety mają zmyślone dane przykładowe.\n";

    writeLastTransfer("PRZELEW", *PRZELEW(), options.flowing);
    writeLastTransfer("PRZELEWP", *PRZELEWPODATKI(), options.flowing);
    writeLastTransfer("PRZELEWZ", *PRZELEWZUS(), options.flowing);
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 && std::string_view(argv[1]) == "--help")
            std::cout << usage << '\n';
        else
            run(parse(argc, argv));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "przelewy-formularze: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
