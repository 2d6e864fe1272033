<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Odložit</translation>
    </message>
    <message>
        <source>board</source>
        <translation>hrací plocha</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>kostka %1, nehozená</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>kostka %1 s hodnotou %2, odložená</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>kostka %1 s hodnotou %2, odložená dříve</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>kostka %1 s hodnotou %2, na stole, označená</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>kostka %1 s hodnotou %2, na stole</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>kostka %1 s hodnotou %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>přihrádka %1, prázdná</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>přihrádka %1, kostka %2 s hodnotou %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>body tahu %1, stačí k zápisu</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>body tahu %1, nestačí</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>místo %1, prázdné</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, skóre %2, na tahu</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, skóre %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, skóre %2, zbývá neúspěšných tahů %3, na tahu</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, skóre %2, zbývá neúspěšných tahů %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>&amp;Trenér</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>odložit %1 a házet dál</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>odložit %1 a ukončit tah</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Trenér: nejlepší volba.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Trenér: to stálo %1&#xa0;% vaší šance na výhru; nejlepší bylo %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Trenér: průměrná ztráta bodů tohoto tahu: %1; nejlepší bylo %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Trenér: %1 – rozhodnutí: %2, z toho nejlepších: %3.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Celkem stála %1&#xa0;% šance na výhru.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Celková průměrná ztráta bodů tahů: %1.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>kolo %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Nejdražší: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Záznam hodů</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Hodnota %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Hozené kostky</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chí-kvadrát</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Tato hra</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Od posledního vynulování</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Poctivé kostky ukazují každou hodnotu v šestině všech hodů, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Zatím nebyla hozena žádná kostka.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Takto nerovnoměrné jsou poctivé kostky v méně než 1&#xa0;% takových případů.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Tak rovnoměrné, jako jsou poctivé kostky v %1&#xa0;% takových případů.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Musíte odložit alespoň jednu kostku!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Musíte odložit alespoň jednu bodující kostku!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Nemůžete odložit kostky, které nebodují!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Musíte alespoň jednou hodit!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Když odložíte všechny kostky, musíte hodit znovu!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…a vítězem po %n tahu je: %1!</numerusform>
            <numerusform>…a vítězem po %n tazích je: %1!</numerusform>
            <numerusform>…a vítězem po %n tazích je: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Nápověda Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Radu k hrací ploše, jak je právě teď, získáte volbou Možnosti, Rada.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Počítá se tabulka strategie…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Tabulka strategie: spočítáno %1&#xa0;%.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Spočítat &amp;tabulku</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p&#xa0;%</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Your chance to win</source>
        <translation>Vaše šance na výhru</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Očekávané body tohoto tahu podle bodové strategie</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Odložte zakroužkovanou kostku: %1.</numerusform>
            <numerusform>Odložte zakroužkované kostky: %1.</numerusform>
            <numerusform>Odložte zakroužkované kostky: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Odložte: %1.</numerusform>
            <numerusform>Odložte: %1.</numerusform>
            <numerusform>Odložte: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Nic tu neboduje.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Vraťte zpět: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Ukončete tah tlačítkem Další hráč.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Potom ukončete tah tlačítkem Další hráč.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Potom znovu hoďte všemi pěti kostkami.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Potom hoďte znovu.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Toto je rada bodové strategie: tabulka strategie tato skóre nepokrývá.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Toto je rada bodové strategie, dokud nebude tabulka strategie hotová.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Toto je rada bodové strategie: tabulka strategie není k dispozici.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 při současném rozložení kostek, %2 po této volbě</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Hoďte kostkami.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo – domácí pravidla</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Pokračovat v přerušené hře?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Přerušenou hru nebylo možné načíst, a tak byla odložena stranou.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>Uložit a &amp;ukončit</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Chcete zrušit rozehranou hru?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Neprobíhá žádná hra.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Hozeno: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Hozeno: %1. Nic neboduje.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Odloženo: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Body tahu %1, stačí k zápisu.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Body tahu %1, nestačí.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 získává %2, celkem %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 ztrácí body: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>%1: neúspěšný tah.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>%1: neúspěšný tah; zbývá neúspěšných tahů %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Na tahu: %1.</translation>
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
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Neprobíhá žádná hra. Novou zahájíte volbou Hra, Nová.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Vyhrané hry: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Prohrané hry: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Nejvíce bodů při výhře: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Nejméně bodů při výhře: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Nejméně bodů při prohře: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Nejvíce bodů při prohře: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Nejméně tahů do výhry: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Nejvíce tahů do výhry: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Lehký (vyhrává %1&#xa0;% proti Klasickému)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Klasický (vyhrává %1&#xa0;% proti Klasickému)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Silný (vyhrává %1&#xa0;% proti Klasickému)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Expert (vyhrává %1&#xa0;% proti Klasickému)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>Síla &amp;počítače</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Opravdu chcete vynulovat statistiku?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Zobrazovat tahy počítače</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Vynulovat statistiku</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Domácí pravidla...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Záznam &amp;hodů...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Rada</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;programu</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Hodit kostkami</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Další hráč</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>nejnižší skóre</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>nejvyšší skóre</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Domácí pravidla</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Cíl, skóre, které ukončí hru:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Minimum pro zápis, body, kterých musí tah dosáhnout:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>V&amp;stupní minimum, dokud je skóre 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Trest po tolika neúspěšných tazích:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Trestné &amp;body:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Vítěz při dosažení cíle:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licence: GNU GPL verze 3 nebo novější</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Člověk</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nikdo</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Nastavení nové hry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Místo %1, jméno</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Místo %1, druh</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Místo %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Statistika hry jednoho hráče</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Statistika hry jednoho hráče – domácí pravidla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>Tabulka strategie byla načtena z nainstalované kopie.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Tabulka strategie byla načtena z mezipaměti.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Tabulka strategie nebyla spočítána: zrušeno.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Tabulka strategie je hotová.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Tabulka strategie je hotová, ale nebylo možné ji uchovat pro příště: %1</translation>
    </message>
</context>
</TS>
