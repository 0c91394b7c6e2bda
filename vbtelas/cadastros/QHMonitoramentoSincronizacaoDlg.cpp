/*
 * Shows a tree of tills and, for the one selected, its identification, last synchronisation and a
 * grid of versions. A new selection goes from OnSelChanged to m_logica.Seleciona, which updates
 * the fields of the logic, and Mostra then copies them to the labels. The grid holds a pointer to
 * m_logica.versoes rather than a copy, so it only has to be told to refresh its rows.
 */
#include "vbtelas/cadastros/QHMonitoramentoSincronizacaoDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "plataforma/TiposWin.h"
#include "vbtelas/cadastros/QHTreeCaixas.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;
using L = LogicaMonitoramentoSincronizacao;

CQHMonitoramentoSincronizacaoDlg::CQHMonitoramentoSincronizacaoDlg(wxWindow* pai)
    : CQHDialogEx(L::IDD, pai) {}

CQHMonitoramentoSincronizacaoDlg::~CQHMonitoramentoSincronizacaoDlg() = default;

void CQHMonitoramentoSincronizacaoDlg::CriaControles() {
    SetTitle(Wx("Monitoramento de Sincronização dos Caixas"));
    auto* raiz = new wxBoxSizer(wxHORIZONTAL);
    m_arvore = new CQHTreeCaixas(this, L::IDC_ARVORE, wxDefaultPosition, wxSize(220, 400));
    raiz->Add(m_arvore, 0, wxEXPAND | wxALL, 4);
    auto* direita = new wxBoxSizer(wxVERTICAL);
    auto* campos = new wxFlexGridSizer(2, wxSize(8, 4));
    // Each pair makes a fixed caption and an empty label carrying the id. Mostra finds the labels
    // by these ids, so an id changed here must change there too.
    const std::pair<int, const char*> textos[] = {
        {L::IDC_FILIAL, "Filial - Código:"},
        {L::IDC_MUNICIPIO, "Município:"},
        {L::IDC_UF, "UF:"},
        {L::IDC_ECF, "ECF - Código:"},
        {L::IDC_CAIXA, "Caixa:"},
        {L::IDC_SERIAL, "Serial:"},
    };
    for (const auto& [id, rotulo] : textos) {
        campos->Add(new wxStaticText(this, wxID_ANY, Wx(rotulo)));
        campos->Add(new wxStaticText(this, id, wxString()));
    }
    direita->Add(campos, 0, wxALL, 4);
    m_grade = new CQHGridMonitoramentoSincronizacao(this, L::IDC_GRADE);
    direita->Add(m_grade, 1, wxEXPAND | wxALL, 4);
    auto* datas = new wxFlexGridSizer(3, wxSize(8, 4));
    // The date and time come once a till is chosen: their places hold them
    // whole from the start, not drawn over each other past the dialog.
    auto valor = [this](int id, const char* exemplo) {
        auto* t = new wxStaticText(this, id, wxString());
        t->SetMinSize(wxSize(t->GetTextExtent(exemplo).x + 4, -1));
        return t;
    };
    datas->Add(new wxStaticText(this, 13677, Wx("Última Sincronização com a Base Central:")));
    datas->Add(valor(L::IDC_DATA_SINCRONIZACAO, "00/00/0000"));
    datas->Add(valor(L::IDC_HORA_SINCRONIZACAO, "00:00:00"));
    datas->Add(new wxStaticText(this, 13688, Wx("Último Mapa Resumo Sincronizado:")));
    datas->Add(valor(L::IDC_DATA_MAPA, "00/00/0000"));
    direita->Add(datas, 0, wxALL, 4);
    direita->Add(new wxButton(this, IDCANCEL, Wx("Fechar (ESC)")), 0, wxALIGN_RIGHT | wxALL, 4);
    raiz->Add(direita, 1, wxEXPAND);
    SetSizerAndFit(raiz);
    // The handler runs inside Protegido, as does the filling in OnInitDialog.
    m_arvore->Bind(wxEVT_TREE_SEL_CHANGED,
                   [this](wxTreeEvent&) { Protegido(this, [&] { OnSelChanged(); }); });
}

bool CQHMonitoramentoSincronizacaoDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_grade->SetConexoes(GetConexoes());
        // The grid keeps this address. The list is part of m_logica, a member of the dialog, so it
        // stays in place while the dialog is open.
        m_grade->SetLista(&m_logica.versoes);
        m_grade->OnInitialUpdate();
        // Measured after OnInitialUpdate, because the sum needs the grid's columns and their
        // widths.
        DimensionaGrade();
        m_arvore->SetConexoes(GetConexoes());
        m_arvore->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        // Shows the starting state, before a till has been chosen.
        Mostra();
    });
    return r;
}

// Adds the row label and the column widths, then the heading and nine default rows: with a heading
// of 30 and rows of 20 the height is 30 + 9 * 20 = 210. The difference between the whole size and
// the client size is added on top, so that the border doesn't eat into the cells.
void CQHMonitoramentoSincronizacaoDlg::DimensionaGrade() {
    // The nine groups and every column without scrolling: a grid that
    // scrolled gave its bar the end of the "Hora" column.
    constexpr int kGrupos = 9;
    int largura = m_grade->GetRowLabelSize();
    for (int c = 0; c < m_grade->GetNumberCols(); ++c) largura += m_grade->GetColSize(c);
    const int altura = m_grade->GetColLabelSize() + kGrupos * m_grade->GetDefaultRowSize();
    const wxSize moldura = m_grade->GetSize() - m_grade->GetClientSize();
    m_grade->SetMinSize(wxSize(largura, altura) + moldura);
    // Makes the dialog take up the grid's new least size; the first fit was done before it was
    // known.
    GetSizer()->SetSizeHints(this);
}

// With no valid item the logic gets false, false and 0, and the tree isn't asked about that item.
// Whether the item has children is passed on, so the logic can tell a parent node from a leaf.
void CQHMonitoramentoSincronizacaoDlg::OnSelChanged() {
    const wxTreeItemId item = m_arvore->GetSelection();
    const bool temItem = item.IsOk();
    const long status = m_logica.Seleciona(temItem, temItem && m_arvore->ItemHasChildren(item),
                                           temItem ? m_arvore->Dado(item) : 0, GetConexoes());
    if (status < 0) {
        ReportaErroFatal(static_cast<uint32_t>(status), L::kFalhaBusca,
                         static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                         "QHMonitoramentoSincronizacaoDlg", 246, __DATE__);
    }
    // Reached after a good search or with nothing selected, so the labels follow the selection in
    // both cases.
    Mostra();
}

void CQHMonitoramentoSincronizacaoDlg::Mostra() {
    auto texto = [this](int id, const std::string& valor) {
        // An id with no label in the dialog is passed over without an error.
        if (auto* t = dynamic_cast<wxStaticText*>(FindWindow(id))) t->SetLabel(Wx(valor));
    };
    // Branch and ECF are blank when 0, while the till number is written even then, as "0".
    texto(L::IDC_FILIAL, m_logica.filial ? std::to_string(m_logica.filial) : "");
    texto(L::IDC_ECF, m_logica.ecf ? std::to_string(m_logica.ecf) : "");
    texto(L::IDC_CAIXA, std::to_string(m_logica.caixa));
    texto(L::IDC_MUNICIPIO, m_logica.municipio);
    texto(L::IDC_UF, m_logica.uf);
    texto(L::IDC_SERIAL, m_logica.serial);
    texto(L::IDC_DATA_SINCRONIZACAO, m_logica.dataSincronizacao);
    texto(L::IDC_HORA_SINCRONIZACAO, m_logica.horaSincronizacao);
    texto(L::IDC_DATA_MAPA, m_logica.dataMapa);
    // The labels were given new texts, but the grid reads the list through its pointer and must be
    // asked to redraw from it.
    m_grade->AtualizaLinhas();
}

int CQHMonitoramentoSincronizacaoDlg::Executa(const ContextoTela& contexto) {
    CQHMonitoramentoSincronizacaoDlg dlg(contexto.pai);
    dlg.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, true);
    // A context without a connection leaves the dialog's own untouched.
    if (contexto.conexoes) dlg.SetConexoes(contexto.conexoes);
    return dlg.InicializaDlg();
}
