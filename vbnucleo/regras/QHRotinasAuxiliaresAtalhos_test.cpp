/*
 * Checks the shortcut helpers against expected tables spelled out here, covering screens,
 * commands, captions, default keys, key classes, key text and the text struct. kTelas gives the
 * commands of each screen in order and kComandos the caption and usual key of each command; the
 * tests join the two by command code. A change to the default table therefore needs a matching
 * change here, and a key that differs on one screen also needs an exception in the restore test.
 */
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

// Turns the list into a vector so that one EXPECT_EQ compares length, order and values.
std::vector<unsigned long> Lista(const T_Lista<unsigned long>& l) {
    std::vector<unsigned long> v;
    for (int i = 0; i < l.GetQuantidade(); ++i) v.push_back(l.Get(i));
    return v;
}

// Key 200 and modifier 7 match no expected default, so a value that RestaurarAtalho fails to
// overwrite shows up. Position 9 lets a test check that the row keeps its place.
CQHDadosAtalho Restaurado(uint32_t tela, uint32_t comando) {
    CQHDadosAtalho a;
    a.SetPosicao(9);
    a.SetTela(tela);
    a.SetComando(comando);
    a.SetTecla(200);
    a.SetModificador(7);
    CQHRotinasAuxiliares::RestaurarAtalho(&a);
    return a;
}

struct TelaEsperada {
    unsigned long codigo;
    const char* descricao;
    std::vector<unsigned long> comandos;
};

// Row order and command order both count, since the lists are compared element by element. Code 17
// has no row and is tested below as a screen without commands.
const std::vector<TelaEsperada> kTelas = {
    {1, "DAV", {13, 38, 7, 6, 4, 12, 43, 47, 48, 1}},
    {2, "DAV-OS", {13, 1, 38, 7, 6, 4, 12, 43, 47, 48}},
    {3, "Pré-Venda", {38, 4, 12, 13, 43, 47, 48, 1}},
    {4, "Mapa Resumo", {33, 34, 14}},
    {5, "Registro de Venda Manual", {13, 3, 4, 12, 43, 47, 48, 1}},
    {6, "Cupons Emitidos", {37, 35, 36, 38, 39, 10, 42, 40, 41}},
    {7, "Emissão de Cupom Fiscal", {43, 46, 45, 44, 3, 47, 48}},
    {8, "Painel de Controle", {15, 16, 17, 39, 18, 19, 20, 21, 22, 23}},
    {9, "Painel Administrativo", {24, 25, 26, 27, 28, 29, 30, 31, 32}},
    {10, "Cancelamento de Cupom Fiscal", {11}},
    {11, "Cancelamento de Item de Cupom", {11}},
    {12, "Desconto de Item de Cupom", {20, 51, 43, 11}},
    {13, "Emissão de Pré-Venda/DAV/DAV-OS", {11}},
    {14, "Finalização de Cupom", {49, 43, 9, 6, 54}},
    {15, "Suprimento", {11}},
    {16, "Sangria", {11}},
    {18, "Recebimento de Cheque", {5, 7, 6, 50, 10, 2}},
    {19, "Finalização de Venda Manual", {49, 9}},
    {20, "Informação de Peso", {11}},
    {21, "Mensagem Balança", {52, 53}},
};

// Function key codes run on from 112: F(1) is 112 and F(12) is 123.
constexpr uint8_t F(int n) { return static_cast<uint8_t>(111 + n); }

struct ComandoEsperado {
    unsigned long codigo;
    const char* descricao;
    uint8_t tecla;
    // Bit flags, as the KeyText cases show: 1 is Shift, 2 is Alt and 4 is Ctrl.
    uint8_t modificador;
};
// A tecla of 0 means no default key. Keys repeat across commands, F9 for both 3 and 5 for
// instance, and need to be unique only within a screen. Command 8 is on no screen of kTelas, so
// only its caption is checked.
const std::vector<ComandoEsperado> kComandos = {
    {1, "Gravar", F(12), 0},       {2, "Fechar", F(8), 0},
    {3, "Vender", F(9), 0},        {4, "Cancelar", 0, 0},
    {5, "Adicionar", F(9), 0},     {6, "Remover", F(6), 0},
    {7, "Alterar", F(11), 0},      {8, "Emitir", 0, 0},
    {9, "Efetuar", F(9), 0},       {10, "Imprimir", 'P', 4},
    {11, "Confirmar", F(9), 0},    {12, "Valor Desejado", F(7), 0},
    {13, "Pagamentos", F(8), 0},   {14, "Ler Dados MFD", 0, 0},
    {15, "Parametros", '1', 0},    {16, "CPF/CNPJ", '2', 0},
    {17, "Cancelar Cupom", '3', 0}, {18, "Emitir Pré-Venda", '5', 0},
    {19, "Emitir DAV/DAV-OS", '6', 0}, {20, "Desconto Item", '7', 0},
    {21, "Rel. Ger. DAV/DAV-OS", '8', 0}, {22, "Finalizar Venda", '9', 0},
    {23, "Painel Administrativo", '0', 0}, {24, "Abertura do Dia", '1', 0},
    {25, "Fechamento do Dia", '2', 0}, {26, "Suprimento", '3', 0},
    {27, "Sangria", '4', 0},       {28, "Retirada de Cheque", '5', 0},
    {29, "TEF Administrativo", '6', 0}, {30, "Inf. Impressora", '7', 0},
    {31, "Abrir Gaveta", '8', 0},  {32, "Troca de Operador", '9', 0},
    {33, "Integrar CN", 0, 0},     {34, "Integrar EF", 0, 0},
    {35, "Integrar ES", 0, 0},     {36, "Integrar FN", 0, 0},
    {37, "Gerar NF", 0, 0},        {38, "Adicionar Item", F(9), 0},
    {39, "Cancelar Item", '4', 0}, {40, "Adicionar Recebimento", 0, 0},
    {41, "Remover Recebimento", 0, 0}, {42, "Atualizar Status", 0, 0},
    {43, "Alterar Tipo Desconto", F(5), 0}, {44, "Painel de Controle", F(8), 0},
    {45, "Menu Fiscal", F(7), 0},  {46, "Alternar Produto/Serviço", F(6), 0},
    {47, "Ir para Quantidade", 'Q', 4}, {48, "Ir para Desconto", 'D', 4},
    {49, "Parcelas", F(2), 0},     {50, "CMC 7", F(4), 0},
    {51, "Valor Unitário", F(3), 0}, {52, "Informar", 0, 0},
    {53, "Nova Leitura", 0, 0},    {54, "Finalizar", F(7), 0},
};

TEST(CQHRotinasAuxiliaresAtalhos, ScreensCommandsAndCaptions) {
    T_Lista<unsigned long> lista;
    // This stray entry would remain in front of the screens if GetListaTelas did not empty the
    // list first.
    lista.Adiciona(99);
    CQHRotinasAuxiliares::GetListaTelas(&lista);
    std::vector<unsigned long> telas;
    for (const auto& t : kTelas) telas.push_back(t.codigo);
    EXPECT_EQ(Lista(lista), telas);
    for (const auto& t : kTelas) {
        SCOPED_TRACE(t.codigo);
        CQHRotinasAuxiliares::GetListaComandos(t.codigo, &lista);
        EXPECT_EQ(Lista(lista), t.comandos);
        EXPECT_EQ(CQHRotinasAuxiliares::GetDescricaoTela(t.codigo), t.descricao);
    }
    // The list still holds the two commands of screen 21 at this point, so a count of 0 also
    // proves it was emptied. The last value is above UINT32_MAX and is rejected before it is
    // narrowed to 32 bits.
    for (unsigned long semComandos : {0ul, 17ul, 22ul, 0x100000011ul}) {
        CQHRotinasAuxiliares::GetListaComandos(semComandos, &lista);
        EXPECT_EQ(lista.GetQuantidade(), 0);
        EXPECT_EQ(CQHRotinasAuxiliares::GetDescricaoTela(semComandos), "");
    }
    for (const auto& c : kComandos) {
        EXPECT_EQ(CQHRotinasAuxiliares::GetDescricaoComando(c.codigo), c.descricao) << c.codigo;
    }
    // 0 and 55 lie just outside the known range of 1 to 54.
    EXPECT_EQ(CQHRotinasAuxiliares::GetDescricaoComando(0), "");
    EXPECT_EQ(CQHRotinasAuxiliares::GetDescricaoComando(55), "");
}

TEST(CQHRotinasAuxiliaresAtalhos, EveryScreenCommandRestoresItsDefault) {
    std::map<uint32_t, ComandoEsperado> comandos;
    for (const auto& c : kComandos) comandos.emplace(static_cast<uint32_t>(c.codigo), c);
    for (const auto& t : kTelas) {
        // Created anew for each screen, so the same key may serve different commands on different
        // screens.
        std::set<std::pair<uint8_t, uint8_t>> teclas;
        for (unsigned long comando : t.comandos) {
            SCOPED_TRACE(testing::Message() << t.codigo << "/" << comando);
            // A copy, because the screen exceptions below alter it; at() throws if kTelas names a
            // command that kComandos lacks.
            ComandoEsperado e = comandos.at(static_cast<uint32_t>(comando));
            // On screen 6 these two commands lose their usual Ctrl+P and 4 and have no key at all.
            if (t.codigo == 6 && (comando == 10 || comando == 39)) e.tecla = e.modificador = 0;
            // Command 20 answers to F2 on screen 12 instead of its usual 7.
            if (t.codigo == 12 && comando == 20) e.tecla = F(2);
            const CQHDadosAtalho a =
                Restaurado(static_cast<uint32_t>(t.codigo), static_cast<uint32_t>(comando));
            EXPECT_EQ(a.GetTecla(), e.tecla);
            EXPECT_EQ(a.GetModificador(), e.modificador);
            // A known command is shown exactly when it has a default key.
            EXPECT_EQ(a.GetMostraAtalho(), e.tecla != 0 ? 1 : 0);
            EXPECT_EQ(a.GetPosicao(), 9u);
            EXPECT_EQ(a.GetTela(), t.codigo);
            // Commands without a key all hold 0 and would clash with each other, so they stay out
            // of the uniqueness test.
            if (a.GetTecla() != 0) {
                EXPECT_TRUE(teclas.insert({a.GetTecla(), a.GetModificador()}).second)
                    << "two commands share a key";
            }
        }
    }
}

TEST(CQHRotinasAuxiliaresAtalhos, ScreenExceptionsAndUnknownCommand) {
    CQHDadosAtalho a = Restaurado(6, 10);
    EXPECT_EQ(a.GetTecla(), 0);
    EXPECT_EQ(a.GetModificador(), 0);
    EXPECT_EQ(a.GetMostraAtalho(), 0);
    // kTelas does not list command 10 under screen 13, yet the command's usual default applies: 80
    // is the letter P, with Ctrl.
    a = Restaurado(13, 10);
    EXPECT_EQ(a.GetTecla(), 80);
    EXPECT_EQ(a.GetModificador(), 4);
    EXPECT_EQ(a.GetMostraAtalho(), 1);
    EXPECT_EQ(Restaurado(12, 20).GetTecla(), 113);
    EXPECT_EQ(Restaurado(8, 20).GetTecla(), '7');
    // No default key, but nothing says it must be hidden.
    a = Restaurado(1, 77);
    // The key of 200 set by Restaurado is cleared even though the table does not know command 77.
    EXPECT_EQ(a.GetTecla(), 0);
    EXPECT_EQ(a.GetMostraAtalho(), 1);
}

TEST(CQHRotinasAuxiliaresAtalhos, KeyText) {
    struct Caso {
        uint8_t tecla, modificador;
        const char* texto;
    };
    // The number after F is the code minus 111, so 116 gives F5. Code 97 is a numpad key:
    // EhTeclaValida accepts it, but it has no text, so only the modifier prefix remains. Code 124
    // is one past F12 and gives nothing.
    for (const Caso& c : std::vector<Caso>{{65, 7, "Ctrl+Shift+Alt+A"},
                                           {120, 0, "F9"},
                                           {97, 4, "Ctrl+"},
                                           {116, 5, "Ctrl+Shift+F5"},
                                           {112, 2, "Alt+F1"},
                                           {123, 0, "F12"},
                                           {48, 1, "Shift+0"},
                                           {0, 0, ""},
                                           {124, 0, ""}}) {
        CQHDadosAtalho a;
        a.SetTecla(c.tecla);
        a.SetModificador(c.modificador);
        EXPECT_EQ(CQHRotinasAuxiliares::AtalhoToString(&a), c.texto) << int(c.tecla);
    }
}

TEST(CQHRotinasAuxiliaresAtalhos, KeyClasses) {
    using R = CQHRotinasAuxiliares;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int t = 0; t < 256; ++t) {
        const auto k = static_cast<unsigned char>(t);
        const bool numero = t >= 48 && t <= 57, letra = t >= 65 && t <= 90;
        const bool numpad = t >= 96 && t <= 105, funcao = t >= 112 && t <= 123;
        SCOPED_TRACE(t);
        EXPECT_EQ(R::EhTeclaNumero(k), numero);
        EXPECT_EQ(R::EhTeclaAlfabetica(k), letra);
        EXPECT_EQ(R::EhTeclaAlfanumerica(k), numero || letra);
        EXPECT_EQ(R::EhTeclaNumpad(k), numpad);
        EXPECT_EQ(R::EhTeclaFuncao(k), funcao);
        EXPECT_EQ(R::EhTeclaValida(k), numero || letra || numpad || funcao);
    }
    // 124 follows F12 and 91 follows Z, while 96 is the first numpad key.
    EXPECT_FALSE(R::EhTeclaValida(124));
    EXPECT_FALSE(R::EhTeclaValida(91));
    EXPECT_TRUE(R::EhTeclaValida(96));
}

TEST(CQHRotinasAuxiliaresAtalhos, TextStructRoundTrip) {
    _REG_QH_TEXTOPS reg;
    // Nonzero filler in every byte lets the memcmp below detect any part of the struct that
    // StringToReg leaves unset.
    std::memset(&reg, 0xAB, sizeof(reg));
    EXPECT_EQ(CQHRotinasAuxiliares::StringToReg("", &reg, true), 0);
    const _REG_QH_TEXTOPS zero{};
    EXPECT_EQ(std::memcmp(&reg, &zero, sizeof(reg)), 0);
    // An empty text allocates nothing and leaves Texto null, which RegToString reads back as an
    // empty string.
    EXPECT_EQ(CQHRotinasAuxiliares::RegToString(reg), "");

    for (bool heap : {true, false}) {
        EXPECT_EQ(CQHRotinasAuxiliares::StringToReg("CAT52.txt", &reg, heap), 0);
        // Nine characters plus the terminating zero.
        EXPECT_EQ(reg.Tamanho, 10u);
        EXPECT_EQ(reg.Texto[9], '\0');
        EXPECT_EQ(CQHRotinasAuxiliares::RegToString(reg), "CAT52.txt");
        // The caller owns the buffer and frees it with delete[] for either value of heap. It has
        // to go before the next pass, since StringToReg zeroes the struct without releasing an
        // earlier Texto.
        delete[] reg.Texto;
    }
}

}  // namespace
