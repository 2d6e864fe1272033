<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tabuleiro</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>slot %1, empty</source>
        <translation>casa %1, vazia</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>pontos do turno %1, suficientes para guardar</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>pontos do turno %1, insuficientes</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>lugar %1, vazio</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, pontuação %2, turnos perdidos restantes %3, na vez</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, pontuação %2, turnos perdidos restantes %3</translation>
    </message>
    <message>
        <source>die %1, not thrown</source>
        <translation>dado %1, não lançado</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>dado %1 mostrando %2, separado</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>dado %1 mostrando %2, separado antes</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>dado %1 mostrando %2, na mesa, marcado</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>dado %1 mostrando %2, na mesa</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>dado %1 mostrando %2</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>casa %1, dado %2 mostrando %3</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, pontuação %2, na vez</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, pontuação %2</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>Trei&amp;nador</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>separar %1 e lançar de novo</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>separar %1 e encerrar a vez</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Treinador: a melhor jogada.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Treinador: isso custou %1% da sua chance de vencer; o melhor era %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Treinador: isso custou em média %1 pontos desta vez; o melhor era %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Treinador: %1 tomou %2 decisões, %3 delas as melhores.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>No total custaram %1% da chance de vencer.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>No total custaram em média %1 pontos das vezes.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>rodada %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>As mais caras: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Registro dos dados</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Face %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Dados lançados</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Qui-quadrado</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Este jogo</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Desde a última zeragem</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Dados honestos mostram cada face em um sexto dos lançamentos, %1%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Nenhum dado lançado ainda.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Dados honestos ficam tão desiguais em menos de 1% dessas contagens.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Tão uniforme quanto dados honestos em %1% dessas contagens.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Você precisa separar pelo menos um dado!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Você precisa separar pelo menos um dado que pontue!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Você não pode separar dados que não pontuam!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Você precisa lançar pelo menos uma vez!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Se você separar todos os dados, precisa lançar de novo!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…e o vencedor após %n turno é: %1!</numerusform>
            <numerusform>…e o vencedor após %n turnos é: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Ajuda do Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Escolha Opções, Dica para um conselho sobre o tabuleiro como está agora.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Calculando a tabela de estratégia…</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Calcular &amp;tabela</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Tabela de estratégia: %1% calculada.</translation>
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
        <translation>Sua chance de vitória</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Pontos esperados deste turno pela estratégia de pontos</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Nada aqui pontua.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Devolva: %1.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Depois encerre o turno com Próximo jogador.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Depois lance os cinco dados de novo.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Depois lance de novo.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Este é o conselho da estratégia de pontos: a tabela de estratégia não cobre estas pontuações.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Este é o conselho da estratégia de pontos até a tabela de estratégia ficar pronta.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Este é o conselho da estratégia de pontos: não há tabela de estratégia.</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Lance os dados.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Separe %1.</numerusform>
            <numerusform>Separe %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 com os dados como estão, %2 após esta jogada</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Separe o dado com anel: %1.</numerusform>
            <numerusform>Separe os dados com anel: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Encerre o turno com Próximo jogador.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - regras da casa</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Retomar o jogo interrompido?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Não foi possível ler o jogo interrompido; ele foi deixado de lado.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>Sa&amp;lvar e sair</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Deseja cancelar o jogo em andamento?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Nenhuma partida em andamento.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Lançados: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Lançados: %1. Nada pontua.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Separados: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Pontos do turno %1, suficientes para guardar.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Pontos do turno %1, insuficientes.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 marca %2, total %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 perde %2 pontos.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Turno perdido de %1; turnos perdidos restantes %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Vez de %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Turno perdido de %1.</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Nenhum jogo em andamento. Escolha Jogo, Novo para começar um.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Jogos ganhos: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Jogos perdidos: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Mais pontos numa vitória: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Menos pontos numa vitória: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Menos pontos numa derrota: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Mais pontos numa derrota: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Mínimo de turnos até vencer: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Máximo de turnos até vencer: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Fácil (vence %1% contra Clássico)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Clássico (vence %1% contra Clássico)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>F&amp;orte (vence %1% contra Clássico)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Especialista (vence %1% contra Clássico)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Força do computador</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Tem certeza de que deseja zerar as estatísticas?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Mostrar computador</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Lançar dados</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Próximo jogador</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Regras da casa...</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>t</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Re&amp;gistro dos dados...</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>a pontuação mais baixa</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>a pontuação mais alta</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Regras da casa</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Meta, a pontuação que encerra o jogo:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>Mínimo para &amp;guardar, os pontos que um turno deve alcançar:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Mínimo de &amp;entrada, enquanto a pontuação for 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Penalidade após este número de turnos perdidos:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Pontos de pe&amp;nalidade:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Vencedor na meta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licença: GNU GPL versão 3 ou posterior</translation>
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
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Lugar %1, nome</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Lugar %1, tipo</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Lugar %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Estatísticas de um jogador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Estatísticas de um jogador - regras da casa</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>A tabela de estratégia foi lida do cache.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>A tabela de estratégia não foi calculada: cancelado.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>A tabela de estratégia está pronta.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>A tabela de estratégia está pronta, mas não pôde ser guardada para a próxima vez: %1</translation>
    </message>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>A tabela de estratégia foi lida da cópia instalada.</translation>
    </message>
</context>
</TS>
