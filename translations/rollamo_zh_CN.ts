<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>留下</translation>
    </message>
    <message>
        <source>board</source>
        <translation>盘面</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>骰子 %1，未掷出</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>骰子 %1 点数 %2，已留下</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>骰子 %1 点数 %2，先前已留下</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>骰子 %1 点数 %2，在桌面上，已选中</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>骰子 %1 点数 %2，在桌面上</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>骰子 %1 点数 %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>槽位 %1，空</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>槽位 %1，骰子 %2 点数 %3</translation>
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
        <translation>%1，总分 %2，正在进行回合</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1，总分 %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1，总分 %2，距罚分还剩 %3 个失败回合，正在进行回合</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1，总分 %2，距罚分还剩 %3 个失败回合</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>教练(&amp;O)</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>留下 %1 并再掷</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>留下 %1 并结束回合</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>教练：这是最佳的一步。</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>教练：这一步让你的胜率损失了 %1%；最佳做法是%2。</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>教练：这一步让本回合平均损失 %1 分；最佳做法是%2。</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>教练：%1 共做出 %2 次决策，其中 %3 次是最佳的。</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>这些决策合计损失了 %1% 的胜率。</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>这些决策合计让回合得分平均损失 %1 分。</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>第 %1 轮（%2）</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>损失最大的决策：%1。</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>骰子记录</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>%1 点</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>掷出的骰子</translation>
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
        <translation>自上次重置以来</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>公平的骰子掷出每种点数的次数各占六分之一，即 %1%。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>还没有掷出任何骰子。</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>在这样的计数中，公平的骰子出现如此不均匀的情况不到 1%。</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>在这样的计数中，公平的骰子有 %1% 的情况是这样均匀的。</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>必须至少留下一颗骰子！</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>必须至少留下一颗计分的骰子！</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>不能留下不计分的骰子！</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>必须至少掷一次！</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>留下了全部骰子时，必须再掷！</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>……经过 %n 个回合，获胜者是：%1！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Rollamo 帮助</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>选择“选项 &gt; 提示”，获取针对当前盘面的建议。</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>正在计算策略表……</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>策略表：已计算 %1%。</translation>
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
        <translation>计算策略表(&amp;T)</translation>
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
        <translation>你的胜率</translation>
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
        <translation>这里没有可计分的骰子。</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>取回：%1。</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>按“下一位玩家”结束回合。</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>然后按“下一位玩家”结束回合。</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>然后把五颗骰子全部再掷一次。</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>然后再掷。</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>这是得分策略的建议：策略表不包含这些总分。</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>在策略表就绪之前，这是得分策略的建议。</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>这是得分策略的建议：没有策略表。</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>骰子保持现状时为 %1，这一步之后为 %2</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>掷骰子。</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - 自定规则</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>要继续上次中断的游戏吗？</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>无法读取上次中断的游戏，已将其另行存放。</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>保存并退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>要取消当前的游戏吗？</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>没有正在进行的游戏。</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>掷出：%1。</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>掷出：%1。没有可计分的骰子。</translation>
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
        <translation>%1 得 %2 分，总分 %3。</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 被扣 %2 分。</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>%1 的回合失败。</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>%1 的回合失败；距罚分还剩 %2 个失败回合。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>轮到 %1。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>没有正在进行的游戏。选择“游戏 &gt; 新游戏”开始一局。</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>获胜局数：%1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>落败局数：%1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>获胜时的最高总分：%1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>获胜时的最低总分：%1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>落败时的最低总分：%1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>落败时的最高总分：%1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>获胜所用的最少回合数：%1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>获胜所用的最多回合数：%1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>简单(&amp;E)（对经典胜率 %1%）</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>经典(&amp;C)（对经典胜率 %1%）</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>高手(&amp;S)（对经典胜率 %1%）</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>专家(&amp;X)（对经典胜率 %1%）</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>电脑水平(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>确定要重置统计吗？</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>显示电脑操作(&amp;S)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>重置统计</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>自定规则(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>骰子记录(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>掷骰子</translation>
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
        <translation>最低总分</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>最高总分</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>自定规则</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>目标分(&amp;G)，即结束游戏的总分：</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>存分门槛(&amp;B)，即一个回合须达到的得分：</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>入局门槛(&amp;E)，在总分为 0 时适用：</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>连续失败这么多回合后罚分(&amp;P)：</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>罚分分数(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>达到目标分时的获胜者(&amp;W)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>恢复默认值(&amp;R)</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>许可证：GNU GPL 第 3 版或更高版本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>电脑</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>新游戏设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>座位 %1 的类型</translation>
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
        <translation>单人统计</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>单人统计 - 自定规则</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>已从安装的副本读取策略表。</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>已从缓存读取策略表。</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>未计算策略表：已取消。</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>策略表已就绪。</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>策略表已就绪，但无法保存以供下次使用：%1</translation>
    </message>
</context>
</TS>
