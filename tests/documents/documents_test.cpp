/*
 * Checks how transfer documents turn database records and raw amounts into the text fields that
 * get printed. Two plain tests call the formatting methods directly, with no database record. The
 * HostTest ones insert a row, then default-construct a document, which loads its fields from that
 * row, so the insert has to come first. What the fields should hold is spelled out as literals,
 * down to blanks, stars and separators.
 */
#include "support/host_test.h"

namespace przelewy::test {
namespace {

using Documents = HostTest;

TEST(Accounts, LoseTheirBlanksAndTheirEarlyDashes) {
    // Of five dashes the first three go and the last two stay. A blank in front of digits
    // survives, while blanks alone give an empty text.
    const std::vector<std::pair<Tekst, Tekst>> cases{
        {"12-3456-7890-1234-5678-9012"_t, "12345678901234-5678-9012"_t},
        {"12 3456 7890 1234 5678 9012"_t, "1234567890123456789012"_t},
        {" 12 34  "_t, " 1234"_t},
        {"1 "_t, "1"_t},
        {"-1 -2-3"_t, "123"_t},
        {"  "_t, {}},
        {{}, {}}};
    for (const auto& [typed, printed] : cases)
        EXPECT_EQ(PrzelewDowolneDane::FormatujKonto(typed), printed);
}

TEST(AmountInWords, SpellsEveryDigitAndTheSign) {
    // The input is in grosze: 12345678 is 123456 whole and 78 hundredths, each whole digit spelled
    // by itself. The last case does not fit in 32 bits.
    const std::vector<std::pair<std::int64_t, Tekst>> cases{
        {7, "ZER*ZŁ*07/100"_t},
        {10000, "JED*ZER*ZER*ZŁ*00/100"_t},
        {12345678, "JED*DWA*TRZ*CZT*PIĘ*SZE*ZŁ*78/100"_t},
        {-1250, "MINUS*JED*DWA*ZŁ*50/100"_t},
        {9870000000100, "DZI*OSI*SIE*ZER*ZER*ZER*ZER*ZER*ZER*ZER*JED*ZŁ*00/100"_t}};
    for (const auto& [grosze, words] : cases) {
        const auto document = PRZELEWDOWOLNEDANE()->New("W"_t, "12.50"_t);
        document->WpiszKwoteSlownie(Grosze{grosze});
        EXPECT_EQ(document->NrRachunkuZleceniodawcy, words);
        // The words come from the argument alone, and the amount given at creation stays
        // untouched.
        EXPECT_EQ(document->Kwota, "12.50"_t);
    }
}

TEST_F(Documents, AnOrdinaryTransferIsACopyOfItsRecord) {
    insert("PRZELEW", ordinaryTransfer + ", NAZWA = ' Żółw ', KWOTA = 10000, WALUTA = '   '");
    const Przelew document;
    // With the row gone, the expected values can only come from what the constructor copied.
    sql("DELETE FROM PRZELEW");
    EXPECT_THAT((std::vector{document.NazwaOdbiorcy, document.NrRachunkuOdbiorcy, document.Kwota,
                             document.NrRachunkuZleceniodawcy, document.NazwaZleceniodawcy, document.Tytulem,
                             document.Data, document.Waluta}),
                ElementsAre("Żółw"_t, "61109010140000071219812874"_t, "100,00"_t,
                            "27114020040000300201355387"_t, "Łąka s.c."_t, "Faktura 7"_t, "15.03.2021"_t,
                            "PLN"_t));
}

TEST_F(Documents, OnlyACashPaymentHasItsAmountInWordsInItsOwnCurrency) {
    // A trailing blank after the W is tolerated but a small w is not: that record keeps the
    // account number in this field.
    const std::vector<std::pair<std::string, Tekst>> cases{
        {"RODZAJ = 'W '", "JED*DWA*TRZ*CZT*ZŁ*56/100"_t},
        {"RODZAJ = 'W', WALUTA = 'EUR'", "JED*DWA*TRZ*CZT*EUR*56/100"_t},
        {"RODZAJ = 'w'", "27114020040000300201355387"_t}};
    for (const auto& [change, row] : cases) {
        insert("PRZELEW", ordinaryTransfer + ", " + change);
        EXPECT_EQ(Przelew().NrRachunkuZleceniodawcy, row) << change;
    }
}

TEST_F(Documents, ATaxTransferHasStarsAndABareIdentifier) {
    insert("PRZELEWP", taxTransfer + ", OKRES = '21M05  '");
    const PrzelewPodatki document;
    EXPECT_THAT((std::vector{document.Kwota, document.Identyfikator, document.Okres, document.Symbol,
                             document.IdentyfikacjaZobowiazanego}),
                ElementsAre("**1234,56"_t, "1234563218"_t, "21M05"_t, "VAT-7"_t, "Decyzja 5"_t));
    // This test has inserted only a tax record, so there is none for a ZUS document to load.
    EXPECT_THROW(PrzelewZUS{}, Blad);
}

TEST_F(Documents, AZusTransferGetsTheAccountOfItsDuesType) {
    // Types 0 and 52 have no account: the field is left empty and nothing is thrown.
    const std::vector<std::pair<int, Tekst>> accounts{{1, "83101010230000261395100000"_t},
                                                      {2, "78101010230000261395200000"_t},
                                                      {3, "73101010230000261395300000"_t},
                                                      {4, "68101010230000261395400000"_t},
                                                      {0, {}},
                                                      {52, {}}};
    for (const auto& [type, account] : accounts) {
        insert("PRZELEWZ", zusTransfer + ", RODZAJ = 'W ', NRZUS = " + std::to_string(type));
        EXPECT_EQ(PrzelewZUS().NrRachunkuZUS, account);
    }
    // No new insert precedes this, so it relies on the records left by the loop, all with the kind
    // 'W '.
    const PrzelewZUS document;
    EXPECT_EQ(document.NIP, "1234563218"_t);
    EXPECT_EQ(document.NumerDeklaracji, "01"_t);
    EXPECT_FALSE(document.jestWplata()) << "its kind is not trimmed";
}

} // namespace
} // namespace przelewy::test
