/*
 * Exercises three pieces of dialog logic without opening a window: a generic pick list, the
 * product search and the sorted text of integration errors. The pick-list tests follow the order
 * the dialog code uses, which is list first, then Prepara, then filtering, choosing or cancelling,
 * and they check that the caller's list keeps its content. The product tests look at the raw bytes
 * of the filter record as well as at the search through a test back end. That back end counts
 * calls and can be told to fail, so a test can check both the answer and whether a search took
 * place.
 */
#include "vbtelas/cadastros/LogicaConsultaLista.h"

#include <cstring>

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/cadastros/ConsultasCadastrosTeste.h"
#include "vbtelas/cadastros/LogicaConsultaProduto.h"
#include "vbtelas/cadastros/QHErroIntegracaoDlg.h"

namespace {

CQHDadosCliente Cliente(uint32_t ponteiro, const std::string& nome) {
    CQHDadosCliente c;
    c.SetPonteiroCliente(ponteiro);
    c.SetNome(nome);
    return c;
}

// The second function gives the name to filter by. A logic built without it, as in the 1234-record
// test, has no name to match and shows the caller's list directly.
CQHLogicaConsultaLista<CQHDadosCliente> LogicaClientes() {
    return CQHLogicaConsultaLista<CQHDadosCliente>(
        [](const CQHDadosCliente& c) { return c.GetPonteiroCliente(); },
        [](const CQHDadosCliente& c) { return c.GetNome(); });
}

TEST(CQHLogicaConsultaLista, NameFilterKeepsTheNamesHoldingEveryWord) {
    T_Lista<CQHDadosCliente> clientes;
    clientes.Adiciona(Cliente(4, "Ana Maria Souza"));
    clientes.Adiciona(Cliente(9, "Bruno Souza"));
    clientes.Adiciona(Cliente(11, "Carla Lima"));
    auto logica = LogicaClientes();
    logica.SetLista(&clientes);
    logica.Prepara();
    // With a name function the list on show is a different object from the caller's, so dropping
    // rows from it cannot remove the caller's records.
    ASSERT_NE(logica.Exibida(), &clientes);
    EXPECT_EQ(logica.Quantidade(), 3);
    struct Caso {
        const char* filtro;
        std::vector<uint32_t> ponteiros;
    };
    // One logic object runs these cases in order, so each filter has to start from the full list:
    // the empty text after "SOUZA" must bring back 11, which the case before had hidden.
    const std::vector<Caso> casos = {
        {"souza an", {4}},       // other order, lower case, first letters
        {"SOUZA", {4, 9}},
        {"", {4, 9, 11}},        // empty keeps every record
        {"  lima  ", {11}},      // blanks around words
        {"souza lima", {}},      // every word must occur
        {"xyz", {}},
    };
    for (const Caso& c : casos) {
        const bool algum = logica.Filtra(c.filtro);
        // Filtra answers whether a row is left, so it must agree with the expected list being
        // empty or not.
        EXPECT_EQ(algum, !c.ponteiros.empty()) << c.filtro;
        std::vector<uint32_t> vistos;
        for (int i = 0; i < logica.Quantidade(); ++i)
            vistos.push_back(logica.Exibida()->GetRef(i).GetPonteiroCliente());
        EXPECT_EQ(vistos, c.ponteiros) << c.filtro;
    }
    // The caller's list is never touched by the filter.
    EXPECT_EQ(clientes.GetQuantidade(), 3);
}

TEST(CQHLogicaConsultaLista, ChoiceIsThePointerOfTheShownRow) {
    T_Lista<CQHDadosCliente> clientes;
    clientes.Adiciona(Cliente(4, "Ana Souza"));
    clientes.Adiciona(Cliente(9, "Bruno Souza"));
    auto logica = LogicaClientes();
    logica.SetLista(&clientes);
    logica.Prepara();
    logica.Filtra("bruno");
    // Row numbers count in the filtered list: row 0 is now Bruno with pointer 9, while row 0 of
    // the caller's list is still Ana with pointer 4.
    EXPECT_EQ(logica.Escolhe(0), 9u);
    EXPECT_EQ(logica.GetResultado(), 9u);
    // A row outside the list raises the list's exception; the result stays.
    EXPECT_THROW(logica.Escolhe(1), CInvalidArgException);
    EXPECT_EQ(logica.GetResultado(), 9u);
    // Row −1 stands for no selection, so it gives 0 and does not throw as row 1 does.
    EXPECT_EQ(logica.Escolhe(-1), 0u);
    // Chooses 9 again because the −1 above gave 0; otherwise Cancela would have nothing to clear
    // and the last check would prove nothing.
    logica.Escolhe(0);
    logica.Cancela();
    EXPECT_EQ(logica.GetResultado(), 0u);
}

TEST(CQHLogicaConsultaLista, PlainMembersShowTheCallersListAndItsCount) {
    T_Lista<CQHDadosCliente> clientes;
    // Pointers start at 1 and rows at 0, so row 1233 holds pointer 1234. The size also takes the
    // count past 999, where the separator first appears.
    for (uint32_t i = 1; i <= 1234; ++i) clientes.Adiciona(Cliente(i, "C"));
    CQHLogicaConsultaLista<CQHDadosCliente> logica(
        [](const CQHDadosCliente& c) { return c.GetPonteiroCliente(); });
    logica.SetLista(&clientes);
    logica.Prepara();
    EXPECT_EQ(logica.Exibida(), &clientes);
    EXPECT_EQ(logica.Contagem(), "1.234");
    EXPECT_EQ(logica.Escolhe(1233), 1234u);
}

TEST(CQHLogicaConsultaLista, CountTextSeparatesThousands) {
    EXPECT_EQ(TextoContagem(0), "0");
    EXPECT_EQ(TextoContagem(999), "999");
    EXPECT_EQ(TextoContagem(1234), "1.234");
    EXPECT_EQ(TextoContagem(1234567), "1.234.567");
}

// Reads a field by its byte offset instead of its member name, so a shifted record layout makes
// the tests fail. The memcpy keeps the read valid at offsets that are not aligned for T.
template <class T>
T Campo(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& f, size_t offset) {
    T v;
    std::memcpy(&v, reinterpret_cast<const char*>(&f) + offset, sizeof v);
    return v;
}

TEST(CQHLogicaConsultaProduto, EmptyTextSendsAnAllZeroFilter) {
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro;
    // Fills the record with a non-zero pattern first, so a byte that MontaFiltro leaves unwritten
    // shows up as 0x5A.
    std::memset(&filtro, 0x5A, sizeof filtro);
    // Starts with one character so that the empty check below proves the buffer was cleared, not
    // merely left alone.
    std::vector<char> buffer{'x'};
    CQHLogicaConsultaProduto::MontaFiltro("", filtro, buffer);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&filtro);
    for (size_t i = 0; i < sizeof filtro; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_TRUE(buffer.empty());
}

TEST(CQHLogicaConsultaProduto, TextGoesInAtTheRecordOffsets) {
    const std::string texto = "parafuso sextavado inox 10mm";
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro;
    std::vector<char> buffer;
    CQHLogicaConsultaProduto::MontaFiltro(texto, filtro, buffer);
    // The size counts the closing zero: the text has 28 characters, so the field holds 29.
    EXPECT_EQ(Campo<uint16_t>(filtro, 18), texto.size() + 1);
    EXPECT_EQ(Campo<uint8_t>(filtro, 20), 0);  // any kind
    const char* base = reinterpret_cast<const char*>(&filtro);
    // The reference takes just the first 18 characters, here "parafuso sextavado", in bytes 21 to
    // 38. The bytes from 39 up to the name pointer at 72 must be zero.
    EXPECT_EQ(std::string(base + 21, 18), texto.substr(0, 18));
    for (size_t i = 21 + 18; i < 72; ++i) EXPECT_EQ(base[i], 0) << i;
    char* nome = Campo<char*>(filtro, 72);
    // The record holds a pointer into the buffer and not a copy of the text, so the buffer must
    // outlive the record and must not be resized while the record is in use.
    ASSERT_EQ(nome, buffer.data());
    ASSERT_EQ(buffer.size(), texto.size() + 1);
    EXPECT_EQ(std::string(nome), texto);
    EXPECT_EQ(nome[texto.size()], '\0');
    // Everything before the size field stays zero.
    for (size_t i = 0; i < 18; ++i) EXPECT_EQ(base[i], 0) << i;
}

TEST(CQHLogicaConsultaProduto, ShortTextFillsTheReferenceWithZeros) {
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro;
    std::vector<char> buffer;
    CQHLogicaConsultaProduto::MontaFiltro("abc", filtro, buffer);
    // Three characters and the closing zero.
    EXPECT_EQ(Campo<uint16_t>(filtro, 18), 4);
    // Comparing as a C string works only if a zero follows the "c" inside the field.
    EXPECT_STREQ(filtro.ReferenciaPrincipal, "abc");
}

class CQHLogicaConsultaProdutoTest : public ConsultasCadastrosTeste {};

TEST_F(CQHLogicaConsultaProdutoTest, CopiesTheCallersPointersAndSearchesAgain) {
    T_Lista<uint32_t> ponteiros;
    ponteiros.Adiciona(5);
    ponteiros.Adiciona(8);
    CQHLogicaConsultaProduto logica;
    logica.SetLista(&ponteiros);
    logica.SetConexoes(&Conexoes());
    logica.Prepara();
    EXPECT_EQ(logica.Quantidade(), 2);
    EXPECT_EQ(logica.Contagem(), "2");
    // Here the list holds bare pointers, so the choice in row 1 is the element itself, 8.
    EXPECT_EQ(logica.Escolhe(1), 8u);
    EXPECT_THROW(logica.Escolhe(2), CInvalidArgException);
    // The test back end finds no pointers: the list empties.
    EXPECT_FALSE(logica.Consulta("parafuso"));
    EXPECT_EQ(dados.Chamadas("BuscaPonteirosProdutoServico"), 1);
    EXPECT_EQ(logica.Quantidade(), 0);
    // The search emptied the logic's own copy; the caller still has both pointers.
    EXPECT_EQ(ponteiros.GetQuantidade(), 2);
}

TEST_F(CQHLogicaConsultaProdutoTest, FailedSearchIsFatal) {
    CQHLogicaConsultaProduto logica;
    logica.SetConexoes(&Conexoes());
    // Makes the next search fail with a negative status, which Consulta must report as fatal
    // instead of returning false as it does for an empty result.
    dados.DefineFalha("BuscaPonteirosProdutoServico", -7, 321);
    try {
        logica.Consulta("x");
        FAIL() << "no fatal report";
    } catch (const SaidaDoProcesso& s) {
        // The end of the process reaches the test as an exception carrying the exit code, so the
        // test can go on and inspect the report.
        EXPECT_EQ(s.codigo, 3);
    }
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("408204"), std::string::npos);
    EXPECT_NE(apresentador.fatais[0].texto.find("QHConsultaProdutoServicoDlg"), std::string::npos);
}

TEST_F(CQHLogicaConsultaProdutoTest, BatchDecimalsComeFromTheProductsUnit) {
    CQHDadosUnidadeMedida kg;
    kg.SetPonteiroUnidadeMedida(2);
    kg.SetCasasDecimais(3);
    dados.DefineRegistro(2u, kg);
    CQHDadosProdutoServico p;
    p.SetPonteiroProdutoServicoChave(7);
    // Links product 7 to unit 2, so the lookup takes two reads: product 7 gives unit 2, and unit 2
    // gives 3 decimals.
    p.SetPonteiroUnidadeMedida(2);
    dados.DefineRegistro(7u, p);
    EXPECT_EQ(CasasDecimaisProduto(&Conexoes(), 7), 3);
    // No product and an unknown product both fall back to 0 decimals without a fatal report.
    EXPECT_EQ(CasasDecimaisProduto(&Conexoes(), 0), 0);
    EXPECT_EQ(CasasDecimaisProduto(&Conexoes(), 99), 0);  // no such product
}

TEST(CQHErroIntegracaoDlg, LinesAreSortedWithOneLinePerError) {
    _REG_QH_INTEGRACAO_ERROPS erros[4] = {};
    // The records keep pointers to these arrays, which therefore have to live until the last call
    // of Linhas.
    char b1[] = "b", a[] = "a", b2[] = "b";
    erros[0].Mensagem = b1;
    erros[1].Mensagem = a;
    erros[2].Mensagem = b2;
    erros[3].Mensagem = nullptr;  // an error without text is an empty line
    _REG_QH_LISTA_INTEGRACAO_ERROPS lista{4, erros};
    // The order comes from sorting, not from the input, and the repeated "b" keeps both its lines.
    // The empty line sorts first.
    EXPECT_EQ(CQHErroIntegracaoDlg::Linhas(&lista), (std::vector<std::string>{"", "a", "b", "b"}));
    // The count alone decides how many errors are read: the array is still attached, yet no line
    // comes out.
    lista.Quantidade = 0;
    EXPECT_TRUE(CQHErroIntegracaoDlg::Linhas(&lista).empty());
    EXPECT_TRUE(CQHErroIntegracaoDlg::Linhas(nullptr).empty());
}

}  // namespace
