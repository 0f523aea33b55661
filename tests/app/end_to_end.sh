#!/usr/bin/env bash
# Starts the given program on a screen of its own and drives it by keyboard: enters a transfer, takes the
# print offer, and looks for the record in the table and for its text in the printed PDF.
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
xdotool key Escape
in_window "Przelewy"
xdotool key alt+F4
wait "$running"

diff <(sqlite3 "$work/dane/przelewy.db" 'SELECT NAZWA, RODZAJ, KWOTA, NAZWAZL, TYTULEM FROM PRZELEW') \
    <(printf '%s\n' 'Zażółć Gęślą Jaźń|P|123456|ŁÓDŹ S.C.|Faktura 7' 'Zażółć Gęślą Jaźń|P|123456|ŁÓDŹ S.C.|Faktura 7')
[[ $(sqlite3 "$work/dane/przelewy.db" 'SELECT DATA FROM PRZELEW WHERE RECNO = 1') == 2021-03-05 ]]
first=$(ls -tr "$work"/dane/wydruki/*.pdf | head -n 1)
printed=$(pdftotext -raw "$first" - | tr -d ' \n')
for text in ZażółćGęśląJaźń 61109010140000071219812874 1234,56 ŁÓDŹS.C. Data:05.03.2021; do
    [[ $printed == *"$text"* ]] || { echo "Not in the printout: $text" >&2; exit 1; }
done
