#!/usr/bin/env bash
# Starts the given program, as from a menu, on data folders that it cannot use: each refusal is a notice,
# closing it ends the program with a failure, and the reason goes to standard error too.
set -euo pipefail

program=$1
source "$(dirname "$0")/desktop.sh"

start_desktop 1366x768

refused() {
    local problem=$1 data=$work/$2 running status=0
    "$program" --data "$data" 2>"$work/said" &
    running=$!
    in_window "Niepowodzenie"
    xdotool key Return
    wait "$running" || status=$?
    if ((status != 1)) || [[ $(<"$work/said") != *"$problem"* ]]; then
        echo "For $2, expected a refusal with \"$problem\", got status $status and: $(<"$work/said")" >&2
        exit 1
    fi
}

mkdir "$work"/{fifo,folder,device,loop,other}
mkfifo "$work/fifo/przelewy.db"
mkdir "$work/folder/przelewy.db"
ln -s /dev/zero "$work/device/przelewy.db"
ln -s przelewy.db "$work/loop/przelewy.db"
sqlite3 "$work/other/przelewy.db" "CREATE TABLE ksiazki (tytul TEXT); PRAGMA user_version = 1"
touch "$work/plik"

refused "fifo/przelewy.db: to nie jest zwykły plik." fifo
refused "folder/przelewy.db: to nie jest zwykły plik." folder
refused "device/przelewy.db: to nie jest zwykły plik." device
refused "loop/przelewy.db: zbyt wiele poziomów dowiązań symbolicznych." loop
refused "other/przelewy.db jest bazą danych innego programu" other
refused "plik/dane: w miejscu folderu jest plik" plik/dane
# Root writes into any folder.
if ((EUID != 0)); then
    mkdir "$work/read-only"
    chmod a-w "$work/read-only"
    refused "read-only: brak uprawnień" read-only
fi
# A data folder of the program's making, which the sqlite3 shell then changes with the given statements.
made_folder() {
    "$(dirname "$program")/przelewy-formularze" --data "$work/$1" "$work/$1-pdf" >/dev/null
    sqlite3 "$work/$1/przelewy.db" "BEGIN; $2; COMMIT"
}

# The transfers' table as another program may rebuild it, with the amount declared as given, and a record
# whose amount is a text.
rebuilt_transfers() {
    made_folder "$1" "CREATE TABLE nowy (RECNO INTEGER PRIMARY KEY, DATA TEXT, \
        NAZWA TEXT, KONTO TEXT, RODZAJ TEXT, KWOTA $2, NRRACH TEXT, NAZWAZL TEXT, TYTULEM TEXT, WALUTA TEXT); \
        DROP TABLE PRZELEW; ALTER TABLE nowy RENAME TO PRZELEW; INSERT INTO PRZELEW VALUES \
        (1, '2021-03-15', 'Żółw', '61', 'P', '12345,67 zł', '27', 'Łąka', 'Faktura 7', 'PLN')"
}
rebuilt_transfers text-amount TEXT
refused "text-amount/przelewy.db ma w tabeli PRZELEW pole KWOTA typu TEXT zamiast INTEGER." text-amount

# A trigger that another program has added to a table of ours.
made_folder trigger "CREATE TRIGGER OBCY BEFORE INSERT ON PRZELEW \
    WHEN (SELECT count(*) FROM PRZELEW) >= 2 BEGIN SELECT RAISE(IGNORE); END"
refused "trigger/przelewy.db ma w tabeli PRZELEW wyzwalacz OBCY innego programu, który może zmieniać \
zapisywane w niej dane." trigger
# Other programs' tables under the name of ours, each refused for what it is.
columns="DATA TEXT, NAZWA TEXT, KONTO TEXT, RODZAJ TEXT, KWOTA INTEGER, NRRACH TEXT, NAZWAZL TEXT, TYTULEM TEXT"
made_folder lower-case "DROP TABLE PRZELEW; CREATE TABLE przelew (RECNO INTEGER PRIMARY KEY, $columns, \
    WALUTA TEXT) WITHOUT ROWID"
refused "lower-case/przelewy.db ma w tabeli PRZELEW pole RECNO, które nie jest numerem wiersza, bo tabela \
jest WITHOUT ROWID." lower-case
made_folder generated "DROP TABLE PRZELEW; CREATE TABLE PRZELEW (RECNO INTEGER PRIMARY KEY, $columns, \
    WALUTA TEXT GENERATED ALWAYS AS ('PLN'))"
refused "generated/przelewy.db ma w tabeli PRZELEW pole WALUTA, które jest wyliczane (GENERATED ALWAYS AS), \
więc nie można w nim niczego zapisać." generated
made_folder widok "ALTER TABLE PRZELEW RENAME TO STARY; CREATE VIEW PRZELEW AS SELECT * FROM STARY"
refused "widok/przelewy.db ma zamiast tabeli PRZELEW widok (VIEW) o tej nazwie, a w widoku nie można \
niczego zapisać." widok

# With the types kept, the register that the program starts with is a notice when it reads that amount,
# and the program goes on.
rebuilt_transfers text-in-integer INTEGER
"$program" --data "$work/text-in-integer" przelewy &
in_window "Niepowodzenie"
xdotool key Return
in_window "Przelewy"

[[ -p $work/fifo/przelewy.db && -z $(ls -A "$work/folder/przelewy.db") ]]
