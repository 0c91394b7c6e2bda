/*
 * Builds the default shortcuts from constant tables. kComandos gives each command one caption and
 * one general key, kExcecoes replaces the key for particular screen and command pairs, and kTelas
 * lists the commands of each screen in order. GetAtalhoPadrao combines the first two into one row,
 * and GetTabelaPadrao calls it for each command of each screen. The pointers and spans handed out
 * refer to these static tables, so they stay valid for the whole run and callers do not free them.
 */
#include "vbnucleo/registros/QHTabelaAtalhos.h"

#include <array>

namespace {

// Windows virtual-key codes.
constexpr uint8_t F(int n) { return static_cast<uint8_t>(0x70 + n - 1); }
// Virtual-key codes of digits and capital letters equal their ASCII codes. Pass capitals only: 'p'
// is 0x70, which as a virtual key is F1.
constexpr uint8_t D(char c) { return static_cast<uint8_t>(c); }

// The key here applies on every screen that has no entry in kExcecoes; tecla 0 means the command
// has no key.
struct Comando {
    uint32_t codigo;
    const char* descricao;
    uint8_t tecla;
    uint8_t modificador;
};

constexpr uint8_t kCtrl = CQHTabelaAtalhos::kCtrl;

// Rows may share a key, as 15 and 24 share '1', because no screen lists both. Before changing a
// key or adding a command to a screen, check that the screen's other commands do not use it.
constexpr Comando kComandos[] = {
    {1, "Gravar", F(12), 0},
    {2, "Fechar", F(8), 0},
    {3, "Vender", F(9), 0},
    {4, "Cancelar", 0, 0},
    {5, "Adicionar", F(9), 0},
    {6, "Remover", F(6), 0},
    {7, "Alterar", F(11), 0},
    {8, "Emitir", 0, 0},
    {9, "Efetuar", F(9), 0},
    {10, "Imprimir", D('P'), kCtrl},
    {11, "Confirmar", F(9), 0},
    {12, "Valor Desejado", F(7), 0},
    {13, "Pagamentos", F(8), 0},
    {14, "Ler Dados MFD", 0, 0},
    {15, "Parametros", D('1'), 0},
    {16, "CPF/CNPJ", D('2'), 0},
    {17, "Cancelar Cupom", D('3'), 0},
    {18, "Emitir Pré-Venda", D('5'), 0},
    {19, "Emitir DAV/DAV-OS", D('6'), 0},
    {20, "Desconto Item", D('7'), 0},
    {21, "Rel. Ger. DAV/DAV-OS", D('8'), 0},
    {22, "Finalizar Venda", D('9'), 0},
    {23, "Painel Administrativo", D('0'), 0},
    {24, "Abertura do Dia", D('1'), 0},
    {25, "Fechamento do Dia", D('2'), 0},
    {26, "Suprimento", D('3'), 0},
    {27, "Sangria", D('4'), 0},
    {28, "Retirada de Cheque", D('5'), 0},
    {29, "TEF Administrativo", D('6'), 0},
    {30, "Inf. Impressora", D('7'), 0},
    {31, "Abrir Gaveta", D('8'), 0},
    {32, "Troca de Operador", D('9'), 0},
    {33, "Integrar CN", 0, 0},
    {34, "Integrar EF", 0, 0},
    {35, "Integrar ES", 0, 0},
    {36, "Integrar FN", 0, 0},
    {37, "Gerar NF", 0, 0},
    {38, "Adicionar Item", F(9), 0},
    {39, "Cancelar Item", D('4'), 0},
    {40, "Adicionar Recebimento", 0, 0},
    {41, "Remover Recebimento", 0, 0},
    {42, "Atualizar Status", 0, 0},
    {43, "Alterar Tipo Desconto", F(5), 0},
    {44, "Painel de Controle", F(8), 0},
    {45, "Menu Fiscal", F(7), 0},
    {46, "Alternar Produto/Serviço", F(6), 0},
    {47, "Ir para Quantidade", D('Q'), kCtrl},
    {48, "Ir para Desconto", D('D'), kCtrl},
    {49, "Parcelas", F(2), 0},
    {50, "CMC 7", F(4), 0},
    {51, "Valor Unitário", F(3), 0},
    {52, "Informar", 0, 0},
    {53, "Nova Leitura", 0, 0},
    {54, "", F(7), 0},
};

// Keys that differ on one screen.
struct Excecao {
    uint32_t tela;
    uint32_t comando;
    uint8_t tecla;
    uint8_t modificador;
};
// Screen 6 drops the general keys of commands 10 and 39, and screen 12 uses F2 for command 20
// instead of '7'.
constexpr Excecao kExcecoes[] = {
    {6, 10, 0, 0},
    {6, 39, 0, 0},
    {12, 20, F(2), 0},
};

// The order of each list is the order of the rows in the default table. kTela1 and kTela2 hold the
// same commands and differ only in where command 1 stands.
constexpr uint32_t kTela1[] = {13, 38, 7, 6, 4, 12, 43, 47, 48, 1};
constexpr uint32_t kTela2[] = {13, 1, 38, 7, 6, 4, 12, 43, 47, 48};
constexpr uint32_t kTela3[] = {38, 4, 12, 13, 43, 47, 48, 1};
constexpr uint32_t kTela4[] = {33, 34, 14};
constexpr uint32_t kTela5[] = {13, 3, 4, 12, 43, 47, 48, 1};
constexpr uint32_t kTela6[] = {37, 35, 36, 38, 39, 10, 42, 40, 41};
constexpr uint32_t kTela7[] = {43, 46, 45, 44, 3, 47, 48};
constexpr uint32_t kTela8[] = {15, 16, 17, 39, 18, 19, 20, 21, 22, 23};
constexpr uint32_t kTela9[] = {24, 25, 26, 27, 28, 29, 30, 31, 32};
// Shared by the six screens whose only command is 11.
constexpr uint32_t kConfirmar[] = {11};
constexpr uint32_t kTela12[] = {20, 51, 43, 11};
constexpr uint32_t kTela14[] = {49, 43, 9, 6, 54};
constexpr uint32_t kTela18[] = {5, 7, 6, 50, 10, 2};
constexpr uint32_t kTela19[] = {49, 9};
constexpr uint32_t kTela21[] = {52, 53};

// The size must follow the number of rows: with a larger one, the spare elements would be
// zero-filled screens with code 0 and no caption. Codes ascend and skip 17, so a code is not an
// index.
const std::array<CQHTabelaAtalhos::Tela, 20> kTelas = {{
    {1, "DAV", kTela1},
    {2, "DAV-OS", kTela2},
    {3, "Pré-Venda", kTela3},
    {4, "Mapa Resumo", kTela4},
    {5, "Registro de Venda Manual", kTela5},
    {6, "Cupons Emitidos", kTela6},
    {7, "Emissão de Cupom Fiscal", kTela7},
    {8, "Painel de Controle", kTela8},
    {9, "Painel Administrativo", kTela9},
    {10, "Cancelamento de Cupom Fiscal", kConfirmar},
    {11, "Cancelamento de Item de Cupom", kConfirmar},
    {12, "Desconto de Item de Cupom", kTela12},
    {13, "Emissão de Pré-Venda/DAV/DAV-OS", kConfirmar},
    {14, "Finalização de Cupom", kTela14},
    {15, "Suprimento", kConfirmar},
    {16, "Sangria", kConfirmar},
    {18, "Recebimento de Cheque", kTela18},
    {19, "Finalização de Venda Manual", kTela19},
    {20, "Informação de Peso", kConfirmar},
    {21, "Mensagem Balança", kTela21},
}};

// Searches by code, so rows need not sit at a matching index; null means the code is unknown.
const Comando* AchaComando(uint32_t codigo) {
    for (const Comando& c : kComandos) {
        if (c.codigo == codigo) return &c;
    }
    return nullptr;
}

}  // namespace

std::span<const CQHTabelaAtalhos::Tela> CQHTabelaAtalhos::GetTelas() { return kTelas; }

const CQHTabelaAtalhos::Tela* CQHTabelaAtalhos::GetTela(uint32_t tela) {
    for (const Tela& t : kTelas) {
        if (t.codigo == tela) return &t;
    }
    return nullptr;
}

std::string CQHTabelaAtalhos::GetDescricaoComando(uint32_t comando) {
    const Comando* c = AchaComando(comando);
    // An empty result does not prove the command unknown, since command 54 exists with an empty
    // caption.
    return c == nullptr ? std::string() : std::string(c->descricao);
}

CQHTabelaAtalhos::Atalho CQHTabelaAtalhos::GetAtalhoPadrao(uint32_t tela, uint32_t comando) {
    // Whether the screen lists the command is not checked: screen 1 with command 39 yields '4'
    // although kTela1 lacks it. An unknown command leaves the key at 0.
    Atalho atalho{tela, comando, 0, 0, 0};
    if (const Comando* c = AchaComando(comando)) {
        atalho.tecla = c->tecla;
        atalho.modificador = c->modificador;
    }
    // Runs after the general key is set so that an exception overrides it: for screen 12, command
    // 20, '7' becomes F2.
    for (const Excecao& e : kExcecoes) {
        if (e.tela == tela && e.comando == comando) {
            atalho.tecla = e.tecla;
            atalho.modificador = e.modificador;
        }
    }
    // These two steps come last because they depend on the final key: without one, the modifier is
    // cleared and mostraAtalho is 0.
    if (atalho.tecla == 0) atalho.modificador = 0;
    atalho.mostraAtalho = atalho.tecla != 0 ? 1 : 0;
    return atalho;
}

std::vector<CQHTabelaAtalhos::Atalho> CQHTabelaAtalhos::GetTabelaPadrao() {
    std::vector<Atalho> tabela;
    for (const Tela& t : kTelas) {
        // Rows come out grouped by screen in kTelas order, so changing either list changes the
        // order of the table.
        for (uint32_t comando : t.comandos) tabela.push_back(GetAtalhoPadrao(t.codigo, comando));
    }
    return tabela;
}
