/*
 * Holds the behaviour shared by instalment dialogs: a grid, three fields and a change button. A
 * derived class makes the grid and hands it to CriaComuns while creating its controls;
 * OnInitDialog then prepares them and selects the first row. Selecting a row fills the fields
 * through m_logica, and the button sends the date and value back to it. After an accepted change
 * the grid is reloaded.
 */
#include "vbtelas/venda/QHParcelaDlgBase.h"

#include <exception>

#include <wx/button.h>
#include <wx/settings.h>

#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHGridRegistros.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

CQHParcelaDlgBase::CQHParcelaDlgBase(uint32_t idDialogo, Ids ids,
                                     CQHControleEmissaoCupomFiscal& motor, wxWindow* pai)
    : CQHDialogEx(idDialogo, pai), m_motor(motor), m_ids(ids), m_logica(motor) {}

CQHParcelaDlgBase::~CQHParcelaDlgBase() = default;

// Placing the fields and creating the change button are left to the derived class.
void CQHParcelaDlgBase::CriaComuns(CQHGridRegistros* grade) {
    m_grade = grade;
    m_nome = new CQHEdit(this, m_ids.nome);
    m_vencimento = new CQHEditData(this, m_ids.vencimento);
    m_valor = new CQHEditValor(this, m_ids.valor, wxTE_RIGHT);
    // Bound on the dialog by id, so the button may be created later, as CQHParcelaCupomDlg does.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnAlterar(); }, m_ids.alterar);
    for (int id : {m_ids.nome, m_ids.vencimento, m_ids.valor, m_ids.alterar})
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
            try {
                e.Enable(m_logica.Habilitado());
            } catch (const std::exception&) {
                // A failure just disables the control: update events keep coming, and a message
                // here would come back with them.
                e.Enable(false);
            }
        }, id);
}

bool CQHParcelaDlgBase::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    try {
        m_grade->SetConexoes(GetConexoes());
        m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_grade->OnInitialUpdate();
        // The name is for display: it cannot be edited or reached by keyboard, yet it keeps the
        // normal window colour.
        m_nome->SetEditable(false);
        m_nome->DisableFocusFromKeyboard();
        m_nome->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        m_valor->SetDecimais(2);
        m_valor->SetInteiros(9);
        m_valor->SetPodeNegativo(false);
        m_valor->SetExcederDecimais(false);
        // Clearing comes before the rows are loaded and selected, so it cannot wipe values filled
        // in by a selection.
        LimparCampos();
        m_grade->AtualizaLinhas();
        m_grade->SelecionaLinha(1, false);
        SelecionaPrimeira();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
    return r;
}

void CQHParcelaDlgBase::LimparCampos() {
    m_nome->SetText("");
    m_vencimento->SetData(0);
    m_valor->SetValor(CY{});
}

void CQHParcelaDlgBase::SelecionaPrimeira() {
    // Rows are numbered from 1 here, and an empty grid selects nothing.
    if (m_grade->GetNumberRows() > 0) m_grade->SelecionaLinha(1, true);
}

void CQHParcelaDlgBase::OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) {
    // Notices from any other grid id are ignored.
    if (static_cast<int>(idGrid) != m_ids.grade) return;
    try {
        const auto campos = m_logica.Seleciona(posicaoRegistro);
        // With no data for the row, the fields keep what they show.
        if (!campos) return;
        m_nome->SetText(campos->nome);
        m_vencimento->SetData(campos->vencimento);
        m_valor->SetValor(campos->valor);
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
}

void CQHParcelaDlgBase::OnClickedBtnAlterar() {
    try {
        CQHLogicaParcela::Foco foco = CQHLogicaParcela::Foco::Manter;
        // Altera returns whether the change was made and sets foco to where the cursor should go;
        // Manter, the starting value, leaves it in place.
        const bool ok = m_logica.Altera(
            m_grade->GetPosicaoRegistroSelecionado(),
            static_cast<uint32_t>(m_vencimento->GetDataComoNumero()), m_valor->GetValor(), foco);
        // A refused change skips the reload, so the typed date and value stay for correction.
        // After success the selection returns to the first row, not the one changed.
        if (ok) {
            m_grade->AtualizaLinhas();
            SelecionaPrimeira();
        }
        switch (foco) {
            case CQHLogicaParcela::Foco::Grade: m_grade->SetFocus(); break;
            case CQHLogicaParcela::Foco::Vencimento: m_vencimento->SetFocus(); break;
            case CQHLogicaParcela::Foco::Valor: m_valor->SetFocus(); break;
            default: break;
        }
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
}
