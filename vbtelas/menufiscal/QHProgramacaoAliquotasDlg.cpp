/*
 * Shows the tax rates of the base and of the printer in two grids and starts the programming of
 * the printer. OnInicializa brings up the printer access and builds the logic on it; OnInitDialog
 * then ties the grids to the logic's two lists, opens it and registers the reload callback. The
 * button calls Programar, and the grids follow through that callback.
 */
#include "vbtelas/menufiscal/QHProgramacaoAliquotasDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "vbtelas/impressora/QHGridAliquotaEmissorECF.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaProgramacaoAliquotas;

void Atualiza(CQHGridConsulta* grade) {
    grade->Freeze();
    grade->AtualizaLinhas();
    grade->Thaw();
    grade->Refresh();
}
}  // namespace

CQHProgramacaoAliquotasDlg::CQHProgramacaoAliquotasDlg(wxWindow* pai, CQHAcessoECF* emprestado)
    : CQHDialogEx(L::IDD, pai), m_acesso(emprestado) {}

CQHProgramacaoAliquotasDlg::~CQHProgramacaoAliquotasDlg() = default;

// A negative code from the base or from the printer access stops the start before the logic
// exists, hence the null tests on m_logica elsewhere. Any other code comes out as 0.
long CQHProgramacaoAliquotasDlg::OnInicializa() {
    long r = CQHDialogEx::OnInicializa();
    if (r >= 0) r = m_acesso.Inicializa(*this);
    if (r < 0) return r;
    m_logica = std::make_unique<L>(*m_acesso.Get());
    return 0;
}

long CQHProgramacaoAliquotasDlg::OnFinaliza() {
    // Undone in the reverse order of OnInicializa: the access first, then the base dialog.
    m_acesso.Finaliza();
    return CQHDialogEx::OnFinaliza();
}

void CQHProgramacaoAliquotasDlg::CriaControles() {
    SetTitle(Wx("Programação de Alíquotas"));
    new wxStaticBox(this, wxID_ANY, Wx("Base de Dados Cadastrada"), Pos(this, 7, 7),
                    Tam(this, 252, 112));
    m_gradeBase = new CQHGridAliquotaEmissorECF(this, L::IDC_GRADE_BASE);
    m_gradeBase->SetPosition(Pos(this, 14, 19));
    m_gradeBase->SetSize(Tam(this, 238, 92));
    new wxStaticBox(this, wxID_ANY, Wx("Memória ECF"), Pos(this, 7, 124), Tam(this, 252, 112));
    m_gradeECF = new CQHGridAliquotaEmissorECF(this, L::IDC_GRADE_ECF);
    m_gradeECF->SetPosition(Pos(this, 14, 137));
    m_gradeECF->SetSize(Tam(this, 238, 92));
    new wxButton(this, L::IDC_PROGRAMAR, Wx("&Programar Alíquotas"), Pos(this, 124, 240),
                 Tam(this, 82, 14));
    new wxButton(this, IDCANCEL, "Fechar", Pos(this, 209, 240), Tam(this, 50, 14));
    // Two grids of five rates each: the till's 600-pixel screen holds it.
    SetClientSize(Tam(this, 266, 261));
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) { Protegido(this, [&] { OnClickedBtnProgramar(); }); },
        L::IDC_PROGRAMAR);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) { e.Enable(m_logica && m_logica->AcessoAberto()); },
        L::IDC_PROGRAMAR);
}

bool CQHProgramacaoAliquotasDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    for (CQHGridAliquotaEmissorECF* grade : {m_gradeBase, m_gradeECF}) {
        grade->SetConexoes(GetConexoes());
        grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    }
    if (m_logica) {
        // The lists are handed over by address before Abre runs; the AtualizaGrades at the end
        // takes up the rows.
        m_gradeBase->SetLista(&m_logica->Base());
        m_gradeECF->SetLista(&m_logica->ECF());
    }
    m_gradeBase->OnInitialUpdate();
    m_gradeECF->OnInitialUpdate();
    if (m_logica) {
        wxBusyCursor espera;
        m_logica->Abre();
        // Registered after Abre, so opening does not trigger it: the first fill is the explicit
        // call below, later ones come from the logic.
        m_logica->SetAoRecarregar([this] { AtualizaGrades(); });
    }
    AtualizaGrades();
    return r;
}

void CQHProgramacaoAliquotasDlg::AtualizaGrades() {
    Atualiza(m_gradeBase);
    Atualiza(m_gradeECF);
}

void CQHProgramacaoAliquotasDlg::OnClickedBtnProgramar() {
    // Repeats the enabling test, since the button's state is refreshed only by update events and
    // may lag behind a click.
    if (!m_logica || !m_logica->AcessoAberto()) return;
    wxBusyCursor espera;
    m_logica->Programar();
}

int CQHProgramacaoAliquotasDlg::Executa(const ContextoTela& contexto) {
    CQHProgramacaoAliquotasDlg dlg(contexto.pai, contexto.acessoECF);
    return menu_fiscal::Executa(dlg, contexto);
}
