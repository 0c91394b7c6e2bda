/*
 * Shows the stored layouts in a list, the fields of the selected one in a grid, and buttons to
 * move fields, store the layout or open the export dialog. Carrega fills the list through
 * LogicaEnvio and selects the first entry, and Seleciona loads that layout's fields into the grid.
 * Moves change only the grid until Gravar hands its fields back to the logic. List rows and
 * layouts share the same index, so their order must stay equal.
 */
#include "simuladores/envio/PainelEnvio.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include <algorithm>
#include <exception>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/menufiscal/QHGerarExportacaoCuponsDlg.h"
#include "vbtelas/menufiscal/QHGerarExportacaoPerifericosDlg.h"
#include "vbtelas/menufiscal/QHGridCamposExportacaoCupom.h"
#include "vbtelas/menufiscal/QHGridCamposExportacaoProduto.h"

// The event handlers run through here so that a std::exception becomes a warning instead of
// escaping into the wx event loop. Other exception types pass through.
template <class F>
void PainelEnvio::Protegido(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO,
                            std::string("Operação não concluída: ") + e.what());
    }
}

// The frame owns the panel as its child window. The logic is held by reference, so it must outlive
// the panel.
PainelEnvio* PainelEnvio::PoeNaMoldura(wxWindow* moldura, LogicaEnvio& logica, bool podeManter) {
    auto* painel = new PainelEnvio(moldura, logica, podeManter);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(painel, 1, wxEXPAND);
    moldura->SetSizer(sizer);
    // Read first: the list takes the width of its widest layout name.
    painel->Carrega();
    moldura->Fit();
    return painel;
}

PainelEnvio::PainelEnvio(wxWindow* pai, LogicaEnvio& logica, bool podeManter)
    : wxPanel(pai, wxID_ANY), m_logica(logica), m_podeManter(podeManter) {
    m_lista = new wxListBox(this, kIdLista, wxDefaultPosition, wxSize(kLarguraLista, 300));
    if (logica.GetTipo() == LogicaEnvio::Tipo::Cupons)
        m_grade = new CQHGridCamposExportacaoCupom(this, kIdGrade);
    else
        m_grade = new CQHGridCamposExportacaoProduto(this, kIdGrade);
    m_grade->SetMinSize(wxSize(360, 300));
    m_grade->SetTrataDados(&m_trata);
    m_grade->SetConexoes(logica.GetConexoes());
    m_grade->Inicializa(logica.GetEmpresa(), logica.GetUsuario(), logica.GetNumeroSessao());
    m_grade->OnInitialUpdate();

    auto* botoes = new wxBoxSizer(wxVERTICAL);
    const struct {
        int id;
        const char* rotulo;
    } kBotoes[] = {{kIdSubir, "&Subir"},   {kIdDescer, "&Descer"}, {kIdPrimeiro, "&Primeiro"},
                   {kIdUltimo, "Úl&timo"}, {kIdGravar, "&Gravar"}, {kIdGerar, "Ge&rar"}};
    for (const auto& b : kBotoes) {
        // Placed just ahead of the store button, so the check box sits between the move buttons
        // and the two final actions.
        if (b.id == kIdGravar) {
            m_tamanho = new wxCheckBox(this, kIdTamanho, TextoParaWx("&Mostrar Tamanho"));
            m_tamanho->SetValue(true);
            botoes->Add(m_tamanho, 0, wxALL, 4);
        }
        botoes->Add(new wxButton(this, b.id, TextoParaWx(b.rotulo)), 0, wxEXPAND | wxALL, 4);
    }
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    linha->Add(m_lista, 0, wxEXPAND | wxALL, 6);
    linha->Add(m_grade, 1, wxEXPAND | wxALL, 6);
    linha->Add(botoes, 0, wxALL, 6);
    SetSizerAndFit(linha);

    m_lista->Bind(wxEVT_LISTBOX,
                  [this](wxCommandEvent& e) { Protegido([&] { Seleciona(e.GetSelection()); }); });
    const std::pair<int, int> kMovimentos[] = {{kIdSubir, LogicaCamposExportacao::Subir},
                                               {kIdDescer, LogicaCamposExportacao::Descer},
                                               {kIdPrimeiro, LogicaCamposExportacao::Primeiro},
                                               {kIdUltimo, LogicaCamposExportacao::Ultimo}};
    // The init-capture copies the operation into each handler, which runs long after this loop and
    // its table are gone.
    for (const auto& [id, operacao] : kMovimentos)
        Bind(
            wxEVT_BUTTON, [this, op = operacao](wxCommandEvent&) { Protegido([&] { Move(op); }); },
            id);
    Bind(
        wxEVT_CHECKBOX,
        [this](wxCommandEvent& e) { Protegido([&] { MostraTamanho(e.IsChecked()); }); },
        kIdTamanho);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido([&] { Gravar(); }); }, kIdGravar);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido([&] { Gerar(); }); }, kIdGerar);
    // Greys the button out without the right or without a selection. Gravar tests both again
    // because it can also be called directly.
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) {
            e.Enable(m_podeManter && m_lista->GetSelection() != wxNOT_FOUND);
        },
        kIdGravar);
    // Exporting needs only a selection, so a user who may not change layouts can still generate.
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) { e.Enable(m_lista->GetSelection() != wxNOT_FOUND); }, kIdGerar);
}

void PainelEnvio::Carrega() {
    m_lista->Clear();
    // The grid is emptied before the read, so a failed or empty load does not leave the previous
    // layout's fields on screen.
    m_grade->RemoveTodosCampos();
    m_grade->OnCarregarArray();
    // The result can be ignored: on failure the logic has already warned and emptied its list, so
    // the loop below adds nothing.
    m_logica.Carrega();
    T_Lista<CQHDadosExportacao>& layouts = m_logica.Layouts();
    // Starts from the default width and grows to the widest text plus kFolgaLinha. The list is
    // only ever widened here, so a later load with shorter names keeps the larger width.
    int largura = kLarguraLista;
    for (int i = 0; i < layouts.GetQuantidade(); ++i) {
        const CQHDadosExportacao& l = layouts.GetRef(i);
        const wxString texto = TextoParaWx(l.GetCodigo() + " - " + l.GetNome());
        m_lista->Append(texto);
        largura = std::max(largura, m_lista->GetTextExtent(texto).x + kFolgaLinha);
    }
    // A code and name wider than the list were cut at its edge.
    if (largura > m_lista->GetMinSize().x) {
        m_lista->SetMinSize(wxSize(largura, m_lista->GetMinSize().y));
        Layout();
    }
    if (layouts.GetQuantidade() > 0) {
        m_lista->SetSelection(0);
        // SetSelection sends no event in wx, so the fields must be loaded explicitly.
        Seleciona(0);
    }
}

void PainelEnvio::Seleciona(int indice) {
    T_Lista<CQHDadosExportacao>& layouts = m_logica.Layouts();
    // Also covers wxNOT_FOUND (-1) from a cleared selection; the grid then stays as it was.
    if (indice < 0 || indice >= layouts.GetQuantidade()) return;
    // A field no section takes leaves the sections empty and throws.
    T_Lista<CQHDadosExportacaoCampo> campos;
    const CQHDadosExportacao& l = layouts.GetRef(indice);
    for (int i = 0; i < l.GetQuantidadeCampo(); ++i) campos.Adiciona(l.GetRefCampo(i));
    try {
        m_grade->SetDados(campos);
    } catch (...) {
        // Brings the rows in line with the emptied sections before the error goes on to the
        // caller. Otherwise the grid would still show the previous layout's fields under the new
        // selection.
        m_grade->OnCarregarArray();
        throw;
    }
    m_grade->OnCarregarArray();
}

void PainelEnvio::Move(int operacao) {
    m_grade->MoverLinhaSelecionada(static_cast<LogicaCamposExportacao::EOperacaoLinha>(operacao));
}

void PainelEnvio::MostraTamanho(bool mostrar) {
    // SetValue sends no event, so this does not call itself; it keeps the box in step when the
    // method is called from code.
    m_tamanho->SetValue(mostrar);
    m_grade->SetMostrarColunaTamanho(mostrar);
}

bool PainelEnvio::Gravar() {
    const int indice = m_lista->GetSelection();
    if (indice == wxNOT_FOUND) return false;
    if (!m_podeManter) {
        MostraMensagem(158, MB_ICONWARNING);
        return false;
    }
    T_Lista<CQHDadosExportacaoCampo> campos;
    // The grid returns fields grouped by section, not in the stored order: a coupon layout stored
    // as 40, 2, 1, 61 is shown as 2, 1, 40, 61, and storing it without a move writes that second
    // order.
    m_grade->GetDados(campos);
    return m_logica.Grava(indice, campos);
}

int PainelEnvio::Gerar() {
    const int indice = m_lista->GetSelection();
    // Gives the same result as a cancelled dialog, so callers need no separate case for an empty
    // selection.
    if (indice == wxNOT_FOUND) return IDCANCEL;
    ContextoTela contexto;
    contexto.pai = this;
    contexto.empresa = m_logica.GetEmpresa();
    contexto.usuario = m_logica.GetUsuario();
    contexto.sessao = m_logica.GetNumeroSessao();
    contexto.conexoes = m_logica.GetConexoes();
    // The dialog is given only the stored record's pointer, so moves not yet stored with Gravar
    // are not handed to it.
    const unsigned long ponteiro = m_logica.Layouts().GetRef(indice).GetPonteiroExportacao();
    if (m_logica.GetTipo() == LogicaEnvio::Tipo::Cupons)
        return CQHGerarExportacaoCuponsDlg::Executa(contexto, ponteiro);
    return CQHGerarExportacaoPerifericosDlg::Executa(contexto, ponteiro);
}
