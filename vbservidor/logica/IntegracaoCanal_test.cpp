// End to end on loopback: the ERP hand-overs and the credit check made by a
// program on a server session give what the server program's own back end
// gives (status, error record, the ERP's error list), and a user without
// the operation's right gets the channel's refusal.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbservidor/logica/IntegracaoTeste.h"

namespace {

// Days are written as yyyymmdd numbers. The coupons and the map of these tests carry this one both
// as movement and as issue day.
constexpr uint32_t kDia = 20261210;
// The user numbers Direitos writes rights for. They have to belong to the users that AbreCanal and
// ComoCaixa log in by name.
constexpr uint32_t kSupervisor = 1;
constexpr uint32_t kCaixa = 2;

// What a call leaves its caller.
struct Resultado {
    // The returned value is kept apart from hr and codigo, which come from the facade's last error
    // record.
    long status = 0;
    int32_t hr = 0;
    uint32_t codigo = 0;
    std::vector<std::string> erros;  // every field of every error
};

// Uses EXPECT throughout, so one run reports every difference. The error texts are compared in
// order, so the list has to arrive in the same order too.
void Confere(const Resultado& remoto, const Resultado& servidor) {
    EXPECT_EQ(remoto.status, servidor.status);
    EXPECT_EQ(remoto.hr, servidor.hr);
    EXPECT_EQ(remoto.codigo, servidor.codigo);
    EXPECT_EQ(remoto.erros, servidor.erros);
}

using ChamadaErros = std::function<long(CQHAcesso&, _REG_QH_LISTA_INTEGRACAO_ERROPS*)>;

// Runs one call and copies out all it left, so that the same lambda can be run on the server's own
// facade and on a channel facade and the two results compared.
Resultado Chama(CQHAcesso& fachada, const ChamadaErros& chamada) {
    // A list the caller did not clear: the call overwrites it.
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    erros.Quantidade = 99;
    Resultado r;
    r.status = chamada(fachada, &erros);
    r.hr = fachada.GetUltimoErro()->GetHr();
    r.codigo = fachada.GetUltimoErro()->GetCodigoErro();
    // The pointer is null exactly when the count is zero. A call that returned without touching
    // the struct would leave 99 beside a null list and fail here.
    EXPECT_EQ(erros.Lista == nullptr, erros.Quantidade == 0);
    for (uint32_t i = 0; erros.Lista != nullptr && i < erros.Quantidade; ++i) {
        const _REG_QH_INTEGRACAO_ERROPS& e = erros.Lista[i];
        // One error becomes one text, its fields joined by a bar. A null message is written as
        // "(null)", because building a string from a null pointer is undefined and because it must
        // stay distinct from an empty message.
        r.erros.push_back(std::to_string(e.Campo0) + "|" + std::to_string(e.Campo4) + "|" +
                          std::to_string(e.Byte12) + "|" + std::to_string(e.Byte14) + "|" +
                          std::to_string(e.TamanhoMensagem) + "|" +
                          (e.Mensagem == nullptr ? "(null)" : e.Mensagem));
    }
    // Comes last: the loop above reads the list, while r holds its own copies of the texts.
    LiberaListaIntegracaoErro(&erros);
    return r;
}

// The lambda copies the pointer, not the keys, so the caller's array must still exist when the
// call runs. The request is built anew for each run, with the fields not set here at zero.
ChamadaErros Cupons(uint64_t* chaves, uint32_t quantidade, uint8_t estoque, uint8_t financeiro) {
    return [=](CQHAcesso& f, _REG_QH_LISTA_INTEGRACAO_ERROPS* erros) {
        _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido{};
        pedido.Quantidade = quantidade;
        pedido.IntegrarEstoque = estoque;
        pedido.IntegrarFinanceiro = financeiro;
        pedido.ChavesCompostas = chaves;
        return f.GeraIntegracaoCupomFiscal(&pedido, erros);
    };
}

// A test first records results on the inherited fachada_, which runs inside the call in progress,
// then writes the rights, calls AbreCanal and repeats the calls as supervisor_. ComoCaixa comes
// last, since supervisor_ has no session after it.
class IntegracaoCanal : public IntegracaoTeste {
protected:
    // The rights of a user, written on the company's folder by the ERP
    // object itself (the demo's supervisor may not keep permissions).
    void Direitos(uint32_t usuario, const std::function<void(_REG_QH_USUARIO_PERMISSAOPS&)>& muda) {
        CServidorConexaoVelmo velmo;
        velmo.SetBaseLocal(false);
        // A failed ASSERT leaves only this function; the test that called it goes on.
        ASSERT_EQ(velmo.Inicializa(kEmpresa, kSupervisor, 1), 0);
        _REG_QH_USUARIO_PERMISSAOPS p{};
        // The record is read before it is changed, so the fields not touched below are written
        // back as they were.
        ASSERT_GE(velmo.LePermissaoUsuario(usuario, &p), 0);
        // The rights listed here start at zero, so the outcome does not depend on what the demo
        // base grants and muda names just what the user gets. Permissao_IntegrarFT is not among
        // them, which is why the invoice test sets it for both users.
        p.Permissao_IntegrarES = p.Permissao_IntegrarFN = p.Permissao_IntegrarCN = 0;
        p.Permissao_ManterPreVenda = p.Permissao_ManterDAV = p.Permissao_ManterDAVOS = 0;
        p.Permissao_EmitirCupomFiscal = 0;
        muda(p);
        EXPECT_GE(velmo.GravaPermissaoUsuario(usuario, &p), 0);
        // After the write, which still needs what the read left in p.
        CQHDadosUsuarioPermissao::LiberaCopia(p);
    }
    // Grants five rights, enough for the calls compared after it. The two DAV rights stay at the
    // zero Direitos gives them, and IntegrarFT keeps its stored value.
    void SupervisorComTudo() {
        Direitos(kSupervisor, [](_REG_QH_USUARIO_PERMISSAOPS& p) {
            p.Permissao_IntegrarES = 1;
            p.Permissao_IntegrarFN = 1;
            p.Permissao_IntegrarCN = 1;
            p.Permissao_ManterPreVenda = 1;
            p.Permissao_EmitirCupomFiscal = 1;
        });
    }

    // From here on the test thread is a program on a server session: the
    // server program answers on loopback, its objects' facades reaching the
    // call's session back end.
    void AbreCanal() {
        // The facade is closed while the call it runs in still exists. Once chamada_ is gone this
        // thread has no call in progress, so the factory below gives it a channel back end;
        // backEnd_ itself lives on until TearDown.
        fachada_.Finaliza();
        chamada_.reset();
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (local) return nullptr;
            // Program and server share one process and so one factory. Inside a server call the
            // facade is forwarded to that call's back end; elsewhere, as on the test thread, it
            // goes over the channel.
            if (CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual())
                return std::make_unique<CQHAcessoEncaminhado>(*atual);
            return std::make_unique<CQHAcessoServidor>();
        });
        // The factory is set before the server starts and before the login, as both sides take
        // their back ends from it.
        servidor_ = std::make_unique<CServidorCanalTeste>(CProgramaServidor::FabricaBackEnd());
        ASSERT_GE(Entra(supervisor_, "SUPERVISOR", "SUP123", kEmpresa), 0);
    }
    // The process holds one session at a time: the supervisor's ends.
    void ComoCaixa() {
        supervisor_.Finaliza();
        ASSERT_GE(Entra(caixa_, "CAIXA", "CX456", kEmpresa), 0);
    }
    void TearDown() override {
        // Sessions end while the server can still answer, then the server stops, and only then
        // does the base fixture drop its back end and the factories. After ComoCaixa supervisor_
        // is finished a second time here, and in a test without ComoCaixa caixa_ was never opened.
        supervisor_.Finaliza();
        caixa_.Finaliza();
        servidor_.reset();
        IntegracaoTeste::TearDown();
    }

    // Null until AbreCanal; of the two facades below at most one is logged in.
    std::unique_ptr<CServidorCanalTeste> servidor_;
    CFachadaTeste supervisor_;
    CFachadaTeste caixa_;
};

TEST_F(IntegracaoCanal, CouponHandOverOverTheChannelAsOnTheServerAndByModuleRight) {
    // Stored before the refusal is set up, because storing already hands the coupon to the ERP.
    uint64_t chave = GravaCupom(Cupom(301, Emissor(), Filial(), kDia));
    ASSERT_NE(chave, 0u);
    Responde('C', 1, "1, 1, NULL, NULL", "'Estoque bloqueado'");
    const Resultado servidor = Chama(fachada_, Cupons(&chave, 1, 1, 1));
    EXPECT_LT(servidor.status, 0);
    ASSERT_EQ(servidor.erros.size(), 1u);
    EXPECT_NE(servidor.erros[0].find("Estoque bloqueado"), std::string::npos);

    SupervisorComTudo();
    // The cashier holds the stock right alone; the rights are written while no session is open on
    // the channel.
    Direitos(kCaixa, [](_REG_QH_USUARIO_PERMISSAOPS& p) { p.Permissao_IntegrarES = 1; });
    AbreCanal();
    Confere(Chama(supervisor_, Cupons(&chave, 1, 1, 1)), servidor);

    // Accepted: the ERP's flags come back into the coupon.
    SqlExecuta("DELETE FROM respostas_integracao");
    Responde('C', 0, "1, 1, NULL, NULL", "NULL");
    const Resultado aceito = Chama(supervisor_, Cupons(&chave, 1, 1, 1));
    EXPECT_EQ(aceito.status, 0) << aceito.hr;
    EXPECT_TRUE(aceito.erros.empty());
    _REG_QH_POSICAO_CUPOMPS posicao = Posicao(chave);
    T_Lista<CQHDadosCupom> lidos;
    // Read back through the channel by position, so the flags checked are the stored ones and not
    // those of a record held by the test.
    ASSERT_GE(supervisor_.LePonteirosCupomFiscal(1, &posicao, &lidos, 0xFFFF), 0);
    ASSERT_EQ(lidos.GetQuantidade(), 1);
    EXPECT_EQ(lidos.GetRef(0).GetIntegradoEstoque(), 1);
    EXPECT_EQ(lidos.GetRef(0).GetIntegradoFinanceiro(), 1);

    ComoCaixa();
    // Stock only with the stock right; finance, or both, needs the finance one.
    EXPECT_NE(Chama(caixa_, Cupons(&chave, 1, 1, 0)).status, canal::kAcessoNegado);
    // In the pair 1, 1 the cashier holds one of the two rights asked for, and still the whole call
    // is refused. The values are int so that the failure message prints digits and not control
    // characters.
    for (const auto& [estoque, financeiro] : {std::pair{0, 1}, std::pair{1, 1}}) {
        const Resultado recusa = Chama(caixa_, Cupons(&chave, 1, static_cast<uint8_t>(estoque),
                                                      static_cast<uint8_t>(financeiro)));
        EXPECT_EQ(recusa.status, canal::kAcessoNegado) << estoque << financeiro;
        EXPECT_TRUE(recusa.erros.empty());
    }
}

TEST_F(IntegracaoCanal, MapHandOverByKeyAndByFilterOverTheChannelAsOnTheServer) {
    const uint32_t ecf = Emissor(), filial = Filial();
    CQHDadosMapaResumo mapa;
    mapa.SetPonteiroECF(ecf);
    mapa.SetPonteiroFilial(filial);
    mapa.SetDataMovimentacao(kDia);
    mapa.SetDataEmissao(kDia);
    mapa.SetCRZ(77);
    uint64_t chave = 0;
    // The key comes back in chave and is what porChave sends.
    ASSERT_GE(fachada_.GravaMapaResumo(0, &mapa, &chave), 0);
    // Asks for the accounting hand-over, while porFiltro asks for the fiscal one, so the two
    // requests differ in switch as well as in selection.
    auto porChave = [&chave](CQHAcesso& f, _REG_QH_LISTA_INTEGRACAO_ERROPS* erros) {
        _REG_QH_INTEGRACAO_MAPA_RESUMOPS pedido{};
        pedido.Quantidade = 1;
        pedido.IntegrarContabil = 1;
        pedido.ChavesCompostas = &chave;
        return f.GeraIntegracaoMapaResumo(&pedido, erros);
    };
    // A count with no keys selects by the other fields.
    auto porFiltro = [=](CQHAcesso& f, _REG_QH_LISTA_INTEGRACAO_ERROPS* erros) {
        _REG_QH_INTEGRACAO_MAPA_RESUMOPS pedido{};
        pedido.Quantidade = 1;
        // Both ends of the period are the same day, which with the branch and the printer narrows
        // the selection to the map stored above.
        pedido.DataInicial = pedido.DataFinal = kDia;
        pedido.PonteiroFilial = filial;
        pedido.PonteiroECF = ecf;
        pedido.IntegrarFiscal = 1;
        return f.GeraIntegracaoMapaResumo(&pedido, erros);
    };
    // One answer serves all the supervisor's and server's calls of this test, as nothing replaces
    // or deletes it.
    Responde('M', 1, "NULL, NULL, NULL, NULL", "'Plano de contas ausente'");
    const Resultado recusado = Chama(fachada_, porChave);
    ASSERT_EQ(recusado.erros.size(), 1u);
    const Resultado filtrado = Chama(fachada_, porFiltro);
    ASSERT_EQ(filtrado.erros.size(), 1u);

    SupervisorComTudo();
    // Stock and finance rights are granted to show that they do not open the map hand-over;
    // IntegrarCN stays at zero.
    Direitos(kCaixa, [](_REG_QH_USUARIO_PERMISSAOPS& p) {
        p.Permissao_IntegrarES = 1;
        p.Permissao_IntegrarFN = 1;
    });
    AbreCanal();
    // Each request is compared with its own recorded result, as the two select the map in
    // different ways.
    Confere(Chama(supervisor_, porChave), recusado);
    Confere(Chama(supervisor_, porFiltro), filtrado);
    ComoCaixa();
    const Resultado recusa = Chama(caixa_, porChave);
    EXPECT_EQ(recusa.status, canal::kAcessoNegado);
    EXPECT_TRUE(recusa.erros.empty());
}

TEST_F(IntegracaoCanal, PreSaleHandOverOverTheChannelAsOnTheServer) {
    CQHDadosPVDAV documento;
    documento.SetTipoPVDAV(CQHDadosPVDAV::kTipoPV);
    documento.SetPonteiroFilial(Filial());
    documento.SetPonteiroCliente(1);
    documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
    documento.SetVlrTotalAPagar(Moeda(150000));
    uint64_t chave = 0;
    // The status must be exactly 0 here, where the other stores accept any value that is not
    // negative.
    ASSERT_EQ(fachada_.GravaPVDAV(0, &documento, &chave), 0) << fachada_.GetUltimoErro()->GetHr();
    ASSERT_NE(chave, 0u);
    // Takes a single document key instead of a request struct. The key is captured by reference,
    // so chave must outlive the lambda.
    auto integra = [&chave](CQHAcesso& f, _REG_QH_LISTA_INTEGRACAO_ERROPS* erros) {
        return f.GeraIntegracaoPVDAV(chave, erros);
    };
    Responde('D', 1, "1, 1, NULL, NULL", "'Cliente bloqueado'");
    const Resultado recusado = Chama(fachada_, integra);
    EXPECT_LT(recusado.status, 0);
    ASSERT_EQ(recusado.erros.size(), 1u);
    SqlExecuta("DELETE FROM respostas_integracao");
    // With no answer row left, the outcome is recorded as it comes and serves as the reference for
    // the same call over the channel.
    const Resultado aceito = Chama(fachada_, integra);

    SupervisorComTudo();
    // The right to issue coupons alone does not let the cashier hand over a pre-sale.
    Direitos(kCaixa, [](_REG_QH_USUARIO_PERMISSAOPS& p) { p.Permissao_EmitirCupomFiscal = 1; });
    AbreCanal();
    // The accepted case goes first because the answer table is still empty at this point; the
    // refusal is put back for the next call.
    Confere(Chama(supervisor_, integra), aceito);
    Responde('D', 1, "1, 1, NULL, NULL", "'Cliente bloqueado'");
    Confere(Chama(supervisor_, integra), recusado);
    ComoCaixa();
    const Resultado recusa = Chama(caixa_, integra);
    EXPECT_EQ(recusa.status, canal::kAcessoNegado);
    EXPECT_TRUE(recusa.erros.empty());
}

TEST_F(IntegracaoCanal, CreditCheckOverTheChannelCarriesThePaymentLines) {
    T_Lista<CQHDadosFormaPagto> formas;
    // The payment methods come from the base, so that the lines of the first case name existing
    // ones.
    ASSERT_EQ(fachada_.BuscaFormasPagto(_REG_QH_FILTRO_FORMA_PAGAMENTOPS{}, &formas), 0);
    ASSERT_GT(formas.GetQuantidade(), 0);
    struct Caso {
        const char* nome;
        uint32_t forma;  // of the second line
        bool somenteCliente;
    };
    // The first two cases differ only in the second line's method, so a different outcome can only
    // come from that line. The third sends no lines. In a base with a single method the first case
    // uses it on both lines.
    const Caso casos[] = {
        {"linhas", formas.GetRef(formas.GetQuantidade() - 1).GetPonteiroFormaPagto(), false},
        {"formaDesconhecida", 0x7FFFFFF0, false},
        {"somenteCliente", 0, true}};
    struct Resposta {
        long status;
        int32_t hr;
        std::string limite;
    };
    const uint32_t primeira = formas.GetRef(0).GetPonteiroFormaPagto();
    auto consulta = [primeira](CQHAcesso& f, const Caso& c) {
        // The filter only points to this array, so it has to stay in scope until GetLimiteCredito
        // returns.
        _REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS linhas[2]{};
        linhas[0].Valor = Moeda(100000);
        linhas[0].PonteiroFormaPagto = primeira;
        linhas[1].Valor = Moeda(50000);
        linhas[1].PonteiroFormaPagto = c.forma;
        _REG_QH_FILTRO_LIMITE_CREDITOPS filtro{};
        filtro.PonteiroCliente = 1;
        filtro.PonteiroCondicaoPagto = 1;
        filtro.SomenteCliente = c.somenteCliente ? 1 : 0;
        // The line values add up to the total: 10.0000 plus 5.0000 is 15.0000. With SomenteCliente
        // set, the totals and the count stay zero and the line pointer null.
        if (!c.somenteCliente) {
            filtro.VlrTotalItens = filtro.VlrTotalAPagar = Moeda(150000);
            filtro.QuantidadeLinhas = 2;
            filtro.ListaLinhas = linhas;
        }
        CQHDadosLimiteCredito limite;
        limite.SetVendaBloqueada(9);  // overwritten by any answer
        Resposta r;
        r.status = f.GetLimiteCredito(filtro, &limite);
        r.hr = f.GetUltimoErro()->GetHr();
        // The answer is kept as raw bytes, so the comparison covers every field at once, including
        // any added later.
        r.limite.assign(reinterpret_cast<const char*>(&limite.GetDados()),
                        sizeof limite.GetDados());
        return r;
    };
    // Filled in the order of casos, as the loop over the channel pairs the two by index.
    std::vector<Resposta> servidor;
    for (const Caso& c : casos) servidor.push_back(consulta(fachada_, c));
    // An unknown payment method is found on the lines that crossed.
    EXPECT_EQ(servidor[0].status, 0) << servidor[0].hr;
    EXPECT_LT(servidor[1].status, 0);

    SupervisorComTudo();
    Direitos(kCaixa, [](_REG_QH_USUARIO_PERMISSAOPS& p) { p.Permissao_IntegrarES = 1; });
    AbreCanal();
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        const Resposta remoto = consulta(supervisor_, casos[i]);
        EXPECT_EQ(remoto.status, servidor[i].status);
        EXPECT_EQ(remoto.hr, servidor[i].hr);
        EXPECT_EQ(remoto.limite, servidor[i].limite);
    }
    ComoCaixa();
    // The first case is the one the server accepted with status 0, so the refusal can only come
    // from the user's rights.
    EXPECT_EQ(consulta(caixa_, casos[0]).status, canal::kAcessoNegado);
}

// The invoice data of a coupon over the channel: refused without IntegrarFT
// (nothing stored), refused with 0x800407C8 on a coupon that is no longer
// an issued one; and "Gerar Nota Fiscal" leaves the stand-in's authorised
// NF-e, which the invoice page's query finds by the coupon's invoice link.
TEST_F(IntegracaoCanal, InvoiceDataNeedIntegrarFTAndAnIssuedCouponAndTheNFeComesBack) {
    // Two coupons are needed: this one stops being an issued one when its invoice is made, while
    // the second stays issued for the cashier's attempts.
    const uint64_t chave = GravaCupom(Cupom(401, Emissor(), Filial(), kDia));
    const uint64_t emitido = GravaCupom(Cupom(402, Emissor(), Filial(), kDia));
    ASSERT_NE(chave, 0u);
    ASSERT_NE(emitido, 0u);
    Direitos(kSupervisor, [](_REG_QH_USUARIO_PERMISSAOPS& p) { p.Permissao_IntegrarFT = 1; });
    Direitos(kCaixa, [](_REG_QH_USUARIO_PERMISSAOPS& p) { p.Permissao_IntegrarFT = 0; });
    AbreCanal();
    // Sends a coupon record holding nothing but client 1, the value the end of the test looks for
    // to see whether a refused call stored anything.
    auto grava = [&](CQHAcesso& f, uint64_t k) {
        CQHDadosCupom dados;
        dados.SetPonteiroCliente(1);
        return f.GravarDadosNotaFiscal(Posicao(k), &dados);
    };
    // Gives a blank coupon when nothing was read, so the checks that follow fail instead of
    // reaching into an empty list.
    auto le = [&](CQHAcesso& f, uint64_t k) {
        T_Lista<CQHDadosCupom> lista;
        _REG_QH_POSICAO_CUPOMPS p = Posicao(k);
        EXPECT_GE(f.LePonteirosCupomFiscal(1, &p, &lista, 0xFFFF), 0);
        return lista.GetQuantidade() > 0 ? lista.Get(0) : CQHDadosCupom();
    };

    ASSERT_GE(supervisor_.GeraNotaFiscal(chave), 0) << supervisor_.GetUltimoErro()->GetHr();
    const CQHDadosCupom cupom = le(supervisor_, chave);
    EXPECT_EQ(cupom.GetSituacao(), CQHDadosCupom::kSituacaoNotaFiscal);
    ASSERT_EQ(cupom.GetQuantidadeNotaFiscal(), 1);
    // The cast through int32_t makes the code negative, -2147219512. Cast straight to a 64-bit
    // long it would be 2147747784 and never match.
    EXPECT_EQ(grava(supervisor_, chave), static_cast<long>(static_cast<int32_t>(0x800407C8u)));

    // The query of the invoice page: the link's key, the coupon's issue day
    // to today, switches 0, 0, 1, 1, 1, 0.
    _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
    filtro.ChaveMovimento = cupom.GetRefNotaFiscal(0).GetChaveCompostaIntegracao();
    filtro.DataInicial = cupom.GetDataEmissao();
    filtro.DataFinal =
        static_cast<uint32_t>(std::stoul(Sql("SELECT strftime('%Y%m%d', 'now', 'localtime')")));
    filtro.Opcoes[2] = filtro.Opcoes[3] = filtro.Opcoes[4] = 1;
    T_Lista<CQHDadosNotaFiscal> notas;
    ASSERT_GE(supervisor_.BuscaListaNotaFiscal(&filtro, &notas), 0);
    ASSERT_EQ(notas.GetQuantidade(), 1);
    const CQHDadosNotaFiscal& nota = notas.GetRef(0);
    // Joined with bars because Sql returns the fields of a row in that form.
    EXPECT_EQ(std::to_string(nota.GetNumeroNotaFiscal()) + "|" + nota.GetChaveNfe() + "|" +
                  nota.GetProtocoloAutorizacao() + "|" + std::to_string(nota.GetTipoEmissaoNFe()),
              Sql("SELECT n.numero, n.chave_nfe, n.protocolo, x.tipo_emissao FROM notas_fiscais n "
                  "JOIN nota_nfe x ON x.nota_id = n.id"));
    ASSERT_EQ(nota.GetQuantidadeMensagemNFe(), 2);
    EXPECT_EQ(nota.GetRefMensagemNFe(1).GetStatus(), 3);
    std::string hex;
    for (int i = 0; i < nota.GetQuantidadeBytesDANFE(); ++i) {
        char b[3];
        // Two digits and the terminator fill b. The digits are upper case to match the output of
        // SQLite's hex().
        std::snprintf(b, sizeof b, "%02X", nota.GetRefBytesDANFE(i));
        hex += b;
    }
    EXPECT_EQ(hex.substr(0, 10), "255044462D");  // "%PDF-"
    EXPECT_EQ(hex, Sql("SELECT hex(danfe) FROM nota_nfe"));

    // A user without IntegrarFT, on an issued coupon: refused, nothing stored.
    ComoCaixa();
    // This coupon is still issued, so the refusal is due to the right and not to the coupon's
    // state, which would give 0x800407C8.
    EXPECT_EQ(grava(caixa_, emitido), canal::kAcessoNegado);
    EXPECT_EQ(caixa_.GeraNotaFiscal(emitido), canal::kAcessoNegado);
    const CQHDadosCupom intacto = le(caixa_, emitido);
    EXPECT_EQ(intacto.GetSituacao(), CQHDadosCupom::kSituacaoEmitido);
    EXPECT_EQ(intacto.GetPonteiroCliente(), 0u);
    // The one row is the supervisor's invoice; the refused call added none.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM nota_nfe"), "1");
}

}  // namespace
