<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Odložiť</translation>
    </message>
    <message>
        <source>board</source>
        <translation>hracia plocha</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>kocka %1, nehodená</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>kocka %1 s hodnotou %2, odložená</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>kocka %1 s hodnotou %2, odložená skôr</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>kocka %1 s hodnotou %2, na stole, označená</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>kocka %1 s hodnotou %2, na stole</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>kocka %1 s hodnotou %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>priehradka %1, prázdna</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>priehradka %1, kocka %2 s hodnotou %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>body ťahu %1, stačí na zápis</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>body ťahu %1, nestačí</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>miesto %1, prázdne</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, skóre %2, na ťahu</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, skóre %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, skóre %2, zostáva neúspešných ťahov %3, na ťahu</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, skóre %2, zostáva neúspešných ťahov %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>&amp;Tréner</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>odložiť %1 a hádzať ďalej</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>odložiť %1 a ukončiť ťah</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Tréner: najlepšia voľba.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Tréner: to stálo %1&#xa0;% vašej šance na výhru; najlepšie bolo %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Tréner: priemerná strata bodov tohto ťahu: %1; najlepšie bolo %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Tréner: %1 – rozhodnutia: %2, z toho najlepších: %3.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Spolu stáli %1&#xa0;% šance na výhru.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Celková priemerná strata bodov ťahov: %1.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>kolo %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Najdrahšie: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Záznam hodov</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Hodnota %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Hodené kocky</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chí-kvadrát</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Táto hra</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Od posledného vynulovania</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Férové kocky ukazujú každú hodnotu v šestine všetkých hodov, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Zatiaľ nebola hodená žiadna kocka.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Takto nerovnomerné sú férové kocky v menej ako 1&#xa0;% takýchto prípadov.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Také rovnomerné, aké sú férové kocky v %1&#xa0;% takýchto prípadov.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Musíte odložiť aspoň jednu kocku!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Musíte odložiť aspoň jednu bodujúcu kocku!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Nemôžete odložiť kocky, ktoré nebodujú!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Musíte aspoň raz hodiť!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Keď odložíte všetky kocky, musíte hodiť znova!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…a víťazom po %n ťahu je: %1!</numerusform>
            <numerusform>…a víťazom po %n ťahoch je: %1!</numerusform>
            <numerusform>…a víťazom po %n ťahoch je: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Pomocník Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Radu k hracej ploche, ako je práve teraz, získate voľbou Možnosti, Rada.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Počíta sa tabuľka stratégie…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Tabuľka stratégie: vypočítané %1&#xa0;%.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Vypočítať &amp;tabuľku</translation>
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
        <translation>Vaša šanca na výhru</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Očakávané body tohto ťahu podľa bodovej stratégie</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Odložte zakrúžkovanú kocku: %1.</numerusform>
            <numerusform>Odložte zakrúžkované kocky: %1.</numerusform>
            <numerusform>Odložte zakrúžkované kocky: %1.</numerusform>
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
        <translation>Nič tu neboduje.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Vráťte späť: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Ukončite ťah tlačidlom Ďalší hráč.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Potom ukončite ťah tlačidlom Ďalší hráč.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Potom znova hoďte všetkými piatimi kockami.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Potom hoďte znova.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Toto je rada bodovej stratégie: tabuľka stratégie tieto skóre nepokrýva.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Toto je rada bodovej stratégie, kým nebude tabuľka stratégie hotová.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Toto je rada bodovej stratégie: tabuľka stratégie nie je k dispozícii.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 pri súčasnom rozložení kociek, %2 po tejto voľbe</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Hoďte kockami.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo – domáce pravidlá</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Pokračovať v prerušenej hre?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Prerušenú hru nebolo možné načítať, a tak bola odložená bokom.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>Uložiť a &amp;skončiť</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Chcete zrušiť rozohranú hru?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Neprebieha žiadna hra.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Hodené: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Hodené: %1. Nič neboduje.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Odložené: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Body ťahu %1, stačí na zápis.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Body ťahu %1, nestačí.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 získava %2, spolu %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 stráca body: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>%1: neúspešný ťah.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>%1: neúspešný ťah; zostáva neúspešných ťahov %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Na ťahu: %1.</translation>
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
        <translation>&amp;Áno</translation>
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
        <translation>Neprebieha žiadna hra. Novú začnete voľbou Hra, Nová.</translation>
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
        <translation>Prehrané hry: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Najviac bodov pri výhre: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Najmenej bodov pri výhre: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Najmenej bodov pri prehre: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Najviac bodov pri prehre: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Najmenej ťahov do výhry: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Najviac ťahov do výhry: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>Ľ&amp;ahký (vyhráva %1&#xa0;% proti Klasickému)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Klasický (vyhráva %1&#xa0;% proti Klasickému)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Silný (vyhráva %1&#xa0;% proti Klasickému)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Expert (vyhráva %1&#xa0;% proti Klasickému)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>Sila &amp;počítača</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Naozaj chcete vynulovať štatistiku?</translation>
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
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Zobrazovať ťahy počítača</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Vynulovať štatistiku</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Domáce pravidlá...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Záznam &amp;hodov...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Rada</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;programe</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Hodiť kockami</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Ďalší hráč</translation>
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
        <translation>najnižšie skóre</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>najvyššie skóre</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Domáce pravidlá</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Cieľ, skóre, ktoré ukončí hru:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Minimum na zápis, body, ktoré musí ťah dosiahnuť:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>V&amp;stupné minimum, kým je skóre 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Trest po toľkých neúspešných ťahoch:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Trestné &amp;body:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Víťaz pri dosiahnutí cieľa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Obnoviť predvolené</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licencia: GNU GPL verzie 3 alebo novšia</translation>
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
        <translation>Meno</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Človek</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nikto</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Nastavenie novej hry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Miesto %1, meno</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Miesto %1, druh</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Miesto %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Štatistika hry jedného hráča</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Štatistika hry jedného hráča – domáce pravidlá</translation>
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
        <translation>Tabuľka stratégie bola načítaná z nainštalovanej kópie.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Tabuľka stratégie bola načítaná z vyrovnávacej pamäte.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Tabuľka stratégie nebola vypočítaná: zrušené.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Tabuľka stratégie je hotová.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Tabuľka stratégie je hotová, ale nebolo možné ju uchovať na budúce: %1</translation>
    </message>
</context>
</TS>
