// Screen smoke tests of the PV/DAV dialogs under Xvfb: the emission dialog
// over the coupon engine (a typed key shows its document once the key field
// is left), the lookup over a list (pre-sale mode, moved
// columns), and the payment plan and desired value dialogs opened and left.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <any>
#include <memory>
#include <string>

#include "test/support/PrincipalWx.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/RegPVDAV.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/NucleoGrade.h"
#include "vbtelas/kit/QHEditChavePVDAV.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/PVDAVTeste.h"
#include "vbtelas/venda/PainelVendaTeste.h"
#include "vbtelas/venda/QHConsultaPVDAVDlg.h"
#include "vbtelas/venda/QHEmissaoPVDAVDlg.h"
#include "vbtelas/venda/QHGridPVDAV.h"
#include "vbtelas/venda/QHPagamentoPVDAVDlg.h"
#include "vbtelas/venda/QHValorDesejadoPVDAV.h"
#include "vbtelas/venda/RoteiroDialogosTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Joins the sale fixture, which supplies the engine, with the dialog script, which answers each
// dialog by its number and records the opened ones in abertos.
class TelasPVDAVXvfb : public PainelVendaTeste, public RoteiroDialogosTeste {
protected:
    void SetUp() override {
        PainelVendaTeste::SetUp();
        Inicia();
    }
    // Call it after Inicia, because it reads the connections from the engine.
    ContextoTela Contexto() {
        ContextoTela c;
        c.empresa = "EMP01";
        c.usuario = kUsuario;
        c.sessao = 1;
        c.conexoes = motor->GetConexoes();
        return c;
    }
    // The pre-sale look-up over two documents, numbers 7 and 8 (keys 0x107
    // and 0x108).
    struct PreVendas {
        T_Lista<CQHDadosPVDAV> lista;
        ConsultaTela consulta;
        PreVendas() {
            for (int64_t n : {7, 8}) {
                CQHDadosPVDAV d;
                d.SetTipoPVDAV(1);
                // Key and number differ (0x107 and 7), so a lookup that answered with the number
                // instead of the key would be noticed.
                d.SetChaveCompostaPVDAV(static_cast<uint64_t>(0x100 + n));
                d.SetNumeroSequencial(n);
                lista.Adiciona(d);
            }
            consulta.lista = &lista;
            consulta.modoPreVenda = true;
        }
        // consulta points at the list inside the same object. A copy would still point at the
        // first object's list, so copying is ruled out.
        PreVendas(const PreVendas&) = delete;
        PreVendas& operator=(const PreVendas&) = delete;
    };
    static std::string Rotulo(CQHDialog& d, int id) {
        wxWindow* j = d.FindWindow(id);
        return j ? std::string(j->GetLabel().ToUTF8().data()) : "?";
    }
};

TEST_F(TelasPVDAVXvfb, EmissaoTituloBotaoECancelar) {
    std::string titulo, botao;
    Roteiro({{12178, [&](CQHDialog& d) {
                  titulo = d.GetTitle().ToUTF8().data();
                  botao = Rotulo(d, 13709);
                  Clica(&d, IDCANCEL);
              }}});
    // Gives the engine a next activity, so that the check after the dialog has something to see
    // cleared when the user cancels.
    motor->SetProximaAtividade(C::AtividadeFinalizacaoVenda);
    EXPECT_EQ(CQHEmissaoPVDAVDlg::Executa(*motor, Contexto()), IDCANCEL);
    ASSERT_EQ(abertos, (std::vector<uint32_t>{12178}));
    EXPECT_EQ(titulo, "Emiss\xC3\xA3o de Pr\xC3\xA9-Venda");  // as the window shows it (UTF-8)
    EXPECT_EQ(botao, "Emitir");
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

// Runs what is queued (the edits' deferred checks and the dialog's reactions).
void Processa() {
    // Handling one event can queue another, as when an edit's check makes the dialog react, so one
    // pass may not be enough. Twenty passes are a fixed bound, not a wait until the queue is
    // empty.
    for (int i = 0; i < 20; ++i) {
        wxTheApp->ProcessPendingEvents();
        // With true, a call made while wx is already yielding returns quietly instead of raising
        // an assertion.
        wxTheApp->Yield(true);
    }
}

// The emission dialog over a server that holds one pending pre-sale.
class EmissaoPVDAVXvfb : public TelasPVDAVXvfb {
protected:
    void SetUp() override {
        // Calls the sale fixture's set-up directly and skips that of TelasPVDAVXvfb, which would
        // start the engine at once. Here the document server must be installed and filled first,
        // so Inicia comes last.
        PainelVendaTeste::SetUp();
        if (HasFatalFailure()) return;
        docs = InstalaPVDAVTeste(instala);
        CQHDadosPVDAV d;
        d.SetChaveCompostaPVDAV(kChave);
        d.SetTipoPVDAV(CQHDadosPVDAV::kTipoPV);
        d.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        d.SetPonteiroFilial(kFilial);
        d.SetDataGravacao(20261214);
        d.SetPonteiroCondicaoPagto(kCondicao);
        d.SetVlrTotalAPagar(V(1234));
        // Stored under the same key the record carries, since the dialog will ask for it by the
        // typed key.
        docs->documentos[kChave] = d;
        Inicia();
    }

    // A monthly key, as the server makes them ("202612-000007").
    const uint64_t kChave =
        CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, kModuloPVDAV, 202612, 7);
    std::shared_ptr<CDocumentosPVDAVTeste> docs;
};

TEST_F(EmissaoPVDAVXvfb, ChaveDigitadaMostraODocumentoAoSairDoCampo) {
    std::string digitado, data;
    bool focoNaChave = false;
    // -1 is not an amount the document can show, so a control that is not found leaves it in place
    // and fails the check.
    int64_t valor = -1, exibido = -1;
    Roteiro({{12178, [&](CQHDialog& d) {
                  auto& dlg = static_cast<CQHEmissaoPVDAVDlg&>(d);
                  dlg.GetEditChave()->SetFocus();
                  Processa();
                  // Simulated keys go to the control with the focus. Keeping this result tells a
                  // focus that did not arrive from a key that was typed but not understood.
                  focoNaChave = wxWindow::FindFocus() == dlg.GetEditChave();
                  Digita(CQHChaveComposta::ChaveCompostaToString(kChave));
                  digitado = dlg.GetEditChave()->GetValue().ToUTF8().data();
                  // Off the key field to the next control: the edit's own
                  // check, then the dialog's reaction.
                  d.FindWindow(ModeloEmissaoPVDAV::IDC_EMITIR)->SetFocus();
                  Processa();
                  auto* campoValor =
                      dynamic_cast<CQHEditValor*>(d.FindWindow(ModeloEmissaoPVDAV::IDC_VALOR));
                  if (campoValor) valor = campoValor->GetValor().int64;
                  if (auto* campoData =
                          dynamic_cast<wxTextCtrl*>(d.FindWindow(ModeloEmissaoPVDAV::IDC_DATA)))
                      data = campoData->GetValue().ToUTF8().data();
                  // The model's amount is kept apart from the field's: if this one is right and
                  // valor is wrong, the document was found and the fault lies in filling the
                  // control.
                  exibido = dlg.GetModelo()->GetExibicao().valor.int64;
                  Clica(&d, IDCANCEL);
              }}});
    EXPECT_EQ(CQHEmissaoPVDAVDlg::Executa(*motor, Contexto()), IDCANCEL);
    ASSERT_EQ(abertos, (std::vector<uint32_t>{12178}));
    EXPECT_TRUE(focoNaChave);
    EXPECT_EQ(digitado, CQHChaveComposta::ChaveCompostaToString(kChave));
    EXPECT_EQ(exibido, V(1234).int64);
    EXPECT_EQ(valor, V(1234).int64);
    EXPECT_EQ(data, "14/12/2026");
    EXPECT_TRUE(Caixas().empty());
}

TEST_F(TelasPVDAVXvfb, ConsultaSemTipoColunasMovidasEOk) {
    PreVendas preVendas;
    ConsultaTela& consulta = preVendas.consulta;
    consulta.titulo = "Consulta Pré-Venda";
    ContextoTela c = Contexto();
    c.consulta = &consulta;
    std::string titulo;
    int larguraTipo = -1;
    std::string numeroAntes, numeroDepois;
    Roteiro({{12139, [&](CQHDialog& d) {
                  titulo = d.GetTitle().ToUTF8().data();
                  auto* grade = static_cast<CQHConsultaPVDAVDlg&>(d).GetGrade();
                  // GetPosNaGrid counts columns from 0 and the grid core from 1, hence the + 1
                  // here and in the calls below.
                  NucleoGrade* nucleo = grade->GetGridCore();
                  larguraTipo = nucleo->GetLarguraColuna(grade->GetPosNaGrid("Tipo") + 1);
                  const int numero = grade->GetPosNaGrid("Número") + 1;
                  numeroAntes = grade->TextoCelula(1, numero);
                  // "Número" moved before the first column keeps its content.
                  nucleo->MoveColunas(numero, numero, 1);
                  // The position is asked for again because the move changed it; the old number
                  // could now point at another column.
                  numeroDepois = grade->TextoCelula(1, grade->GetPosNaGrid("Número") + 1);
                  // The test selects no row, so OK takes the first document: key 0x107, not 0x108.
                  Clica(&d, IDOK);
              }}});
    EXPECT_EQ(CQHConsultaPVDAVDlg::Executa(c), IDOK);
    EXPECT_EQ(titulo, "Consulta Pr\xC3\xA9-Venda");
    // In pre-sale mode the "Tipo" column stays in the grid with width 0, so its position can still
    // be looked up.
    EXPECT_EQ(larguraTipo, 0);
    EXPECT_EQ(numeroAntes, "7");
    EXPECT_EQ(numeroDepois, "7");
    EXPECT_EQ(consulta.chaveEscolhida, 0x107u);
}

// Enter on the list takes the highlighted document, as OK does.
TEST_F(TelasPVDAVXvfb, EnterOnTheLookupListTakesTheHighlightedDocument) {
    PreVendas preVendas;
    ConsultaTela& consulta = preVendas.consulta;
    ContextoTela c = Contexto();
    c.consulta = &consulta;
    Roteiro({{12139, [&](CQHDialog& d) {
                  auto* grade = static_cast<CQHConsultaPVDAVDlg&>(d).GetGrade();
                  // Rows count from 1, so this is the second document. Its key 0x108 in the result
                  // shows that Enter follows the highlight and does not fall back to the first
                  // row.
                  grade->SelecionaLinha(2, false);
                  grade->SetFocus();
                  // Lets the focus change take effect before the key is sent; the call after the
                  // key lets the dialog act on it.
                  Processa();
                  Tecla(WXK_RETURN);
                  Processa();
              }}});
    EXPECT_EQ(CQHConsultaPVDAVDlg::Executa(c), IDOK);
    EXPECT_EQ(consulta.chaveEscolhida, 0x108u);
}

TEST_F(TelasPVDAVXvfb, PagamentoEValorDesejadoAbremEFecham) {
    // The rules and the document are passed to the payment dialog by pointer, so they are declared
    // before it and outlive it.
    CQHTrataDadosDAV regras;
    ASSERT_EQ(regras.Inicializa("EMP01", kUsuario, 1), 0);
    regras.SetConexoes(motor->GetConexoes());
    CQHDadosPVDAV documento;
    documento.SetTipoPVDAV(2);
    documento.SetPonteiroFilial(kFilial);
    Roteiro({{12116, [](CQHDialog& d) { Clica(&d, IDCANCEL); }},
             {12122, [](CQHDialog& d) { Clica(&d, IDOK); }}});
    CQHPagamentoPVDAVDlg pagamento;
    pagamento.SetTrataDados(&regras);
    pagamento.SetDadosPVDAV(&documento);
    pagamento.InicializaDlgSemDoModal("EMP01", kUsuario, 1, false);
    pagamento.SetConexoes(motor->GetConexoes());
    EXPECT_EQ(pagamento.InicializaDlg(), IDCANCEL);
    CQHValorDesejadoPVDAV valor;
    // The raw currency number 50000 is 5,00.
    valor.SetValorMaximo(CyDe(50000));
    valor.InicializaDlgSemDoModal("EMP01", kUsuario, 1, false);
    valor.SetConexoes(motor->GetConexoes());
    EXPECT_EQ(valor.InicializaDlg(), IDOK);
    // The script presses OK without typing an amount, and the dialog answers with the maximum it
    // was given: 50000 in, 50000 out.
    EXPECT_EQ(valor.GetValorDesconto().int64, 50000);
    EXPECT_EQ(abertos, (std::vector<uint32_t>{12116, 12122}));
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
