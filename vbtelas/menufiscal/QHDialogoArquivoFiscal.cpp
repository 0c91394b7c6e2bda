/*
 * Builds, fills and reads the branch and period entries that derived dialogs share. A derived
 * CriaControles calls CriaFilialPeriodo, can place its own controls from the returned y down, and
 * ends with CriaBotoes, which fits the window height. OnInitDialog connects the branch edit to the
 * session and sets both dates to today. At OK the derived class passes the record from Escolha to
 * its check and the outcome to Aceita.
 */
#include "vbtelas/menufiscal/QHDialogoArquivoFiscal.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
// Client width in dialog units; the period box, the combos and the buttons take their sizes or
// positions from it.
constexpr int kLargura = 274;

uint32_t Data(CQHEditData* edit) {
    return edit->DataOK() ? static_cast<uint32_t>(edit->GetDataComoNumero()) : 0;
}
}  // namespace

CQHDialogoArquivoFiscal::CQHDialogoArquivoFiscal(uint32_t idDialogo, const Ids& ids,
                                                 bool preseleciona, wxWindow* pai)
    : CQHDialogEx(idDialogo, pai), m_ids(ids), m_preseleciona(preseleciona) {}

CQHDialogoArquivoFiscal::~CQHDialogoArquivoFiscal() = default;

int CQHDialogoArquivoFiscal::CriaFilialPeriodo(const std::string& titulo) {
    SetTitle(Wx(titulo));
    new wxStaticText(this, wxID_ANY, "Filial:", Pos(this, 7, 9), Tam(this, 30, 10));
    m_filial = new CQHEditFilial(this, m_ids.filial);
    m_filial->SetPosition(Pos(this, 40, 7));
    m_filial->SetSize(Tam(this, 40, 12));
    new wxStaticText(this, m_ids.rotuloFilial, wxString(), Pos(this, 98, 9), Tam(this, 160, 10));
    new wxStaticBox(this, wxID_ANY, Wx("Período"), Pos(this, 7, 24), Tam(this, kLargura - 14, 30));
    m_dataInicial = new CQHEditData(this, m_ids.dataInicial);
    m_dataInicial->SetPosition(Pos(this, 14, 36));
    m_dataInicial->SetSize(Tam(this, 60, 12));
    new wxStaticText(this, wxID_ANY, "a", Pos(this, 80, 38), Tam(this, 8, 10));
    m_dataFinal = new CQHEditData(this, m_ids.dataFinal);
    m_dataFinal->SetPosition(Pos(this, 92, 36));
    m_dataFinal->SetSize(Tam(this, 60, 12));
    // The period box ends at 24 + 30 = 54, which leaves a gap of 4 units before the next row.
    return 58;
}

wxChoice* CQHDialogoArquivoFiscal::CriaCombo(int id, const std::string& rotulo,
                                             const std::vector<std::string>& textos, int x, int y) {
    new wxStaticText(this, wxID_ANY, Wx(rotulo), Pos(this, x, y + 2), Tam(this, 50, 10));
    wxArrayString itens;
    for (const std::string& t : textos) itens.Add(Wx(t));
    // x cancels out of the right edge, so every combo ends at 260: with x = 7 it starts at 59 and
    // is 201 wide.
    return new wxChoice(this, id, Pos(this, x + 52, y), Tam(this, kLargura - x - 66, 12), itens);
}

void CQHDialogoArquivoFiscal::CriaBotoes(int y) {
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, kLargura - 111, y), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, kLargura - 57, y), Tam(this, 50, 14));
    // The buttons are 14 high, so 7 units stay free below them: y = 58 gives a height of 79.
    SetClientSize(Tam(this, kLargura, y + 21));
}

int CQHDialogoArquivoFiscal::Selecao(wxChoice* combo) {
    return combo->GetSelection() == wxNOT_FOUND ? -1 : combo->GetSelection();
}

bool CQHDialogoArquivoFiscal::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    if (GetAlterouTitulo()) AtualizarTitulo();
    // The branch and date edits are used from here on, so CriaFilialPeriodo must have created them
    // by now.
    m_filial->SetConexoes(GetConexoes());
    m_filial->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_filial->SetStatic(m_ids.rotuloFilial);
    m_filial->AceitarFilialZero(false);
    if (m_preseleciona) m_filial->SetPosicao(0);
    m_dataInicial->SetHoje();
    m_dataFinal->SetHoje();
    return r;
}

LogicaVendasPeriodo::Escolha CQHDialogoArquivoFiscal::Escolha() {
    LogicaVendasPeriodo::Escolha e;
    e.filial = m_filial->GetPosicao(nullptr);
    e.dataInicial = Data(m_dataInicial);
    e.dataFinal = Data(m_dataFinal);
    return e;
}

bool CQHDialogoArquivoFiscal::Aceita(const LogicaVendasPeriodo::Recusa& recusa) {
    if (recusa.Aceito()) return true;
    MostraMensagem(this, recusa.mensagem, MB_ICONWARNING);
    // A control id with no window in this dialog leaves the focus where it is; the refusal still
    // returns false.
    if (wxWindow* foco = FindWindow(recusa.controle)) foco->SetFocus();
    return false;
}
