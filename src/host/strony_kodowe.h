/*
 * Converts between bytes of code pages 852 and 1250 and Unicode code points, in functions that
 * also run at compile time. `znak` indexes the upper-half table directly, whereas `bajt` searches
 * it from the start. `ZdejmijZnakUtf8` shortens the caller's view as it decodes, so repeated calls
 * walk through a text.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace przelewy {

/// A one-byte code page whose lower half is ASCII.
struct StronaKodowa {
    static constexpr char32_t brakZnaku = U'\uFFFD';
    static constexpr unsigned polowa = 128;

    // Must hold 128 entries, since `znak` indexes it without a check.
    std::u16string_view gornaPolowa;

    constexpr char32_t znak(char bajt) const {
        const auto kod = static_cast<unsigned char>(bajt);
        return kod < polowa ? kod : gornaPolowa[kod - polowa];
    }

    constexpr std::optional<char> bajt(char32_t znak) const {
        if (znak < polowa)
            return static_cast<char>(znak);
        // Unassigned bytes share the placeholder, so looking it up has to fail instead of giving
        // the first gap.
        for (unsigned i = 0; znak != brakZnaku && i < gornaPolowa.size(); ++i)
            if (gornaPolowa[i] == znak)
                return static_cast<char>(polowa + i);
        return std::nullopt;
    }
};

// clang-format off
inline constexpr StronaKodowa strona852{
    u"ÇüéâäůćçłëŐőîŹÄĆ"
    u"ÉĹĺôöĽľŚśÖÜŤťŁ×č"
    u"áíóúĄąŽžĘę¬źČş«»"
    u"░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐"
    u"└┴┬├─┼Ăă╚╔╩╦╠═╬¤"
    u"đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"
    u"ÓßÔŃńňŠšŔÚŕŰýÝţ´"
    u"\u00AD˝˛ˇ˘§÷¸°¨˙űŘř■\u00A0"};

inline constexpr StronaKodowa strona1250{
    u"€\uFFFD‚\uFFFD„…†‡\uFFFD‰Š‹ŚŤŽŹ"
    u"\uFFFD‘’“”•–—\uFFFD™š›śťžź"
    u"\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż"
    u"°±˛ł´µ¶·¸ąş»Ľ˝ľż"
    u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎ"
    u"ĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    u"ŕáâăäĺćçčéęëěíîď"
    u"đńňóôőö÷řůúűüýţ˙"};
// clang-format on

/// Takes the first character off a UTF-8 text, which must not be empty. A malformed sequence gives
/// `StronaKodowa::brakZnaku`.
constexpr char32_t ZdejmijZnakUtf8(std::string_view& utf8) {
    const auto pierwszy = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (pierwszy < 0x80)
        return pierwszy;
    if (pierwszy < 0xC2 || pierwszy > 0xF4)
        return StronaKodowa::brakZnaku;

    const unsigned dalszych = pierwszy < 0xE0 ? 1 : pierwszy < 0xF0 ? 2 : 3;
    // The mask keeps 5, 4 or 3 bits of the lead byte: C4 85 gives 4, then 4 << 6 | 5 = U+0105,
    // "ą".
    char32_t znak = pierwszy & (0x3FU >> dalszych);
    for (unsigned i = 0; i < dalszych; ++i) {
        // The byte that breaks the sequence stays in the view and starts the next character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return StronaKodowa::brakZnaku;
        znak = znak << 6U | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    const bool zaDlugiZapis = (dalszych == 2 && znak < 0x800) || (dalszych == 3 && znak < 0x10000);
    return zaDlugiZapis ? StronaKodowa::brakZnaku : znak;
}

} // namespace przelewy
