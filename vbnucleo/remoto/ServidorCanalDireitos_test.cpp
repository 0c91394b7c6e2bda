// Every row of the operation table against seven callers: no session, a
// cashier, a salesperson, a supervisor, the session of a till's credential
// whose printer the call's records name, the session of another till's
// credential, and a password session whose user holds every permission. Whether each may make the
// call follows from the right the row declares; a refused call reaches nothing behind the channel.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "test/support/AcessoLoginTeste.h"
#include "test/support/CredenciaisCanalTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/PedidosCanalTeste.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/base/ServidorPerdido.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/canal/CredenciaisCanal.h"
#include "vbnucleo/canal/DespachoCanal.h"
#include "vbnucleo/canal/DireitosCanal.h"
#include "vbnucleo/canal/ParametrosCanal.h"
#include "vbnucleo/canal/RegrasDireito.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"
#include "vbnucleo/registros/QHDadosAtualizacaoInicialEstoque.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHInfoEmissorECF.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/remoto/CredencialCaixa.h"

namespace {

namespace d = canal::direitos;

constexpr const char* kEmpresa = "01";
// The serial and number of printer A come from the request support code, so the printer that SetUp
// registers is the one those requests can name. Printer B exists only in this test.
constexpr const char* kSerieA = pedidos_canal::kSerieA;
constexpr const char* kSerieB = "SERIE-B";
constexpr uint32_t kImpressoraA = pedidos_canal::kImpressoraA;
constexpr uint32_t kImpressoraB = 2;
// Each number is the key of the user's record in SetUp and of the permission record that Entra
// stores, so a test can change a user's rights later by storing under the same number.
constexpr uint32_t kCaixa = 11, kVendedor = 12, kChefe = 13, kOperadorA = 14, kOperadorB = 15,
                   kGerente = 16;
constexpr uint64_t kChaveDAV = 0x0002020600000007ull;
constexpr uint32_t kExportacaoProdutos = 5;
// The detail value that makes a read of pre-sales and DAVs a billing take. The table test looks
// for it as the last number of a recorded call to tell the take from a plain read.
constexpr uint16_t kTomaParaFaturar = 0x400;
// The supervisor's first session creates this file through a report call. The requests that fetch
// and remove a file then name it from other sessions.
constexpr const char* kTemporarioAlheio = "REL_OUTRA_SESSAO.TXT";

using pedidos_canal::kPadroes;
using pedidos_canal::Pedido;

// The requests whose right reads what they carry: each names the stored
// document, export or file the test data hold.
std::map<EOperacaoAcesso, std::string> PedidosProprios() {
    // An operation missing from this map is sent with its kPadroes request instead. The map holds
    // finished request bytes, so the local records below may go out of scope once each entry is
    // stored.
    std::map<EOperacaoAcesso, std::string> pedidos;
    uint64_t chaveSaida = 0;
    std::string nome;
    {
        CQHDadosControleEmissorECF controle;
        controle.SetNumeroSerial(kSerieA);
        pedidos[OperacaoAcesso_GravaControleECF] =
            Pedido<OperacaoAcesso_GravaControleECF>::Com(std::string(kSerieA), &controle);
    }
    {
        // The type decides which permission the rule asks for. ModeloRegra expects ManterPreVenda
        // alone for this request, so a change of type here needs a change there too.
        CQHDadosPVDAV preVenda;
        preVenda.SetTipoPVDAV(CQHDadosPVDAV::kTipoPV);
        preVenda.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        pedidos[OperacaoAcesso_GravaPVDAV] =
            Pedido<OperacaoAcesso_GravaPVDAV>::Com(uint64_t{0}, &preVenda, &chaveSaida);
    }
    {
        // The one key is the DAV that SetUp stores as pending, which is why the model of this rule
        // looks at EmitirDAV and not at a pre-sale permission.
        const uint64_t chaves[] = {kChaveDAV};
        T_Lista<CQHDadosPVDAV> lista;
        pedidos[OperacaoAcesso_LePonteirosPVDAV] = Pedido<OperacaoAcesso_LePonteirosPVDAV>::Com(
            uint32_t{1}, &chaves[0], &lista, kTomaParaFaturar);
    }
    {
        CQHDadosPVDAVRelacaoCupom relacao;
        relacao.SetChaveCompostaPVDAV(kChaveDAV);
        relacao.SetFlagAlteracaoSituacao(CQHDadosPVDAV::kSituacaoImpresso);
        relacao.SetValorAlteracaoSituacao(1);
        pedidos[OperacaoAcesso_RelacionaPVDAVCupom] =
            Pedido<OperacaoAcesso_RelacionaPVDAVCupom>::Com(&relacao);
    }
    pedidos[OperacaoAcesso_AlteraSituacaoPVDAV] = Pedido<OperacaoAcesso_AlteraSituacaoPVDAV>::Com(
        kChaveDAV, CQHDadosPVDAV::kSituacaoCupomFiscal, uint8_t{0});
    pedidos[OperacaoAcesso_ImprimeDAV] = Pedido<OperacaoAcesso_ImprimeDAV>::Com(kChaveDAV, &nome);
    {
        // This new export is of type 1 and the model asks for ManterExportacaoCupons. The stored
        // export named by the delete request below has type 0, and there the model asks for
        // ExcluirExportacaoProdutos.
        CQHDadosExportacao cupons;
        cupons.SetTipoExportacao(1);
        uint32_t gravado = 0;
        pedidos[OperacaoAcesso_GravaExportacao] =
            Pedido<OperacaoAcesso_GravaExportacao>::Com(uint32_t{0}, &cupons, &gravado);
    }
    pedidos[OperacaoAcesso_ExcluirExportacao] =
        Pedido<OperacaoAcesso_ExcluirExportacao>::Com(kExportacaoProdutos);
    {
        const std::vector<uint8_t> conteudo = {1, 2, 3};
        pedidos[OperacaoAcesso_EnviaArquivoServidor] =
            Pedido<OperacaoAcesso_EnviaArquivoServidor>::Com(
                TipoArquivoDadosEmpresa, std::string("a.txt"), uint32_t{0}, conteudo);
        // The fetch and the removal both name a file made in another session, so the model lets
        // only a supervisor through. A file of the caller's own session would not test that.
        std::vector<uint8_t> lido;
        pedidos[OperacaoAcesso_BuscaArquivoServidor] =
            Pedido<OperacaoAcesso_BuscaArquivoServidor>::Com(
                TipoArquivoTemporario, std::string(kTemporarioAlheio), &lido, uint32_t{0});
        pedidos[OperacaoAcesso_RemoveArquivoServidor] =
            Pedido<OperacaoAcesso_RemoveArquivoServidor>::Com(
                TipoArquivoTemporario, std::string(kTemporarioAlheio), uint32_t{0});
    }
    {
        // The braces zero every other flag, so stock is the only integration asked for and
        // IntegrarES is the only permission the model has to consider.
        _REG_QH_INTEGRACAO_CUPOM_FISCALPS integracao{};
        integracao.IntegrarEstoque = 1;
        _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
        pedidos[OperacaoAcesso_GeraIntegracaoCupomFiscal] =
            Pedido<OperacaoAcesso_GeraIntegracaoCupomFiscal>::Com(&integracao, &erros);
    }
    return pedidos;
}

// ---- the callers ----

struct Chamador {
    const char* nome = "";
    bool sessao = false;
    bool supervisor = false;
    std::string caixa;  // the serial of its till credential
    CQHDadosUsuarioPermissao permissoes;
    std::string token;

    // Reads a permission by its byte offset from the start of the raw record, the form in which a
    // table term carries it. The offset must lie below the size of that record. Any nonzero byte
    // counts as granted.
    bool Tem(uint16_t byte) const {
        return reinterpret_cast<const uint8_t*>(&permissoes.GetDados())[byte] != 0;
    }
    // The same question asked through a getter, for the models, which name permissions instead of
    // offsets. The argument's type picks the overload.
    bool Tem(uint8_t (CQHDadosUsuarioPermissao::*getter)() const) const {
        return (permissoes.*getter)() != 0;
    }
};

// What each rule allows for the request above, by who calls.
using P = CQHDadosUsuarioPermissao;
bool ModeloRegra(d::FuncaoRegra regra, const Chamador& c) {
    // The expected answers are written out here by hand, keyed by the address of the rule
    // function, and the rules themselves are not called. Each answer holds only for the request
    // this test sends, so a changed request in PedidosProprios may need a changed model.
    const std::map<d::FuncaoRegra, std::function<bool(const Chamador&)>> modelos = {
        {&d::GravaPVDAV, [](const Chamador& c) { return c.Tem(&P::GetPermissao_ManterPreVenda); }},
        {&d::LePVDAV, [](const Chamador& c) { return c.Tem(&P::GetPermissao_EmitirDAV); }},
        {&d::RelacionaPVDAV,
         [](const Chamador& c) { return c.supervisor || c.Tem(&P::GetPermissao_EmitirDAV); }},
        {&d::AlteraSituacaoPVDAV,
         [](const Chamador& c) { return c.supervisor || c.Tem(&P::GetPermissao_EmitirDAV); }},
        {&d::ImprimeDAV, [](const Chamador& c) { return c.Tem(&P::GetPermissao_ImpressaoPDFDAV); }},
        {&d::GravaExportacao,
         [](const Chamador& c) { return c.Tem(&P::GetPermissao_ManterExportacaoCupons); }},
        {&d::ExcluirExportacao,
         [](const Chamador& c) { return c.Tem(&P::GetPermissao_ExcluirExportacaoProdutos); }},
        {&d::BuscaArquivo, [](const Chamador& c) { return c.supervisor; }},
        {&d::RemoveArquivo, [](const Chamador& c) { return c.supervisor; }},
        {&d::IntegraCupom, [](const Chamador& c) { return c.Tem(&P::GetPermissao_IntegrarES); }},
        // The default coupon is of no origin of its own: a till's.
        {&d::GravaCupomSemCaixa, [](const Chamador&) { return false; }},
    };
    auto achado = modelos.find(regra);
    // A rule newly used in the table fails the test here until a model is added. ADD_FAILURE does
    // not stop the run, so false is returned and the remaining rows are still checked.
    if (achado == modelos.end()) {
        ADD_FAILURE() << "a rule this test does not know";
        return false;
    }
    return achado->second(c);
}

// Whether the caller may make a call of the declared right (the requests
// name printer A).
bool Esperado(const d::Direito& direito, const Chamador& c) {
    // The terms are alternatives: the first one that is met allows the call, and a term that fails
    // only passes on to the next. With a Supervisor term followed by a Permissao term, a cashier
    // fails the first and may still be allowed by the second.
    for (int i = 0; i < direito.quantidade; ++i) {
        const d::Termo& t = direito.termos[i];
        // This has to come before the session check, or a public row would be expected to refuse
        // the caller without a session.
        if (t.tipo == d::Tipo::Publico) return true;
        if (!c.sessao) continue;
        switch (t.tipo) {
            case d::Tipo::Publico:
            case d::Tipo::Sessao:
                return true;
            case d::Tipo::Supervisor:
                if (c.supervisor) return true;
                break;
            case d::Tipo::Permissao:
                if (c.Tem(t.permissao)) return true;
                break;
            case d::Tipo::SupervisorCom:
                if (c.supervisor && c.Tem(t.permissao)) return true;
                break;
            // The credential must be that of printer A and its user must also hold the permission.
            // The credential for SERIE-B fails here even though its user has the same permissions.
            case d::Tipo::Caixa:
                if (c.caixa == kSerieA && c.Tem(t.permissao)) return true;
                break;
            // Here a credential of either till is enough, because the term does not tie the call
            // to the printer its records name.
            case d::Tipo::CaixaCom:
                if (!c.caixa.empty() && c.Tem(t.permissao)) return true;
                break;
            case d::Tipo::Regra:
                if (ModeloRegra(t.regra, c)) return true;
                break;
        }
    }
    return false;
}

// Whether the row is a till's alone: every term binds the records' till.
bool SoDoCaixa(const d::Direito& direito) {
    // With no terms at all the loop would answer true, so the caller first asserts that the row
    // has at least one.
    for (int i = 0; i < direito.quantidade; ++i)
        if (direito.termos[i].tipo != d::Tipo::Caixa) return false;
    return true;
}

class ServidorCanalDireitos : public ::testing::Test {
protected:
    void SetUp() override {
        (*usuarios)["caixa"] = {"c1", kCaixa, false};
        (*usuarios)["vendedor"] = {"v1", kVendedor, false};
        (*usuarios)["chefe"] = {"s1", kChefe, true};
        (*usuarios)["opa"] = {"a1", kOperadorA, false};
        (*usuarios)["opb"] = {"b1", kOperadorB, false};
        (*usuarios)["gerente"] = {"g1", kGerente, false};
        // The factory captures copies of the shared pointers, so each access object it makes works
        // on the fixture's own data and users. That lets a test change permissions while the
        // server runs and read the call counts afterwards.
        servidor = std::make_unique<CServidorCanalTeste>(
            [d = dados, u = usuarios] { return std::make_unique<CAcessoLoginTeste>(d, u); });
        // Set before any test body runs, since Entra issues and exchanges a till credential as
        // soon as it is given a serial.
        servidor->Servidor().DefineCredenciais(std::make_shared<CCredenciaisTeste>());

        for (const auto& [apelido, u] : *usuarios) {
            CQHDadosUsuario usuario;
            usuario.SetApelido(apelido);
            usuario.SetPonteiroUsuario(u.numero);
            dados->DefineRegistro(u.numero, usuario);
        }
        // Both printers are registered so that a refusal for printer B comes from its belonging to
        // another till and not from its being unknown. Number 99, used further down, is the
        // unknown one.
        DefineImpressora(*dados, kImpressoraA, kSerieA);
        DefineImpressora(*dados, kImpressoraB, kSerieB);
        // The requests built by PedidosProprios carry only this document's key, so its type and
        // situation must be in the store for a rule to read them.
        CQHDadosPVDAV dav;
        dav.SetChaveCompostaPVDAV(kChaveDAV);
        dav.SetTipoPVDAV(CQHDadosPVDAV::kTipoDAV);
        dav.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        dados->DefineRegistro(1, dav);
        CQHDadosExportacao produtos;
        produtos.SetPonteiroExportacao(kExportacaoProdutos);
        produtos.SetTipoExportacao(0);
        dados->DefineRegistro(kExportacaoProdutos, produtos);
    }
    // The till credential is reached through static functions and outlives the fixture, so it is
    // erased here, or the next test would start with it in place.
    void TearDown() override {
        servidor.reset();
        CCredencialCaixa::Apaga();
    }

    // Logs in (and, for a till, obtains its credential and opens the
    // credential's session): the caller with its session token.
    Chamador Entra(const char* nome, const std::string& apelido, const std::string& senha,
                   const CQHDadosUsuarioPermissao& permissoes, const std::string& serie = "") {
        Chamador c;
        c.nome = nome;
        // The alias must be one that SetUp entered, because at() throws for an unknown one.
        const UsuarioTeste& u = usuarios->at(apelido);
        // Stored before the login, and it replaces the rights this user had. Logging the same user
        // in twice with different permissions therefore changes them for the earlier session's
        // user too.
        dados->DefineRegistro(u.numero, permissoes);
        c.permissoes = permissoes;
        c.sessao = true;
        c.supervisor = u.supervisor;
        CFachadaTeste fachada;
        // The leading colons pick the support function. Without them the name would resolve to
        // this member, which takes other arguments.
        EXPECT_EQ(::Entra(fachada, apelido, senha, kEmpresa), 0) << apelido;
        if (!serie.empty()) {
            // A till first gets a credential for its serial and then exchanges it, which opens a
            // second session after the password one. Issuing again for the same serial ends the
            // earlier credential's session, as the last step of the till test relies on.
            EXPECT_EQ(CCredencialCaixa::Emite(serie), 0);
            CQHDadosUsuario usuario;
            EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, serie, u.numero, &usuario), 0);
            c.caixa = serie;
        }
        // Read last, so that for a till it is the token of the credential's session and not that
        // of the password login. Callers are switched later by handing this token to
        // CSessaoCanal::Define.
        c.token = CSessaoCanal::Token();
        return c;
    }

    // The call's status: the transport's, else the error record's.
    long Chama(int32_t numero, const std::string& bytes) {
        // The caller is not an argument: it is whichever session token was set last, so a test
        // calls CSessaoCanal::Define before this, or relies on the session Entra has just opened.
        long status = 0;
        auto canal = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
        if (!canal) return status;
        vbcanal::Quadro resposta;
        status = canal->Chama(numero, bytes, &resposta);
        if (status != 0) return status;
        CQHDadosErro erro;
        // An error record that cannot be decoded becomes kFalha, so a garbled answer is not
        // mistaken for 0, which means success.
        if (!canal::DecodificaErro(resposta.erro(), erro)) return canal::kFalha;
        return erro.GetHr();
    }

    // Shared with the access objects the server creates, so the counts read by the tests are those
    // of calls that really got through the channel.
    std::shared_ptr<CDadosAcessoTeste> dados = std::make_shared<CDadosAcessoTeste>();
    std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios =
        std::make_shared<std::map<std::string, UsuarioTeste>>();
    std::unique_ptr<CServidorCanalTeste> servidor;
    CInstalaRemoto remoto;
};

// The demo's users: the cashier sells and bills pre-sales and DAVs, the
// salesperson writes them and prints DAVs.
CQHDadosUsuarioPermissao PermissoesCaixa() {
    // EmitirDAV is here and ManterPreVenda is not: by the models, this user may take the stored
    // DAV for billing but may not write the pre-sale. ManterRVM is also absent, and the
    // manual-sale test adds it.
    CQHDadosUsuarioPermissao p;
    p.SetPermissao_EmitirCupomFiscal(1);
    p.SetPermissao_CancelarCupomFiscalItem(1);
    p.SetPermissao_ConsultarPreVenda(1);
    p.SetPermissao_ConsultarDAV(1);
    p.SetPermissao_ConsultarCupomEmitido(1);
    p.SetPermissao_AtualizarBaseDadosLocal(1);
    p.SetPermissao_EfetuarSuprimento(1);
    p.SetPermissao_EmitirPreVenda(1);
    p.SetPermissao_EmitirDAV(1);
    return p;
}

CQHDadosUsuarioPermissao PermissoesVendedor() {
    // The reverse of the cashier where the rules are concerned: ManterPreVenda and ImpressaoPDFDAV
    // are granted, EmitirDAV is not. Between them the two users exercise both answers of those
    // rules.
    CQHDadosUsuarioPermissao p;
    p.SetPermissao_ConsultarPreVenda(1);
    p.SetPermissao_ManterPreVenda(1);
    p.SetPermissao_ConsultarDAV(1);
    p.SetPermissao_ManterDAV(1);
    p.SetPermissao_ImpressaoPDFDAV(1);
    p.SetPermissao_ConsultarDAVOS(1);
    p.SetPermissao_ManterDAVOS(1);
    p.SetPermissao_ImpressaoPDFDAVOS(1);
    return p;
}

CQHDadosUsuarioPermissao TodasPermissoes() {
    CQHDadosUsuarioPermissao p;
    auto* bytes = reinterpret_cast<uint8_t*>(&p.GetDados());
    // Starts after the first four bytes, which are left as they are, and sets every byte behind
    // them. A permission added to the record later is then granted here without an edit.
    for (size_t i = sizeof(uint32_t); i < sizeof(_REG_QH_USUARIO_PERMISSAOPS); ++i) bytes[i] = 1;
    return p;
}

TEST_F(ServidorCanalDireitos, CadaLinhaDaTabelaContraSeteChamadores) {
    // A temporary file another session of the supervisor had made.
    CQHDadosUsuarioPermissao todas = TodasPermissoes();
    // The returned caller is not needed, because Entra leaves its session current and the report
    // call below runs under it. The supervisor logs in again further down, so the file belongs to
    // a different session of the same user.
    Entra("another session", "chefe", "s1", todas);
    CQHDadosFiltroRelCuponsEmitidos filtro;
    const std::string relatorio = Pedido<OperacaoAcesso_EmiteRelatorioCuponsEmitidos>::Com(
        std::string(kTemporarioAlheio), std::string("x"), std::string("y"), &filtro);
    // An ASSERT, because the fetch and removal rows would prove nothing if the file had never been
    // made.
    ASSERT_EQ(Chama(OperacaoAcesso_EmiteRelatorioCuponsEmitidos, relatorio), 0);

    std::vector<Chamador> chamadores;
    // The default members are what this caller needs: with sessao false, Esperado allows it
    // nothing but rows with a Publico term.
    Chamador semSessao;
    semSessao.nome = "no session";
    chamadores.push_back(semSessao);
    chamadores.push_back(Entra("cashier", "caixa", "c1", PermissoesCaixa()));
    chamadores.push_back(Entra("salesperson", "vendedor", "v1", PermissoesVendedor()));
    chamadores.push_back(Entra("supervisor", "chefe", "s1", todas));
    chamadores.push_back(
        Entra("credential of the records' till", "opa", "a1", PermissoesCaixa(), kSerieA));
    chamadores.push_back(
        Entra("credential of another till", "opb", "b1", PermissoesCaixa(), kSerieB));
    // A password session whose user holds every permission, and no credential.
    chamadores.push_back(Entra("every permission, no credential", "gerente", "g1", todas));

    const std::map<EOperacaoAcesso, std::string> proprios = PedidosProprios();
    int linhas = 0;
    // The number is at once the operation, the index of its row and the index of its default
    // request, so the three must stay in the same order.
    for (int i = 0; i < QuantidadeOperacoesAcesso; ++i) {
        const auto operacao = static_cast<EOperacaoAcesso>(i);
        const OperacaoAcesso& op = kOperacoesAcesso[operacao];
        const d::Direito& direito = d::DireitoDe(operacao);
        // A row that declares no right stops the test. It would otherwise count as a till's own
        // row in SoDoCaixa.
        ASSERT_GT(direito.quantidade, 0) << op.nome;
        ++linhas;
        auto proprio = proprios.find(operacao);
        const std::string bytes = proprio != proprios.end() ? proprio->second : kPadroes[i]();
        const std::string nome(op.nome);
        for (const Chamador& c : chamadores) {
            SCOPED_TRACE(nome + " by " + c.nome);
            CSessaoCanal::Define(c.token);
            // Counts pile up over all callers of the row, so each call is judged by the change
            // from this value and not by an absolute number.
            const int antes = dados->Chamadas(nome);
            const long status = Chama(i, bytes);
            if (operacao == OperacaoAcesso_FazLogin) {
                // The login is a call of its own; no session logs in again.
                EXPECT_EQ(status, canal::kArgumentoInvalido);
                continue;
            }
            // A till's own row: only that till's credential writes it.
            if (SoDoCaixa(direito) && c.caixa != kSerieA) {
                EXPECT_EQ(status, canal::kAcessoNegado) << "a till's row";
            }
            if (!Esperado(direito, c)) {
                EXPECT_EQ(status, canal::kAcessoNegado);
                // The billing take's rule reads the documents it names
                // (detail 0): the take itself (detail 0x400) never arrives.
                if (operacao == OperacaoAcesso_LePonteirosPVDAV) {
                    // The count cannot serve here, since the rule's own read raises it. If only
                    // that read arrived, the last recorded number is 0; a take that got through
                    // would leave 0x400 there.
                    const std::vector<uint64_t> ultimos = dados->UltimosNumeros(nome);
                    EXPECT_TRUE(ultimos.empty() || ultimos.back() != kTomaParaFaturar);
                } else {
                    EXPECT_EQ(dados->Chamadas(nome), antes) << "refused, yet it ran";
                }
                continue;
            }
            // Only a refusal is ruled out. The sample requests may fail for other reasons once
            // they are let in, and such a status is accepted.
            EXPECT_NE(status, canal::kAcessoNegado);
            // Operations that are not transmitted, or that the Gerador server handles, are judged
            // by their status alone, as their calls are not expected in this count.
            if (canal::EhTransmitida(operacao) && op.servidor != EServidorAcesso::Gerador) {
                EXPECT_GT(dados->Chamadas(nome), antes) << "allowed, yet it did not run";
            }
        }
    }
    EXPECT_EQ(linhas, QuantidadeOperacoesAcesso);
}

// The credential's session keeps the till's right only while its credential
// lives, and only for records that name that till's printer.
TEST_F(ServidorCanalDireitos, OCaixaSoGravaDadosDaSuaImpressora) {
    const Chamador a = Entra("till A", "opa", "a1", PermissoesCaixa(), kSerieA);
    // Its user without the till's right, the credential writes nothing.
    dados->DefineRegistro(kOperadorA, CQHDadosUsuarioPermissao());
    // The session was opened while its user still had the till's right, and the token is
    // unchanged. The refusal below therefore requires the right to be judged by the stored
    // permissions at the time of the call, not by those at login.
    CSessaoCanal::Define(a.token);
    {
        CQHDadosControleEmissorECF controle;
        controle.SetNumeroSerial(kSerieA);
        EXPECT_EQ(
            Chama(OperacaoAcesso_GravaControleECF,
                  Pedido<OperacaoAcesso_GravaControleECF>::Com(std::string(kSerieA), &controle)),
            canal::kAcessoNegado);
        EXPECT_EQ(dados->Chamadas("GravaControleECF"), 0);
    }
    // With the permissions restored, the same session can write again without a new login, as the
    // first grava call below shows.
    dados->DefineRegistro(kOperadorA, PermissoesCaixa());
    CSessaoCanal::Define(a.token);
    CQHDadosControleEmissorECF controle;
    controle.SetNumeroSerial(kSerieA);
    // The serial is given twice, once as the call's argument and once inside the record. The cases
    // vary them separately, because a request whose argument names this till must still be refused
    // when its record names another.
    const auto grava = [&](const std::string& serie, const std::string& doRegistro) {
        controle.SetNumeroSerial(doRegistro);
        return Chama(OperacaoAcesso_GravaControleECF,
                     Pedido<OperacaoAcesso_GravaControleECF>::Com(serie, &controle));
    };
    EXPECT_EQ(grava(kSerieA, kSerieA), 0);
    EXPECT_EQ(grava("serie-a", ""), canal::kAcessoNegado) << "a record without a serial";
    EXPECT_EQ(grava(kSerieB, kSerieB), canal::kAcessoNegado);
    EXPECT_EQ(grava(kSerieA, kSerieB), canal::kAcessoNegado);
    // Four attempts were made and one ran: the one where both serials were printer A's.
    EXPECT_EQ(dados->Chamadas("GravaControleECF"), 1);

    // A list with one coupon of another printer is refused whole.
    T_Lista<CQHDadosCupom> cupons;
    CQHDadosCupom cupom;
    // The permitted coupon goes first on purpose. A check that looked no further than the first
    // element would let this list through.
    cupom.SetPonteiroEmissorECF(kImpressoraA);
    cupons.Adiciona(cupom);
    cupom.SetPonteiroEmissorECF(kImpressoraB);
    cupons.Adiciona(cupom);
    EXPECT_EQ(Chama(OperacaoAcesso_GravaListaCupomFiscal,
                    Pedido<OperacaoAcesso_GravaListaCupomFiscal>::Com(&cupons)),
              canal::kAcessoNegado);
    // The coupon carries only a printer number, so the server has to look up the serial behind it.
    // A number with no printer must end in refusal, not in a skipped check.
    cupom.SetPonteiroEmissorECF(99);  // no such printer
    T_Lista<CQHDadosCupom> desconhecida;
    desconhecida.Adiciona(cupom);
    EXPECT_EQ(Chama(OperacaoAcesso_GravaListaCupomFiscal,
                    Pedido<OperacaoAcesso_GravaListaCupomFiscal>::Com(&desconhecida)),
              canal::kAcessoNegado);
    EXPECT_EQ(dados->Chamadas("GravaListaCupomFiscal"), 0);

    // Stock moved under another printer's coupon is refused whole: nothing
    // runs, so that printer's own movement for that coupon is not taken as
    // given already.
    const auto movimenta = [&](std::initializer_list<uint32_t> impressoras) {
        // Product, quantity and coupon number are the same in every movement, so the printer
        // number is the only thing that can change the outcome. One movement is added for each
        // number given.
        T_Lista<CQHDadosMovimentacaoEstoque> movimentos;
        for (const uint32_t impressora : impressoras) {
            CQHDadosMovimentacaoEstoque movimento;
            movimento.SetPonteiroProdutoServicoChave(7);
            // CY holds ten-thousandths, so 10000 is a quantity of 1.
            movimento.SetQuantidade(CY{10000});
            movimento.SetTipoMovimento(1);
            movimento.SetPonteiroEmissorECFCupom(impressora);
            movimento.SetNumeroCOOCupom(9999);
            movimentos.Adiciona(movimento);
        }
        return Chama(OperacaoAcesso_MovimentaSaldoEstoque,
                     Pedido<OperacaoAcesso_MovimentaSaldoEstoque>::Com(&movimentos, uint32_t{0}));
    };
    EXPECT_EQ(movimenta({kImpressoraB}), canal::kAcessoNegado);
    EXPECT_EQ(movimenta({kImpressoraA, kImpressoraB}), canal::kAcessoNegado);
    EXPECT_EQ(movimenta({0}), canal::kAcessoNegado) << "a movement that names no printer";
    EXPECT_EQ(movimenta({99}), canal::kAcessoNegado) << "no such printer";
    EXPECT_EQ(dados->Chamadas("MovimentaSaldoEstoque"), 0);
    // The same product and coupon number as in the refused calls. The count going from 0 to
    // exactly 1 shows that this movement reaches the data after those refusals.
    EXPECT_EQ(movimenta({kImpressoraA}), 0);
    EXPECT_EQ(dados->Chamadas("MovimentaSaldoEstoque"), 1);

    // Another login at the till replaces the credential: the session ends,
    // and the program is told its session is gone.
    Entra("till A again", "opb", "b1", PermissoesCaixa(), kSerieA);
    // Entra has just made the new credential's session current, so the old token must be put back
    // to test the session that was replaced.
    CSessaoCanal::Define(a.token);
    // The status must differ from kAcessoNegado, so that the program can tell a lost session from
    // a missing right.
    EXPECT_EQ(grava(kSerieA, kSerieA), kHrSessaoPerdida);
    EXPECT_EQ(dados->Chamadas("GravaControleECF"), 1);
}

// The fault: a password session whose user held ManterRVM (the manual-sale
// right), or a supervisor's with the invoice right, stored coupons of any
// printer with the till's origin. Only a manual-sale record (its own
// origin) comes from ManterRVM, only a stand-alone invoice from that
// supervisor; every other origin needs the printer's till.
TEST_F(ServidorCanalDireitos, SessaoDeSenhaComManterRVMSoGravaVendaManual) {
    // The cashier's usual rights plus ManterRVM, so whatever this caller may do beyond the plain
    // cashier comes from that one permission.
    CQHDadosUsuarioPermissao rvm = PermissoesCaixa();
    rvm.SetPermissao_ManterRVM(1);
    const Chamador caixa = Entra("cashier with ManterRVM", "caixa", "c1", rvm);
    const Chamador chefe = Entra("supervisor", "chefe", "s1", TodasPermissoes());
    const Chamador tilla = Entra("till A", "opa", "a1", PermissoesCaixa(), kSerieA);
    // Printer and coupon number stay fixed and only the origin changes, so each case's result
    // depends on the caller and the origin alone.
    const auto grava = [&](const Chamador& c, uint8_t origem) {
        CSessaoCanal::Define(c.token);
        CQHDadosCupom cupom;
        cupom.SetPonteiroEmissorECF(kImpressoraA);
        cupom.SetNumeroCOO(501);
        cupom.SetTipoOrigem(origem);
        return Chama(OperacaoAcesso_GravaCupomFiscal,
                     Pedido<OperacaoAcesso_GravaCupomFiscal>::Com(&cupom));
    };
    using C = CQHDadosCupom;
    // The case that joins kOrigemTelaRVM with kOrigemCaixa shows that the origin must match as a
    // whole: a test for the manual-sale bit alone would let a till's coupon through. Origin 0,
    // which names no source, is refused to a password session as well.
    const struct {
        const Chamador* quem;
        uint8_t origem;
        bool permitido;
    } casos[] = {
        {&caixa, C::kOrigemTelaRVM, true},   {&caixa, 0, false},
        {&caixa, C::kOrigemCaixa, false},    {&caixa, C::kOrigemPV, false},
        {&caixa, C::kOrigemNFAvulsa, false}, {&caixa, C::kOrigemTelaRVM | C::kOrigemCaixa, false},
        {&chefe, C::kOrigemNFAvulsa, true},  {&chefe, C::kOrigemCaixa, false},
        {&chefe, C::kOrigemTelaCupom, false}, {&tilla, C::kOrigemCaixa, true},
        {&tilla, C::kOrigemTelaRVM, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.quem->nome) + ", origin " + std::to_string(c.origem));
        const int antes = dados->Chamadas("GravaCupomFiscal");
        const long status = grava(*c.quem, c.origem);
        if (c.permitido) {
            EXPECT_NE(status, canal::kAcessoNegado);
            // Exactly one more, so the coupon was handed on once. The counter runs on through the
            // cases, hence the value taken before each call.
            EXPECT_EQ(dados->Chamadas("GravaCupomFiscal"), antes + 1);
        } else {
            EXPECT_EQ(status, canal::kAcessoNegado);
            EXPECT_EQ(dados->Chamadas("GravaCupomFiscal"), antes);
        }
    }
    // The till's other rows stay the till's: ManterRVM writes none of them.
    CSessaoCanal::Define(caixa.token);
    CQHDadosCupomMovimentoCaixa movimento;
    movimento.SetPonteiroECF(kImpressoraA);
    EXPECT_EQ(Chama(OperacaoAcesso_AcumulaMovimentoCaixa,
                    Pedido<OperacaoAcesso_AcumulaMovimentoCaixa>::Com(&movimento)),
              canal::kAcessoNegado);
    T_Lista<CQHDadosCupom> cupons;
    // A coupon that this same caller was allowed to store singly above. Within a list it is
    // refused, because ManterRVM opens the single-coupon operation and not this one.
    CQHDadosCupom manual;
    manual.SetPonteiroEmissorECF(kImpressoraA);
    manual.SetTipoOrigem(C::kOrigemTelaRVM);
    cupons.Adiciona(manual);
    EXPECT_EQ(Chama(OperacaoAcesso_GravaListaCupomFiscal,
                    Pedido<OperacaoAcesso_GravaListaCupomFiscal>::Com(&cupons)),
              canal::kAcessoNegado);
}

}  // namespace
