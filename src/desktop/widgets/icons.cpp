/*
 * Ties the program's icon identifiers to freedesktop-style theme names, so that buttons follow the
 * desktop's look. setUpIcons settles which theme serves them and needs the QApplication to exist
 * already.
 */
#include "desktop/widgets/icons.h"

#include <QApplication>
#include <QStyle>

#include <map>

namespace przelewy::desktop {

void setUpIcons() {
    // The theme that is installed with the program, for what the desktop's own theme lacks.
    const QString ownTheme = "oxygen";
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setFallbackThemeName(ownTheme);
    // One common icon is the probe for a usable theme; when it is not found, the program's own
    // theme becomes the current one.
    if (!QIcon::hasThemeIcon("document-print"))
        QIcon::setThemeName(ownTheme);
    QApplication::setWindowIcon(QIcon::fromTheme("view-bank"));
}

QIcon icon(Ikona id) {
    // An identifier without a row here makes at() throw std::out_of_range, so a new Ikona needs
    // its row.
    static const std::map<Ikona, const char*> names{
        {Ikona::Drukuj, "document-print"},
        {Ikona::Szukaj, "edit-find"},
        {Ikona::Nowy, "document-new"},
        {Ikona::Edytuj, "document-edit"},
        {Ikona::Zatwierdz, "dialog-ok-apply"},
        {Ikona::Usun, "edit-delete"},
        {Ikona::Podglad, "document-print-preview"},
        {Ikona::Filtr, "view-filter"},
        {Ikona::Szczegoly, "view-list-details"},
        {Ikona::Anuluj, "dialog-cancel"},
        {Ikona::PDF, "application-pdf"},
        {Ikona::Powieksz, "zoom-in"},
        {Ikona::Pomniejsz, "zoom-out"},
        {Ikona::Eksport, "document-export"},
        {Ikona::Firma, "user-identity"},
        {Ikona::Kontrahent, "system-users"},
        {Ikona::Klonuj, "edit-copy"},
        {Ikona::Wlasciwosci, "configure"},
    };
    // The style's plain file picture stands in for a name that the theme lacks.
    return QIcon::fromTheme(names.at(id), QApplication::style()->standardIcon(QStyle::SP_FileIcon));
}

} // namespace przelewy::desktop
