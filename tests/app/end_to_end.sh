#!/usr/bin/env bash
# Starts the given program on a screen of its own and drives it by keyboard: enters a transfer, takes the
# print offer, enters one more from a contractor, and looks for the records in the table and for the text
# of the first one in the printed PDF.
set -euo pipefail

program=$1
source "$(dirname "$0")/desktop.sh"
enter() { xdotool type "$1" && xdotool key Return; }
has_printout() { compgen -G "$work/dane/wydruki/*.pdf" >/dev/null; }
has_printouts() { (($(compgen -G "$work/dane/wydruki/*.pdf" | wc -l) >= $1)); }

start_desktop 1366x768

"$program" --data "$work/dane" przelewy &
running=$!

in_window "Przelewy i wpłaty"
xdotool key F2
in_window "Nowy przelew"
# Enter passes the counterparty buttons by. The amount is left out, so that the notice sends the user back.
enter "05032021"
enter "Zażółć Gęślą Jaźń"
enter "61 1090 1014 0000 0712 1981 2874"
xdotool key Return Return Return
enter "27 1140 2004 0000 3002 0135 5387"
enter "ŁÓDŹ S.C."
xdotool type "Faktura 7"
xdotool key F2
in_window "Niepowodzenie"
xdotool key Return
in_window "Nowy przelew"
xdotool type "1234,56"
xdotool key F2

in_window "Pytanie"
xdotool key t
in_window "Wybór drukarki [Folder wydruków (PDF)]"
xdotool key Return
await has_printout
in_window "Przelewy i wpłaty"

# A clone printed through the preview: the keys belong to the register again afterwards.
xdotool key F3
in_window "Klonowanie przelewu"
xdotool key F2
in_window "Pytanie"
xdotool key t
in_window "Wybór drukarki [Folder wydruków (PDF)]"
xdotool key Tab Tab Return
in_window "Podgląd wydruku"
xdotool key Return
await has_printouts 2
in_window "Przelewy i wpłaty"

# A recipient from a contractor added in the picker. Space opens the menu of the insertions (Enter passes
# their buttons by). The focus then goes on past the fields filled, so that Enter goes on through the form.
xdotool key F2
in_window "Nowy przelew"
xdotool key Return Return Tab space k
in_window "Wybierz kontrahenta"
xdotool key F3
in_window "Nowy kontrahent"
for text in Kowal "Jan Kowal" "Leśna 7" 34-500 Zakopane 123-456-32-18 "Bank Tatrzański" \
    "12 1020 3000 0000 4000 5000 6000"; do
    enter "$text"
done
xdotool key Return
in_window "Wybierz kontrahenta"
xdotool key Return
in_window "Nowy przelew"
xdotool key Return
enter "99,01"
xdotool key Return
enter "27 1140 2004 0000 3002 0135 5387"
enter "ŁÓDŹ S.C."
enter "Faktura 8"
xdotool key Return
in_window "Pytanie"
xdotool key n
in_window "Przelewy i wpłaty"
xdotool key Escape
in_window "Przelewy"
xdotool key alt+F4
wait "$running"

diff <(sqlite3 "$work/dane/przelewy.db" 'SELECT NAZWA, KONTO, RODZAJ, KWOTA, NAZWAZL, TYTULEM FROM PRZELEW') \
    <(printf '%s\n' 'Zażółć Gęślą Jaźń|61 1090 1014 0000 0712 1981 2874|P|123456|ŁÓDŹ S.C.|Faktura 7' \
        'Zażółć Gęślą Jaźń|61 1090 1014 0000 0712 1981 2874|P|123456|ŁÓDŹ S.C.|Faktura 7' \
        'Jan Kowal 34-500 Zakopane Leśna 7|12 1020 3000 0000 4000 5000 6000|P|9901|ŁÓDŹ S.C.|Faktura 8')
[[ $(sqlite3 "$work/dane/przelewy.db" 'SELECT DATA FROM PRZELEW WHERE RECNO = 1') == 2021-03-05 ]]
first=$(ls -tr "$work"/dane/wydruki/*.pdf | head -n 1)
printed=$(pdftotext -raw "$first" - | tr -d ' \n')
for text in ZażółćGęśląJaźń 61109010140000071219812874 1234,56 ŁÓDŹS.C. Data:05.03.2021; do
    [[ $printed == *"$text"* ]] || { echo "Not in the printout: $text" >&2; exit 1; }
done
