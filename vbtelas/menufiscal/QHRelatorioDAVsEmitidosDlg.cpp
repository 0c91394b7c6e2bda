/*
 * Runs a modal window that takes a period and one of two outputs and passes them to
 * LogicaRelatoriosGerenciais. Executa builds the dialog on the stack and gives it the opener's
 * printer access. OnInitDialog sets the starting values, and each OK reads the controls afresh and
 * works through that access.
 */
#include "vbtelas/menufiscal/QHRelatorioDAVsEmitidosDlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaRelatoriosGerenciais.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;
using L = LogicaRelatoriosGerenciais;

CQHRelatorioDAVsEmitidosDlg::CQHRelatorioDAVsEmitidosDlg(wxWindow* pai)
    : CQHDialogEx(L::IDD_DAVS, pai) {}

CQHRelatorioDAVsEmitidosDlg::~CQHRelatorioDAVsEmitidosDlg() { Finaliza(); }

void CQHRelatorioDAVsEmitidosDlg::CriaControles() {
    SetTitle(Wx("Relatórios - DAVs Emitidos"));
    new wxStaticBox(this, wxID_ANY, Wx("Período"), Pos(this, 7, 7), Tam(this, 200, 30));
    new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 14, 20), Tam(this, 28, 10));
    m_dataInicial = new CQHEditData(this, L::IDC_DAVS_DATA_INICIAL);
    m_dataInicial->SetPosition(Pos(this, 44, 18));
    m_dataInicial->SetSize(Tam(this, 55, 12));
    new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 106, 20), Tam(this, 24, 10));
    m_dataFinal = new CQHEditData(this, L::IDC_DAVS_DATA_FINAL);
    m_dataFinal->SetPosition(Pos(this, 132, 18));
    m_dataFinal->SetSize(Tam(this, 55, 12));
    // wxRB_GROUP starts a group that the next radio button joins, so choosing one clears the
    // other.
    m_gerencial = new wxRadioButton(this, L::IDC_DAVS_GERENCIAL, Wx("Relatório Gerencial"),
                                    Pos(this, 14, 44), Tam(this, 90, 10), wxRB_GROUP);
    m_arquivo = new wxRadioButton(this, L::IDC_DAVS_ARQUIVO, Wx("Arquivo Eletrônico"),
                                  Pos(this, 110, 44), Tam(this, 90, 10));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 103, 60), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 157, 60), Tam(this, 50, 14));
    // The buttons end at 157 + 50 across and 60 + 14 down; a margin of 7 gives 214 by 81.
    SetClientSize(Tam(this, 214, 81));
}

bool CQHRelatorioDAVsEmitidosDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    // Both ends start at today, so an untouched OK covers a single day.
    m_dataInicial->SetHoje();
    m_dataFinal->SetHoje();
    m_gerencial->SetValue(true);
    m_arquivo->SetValue(false);
    return r;
}

void CQHRelatorioDAVsEmitidosDlg::OnOK() {
    Protegido(this, [&] {
        // Without a printer access OK does nothing and the window stays open.
        if (!m_acesso) return;
        wxBusyCursor espera;
        // The logic object lasts for this one call; a true last argument asks for the management
        // report, a false one for the file.
        L(*this, m_acesso)
            .OnOKDAVs(static_cast<uint32_t>(m_dataInicial->GetDataComoNumero()),
                      static_cast<uint32_t>(m_dataFinal->GetDataComoNumero()),
                      m_gerencial->GetValue());
    });
}

int CQHRelatorioDAVsEmitidosDlg::Executa(const ContextoTela& contexto) {
    CQHRelatorioDAVsEmitidosDlg dlg(contexto.pai);
    // This must come before the run, because OnOK returns at once while m_acesso is null.
    dlg.SetAcessoECF(contexto.acessoECF);
    return menu_fiscal::Executa(dlg, contexto, {}, [&] { return contexto.acessoECF != nullptr; });
}
