/*
 * Reads the invoice of the current coupon and shows it in read-only fields and a message grid.
 * Showing a record and pressing "Atualizar" take the same path, OnAtualizar(): clear the page,
 * fetch the coupon from the current document, let m_logica read the invoice, then copy its texts
 * and messages to the controls. m_logica keeps that invoice between calls, so the idle update and
 * OnDANFE() can ask it whether there are DANFE bytes. OnDANFE() writes those bytes to a file and
 * has the desktop open it.
 */
#include "vbnotas/telas/VbNotasTabNFe.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <memory>

#include "framework/CursorEspera.h"
#include "vbnotas/logica/ArquivoDANFE.h"
#include "vbnotas/telas/QHNTFGridMensagemNFe.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnotas/telas/VbNotasFormView.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/ExecucaoModulo.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

// Date and time at which this source was compiled; it goes along with a reported fatal error.
constexpr const char* kCompilacao = __DATE__ " " __TIME__;
constexpr uint32_t kAtalhoAtualizar = 42;
constexpr uint32_t kAtalhoImprimir = 10;
constexpr int kIdAtualizar = 1078;
constexpr int kIdDANFE = 1081;
// The four text fields; they have no case of their own in OnAtualiza() and so fall to its default,
// which disables them.
constexpr int kSomenteLeitura[] = {1097, 1005, 1008, 1011};

// Asked again on every refresh, so a form left open past midnight works with the new date.
uint32_t Hoje() {
    CQHDataEx hoje;
    hoje.SetDataAtual();
    return hoje.GetData();
}

// The current copy of the shown coupon; null without a document.
const CQHDadosCupom* CupomAtual() {
    CVbNotasDoc* documento = CVbNotasDoc::Atual();
    const CVbNotasDoc::Dados* holder = documento ? documento->GetDadosClasse() : nullptr;
    // Points into the document's own data: use it at once, and neither keep nor delete it.
    return holder ? &holder->m_atual : nullptr;
}

}  // namespace

CVbNotasTabNFe::CVbNotasTabNFe(CQHTabCtrl* tab) : CQHZVFCTabDialog(tab, IDD) {
    SetControleComandos(std::make_unique<CQHControleComandos<CVbNotasTabNFe>>(
        this, CVbNotasFormView::kTelaAtalhos));
}

CVbNotasTabNFe::~CVbNotasTabNFe() = default;

void CVbNotasTabNFe::CriaControles() {
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    // Four columns hold two pairs of label and edit per row; columns 1 and 3 are the edits and
    // take the spare width. The order of the campo() calls is the order on screen.
    auto* campos = new wxFlexGridSizer(4, 4, 6);
    campos->AddGrowableCol(1);
    campos->AddGrowableCol(3);
    auto campo = [&](int id, const char* rotulo) {
        campos->Add(new wxStaticText(this, wxID_ANY, TextoParaWx(rotulo)), 0,
                    wxALIGN_CENTER_VERTICAL);
        auto* edit = new CQHEdit(this, id, wxTE_READONLY);
        edit->SetMinSize(wxSize(80, -1));
        campos->Add(edit, 0, wxEXPAND);
        return edit;
    };
    m_numero = campo(1097, "Nr. NF:");
    m_chave = campo(1005, "Chave NF-e:");
    // A key's 44 digits show whole.
    m_chave->SetMinSize(
        wxSize(m_chave->GetSizeFromTextSize(m_chave->GetTextExtent(wxString('0', 44)).x).x, -1));
    m_protocolo = campo(1008, "Protocolo:");
    m_tipoEmissao = campo(1011, "Tipo Emissão:");
    coluna->Add(campos, 0, wxEXPAND | wxALL, 6);
    // The buttons under the fields, above the messages that take the rest:
    // in sight without scrolling the pages in a small frame.
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->AddStretchSpacer();
    struct Botao {
        int id;
        const char* texto;
        void (CVbNotasTabNFe::*acao)();
    };
    for (const Botao& b : {Botao{kIdAtualizar, "Atualizar", &CVbNotasTabNFe::OnAtualizar},
                           Botao{kIdDANFE, "DANFE...", &CVbNotasTabNFe::OnDANFE}}) {
        auto* botao = new wxButton(this, b.id, TextoParaWx(b.texto));
        // The method pointer is copied into the closure because the loop's b is gone by the time
        // the button is pressed.
        botao->Bind(wxEVT_BUTTON, [this, acao = b.acao](wxCommandEvent&) {
            ProtegeHandler([&] { (this->*acao)(); });
        });
        botoes->Add(botao, 0, wxLEFT, 4);
    }
    coluna->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    auto* grupo =
        new wxStaticBoxSizer(new wxStaticBox(this, 1082, TextoParaWx("Mensagens")), wxVERTICAL);
    m_grade = new CQHNTFGridMensagemNFe(this, 1027);
    m_grade->SetMinSize(wxSize(120, 40));
    grupo->Add(m_grade, 1, wxEXPAND);
    coluna->Add(grupo, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(coluna);
    m_grade->OnInitialUpdate();
    for (int id : kSomenteLeitura) Bind(wxEVT_UPDATE_UI, &CVbNotasTabNFe::OnAtualiza, this, id);
    Bind(wxEVT_UPDATE_UI, &CVbNotasTabNFe::OnAtualiza, this, kIdAtualizar);
    Bind(wxEVT_UPDATE_UI, &CVbNotasTabNFe::OnAtualiza, this, kIdDANFE);
}

void CVbNotasTabNFe::OnAtualiza(wxUpdateUIEvent& evento) {
    switch (evento.GetId()) {
        case kIdAtualizar: {
            // Fetched on every update instead of being remembered, so the button follows a change
            // of the coupon's situation without a refresh.
            const CQHDadosCupom* cupom = CupomAtual();
            evento.Enable(cupom && CLogicaTabNFe::PodeAtualizar(*cupom));
            break;
        }
        case kIdDANFE:
            evento.Enable(m_logica.TemDANFE());
            break;
        default:
            evento.Enable(false);
            break;
    }
}

void CVbNotasTabNFe::MostraRegistro(CQHZVFCDados* /*dados*/) { OnAtualizar(); }

void CVbNotasTabNFe::LimpaCampos() {
    if (!GetComandosProntos()) return;
    CQHZVFCTabDialog::LimpaCampos();
    for (CQHEdit* e : {m_numero, m_chave, m_protocolo, m_tipoEmissao}) e->SetText("");
    m_grade->Mensagens().RemoveTodos();
    m_grade->AtualizaGrade();
    // The invoice is dropped together with the texts; otherwise the DANFE button would go on
    // following an invoice that is no longer shown.
    m_logica.Limpa();
}

void CVbNotasTabNFe::InicializaComandos() {
    CQHZVFCTabDialog::InicializaComandos();
    LimpaCampos();
}

long CVbNotasTabNFe::AssociaComandos(CQHControleComandosBase* comandos) {
    auto* mapa = dynamic_cast<CQHControleComandos<CVbNotasTabNFe>*>(comandos);
    if (!mapa) return 0;
    // A negative result is an error and goes back to the caller with no command bound.
    const long r = mapa->CarregaAtalhos();
    if (r < 0) return r;
    mapa->AssociaComando(kAtalhoImprimir, kIdDANFE, &CVbNotasTabNFe::OnDANFE);
    mapa->AssociaComando(kAtalhoAtualizar, kIdAtualizar, &CVbNotasTabNFe::OnAtualizar);
    return 0;
}

void CVbNotasTabNFe::OnAtualizar() {
    CursorEspera espera;
    // Clearing comes first, so nothing of the coupon shown before is left if there is no document
    // or coupon to read.
    LimpaCampos();
    CVbNotasDoc* documento = CVbNotasDoc::Atual();
    const CQHDadosCupom* cupom = CupomAtual();
    if (documento && cupom) {
        // The rules' own connection is used for the reading, and the server's error code is taken
        // from that same connection below.
        CQHAcesso* conexao = documento->GetLogica().GetRegras().GetConexoes();
        const long r = m_logica.Atualiza(conexao, *cupom, Hoje());
        if (r < 0)
            ReportaErroFatal(static_cast<uint32_t>(r), 383422,
                             static_cast<int32_t>(conexao->GetUltimoErro()->GetCodigoServidor()),
                             "VbNotasTabNFe", 165, kCompilacao);
    }
    // Also reached without a document or coupon; the texts then come from the state m_logica was
    // left in by the clearing.
    m_numero->SetText(m_logica.TextoNumero());
    m_chave->SetText(m_logica.TextoChave());
    m_protocolo->SetText(m_logica.TextoProtocolo());
    m_tipoEmissao->SetText(m_logica.TextoTipoEmissao());
    // The assignment replaces the grid's whole message list; the rows on screen follow with
    // AtualizaGrade().
    m_grade->Mensagens() = m_logica.GetNota().GetListaMensagemNFe();
    m_grade->AtualizaGrade();
}

void CVbNotasTabNFe::OnDANFE() {
    CursorEspera espera;
    // Asked here too, because the shortcut calls this method without going through the button and
    // its enabled state.
    if (!m_logica.TemDANFE()) return;
    int erro = 0;
    const std::string caminho = CArquivoDANFE::DoProcesso().Grava(m_logica.BytesDANFE(), &erro);
    // An empty path means the file could not be written: the user gets message 403 and nothing is
    // opened.
    if (caminho.empty()) {
        MostraMensagem(this, 403, MB_OK | MB_ICONWARNING);
        return;
    }
    AbreArquivoDANFE(caminho);
}

int CVbNotasTabNFe::AbreArquivoDANFE(const std::string& caminho) {
    // The desktop's opener through an argument vector; it shows its own
    // error box when it cannot start.
    return ExecutaModuloShell(caminho);
}
