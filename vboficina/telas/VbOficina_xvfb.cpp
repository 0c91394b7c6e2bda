// Screen smoke test of VbOficina under Xvfb, through the program's frame:
// the start over the test back end; "Tipo:" swapping the object panels;
// Tab and Shift+Tab leaving a panel at either end into the page's order.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/scrolwin.h>
#include <wx/splitter.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "davcomum/telas/MainFrame.h"
#include "davcomum/telas/MolduraPVDAVTeste.h"
#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/EsperaTela.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vboficina/telas/DlgFiltro.h"
#include "vboficina/telas/VbOficinaDoc.h"
#include "vboficina/telas/VbOficinaFormView.h"
#include "vboficina/telas/VbOficinaGridView.h"
#include "vboficina/telas/VbOficinaPanelAutomovel.h"
#include "vboficina/telas/VbOficinaPanelEquipamento.h"
#include "vboficina/telas/VbOficinaPanelProduto.h"
#include "vboficina/telas/VbOficinaTabGeral.h"
#include "vboficina/telas/VbOficinaTabItens.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHComboBox.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/venda/QHGridPVDAVItem.h"
#include "vbtelas/venda/QHPagamentoPVDAVDlg.h"

namespace {

bool Tecla(int codigo, bool shift = false) {
    wxWindow* foco = wxWindow::FindFocus();
    EXPECT_NE(foco, nullptr);
    if (!foco) return false;
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.m_shiftDown = shift;
    e.SetEventObject(foco);
    return foco->GetEventHandler()->ProcessEvent(e);
}

bool Dentro(wxWindow* janela, wxWindow* pai) {
    for (; janela; janela = janela->GetParent())
        if (janela == pai) return true;
    return false;
}

class VbOficinaXvfb : public ::testing::Test {
protected:
    // Make 7 ("MRC") and model 9 ("MOD") on the test back end.
    void DefineMarcaModelo() {
        for (uint32_t ponteiro : {7u, 9u}) {
            CQHDadosMarcaModelo r;
            r.SetPonteiroMarcaModelo(ponteiro);
            r.SetTipo(ponteiro == 7 ? 1 : 2);
            r.SetCodigo(ponteiro == 7 ? "MRC" : "MOD");
            acesso.Dados().DefineRegistro(ponteiro, r);
            acesso.Dados().DefineRegistroCodigo(r.GetCodigo(), r);
        }
    }
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHZVFCPrograma::Define(&programa);
        programa.GetAppInfo()->m_empresa = "01";
        programa.GetAppInfo()->m_usuario = 1;
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_ConsultarDAVOS(1);
        permissao.SetPermissao_ManterDAVOS(1);
        programa.GetUsuarioVelmo()->m_permissao = permissao;
        gerenciador = new wxDocManager;
        moldura = new CMainFrame(gerenciador, kProgramaOficina);
        wxTheApp->SetTopWindow(moldura);
        CQHDadosMestre mestre;
        acesso.Dados().DefineRegistro(0u, mestre);
        documento = new CVbOficinaDoc();
        formulario = new CVbOficinaFormView();
        formulario->SetDocument(documento);
        ASSERT_TRUE(formulario->OnCreate(documento, 0));
        documento->OnInicializa();
        documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
        moldura->Show();
    }
    void TearDown() override {
        // The focus events of the hidden frame run while its manager lives.
        moldura->Hide();
        wxYield();
        delete documento;
        moldura->Destroy();
        wxYield();
        delete gerenciador;
        wxTheApp->SetTopWindow(nullptr);
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }
    // The focus after each key, starting on `inicio`.
    std::vector<wxWindow*> Caminho(wxWindow* inicio,
                                   const std::vector<std::pair<int, bool>>& teclas) {
        std::vector<wxWindow*> r;
        inicio->SetFocus();
        wxYield();
        for (const auto& [codigo, shift] : teclas) {
            Tecla(codigo, shift);
            r.push_back(wxWindow::FindFocus());
        }
        return r;
    }
    // An item of the widest amounts and the names beside the look-ups.
    void MostraOrdemMaisLarga() {
        DefineProdutoLongo(acesso.Dados());
        documento->GetTrabalho().AdicionaItem(ItemMaiorValor());
        documento->GetTrabalho().SetVlrTotalItens(CyDe(189981000000));
        formulario->MostraCopia();
        MostraNomes(acesso.Dados(), formulario->GetTabGeral(), formulario->Ids());
    }
    void EscolheTipo(int indice) {
        CQHComboBox* tipo = formulario->GetTabGeral()->GetTipo();
        tipo->SetSelection(indice);
        wxCommandEvent e(wxEVT_COMBOBOX, tipo->GetId());
        e.SetEventObject(tipo);
        e.SetInt(indice);
        tipo->GetEventHandler()->ProcessEvent(e);
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste acesso;
    CQHZVVelmoPrograma programa;
    wxDocManager* gerenciador = nullptr;
    CMainFrame* moldura = nullptr;
    CVbOficinaDoc* documento = nullptr;
    CVbOficinaFormView* formulario = nullptr;
};

TEST_F(VbOficinaXvfb, StartsOverTheBackEndWithTwoPagesAndTheListAbove) {
    ASSERT_NE(moldura->GetDivisorPaineis(), nullptr);
    EXPECT_TRUE(moldura->GetDivisorPaineis()->IsSplit());
    EXPECT_GE(acesso.Dados().Chamadas("BuscaPonteirosPVDAV"), 1);
    ASSERT_NE(formulario->GetPastas(), nullptr);
    EXPECT_EQ(formulario->GetPastas()->GetPageCount(), 2u);
    // The item grid and row on "Itens"; "Gravar" and the header on "Geral".
    EXPECT_TRUE(Dentro(formulario->GetGradeItens(), formulario->GetTabItens()));
    EXPECT_TRUE(Dentro(formulario->GetQuantidade(), formulario->GetTabItens()));
    EXPECT_NE(formulario->GetTabGeral()->FindWindow(IDOK), nullptr);
    EXPECT_NE(formulario->GetTabGeral()->FindWindow(1065), nullptr);
    EXPECT_EQ(formulario->GetTabGeral()->GetTipo()->GetCount(), 3u);
    EXPECT_EQ(formulario->GetTabGeral()->PainelAtual(), nullptr);
    // The list pane is the program's own list.
    EXPECT_NE(dynamic_cast<CVbOficinaGridView*>(CGridViewPVDAV::Atual()), nullptr);
    // The header's refused fields are found by the ids the object logic
    // gives: branch, salesperson, client on the general page.
    EXPECT_EQ(formulario->GetTabGeral()->FindWindow(1047),
              formulario->GetTabGeral()->FindWindow(formulario->Ids().filial));
    EXPECT_EQ(formulario->Ids().vendedor, 1042);
    EXPECT_EQ(formulario->Ids().cliente, 1041);
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
}

TEST_F(VbOficinaXvfb, TipoSwapsThePanelsAndEmptiesTheShownOne) {
    CVbOficinaTabGeral* geral = formulario->GetTabGeral();
    EscolheTipo(2);
    ASSERT_EQ(geral->PainelAtual(), geral->GetPainelAutomovel());
    EXPECT_TRUE(geral->GetPainelAutomovel()->IsShown());
    EXPECT_FALSE(geral->GetPainelProduto()->IsShown());
    auto* placa = dynamic_cast<wxTextCtrl*>(geral->GetPainelAutomovel()->FindWindow(1105));
    ASSERT_NE(placa, nullptr);
    placa->ChangeValue("ABC1234");
    EscolheTipo(0);
    EXPECT_EQ(geral->PainelAtual(), geral->GetPainelProduto());
    EXPECT_TRUE(geral->GetPainelProduto()->IsShown());
    EXPECT_FALSE(geral->GetPainelAutomovel()->IsShown());
    EscolheTipo(2);
    EXPECT_EQ(placa->GetValue(), "");
}

// An order without an object: "Tipo:" chooses nothing and shows no text.
// The form's emptying chose the first kind and the panels' swap took the
// choice away, but the drop-down kept showing "Produto" over no fields.
TEST_F(VbOficinaXvfb, OrderWithoutAnObjectShowsNoKindAndNoPanel) {
    CVbOficinaTabGeral* geral = formulario->GetTabGeral();
    CQHComboBox* tipo = geral->GetTipo();
    EXPECT_EQ(tipo->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(TextoDeWx(tipo->GetValue()), "") << "at the start";
    EXPECT_EQ(geral->PainelAtual(), nullptr);
    EscolheTipo(1);
    formulario->OnInclusao();
    wxYield();
    EXPECT_EQ(tipo->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(TextoDeWx(tipo->GetValue()), "") << "on a new order";
    EXPECT_EQ(geral->PainelAtual(), nullptr);
    for (wxWindow* painel : {static_cast<wxWindow*>(geral->GetPainelProduto()),
                             static_cast<wxWindow*>(geral->GetPainelEquipamento()),
                             static_cast<wxWindow*>(geral->GetPainelAutomovel())})
        EXPECT_FALSE(painel->IsShown());
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
}

TEST_F(VbOficinaXvfb, TabAndShiftTabLeaveThePanelIntoThePageOrder) {
    CVbOficinaTabGeral* geral = formulario->GetTabGeral();
    EscolheTipo(2);
    CVbOficinaPanelAutomovel* painel = geral->GetPainelAutomovel();
    wxWindow* placa = painel->FindWindow(1105);
    wxWindow* renavam = painel->FindWindow(1107);
    // From "Tipo:" into the panel's first field; Shift+Tab back out of it.
    auto ida = Caminho(geral->GetTipo(), {{WXK_TAB, false}, {WXK_TAB, true}});
    EXPECT_EQ(ida[0], placa);
    EXPECT_EQ(ida[1], geral->GetTipo());
    // Past the last field the focus leaves the panel onto the page.
    auto saida = Caminho(renavam, {{WXK_TAB, false}});
    ASSERT_NE(saida[0], nullptr);
    EXPECT_FALSE(Dentro(saida[0], painel));
    EXPECT_TRUE(Dentro(saida[0], geral));
}

// A refused field of the panel: the general page comes back, the focus
// on the field; a field of a panel not shown moves nothing.
TEST_F(VbOficinaXvfb, RefusedPanelFieldSelectsTheGeneralPageAndItsControl) {
    CVbOficinaTabGeral* geral = formulario->GetTabGeral();
    EscolheTipo(2);
    formulario->GetPastas()->SetSelection(1);
    formulario->GetTabItens()->SetFocus();
    wxYield();
    formulario->SetFocoCampo(21);
    wxYield();
    EXPECT_EQ(formulario->GetPastas()->GetSelection(), 0);
    EXPECT_EQ(wxWindow::FindFocus(), geral->GetPainelAutomovel()->FindWindow(1105));
    formulario->SetFocoCampo(20);
    EXPECT_EQ(wxWindow::FindFocus(), geral->GetPainelAutomovel()->FindWindow(1107));
    EscolheTipo(0);
    geral->GetTipo()->SetFocus();
    wxYield();
    formulario->SetFocoCampo(21);
    EXPECT_EQ(wxWindow::FindFocus(), geral->GetTipo());
}

// What "Gravar" collects carries the object: the kind and the typed plate
// and renavam in the first InfoOS element of the record to save.
TEST_F(VbOficinaXvfb, CollectedRecordCarriesTheObjectOfTheOrder) {
    CVbOficinaTabGeral* geral = formulario->GetTabGeral();
    EscolheTipo(2);
    dynamic_cast<wxTextCtrl*>(geral->GetPainelAutomovel()->FindWindow(1105))
        ->ChangeValue("ABC1234");
    dynamic_cast<wxTextCtrl*>(geral->GetPainelAutomovel()->FindWindow(1107))
        ->ChangeValue("12345678");
    CDocumentoPVDAV::Dados dados;
    formulario->OnColetaRegistro(&dados);
    ASSERT_EQ(dados.m_atual.GetQuantidadeInfoOS(), 1u);
    CQHDadosPVDAVInfoOS& os = dados.m_atual.GetRefInfoOS(0);
    EXPECT_EQ(os.GetTipoItemConserto(), kObjetoAutomovel);
    EXPECT_EQ(os.GetPlaca(), "ABC1234");
    EXPECT_EQ(os.GetRenavam(), "12345678");
}

// Each panel's look-ups (product or equipment, make, model): shown from the
// order's InfoOS element through reads on the document's connection, and
// collected back with the panel's other values.
TEST_F(VbOficinaXvfb, PanelLookUpsShownAndCollected) {
    DefineMarcaModelo();
    CQHDadosProdutoServico produto;
    produto.SetPonteiroProdutoServicoChave(5);
    produto.SetCodigoProdutoServico("P5");
    acesso.Dados().DefineRegistro(5u, produto);
    acesso.Dados().DefineRegistroCodigo(std::string("P5"), produto);
    CQHDadosEquipamento equipamento;
    equipamento.SetPonteiroEquipamento(3);
    equipamento.SetCodigo("EQ1");
    acesso.Dados().DefineRegistro(3u, equipamento);
    acesso.Dados().DefineRegistroCodigo(std::string("EQ1"), equipamento);
    for (const uint8_t tipo : {kObjetoAutomovel, kObjetoProduto, kObjetoEquipamento}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        CQHDadosPVDAV trabalho;
        CQHDadosPVDAVInfoOS os;
        os.SetTipoItemConserto(tipo);
        os.SetPlaca("ABC1234");
        os.SetAno(2020);
        os.SetNumeroSerie("S-1");
        os.SetPonteiroProdutoChave(5);
        os.SetPonteiroEquipamento(3);
        os.SetPonteiroMarca(7);
        os.SetPonteiroModelo(9);
        trabalho.AdicionaInfoOS(os);
        CVbOficinaTabGeral* geral = formulario->GetTabGeral();
        const int marcas = acesso.Dados().Chamadas("LeMarcaModelo");
        geral->MostraInfoOS(&trabalho);
        ASSERT_NE(geral->PainelAtual(), nullptr);
        EXPECT_GE(acesso.Dados().Chamadas("LeMarcaModelo"), marcas + 2);
        CQHDadosPVDAV coletado;
        geral->ColetaInfoOS(&coletado);
        ASSERT_EQ(coletado.GetQuantidadeInfoOS(), 1u);
        const CQHDadosPVDAVInfoOS& c = coletado.GetRefInfoOS(0);
        EXPECT_EQ(c.GetTipoItemConserto(), tipo);
        EXPECT_EQ(c.GetPonteiroMarca(), 7u);
        EXPECT_EQ(c.GetPonteiroModelo(), 9u);
        EXPECT_EQ(c.GetPonteiroProdutoChave(), tipo == kObjetoProduto ? 5u : 0u);
        EXPECT_EQ(c.GetPonteiroEquipamento(), tipo == kObjetoEquipamento ? 3u : 0u);
        EXPECT_EQ(c.GetPlaca(), tipo == kObjetoAutomovel ? "ABC1234" : "");
        EXPECT_EQ(c.GetNumeroSerie(), tipo == kObjetoAutomovel ? "" : "S-1");
        if (tipo == kObjetoAutomovel) {
            // A year reads as a year, not as an amount ("2.020").
            auto* ano = dynamic_cast<wxTextCtrl*>(geral->GetPainelAutomovel()->FindWindow(1104));
            ASSERT_NE(ano, nullptr);
            EXPECT_EQ(ano->GetValue(), "2020");
            EXPECT_EQ(c.GetAno(), 2020);
        }
    }
}

// An equipment typed and left fills its make and model; emptied, it
// clears them. The typed serial stays.
TEST_F(VbOficinaXvfb, EquipmentFillsAndClearsMakeAndModel) {
    DefineMarcaModelo();
    CQHDadosEquipamento equipamento;
    equipamento.SetPonteiroEquipamento(3);
    equipamento.SetCodigo("EQ1");
    equipamento.SetPonteiroMarca(7);
    equipamento.SetPonteiroModelo(9);
    acesso.Dados().DefineRegistro(3u, equipamento);
    acesso.Dados().DefineRegistroCodigo(std::string("EQ1"), equipamento);
    CVbOficinaTabGeral* geral = formulario->GetTabGeral();
    EscolheTipo(1);
    CVbOficinaPanelEquipamento* painel = geral->GetPainelEquipamento();
    ASSERT_EQ(geral->PainelAtual(), painel);
    auto* serie = dynamic_cast<wxTextCtrl*>(painel->FindWindow(1093));
    serie->ChangeValue("S-1");
    auto coleta = [geral] {
        CQHDadosPVDAV r;
        geral->ColetaInfoOS(&r);
        return r.GetRefInfoOS(0);
    };
    for (const char* codigo : {"EQ1", ""}) {
        SCOPED_TRACE(codigo);
        const bool achado = std::string(codigo) == "EQ1";
        auto* edit = dynamic_cast<wxTextCtrl*>(painel->FindWindow(1090));
        ASSERT_NE(edit, nullptr);
        edit->ChangeValue(codigo);
        // The edit left (sent: the hidden test frame gets no focus events).
        wxFocusEvent saida(wxEVT_KILL_FOCUS, edit->GetId());
        saida.SetEventObject(edit);
        edit->GetEventHandler()->ProcessEvent(saida);
        wxYield();
        CQHDadosPVDAVInfoOS os = coleta();
        EXPECT_EQ(os.GetPonteiroEquipamento(), achado ? 3u : 0u);
        EXPECT_EQ(os.GetPonteiroMarca(), achado ? 7u : 0u);
        EXPECT_EQ(os.GetPonteiroModelo(), achado ? 9u : 0u);
        EXPECT_EQ(os.GetNumeroSerie(), "S-1");
    }
}

// The program's filter dialog edits a copy of the document's filter: a
// plate typed and OK turns the filter on, and the list is searched again
// with the plate, the renavam's digits and kind 4; "Cancelar", also after
// a refused OK (148: dates inverted), leaves the document's filter as it
// was.
TEST_F(VbOficinaXvfb, FilterDialogCommitsTheObjectCriteriaOnOkOnly) {
    const struct {
        const char* nome;
        bool datasInvertidas;
        bool confirma;  // OK (else "Cancelar" at the end)
        int32_t aviso;
    } casos[] = {{"ok", false, true, 0},
                 {"cancelar", false, false, 0},
                 {"recusado e cancelado", true, false, 148}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        documento->GetFiltroOS() = REG_FILTRO_DAVOS();
        apresentador.caixas.clear();
        const int buscas = acesso.Dados().Chamadas("BuscaPonteirosPVDAV");
        std::string titulo;
        AcaoDialogoTeste<oficina::CDlgFiltro> dialogo;
        dialogo.Ao([&](oficina::CDlgFiltro& d) {
            auto botao = [&d](int id) {
                wxCommandEvent clique(wxEVT_BUTTON, id);
                d.ProcessWindowEvent(clique);
            };
            titulo = TextoDeWx(d.GetTitle());
            auto* placa = dynamic_cast<wxTextCtrl*>(d.FindWindow(1028));
            ASSERT_NE(placa, nullptr);
            placa->ChangeValue("ABC1234");
            dynamic_cast<wxCheckBox*>(d.FindWindow(1021))->SetValue(true);
            // Shown with thousands separators; searched as the digits.
            dynamic_cast<CQHEditValor*>(d.FindWindow(1034))->SetValor(12345678.0);
            if (caso.datasInvertidas) {
                dynamic_cast<CQHEditData*>(d.FindWindow(1008))->SetData(20260102);
                dynamic_cast<CQHEditData*>(d.FindWindow(1009))->SetData(20260101);
                botao(IDOK);
                EXPECT_TRUE(d.IsModal());
            }
            botao(caso.confirma ? IDOK : IDCANCEL);
        });
        documento->OnFiltro();
        EXPECT_EQ(titulo.rfind("Filtro", 0), 0u) << titulo;
        std::vector<int32_t> avisos;
        for (const auto& caixa : apresentador.caixas) avisos.push_back(caixa.numero);
        EXPECT_EQ(avisos, caso.aviso ? std::vector<int32_t>{caso.aviso} : std::vector<int32_t>{});
        const REG_FILTRO_DAVOS& f = documento->GetFiltroOS();
        EXPECT_EQ(documento->FiltroAtivo(), caso.confirma);
        EXPECT_EQ(f.Placa, caso.confirma ? "ABC1234" : "");
        EXPECT_EQ(f.TipoItemConserto, caso.confirma ? kObjetoAutomovel : 0);
        EXPECT_EQ(f.Renavam, caso.confirma ? "12345678" : "");
        EXPECT_EQ(f.comum.dataInicial, 0u);
        const _REG_QH_FILTRO_PVDAVPS busca = documento->FiltroBusca();
        EXPECT_EQ(std::string(busca.Placa), caso.confirma ? "ABC1234" : "");
        EXPECT_EQ(busca.TiposItemConserto, caso.confirma ? kObjetoAutomovel : 0);
        const int novas = acesso.Dados().Chamadas("BuscaPonteirosPVDAV") - buscas;
        if (caso.confirma)
            EXPECT_GE(novas, 1);
        else
            EXPECT_EQ(novas, 0);
    }
}

// "Gravar" runs the service-order chain: the branch's DAV-OS switch (not
// the DAV one) decides 434, with the focus on the branch, else the payment
// dialog of a new order opens first. One case a run:
// the branch is read once and kept.
class VbOficinaGravarXvfb : public VbOficinaXvfb,
                            public ::testing::WithParamInterface<std::pair<uint8_t, uint8_t>> {};

TEST_P(VbOficinaGravarXvfb, SaveChecksTheBranchsDavOsSwitch) {
    const auto [emiteDAV, emiteDAVOS] = GetParam();
    CQHDadosMestreFilial filial;
    filial.SetConfiguracaoPAF_EmiteDAV(emiteDAV);
    filial.SetConfiguracaoPAF_EmiteDAVOS(emiteDAVOS);
    for (uint32_t ponteiro : {0u, 1u}) acesso.Dados().DefineRegistro(ponteiro, filial);
    formulario->GetPastas()->SetSelection(1);
    // A branch that issues DAV-OS lets a new order open the payment first.
    bool pagamento = false;
    AcaoDialogoTeste<CQHPagamentoPVDAVDlg> dialogo;
    dialogo.Ao([&pagamento](CQHPagamentoPVDAVDlg&) { pagamento = true; });
    formulario->OnGravar();
    wxYield();
    const bool aviso = !apresentador.caixas.empty() && apresentador.caixas[0].numero == 434;
    EXPECT_EQ(aviso, emiteDAVOS != 1);
    EXPECT_EQ(pagamento, emiteDAVOS == 1);
    EXPECT_GE(acesso.Dados().Chamadas("LeMestreFilial"), 1);
    if (aviso) {
        // The branch is on the general page, which comes back.
        EXPECT_EQ(formulario->GetPastas()->GetSelection(), 0);
        EXPECT_EQ(wxWindow::FindFocus(), formulario->GetTabGeral()->FindWindow(1047));
    }
}

INSTANTIATE_TEST_SUITE_P(Filial, VbOficinaGravarXvfb,
                         ::testing::Values(std::pair<uint8_t, uint8_t>{1, 0},
                                           std::pair<uint8_t, uint8_t>{0, 1}));

// The items page's rows close up under the code row (no item price table
// on this branch); "Gravar" stays on the general page where it was.
TEST_F(VbOficinaXvfb, ItemRowsCloseUpUnderTheCodeOnTheItemsPage) {
    CVbOficinaTabItens* itens = formulario->GetTabItens();
    const IdsFormPVDAV& ids = formulario->Ids();
    auto ret = [itens](int id) {
        wxWindow* w = itens->FindWindow(id);
        EXPECT_NE(w, nullptr) << id;
        return w ? w->GetRect() : wxRect();
    };
    auto base = [](const wxRect& r) { return r.y + r.height; };
    EXPECT_FALSE(itens->FindWindow(ids.tabelaItem)->IsShown());
    const wxRect quantidade = ret(ids.quantidade);
    const wxRect codigo = ret(ids.codigo);
    EXPECT_EQ(quantidade.y, codigo.y + std::max(26, codigo.height + 2));
    EXPECT_EQ(ret(ids.desconto).y, quantidade.y);
    EXPECT_EQ(base(ret(ids.percentual)), base(quantidade));
    const wxRect complemento = ret(ids.complemento);
    EXPECT_EQ(complemento.y, quantidade.y);
    const wxRect adicionar = ret(ids.adicionar);
    EXPECT_EQ(adicionar.y, quantidade.y + std::max(26, quantidade.height + 2));
    EXPECT_EQ(ret(ids.valorDesejado).y, adicionar.y);
    const wxRect grade = formulario->GetGradeItens()->GetParent()->GetRect();
    EXPECT_EQ(grade.y, base(adicionar) + 5);
    EXPECT_EQ(base(ret(1043)), base(grade) + 10);
    wxWindow* gravar = formulario->GetTabGeral()->FindWindow(IDOK);
    ASSERT_NE(gravar, nullptr);
    EXPECT_EQ(gravar->GetPosition().y,
              formulario->GetTabGeral()->ConvertDialogToPixels(wxPoint(0, 214)).y);
}

// The form's first stop is its page control, whose tab strip would take
// (and drop) the keys typed at once: the start and a new order put the
// focus in "Chave:" on "Geral" instead.
TEST_F(VbOficinaXvfb, StartAndNewOrderFocusTheKeyNotThePageControl) {
    wxWindow* chave = formulario->GetTabGeral()->FindWindow(formulario->Ids().chave);
    ASSERT_NE(chave, nullptr);
    wxYield();
    // Started with the focus elsewhere and the items page selected: the
    // start's own focus is what counts.
    formulario->GetPastas()->SelecionaPasta(1);
    formulario->GetPastas()->SetFocus();
    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), chave);
    EXPECT_EQ(formulario->GetPastas()->PegaPastaSelecionada(), 0);
    // A new order from the items page.
    formulario->GetPastas()->SelecionaPasta(1);
    formulario->GetPastas()->SetFocus();
    formulario->OnInclusao();
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), chave);
    EXPECT_EQ(formulario->GetPastas()->PegaPastaSelecionada(), 0);
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
}

// On a form shorter than its page the form scrolls down to "Gravar"; Tab
// on round to the key at the page's top brought the key back into view but
// left the tab strip above it scrolled out of sight.
TEST_F(VbOficinaXvfb, FocusBackAtThePagesTopShowsThePageTabs) {
    moldura->SetSize(wxSize(1024, 420));
    wxScrolledWindow* f = formulario->GetFormulario();
    wxWindow* chave = formulario->GetTabGeral()->FindWindow(formulario->Ids().chave);
    wxWindow* gravar = formulario->GetTabGeral()->FindWindow(IDOK);
    ASSERT_TRUE(chave && gravar);
    wxYield();
    ASSERT_LT(f->GetClientSize().y, f->GetVirtualSize().y) << "the form must scroll here";
    auto topo = [f] {
        int x = 0, y = 0;
        f->GetViewStart(&x, &y);
        return y;
    };
    gravar->SetFocus();
    EsperaTela([&] { return topo() > 0; });
    ASSERT_GT(topo(), 0) << "scrolled down to Gravar";
    chave->SetFocus();
    EXPECT_TRUE(EsperaTela([&] { return wxWindow::FindFocus() == chave && topo() == 0; }))
        << "view starts at " << topo();
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
}

// Inside a window manager's frame, above a desktop's panel, the office
// screen leaves the frame 1024 x 711 (a 25-pixel title bar, a 32-pixel
// panel). The form was shorter than its pages: the focus walking down the
// page scrolled the form, tab strip and all. The list above gives the form
// the room its pages need, and keeps its titles and a few orders.
TEST_F(VbOficinaXvfb, FrameAWindowManagerLeavesShowsThePagesWithTheirTabs) {
    const wxSize tela(1024, 711);
    moldura->SetSize(tela);
    wxScrolledWindow* f = formulario->GetFormulario();
    auto topo = [f] {
        int x = 0, y = 0;
        f->GetViewStart(&x, &y);
        return y;
    };
    EsperaTela([&] { return f->GetClientSize().y >= f->GetVirtualSize().y; });
    EXPECT_EQ(ConfereTela(moldura, tela, "vboficina_gerenciador"), "");
    ASSERT_NE(moldura->GetDivisorPaineis(), nullptr);
    EXPECT_GE(moldura->GetDivisorPaineis()->GetSashPosition(),
              f->ConvertDialogToPixels(wxSize(0, 30)).y);
    // The focus down the general page to its foot, then on the items page.
    for (int pagina : {0, 1}) {
        formulario->GetPastas()->SelecionaPasta(pagina);
        wxWindow* painel = pagina == 0 ? static_cast<wxWindow*>(formulario->GetTabGeral())
                                       : static_cast<wxWindow*>(formulario->GetTabItens());
        for (wxWindow* controle : painel->GetChildren()) {
            if (!controle->IsShown() || !controle->IsEnabled() || !controle->AcceptsFocus())
                continue;
            controle->SetFocus();
            wxYield();
            EXPECT_EQ(topo(), 0) << "focus on " << controle->GetId() << " at "
                                 << controle->GetPosition().y;
        }
    }
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
}

// At the size the frame opens with on the office screen (and inside a
// window manager's frame, its work area) both pages show whole: the form
// needed 1008 pixels of the frame's 1000, scrolled sideways and cut the
// right side of the boxes, "Totalizadores" first.
TEST_F(VbOficinaXvfb, AtItsOpeningSizeEachPageShowsWhole) {
    MostraOrdemMaisLarga();
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxSize tela(std::min(area.width, kTelaEscritorio.x),
                      std::min(area.height, kTelaEscritorio.y));
    wxScrolledWindow* f = formulario->GetFormulario();
    EsperaTela([&] { return moldura->IsShownOnScreen(); });
    // A manager places and fits the frame some time after it is shown (on a
    // loaded machine, after the form has laid itself out).
    EsperaTela([&] { return area.Contains(moldura->GetScreenRect()); });
    EsperaTela([&] { return f->GetClientSize().y >= f->GetVirtualSize().y; });
    // The screen places are the display server's, a manager's frame and all.
    const wxRect moldurada = moldura->GetScreenRect();
    EXPECT_TRUE(area.Contains(moldurada)) << "the frame at " << moldurada.x << "," << moldurada.y
                                          << " " << moldurada.width << "x" << moldurada.height;
    EXPECT_LE(f->GetVirtualSize().x, f->GetClientSize().x) << "a horizontal scroll bar";
    wxWindow* totais = formulario->GetTabGeral()->FindWindow(1000);
    ASSERT_NE(totais, nullptr);
    EXPECT_TRUE(f->GetScreenRect().Contains(totais->GetScreenRect()))
        << "\"Totalizadores\" at " << totais->GetScreenRect().x << "+" << totais->GetSize().x
        << ", the form at " << f->GetScreenRect().x << "+" << f->GetSize().x;
    for (int pagina : {0, 1}) {
        SCOPED_TRACE(pagina);
        formulario->GetPastas()->SelecionaPasta(pagina);
        EXPECT_EQ(ConfereTela(moldura, tela, "vboficina_abertura_" + std::to_string(pagina)), "");
    }
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
}

// At 1024x768 the list and each page of the order, with each kind of
// object's panel, the names beside the look-ups and an item of the widest
// amounts, show every label, header, value and button whole, nothing to
// scroll; so does the filter.
TEST_F(VbOficinaXvfb, EveryPageAndTheFilterFitTheOfficeScreen) {
    MostraOrdemMaisLarga();
    moldura->SetSize(kTelaEscritorio);
    const struct {
        const char* nome;
        int pagina;
        int tipo;  // the object's kind, -1 none
    } casos[] = {{"vboficina_geral", 0, -1},
                 {"vboficina_produto", 0, 0},
                 {"vboficina_equipamento", 0, 1},
                 {"vboficina_automovel", 0, 2},
                 {"vboficina_itens", 1, -1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.tipo >= 0) EscolheTipo(caso.tipo);
        formulario->GetPastas()->SelecionaPasta(caso.pagina);
        EXPECT_EQ(ConfereTela(moldura, kTelaEscritorio, caso.nome), "");
    }
    AcaoDialogoTeste<oficina::CDlgFiltro> dialogo;
    std::string faltas = "not opened";
    dialogo.Ao([&faltas](oficina::CDlgFiltro& d) {
        faltas = ConfereTela(&d, kTelaEscritorio, "vboficina_filtro");
    });
    documento->OnFiltro();
    EXPECT_EQ(faltas, "");
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
