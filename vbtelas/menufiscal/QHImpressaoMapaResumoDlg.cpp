/*
 * Collects a branch, a day and a by-movement option and passes them to the logic object that
 * validates and prints. OnOK copies the control values into the logic with PreparaControle first,
 * because ValidaFiltro and EmiteRelatorio take no arguments and work on that copy. A refused
 * filter leaves the dialog open; a report issued closes it with IDOK.
 */
#include "vbtelas/menufiscal/QHImpressaoMapaResumoDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;
using L = LogicaImpressaoMapaResumo;

CQHImpressaoMapaResumoDlg::CQHImpressaoMapaResumoDlg()
    : CQHRelatorioBaseDlg(L::IDD), m_logica(*this) {}

CQHImpressaoMapaResumoDlg::~CQHImpressaoMapaResumoDlg() = default;

void CQHImpressaoMapaResumoDlg::CriaControles() {
    SetTitle(Wx("Mapa Resumo"));
    new wxStaticText(this, wxID_ANY, "Filial:", Pos(this, 7, 9), Tam(this, 30, 10));
    m_filial = new CQHEditFilial(this, L::IDC_FILIAL);
    m_filial->SetPosition(Pos(this, 40, 7));
    m_filial->SetSize(Tam(this, 50, 12));
    new wxStaticText(this, L::IDC_ROTULO_FILIAL, wxString(), Pos(this, 100, 9), Tam(this, 140, 10));
    new wxStaticText(this, wxID_ANY, "Data:", Pos(this, 7, 27), Tam(this, 30, 10));
    m_data = new CQHEditData(this, L::IDC_DATA);
    m_data->SetPosition(Pos(this, 40, 25));
    m_data->SetSize(Tam(this, 60, 12));
    m_porMovimento = new wxCheckBox(this, L::IDC_POR_MOVIMENTO, "Listar por movimento",
                                    Pos(this, 7, 44), Tam(this, 120, 10));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 136, 60), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 190, 60), Tam(this, 50, 14));
    SetClientSize(Tam(this, 247, 81));
}

bool CQHImpressaoMapaResumoDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    m_filial->SetConexoes(GetConexoes());
    m_filial->SetStatic(L::IDC_ROTULO_FILIAL);
    m_filial->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // The edit accepts branch zero, and starts on it, so leaving the field empty is possible here;
    // ValidaFiltro is what refuses it on OK.
    m_filial->AceitarFilialZero(true);
    m_filial->SetPosicao(0);
    m_data->SetHoje();
    return r;
}

uint32_t CQHImpressaoMapaResumoDlg::GetPonteiroFilial() { return m_filial->GetPosicao(nullptr); }

bool CQHImpressaoMapaResumoDlg::ValidaFiltro() {
    // With no branch the logic's check still runs, but its result is ignored: the focus goes to
    // the branch field and the answer is false in any case.
    if (m_logica.GetControle().PonteiroFilial == 0) {
        m_logica.ValidaFiltro();
        m_filial->SetFocus();
        return false;
    }
    return m_logica.ValidaFiltro();
}

void CQHImpressaoMapaResumoDlg::EmiteRelatorio() { m_logica.EmiteRelatorio(); }

void CQHImpressaoMapaResumoDlg::OnOK() {
    Protegido(this, [&] {
        bool emitir = false;
        {
            // The inner block ends the busy cursor before the report is issued; `emitir` is
            // declared outside it to carry the result over.
            wxBusyCursor espera;
            m_logica.PreparaControle(GetPonteiroFilial(),
                                     static_cast<uint32_t>(m_data->GetDataComoNumero()),
                                     m_porMovimento->GetValue());
            emitir = ValidaFiltro();
        }
        if (!emitir) return;
        EmiteRelatorio();
        EndModal(IDOK);
    });
}
