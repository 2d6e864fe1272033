<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Félretétel</translation>
    </message>
    <message>
        <source>board</source>
        <translation>játéktábla</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>%1. kocka, nincs dobva</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>%1. kocka: %2, félretéve</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>%1. kocka: %2, korábban félretéve</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>%1. kocka: %2, az asztalon, kijelölve</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>%1. kocka: %2, az asztalon</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>%1. kocka: %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>%1. rekesz, üres</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>%1. rekesz, %2. kocka: %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>a kör pontjai: %1, elég a beíráshoz</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>a kör pontjai: %1, nem elég</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>%1. hely, üres</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, pontszám: %2, soron van</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, pontszám: %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, pontszám: %2, hátralévő sikertelen körök: %3, soron van</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, pontszám: %2, hátralévő sikertelen körök: %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>&amp;Edző</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>%1 félretétele, majd újradobás</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>%1 félretétele, majd a kör befejezése</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Edző: a legjobb lépés.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Edző: ez %1%-ot vett el a nyerési esélyedből; a legjobb ez lett volna: %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Edző: ez átlagosan %1 pontba került ebben a körben; a legjobb ez lett volna: %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Edző: %1 %2 döntést hozott, ebből %3 volt a legjobb.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Összesen %1%-ot vettek el a nyerési esélyből.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Összesen átlagosan %1 pontba kerültek a körökben.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>%1. forduló (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>A legdrágábbak: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Kockanapló</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Oldal: %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Dobott kockák</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Khi-négyzet</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Ez a játék</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>A legutóbbi nullázás óta</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>A szabályos kockák minden oldalt a dobások hatodában mutatnak, azaz %1%-ban.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Még nem volt dobás.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Szabályos kockáknál ekkora egyenetlenség az ilyen számlálások kevesebb mint 1%-ában fordul elő.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Olyan egyenletes, amilyenek a szabályos kockák az ilyen számlálások %1%-ában.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Legalább egy kockát félre kell tenned!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Legalább egy pontot érő kockát félre kell tenned!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Pontot nem érő kockát nem tehetsz félre!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Legalább egyszer dobnod kell!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Ha minden kockát félreteszel, újra kell dobnod!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>...és %n kör után a győztes: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Rollamo súgó</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>A játéktábla mostani állásához a Beállítások, Tipp menüponttal kérhetsz tanácsot.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>A stratégiatábla kiszámítása…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Stratégiatábla: %1% kiszámítva.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>&amp;Tábla kiszámítása</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Your chance to win</source>
        <translation>Nyerési esélyed</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>A kör várható pontjai a pontstratégia szerint</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Tedd félre, ami be van karikázva: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Tedd félre: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Itt semmi sem ér pontot.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Vedd vissza: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Fejezd be a kört a „Következő játékos” gombbal.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Aztán fejezd be a kört a „Következő játékos” gombbal.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Aztán dobd újra mind az öt kockát.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Aztán dobj újra.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Ez a pontstratégia tanácsa: a stratégiatábla nem terjed ki ezekre a pontszámokra.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Ez a pontstratégia tanácsa, amíg a stratégiatábla el nem készül.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Ez a pontstratégia tanácsa: nincs stratégiatábla.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 a kockák mostani állásával, %2 e lépés után</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Dobd el a kockákat.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - házszabályok</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Folytatod a félbeszakadt játékot?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>A félbeszakadt játékot nem sikerült beolvasni, ezért a program félretette.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Mentés és kilépés</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Megszakítod a folyamatban lévő játékot?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Nincs folyamatban játék.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Dobás: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Dobás: %1. Semmi sem ér pontot.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Félretéve: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>A kör pontjai: %1, elég a beíráshoz.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>A kör pontjai: %1, nem elég.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 %2 pontot szerzett, összesen: %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 %2 pontot veszít.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>%1 köre sikertelen.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>%1 köre sikertelen; hátralévő sikertelen körök: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 következik.</translation>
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
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Nincs folyamatban játék. Újat a Játék, Új menüponttal kezdhetsz.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Megnyert játékok: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Elvesztett játékok: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Legtöbb pont győzelemkor: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Legkevesebb pont győzelemkor: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Legkevesebb pont vereségkor: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Legtöbb pont vereségkor: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Legkevesebb kör a győzelemig: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Legtöbb kör a győzelemig: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Könnyű (%1%-ban nyer a Klasszikus ellen)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>K&amp;lasszikus (%1%-ban nyer a Klasszikus ellen)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Erős (%1%-ban nyer a Klasszikus ellen)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Szakértő (%1%-ban nyer a Klasszikus ellen)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Gép erőssége</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Biztosan nullázod a statisztikát?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ú&amp;j</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>Gép játékának &amp;mutatása</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statisztika nullázása</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Házszabályok...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Kockanapló...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Tartalom</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Dobás</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Következő játékos</translation>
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
        <translation>a legalacsonyabb pontszám</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>a legmagasabb pontszám</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Házszabályok</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Cél, a játékot lezáró pontszám:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Beírási minimum, amennyit egy körnek el kell érnie:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>B&amp;elépési minimum, amíg a pontszám 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>Büntetés ennyi sikertelen &amp;kör után:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Büntető&amp;pontok:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Győztes a célnál:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Alapértékek visszaállítása</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licenc: GNU GPL 3. vagy újabb verzió</translation>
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
        <translation>Név</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Ember</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Gép</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Senki</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Új játék beállítása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>%1. hely neve</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>%1. hely típusa</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>%1. hely: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Egyjátékos statisztika</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Egyjátékos statisztika - házszabályok</translation>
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
        <translation>A stratégiatáblát a program a telepített példányból olvasta be.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>A stratégiatáblát a program a gyorsítótárból olvasta be.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>A stratégiatábla nem készült el: megszakítva.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>A stratégiatábla elkészült.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>A stratégiatábla elkészült, de nem sikerült megőrizni a következő alkalomra: %1</translation>
    </message>
</context>
</TS>
