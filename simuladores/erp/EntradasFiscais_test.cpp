// The stand-in's fiscal entry points (invoices, natures of operation, Ato
// COTEPE data) and the demo company's fiscal data, called through the
// system's own binding as the server calls them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>

#include "plataforma/BibliotecaDinamica.h"
#include "simuladores/erp/BaseDemoVelmoTeste.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "simuladores/erp/DemoVelmoFiscal.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"

namespace {

// The result of DiaCompacto is dereferenced unchecked, so pass only real dates that the current
// window can represent. Consecutive days have consecutive numbers, which is why tests can write
// dia + 1 or dia + 60.
uint16_t Dia(int ano, int mes, int dia) { return *JanelaDatas::Atual().DiaCompacto(ano, mes, dia); }

// The ERP's invoice filter (28 bytes) as the server builds it.
struct Filtro {
    // All zero means no restriction: the plain Filtro() case below expects all five demo invoices.
    // Bytes that no setter writes, such as 4 and 5, stay zero.
    uint8_t bytes[28] = {};
    Filtro& Filial(uint16_t f) { return Poe(6, f); }
    // Both ends are inclusive, so the same day twice selects that one day. A start of 0 leaves the
    // period open at the beginning.
    Filtro& Periodo(uint16_t de, uint16_t ate) { return Poe(8, de).Poe(10, ate); }
    Filtro& Posicao(uint32_t p) { return Poe(0, p); }
    // Both flags off selects the same as both on; a single flag narrows the list to that kind.
    Filtro& Selecao(bool produtos, bool servicos) {
        bytes[12] = produtos;
        bytes[13] = servicos;
        return *this;
    }
    // The width written is that of T, so the setters take fixed-width parameters: Periodo(dia + 1,
    // dia + 1) turns the int sums back into two-byte values before they get here. Nothing checks
    // the range; offset plus the size of T must stay within the 28 bytes.
    template <class T>
    Filtro& Poe(std::size_t offset, T valor) {
        // Copied byte by byte because the array has no alignment guarantee for wider types.
        std::memcpy(bytes + offset, &valor, sizeof valor);
        return *this;
    }
};

// The ERP's nature filter (32 bytes).
struct FiltroNatureza {
    // The nature is looked up by number or by classification code; with both left empty the call
    // is refused. A Filial of 0 is accepted and names no branch.
    uint16_t Filial = 0;
    uint16_t PonteiroNatureza = 0;
    uint16_t Data = 0;
    // Holds at most 21 characters, since the terminating zero has to fit inside the 22 bytes.
    char Classificacao[22] = {};
    uint8_t Reservado28[4] = {};
};
// The struct goes to the binding as a bare address, so its layout is the contract: 3 * 2 + 22 + 4
// = 32, with no padding because nothing in it needs more than two-byte alignment.
static_assert(sizeof(FiltroNatureza) == 32);

// Both helpers report through the inherited erro_, so after a false result a test reads the code
// there before making another call. Tests that need extra rows or an older schema prepare the base
// before Abre.
class EntradasFiscais : public BaseDemoVelmoTeste {
protected:
    bool Notas(const Filtro& filtro, T_Lista<CQHVQDadosNotaFiscal>* notas) {
        return conexao_.GetListaNotasFiscais(&erro_, filtro.bytes, notas);
    }
    bool Natureza(const FiltroNatureza& filtro, CQHVQDadosNaturezaOperacao* natureza) {
        return conexao_.GetNaturezaOperacao(&erro_, &filtro, natureza);
    }
};

// Walks the five demo invoices by position, so it depends on the order of the list as well as on
// the content. Each ASSERT on a count guards the indexed reads that follow it.
TEST_F(EntradasFiscais, DemoInvoicesOfTheDayWithItemsBillsAndTotals) {
    Abre();
    T_Lista<CQHVQDadosNotaFiscal> notas;
    const uint16_t dia = Dia(2026, 1, 5);
    ASSERT_TRUE(Notas(Filtro().Filial(1).Periodo(dia, dia), &notas)) << erro_.GetMensagemErro();
    ASSERT_EQ(notas.GetQuantidade(), 5);

    const auto& nfe = notas.GetRef(0).GetDados();
    EXPECT_STREQ(nfe.CodigoModelo, "55");
    EXPECT_EQ(nfe.NumeroNotaFiscal, 1001);
    EXPECT_EQ(nfe.EhNFe, 1);
    EXPECT_EQ(std::strlen(nfe.ChaveNfe), 44u);
    // Characters 20 and 21 of the 44-digit access key hold the document model, so they must agree
    // with CodigoModelo.
    EXPECT_EQ(std::string(nfe.ChaveNfe).substr(20, 2), "55");
    EXPECT_EQ(nfe.DataEmissao, dia);
    EXPECT_EQ(nfe.PonteiroFilial, 1);
    EXPECT_EQ(nfe.PonteiroCliente, 7);
    ASSERT_EQ(notas.GetRef(0).GetQuantidadeProduto(), 2);
    const auto& item = notas.GetRef(0).GetRefProduto(0).GetDados();
    EXPECT_EQ(item.QuantidadeProduto, 100000);
    EXPECT_EQ(item.ValorTotalProdutos, 365000);
    EXPECT_EQ(item.ValorICMS, 65700);
    // Rates carry four decimals: 180000 is 18%, and 18% of 365000 gives the 65700 above.
    EXPECT_EQ(item.AliquotaICMS, 180000);
    EXPECT_STREQ(item.SituacaoTributaria, "000");
    EXPECT_STREQ(item.ClassificacaoCFOP, "5102");
    EXPECT_STREQ(item.CodigoUnidadeMedidaProduto, "UN");
    EXPECT_STREQ(notas.GetRef(0).GetRefProduto(1).GetDados().ClassificacaoCFOP, "5405");
    EXPECT_EQ(nfe.ValorGeralProdutos, 605000);
    // Equal to the first item's tax alone, so the second item, under CFOP 5405, adds no ICMS to
    // the total.
    EXPECT_EQ(nfe.ValorGeralICMS, 65700);
    EXPECT_EQ(nfe.ValorTotalNotaFiscal, 605000);
    ASSERT_EQ(notas.GetRef(0).GetQuantidadeFatura(), 2);
    EXPECT_EQ(notas.GetRef(0).GetRefFatura(1).GetDados().DataVencimento, dia + 60);
    // The two instalments must add up to the invoice total, 605000, with no rounding remainder
    // lost.
    EXPECT_EQ(notas.GetRef(0).GetRefFatura(0).GetDados().ValorParcela +
                  notas.GetRef(0).GetRefFatura(1).GetDados().ValorParcela,
              nfe.ValorTotalNotaFiscal);

    EXPECT_STREQ(notas.GetRef(1).GetDados().CodigoModelo, "1");
    EXPECT_NE(std::string(notas.GetRef(1).GetDados().MensagensInformadas), "");
    EXPECT_STREQ(notas.GetRef(2).GetDados().CodigoModelo, "4");

    const auto& cancelada = notas.GetRef(3).GetDados();
    // A cancelled invoice is still listed and counted among the five; only its flag and
    // cancellation date set it apart.
    EXPECT_EQ(cancelada.NotaFiscalCancelada, 1);
    EXPECT_EQ(cancelada.DataCancelamento, dia);
    EXPECT_EQ(notas.GetRef(3).GetQuantidadeProduto(), 1);  // it keeps its items

    const auto& servico = notas.GetRef(4).GetDados();
    EXPECT_EQ(servico.EhNFSe, 1);
    EXPECT_STREQ(servico.SituacaoServico, "5933");
    ASSERT_EQ(notas.GetRef(4).GetQuantidadeServico(), 1);
    EXPECT_EQ(notas.GetRef(4).GetQuantidadeProduto(), 0);
    const auto& s = notas.GetRef(4).GetRefServico(0).GetDados();
    EXPECT_EQ(s.PonteiroServico, 201);
    EXPECT_EQ(s.ValorISS, 25000);
    EXPECT_EQ(s.ValorISSRetido, 25000);
    // 50000 is 5%, and 5% of the 500000 base gives the 25000 of ISS.
    EXPECT_EQ(s.AliquotaISS, 50000);
    EXPECT_EQ(servico.ValorISS, 25000);
    EXPECT_EQ(servico.ValorISSRetido, 25000);
    EXPECT_EQ(servico.ValorBCISSRetido, 500000);
    // The ISS is withheld in full, so the amount to pay is 500000 - 25000 = 475000.
    EXPECT_EQ(servico.ValorTotalAPagar, 500000 - 25000);
}

TEST_F(EntradasFiscais, FilterSelectsByBranchDaysPositionAndKind) {
    Abre();
    const uint16_t dia = Dia(2026, 1, 5);
    // The demo invoices share one day and one branch, so each case yields all, none or a split by
    // kind: 4 with goods plus 1 with services make the 5. Branch 2 exists but has no invoices,
    // which gives an empty list and not an error.
    struct {
        const char* caso;
        Filtro filtro;
        int quantidade;
    } casos[] = {
        {"everything", Filtro(), 5},
        {"the day", Filtro().Periodo(dia, dia), 5},
        {"open start", Filtro().Periodo(0, dia), 5},
        {"the next day", Filtro().Periodo(dia + 1, dia + 1), 0},
        {"another branch", Filtro().Filial(2), 0},
        {"goods", Filtro().Selecao(true, false), 4},
        {"services", Filtro().Selecao(false, true), 1},
        {"both", Filtro().Selecao(true, true), 5},
        {"one position", Filtro().Posicao(2), 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh list per case, so no count can come from the case before.
        T_Lista<CQHVQDadosNotaFiscal> notas;
        ASSERT_TRUE(Notas(c.filtro, &notas)) << erro_.GetMensagemErro();
        EXPECT_EQ(notas.GetQuantidade(), c.quantidade);
    }
}

TEST_F(EntradasFiscais, BadInvoiceFiltersAreRefusedWithACode) {
    // Branch 9 exists but belongs to company 2. It must get the same code as a branch that does
    // not exist at all.
    Executa(
        "INSERT INTO empresas VALUES (2, 'OUTRA', 'Outra'); INSERT INTO filiais "
        "(id, empresa_id, codigo, razao_social, cnpj) VALUES (9, 2, '001', 'Outra', '1')");
    Abre();
    const uint16_t dia = Dia(2026, 1, 5);
    struct {
        const char* caso;
        Filtro filtro;
        uint32_t codigo;
    } casos[] = {
        {"unknown branch", Filtro().Filial(77), 91003},
        {"another company's branch", Filtro().Filial(9), 91003},
        {"period ending before it starts", Filtro().Periodo(dia, dia - 1), 91015},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        T_Lista<CQHVQDadosNotaFiscal> notas;
        EXPECT_FALSE(Notas(c.filtro, &notas));
        EXPECT_EQ(erro_.GetCodigoErro(), c.codigo);
        // A refused call must leave the list empty, not partly filled.
        EXPECT_EQ(notas.GetQuantidade(), 0);
    }
    // A stored date that is no date fails the call; it is not read as 0.
    Executa("UPDATE nota_faturas SET vencimento = 'amanha' WHERE ordem = 2");
    // The update comes after Abre, so this relies on the call reading the base when it is made.
    // Filtro() restricts nothing, so the damaged bill is among the rows read.
    T_Lista<CQHVQDadosNotaFiscal> notas;
    EXPECT_FALSE(Notas(Filtro(), &notas));
    EXPECT_EQ(erro_.GetCodigoErro(), 91015u);

    // A null filter, straight at the entry point.
    BibliotecaDinamica lib;
    // Notas passes the address of a real buffer every time, so a null filter can only be tried on
    // the exported function itself.
    ASSERT_TRUE(lib.Abre(std::string(VB_VBINTEGRA_DIR) + "/libvbintegra.so"));
    auto lista = reinterpret_cast<VQQH_FnFiltroLista>(
        lib.Simbolo("VQQH_INTEGRACAO_GetListaNotasFiscais_V03"));
    ASSERT_NE(lista, nullptr);
    REG_VQQH_PAR_LISTA par{};
    REG_VQQH_ERRO erro{};
    uint32_t sessao[2] = {};
    // The raw entry point signals failure by returning 0 and puts the code in the error record,
    // not in erro_.
    EXPECT_EQ(lista(sessao, nullptr, &par, &erro), 0);
    EXPECT_EQ(erro.Codigo, 91008u);
    // par starts zeroed, so this shows that the refusal handed out no list.
    EXPECT_TRUE(par.Lista == nullptr);
}

TEST_F(EntradasFiscais, NatureByCodeOrNumberTheBranchOwnFirst) {
    // Gives branch 1 its own nature under code 5102, which the demo data already has as number 1.
    // The same code now has two candidates.
    Executa(
        "INSERT INTO naturezas (id, filial_id, classificacao, nome, cfop, descricao_legal) "
        "VALUES (9, 1, '5102', 'Venda da matriz', '5102', 'Venda propria da matriz')");
    Abre();
    FiltroNatureza f;
    std::strcpy(f.Classificacao, "5405");
    CQHVQDadosNaturezaOperacao natureza;
    ASSERT_TRUE(Natureza(f, &natureza)) << erro_.GetMensagemErro();
    EXPECT_STREQ(natureza.GetDados().CFOP, "5405");
    EXPECT_NE(std::string(natureza.GetDados().DescricaoLegal).find("substituicao"),
              std::string::npos);

    std::strcpy(f.Classificacao, "5102");
    f.Filial = 1;
    ASSERT_TRUE(Natureza(f, &natureza));
    // Branch 1 gets its own row, 9, ahead of the shared one.
    EXPECT_EQ(natureza.GetDados().PonteiroNatureza, 9);
    f.Filial = 2;
    ASSERT_TRUE(Natureza(f, &natureza));
    // Branch 2 has no 5102 of its own and falls back to number 1; it must not see the row of
    // branch 1.
    EXPECT_EQ(natureza.GetDados().PonteiroNatureza, 1);

    // A new filter, so the code stays empty and only the number can find the nature.
    FiltroNatureza porNumero;
    porNumero.PonteiroNatureza = 3;
    porNumero.Data = Dia(2027, 2, 1);
    ASSERT_TRUE(Natureza(porNumero, &natureza));
    EXPECT_STREQ(natureza.GetDados().Classificacao, "5933");
}

TEST_F(EntradasFiscais, BadNatureFiltersAreRefusedWithACode) {
    Abre();
    FiltroNatureza desconhecida;
    std::strcpy(desconhecida.Classificacao, "6999");
    FiltroNatureza vazia;
    FiltroNatureza semZero;
    // Fills all 22 bytes and leaves no terminator. The call has to notice this within the field
    // instead of reading on into the bytes after it.
    std::memset(semZero.Classificacao, '5', sizeof semZero.Classificacao);
    FiltroNatureza filial;
    // The code is a valid one, so only the unknown branch can cause the refusal.
    std::strcpy(filial.Classificacao, "5102");
    filial.Filial = 77;
    struct {
        const char* caso;
        FiltroNatureza filtro;
        uint32_t codigo;
    } casos[] = {
        {"unknown code", desconhecida, 91006},
        {"neither number nor code", vazia, 91006},
        {"code without its zero", semZero, 91007},
        {"unknown branch", filial, 91003},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        CQHVQDadosNaturezaOperacao natureza;
        EXPECT_FALSE(Natureza(c.filtro, &natureza));
        EXPECT_EQ(erro_.GetCodigoErro(), c.codigo);
    }
}

TEST_F(EntradasFiscais, AtoCotepeDataOfTheBranch) {
    Abre();
    CQHVQDadosAtoCotepe dados;
    ASSERT_TRUE(conexao_.GetDadosAtoCotepe(&erro_, 1, &dados)) << erro_.GetMensagemErro();
    EXPECT_STREQ(dados.GetDados().NomeFantasia, "Mercado Demo");
    EXPECT_STREQ(dados.GetDados().CodigoICMS, "0462");
    EXPECT_STREQ(dados.GetDados().CodigoISSQN, "1201");
    ASSERT_EQ(dados.GetQuantidadeContabilista(), 1);
    const auto& contador = dados.GetRefContabilista(0).GetDados();
    EXPECT_STREQ(contador.Nome, "Marta Contadora");
    EXPECT_EQ(std::strlen(contador.CPF), 11u);
    EXPECT_STREQ(contador.CRC, "1SP123456O5");
    EXPECT_EQ(contador.CodigoMunicipioIBGE, 3550308u);
    ASSERT_EQ(dados.GetQuantidadeContribuinte(), 1);
    EXPECT_STREQ(dados.GetRefContribuinte(0).GetDados().UF, "RJ");
    EXPECT_EQ(dados.GetRefContribuinte(0).GetDados().DataInclusaoAlteracao, Dia(2026, 1, 2));

    // dados still holds the accountant of branch 1. A count of 0 for branch 2 shows that a
    // successful call replaces the old content and does not add to it.
    ASSERT_TRUE(conexao_.GetDadosAtoCotepe(&erro_, 2, &dados));
    EXPECT_EQ(dados.GetQuantidadeContabilista(), 0);
    EXPECT_FALSE(conexao_.GetDadosAtoCotepe(&erro_, 77, &dados));
    EXPECT_EQ(erro_.GetCodigoErro(), 91003u);
}

TEST_F(EntradasFiscais, MoreAccountantsThanTheCountHoldsAreRefused) {
    // The query adds 255 accountants to the one that branch 1 already has: 256, one more than an
    // eight-bit count can hold. The call must fail rather than wrap round to 0.
    Executa(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 255) "
        "INSERT INTO contabilistas (filial_id, nome) SELECT 1, 'C' || i FROM n");
    Abre();
    CQHVQDadosAtoCotepe dados;
    EXPECT_FALSE(conexao_.GetDadosAtoCotepe(&erro_, 1, &dados));
    EXPECT_EQ(erro_.GetCodigoErro(), 91009u);
}

// The till finds a service's ISS rate by the branch's municipality number:
// with none the rate was 0 and the printer refused every service.
TEST_F(EntradasFiscais, BranchAndClientsNumberTheirMunicipalityAsTheServicesISSDoes) {
    Abre();
    T_Lista<CQHVQDadosFilial> filiais;
    ASSERT_TRUE(conexao_.GetListaFiliais(&erro_, &filiais));
    ASSERT_GT(filiais.GetQuantidade(), 0);
    T_Lista<CQHVQDadosProdutoServico> servicos;
    ASSERT_TRUE(conexao_.GetListaServico(&erro_, &servicos));
    ASSERT_GT(servicos.GetQuantidade(), 0);
    ASSERT_EQ(servicos.GetRef(0).GetQuantidadeISS(), 1);
    // Taken from the service's ISS entry and then compared with branch and client, because the
    // lookup works only if all of them use the same numbering.
    const uint32_t municipio = servicos.GetRef(0).GetRefISS(0).GetDados().PonteiroMunicipio;
    EXPECT_EQ(municipio, 3550308u);
    EXPECT_EQ(filiais.GetRef(0).GetDados().PonteiroMunicipio, municipio);
    T_Lista<CQHVQDadosCliente> clientes;
    ASSERT_TRUE(conexao_.GetListaClientes(&erro_, &clientes));
    EXPECT_EQ(clientes.GetRef(6).GetDados().PonteiroMunicipio, municipio);
}

TEST_F(EntradasFiscais, CardFormsNameTheirAdministratorsAndServicesTheirItemType) {
    Abre();
    T_Lista<CQHVQDadosFormaPagto> formas;
    ASSERT_TRUE(conexao_.GetListaFormasPagto(&erro_, &formas));
    ASSERT_EQ(formas.GetQuantidade(), 4);
    // A form with no administrator carries 0.
    EXPECT_EQ(formas.GetRef(0).GetDados().PonteiroAdminSacado, 0u);
    // The administrators are clients too: 9 matches the ninth client in the list, read below at
    // position 8.
    EXPECT_EQ(formas.GetRef(2).GetDados().PonteiroAdminSacado, 9u);
    EXPECT_EQ(formas.GetRef(2).GetDados().TipoContaAdminSacado, 1);
    EXPECT_EQ(formas.GetRef(3).GetDados().PonteiroAdminSacado, 10u);
    EXPECT_EQ(formas.GetRef(3).GetDados().TipoContaAdminSacado, 2);

    T_Lista<CQHVQDadosCliente> clientes;
    ASSERT_TRUE(conexao_.GetListaClientes(&erro_, &clientes));
    ASSERT_EQ(clientes.GetQuantidade(), 10);
    const auto& padaria = clientes.GetRef(6).GetDados();
    EXPECT_EQ(padaria.CodigoMunicipioIBGE, 3550308u);
    EXPECT_EQ(padaria.Numero, 1000u);
    EXPECT_STREQ(padaria.Complemento, "Loja 2");
    EXPECT_STREQ(clientes.GetRef(8).GetDados().Nome, "Administradora Cartoes Alfa SA");

    T_Lista<CQHVQDadosProdutoServico> servicos;
    ASSERT_TRUE(conexao_.GetListaServico(&erro_, &servicos));
    ASSERT_GT(servicos.GetQuantidade(), 0);
    // One per branch of the company.
    ASSERT_EQ(servicos.GetRef(0).GetQuantidadeInfoFiscal(), 3);
    EXPECT_EQ(servicos.GetRef(0).GetRefInfoFiscal(2).GetDados().PonteiroFilial, 3u);
    EXPECT_EQ(servicos.GetRef(0).GetRefInfoFiscal(2).GetDados().CodigoTipoItem, 9);
}

// A base of version 6 gains the fiscal tables and columns in one step.
TEST_F(EntradasFiscais, VersionSixBaseGainsTheFiscalData) {
    // Takes the current demo base back to version 6 by removing what came later. The user_version
    // must go back as well, since it is the mark of which version a base has. Anything added to
    // the fiscal schema later has to be removed here too.
    Executa(
        "DROP TABLE nota_faturas; DROP TABLE nota_itens; DROP TABLE notas_fiscais; "
        "DROP TABLE naturezas; DROP TABLE contribuintes_substitutos; "
        "DROP TABLE contabilistas; "
        "ALTER TABLE clientes DROP COLUMN municipio_ibge; "
        "ALTER TABLE clientes DROP COLUMN numero; ALTER TABLE clientes DROP COLUMN complemento; "
        "ALTER TABLE formas_pagamento DROP COLUMN administradora_id; "
        "ALTER TABLE formas_pagamento DROP COLUMN tipo_conta; "
        "ALTER TABLE produtos DROP COLUMN tipo_item_efd; "
        "ALTER TABLE filiais DROP COLUMN inscricao_suframa; "
        "ALTER TABLE filiais DROP COLUMN codigo_icms; "
        "ALTER TABLE filiais DROP COLUMN codigo_issqn; PRAGMA user_version = 6;");
    Abre();
    T_Lista<CQHVQDadosNotaFiscal> notas;
    ASSERT_TRUE(Notas(Filtro(), &notas)) << erro_.GetMensagemErro();
    // The upgrade creates the structure only: the tables exist and can be queried, but no demo
    // invoices are filled in.
    EXPECT_EQ(notas.GetQuantidade(), 0);
    CQHVQDadosAtoCotepe dados;
    ASSERT_TRUE(conexao_.GetDadosAtoCotepe(&erro_, 1, &dados));
    EXPECT_EQ(dados.GetQuantidadeContabilista(), 0);
    // Compared with the constant, so the test also holds when later versions are added after the
    // fiscal one.
    EXPECT_EQ(Consulta("PRAGMA user_version"), std::to_string(velmo_erp::kVersaoEsquema));
}

// More invoices on another day, as a test period adds them.
TEST_F(EntradasFiscais, InvoicesOfAnotherDayNumberedOn) {
    // Writes through a connection of its own, closed before Abre opens the base for the calls.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    EXPECT_TRUE(velmo_erp::PreencheNotasDemo(db, "2027-02-10", 2001));
    sqlite3_close(db);
    Abre();
    const uint16_t dia = Dia(2027, 2, 10);
    T_Lista<CQHVQDadosNotaFiscal> notas;
    // The one-day period keeps the invoices of other days out of the count.
    ASSERT_TRUE(Notas(Filtro().Periodo(dia, dia), &notas));
    ASSERT_EQ(notas.GetQuantidade(), 5);
    EXPECT_EQ(notas.GetRef(0).GetDados().NumeroNotaFiscal, 2001);
    // Characters 2 to 5 of the key are year and month, so an invoice of 2027-02-10 gives 2702: the
    // key follows the date passed in.
    EXPECT_EQ(std::string(notas.GetRef(0).GetDados().ChaveNfe).substr(2, 4), "2702");
}

}  // namespace
