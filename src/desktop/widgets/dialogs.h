#pragma once

#include "host/kontrolki.h"

#include <filesystem>
#include <optional>

namespace przelewy::desktop {

void showInformation(const Tekst& text);

struct ChosenFile {
    std::filesystem::path path;
    /// An index into the dialog's filters.
    std::size_t filter;
};

/// As `XbpFileDialog::SaveAs`, for the host's own use: any path will do.
std::optional<ChosenFile> askForFile(const XbpFileDialog& description, const Tekst& proposedName);

} // namespace przelewy::desktop
