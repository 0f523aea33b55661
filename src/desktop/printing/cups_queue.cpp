/*
 * Lists the print server's queues and sends PDF jobs to them. `openCupsQueue` finds a destination
 * by its displayed name and builds a `CupsQueue`, which copies the papers and trays it needs, so
 * the connection and the destination list can be released at once. `submit` renders the document,
 * opens a connection of its own, creates the job and then sends the data. The order of requests
 * matters when something fails, because CUPS remembers just the last error and `lastError` reads
 * it.
 */
#include "desktop/printing/cups_queue.h"

#include "host/blad.h"

#include <algorithm>
#include <span>

#include <cups/cups.h>

namespace przelewy::desktop {
namespace {

using Connection = std::unique_ptr<http_t, Deleter<httpClose>>;
using DestinationInfo = std::unique_ptr<cups_dinfo_t, Deleter<cupsFreeDestInfo>>;

/// Null when the server does not answer.
Connection connectToServer() {
    // Limits the wait for a server that does not answer, since the call blocks its caller.
    constexpr int timeoutMs = 5000;
    return Connection(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr));
}

// Owns the array that CUPS allocates. Copying is forbidden because two owners would free it twice.
class Destinations {
public:
    // CUPS takes a null connection to mean its default server, so null is caught here and gives an
    // empty list.
    explicit Destinations(http_t* server) : count_(server ? cupsGetDests2(server, &first_) : 0) {}
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;
    ~Destinations() { cupsFreeDests(count_, first_); }

    std::span<cups_dest_t> all() const { return {first_, static_cast<std::size_t>(count_)}; }

private:
    // Has to be declared before `count_`: members are initialised in this order, and the call that
    // sets `count_` stores the array's address here. The other way round, the null would overwrite
    // it.
    cups_dest_t* first_ = nullptr;
    int count_;
};

// Owns the options of one job. `cupsAddOption` may move the array and returns the new count, so
// both fields change together in `add`.
class JobOptions {
public:
    JobOptions() = default;
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;
    ~JobOptions() { cupsFreeOptions(count, first); }

    void add(const char* name, const std::string& value) {
        // An empty value means that the queue decides. The default tray has an empty keyword, so
        // no media source is sent for it.
        if (!value.empty())
            count = cupsAddOption(name, value.c_str(), count, &first);
    }

    int count = 0;
    cups_option_t* first = nullptr;
};

// An instance is a named variant of a queue, so queue "biuro" with instance "szkic" becomes
// "biuro/szkic". `openCupsQueue` compares against this same form.
Tekst nameOf(const cups_dest_t& destination) {
    const Tekst queue = Tekst::zUtf8Zastepczo(destination.name);
    return destination.instance ? queue + "/"_t + Tekst::zUtf8Zastepczo(destination.instance) : queue;
}

Paper toPaper(const cups_size_t& media) {
    // CUPS counts in hundredths of a millimetre and this program in tenths: the A4 width of 21000
    // becomes 2100.
    const auto units = [](int hundredthsOfMm) { return hundredthsOfMm / 10.0; };
    const pwg_media_t* standard = pwgMediaForPWG(media.media);
    const bool borderless = media.left + media.right + media.top + media.bottom == 0;
    const std::string label = standard && standard->ppd ? standard->ppd : media.media;
    // The print area is given by its left, bottom, right and top edges, measured from the lower
    // left corner. On A4 with a right margin of 500, the right edge is (21000 - 500) / 10 = 2050.
    return {{media.media, label + (borderless ? " (bez marginesów)" : "")},
            {{units(media.width), units(media.length)},
             {units(media.left), units(media.bottom), units(media.width - media.right),
              units(media.length - media.top)}}};
}

// Known keywords are translated, "tray-2" becomes "Podajnik 2", and the rest are shown as they
// are.
std::string trayLabel(std::string keyword) {
    static const std::vector<Choice> known{
        {"auto", "Automatyczny"}, {"manual", "Ręczny"}, {"main", "Główny"}, {"top", "Górny"},
        {"middle", "Środkowy"},   {"bottom", "Dolny"},  {"rear", "Tylny"},  {"by-pass-tray", "Boczny"}};
    constexpr std::string_view numbered = "tray-";
    if (const auto found = std::ranges::find(known, keyword, &Choice::keyword); found != known.end())
        return found->label;
    return keyword.starts_with(numbered) ? keyword.replace(0, numbered.size(), "Podajnik ") : keyword;
}

class CupsQueue : public PrintQueue {
public:
    CupsQueue(http_t* server, cups_dest_t& destination) : queue_(destination.name) {
        // Set before the first request, because `fail` puts the name in its message.
        name = nameOf(destination);
        const DestinationInfo info(cupsCopyDestInfo(server, &destination));
        if (!info)
            fail("nie odpowiada");
        readPapers(server, destination, info.get());

        // The attribute belongs to `info` and is not freed here. The entries go after the default
        // tray already in the list, which keeps index 0; a queue that reports no sources has just
        // that one.
        ipp_attribute_t* sources = cupsFindDestSupported(server, &destination, info.get(), CUPS_MEDIA_SOURCE);
        for (int i = 0; i < ippGetCount(sources); ++i)
            if (const char* keyword = ippGetString(sources, i, nullptr))
                trays.push_back({keyword, trayLabel(keyword)});
    }

    void submit(const PrintJob& job, const PrintOptions& options) const override {
        // Rendered before anything is sent, so a document that cannot be made leaves no job on the
        // server.
        const std::string document = renderPdf(job.sheets, job.title);
        const Connection server = connectToServer();
        if (!server)
            throw Blad("Serwer wydruku nie odpowiada.");

        JobOptions ipp;
        const bool portrait = options.orientation == Orientacja::Pionowa;
        ipp.add(CUPS_ORIENTATION, portrait ? CUPS_ORIENTATION_PORTRAIT : CUPS_ORIENTATION_LANDSCAPE);
        // Keeps the server from fitting the page to the print area, which would shift and shrink
        // what is drawn at exact positions.
        ipp.add("print-scaling", "none");
        ipp.add(CUPS_SIDES, CUPS_SIDES_ONE_SIDED); // The forms are cut apart.
        // `at` throws on an index outside the list, so options chosen for one queue must not be
        // used with another that has fewer papers or trays.
        ipp.add(CUPS_MEDIA, papers.at(options.paper).name.keyword);
        ipp.add(CUPS_MEDIA_SOURCE, trays.at(options.tray).keyword);
        ipp.add(CUPS_COPIES, std::to_string(options.copies));

        const int id = cupsCreateJob(server.get(), queue_.c_str(), job.title.c_str(), ipp.count, ipp.first);
        if (id == 0) {
            const std::string reason = lastError(); // before the next request replaces it
            fail("nie przyjęła wydruku", exists(server.get()) ? reason : "nie ma już takiej kolejki");
        }
        if (!send(server.get(), id, document)) {
            const std::string reason = lastError();
            // The job exists by now without a complete document, so it is withdrawn. The reason is
            // saved first, because this request replaces the last error.
            cupsCancelJob2(server.get(), queue_.c_str(), id, 0);
            fail("nie przyjęła wydruku", reason);
        }
    }

private:
    // Asks the server again, which also replaces the last error. A single destination is returned,
    // hence the count of 1 when it is freed.
    bool exists(http_t* server) const {
        cups_dest_t* found = cupsGetNamedDest(server, queue_.c_str(), nullptr);
        cupsFreeDests(found ? 1 : 0, found);
        return found != nullptr;
    }

    /// The server's own words are English unless its messages are translated, so the usual cases are named.
    static std::string lastError() {
        switch (cupsLastError()) {
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
            return "kolejka nie przyjmuje zadań";
        case IPP_STATUS_ERROR_NOT_FOUND:
            return "nie ma takiej kolejki";
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
            return "brak uprawnień do drukowania";
        case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
            return "kolejka nie przyjmuje dokumentów PDF";
        default:
            return std::string("serwer wydruku zgłasza: ") +
                   (cupsLastErrorString() ? cupsLastErrorString() : "nieznany błąd");
        }
    }

    // The default reason is evaluated at the call, so it describes the latest request. A caller
    // that makes another request in between has to save the reason and pass it.
    [[noreturn]] void fail(const std::string& problem, const std::string& reason = lastError()) const {
        throw Blad("Drukarka " + name.utf8() + " " + problem + " (" + reason + ").");
    }

    void readPapers(http_t* server, cups_dest_t& destination, cups_dinfo_t* info) {
        // The first paper with a given keyword wins, so A4 and the default keep their places when
        // the full list repeats them.
        const auto add = [this](Paper paper) {
            const auto sameKeyword = [&](const Paper& other) {
                return other.name.keyword == paper.name.keyword;
            };
            if (std::ranges::none_of(papers, sameKeyword))
                papers.push_back(std::move(paper));
        };
        // The forms are laid out for A4, so it comes before the queue's own default.
        constexpr const char* a4Keyword = CUPS_MEDIA_A4;
        constexpr unsigned flags = CUPS_MEDIA_FLAGS_DEFAULT;
        cups_size_t media{};
        // The exact size is tried first; the second call also accepts a close match.
        if (cupsGetDestMediaByName(server, &destination, info, a4Keyword, CUPS_MEDIA_FLAGS_EXACT, &media) ||
            cupsGetDestMediaByName(server, &destination, info, a4Keyword, flags, &media))
            add(toPaper(media));
        if (cupsGetDestMediaDefault(server, &destination, info, flags, &media))
            add(toPaper(media));
        for (int i = 0; i < cupsGetDestMediaCount(server, &destination, info, flags); ++i)
            if (cupsGetDestMediaByIndex(server, &destination, info, i, flags, &media))
                add(toPaper(media));
        if (papers.empty()) // A raw queue tells nothing of its paper.
            papers.push_back({{a4Keyword, "A4"}, {a4, {0, 0, a4.szerokosc, a4.wysokosc}}});
    }

    bool send(http_t* server, int id, const std::string& document) const {
        const bool written =
            cupsStartDocument(server, queue_.c_str(), id, "przelew.pdf", CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE &&
            cupsWriteRequestData(server, document.data(), document.size()) == HTTP_STATUS_CONTINUE;
        // The finishing call stands before `&&` so that it runs even when writing failed;
        // otherwise the request would stay open on this connection. The statuses up to
        // `IPP_STATUS_OK_CONFLICTING` are the successful ones, which include jobs whose options
        // were partly replaced.
        return cupsFinishDocument(server, queue_.c_str()) <= IPP_STATUS_OK_CONFLICTING && written;
    }

    std::string queue_;
};

} // namespace

QueueList listCupsQueues() {
    QueueList list;
    // The connection closes at the end of this line. The list stays valid, as it is memory of its
    // own.
    const Destinations destinations(connectToServer().get());
    for (const cups_dest_t& destination : destinations.all()) {
        list.names.push_back(nameOf(destination));
        if (destination.is_default)
            list.defaultName = list.names.back();
    }
    return list;
}

std::unique_ptr<PrintQueue> openCupsQueue(const Tekst& name) {
    const Connection server = connectToServer();
    const Destinations destinations(server.get());
    for (cups_dest_t& destination : destinations.all())
        if (nameOf(destination) == name)
            return std::make_unique<CupsQueue>(server.get(), destination);
    throw Blad("Drukarka " + name.utf8() + " jest niedostępna.");
}

} // namespace przelewy::desktop
