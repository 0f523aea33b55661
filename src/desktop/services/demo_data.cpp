#include "desktop/services/demo_data.h"

#include "desktop/tables/tables.h"

namespace przelewy::desktop {
namespace {

// The check digits are right, but the sort code 9999 belongs to no bank.
constexpr const char* demoData = R"(
UPDATE FIRMA SET NAZWAPELNA = 'Stolarnia Pod Jesionem s.c.', ULICA = 'Dębowa', NRDOMU = '12', NRLOKALU = '3',
    KOD = '90-001', MIEJSCOWOS = 'Łódź', POCZTA = 'Łódź', NIP = '1234563218', REGON = '123456785',
    KONTO = '82 9999 0001 0000 0001 1234 5678';

INSERT INTO KLIENT (NAZWA_SKR, NAZWA_PEL, ADRES, KOD, MIASTO, NIP, BANK, KONTO) VALUES
    ('Tartak', 'Tartak Żółty Świerk#Sp. z o.o.', 'Leśna 7', '34-500', 'Zakopane', '9990001002',
     'Bank Przykładowy', '61 9999 0002 0000 0002 0000 1111'),
    ('Energia', 'Energia Miejska S.A.', 'Prądzyńskiego 40', '90-100', 'Łódź', '9990001108',
     'Bank Przykładowy', '37 9999 0002 0000 0002 0000 2222'),
    ('Łódzkie Okucia', 'Łódzkie Okucia Meblowe', 'Żelazna 18', '91-200', 'Łódź', '9990001203',
     'Bank Przykładowy', '13 9999 0002 0000 0002 0000 3333'),
    ('Urząd Skarbowy', 'Urząd Skarbowy Łódź-Przykładowo', 'Fiskalna 1', '90-900', 'Łódź', '',
     'NBP', '88 1010 0071 2222 1234 5632 1800');

INSERT INTO WSPOLNIK (NAZWISKO, IMIE, ULICA, NRDOMU, NRLOKALU, KOD, MIEJSCOWOS, POCZTA, NIP, PESEL, BANK, KONTO)
VALUES
    ('Gęślicki', 'Jan', 'Polna', '3', '7', '30-001', 'Kraków', 'Kraków', '9990001309', '70010112345',
     'Bank Przykładowy', '62 9999 0002 0000 0002 0000 5555'),
    ('Jaźwiec', 'Anna', '', '12', '', '05-100', 'Wólka', 'Nowa Wieś', '9990001404', '82020254321',
     'Bank Przykładowy', '86 9999 0002 0000 0002 0000 4444');

INSERT INTO PRZELEW (DATA, RODZAJ, KWOTA, WALUTA, TYTULEM, NAZWA, KONTO) VALUES
    (date('now', 'localtime', '-41 days'), 'P', 1845000, 'PLN', 'Faktura 118/T, deski dębowe',
     'Tartak Żółty Świerk Sp. z o.o. 34-500 Zakopane Leśna 7', '61 9999 0002 0000 0002 0000 1111'),
    (date('now', 'localtime', '-35 days'), 'P', 96312, 'PLN', 'Prąd, nr klienta 4471',
     'Energia Miejska S.A. 90-100 Łódź Prądzyńskiego 40', '37 9999 0002 0000 0002 0000 2222'),
    (date('now', 'localtime', '-28 days'), 'P', 215000, 'EUR', 'Rechnung 5521',
     'Holzwerk Müller GmbH, Görlitz', 'DE02 9999 9999 0000 2020 51'),
    (date('now', 'localtime', '-21 days'), 'P', 450000, 'PLN', 'Zaliczka na zysk',
     'Jan Gęślicki Polna 3/7 30-001 Kraków', '62 9999 0002 0000 0002 0000 5555'),
    (date('now', 'localtime', '-14 days'), 'W', 20000, 'PLN', 'Darowizna',
     'Fundacja Ćma i Źdźbło', '38 9999 0002 0000 0002 0000 6666'),
    (date('now', 'localtime', '-9 days'), 'P', 307500, 'PLN', '/VAT/575,00/IDC/9990001203/INV/FV 77',
     'Łódzkie Okucia Meblowe 91-200 Łódź Żelazna 18', '13 9999 0002 0000 0002 0000 3333'),
    (date('now', 'localtime', '-4 days'), 'P', 101840, 'PLN', 'Prąd, nr klienta 4471',
     'Energia Miejska S.A. 90-100 Łódź Prądzyńskiego 40', '37 9999 0002 0000 0002 0000 2222'),
    (date('now', 'localtime', '0 days'), 'P', 123456, 'PLN', 'Faktura 131/T, tarcica jesionowa i łaty',
     'Tartak Żółty Świerk Sp. z o.o. 34-500 Zakopane Leśna 7', '61 9999 0002 0000 0002 0000 1111');

INSERT INTO PRZELEWP (DATA, KWOTA, OKRES, SYMBOL, ZOBOW) VALUES
    (date('now', 'localtime', '-30 days'), 218700, substr(date('now'), 3, 2) || 'K01  ', 'VAT-7K', ''),
    (date('now', 'localtime', '0 days'), 134900, substr(date('now'), 3, 2) || 'M01  ', 'PIT-4R', 'Zaliczki od płac');
UPDATE PRZELEWP SET RODZAJ = 'P', NAZWA = 'Urząd Skarbowy Łódź-Przykładowo 90-900 Łódź Fiskalna 1',
    KONTO = '88 1010 0071 2222 1234 5632 1800', ID = '1234563218', TYPID = 'N';

INSERT INTO PRZELEWZ (DATA, NRZUS, KWOTA) VALUES
    ('2017-12-08', 3, 6267), ('2017-12-08', 2, 29728), ('2017-12-08', 1, 81261);
UPDATE PRZELEWZ SET RODZAJ = 'P', NRRACH = (SELECT KONTO FROM FIRMA), NAZWAZL = (SELECT NAZWAPELNA FROM FIRMA),
    NIP = '1234563218', TYPIDU = 'R', IDU = '123456785', TYP = 'S', DEKLAR = '112017', NRDEKLAR = 1;

UPDATE PRZELEW SET NAZWAZL = 'Stolarnia Pod Jesionem s.c. Dębowa 12/3 90-001 Łódź',
    NRRACH = iif(RODZAJ = 'P', (SELECT KONTO FROM FIRMA), '');
UPDATE PRZELEWP SET NAZWAZL = (SELECT NAZWAZL FROM PRZELEW), NRRACH = (SELECT KONTO FROM FIRMA);
)";

} // namespace

void addDemoData() {
    Database& database = tables().database();
    Transaction transaction(database, Transaction::Mode::Write);
    database.execute(demoData);
    transaction.commit();
}

} // namespace przelewy::desktop
