// Screen tests of the export programs' window under Xvfb, over the
// in-memory back end: the layouts of the kind, the field grid, its moves,
// storing and the export dialog; a layout the grid cannot show is reported
// and the window stays usable; each program's window and export dialog
// whole at 1024x768.

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/listbox.h>

#include <memory>
#include <vector>

#include "framework/QHZVVelmoMainFrame.h"
#include "plataforma/TiposWin.h"
#include "simuladores/envio/PainelEnvio.h"
#include "simuladores/envio/VbEnvioApp.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/fiscais/ExportacaoTeste.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/menufiscal/LogicaGerarExportacao.h"
#include "vbtelas/menufiscal/QHGridCamposExportacaoBase.h"

namespace {

// Layouts kept as the master server keeps them: searched by kind, stored
// under their record pointer (a new one gets the next).
class AcessoLayouts : public CQHAcessoTeste {
public:
    using CQHAcessoTeste::CQHAcessoTeste;
    static inline std::vector<CQHDadosExportacao> layouts;

    int BuscaExportacao(const _REG_QH_FILTRO_EXPORTACAOPS& filtro,
                        T_Lista<CQHDadosExportacao>* lista, uint16_t, CQHDadosErro* erro) override {
        erro->Limpar();
        lista->RemoveTodos();
        for (const CQHDadosExportacao& l : layouts)
            if (l.GetTipoExportacao() == filtro.TipoExportacao) lista->Adiciona(l);
        return 0;
    }
    int GravaExportacao(uint32_t numero, CQHDadosExportacao* exportacao, uint32_t* gravado,
                        CQHDadosErro* erro) override {
        erro->Limpar();
        for (CQHDadosExportacao& l : layouts)
            if (l.GetPonteiroExportacao() == numero) l = *exportacao;
        *gravado = numero;
        return 0;
    }
};

CQHDadosExportacao Layout(uint32_t ponteiro, uint8_t tipo, const char* codigo,
                          std::initializer_list<uint32_t> ids) {
    CQHDadosExportacao l;
    l.SetPonteiroExportacao(ponteiro);
    l.SetTipoExportacao(tipo);
    l.SetCodigo(codigo);
    l.SetNome(std::string("Layout ") + codigo);
    for (uint32_t id : ids) l.AdicionaCampo(CampoExportacao(id, 4));
    return l;
}

std::vector<uint32_t> Ids(const CQHDadosExportacao& l) {
    std::vector<uint32_t> r;
    for (int i = 0; i < l.GetQuantidadeCampo(); ++i) r.push_back(l.GetRefCampo(i).GetCampo());
    return r;
}

std::vector<uint32_t> Ids(CQHGridCamposExportacaoBase& grade) {
    T_Lista<CQHDadosExportacaoCampo> campos;
    grade.GetDados(campos);
    std::vector<uint32_t> r;
    for (int i = 0; i < campos.GetQuantidade(); ++i) r.push_back(campos.GetRef(i).GetCampo());
    return r;
}

class EnvioXvfb : public ExportacaoTeste {
protected:
    void SetUp() override {
        ExportacaoTeste::SetUp();
        std::shared_ptr<CDadosAcessoTeste> d = dados_;
        CQHAcesso::DefineFabricaBackEnd([d](bool) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<AcessoLayouts>(d);
        });
        // A coupon layout, one with an id no section takes, a product layout.
        AcessoLayouts::layouts = {Layout(5, 1, "CUP", {40, 2, 1, 61}),
                                  Layout(6, 1, "RUIM", {1, 70}), Layout(7, 0, "PRD", {3})};
        logica.Inicializa("DEMO", 1, 1);
        quadro = new wxFrame(nullptr, wxID_ANY, "envio");
    }
    void TearDown() override {
        quadro->Destroy();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        AcessoLayouts::layouts.clear();
        ExportacaoTeste::TearDown();
    }
    PainelEnvio* Painel(bool podeManter = true) {
        auto* p = new PainelEnvio(quadro, logica, podeManter);
        p->Carrega();
        return p;
    }

    ApresentadorFalso apresentador;
    LogicaEnvio logica{LogicaEnvio::Tipo::Cupons};
    wxFrame* quadro = nullptr;
};

TEST_F(EnvioXvfb, ListsLayoutsOfItsKindAndShowsTheFirstBySection) {
    PainelEnvio* p = Painel();
    ASSERT_EQ(p->Lista()->GetCount(), 2u);
    EXPECT_EQ(p->Lista()->GetSelection(), 0);
    EXPECT_EQ(Ids(*p->Grade()), (std::vector<uint32_t>{2, 1, 40, 61}));
    EXPECT_EQ(p->Grade()->GetQtdTotal(), 7);
}

// The grid refuses a field no section takes: the warning, and the window
// goes on with the next layout.
TEST_F(EnvioXvfb, LayoutWithUnknownFieldIsReportedAndWindowStays) {
    PainelEnvio* p = Painel();
    p->Lista()->SetSelection(1);
    wxCommandEvent e(wxEVT_LISTBOX, PainelEnvio::kIdLista);
    e.SetEventObject(p->Lista());
    e.SetInt(1);
    EXPECT_NO_THROW(p->Lista()->GetEventHandler()->ProcessEvent(e));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_NE(apresentador.caixas[0].texto.find("70"), std::string::npos)
        << apresentador.caixas[0].texto;
    EXPECT_EQ(p->Grade()->GetQtdTotal(), 3);
    p->Seleciona(0);
    EXPECT_EQ(p->Grade()->GetQtdTotal(), 7);
}

TEST_F(EnvioXvfb, MovedFieldsAreStoredInTheGridsOrder) {
    PainelEnvio* p = Painel();
    // Row 3 holds field 1, the last of "Cupom".
    p->Grade()->SelecionaLinha(3, false);
    p->Grade()->OnMovedCurrentCell(3);
    p->Move(LogicaCamposExportacao::Primeiro);
    ASSERT_TRUE(p->Gravar());
    EXPECT_EQ(Ids(AcessoLayouts::layouts[0]), (std::vector<uint32_t>{1, 2, 40, 61}));
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(EnvioXvfb, UserWhoMayOnlyConsultCannotStore) {
    PainelEnvio* p = Painel(false);
    EXPECT_FALSE(p->Gravar());
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 158);
    EXPECT_EQ(Ids(AcessoLayouts::layouts[0]), (std::vector<uint32_t>{40, 2, 1, 61}));
}

TEST_F(EnvioXvfb, GenerateOpensTheCouponExportDialog) {
    PainelEnvio* p = Painel();
    AcaoDialogoTeste<CQHDialog> filtro;
    uint32_t aberto = 0;
    filtro.Ao([&](CQHDialog& d) {
        aberto = d.GetIdDialogo();
        d.EndModal(IDCANCEL);
    });
    EXPECT_EQ(p->Gerar(), IDCANCEL);
    EXPECT_EQ(aberto, LogicaGerarExportacao::IDD_CUPONS);
}

// The layout list showed "BALANCA - Produtos para a balan" cut at its
// edge: it is as wide as the widest code and name it lists.
TEST_F(EnvioXvfb, LayoutListShowsEveryCodeAndNameWhole) {
    CQHDadosExportacao balanca = Layout(8, 0, "BALANCA", {3});
    balanca.SetNome("Produtos para a balança");
    AcessoLayouts::layouts.push_back(balanca);
    LogicaEnvio envio(LogicaEnvio::Tipo::Perifericos);
    envio.Inicializa("DEMO", 1, 1);
    PainelEnvio* painel = PainelEnvio::PoeNaMoldura(quadro, envio, true);
    quadro->Show();
    AssentaJanela();
    wxListBox* lista = painel->Lista();
    ASSERT_EQ(lista->GetCount(), 2u);
    EXPECT_EQ(TextoDeWx(lista->GetString(1)), "BALANCA - Produtos para a balança");
    // GTK keeps a few pixels of each row beside its text.
    constexpr int kFolga = 8;
    for (unsigned i = 0; i < lista->GetCount(); ++i)
        EXPECT_LE(lista->GetTextExtent(lista->GetString(i)).x + kFolga, lista->GetClientSize().x)
            << TextoDeWx(lista->GetString(i));
    EXPECT_EQ(ConfereTela(quadro, kTelaEscritorio, "envio_lista"), "");
}

// At 1024x768 each program's window, with its layouts and fields, and the
// export dialog it opens show every label, header and button whole.
TEST_F(EnvioXvfb, WindowAndExportDialogFitTheOfficeScreen) {
    for (const auto tipo : {LogicaEnvio::Tipo::Cupons, LogicaEnvio::Tipo::Perifericos}) {
        const std::string nome = CVbEnvioApp::Titulo(tipo);
        SCOPED_TRACE(nome);
        LogicaEnvio envio(tipo);
        envio.Inicializa("DEMO", 1, 1);
        wxDocManager gerenciador;
        auto* moldura = new CQHZVVelmoMainFrame(&gerenciador, nome);
        PainelEnvio* painel = PainelEnvio::PoeNaMoldura(moldura, envio, true);
        moldura->Show();
        EXPECT_EQ(ConfereTela(moldura, kTelaEscritorio, nome), "");
        AcaoDialogoTeste<CQHDialog> dialogo;
        std::string faltas = "not opened";
        dialogo.Ao([&faltas, &nome](CQHDialog& d) {
            faltas = ConfereTela(&d, kTelaEscritorio, nome + "_gerar");
            d.EndModal(IDCANCEL);
        });
        painel->Gerar();
        EXPECT_EQ(faltas, "");
        delete moldura;  // at once: a shown frame still gets events after its manager is gone
    }
    EXPECT_TRUE(apresentador.caixas.empty());
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
