<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Odłóż</translation>
    </message>
    <message>
        <source>board</source>
        <translation>plansza</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>slot %1, empty</source>
        <translation>przegródka %1, pusta</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>punkty tury %1, wystarczy, by zachować</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>punkty tury %1, za mało</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>miejsce %1, puste</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, wynik %2, nieudanych tur do kary %3, jego tura</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, wynik %2, nieudanych tur do kary %3</translation>
    </message>
    <message>
        <source>die %1, not thrown</source>
        <translation>kość %1, nierzucona</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>kość %1 z %2, odłożona</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>kość %1 z %2, odłożona wcześniej</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>kość %1 z %2, na stole, zaznaczona</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>kość %1 z %2, na stole</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>kość %1 z %2</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>przegródka %1, kość %2 z %3</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, wynik %2, jego tura</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, wynik %2</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>T&amp;rener</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>odłożyć %1 i rzucać dalej</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>odłożyć %1 i zakończyć kolejkę</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Trener: najlepszy wybór.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Trener: to kosztowało %1% twojej szansy na wygraną; najlepiej było %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Trener: to kosztowało średnio %1 punktu tej kolejki; najlepiej było %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Trener: %1 podjął %2 decyzji, z czego %3 najlepszych.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Łącznie kosztowały %1% szansy na wygraną.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Łącznie kosztowały średnio %1 punktu kolejek.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>runda %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Najkosztowniejsze: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Zapis kości</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Oczka %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Rzucone kości</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chi-kwadrat</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Ta gra</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Od wyzerowania</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Uczciwe kości pokazują każde oczko w jednej szóstej rzutów, %1%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Nie rzucono jeszcze żadnej kości.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Uczciwe kości są tak nierówne w mniej niż 1% takich zliczeń.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Tak równe, jak uczciwe kości w %1% takich zliczeń.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Musisz odłożyć co najmniej jedną kość!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Musisz odłożyć co najmniej jedną punktującą kość!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Nie możesz odłożyć kości, które nie punktują!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Musisz rzucić co najmniej raz!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Jeśli odłożysz wszystkie kości, musisz rzucić ponownie!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…a zwycięzcą po %n turze jest: %1!</numerusform>
            <numerusform>…a zwycięzcą po %n turach jest: %1!</numerusform>
            <numerusform>…a zwycięzcą po %n turach jest: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Pomoc Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Wybierz Opcje, Podpowiedź, aby dostać radę dla planszy w obecnym stanie.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Obliczanie tabeli strategii…</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Oblicz &amp;tabelę</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Tabela strategii: obliczono %1%.</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>Your chance to win</source>
        <translation>Twoja szansa na wygraną</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Oczekiwane punkty tej tury według strategii punktów</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Tu nic nie punktuje.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Cofnij: %1.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Potem zakończ turę przyciskiem Następny gracz.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Potem rzuć ponownie wszystkimi pięcioma kośćmi.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Potem rzuć ponownie.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>To rada strategii punktów: tabela strategii nie obejmuje tych wyników.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>To rada strategii punktów, dopóki tabela strategii nie będzie gotowa.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>To rada strategii punktów: nie ma tabeli strategii.</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Rzuć kośćmi.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Odłóż: %1.</numerusform>
            <numerusform>Odłóż: %1.</numerusform>
            <numerusform>Odłóż: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 przy obecnym układzie kości, %2 po tym ruchu</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Odłóż kość w złotej obręczy: %1.</numerusform>
            <numerusform>Odłóż kości w złotych obręczach: %1.</numerusform>
            <numerusform>Odłóż kości w złotych obręczach: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Zakończ turę przyciskiem Następny gracz.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - zasady domowe</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Wznowić przerwaną grę?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Nie udało się odczytać przerwanej gry; odłożono ją na bok.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>Zapisz i &amp;wyjdź</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Czy chcesz przerwać bieżącą grę?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Żadna gra nie trwa.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Rzut: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Rzut: %1. Nic nie punktuje.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Odłożone: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Punkty tury %1, wystarczy, by zachować.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Punkty tury %1, za mało.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 zdobywa %2, wynik %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 traci punkty: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Tura gracza %1 nieudana; nieudanych tur do kary %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Tura gracza %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Tura gracza %1 nieudana.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Żadna gra nie trwa. Wybierz Gra, Nowa, aby ją rozpocząć.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Wygrane gry: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Przegrane gry: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Najwięcej punktów przy wygranej: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Najmniej punktów przy wygranej: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Najmniej punktów przy przegranej: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Najwięcej punktów przy przegranej: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Najmniej tur do wygranej: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Najwięcej tur do wygranej: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>Ł&amp;atwy (wygrywa %1% z Klasycznym)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Klasyczny (wygrywa %1% z Klasycznym)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Silny (wygrywa %1% z Klasycznym)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Ekspert (wygrywa %1% z Klasycznym)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Siła komputera</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Czy na pewno wyzerować statystyki?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Pokazuj ruchy komputera</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Rzuć kośćmi</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Następny gracz</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Zasady domowe...</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Zapis &amp;kości...</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>najniższy wynik</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>najwyższy wynik</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Zasady domowe</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Cel, wynik kończący grę:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Minimum do zachowania, punkty, które tura musi osiągnąć:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Minimum &amp;wejścia, dopóki wynik wynosi 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Kara po tylu nieudanych turach:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>&amp;Punkty kary:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Zwycięzca przy celu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>P&amp;rzywróć domyślne</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licencja: GNU GPL w wersji 3 lub późniejszej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>New Game Setup</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Miejsce %1, imię</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Miejsce %1, rodzaj</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Miejsce %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Statystyki gry jednoosobowej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Statystyki gry jednoosobowej - zasady domowe</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Tabela strategii została wczytana z pamięci podręcznej.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Tabela strategii nie została obliczona: anulowano.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Tabela strategii jest gotowa.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Tabela strategii jest gotowa, ale nie udało się jej zapisać na następny raz: %1</translation>
    </message>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>Tabela strategii została wczytana z zainstalowanej kopii.</translation>
    </message>
</context>
</TS>
