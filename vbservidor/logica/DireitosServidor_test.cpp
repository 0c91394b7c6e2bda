// The server program attacked as a logged-in cashier or salesperson of the
// demo company would: each write the users' rights do not allow is refused
// through the real server on loopback, and the company's data files keep
// every byte; a temporary file stays the session's that had it made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test/support/FachadaRemotaTeste.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbservidor/logica/ProgramaServidorDemoTeste.h"

namespace {

namespace fs = std::filesystem;

// Both tests start from a demo company with one pending pre-sale, one pending DAV and the server
// program running. A call runs in the session whose token was last given to CSessaoCanal::Define,
// so the tests change user by changing the token and keep the same facade.
class ProgramaServidorDireitos : public ProgramaServidorDemoTeste {
protected:
    void SetUp() override {
        ProgramaServidorDemoTeste::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function; without this check
        // the lines below would go on with a half-built company.
        if (HasFatalFailure()) return;
        // Both documents are stored before the server starts, so every session finds them there. A
        // key of 0 means that nothing was stored.
        preVenda_ = GravaDocumentoPendente(CQHDadosPVDAV::kTipoPV);
        dav_ = GravaDocumentoPendente(CQHDadosPVDAV::kTipoDAV);
        ASSERT_NE(preVenda_, 0u);
        ASSERT_NE(dav_, 0u);
        ASSERT_TRUE(IniciaServidor());
        remoto_ = std::make_unique<CInstalaRemoto>();
    }
    void TearDown() override {
        // Takes down in the reverse order of SetUp: the remote was made last, after the server
        // start, so it goes before the base fixture ends.
        remoto_.reset();
        ProgramaServidorDemoTeste::TearDown();
    }

    // Logs the demo user in; the session's token.
    static std::string Sessao(const std::string& apelido, const std::string& senha) {
        // The facade ends with this function but the token is used long after it. It is copied out
        // right after the login, because the next login sets another one.
        CFachadaTeste fachada;
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. A
        // failed login is reported with the user's name and the test goes on.
        EXPECT_GE(Entra(fachada, apelido, senha, CPreparaDemo::kEmpresa), 0) << apelido;
        return CSessaoCanal::Token();
    }

    // Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an
    // empty string, just as an empty file does, so a caller that must tell them apart also asks
    // whether the file exists.
    static std::string Le(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        std::ostringstream bytes;
        bytes << f.rdbuf();
        return bytes.str();
    }

    uint64_t preVenda_ = 0;
    uint64_t dav_ = 0;
    // A pointer, so that it can be made after the server is up and dropped before the base
    // teardown.
    std::unique_ptr<CInstalaRemoto> remoto_;
};

// Rightful users first make the records and files, then the refused calls run between two
// snapshots of the data files, and last come calls that must pass. That last part shows that
// fetching and removing a temporary file works for its owner, so the refusals before it are about
// who asks.
TEST_F(ProgramaServidorDireitos, CadaFalhaAchadaERecusadaEOsArquivosFicamComoEstavam) {
    CFachadaTeste f;
    const std::string supervisor = Sessao("SUPERVISOR", "SUP123");
    const std::string caixa = Sessao("CAIXA", "CX456");
    const std::string vendedor = Sessao("VENDEDOR", "VD789");
    // This facade never logs in itself. Each call below goes out under the token defined just
    // before it.
    f.Inicializa(DadosInicializa(CPreparaDemo::kEmpresa), false);

    // What the supervisor keeps: a product export and a data report's file.
    CSessaoCanal::Define(supervisor);
    CQHDadosExportacao exportacao;
    exportacao.SetTipoExportacao(0);
    exportacao.SetCodigo("BAL");
    exportacao.SetNome("Balanca");
    uint32_t numeroExportacao = 0;
    ASSERT_GE(f.GravaExportacao(0, &exportacao, &numeroExportacao), 0);
    // The deletion case below needs the number of a record that exists; otherwise its failure
    // could just mean that there was nothing to delete.
    ASSERT_NE(numeroExportacao, 0u);
    // The process number keeps test programs that run side by side from using the same report
    // name.
    const std::string relatorio = "RELSUP" + std::to_string(getpid()) + ".TXT";
    CQHDadosFiltroRelCuponsEmitidos filtro;
    // The status is left unchecked, as a period without coupons is fine here. What counts is that
    // the supervisor's session asked for this name: that makes the file his, even when the test
    // writes its bytes further down.
    f.EmiteRelatorioCuponsEmitidos(relatorio, "Empresa", "CFE", &filtro);
    const std::string caminhoRelatorio =
        GetDiretorioTemporarioEmpresa(CPreparaDemo::kEmpresa) + relatorio;
    // A period without coupons writes no file: the report's bytes stand in.
    if (!sistemaarquivos::ArquivoComum(caminhoRelatorio)) {
        ASSERT_TRUE(gravacao::Grava(caminhoRelatorio, std::string("relatorio do supervisor")));
    }
    const std::string bytesRelatorio = Le(caminhoRelatorio);

    // The salesperson prints a DAV: its PDF is hers.
    CSessaoCanal::Define(vendedor);
    std::string pdf;
    ASSERT_GE(f.ImprimeDAV(dav_, &pdf), 0);
    ASSERT_FALSE(pdf.empty());

    // Taken only now, after the export settings, the report and the PDF were made, so that these
    // permitted writes do not show up as changes.
    const std::map<std::string, std::string> antes = Arquivos();
    ASSERT_FALSE(antes.empty());

    // One refused call: the text that names it in a failure, the session it runs in and the call
    // itself. The session is a pointer to one of the token strings above, which outlive the table.
    struct Caso {
        const char* falha;
        const std::string* sessao;
        std::function<long(CQHAcesso&)> chama;
    };
    // Storing a coupon and writing the control record are each tried by the salesperson and again
    // by the cashier. To add a case, use a session that lacks the right and arguments that name
    // existing things, so that only the refusal can stop the call.
    const Caso casos[] = {
        {"a salesperson rewrites the printer's control record", &vendedor,
         [](CQHAcesso& a) {
             CQHDadosControleEmissorECF controle;
             controle.SetNumeroSerial(CPreparaDemo::kSerie);
             controle.SetGrandeTotal(CyDe(123456789));
             return a.GravaControleECF(CPreparaDemo::kSerie, &controle);
         }},
        {"a salesperson appends to the COO log", &vendedor,
         [](CQHAcesso& a) {
             T_Lista<CQHDadosControleEmissorECF> log;
             CQHDadosControleEmissorECF controle;
             controle.SetNumeroSerial(CPreparaDemo::kSerie);
             controle.SetNumeroCOO(999);
             log.Adiciona(controle);
             return a.GravaListaControleECF(&log);
         }},
        {"a salesperson stores a summary map through GravaListaMapaResumo", &vendedor,
         [](CQHAcesso& a) {
             T_Lista<CQHDadosMapaResumo> mapas;
             CQHDadosMapaResumo mapa;
             mapa.SetPonteiroECF(1);
             mapa.SetPonteiroFilial(1);
             mapa.SetDataMovimentacao(20260105);
             mapa.SetCRZ(77);
             mapas.Adiciona(mapa);
             return a.GravaListaMapaResumo(&mapas);
         }},
        {"a salesperson stores a coupon", &vendedor,
         [](CQHAcesso& a) {
             CQHDadosCupom cupom;
             cupom.SetPonteiroFilial(1);
             cupom.SetPonteiroEmissorECF(1);
             cupom.SetNumeroCOO(4242);
             cupom.SetDataEmissao(20260105);
             cupom.SetDataMovimentacao(20260105);
             cupom.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
             return a.GravaCupomFiscal(&cupom);
         }},
        {"a salesperson stores a list of coupons", &vendedor,
         [](CQHAcesso& a) {
             T_Lista<CQHDadosCupom> cupons;
             CQHDadosCupom cupom;
             cupom.SetPonteiroFilial(1);
             cupom.SetPonteiroEmissorECF(1);
             cupom.SetNumeroCOO(4243);
             cupom.SetDataEmissao(20260105);
             cupom.SetDataMovimentacao(20260105);
             cupons.Adiciona(cupom);
             return a.GravaListaCupomFiscal(&cupons);
         }},
        {"a cashier marks a DAV received", &caixa,
         [this](CQHAcesso& a) {
             // The document is real and still pending, so the cashier's lack of the right is what
             // has to stop the change.
             return a.AlteraSituacaoPVDAV(dav_, CQHDadosPVDAV::kSituacaoCanceladoRecebido, 1);
         }},
        {"a cashier cancels a pre-sale", &caixa,
         [this](CQHAcesso& a) {
             return a.AlteraSituacaoPVDAV(preVenda_, CQHDadosPVDAV::kSituacaoCanceladoRecebido, 1);
         }},
        {"a cashier prints a DAV's PDF", &caixa,
         [this](CQHAcesso& a) {
             std::string nome;
             return a.ImprimeDAV(dav_, &nome);
         }},
        {"a salesperson deletes export settings", &vendedor,
         [numeroExportacao](CQHAcesso& a) { return a.ExcluirExportacao(numeroExportacao); }},
        {"a salesperson fetches the supervisor's report", &vendedor,
         [relatorio](CQHAcesso& a) {
             // The salesperson gives the exact name of an existing file: knowing the name must not
             // be enough to read it.
             std::vector<uint8_t> conteudo;
             return a.BuscaArquivoServidor(TipoArquivoTemporario, relatorio, &conteudo, 0);
         }},
        {"a salesperson removes the supervisor's report", &vendedor,
         [relatorio](CQHAcesso& a) {
             return a.RemoveArquivoServidor(TipoArquivoTemporario, relatorio, 0);
         }},
        {"a cashier fetches the salesperson's DAV PDF", &caixa,
         [pdf](CQHAcesso& a) {
             std::vector<uint8_t> conteudo;
             return a.BuscaArquivoServidor(TipoArquivoTemporario, pdf, &conteudo, 0);
         }},
        {"a cashier removes the salesperson's DAV PDF", &caixa,
         [pdf](CQHAcesso& a) { return a.RemoveArquivoServidor(TipoArquivoTemporario, pdf, 0); }},
        // A password session holds no till's printer, whatever its rights.
        {"a cashier's password session stores a coupon", &caixa,
         [](CQHAcesso& a) {
             CQHDadosCupom cupom;
             cupom.SetPonteiroFilial(1);
             cupom.SetPonteiroEmissorECF(1);
             cupom.SetNumeroCOO(4244);
             cupom.SetDataEmissao(20260105);
             cupom.SetDataMovimentacao(20260105);
             return a.GravaCupomFiscal(&cupom);
         }},
        {"a cashier's password session writes the printer's grand total", &caixa,
         [](CQHAcesso& a) {
             CQHDadosControleEmissorECF controle;
             controle.SetNumeroSerial(CPreparaDemo::kSerie);
             return a.GravaControleECF(CPreparaDemo::kSerie, &controle);
         }},
        {"a supervisor's password session uploads an operator change", &supervisor,
         [](CQHAcesso& a) {
             // Even the supervisor is refused here, which separates this rule from the users'
             // rights: the kind of session decides.
             T_Lista<CQHDadosTrocaOperador> trocas;
             CQHDadosTrocaOperador troca;
             troca.SetPonteiroECF(1);
             troca.SetDataTroca(20260105);
             trocas.Adiciona(troca);
             return a.GravaListaTrocaOperador(&trocas);
         }},
        {"a cashier's password session moves cash", &caixa,
         [](CQHAcesso& a) {
             CQHDadosCupomMovimentoCaixa movimento;
             movimento.SetPonteiroECF(1);
             movimento.SetData(20260105);
             return a.AcumulaMovimentoCaixa(&movimento);
         }},
        {"a cashier's password session sets the printer's sync date", &caixa,
         [](CQHAcesso& a) {
             CQHDadosInfoSincronizacao informacao;
             informacao.SetNumeroSerial(CPreparaDemo::kSerie);
             informacao.SetDataUltimoMovimento(20260105);
             return a.AtualizaDataSincronizacao(&informacao);
         }},
    };
    // The cases share one server and one company folder and run in table order. SCOPED_TRACE adds
    // the case's text to a failure, since the failing line is the same for all of them.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.falha);
        CSessaoCanal::Define(*caso.sessao);
        // The exact status is asked for: a negative result for another reason, such as a record
        // not found, would not prove that the right was checked.
        EXPECT_EQ(caso.chama(f), canal::kAcessoNegado);
    }
    const std::map<std::string, std::string> depois = Arquivos();
    // Equal counts rule out an added file when the loop below finds each old one again; the loop
    // itself catches files removed or changed.
    EXPECT_EQ(depois.size(), antes.size());
    for (const auto& [caminho, bytes] : antes) {
        auto achado = depois.find(caminho);
        ASSERT_NE(achado, depois.end()) << caminho;
        // EXPECT_TRUE on the comparison keeps the files' raw bytes out of the failure message,
        // which names the path instead.
        EXPECT_TRUE(achado->second == bytes) << caminho << " changed";
    }
    // The report is compared by itself, to show that the salesperson's refused removal left it
    // whole.
    EXPECT_EQ(Le(caminhoRelatorio), bytesRelatorio);

    // What the rights do allow still passes: the supervisor fetches and
    // removes his report, the salesperson her PDF, the cashier gives a
    // billing take back.
    CSessaoCanal::Define(supervisor);
    std::vector<uint8_t> conteudo;
    EXPECT_GE(f.BuscaArquivoServidor(TipoArquivoTemporario, relatorio, &conteudo, 0), 0);
    EXPECT_EQ(std::string(conteudo.begin(), conteudo.end()), bytesRelatorio);
    // Fetched first and removed second; the other way round there would be nothing left to fetch.
    EXPECT_GE(f.RemoveArquivoServidor(TipoArquivoTemporario, relatorio, 0), 0);
    CSessaoCanal::Define(vendedor);
    EXPECT_GE(f.BuscaArquivoServidor(TipoArquivoTemporario, pdf, &conteudo, 0), 0);
    EXPECT_FALSE(conteudo.empty());
    EXPECT_GE(f.RemoveArquivoServidor(TipoArquivoTemporario, pdf, 0), 0);
    CSessaoCanal::Define(caixa);
    T_Lista<CQHDadosPVDAV> tomados;
    // Reading with kLeFaturamento takes the DAV for billing, so it has to come before the next
    // call, which gives that take back. The cashier was refused the cancelled or received
    // situation on this same DAV above.
    EXPECT_GE(f.LePonteirosPVDAV(1, &dav_, &tomados, CServidorPVDAV::kLeFaturamento), 0);
    EXPECT_GE(f.AlteraSituacaoPVDAV(dav_, CQHDadosPVDAV::kSituacaoCupomFiscal, 0), 0);
}

// A till credential was minted for any serial: its session then received the
// users' password hashes, and every mint grew the store. Through the real
// server, a serial the company has no printer of gets nothing.
TEST_F(ProgramaServidorDireitos, CredencialDeImpressoraInventadaERecusada) {
    // Three attempts vary one condition at a time: a real serial from a salesperson, an invented
    // serial from a cashier, then a real serial from a cashier. Only the last may succeed.
    const std::string caixa = Sessao("CAIXA", "CX456");
    CFachadaTeste f;
    f.Inicializa(DadosInicializa(CPreparaDemo::kEmpresa), false);
    const std::string credenciais = pasta_.Arquivo("registro") + "/CredenciaisCaixas.txt";
    // Existence is noted apart from the contents because Le gives an empty string for a missing
    // file as well as for an empty one.
    const bool existia = sistemaarquivos::ArquivoComum(credenciais);
    const std::string antes = Le(credenciais);
    std::vector<uint8_t> senhas;

    // A salesperson is no till: she mints no credential, not even of the
    // company's printer, and gets no hashes.
    CSessaoCanal::Define(Sessao("VENDEDOR", "VD789"));
    EXPECT_EQ(CCredencialCaixa::Emite(CPreparaDemo::kSerie), canal::kAcessoNegado);
    EXPECT_EQ(Le(credenciais), antes) << "the store grew";
    // The same file is asked for after each attempt, so the test sees both that no credential was
    // stored and that the session gained no access.
    EXPECT_EQ(f.BuscaArquivoServidor(TipoArquivoDadosEmpresa, "QHUSUHSH.DAT", &senhas, 0),
              canal::kAcessoNegado);

    CSessaoCanal::Define(caixa);
    EXPECT_EQ(CCredencialCaixa::Emite("ZV2026ECF99999999999"), canal::kAcessoNegado);
    EXPECT_EQ(sistemaarquivos::ArquivoComum(credenciais), existia);
    EXPECT_EQ(Le(credenciais), antes) << "the store grew";
    EXPECT_EQ(f.BuscaArquivoServidor(TipoArquivoDadosEmpresa, "QHUSUHSH.DAT", &senhas, 0),
              canal::kAcessoNegado);

    // The company's own printer gets its credential, and its till the hashes.
    EXPECT_EQ(CCredencialCaixa::Emite(CPreparaDemo::kSerie), 0);
    EXPECT_GE(f.BuscaArquivoServidor(TipoArquivoDadosEmpresa, "QHUSUHSH.DAT", &senhas, 0), 0);
    EXPECT_FALSE(senhas.empty());
    CCredencialCaixa::Apaga();
}

}  // namespace
