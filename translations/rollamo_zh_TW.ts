<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>留下</translation>
    </message>
    <message>
        <source>board</source>
        <translation>盤面</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>骰子 %1，未擲出</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>骰子 %1 點數 %2，已留下</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>骰子 %1 點數 %2，先前已留下</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>骰子 %1 點數 %2，在桌面上，已選取</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>骰子 %1 點數 %2，在桌面上</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>骰子 %1 點數 %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>格位 %1，空</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>格位 %1，骰子 %2 點數 %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>回合得分 %1，足以存分</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>回合得分 %1，不足以存分</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>座位 %1，空</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1，總分 %2，正在進行回合</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1，總分 %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1，總分 %2，距罰分還剩 %3 個失敗回合，正在進行回合</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1，總分 %2，距罰分還剩 %3 個失敗回合</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>教練(&amp;O)</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>留下 %1 並再擲</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>留下 %1 並結束回合</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>教練：這是最佳的一步。</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>教練：這一步讓你的勝率損失了 %1%；最佳做法是%2。</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>教練：這一步讓本回合平均損失 %1 分；最佳做法是%2。</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>教練：%1 共做出 %2 次決策，其中 %3 次是最佳的。</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>這些決策合計損失了 %1% 的勝率。</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>這些決策合計讓回合得分平均損失 %1 分。</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>第 %1 輪（%2）</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>損失最大的決策：%1。</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>骰子紀錄</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>%1 點</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>擲出的骰子</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>卡方</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>本局</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>自上次重設以來</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>公平的骰子擲出每種點數的次數各佔六分之一，即 %1%。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>還沒有擲出任何骰子。</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>在這樣的計數中，公平的骰子出現如此不均勻的情況不到 1%。</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>在這樣的計數中，公平的骰子有 %1% 的情況是這樣均勻的。</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>必須至少留下一顆骰子！</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>必須至少留下一顆計分的骰子！</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>不能留下不計分的骰子！</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>必須至少擲一次！</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>留下了全部骰子時，必須再擲！</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>……經過 %n 個回合，獲勝者是：%1！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Rollamo 說明</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>選擇「選項 &gt; 提示」，取得針對目前盤面的建議。</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>正在計算策略表……</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>策略表：已計算 %1%。</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>計算策略表(&amp;T)</translation>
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
        <translation>你的勝率</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>按得分策略，本回合的期望得分</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>留下圈出的骰子：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>留下 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>這裡沒有可計分的骰子。</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>取回：%1。</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>按「下一位玩家」結束回合。</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>然後按「下一位玩家」結束回合。</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>然後把五顆骰子全部再擲一次。</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>然後再擲。</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>這是得分策略的建議：策略表不包含這些總分。</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>在策略表就緒之前，這是得分策略的建議。</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>這是得分策略的建議：沒有策略表。</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>骰子維持現狀時為 %1，這一步之後為 %2</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>擲骰子。</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - 自訂規則</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>要繼續上次中斷的遊戲嗎？</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>無法讀取上次中斷的遊戲，已將其另行存放。</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>儲存並結束(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>要取消目前的遊戲嗎？</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>沒有進行中的遊戲。</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>擲出：%1。</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>擲出：%1。沒有可計分的骰子。</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>已留下：%1。</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>回合得分 %1，足以存分。</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>回合得分 %1，不足以存分。</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 得 %2 分，總分 %3。</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 被扣 %2 分。</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>%1 的回合失敗。</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>%1 的回合失敗；距罰分還剩 %2 個失敗回合。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>輪到 %1。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>沒有進行中的遊戲。選擇「遊戲 &gt; 新遊戲」開始一局。</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>獲勝局數：%1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>落敗局數：%1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>獲勝時的最高總分：%1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>獲勝時的最低總分：%1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>落敗時的最低總分：%1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>落敗時的最高總分：%1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>獲勝所用的最少回合數：%1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>獲勝所用的最多回合數：%1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>簡單(&amp;E)（對經典勝率 %1%）</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>經典(&amp;C)（對經典勝率 %1%）</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>高手(&amp;S)（對經典勝率 %1%）</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>專家(&amp;X)（對經典勝率 %1%）</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>電腦水準(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>確定要重設統計嗎？</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>遊戲(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新遊戲(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>選項(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>顯示電腦操作(&amp;S)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>重設統計</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>自訂規則(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>骰子紀錄(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目錄(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>擲骰子</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>下一位玩家</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>t</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>最低總分</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>最高總分</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>自訂規則</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>目標分(&amp;G)，即結束遊戲的總分：</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>存分門檻(&amp;B)，即一個回合須達到的得分：</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>入局門檻(&amp;E)，在總分為 0 時適用：</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>連續失敗這麼多回合後罰分(&amp;P)：</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>罰分分數(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>達到目標分時的獲勝者(&amp;W)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>還原預設值(&amp;R)</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>授權：GNU GPL 第 3 版或更新版本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>真人</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>新遊戲設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>座位 %1 的名字</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>座位 %1 的類型</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>座位 %1：%2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>單人統計</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>單人統計 - 自訂規則</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>已從安裝的副本讀取策略表。</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>已從快取讀取策略表。</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>未計算策略表：已取消。</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>策略表已就緒。</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>策略表已就緒，但無法儲存以供下次使用：%1</translation>
    </message>
</context>
</TS>
