// CQHAcessoLocal on a company base made as a site makes it: every operation
// routed to the ERP master-data object answers what the imported files hold,
// and its writes are read back through the matching reads.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "simuladores/erp/DemoVelmo.h"
#include "vbnucleo/local/AcessoLocalDemoTeste.h"
#include "vbnucleo/local/RotasAcessoLocal.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/registros/QHInfoEmissorECF.h"

namespace {

// Exercises the local back end through the CQHBufferDados facade, on a demo company base whose
// contents are known. Leituras builds a table that pairs each read operation with a lambda and the
// text it must produce; the first test runs the table and then checks it against
// kRotasAcessoLocal, so a newly routed ERP operation without a row fails. The other tests write a
// stock movement, a printer update and a coupon, and read the effect back. Quantities and money
// are CY values, integers scaled by 10000, so 36500 means 3.65.
class CQHAcessoLocalDemoTest : public AcessoLocalDemoTeste {};

// The barcode of the demo's first product, "Arroz Tipo 1 200g".
std::string BarrasArroz() { return velmo_erp::CompletaEAN13("789123400001"); }

// One row of the read table. Reducing each answer to text lets names, counts and amounts share one
// comparison.
struct LeituraDemo {
    // Used as the index into kOperacoesAcesso for the failure message and as the entry in the set
    // of covered operations.
    EOperacaoAcesso operacao;
    // Runs the read through the facade; the text it found, or why not.
    std::function<std::string(CQHBufferDados&)> le;
    // Compared exactly, so separators count, even a trailing space.
    std::string esperado;
};

// Gives the text on success and the code on failure: status 5 becomes "status 5", which matches no
// expected text and shows the code in the test output. The text argument is evaluated before the
// call, even when the read failed, so it must be valid on an object that was not filled.
template <class R>
std::string Status(long status, const R& texto) {
    return status == 0 ? std::string(texto) : "status " + std::to_string(status);
}

// Finds the rice's position by barcode, so that no row has to fix a number given by the import.
// The status is not looked at here; the stock test checks that the result is not zero before using
// it.
uint32_t PosicaoArroz(CQHBufferDados& f) {
    CQHDadosProdutoServico p;
    f.ExisteProdutoServico('P', BarrasArroz(), &p, 0);
    return p.GetPonteiroProdutoServicoChave();
}

std::vector<LeituraDemo> Leituras() {
    using F = CQHBufferDados;
    // Rows do not depend on one another: each lambda creates its own objects, captures nothing and
    // makes its own lookups when it needs a position.
    return {
        {OperacaoAcesso_LeEmpresa,
         [](F& f) {
             CQHDadosEmpresa e;
             const long s = f.LeEmpresa(&e);
             return Status(s, e.GetRazaoSocial());
         },
         "Comercio Demonstracao Ltda"},
        {OperacaoAcesso_GetRazaoSocial,
         [](F& f) {
             // Identifies the company by code and user instead of relying on LeEmpresa, and must
             // arrive at the same name as the row above.
             CQHDadosInicializacaoIn in;
             in.SetEmpresa("DEMO");
             in.SetPonteiroUsuario(1);
             CQHDadosInicializacaoOut out;
             const long s = f.GetRazaoSocial(&in, &out);
             return Status(s, out.GetRazaoSocial());
         },
         "Comercio Demonstracao Ltda"},
        {OperacaoAcesso_LeFilial,
         [](F& f) {
             CQHDadosFilial b;
             const long s = f.LeFilial(1, &b);
             return Status(s, b.GetNomeFantasia());
         },
         "Mercado Demo"},
        {OperacaoAcesso_ExisteFilial,
         [](F& f) {
             // The first read only supplies the code for the second. Keeping the results in two
             // objects means the name compared can come only from ExisteFilial.
             CQHDadosFilial b, c;
             f.LeFilial(1, &b);
             const long s = f.ExisteFilial(b.GetCodigo(), &c);
             return Status(s, c.GetNomeFantasia());
         },
         "Mercado Demo"},
        {OperacaoAcesso_BuscaFiliais,
         [](F& f) {
             T_Lista<CQHDadosFilial> l;
             const long s = f.BuscaFiliais(_REG_QH_FILTRO_FILIALPS{}, &l);
             // The count is checked before indexing, so an empty list gives "?" instead of an
             // access out of range, and an extra branch fails as well.
             return Status(s, l.GetQuantidade() == 1 ? l.GetRef(0).GetNomeFantasia() : "?");
         },
         "Mercado Demo"},
        {OperacaoAcesso_LeUsuario,
         [](F& f) {
             CQHDadosUsuario u;
             const long s = f.LeUsuario(1, &u);
             // No password ever leaves the object.
             return Status(s, u.GetApelido() + (u.GetSenha().empty() ? "" : "+senha"));
         },
         "SUPERVISOR"},
        {OperacaoAcesso_BuscaUsuarios,
         [](F& f) {
             T_Lista<CQHDadosUsuario> l;
             const long s = f.BuscaUsuarios(_REG_QH_FILTRO_USUARIOPS{}, &l);
             std::string nomes;
             // Each nickname is followed by a space, which explains the one at the end of the
             // expected text. Joining them checks the order as well as the names.
             for (int i = 0; i < l.GetQuantidade(); ++i) nomes += l.GetRef(i).GetApelido() + " ";
             return Status(s, nomes);
         },
         "SUPERVISOR CAIXA VENDEDOR "},
        {OperacaoAcesso_LePermissaoUsuario,
         [](F& f) {
             CQHDadosUsuarioPermissao p;
             const long s = f.LePermissaoUsuario(1, &p);
             // Only the user number is compared, which shows that the right record was found but
             // says nothing about the individual permissions.
             return Status(s, std::to_string(p.GetPonteiroUsuario()));
         },
         "1"},
        {OperacaoAcesso_LeVendedor,
         [](F& f) {
             CQHDadosVendedor v;
             const long s = f.LeVendedor(1, &v);
             return Status(s, v.GetNome());
         },
         "Carlos Vendedor"},
        {OperacaoAcesso_ExisteVendedor,
         [](F& f) {
             CQHDadosVendedor v;
             const long s = f.ExisteVendedor("V02", &v);
             return Status(s, v.GetNome());
         },
         "Paula Vendedora"},
        {OperacaoAcesso_BuscaVendedores,
         [](F& f) {
             T_Lista<CQHDadosVendedor> l;
             // A filter with every field zero is expected to restrict nothing, so the count is
             // that of all the sellers in the demo. The other searches with an empty filter work
             // the same way.
             const long s = f.BuscaVendedores(_REG_QH_FILTRO_VENDEDORPS{}, &l);
             return Status(s, std::to_string(l.GetQuantidade()));
         },
         "2"},
        {OperacaoAcesso_LeCliente,
         [](F& f) {
             CQHDadosCliente c;
             const long s = f.LeCliente(1, &c);
             return Status(s, c.GetNome());
         },
         "Ana Souza"},
        {OperacaoAcesso_ExisteCliente,
         [](F& f) {
             CQHDadosCliente c;
             const long s = f.ExisteCliente("C1007", &c);
             return Status(s, c.GetNome());
         },
         "Padaria Boa Massa Ltda"},
        {OperacaoAcesso_BuscaClientes,
         [](F& f) {
             T_Lista<CQHDadosCliente> l;
             const long s = f.BuscaClientes(_REG_QH_FILTRO_CLIENTEPS{}, &l);
             return Status(s, std::to_string(l.GetQuantidade()));
         },
         "10"},
        {OperacaoAcesso_ExisteTabelaPreco,
         [](F& f) {
             CQHDadosTabelaPreco t;
             const long s = f.ExisteTabelaPreco('P', "TP01", &t, 0);
             return Status(s, t.GetCodigoTabelaPreco());
         },
         "TP01"},
        {OperacaoAcesso_LeTabelaPreco,
         [](F& f) {
             // t is looked up by code just to learn the table's position; u is then read by that
             // position and is the one compared.
             CQHDadosTabelaPreco t, u;
             f.ExisteTabelaPreco('P', "TP01", &t, 0);
             const long s = f.LeTabelaPreco(t.GetPonteiroTabelaPreco(), &u, 0);
             return Status(s, u.GetCodigoTabelaPreco());
         },
         "TP01"},
        {OperacaoAcesso_BuscaTabelasPreco,
         [](F& f) {
             T_Lista<CQHDadosTabelaPreco> l;
             const long s = f.BuscaTabelasPreco(_REG_QH_FILTRO_TABELA_PRECOPS{}, &l, 0);
             return Status(s, std::to_string(l.GetQuantidade()));
         },
         "2"},
        {OperacaoAcesso_GetPrecoUnitarioVenda,
         [](F& f) {
             CQHDadosTabelaPreco t;
             f.ExisteTabelaPreco('P', "TP01", &t, 0);
             CQHDadosTabelaPrecoValor v;
             const long s =
                 f.GetPrecoUnitarioVenda(1, PosicaoArroz(f), t.GetPonteiroTabelaPreco(), &v);
             // The raw scaled integer is compared, which avoids rounding: 36500 is a unit price of
             // 3.65.
             return Status(s, std::to_string(v.GetVlrUnitarioAplicado().int64));
         },
         "36500"},
        {OperacaoAcesso_ExisteProdutoServico,
         [](F& f) {
             CQHDadosProdutoServico p;
             const long s = f.ExisteProdutoServico('P', BarrasArroz(), &p, 0x03FE);
             return Status(s, p.GetNomeProdutoServico());
         },
         "Arroz Tipo 1 200g"},
        {OperacaoAcesso_LeProdutoServico,
         [](F& f) {
             CQHDadosProdutoServico p;
             const long s = f.LeProdutoServico(PosicaoArroz(f), &p, 0x03FE);
             return Status(s, p.GetNomeProdutoServico());
         },
         "Arroz Tipo 1 200g"},
        {OperacaoAcesso_BuscaProdutoServico,
         [](F& f) {
             // Zeroed first, so that the product number and the type are the only conditions.
             // Together they must select exactly one product.
             _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
             filtro.PonteiroVelmoProdutoServico = 1;
             filtro.TipoProdutoServico = 'P';
             T_Lista<CQHDadosProdutoServico> l;
             const long s = f.BuscaProdutoServico(filtro, &l, 0x03FE);
             return Status(s, l.GetQuantidade() == 1 ? l.GetRef(0).GetNomeProdutoServico() : "?");
         },
         "Arroz Tipo 1 200g"},
        {OperacaoAcesso_BuscaPonteirosProdutoServico,
         [](F& f) {
             _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
             filtro.PonteiroVelmoProdutoServico = 1;
             filtro.TipoProdutoServico = 'P';
             T_Lista<uint32_t> l;
             const long s = f.BuscaPonteirosProdutoServico(filtro, &l);
             // Compares the position found through the filter with the one found by barcode, so
             // both routes must lead to the same product whatever its number is.
             const bool mesmo = l.GetQuantidade() == 1 && l.GetRef(0) == PosicaoArroz(f);
             return Status(s, mesmo ? "arroz" : "?");
         },
         "arroz"},
        {OperacaoAcesso_ExisteFormaPagto,
         [](F& f) {
             CQHDadosFormaPagto p;
             const long s = f.ExisteFormaPagto("01", &p);
             return Status(s, p.GetDescricao());
         },
         "Dinheiro"},
        {OperacaoAcesso_LeFormaPagto,
         [](F& f) {
             // As with the price table, p only supplies the position and the description is taken
             // from q.
             CQHDadosFormaPagto p, q;
             f.ExisteFormaPagto("02", &p);
             const long s = f.LeFormaPagto(p.GetPonteiroFormaPagto(), &q);
             return Status(s, q.GetDescricao());
         },
         "Cheque"},
        {OperacaoAcesso_BuscaFormasPagto,
         [](F& f) {
             T_Lista<CQHDadosFormaPagto> l;
             const long s = f.BuscaFormasPagto(_REG_QH_FILTRO_FORMA_PAGAMENTOPS{}, &l);
             return Status(s, std::to_string(l.GetQuantidade()));
         },
         "4"},
        {OperacaoAcesso_ExisteCondicaoPagto,
         [](F& f) {
             CQHDadosCondicaoPagto c;
             const long s = f.ExisteCondicaoPagto("002", &c, 0);
             return Status(s, c.GetNome());
         },
         "30/60 dias"},
        {OperacaoAcesso_LeCondicaoPagto,
         [](F& f) {
             CQHDadosCondicaoPagto c, d;
             f.ExisteCondicaoPagto("001", &c, 0);
             const long s = f.LeCondicaoPagto(c.GetPonteiroCondicaoPagto(), &d, 0);
             return Status(s, d.GetNome());
         },
         "A Vista"},
        {OperacaoAcesso_BuscaCondicaoPagto,
         [](F& f) {
             T_Lista<CQHDadosCondicaoPagto> l;
             const long s = f.BuscaCondicaoPagto(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS{}, &l, 0);
             // The last one's surcharge (kind 2, 2% in ten-thousandths) came across.
             std::string texto = std::to_string(l.GetQuantidade());
             // Without this check an empty list would be indexed at -1. In that case the text is
             // just "0", and the comparison reports it.
             if (l.GetQuantidade() > 0) {
                 const CQHDadosCondicaoPagto& c = l.GetRef(l.GetQuantidade() - 1);
                 texto += " " + std::to_string(c.GetTipoDescAcresc()) + " " +
                          std::to_string(c.GetPercentualDescAcresc().int64);
             }
             return Status(s, texto);
         },
         "3 2 20000"},
        {OperacaoAcesso_BuscaSaldoEstoque,
         [](F& f) {
             _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
             filtro.PonteiroProdutoServicoChave = PosicaoArroz(f);
             T_Lista<CQHDadosSaldoEstoque> l;
             const long s = f.BuscaSaldoEstoque(filtro, &l);
             // The expected 1000000 is a stock of 100 units. More than one balance for the product
             // would give "?".
             return Status(s, l.GetQuantidade() == 1
                                  ? std::to_string(l.GetRef(0).GetQuantidadeAtual().int64)
                                  : "?");
         },
         "1000000"},
        {OperacaoAcesso_LeCtrlEstoque,
         [](F& f) {
             CQHDadosCtrlEstoque c;
             const long s = f.LeCtrlEstoque(1, &c);
             return Status(s, std::to_string(c.GetPonteiroCtrlEstoque()));
         },
         "1"},
        {OperacaoAcesso_LeUnidadeMedida,
         [](F& f) {
             CQHDadosUnidadeMedida u;
             const long s = f.LeUnidadeMedida(1, &u);
             return Status(s, u.GetCodigo());
         },
         "UN"},
        {OperacaoAcesso_LeEmissorECFFromSerial,
         [](F& f) {
             CQHDadosEmissorECF e;
             const long s = f.LeEmissorECFFromSerial("ZV2026ECF00000000001", &e, 0);
             return Status(s, std::to_string(e.GetPonteiroFilial()));
         },
         "1"},
        {OperacaoAcesso_LeEmissorECF,
         [](F& f) {
             CQHDadosEmissorECF e, g;
             // The serial leads to the printer's position, and reading by that position must lead
             // back to the same serial.
             f.LeEmissorECFFromSerial("ZV2026ECF00000000001", &e, 0);
             const long s = f.LeEmissorECF(e.GetPonteiroECF(), &g, 0);
             return Status(s, g.GetNumeroSerial());
         },
         "ZV2026ECF00000000001"},
        {OperacaoAcesso_BuscaEmissorECF,
         [](F& f) {
             T_Lista<CQHDadosEmissorECF> l;
             // Serves as a filter with every field zero. The buffer must be at least as large as
             // the filter record and suitably aligned, so if the record outgrows 256 bytes this
             // has to grow with it, here and in the next row.
             alignas(16) unsigned char filtro[256] = {};
             const long s = f.BuscaEmissorECF(
                 *reinterpret_cast<const _REG_QH_FILTRO_EMISSOR_ECFPS*>(filtro), &l, 0);
             return Status(s, l.GetQuantidade() == 1 ? l.GetRef(0).GetNumeroSerial() : "?");
         },
         "ZV2026ECF00000000001"},
        {OperacaoAcesso_BuscaPonteirosEmissorECF,
         [](F& f) {
             _REG_QH_PONTEIROSPS p{};
             alignas(16) unsigned char filtro[256] = {};
             const long s = f.BuscaPonteirosEmissorECF(
                 *reinterpret_cast<const _REG_QH_FILTRO_EMISSOR_ECFPS*>(filtro), &p);
             // The count is copied to text before LiberaLista gets the structure, so the result
             // does not depend on what the release leaves in it.
             const std::string q = std::to_string(p.Quantidade);
             LiberaLista(&p);
             return Status(s, q);
         },
         "1"},
        {OperacaoAcesso_LePonteirosEmissorECF,
         [](F& f) {
             CQHDadosEmissorECF e;
             f.LeEmissorECFFromSerial("ZV2026ECF00000000001", &e, 0);
             // The operation takes an array of positions; the address of this local serves as an
             // array of one, matching the count of 1 passed below.
             const uint32_t numero = e.GetPonteiroECF();
             T_Lista<CQHDadosEmissorECF> l;
             const long s = f.LePonteirosEmissorECF(1, &numero, &l, 0);
             return Status(s, l.GetQuantidade() == 1 ? l.GetRef(0).GetNumeroSerial() : "?");
         },
         "ZV2026ECF00000000001"},
        {OperacaoAcesso_ExisteMensagem,
         [](F& f) {
             CQHDadosMensagem m;
             const long s = f.ExisteMensagem("M02", &m);
             return Status(s, m.GetTextoMensagem());
         },
         "Trocas somente com o cupom fiscal."},
        {OperacaoAcesso_LeMensagem,
         [](F& f) {
             CQHDadosMensagem m;
             const long s = f.LeMensagem(1, &m);
             return Status(s, m.GetTextoMensagem());
         },
         "Obrigado pela preferencia!"},
        {OperacaoAcesso_BuscaMensagem,
         [](F& f) {
             T_Lista<CQHDadosMensagem> l;
             const long s = f.BuscaMensagem(&l);
             return Status(s, std::to_string(l.GetQuantidade()));
         },
         "2"},
        {OperacaoAcesso_LeConfiguracoes,
         [](F& f) {
             CQHDadosConfiguracoes c;
             const long s = f.LeConfiguracoes(&c);
             // Only the status matters in this row: the text is fixed, and the configuration
             // values themselves are not compared.
             return Status(s, "lida");
         },
         "lida"},
    };
}

// The writes of the ERP master-data object, read back in their own tests.
const std::set<EOperacaoAcesso> kGravacoesVelmo = {OperacaoAcesso_MovimentaSaldoEstoque,
                                                   OperacaoAcesso_AtualizaEmissorECF};

TEST_F(CQHAcessoLocalDemoTest, EveryErpReadAnswersWhatTheImportedFilesHold) {
    // The writes are counted as covered from the start, because they have no row in the table and
    // the final check would otherwise report them.
    std::set<EOperacaoAcesso> cobertas = kGravacoesVelmo;
    for (const LeituraDemo& caso : Leituras()) {
        // Puts the operation's name in the message of a failure within this turn of the loop;
        // without it, rows with equal expected texts would be hard to tell apart.
        SCOPED_TRACE(std::string(kOperacoesAcesso[caso.operacao].nome));
        cobertas.insert(caso.operacao);
        // EXPECT rather than ASSERT, so one wrong answer does not keep the remaining rows from
        // running.
        EXPECT_EQ(caso.le(Fachada()), caso.esperado);
        // Checked after each row, so an error left behind is reported under the operation that was
        // running.
        EXPECT_EQ(Fachada().GetUltimoErro()->GetHr(), 0);
    }
    // Every operation routed to the ERP object is walked.
    for (const RotaAcessoLocal& rota : kRotasAcessoLocal) {
        // Routes answered by other objects, such as the coupon one, are outside this table and are
        // passed over.
        if (rota.servidor != EServidorAcesso::Velmo) continue;
        EXPECT_TRUE(cobertas.count(rota.operacao) == 1) << kOperacoesAcesso[rota.operacao].nome;
    }
}

TEST_F(CQHAcessoLocalDemoTest, StockMovementIsReadBackInTheBalance) {
    CQHBufferDados& f = Fachada();
    const uint32_t arroz = PosicaoArroz(f);
    // Stops here if the rice was not found, since a movement on position 0 would make the checks
    // below meaningless.
    ASSERT_NE(arroz, 0u);
    T_Lista<CQHDadosMovimentacaoEstoque> movimentos;
    CQHDadosMovimentacaoEstoque venda;
    // 30000 is a quantity of 3 units. The fields are set directly in the record that GetDados
    // exposes.
    venda.GetDados().Quantidade.int64 = 30000;
    venda.GetDados().PonteiroProdutoServicoChave = arroz;
    venda.GetDados().TipoMovimento = 1;
    movimentos.Adiciona(venda);
    ASSERT_EQ(f.MovimentaSaldoEstoque(&movimentos, 1), 0);
    _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
    filtro.PonteiroProdutoServicoChave = arroz;
    T_Lista<CQHDadosSaldoEstoque> saldos;
    ASSERT_EQ(f.BuscaSaldoEstoque(filtro, &saldos), 0);
    ASSERT_EQ(saldos.GetQuantidade(), 1);
    // The movement does not lower the current quantity, which stays at the imported 100 units; the
    // 3 units show up in the separate QuantidadeBaixada. Code that reads the balance has to look
    // at both fields.
    EXPECT_EQ(saldos.GetRef(0).GetQuantidadeAtual().int64, 1000000);
    EXPECT_EQ(saldos.GetRef(0).GetQuantidadeBaixada().int64, 30000);
}

TEST_F(CQHAcessoLocalDemoTest, PrinterUpdateIsReadBackBySerial) {
    CQHBufferDados& f = Fachada();
    // Zeroed so that the fields not set below reach the update as zero rather than as stack
    // contents.
    _REG_QH_INFO_EMISSOR_ECFPS info{};
    // The serial has 20 characters, so the field needs room for 21 with the terminator.
    std::strcpy(info.NumeroSerial, "ZV2026ECF00000000001");
    // Day and time are plain decimal numbers: 20261201 is 1 December 2026 and 101500 is 10:15:00.
    info.DataSB = 20261201;
    info.HoraSB = 101500;
    CQHDadosEmissorECF emissor;
    const long status = f.AtualizaEmissorECF(&info, &emissor);
    ASSERT_EQ(status, 0) << f.GetUltimoErro()->GetCodigoServidor();
    EXPECT_EQ(emissor.GetNumeroSerial(), "ZV2026ECF00000000001");
    // A new object, so the values compared come from the read and not from what the update
    // returned in emissor.
    CQHDadosEmissorECF lido;
    ASSERT_EQ(f.LeEmissorECFFromSerial("ZV2026ECF00000000001", &lido, 0), 0);
    // The same position shows that the serial still leads to the record the update answered with.
    EXPECT_EQ(lido.GetPonteiroECF(), emissor.GetPonteiroECF());
    EXPECT_EQ(lido.GetDataSB(), 20261201u);
    EXPECT_EQ(lido.GetHoraSB(), 101500u);
}

// A coupon of the demo printer, stored twice, is one record read back by its
// position; the rice it sold leaves the branch's balance.
TEST_F(CQHAcessoLocalDemoTest, CouponIsReadBackByPositionAndMovesTheStock) {
    CQHBufferDados& f = Fachada();
    CQHDadosEmissorECF emissor;
    // The coupon refers to its printer by position, not by serial, so this lookup has to succeed
    // before the coupon can be built.
    ASSERT_EQ(f.LeEmissorECFFromSerial("ZV2026ECF00000000001", &emissor, 0), 0);
    const uint32_t arroz = PosicaoArroz(f);
    constexpr uint32_t kDia = 20261210;
    CQHDadosCupom cupom;
    cupom.SetNumeroCOO(41);
    cupom.SetNumeroCCF(12);
    cupom.SetPonteiroEmissorECF(emissor.GetPonteiroECF());
    cupom.SetPonteiroFilial(1);
    cupom.SetDataMovimentacao(kDia);
    cupom.SetDataEmissao(kDia);
    cupom.SetHoraEmissao(101500);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemCaixa);
    cupom.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
    CY total;
    // 73000 is 7.30, which agrees with the single item below: 2 units at 3.65. A change to the
    // quantity or the price must be carried over to this total.
    total.int64 = 73000;
    cupom.SetVlrTotalItens(total);
    cupom.SetVlrTotalAPagar(total);
    cupom.SetVlrTotalRecebido(total);
    CQHDadosCupomItem item;
    item.SetNumeroItem(1);
    // This position ties the coupon to the stock: the same one is used to find the balance at the
    // end.
    item.SetPonteiroProdutoServicoChave(arroz);
    item.SetTipoProdutoServico('P');
    CY quantidade;
    quantidade.int64 = 20000;
    item.SetQuantidade(quantidade);
    CY preco;
    preco.int64 = 36500;
    item.SetVlrUnitario(preco);
    item.SetCodigoAliquota("T1800");
    cupom.AdicionaItem(item);
    ASSERT_EQ(f.GravaCupomFiscal(&cupom), 0) << f.GetUltimoErro()->GetCodigoServidor();
    // The repeated store must also report success, as when a sender did not learn that the first
    // one worked. The checks below show that it added neither a second record nor a second stock
    // movement.
    ASSERT_EQ(f.GravaCupomFiscal(&cupom), 0);

    _REG_QH_FILTRO_CUPOMPS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    // Starts empty; the search fills it with a list that has to be released with LiberaLista.
    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    ASSERT_EQ(f.BuscaPonteirosCupomFiscal(filtro, &posicoes), 0);
    // One position after two stores shows the repeat was recognised. It also makes sure there is
    // an entry for the read below, which is told to take exactly one.
    ASSERT_EQ(posicoes.Quantidade, 1u);
    T_Lista<CQHDadosCupom> lidos;
    ASSERT_EQ(f.LePonteirosCupomFiscal(1, posicoes.Lista, &lidos, 0x7FFE), 0);
    // Released only after the read, which still uses posicoes.Lista, and ahead of the remaining
    // ASSERT checks, since each of those leaves the function when it fails.
    LiberaLista(&posicoes);
    ASSERT_EQ(lidos.GetQuantidade(), 1);
    EXPECT_EQ(lidos.GetRef(0).GetNumeroCOO(), 41u);
    // Has to hold before item 0 is accessed on the next line.
    ASSERT_EQ(lidos.GetRef(0).GetQuantidadeItem(), 1);
    EXPECT_EQ(lidos.GetRef(0).GetRefItem(0).GetPonteiroProdutoServicoChave(), arroz);

    _REG_QH_FILTRO_SALDO_ESTOQUEPS saldo{};
    saldo.PonteiroProdutoServicoChave = arroz;
    T_Lista<CQHDadosSaldoEstoque> saldos;
    ASSERT_EQ(f.BuscaSaldoEstoque(saldo, &saldos), 0);
    ASSERT_EQ(saldos.GetQuantidade(), 1);
    // 20000 is the 2 units of one sale; counting the repeated store again would give 40000. The
    // exact figure also requires a balance with nothing deducted at the start, so this test cannot
    // share its base with the movement test, which deducts 3 units of the same product.
    EXPECT_EQ(saldos.GetRef(0).GetQuantidadeBaixada().int64, 20000);
}

}  // namespace
