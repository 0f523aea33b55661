#pragma once

#include "desktop/gui.h"
#include "host/okna.h"

#include <map>
#include <memory>
#include <string_view>

namespace przelewy::app {

/// Opens the registers and the firm's own data, and says where the files are. Closing it ends the program.
class MainWindow : public Okno {
public:
    explicit MainWindow(desktop::Gui& gui) : gui_(gui) {}

    bool zbuduj();

    static bool isRegister(std::string_view keyword);
    /// A register that is open already is brought to the front.
    void openRegister(std::string_view keyword);

private:
    void addButtons();
    void addFolder(double y, const Tekst& caption, const std::string& path);

    desktop::Gui& gui_;
    std::map<std::string_view, std::weak_ptr<Okno>> registers_;
};

} // namespace przelewy::app
