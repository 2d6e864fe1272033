<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your chance to win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">확인</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">확인</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
