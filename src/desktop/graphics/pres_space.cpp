/*
 * Passes shapes to a device, records them in segments, or does both. `narysuj` receives each
 * shape, and `GraSegDraw` replays a recorded segment straight to the device, whatever the drawing
 * mode, without recording it again. The device is not owned and has to outlive its use here.
 */
#include "desktop/graphics/shapes.h"

#include <vector>

namespace przelewy {

struct XbpPresSpace::Impl {
    Urzadzenie* device = nullptr;
    Wymiary page;
    Prostokat viewPort;
    TrybRysowania mode = TrybRysowania::RysowanieIZapis;
    // Segments are only ever appended, so the index handed out as a `Segment` stays valid.
    std::vector<std::vector<Figura>> segments;
    /// While it is set, the last segment is open.
    bool recording = false;
};

XbpPresSpace::XbpPresSpace() : impl(std::make_unique<Impl>()) {}

XbpPresSpace::~XbpPresSpace() = default;

void XbpPresSpace::create(Urzadzenie& urzadzenie, Wymiary strona) {
    impl->page = strona;
    configure(urzadzenie);
}

// Page, view port and segments stay as they are, so what was recorded for one device can be
// replayed on another.
void XbpPresSpace::configure(Urzadzenie& urzadzenie) {
    impl->device = &urzadzenie;
}

Wymiary XbpPresSpace::pageSize() const {
    return impl->page;
}

void XbpPresSpace::setViewPort(const Prostokat& wPikselach) {
    impl->viewPort = wPikselach;
}

const Prostokat& XbpPresSpace::viewPort() const {
    return impl->viewPort;
}

Segment XbpPresSpace::GraSegOpen() {
    impl->segments.emplace_back();
    impl->recording = true;
    return Segment{impl->segments.size() - 1};
}

void XbpPresSpace::GraSegClose() noexcept {
    impl->recording = false;
}

void XbpPresSpace::GraSegDrawMode(TrybRysowania tryb) noexcept {
    impl->mode = tryb;
}

void XbpPresSpace::GraSegDraw(Segment segment) {
    if (!impl->device)
        return;
    // `at` throws `std::out_of_range` for a segment that was never opened.
    for (const Figura& shape : impl->segments.at(static_cast<std::size_t>(segment)))
        impl->device->pokaz(shape, *this);
}

void XbpPresSpace::narysuj(Figura figura) {
    if (impl->device && impl->mode == TrybRysowania::RysowanieIZapis)
        impl->device->pokaz(figura, *this);
    // Recording comes last because it moves the shape away. It needs neither a device nor a mode
    // that draws.
    if (impl->recording)
        impl->segments.back().push_back(std::move(figura));
}

} // namespace przelewy
