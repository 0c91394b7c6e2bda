/*
 * Asks for a branch, a printer and an issue period and exports the coupons they select. The branch
 * drives the printer edit: leaving the branch edit clears the printer and hands it the current
 * branch. OnOK gathers the edits into one parameter record, checks its dates and lets m_logica
 * generate the file, whose name goes to MostraArquivoGerado. The export layout is set through
 * SetPonteiroExportacao before the dialog runs, as Executa does.
 */
#include "vbtelas/menufiscal/QHGerarExportacaoCuponsDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditECF.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/menufiscal/ControlesMenuFiscal.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaGerarExportacao;

using menu_fiscal::Coloca;

uint32_t Data(CQHEditData* edit) {
    return edit->DataOK() ? static_cast<uint32_t>(edit->GetDataComoNumero()) : 0;
}
}  // namespace

CQHGerarExportacaoCuponsDlg::CQHGerarExportacaoCuponsDlg(wxWindow* pai)
    : CQHDialogEx(L::IDD_CUPONS, pai) {}

CQHGerarExportacaoCuponsDlg::~CQHGerarExportacaoCuponsDlg() = default;

void CQHGerarExportacaoCuponsDlg::CriaControles() {
    SetTitle(Wx("Gerar Exportação de Cupons"));
    new wxStaticText(this, wxID_ANY, "Filial:", Pos(this, 7, 9), Tam(this, 30, 10));
    // Ends at 40 + 40 = 80, so the name label starts at 92; the printer row below uses the same
    // columns.
    m_filial = Coloca(new CQHEditFilial(this, L::IDC_FILIAL_CUPOM), this, 40, 7, 40, 12);
    // A name starts 12 units after its look-up edit: the edit's button
    // stands out of it by up to 17 pixels.
    new wxStaticText(this, L::IDC_ROTULO_FILIAL_CUPOM, wxString(), Pos(this, 92, 9),
                     Tam(this, 164, 10));
    new wxStaticText(this, wxID_ANY, "ECF:", Pos(this, 7, 25), Tam(this, 30, 10));
    m_ecf = Coloca(new CQHEditECF(this, L::IDC_ECF), this, 40, 23, 40, 12);
    new wxStaticText(this, L::IDC_ROTULO_ECF, wxString(), Pos(this, 92, 25), Tam(this, 164, 10));
    new wxStaticBox(this, wxID_ANY, Wx("Data de Emissão"), Pos(this, 7, 40), Tam(this, 250, 30));
    m_dataInicial = Coloca(new CQHEditData(this, L::IDC_DATA_INICIAL), this, 14, 52, 60, 12);
    new wxStaticText(this, wxID_ANY, "a", Pos(this, 80, 54), Tam(this, 8, 10));
    m_dataFinal = Coloca(new CQHEditData(this, L::IDC_DATA_FINAL), this, 92, 52, 60, 12);
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 153, 78), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 207, 78), Tam(this, 50, 14));
    // The buttons end at 207 + 50 = 257, in line with the period box (7 + 250), which leaves a
    // right margin of 7 units.
    SetClientSize(Tam(this, 264, 98));
    m_filial->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Skip lets the event go on to the edit's own focus handling, which would be cut off if
        // the event were consumed here.
        e.Skip();
        Protegido(this, [&] { OnKillFocusEdtFilial(); });
    });
}

bool CQHGerarExportacaoCuponsDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    m_filial->SetConexoes(GetConexoes());
    m_filial->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_filial->SetStatic(L::IDC_ROTULO_FILIAL_CUPOM);
    // Branch 0 is an accepted entry here, unlike in CQHDialogoArquivoFiscal; OnKillFocusEdtFilial
    // then disables the printer edit.
    m_filial->AceitarFilialZero(true);
    m_filial->SetPosicao(0);
    m_ecf->SetConexoes(GetConexoes());
    m_ecf->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_ecf->SetStatic(L::IDC_ROTULO_ECF);
    m_ecf->SetPosicao(0);
    m_dataInicial->SetHoje();
    m_dataFinal->SetHoje();
    return r;
}

void CQHGerarExportacaoCuponsDlg::OnKillFocusEdtFilial() {
    // Always cleared, even when the branch did not change.
    const uint32_t filial = m_filial->GetPosicao(nullptr);
    // A printer chosen under one branch must not stay when another is entered, so the old one goes
    // before the new branch is set.
    m_ecf->SetPosicao(0);
    m_ecf->SetPonteiroFilial(filial);
    // A printer can be chosen only within a branch, so branch 0 disables the edit.
    m_ecf->Enable(filial != 0);
}

LogicaGerarExportacao::Parametros CQHGerarExportacaoCuponsDlg::Parametros() {
    return L::ParametrosCupom(m_filial->GetPosicao(nullptr), m_ecf->GetPosicao(nullptr),
                              Data(m_dataInicial), Data(m_dataFinal));
}

void CQHGerarExportacaoCuponsDlg::OnOK() {
    Protegido(this, [&] {
        // Read once, so the dates that are checked are the ones the file is generated from.
        const L::Parametros parametros = Parametros();
        const L::Recusa recusa = L::ValidaDatas(parametros.Parametro[2], parametros.Parametro[3]);
        if (!menu_fiscal::Aceita(this, recusa.mensagem, recusa.controle)) return;
        std::string nome;
        bool ok = false;
        {
            wxBusyCursor espera;
            ok = m_logica.Gera(*this, parametros, nome);
        }
        // A failed generation keeps the dialog open with its entries.
        if (!ok) return;
        LogicaLeiturasECF::MostraArquivoGerado(nome);
        if (IsModal()) EndModal(IDOK);
    });
}

int CQHGerarExportacaoCuponsDlg::Executa(const ContextoTela& contexto, unsigned long exportacao) {
    CQHGerarExportacaoCuponsDlg dlg(contexto.pai);
    dlg.SetPonteiroExportacao(exportacao);
    return menu_fiscal::Executa(dlg, contexto);
}
