// `Ustawienia` as INI files in the data folder: UTF-8, with keys and values kept as plain text.

#include "desktop/files.h"
#include "desktop/host.h"
#include "host/ustawienia.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <sstream>

namespace przelewy {
namespace {

using Sections = std::map<std::string, std::map<std::string, std::string>>;

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

/// The whole file; empty when there is none. Only a regular file is read: a FIFO or a device in its
/// place would keep the program waiting, or reading, for good.
std::string content(const std::filesystem::path& path) {
    constexpr std::string_view reading = "odczytać pliku";
    const desktop::FileDescriptor file = desktop::openRegularFile(path, reading);
    if (!file.valid())
        return {};

    std::string text;
    std::array<char, 65536> block{};
    while (true) {
        const ssize_t size = ::read(file.get(), block.data(), block.size());
        if (size == 0)
            return text;
        if (size < 0 && errno != EINTR)
            desktop::throwFileError(reading, path, errno);
        text.append(block.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    }
}

/// Passes over whatever is neither a section nor a setting.
Sections read(const std::filesystem::path& path) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    Sections sections;
    std::istringstream file(content(path));
    std::string section;
    for (std::string line; std::getline(file, line);) {
        line = trimmed(line.substr(line.starts_with(byteOrderMark) ? byteOrderMark.size() : 0));
        const std::size_t equals = line.find('=');
        if (line.starts_with('[') && line.ends_with(']'))
            section = line.substr(1, line.size() - 2);
        else if (equals != std::string::npos && !line.starts_with(';'))
            sections[section][trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
    }
    return sections;
}

std::string format(const Sections& sections) {
    std::string text;
    for (const auto& [section, settings] : sections) {
        text.append(text.empty() ? "[" : "\n[").append(section).append("]\n");
        for (const auto& [key, value] : settings)
            text.append(key).append("=").append(value).append("\n");
    }
    return text;
}

} // namespace

struct Ustawienia::Impl {
    std::filesystem::path path;
    Sections content;
    Sections updates;
};

Ustawienia::Ustawienia(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

Ustawienia::~Ustawienia() = default;

Ustawienia Ustawienia::ini(const Tekst& nazwa) {
    const auto path = desktop::Host::current().dataFolder() / (nazwa.utf8() + ".ini");
    return Ustawienia(std::make_unique<Impl>(Impl{path, read(path), {}}));
}

std::optional<Tekst> Ustawienia::get(const Tekst& sekcja, const Tekst& klucz) const {
    const auto section = impl->content.find(sekcja.utf8());
    if (section == impl->content.end() || !section->second.contains(klucz.utf8()))
        return std::nullopt;
    return Tekst::zUtf8Zastepczo(section->second.at(klucz.utf8()));
}

void Ustawienia::update(const Tekst& sekcja, const Tekst& klucz, const Tekst& wartosc) {
    for (Sections* sections : {&impl->content, &impl->updates})
        (*sections)[sekcja.utf8()][klucz.utf8()] = wartosc.utf8();
}

void Ustawienia::save() {
    // Read again, so that what another process has saved in the meantime stays.
    Sections merged = read(impl->path);
    for (const auto& [section, settings] : impl->updates)
        for (const auto& [key, value] : settings)
            merged[section][key] = value;
    desktop::replaceFile(impl->path, format(merged));
}

} // namespace przelewy
