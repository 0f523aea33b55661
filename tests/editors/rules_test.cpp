/*
 * Checks conversions between text and structured values: split payment titles, tax periods,
 * addresses, ZUS declarations and account numbers. Most tests loop over a table of inputs and
 * expected results and compare whole values. Malformed input belongs to the tables too: it comes
 * back as zeros, as empty text or unchanged, not as an error.
 */
#include "editors/adres.h"
#include "editors/reguly_zus.h"
#include "host/uslugi.h"
#include "support/host_test.h"

namespace przelewy::test {
namespace {

using Split = DanePodzielonejPlatnosci;

// The letters and hyphens of PL-12-3 are dropped, outer spaces are trimmed, and a blank last text
// removes the whole /TXT/ part.
TEST(SplitPayment, BuildsATitle) {
    EXPECT_EQ((Split{Grosze{2300}, "PL-12-3"_t, " FV 1"_t, " "_t}.tytul()), "/VAT/23,00/IDC/123/INV/FV 1"_t);
    EXPECT_EQ((Split{Grosze{5}, "1"_t, "A"_t, " zaliczka "_t}.tytul()),
              "/VAT/0,05/IDC/1/INV/A/TXT/zaliczka"_t);
}

// Parsing keeps spaces, as in IDC/ 1. INV runs on to /TXT/ or the end, so A/B keeps its slash, and
// a title without IDC lands whole in the last field.
TEST(SplitPayment, ParsesATitle) {
    const std::vector<std::pair<Tekst, Split>> cases{
        {"/VAT/23,50/IDC/123/INV/FV 1/TXT/abc"_t, {Grosze{2350}, "123"_t, "FV 1"_t, "abc"_t}},
        {"/VAT/1 234,50/IDC/ 1/INV/A/B"_t, {Grosze{123450}, " 1"_t, "A/B"_t, {}}},
        {"/VAT/x/IDC/1/INV/A"_t, {{}, "1"_t, "A"_t, {}}},
        {"/VAT/5/INV/A"_t, {{}, {}, {}, "/VAT/5/INV/A"_t}}};
    for (const auto& [title, parts] : cases)
        EXPECT_EQ(Split::zTytulu(title), parts) << title.utf8();
}

// A title whose amount and order of parts are understood is rebuilt: 0050 becomes 50,00 and the
// space after A goes. Otherwise just the digits after IDC are exchanged and the rest stays as
// typed, as with 1.234,50 or three decimals. An empty or absent IDC changes nothing.
TEST(SplitPayment, TakesAnotherNipAndKeepsItsAmount) {
    const std::vector<std::pair<Tekst, Tekst>> cases{
        {"/VAT/5,5/IDC/111/INV/A"_t, "/VAT/5,50/IDC/123/INV/A"_t},
        {"/VAT/1.234,50/IDC/111/INV/A /TXT/x"_t, "/VAT/1.234,50/IDC/123/INV/A /TXT/x"_t},
        {"/VAT/0050/IDC/111/INV/A /TXT/x"_t, "/VAT/50,00/IDC/123/INV/A/TXT/x"_t},
        {"/VAT/9999999999999999,99/IDC/111/INV/A"_t, "/VAT/9999999999999999,99/IDC/123/INV/A"_t},
        {"/VAT/10000000000000000/IDC/111/INV/A"_t, "/VAT/10000000000000000/IDC/123/INV/A"_t},
        {"/VAT/5,505/IDC/111/INV/A"_t, "/VAT/5,505/IDC/123/INV/A"_t},
        {"/IDC/111/VAT/5/INV/A"_t, "/IDC/123/VAT/5/INV/A"_t},
        {"/VAT/5/IDC/111/VAT/7/INV/A"_t, "/VAT/5/IDC/123/VAT/7/INV/A"_t},
        {"/VAT/5/IDC/111/TXT/x/INV/A"_t, "/VAT/5/IDC/123/TXT/x/INV/A"_t},
        {"/VAT/5/IDC//INV/A"_t, "/VAT/5/IDC//INV/A"_t},
        {"Faktura 7"_t, "Faktura 7"_t}};
    for (const auto& [title, changed] : cases)
        EXPECT_EQ(Split::zInnymNip(title, "12-3"_t), changed) << title.utf8();
}

// The code is cut by position into two, one, two and two characters. In -1?x12y the pairs are -1,
// x1 and 2y, which give 0, 0 and 2.
TEST(TaxPeriod, IsSplitWithoutEverFailing) {
    const std::vector<std::pair<Tekst, OkresPodatkowy>> cases{{"21J1503"_t, {21, "J"_t, 15, 3}},
                                                              {"05R    "_t, {5, "R"_t, 0, 0}},
                                                              {" 1M 2"_t, {1, "M"_t, 2, 0}},
                                                              {"-1?x12y"_t, {0, "?"_t, 0, 2}},
                                                              {{}, {0, {}, 0, 0}}};
    for (const auto& [code, period] : cases)
        EXPECT_EQ(OkresPodatkowy::zKodu(code), period) << code.utf8();
}

TEST(Address, HasOneOrderWithAStreetAndAnotherWithout) {
    EXPECT_EQ((Adres{" Polna "_t, "3"_t, "7"_t, "30-001"_t, "Kraków"_t, "x"_t}.tekst()),
              "Polna 3/7 30-001 Kraków"_t);
    EXPECT_EQ((Adres{" "_t, "12"_t, {}, "05-100"_t, "Wólka"_t, "Nowa Wieś"_t}.tekst()),
              "Wólka 12 05-100 Nowa Wieś"_t);
    // An empty house number still leaves its separator, hence the two spaces.
    EXPECT_EQ((Adres{"Polna"_t, {}, {}, "30-001"_t, "Kraków"_t, {}}.tekst()), "Polna  30-001 Kraków"_t);
}

TEST(ZusRules, FieldsDependOnThePaymentTypeUntilTheEndOfJuly2005) {
    const std::vector<std::pair<Tekst, PolaDeklaracji>> earlier{
        {"SM"_t, {true, true, false}}, {"TUAB"_t, {true, false, true}}, {"ED"_t, {false, false, true}}};
    for (const auto& [letters, fields] : earlier)
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const Tekst type = letters.fragment(i, 1);
            EXPECT_EQ(DostepnePolaDeklaracji(type, {2005, 7, 31}), fields) << type.utf8();
            // From 1 August 2005 the first two fields are open to each of these types; the third
            // keeps following the type.
            EXPECT_EQ(DostepnePolaDeklaracji(type, {2005, 8, 1}),
                      (PolaDeklaracji{true, true, fields.tytulWykonawczy}));
        }
}

TEST(ZusRules, DeclarationNumbersAreCheckedFromAugust2005) {
    const auto refused = [](const Tekst& type, Dzien date) {
        std::vector<int> numbers;
        // The samples sit on both sides of the limits, so a shifted range changes the returned
        // list.
        for (const int number : {0, 1, 2, 40, 49, 50, 51, 70, 80, 89, 90, 99})
            if (BladNumeruDeklaracji(type, date, number))
                numbers.push_back(number);
        return numbers;
    };
    EXPECT_THAT(refused("M"_t, {2005, 8, 1}), ElementsAre(50, 90, 99));
    EXPECT_THAT(refused("E"_t, {2005, 8, 1}), ElementsAre(0, 2, 49, 50, 89, 90, 99));
    EXPECT_THAT(refused("E"_t, {2005, 7, 31}), IsEmpty());
}

// For 1234563218 the weighted sum of the first nine digits is 118, and 118 mod 11 is 8, the last
// digit. Ending in 9, or one digit short, it yields empty text.
TEST(MicroAccount, ComesOnlyFromAValidNip) {
    const std::vector<std::pair<Tekst, Tekst>> cases{{"1234563218"_t, "88101000712222123456321800"_t},
                                                     {"PL 783-191-63-66"_t, "56101000712222783191636600"_t},
                                                     {"1234563219"_t, {}},
                                                     {"123456321"_t, {}}};
    for (const auto& [nip, account] : cases)
        EXPECT_EQ(Mikrorachunek{}.generuj(nip), account);
}

} // namespace
} // namespace przelewy::test
