<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>board</source>
        <translation>поле</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>slot %1, empty</source>
        <translation>ячейка %1, пуста</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>очки хода %1, можно записать</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>очки хода %1, недостаточно</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>место %1, пусто</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, счёт %2, неудачных ходов до штрафа %3, ходит</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, счёт %2, неудачных ходов до штрафа %3</translation>
    </message>
    <message>
        <source>die %1, not thrown</source>
        <translation>кость %1, не брошена</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>кость %1, выпало %2, отложена</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>кость %1, выпало %2, отложена раньше</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>кость %1, выпало %2, на столе, выделена</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>кость %1, выпало %2, на столе</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>кость %1, выпало %2</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>ячейка %1, кость %2, выпало %3</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, счёт %2, ходит</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, счёт %2</translation>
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
        <translation>отложить %1 и бросать дальше</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>отложить %1 и закончить ход</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Тренер: лучший выбор.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Тренер: это стоило %1&#xa0;% шанса на победу; лучше было %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Тренер: это стоило в среднем %1 очка за этот ход; лучше было %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Тренер: %1 принял решений: %2, из них лучших: %3.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Всего они стоили %1&#xa0;% шанса на победу.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Всего они стоили в среднем %1 очка за ходы.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>круг %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Самые дорогие: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Учёт костей</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Грань %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Брошено костей</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Хи-квадрат</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Эта партия</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>С последнего сброса</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Честные кости выпадают каждой гранью в шестой части бросков, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Кости ещё не бросались.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Честные кости так неравномерны менее чем в 1&#xa0;% таких подсчётов.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Так же равномерно, как честные кости в %1&#xa0;% таких подсчётов.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Нужно отложить хотя бы одну кость!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Нужно отложить хотя бы одну кость, приносящую очки!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Нельзя откладывать кости, которые не приносят очков!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Нужно бросить хотя бы один раз!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Если отложены все кости, нужно бросить снова!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…и победитель после %n хода: %1!</numerusform>
            <numerusform>…и победитель после %n ходов: %1!</numerusform>
            <numerusform>…и победитель после %n ходов: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Справка Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Выберите Параметры, Подсказка, чтобы получить совет для поля в его нынешнем виде.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Расчёт таблицы стратегии…</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Рассчитать &amp;таблицу</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Таблица стратегии: вычислено %1&#xa0;%.</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p&#xa0;%</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>Your chance to win</source>
        <translation>Ваш шанс на победу</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Ожидаемые очки этого хода по стратегии очков</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Здесь ничего не приносит очков.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Верните: %1.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Затем завершите ход кнопкой «Следующий игрок».</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Затем бросьте снова все пять костей.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Затем бросьте снова.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Это совет стратегии очков: таблица стратегии не охватывает такой счёт.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Это совет стратегии очков, пока таблица стратегии не готова.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Это совет стратегии очков: таблицы стратегии нет.</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Бросьте кости.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Отложите: %1.</numerusform>
            <numerusform>Отложите: %1.</numerusform>
            <numerusform>Отложите: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 при нынешнем положении костей, %2 после этого действия</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Отложите кость в кольце: %1.</numerusform>
            <numerusform>Отложите кости в кольцах: %1.</numerusform>
            <numerusform>Отложите кости в кольцах: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Завершите ход кнопкой «Следующий игрок».</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - домашние правила</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Продолжить прерванную игру?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Не удалось прочитать прерванную игру; она отложена.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Сохранить и выйти</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Прервать текущую игру?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Игра не идёт.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Выпало: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Выпало: %1. Ничего не засчитывается.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Отложено: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Очки хода %1, можно записать.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Очки хода %1, недостаточно.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 получает %2, счёт %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 теряет очки: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Ход игрока %1 неудачен; неудачных ходов до штрафа %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Ходит %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Ход игрока %1 неудачен.</translation>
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
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Игра не идёт. Выберите Игра, Новая, чтобы начать её.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Игр выиграно: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Игр проиграно: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Больше всего очков при победе: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Меньше всего очков при победе: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Меньше всего очков при поражении: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Больше всего очков при поражении: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Меньше всего ходов до победы: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Больше всего ходов до победы: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Лёгкий (выигрывает %1&#xa0;% у Классического)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Классический (выигрывает %1&#xa0;% у Классического)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Сильный (выигрывает %1&#xa0;% у Классического)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Эксперт (выигрывает %1&#xa0;% у Классического)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Сила компьютера</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Вы уверены, что хотите сбросить статистику?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Показывать ходы компьютера</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Сбросить статистику</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Бросить кости</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Следующий игрок</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>Домашние п&amp;равила...</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Учёт костей...</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>наименьший счёт</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>наибольший счёт</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Домашние правила</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Цель, счёт, завершающий игру:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Минимум для записи, очки, которые должен набрать ход:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Минимум для &amp;входа, пока счёт равен 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Штраф после стольких неудачных ходов:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>&amp;Очки штрафа:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Победитель у цели:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>Восстановить &amp;стандартные</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Лицензия: GNU GPL версии 3 или новее</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>New Game Setup</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ИИ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Место %1, имя</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Место %1, тип</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Место %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Статистика одиночной игры</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Статистика одиночной игры - домашние правила</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Таблица стратегии прочитана из кэша.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Таблица стратегии не рассчитана: отменено.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Таблица стратегии готова.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Таблица стратегии готова, но её не удалось сохранить на следующий раз: %1</translation>
    </message>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>Таблица стратегии прочитана из установленной копии.</translation>
    </message>
</context>
</TS>
