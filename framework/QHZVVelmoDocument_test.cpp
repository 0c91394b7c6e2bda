/*
 * Opens, converts and closes company sessions through the document and checks what reaches the
 * application info, the user object, the window and the message boxes. The fixture answers the
 * data exchange with prepared records. A test supplies the company either through
 * SetEmpresaUsuarioSessao, as a command line would, or through a scripted choice that stands for
 * the dialog, and AbreEmpresa then runs against those answers while fakes record the calls. A
 * fatal error arrives as a thrown SaidaDoProcesso, so the test outlives it. The last two tests
 * need no fixture: they run tables over a version text and a printer check.
 */
#include "framework/QHZVVelmoDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/FrameworkTeste.h"
#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosInfVersao.h"

namespace {

using Chamadas = std::vector<std::string>;

// The dialog is replaced by the escolha callback, counted in dialogos before the callback runs.
// With no callback the answer is false, which the document takes as a cancelled dialog.
class DocumentoEmpresa : public CQHZVVelmoDocument {
public:
    bool GetBaseLocal() override { return local; }
    std::function<bool(std::string&, uint32_t&)> escolha;
    int dialogos = 0;
    bool local = false;

protected:
    bool EscolheEmpresa(std::string& empresa, uint32_t& usuario, CQHDadosUsuario&) override {
        ++dialogos;
        return escolha ? escolha(empresa, usuario) : false;
    }
    std::unique_ptr<CQHAcessoECF> CriaAcessoECF() override { return nullptr; }
};

class AbreEmpresa : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the registry write below, so that it lands in a file of the test's temporary
        // folder; TearDown removes the variable again.
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHZVFCPrograma::Define(&programa);
        // Version 5 without conversion lets an opening run straight through. Tests about
        // conversion call Versao again, and the later record replaces this one under key 0.
        Versao(5, 0);
        CQHDadosInicializacaoOut saida;
        saida.SetRazaoSocial("Empresa Teste Ltda");
        saida.SetNomeUsuario("JOAO");
        // Differs from the 42 that tests pass as command-line session, so an assertion can tell
        // which of the two was kept.
        saida.SetNumeroSessao(77);
        saida.SetSupervisor(1);
        saida.SetTestarEnter(0);
        acesso.Dados().DefineRegistro(0, saida);
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPonteiroUsuario(5);
        permissao.SetPermissao_ExibirSaldoEstoque(1);
        acesso.Dados().DefineRegistro(5, permissao);
        visao.SetDocument(&documento);
    }
    void TearDown() override {
        // Members are destroyed in reverse order of declaration, so visao goes before documento
        // and programa. Detaching the view and clearing the registered program here leaves neither
        // pointing at a destroyed object.
        documento.RemoveView(&visao);
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }
    void Versao(uint16_t numero, uint8_t converter) {
        CQHDadosInfVersao versao;
        versao.SetVersaoBaseDados(numero);
        versao.SetNecessitaConversao(converter);
        acesso.Dados().DefineRegistro(0, versao);
    }
    void Escolhe(const std::string& empresa, uint32_t usuario) {
        documento.escolha = [empresa, usuario](std::string& e, uint32_t& u) {
            e = empresa;
            u = usuario;
            return true;
        };
    }
    std::vector<int32_t> Mensagens() const {
        std::vector<int32_t> numeros;
        for (const auto& c : apresentador.caixas) numeros.push_back(c.numero);
        return numeros;
    }
    CQHZVVelmoAppInfo& Info() { return *programa.GetAppInfo(); }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste acesso;
    CQHZVVelmoPrograma programa;
    DocumentoEmpresa documento;
    VisaoTeste visao;
};

TEST_F(AbreEmpresa, CommandLineIdentityOpensWithoutDialog) {
    // A main window has to exist before the opening for the views to be told: here they get
    // FechaEmpresa and then Inicializa, while the test below, without one, expects no view call.
    MolduraFalsa moldura;
    Info().SetEmpresaUsuarioSessao("EMP", 5, 42);
    documento.AbreEmpresa();
    EXPECT_EQ(documento.dialogos, 0);
    EXPECT_TRUE(Info().EmpresaAberta());
    // The session is the exchange's, not the command line's.
    EXPECT_EQ(Info().m_sessao, 77);
    EXPECT_EQ(Info().m_razaoSocial, "Empresa Teste Ltda");
    EXPECT_EQ(acesso.Dados().ultimaEmpresa, "EMP");
    EXPECT_EQ(acesso.Dados().ultimoUsuario, 5u);
    CQHZVVelmoUsuario& usuario = *programa.GetUsuarioVelmo();
    EXPECT_EQ(usuario.m_nome, "JOAO");
    EXPECT_TRUE(usuario.m_supervisor);
    EXPECT_FALSE(usuario.m_testarEnter);
    EXPECT_EQ(usuario.GetPermissao().GetPermissao_ExibirSaldoEstoque(), 1);
    EXPECT_EQ(moldura.razoes, Chamadas{"Empresa Teste Ltda"});
    EXPECT_EQ(moldura.usuarioBase, Chamadas{"JOAO|EMP"});
    EXPECT_EQ(visao.chamadas, (Chamadas{"FechaEmpresa", "Inicializa"}));
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(AbreEmpresa, WithoutMainWindowTheViewsWaitForTheFrame) {
    Info().SetEmpresaUsuarioSessao("EMP", 5, 42);
    documento.AbreEmpresa();
    EXPECT_TRUE(Info().EmpresaAberta());
    EXPECT_TRUE(visao.chamadas.empty());
}

TEST_F(AbreEmpresa, CancelledDialogAtStartEndsTheProgram) {
    // No identity was set and escolha is empty, so the dialog is asked once and refuses. The
    // opening ends before the company name is requested.
    EXPECT_FALSE(documento.OnNewDocument());
    EXPECT_EQ(documento.dialogos, 1);
    EXPECT_FALSE(Info().EmpresaAberta());
    EXPECT_EQ(acesso.Dados().Chamadas("GetRazaoSocial"), 0);
}

TEST_F(AbreEmpresa, DialogChoiceOpensTheCompany) {
    Escolhe("DEMO", 5);
    documento.AbreEmpresa();
    EXPECT_EQ(Info().m_empresa, "DEMO");
    EXPECT_EQ(Info().m_usuario, 5u);
    EXPECT_FALSE(Info().m_linhaComando);
    EXPECT_FALSE(acesso.Dados().ultimoLocal);
}

TEST_F(AbreEmpresa, CancelledDialogKeepsAnOpenCompany) {
    Escolhe("DEMO", 5);
    documento.AbreEmpresa();
    // An empty callback now cancels: the second call still asks, and DEMO stays as the open
    // company.
    documento.escolha = nullptr;
    documento.AbreEmpresa();
    EXPECT_EQ(documento.dialogos, 2);
    EXPECT_EQ(Info().m_empresa, "DEMO");
}

TEST_F(AbreEmpresa, NewChoiceClosesTheOpenCompanyFirst) {
    MolduraFalsa moldura;
    Escolhe("DEMO", 5);
    documento.AbreEmpresa();
    Escolhe("OUTRA", 5);
    documento.AbreEmpresa();
    EXPECT_EQ(moldura.titulosRestaurados, 1);
    EXPECT_EQ(Info().m_empresa, "OUTRA");
}

TEST_F(AbreEmpresa, ConversionRefusedLeavesNoCompany) {
    Versao(3, 1);
    Info().SetEmpresaUsuarioSessao("EMP", 5, 42);
    documento.AbreEmpresa();
    // Version 3 reads 1.1.0 and version 5 reads 1.1.2, as in the TextoVersaoDados table; box 168
    // names both. No answer was queued, and the presenter's default counts as a refusal, so
    // FazConversao is not called.
    ASSERT_EQ(Mensagens(), std::vector<int32_t>{168});
    EXPECT_NE(apresentador.caixas[0].texto.find("1.1.0"), std::string::npos);
    EXPECT_NE(apresentador.caixas[0].texto.find("1.1.2"), std::string::npos);
    EXPECT_EQ(apresentador.caixas[0].estilo, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_FALSE(Info().EmpresaAberta());
    EXPECT_EQ(acesso.Dados().Chamadas("FazConversao"), 0);
}

TEST_F(AbreEmpresa, ConversionAcceptedConvertsAndOpens) {
    Versao(4, 1);
    apresentador.respostas.push_back(IDYES);
    Info().SetEmpresaUsuarioSessao("EMP", 5, 42);
    documento.AbreEmpresa();
    EXPECT_EQ(acesso.Dados().Chamadas("FazConversao"), 1);
    EXPECT_TRUE(Info().EmpresaAberta());
}

TEST_F(AbreEmpresa, LocalModeAsksAboutTheServerBaseFirst) {
    Versao(2, 1);
    documento.local = true;
    Info().SetEmpresaUsuarioSessao("EMP", 5, 42);
    documento.AbreEmpresa();
    // Box 169 comes first and names version 2 as 1.0.1. With no queued answer the opening still
    // goes on to 168, so an unscripted reply to the first box does not stop it.
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{169, 168}));
    EXPECT_NE(apresentador.caixas[0].texto.find("1.0.1"), std::string::npos);
}

TEST_F(AbreEmpresa, FailuresAreFatalWithTheirNumbers) {
    const std::vector<std::pair<const char*, int32_t>> casos = {
        {"LeVersao", 392731}, {"GetRazaoSocial", 366960}, {"LePermissaoUsuario", 376744}};
    for (const auto& [operacao, numero] : casos) {
        // Drops the failure of the previous pass, so that one operation fails in this one. The
        // code 0x80040010 becomes the int32_t -2147221488, negative as a failed HRESULT is.
        acesso.Dados().LimpaRoteiro();
        acesso.Dados().DefineFalha(operacao, static_cast<int32_t>(0x80040010u));
        apresentador.fatais.clear();
        Info().SetEmpresaUsuarioSessao("EMP", 5, 42);
        try {
            documento.AbreEmpresa();
            ADD_FAILURE() << operacao;
        } catch (const SaidaDoProcesso& saida) {
            EXPECT_EQ(saida.codigo, 3);
        }
        ASSERT_EQ(apresentador.fatais.size(), 1u) << operacao;
        EXPECT_NE(apresentador.fatais[0].texto.find(std::to_string(numero)), std::string::npos)
            << operacao;
    }
}

TEST_F(AbreEmpresa, FechaEmpresaClearsTheSession) {
    MolduraFalsa moldura;
    Info().SetEmpresaUsuarioSessao("EMP", 5, 42);
    documento.AbreEmpresa();
    visao.chamadas.clear();
    documento.FechaEmpresa();
    EXPECT_FALSE(Info().EmpresaAberta());
    EXPECT_TRUE(Info().m_linhaComando);
    EXPECT_EQ(programa.GetUsuarioVelmo()->m_nome, "");
    EXPECT_FALSE(programa.GetUsuarioVelmo()->m_supervisor);
    EXPECT_EQ(moldura.titulosRestaurados, 1);
    // An empty user and an empty company around the separator; the opening had put JOAO|EMP there.
    EXPECT_EQ(moldura.usuarioBase.back(), "|");
    EXPECT_EQ(visao.chamadas, Chamadas{"FechaEmpresa"});
}

TEST_F(AbreEmpresa, FinalizaClosesAnOpenCompany) {
    Info().SetEmpresaUsuarioSessao("EMP", 5, 42);
    documento.AbreEmpresa();
    documento.OnFinaliza();
    EXPECT_FALSE(Info().EmpresaAberta());
    // No main window exists here, so the opening left no view calls; the close reaches the view
    // even so, after Finaliza.
    EXPECT_EQ(visao.chamadas, (Chamadas{"Finaliza", "FechaEmpresa"}));
}

TEST_F(AbreEmpresa, FailedSaveReportsWithTheServerCode) {
    MolduraFalsa moldura;
    auto aviso = std::make_unique<AvisoGravados>();
    aviso->resultado = -7;
    aviso->numeroErro = 4321;
    aviso->codigoServidor = std::make_unique<uint16_t>(1151);
    try {
        documento.FinalizaNotificacao(std::move(aviso));
        FAIL();
    } catch (const SaidaDoProcesso& saida) {
        EXPECT_EQ(saida.codigo, 3);
    }
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("QHZVVelmoDocument"), std::string::npos);
    // 423 is not contained in 4321, 1151 or -7, so this match needs a number of its own in the
    // message.
    EXPECT_NE(apresentador.fatais[0].texto.find("423"), std::string::npos);
    EXPECT_NE(apresentador.fatais[0].texto.find("1151"), std::string::npos);
}

// Versions 0 and 1 share one text, and a number outside 0 to 5, on either side, gives the
// placeholder instead of an error.
TEST(TextoVersaoDados, Table) {
    const std::vector<std::pair<int, std::string>> casos = {
        {0, "1.0.0"}, {1, "1.0.0"}, {2, "1.0.1"}, {3, "1.1.0"},
        {4, "1.1.1"}, {5, "1.1.2"}, {6, "??.??.??"}, {-1, "??.??.??"}};
    for (const auto& [numero, texto] : casos) EXPECT_EQ(TextoVersaoDados(numero), texto) << numero;
}

// A scripted printer access for the start-up checks.
struct EcfRoteiro {
    // The defaults describe a printer that passes the checks, so a case changes just the answers
    // it is about.
    bool configurada = true, inicializa = true, serieConfere = true, cupomAberto = false,
         gtConfere = true;
    int chamadasGT = 0;
    CQHDadosEmissorECF emissor;
    bool VerificaImpressoraConfigurada() { return configurada; }
    bool InicializaAcesso(bool, bool) { return inicializa; }
    CQHDadosEmissorECF* GetDadosEmissorECF() { return &emissor; }
    int ValidaNumeroSeriePAF(const std::string&) { return serieConfere ? 1 : 0; }
    bool ExisteCupomFiscalAberto() { return cupomAberto; }
    int ValidaTotalizadorGeralPAF() {
        ++chamadasGT;
        return gtConfere ? 1 : 0;
    }
};

TEST(MensagemVerificaImpressora, DecisionTable) {
    struct Caso {
        EcfRoteiro ecf;
        int32_t mensagem;
        int chamadasGT;
        bool pendente = false;
    };
    // Value-initialised: mensagem and chamadasGT start at 0, so a case that leaves chamadasGT
    // alone also asserts that the total was not compared.
    std::vector<Caso> casos(9);
    casos[0] = {{}, 0, 1};
    casos[1].ecf.configurada = false;
    casos[1].mensagem = 0;
    casos[2].ecf.inicializa = false;
    casos[2].mensagem = 56;
    // A wrong serial number stops the check before the total. Case 4 ends in the same 655, and its
    // call count of 1 tells the two apart.
    casos[3].ecf.serieConfere = false;
    casos[3].mensagem = 655;
    casos[4].ecf.gtConfere = false;
    casos[4].mensagem = 655;
    casos[4].chamadasGT = 1;
    // An open coupon skips the Grand Total.
    casos[5].ecf.gtConfere = false;
    casos[5].ecf.cupomAberto = true;
    casos[5].mensagem = 0;
    // An open coupon excuses the total but not the serial number; cases 7 and 8 show the same
    // split for a pending step.
    casos[6].ecf.serieConfere = false;
    casos[6].ecf.cupomAberto = true;
    casos[6].mensagem = 655;
    // A close or cancellation the till left under way: its start-up writes
    // the record and the PAF copy, then compares; 655 here was a false alarm.
    casos[7].ecf.gtConfere = false;
    casos[7].pendente = true;
    casos[7].mensagem = 0;
    casos[8].ecf.serieConfere = false;
    casos[8].pendente = true;
    casos[8].mensagem = 655;
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const bool pendente = casos[i].pendente;
        auto passoPendente = [pendente](const std::string&) { return pendente; };
        EXPECT_EQ(MensagemVerificaImpressora(casos[i].ecf, passoPendente), casos[i].mensagem) << i;
        EXPECT_EQ(casos[i].ecf.chamadasGT, casos[i].chamadasGT) << i;
    }
}

}  // namespace
