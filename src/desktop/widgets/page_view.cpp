// `XbpDialog`: a widget that the renderer paints. Its image is as large as the view, whatever the zoom.

#include "desktop/graphics/shapes.h"
#include "desktop/widgets/control.h"
#include "host/kontrolki.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace przelewy {
namespace {

// The drawing runs in a circle: paintEvent() opens cairo_ over an image and calls paint, which is
// to come back through XbpDialog::pokaz() to draw() while that context stands.
class PageView : public QWidget {
public:
    Akcja paint;

    void draw(const Figura& shape, const XbpPresSpace& space) {
        // Outside a paint event there is nothing to draw on. The shape is not kept: update() asks
        // for a paint event, in which paint has to supply it again.
        if (!cairo_) {
            update();
            return;
        }
        const Prostokat& port = space.viewPort();
        const double ratio = devicePixelRatioF();
        // Page heights grow upwards and image rows downwards, hence the negative scale. With ratio
        // 1, a widget 400 high, y1 = 10 and a port 380 high, page height 0 falls on row 390 and
        // the top of the page on row 10.
        cairo_matrix_t pageToImage{};
        cairo_matrix_init(&pageToImage, ratio * port.wymiary().szerokosc / space.pageSize().szerokosc, 0, 0,
                          -ratio * port.wymiary().wysokosc / space.pageSize().wysokosc, ratio * port.x1,
                          ratio * (height() - port.y1));
        cairo_set_matrix(cairo_.get(), &pageToImage);
        desktop::render(cairo_.get(), shape);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
        image.setDevicePixelRatio(devicePixelRatioF());
        image.fill(palette().color(QPalette::Dark));
        // The surface borrows the image's pixels, so the image is declared first and outlives it.
        const desktop::CairoSurface surface(
            cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_RGB24, image.width(),
                                                image.height(), static_cast<int>(image.bytesPerLine())));
        cairo_.reset(cairo_create(surface.get()));
        paint();
        cairo_.reset();
        // Cairo may hold drawing back, so it is flushed before Qt reads the pixels.
        cairo_surface_flush(surface.get());

        QPainter painter(this);
        painter.drawImage(0, 0, image);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    void wheelEvent(QWheelEvent* event) override {
        const QPoint turn = event->angleDelta();
        const auto along = std::abs(turn.x()) > std::abs(turn.y()) ? Qt::Horizontal : Qt::Vertical;
        // The view has nothing to scroll by itself: the turn goes to its parent's bars of that
        // direction.
        for (QScrollBar* bar : parentWidget()->findChildren<QScrollBar*>())
            if (bar->orientation() == along)
                QCoreApplication::sendEvent(bar, event);
    }

private:
    /// Only during a paint event.
    desktop::Cairo cairo_;
};

} // namespace

XbpDialog::XbpDialog(Kontrolka& rodzic) : Kontrolka(desktop::embed(new PageView, rodzic, {}, {})) {
    desktop::widgetOf<PageView>(*this).paint = [this] { impl().run(paint); };
}

Wymiary XbpDialog::drawingAreaCurrentSize() const {
    const QSizeF size = desktop::widgetOf(*this).size();
    return {size.width(), size.height()};
}

void XbpDialog::pokaz(const Figura& figura, const XbpPresSpace& przestrzen) {
    desktop::widgetOf<PageView>(*this).draw(figura, przestrzen);
}

} // namespace przelewy
