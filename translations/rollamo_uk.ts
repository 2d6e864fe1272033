<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Відкласти</translation>
    </message>
    <message>
        <source>board</source>
        <translation>поле</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>кубик %1, не кинутий</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>кубик %1, випало %2, відкладений</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>кубик %1, випало %2, відкладений раніше</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>кубик %1, випало %2, на столі, виділений</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>кубик %1, випало %2, на столі</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>кубик %1, випало %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>комірка %1, порожня</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>комірка %1, кубик %2, випало %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>очки ходу %1, досить для зарахування</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>очки ходу %1, недостатньо</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>місце %1, порожнє</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, рахунок %2, ходить</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, рахунок %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, рахунок %2, невдалих ходів до штрафу %3, ходить</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, рахунок %2, невдалих ходів до штрафу %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>Тре&amp;нер</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>відкласти %1 і кидати далі</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>відкласти %1 і завершити хід</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Тренер: найкращий крок.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Тренер: це коштувало %1&#xa0;% вашого шансу на перемогу; найкраще було %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Тренер: це коштувало в середньому %1 очка цього ходу; найкраще було %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Тренер: рішень гравця %1: %2, з них найкращих: %3.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Загалом вони коштували %1&#xa0;% шансу на перемогу.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Загалом вони коштували в середньому %1 очка ходів.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>раунд %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Найдорожчі: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Облік кубиків</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Грань %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Кинуто кубиків</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Хі-квадрат</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Ця гра</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Від останнього скидання</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Чесні кубики випадають кожною гранню в шостій частині всіх кидків, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Кубики ще не кидали.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Чесні кубики бувають такими нерівномірними менш ніж у 1&#xa0;% таких підрахунків.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Так само рівномірно, як чесні кубики в %1&#xa0;% таких підрахунків.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Потрібно відкласти принаймні один кубик!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Потрібно відкласти принаймні один кубик, що дає очки!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Не можна відкладати кубики, що не дають очок!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Потрібно кинути принаймні один раз!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Якщо відкладено всі кубики, потрібно кинути знову!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…і переможець після %n ходу: %1!</numerusform>
            <numerusform>…і переможець після %n ходів: %1!</numerusform>
            <numerusform>…і переможець після %n ходів: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Довідка Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Виберіть «Параметри», «Підказка», щоб отримати пораду для поля в його теперішньому стані.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Обчислення таблиці стратегії…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Таблиця стратегії: обчислено %1&#xa0;%.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Обчислити &amp;таблицю</translation>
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
        <translation>Ваш шанс на перемогу</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Очікувані очки цього ходу за стратегією очок</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Відкладіть обведений кубик: %1.</numerusform>
            <numerusform>Відкладіть обведені кубики: %1.</numerusform>
            <numerusform>Відкладіть обведені кубики: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Відкладіть %1.</numerusform>
            <numerusform>Відкладіть %1.</numerusform>
            <numerusform>Відкладіть %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Тут ніщо не дає очок.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Поверніть: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Завершіть хід кнопкою «Наступний гравець».</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Потім завершіть хід кнопкою «Наступний гравець».</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Потім знову киньте всі п’ять кубиків.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Потім киньте знову.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Це порада стратегії очок: таблиця стратегії не охоплює такого рахунку.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Це порада стратегії очок, доки таблиця стратегії не готова.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Це порада стратегії очок: таблиці стратегії немає.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 за теперішнього положення кубиків, %2 після цього кроку</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Киньте кубики.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - домашні правила</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Продовжити перервану гру?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Перервану гру не вдалося прочитати, її відкладено.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Зберегти й вийти</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Скасувати поточну гру?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Гра не йде.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Випало: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Випало: %1. Ніщо не дає очок.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Відкладено: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Очки ходу %1, досить для зарахування.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Очки ходу %1, недостатньо.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 отримує %2, разом %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 втрачає очки: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Хід гравця %1 невдалий.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Хід гравця %1 невдалий; невдалих ходів до штрафу %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Ходить %1.</translation>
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
        <translation>Т&amp;ак</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Гра не йде. Виберіть «Гра», «Нова», щоб почати.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Виграно ігор: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Програно ігор: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Найбільше очок при перемозі: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Найменше очок при перемозі: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Найменше очок при поразці: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Найбільше очок при поразці: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Найменше ходів до перемоги: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Найбільше ходів до перемоги: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Легкий (виграє %1&#xa0;% проти Класичного)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Класичний (виграє %1&#xa0;% проти Класичного)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Сильний (виграє %1&#xa0;% проти Класичного)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Експерт (виграє %1&#xa0;% проти Класичного)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Сила комп’ютера</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Ви впевнені, що хочете скинути статистику?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Показувати ходи комп’ютера</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Скинути статистику</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Домашні правила...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Облік кубиків...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Під&amp;казка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Кинути кубики</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Наступний гравець</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>т</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>найменший рахунок</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>найбільший рахунок</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Домашні правила</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Мета, рахунок, що завершує гру:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>Мінімум для &amp;зарахування, очки, яких має досягти хід:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Мінімум для &amp;входу, поки рахунок 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Штраф після стількох невдалих ходів:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Штрафні &amp;очки:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Переможець на меті:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>Відновити &amp;типові</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Ліцензія: GNU GPL версії 3 або новішої</translation>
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
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Людина</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Комп.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ніхто</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Налаштування нової гри</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Місце %1, ім’я</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Місце %1, тип</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Місце %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Статистика гри з комп’ютером</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Статистика гри з комп’ютером - домашні правила</translation>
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
        <translation>Таблицю стратегії прочитано зі встановленої копії.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Таблицю стратегії прочитано з кешу.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Таблицю стратегії не обчислено: скасовано.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Таблиця стратегії готова.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Таблиця стратегії готова, але її не вдалося зберегти на наступний раз: %1</translation>
    </message>
</context>
</TS>
