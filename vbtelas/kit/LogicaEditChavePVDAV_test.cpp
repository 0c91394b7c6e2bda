/*
 * Drives the key edit's logic through a real edit model, as typing, leaving the field and pressing
 * the lookup key would. The model forwards its hooks to the logic and is also its data access,
 * while the fixture's back end serves one document and records messages, fatal reports and opened
 * dialogs. Most checks set the criteria, register a document, type its number and see whether the
 * focus may leave.
 */
#include "vbtelas/kit/LogicaEditChavePVDAV.h"

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/ConsultaTeste.h"

namespace {

// A key edit model whose hooks go to the logic, with its own data access.
class ModeloPVDAV : public ModeloEditChave, public CQHBaseParaRotinas {
public:
    // The same object is passed as edit and as data access; both bases are built before the member
    // that keeps references to them.
    ModeloPVDAV() : logica(*this, *this) {}
    ~ModeloPVDAV() override { CQHBaseParaRotinas::Finaliza(); }
    void SetChave(uint64_t chave) override { logica.SetChave(chave); }
    void OnConsulta() override { logica.OnConsulta(); }
    bool Existe(const std::string& texto) override { return logica.Existe(texto); }
    std::string GetStaticText() override { return logica.GetStaticText(); }
    void MandaMensagem() override { logica.MandaMensagem(); }

    LogicaEditChavePVDAV logica;
};

const uint64_t kChave = CQHChaveComposta::ChaveCompostaFromString("202612-000042", 518);

class LogicaEditChavePVDAVTest : public ConsultaTeste {
protected:
    void SetUp() override {
        ConsultaTeste::SetUp();
        // Key 0 stands for an empty edit, so a number that failed to parse would make the later
        // comparisons meaningless.
        ASSERT_NE(kChave, 0u);
        ASSERT_EQ(m.CQHBaseParaRotinas::Inicializa("EMP01", 2, 5), 0);
        m.ModeloEditChave::OnInicializa();
        m.SetStatic(9);
    }
    // The one document the back end serves.
    void Documento(uint8_t tipo, uint8_t situacao, uint32_t filial = 0) {
        CQHDadosPVDAV d;
        d.SetChaveCompostaPVDAV(kChave);
        d.SetTipoPVDAV(tipo);
        d.SetSituacao(situacao);
        d.SetPonteiroFilial(filial);
        // Each call registers under the same number, and the tests count on the latest document
        // being the one read.
        dados.DefineRegistro(1u, d);
    }
    bool Aceita() {
        // Earlier boxes are cleared so that Mensagens shows only what this attempt raised. The
        // number is accepted when leaving the field does not hold the focus.
        apresentador.caixas.clear();
        m.SetTextoJanela("202612-000042");
        m.TextoAlterado();
        return !m.PerdeFoco(DestinoFoco::Outro, false).manterFoco;
    }

    ModeloPVDAV m;
};

TEST_F(LogicaEditChavePVDAVTest, SituationMasksDecideATypedNumber) {
    struct Caso {
        uint8_t negadas;
        uint8_t exigidas;
        uint8_t situacao;
        bool aceito;
    };
    const std::vector<Caso> casos = {
        {8, 0, 8, false},  // billed alone
        {8, 0, 2, true},   // printed
        {8, 0, 10, true},  // printed and billed: a denied bit beside another
        {0, 0, 8, true},
        {8, 1, 1, true},   // required pending wins over the denied mask
        {1, 1, 1, true},
        {0, 1, 2, false},
    };
    for (const Caso& c : casos) {
        // Either setter may empty the edit when its mask changes, which does no harm because
        // Aceita types the number afresh for each case.
        m.logica.SetSituacaoNegada(c.negadas);
        m.logica.SetSituacao(c.exigidas);
        Documento(CQHDadosPVDAV::kTipoPV, c.situacao);
        EXPECT_EQ(Aceita(), c.aceito) << int(c.negadas) << "/" << int(c.exigidas) << "/"
                                      << int(c.situacao);
        EXPECT_EQ(Mensagens(), c.aceito ? std::vector<int32_t>{} : std::vector<int32_t>{121});
    }
}

TEST_F(LogicaEditChavePVDAVTest, KindsGiveTheirMessagesAndTheRefusedKeyIsCleared) {
    struct Caso {
        uint8_t tipos;
        uint8_t tipoDocumento;  // one the edit does not accept
        int32_t mensagem;
    };
    // Each document kind shares no bit with the accepted kinds, for example 4 against 3. That last
    // pair has no message of its own, yet the key must still be cleared.
    const std::vector<Caso> casos = {{1, 2, 121}, {2, 1, 152}, {4, 1, 431}, {6, 1, 451}, {3, 4, 0}};
    for (const Caso& c : casos) {
        m.logica.SetTipoChave(c.tipos);
        Documento(c.tipoDocumento, 1);
        EXPECT_FALSE(Aceita()) << int(c.tipos);
        EXPECT_EQ(Mensagens(), c.mensagem ? std::vector<int32_t>{c.mensagem} : std::vector<int32_t>{})
            << int(c.tipos);
        // The refused text gives way to the edit's default, which SetChave(0) puts back.
        EXPECT_EQ(m.GetText(), "000000-000000");
        EXPECT_EQ(m.GetEstado(), ModeloEditChave::Vazio);
    }
}

TEST_F(LogicaEditChavePVDAVTest, LabelNamesTheKindUnlessOnlyPreSales) {
    Documento(CQHDadosPVDAV::kTipoDAV, 1);
    m.logica.SetTipoChave(6);
    ASSERT_TRUE(Aceita());
    EXPECT_EQ(m.GetTextoRotulo(), "Orçamento");
    Documento(CQHDadosPVDAV::kTipoDAVOS, 1);
    ASSERT_TRUE(Aceita());
    EXPECT_EQ(m.GetTextoRotulo(), "Ordem de Serviço");
    CQHDadosPVDAV lido;
    // GetChave reads the document again from the number on show, so the record carries the kind
    // registered last.
    EXPECT_EQ(m.logica.GetChave(&lido), kChave);
    EXPECT_EQ(lido.GetTipoPVDAV(), CQHDadosPVDAV::kTipoDAVOS);
    m.logica.SetTipoChave(7);
    Documento(CQHDadosPVDAV::kTipoPV, 1);
    m.logica.SetTipoChave(1);
    ASSERT_TRUE(Aceita());
    EXPECT_EQ(m.GetTextoRotulo(), "");
}

TEST_F(LogicaEditChavePVDAVTest, BranchMustMatchAndItsChangeClearsTheKey) {
    Documento(CQHDadosPVDAV::kTipoPV, 1, 3);
    // The document belongs to branch 3, so an edit bound to 4 refuses it.
    m.logica.SetPonteiroFilial(4);
    EXPECT_FALSE(Aceita());
    m.logica.SetPonteiroFilial(3);
    m.logica.SetChave(kChave);
    EXPECT_EQ(m.GetText(), "202612-000042");
    EXPECT_EQ(m.GetEstado(), ModeloEditChave::Encontrado);
    // Setting the branch it already has keeps the key; only the change to 5 empties the edit.
    m.logica.SetPonteiroFilial(3);
    EXPECT_EQ(m.GetText(), "202612-000042");
    m.logica.SetPonteiroFilial(5);
    EXPECT_EQ(m.GetText(), "000000-000000");
    EXPECT_EQ(m.logica.GetChave(nullptr), 0u);
}

TEST_F(LogicaEditChavePVDAVTest, SetChaveOfAnUnreadableDocumentLeavesTheText) {
    // The failed read is taken as a missing document: the state drops to Vazio, the earlier text
    // stays and no fatal report is raised.
    dados.DefineFalha("LePonteirosPVDAV", static_cast<int32_t>(0x80004005u));
    m.SetTextoJanela("202612-000001");
    m.logica.SetChave(kChave);
    EXPECT_EQ(m.GetText(), "202612-000001");
    EXPECT_EQ(m.GetEstado(), ModeloEditChave::Vazio);
    EXPECT_TRUE(apresentador.fatais.empty());
}

TEST_F(LogicaEditChavePVDAVTest, LookupTitleModeAndChosenKey) {
    EXPECT_EQ(LogicaEditChavePVDAV::TituloConsulta(1), "Consulta Pré-Venda");
    EXPECT_EQ(LogicaEditChavePVDAV::TituloConsulta(6), "Consulta DAV/DAV-OS");
    EXPECT_EQ(LogicaEditChavePVDAV::TituloConsulta(7), "Consulta Pré-Venda/DAV/DAV-OS");
    Documento(CQHDadosPVDAV::kTipoPV, 1);
    // The registered dialog answers OK with kChave as the chosen key, so the number should reach
    // the edit without being typed.
    RegistraDialogo(IDD_CONSULTA_PVDAV, IDOK, 0, kChave);
    // Without SetPermiteConsulta nothing opens.
    m.TeclaPressionada(VK_F4, false, false);
    EXPECT_EQ(aberturas, 0);
    m.logica.SetPermiteConsulta();
    m.TeclaPressionada(VK_F4, false, false);
    ASSERT_EQ(aberturas, 1);
    // Pre-sale mode follows from the accepted kinds still being the default, pre-sales alone.
    EXPECT_TRUE(consulta.modoPreVenda);
    EXPECT_EQ(consulta.titulo, "Consulta Pré-Venda");
    EXPECT_EQ(std::any_cast<T_Lista<CQHDadosPVDAV>*>(consulta.lista) != nullptr, true);
    EXPECT_EQ(contexto.usuario, 2u);
    EXPECT_EQ(contexto.sessao, 5);
    EXPECT_EQ(m.GetText(), "202612-000042");
    EXPECT_EQ(m.GetEstado(), ModeloEditChave::Encontrado);
}

TEST_F(LogicaEditChavePVDAVTest, FailingLookupListsEndInTheFatalReport) {
    RegistraDialogo(IDD_CONSULTA_PVDAV, IDCANCEL);
    m.logica.SetPermiteConsulta();
    // The search fails first, then the reading of the documents it found. The second report can
    // only be reached if the search works again by then.
    dados.DefineFalha("BuscaPonteirosPVDAV", static_cast<int32_t>(0x80004005u), 0, 1);
    EXPECT_THROW(m.logica.OnConsulta(), SaidaDoProcesso);
    dados.DefineFalha("LePonteirosPVDAV", static_cast<int32_t>(0x80004005u), 0, 1);
    EXPECT_THROW(m.logica.OnConsulta(), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 2u);
    EXPECT_NE(apresentador.fatais[0].texto.find("372013"), std::string::npos);
    EXPECT_NE(apresentador.fatais[1].texto.find("373796"), std::string::npos);
    // Both failures come before the dialog is opened, and the fatal report leaves the method by an
    // exception.
    EXPECT_EQ(aberturas, 0);
}

}  // namespace
