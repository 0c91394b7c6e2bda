/*
 * Builds and reads the filter that the printer reading dialogs share, a range of dates or of
 * counters. A derived dialog calls CriaFiltro from its own CriaControles, and this must happen
 * before OnInitDialog, which uses the controls without testing them. On OK the derived dialog
 * calls LeFiltro and gives the result to the logic object kept here.
 */
#include "vbtelas/menufiscal/QHLeituraECFDlg.h"

#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

// The filter is copied, but its texts are plain pointers, so the strings must live as long as they
// are used; literals do.
CQHLeituraECFDlg::CQHLeituraECFDlg(uint32_t idDialogo, wxWindow* pai, const Filtro& filtro,
                                   bool assinar)
    : CQHDialogEx(idDialogo, pai), m_filtro(filtro), m_logica(*this, assinar) {}

CQHLeituraECFDlg::~CQHLeituraECFDlg() = default;

long CQHLeituraECFDlg::OnInicializa() {
    const long r = CQHDialogEx::OnInicializa();
    // A negative status from the base stops the start before the logic is initialised.
    if (r < 0) return r;
    return m_logica.OnInicializa();
}

// Each group moves y down by its box height plus a gap of 5. With y = 52 the radios' box is at 52,
// the dates at 97, the counters at 132, and 167 is returned for the buttons.
int CQHLeituraECFDlg::CriaFiltro(int y) {
    const Filtro& f = m_filtro;
    new wxStaticBox(this, wxID_ANY, Wx(f.grupoFiltro), Pos(this, 7, y), Tam(this, 200, 40));
    // wxRB_GROUP starts a new group here, so these two radios exclude each other and not any
    // created earlier.
    m_porData = new wxRadioButton(this, f.idPorData, Wx(f.textoPorData), Pos(this, 14, y + 11),
                                  Tam(this, 180, 10), wxRB_GROUP);
    m_porContador = new wxRadioButton(this, f.idPorContador, Wx(f.textoPorContador),
                                      Pos(this, 14, y + 24), Tam(this, 180, 10));
    y += 45;
    new wxStaticBox(this, wxID_ANY, Wx(f.grupoData), Pos(this, 7, y), Tam(this, 200, 30));
    m_dataInicial = new CQHEditData(this, f.idDataInicial);
    m_dataInicial->SetPosition(Pos(this, 14, y + 11));
    m_dataInicial->SetSize(Tam(this, 60, 12));
    new wxStaticText(this, wxID_ANY, "a", Pos(this, 80, y + 13), Tam(this, 8, 10));
    m_dataFinal = new CQHEditData(this, f.idDataFinal);
    m_dataFinal->SetPosition(Pos(this, 92, y + 11));
    m_dataFinal->SetSize(Tam(this, 60, 12));
    y += 35;
    new wxStaticBox(this, wxID_ANY, Wx(f.grupoContador), Pos(this, 7, y), Tam(this, 200, 30));
    m_contadorInicial = new CQHEditValor(this, f.idContadorInicial);
    m_contadorInicial->SetPosition(Pos(this, 14, y + 11));
    m_contadorInicial->SetSize(Tam(this, 60, 12));
    new wxStaticText(this, wxID_ANY, "a", Pos(this, 80, y + 13), Tam(this, 8, 10));
    m_contadorFinal = new CQHEditValor(this, f.idContadorFinal);
    m_contadorFinal->SetPosition(Pos(this, 92, y + 11));
    m_contadorFinal->SetSize(Tam(this, 60, 12));
    // Only the checked pair is typed into; the other keeps its values.
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_porData->GetValue()); },
        f.idDataInicial);
    // The radio is read at each UI update, so the edits follow it without a click handler.
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_porData->GetValue()); },
        f.idDataFinal);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_porContador->GetValue()); },
        f.idContadorInicial);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_porContador->GetValue()); },
        f.idContadorFinal);
    return y + 35;
}

bool CQHLeituraECFDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    m_porData->SetValue(true);
    // Both ends start today, so the untouched filter is a single day.
    m_dataInicial->SetHoje();
    m_dataFinal->SetHoje();
    for (CQHEditValor* e : {m_contadorInicial, m_contadorFinal}) {
        // Counters are entered as whole numbers without sign or grouping. LeFiltro casts them to
        // uint32_t, where a negative value would turn into a huge one.
        e->SetDecimais(0);
        e->SetAgrupaMilhar(false);
        e->SetPodeNegativo(false);
        e->SetExcederDecimais(false);
        e->SetInteiros(m_filtro.digitosContador);
        e->SetValor(CURRENCY{});
    }
    return r;
}

std::optional<FiltroLeituraECF> CQHLeituraECFDlg::LeFiltro() {
    // Both ranges are passed, including the disabled one; the two radio flags tell the logic which
    // applies.
    return LogicaLeiturasECF::Filtro(m_porData->GetValue(), m_porContador->GetValue(),
                                     m_filtro.contadorPorCOO,
                                     static_cast<uint32_t>(m_dataInicial->GetDataComoNumero()),
                                     static_cast<uint32_t>(m_dataFinal->GetDataComoNumero()),
                                     static_cast<uint32_t>(m_contadorInicial->GetValorComoNumero()),
                                     static_cast<uint32_t>(m_contadorFinal->GetValorComoNumero()));
}
