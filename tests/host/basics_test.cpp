/*
 * Checks the text, money, plural, date and class helpers against references that don't share their
 * code: iconv for the code pages, hand-written tables for numbers and dates, and dlsym for the
 * exported class functions. Each test builds its own data. The one piece of process-wide state
 * touched is the global locale, which the test of grouped amounts replaces and puts back before it
 * ends.
 */
#include "support/host_test.h"

#include <dlfcn.h>
#include <iconv.h>

#include <locale>

namespace przelewy::test {
namespace {

// Gives nullopt unless iconv returns exactly 0. A byte that the source page doesn't define or the
// target can't hold makes iconv return -1, and an inexact conversion gives a positive count, so
// callers name the expected replacement with value_or.
std::optional<std::string> byIconv(std::string text, const char* from, const char* to) {
    iconv_t converter = iconv_open(to, from);
    std::array<char, 8> converted{};
    char* in = text.data();
    char* out = converted.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = converted.size();
    const bool exact = iconv(converter, &in, &inLeft, &out, &outLeft) == 0;
    iconv_close(converter);
    return exact ? std::optional(std::string(converted.data(), out)) : std::nullopt;
}

TEST(Text, EveryByteOfBothCodePagesConvertsAsIconvDoes) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const std::string byte(1, static_cast<char>(code));
        const Tekst oem = Tekst::zBajtow(byte);
        // No value_or here: nullopt equals no string, so all 256 codes of CP852 must have a
        // character.
        EXPECT_EQ(oem.utf8(), byIconv(byte, "CP852", "UTF-8"));
        EXPECT_EQ(Tekst::zUtf8(oem.utf8()), oem);
        // CP852 has box-drawing characters that CP1250 lacks, such as 0xC4, and those are expected
        // as a question mark.
        EXPECT_EQ(ConvToAnsiCP(oem).bajty, byIconv(byte, "CP852", "CP1250").value_or("?"));
        // CP1250 leaves a few codes such as 0x81 undefined; they must show as U+FFFD.
        EXPECT_EQ(TekstAnsi{byte}.utf8(), byIconv(byte, "CP1250", "UTF-8").value_or("\uFFFD"));
        EXPECT_EQ(ConvToOemCP({byte}).bajty(), byIconv(byte, "CP1250", "CP852").value_or("?"));
    }
}

TEST(Text, TypographyBecomesPlainAndOtherForeignCharactersAreRefused) {
    EXPECT_EQ("Łódź"_t.size(), 4U);
    EXPECT_EQ(Tekst::zUtf8("„Żuk” – it’s…"), "\"Żuk\" - it's..."_t);
    // The last two are malformed UTF-8: a lead byte without its continuation, and a three-byte
    // overlong spelling of the plain quotation mark.
    for (const char* foreign : {"5 €", "Київ", "😀", "\xC5", "\xE0\x80\xA2"})
        EXPECT_EQ(Tekst::zUtf8(foreign), std::nullopt) << foreign;
    EXPECT_EQ(Tekst::zUtf8Zastepczo("5 €"), "5 ■"_t);
}

TEST(Numbers, AmountsAreWrittenAndReadExactly) {
    // The integers are hundredths. INT64_MIN has no positive counterpart in 64 bits, so a writer
    // that simply negated it would overflow.
    const std::vector<std::pair<std::int64_t, Tekst>> written{{0, "0.00"_t},
                                                              {7, "0.07"_t},
                                                              {-7, "-0.07"_t},
                                                              {10000, "100.00"_t},
                                                              {INT64_MIN, "-92233720368547758.08"_t}};
    for (const auto& [grosze, text] : written)
        EXPECT_EQ(StrTrim(Grosze{grosze}), text);

    // Blanks before the number are skipped and reading stops at the first character that doesn't
    // belong, so 1e3 is 1.00. Halves round away from zero: -1.005 gives -101, which a double would
    // miss because it holds slightly less than 1.005. A value beyond the range gives 0.
    const std::vector<std::pair<Tekst, std::int64_t>> read{
        {" 23.5x"_t, 2350}, {"0.999"_t, 100}, {"-1.005"_t, -101},           {".5"_t, 50},
        {"x1"_t, 0},        {"1e3"_t, 100},   {"99999999999999999999"_t, 0}};
    for (const auto& [text, grosze] : read)
        EXPECT_EQ(ValKwoty(text), Grosze{grosze}) << text.utf8();
}

TEST(Numbers, AWordThatANumberCountsTakesTheFormThatTheNumberAsksFor) {
    // The forms stand in the order for 1, for numbers ending in 2 to 4, and for the rest, which
    // includes 0 and 21. Endings 12 to 14 belong to the rest, so 1013 takes the third form and
    // 1023 the second.
    const FormyLiczebne transfers{"przelew"_t, "przelewy"_t, "przelewów"_t};
    const FormyLiczebne hidden{"ukryty"_t, "ukryte"_t, "ukrytych"_t};
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "0 przelewów, 0 ukrytych"},       {1, "1 przelew, 1 ukryty"},
        {2, "2 przelewy, 2 ukryte"},          {4, "4 przelewy, 4 ukryte"},
        {5, "5 przelewów, 5 ukrytych"},       {11, "11 przelewów, 11 ukrytych"},
        {12, "12 przelewów, 12 ukrytych"},    {14, "14 przelewów, 14 ukrytych"},
        {21, "21 przelewów, 21 ukrytych"},    {22, "22 przelewy, 22 ukryte"},
        {24, "24 przelewy, 24 ukryte"},       {25, "25 przelewów, 25 ukrytych"},
        {101, "101 przelewów, 101 ukrytych"}, {102, "102 przelewy, 102 ukryte"},
        {112, "112 przelewów, 112 ukrytych"}, {1013, "1013 przelewów, 1013 ukrytych"},
        {1023, "1023 przelewy, 1023 ukryte"}};
    for (const auto& [count, words] : cases)
        EXPECT_EQ((Ilosc(count, transfers) + ", "_t + Ilosc(count, hidden)).utf8(), words);
}

TEST(Numbers, AnAmountInARegisterHasItsThousandsApartWhateverTheLocale) {
    // A locale that groups by dots, as a German one does, must not show through.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes over ownership of the facet, so the new needs no delete. The call returns
    // the locale that was in force.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    const std::vector<std::pair<std::int64_t, Tekst>> written{{0, "0,00"_t},
                                                              {-7, "-0,07"_t},
                                                              {99999, "999,99"_t},
                                                              {-99999, "-999,99"_t},
                                                              {100000, "1 000,00"_t},
                                                              {-100000, "-1 000,00"_t},
                                                              {1845000, "18 450,00"_t},
                                                              {-123456789, "-1 234 567,89"_t},
                                                              {INT64_MIN, "-92 233 720 368 547 758,08"_t}};
    for (const auto& [grosze, text] : written)
        EXPECT_EQ(ZOdstepami(Grosze{grosze}), text) << grosze;
    // EXPECT_EQ doesn't leave the test on a mismatch, so this is reached after a failed case too;
    // later tests in the process would otherwise format with dots.
    std::locale::global(previous);
}

TEST(Dates, OnlyRealDaysAreRead) {
    EXPECT_EQ(Dzien::zIso("2024-02-29").tekst(), "29.02.2024"_t);
    for (const char* malformed : {"2023-02-29", "2024-13-01", "24-01-01", "2024-01-01x", "jutro", ""})
        EXPECT_TRUE(Dzien::zIso(malformed).pusty()) << malformed;
}

TEST(Classes, TheLibraryExportsAFunctionForEachOfItsThirtySixClasses) {
    std::istringstream names(
        "STRUKTURAPRZELEWU PRZELEW PRZELEWPODATKI PRZELEWZUS PRZELEWDOWOLNEDANE WYDRUKPRZELEWOWX "
        "WYDRUKPRZELEWOW WYDRUKPRZELEWU WYDRUKPRZELEWU2 WYDRUKPRZELEWU2B WYDRUKPRZELEWUPODATKI "
        "WYDRUKPRZELEWUPODATKI2 WYDRUKPRZELEWUPODATKI4 WYDRUKPRZELEWUZUS NADRUKPRZELEWU2 NADRUKPRZELEWU2B "
        "NADRUKPRZELEWU4 NADRUKPRZELEWUPODATKI NADRUKPRZELEWUPODATKI2 NADRUKPRZELEWUPODATKI2B "
        "NADRUKPRZELEWUPODATKI4 NADRUKPRZELEWUZUS2 WYDRUKPRZELEWUPORTDODRUKARKI OKNODRUKOWANIAPRZELEWOW "
        "OKNOWYBORUDRUKARKIPRZELEWOW OKNOPODGLADUWYDRUKUPRZELEWOW PODGLADPRZELEWOW DRUKARKAPRZELEWOW "
        "PODGLADPORTDODRUKARKIPRZELEWOW EDYCJAPRZELEWOW EDYCJAPRZELEWU EDYCJAPRZELEWUPODATKI "
        "EDYCJAPRZELEWUZUS PLANPRZELEWOW PLANPRZELEWOWPODATKI PLANPRZELEWOWZUS");
    for (std::string name; names >> name;) {
        // dlsym looks for the bare name among the symbols visible to the whole process, so a
        // function with a C++-mangled or hidden name would come back as null.
        const auto function = reinterpret_cast<const ObiektKlasy* (*)()>(dlsym(RTLD_DEFAULT, name.c_str()));
        ASSERT_NE(function, nullptr) << name;
        EXPECT_EQ(function(), ClassObject(name)) << name;
    }
}

TEST(Classes, AncestryReachesIntoTheHost) {
    EXPECT_TRUE(EDYCJAPRZELEWUZUS()->isDerivedFrom("oknomodalne"));
    EXPECT_TRUE(PLANPRZELEWOW()->isDerivedFrom("PlanZaznaczanie"));
    // A shared name prefix says nothing about ancestry: this plan lacks the base that
    // PLANPRZELEWOW has.
    EXPECT_FALSE(PLANPRZELEWOWZUS()->isDerivedFrom("PlanZaznaczanie"));
    EXPECT_FALSE(PRZELEWDOWOLNEDANE()->isDerivedFrom("Przelew"));
    EXPECT_THROW(ClassObject<Przelew>("IBAN"), Blad);
}

} // namespace
} // namespace przelewy::test
