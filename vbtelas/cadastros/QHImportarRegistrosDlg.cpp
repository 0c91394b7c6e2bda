/*
 * Lets the user tick the tables to import and runs the import. The page of boxes is built from the
 * tables LogicaImportarRegistros lists, and the labels are filled when the dialog opens. The ticks
 * live in two places, the controls and m_logica.Valores(): they are read from the page before the
 * logic acts and shown again after it changes them. OK closes the dialog only when the result of
 * the import allows it.
 */
#include "vbtelas/cadastros/QHImportarRegistrosDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbtelas/cadastros/PaginaFormulario.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;
using L = LogicaImportarRegistros;

CQHImportarRegistrosDlg::CQHImportarRegistrosDlg(wxWindow* pai) : CQHDialogEx(L::IDD, pai) {}

CQHImportarRegistrosDlg::~CQHImportarRegistrosDlg() = default;

void CQHImportarRegistrosDlg::CriaControles() {
    SetTitle(Wx("Importar Registros"));
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    // One page of boxes and labels, without tabs, in a holder notebook.
    auto* caixa = new CQHTabCtrl(this, wxID_ANY);
    std::vector<PaginaFormulario::Controle> controles;
    for (const L::Tabela& t : L::Tabelas()) {
        // Each table's box and its last import on one row: a row each made
        // the dialog taller than a window manager lets it be.
        controles.push_back({t.caixa, PaginaFormulario::Tipo::Marca, t.texto});
        controles.push_back({t.rotulo, PaginaFormulario::Tipo::Rotulo, "", 0, false, {}, true});
    }
    controles.push_back({L::IDC_MARCAR_TODOS, PaginaFormulario::Tipo::Botao, "Marcar Todos"});
    m_tabelas = new PaginaFormulario(caixa, L::IDD, controles);
    m_tabelas->Inicializa();
    caixa->IncluiPasta(m_tabelas, "Cadastros", 0);
    m_tabelas->aoClicar = [this](int id) {
        if (id != L::IDC_MARCAR_TODOS) return;
        // Read first, so that MarcarTodos starts from the boxes as they stand on the screen and
        // not from older values.
        m_tabelas->Le(m_logica.Valores());
        m_logica.MarcarTodos();
        m_tabelas->Mostra(m_logica.Valores());
    };
    raiz->Add(caixa, 1, wxEXPAND | wxALL, 6);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->Add(new wxButton(this, IDOK, Wx("OK")), 0, wxALL, 4);
    botoes->Add(new wxButton(this, IDCANCEL, Wx("Cancelar")), 0, wxALL, 4);
    raiz->Add(botoes, 0, wxALIGN_RIGHT);
    SetSizerAndFit(raiz);
}

bool CQHImportarRegistrosDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        CQHBufferDados* conexoes = GetConexoes();
        CQHDadosMestre mestre;
        conexoes->LeMestre(&mestre);  // unreadable: every label empty
        CQHDadosEmpresa empresa;
        // Unlike the master record above, the company has to be readable: a negative status is
        // reported as fatal.
        if (const long s = conexoes->LeEmpresa(&empresa); s < 0) {
            ReportaErroFatal(static_cast<uint32_t>(s), 384941,
                             static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                             "QHImportarRegistrosDlg", __LINE__, __DATE__);
        }
        // Only the value 1 counts as having the module; any other is passed on as false.
        m_logica.Mostra(mestre, empresa.GetPossuiVelmoManuvel() == 1);
        m_tabelas->Mostra(m_logica.Valores());
    });
    return r;
}

// A ready text wins over a message number, and with neither the import ends silently. A numbered
// message gets the information icon when the dialog may close and the warning icon when it stays
// open.
bool CQHImportarRegistrosDlg::Importa() {
    // Keeps the busy cursor until the function returns.
    wxBusyCursor espera;
    m_tabelas->Le(m_logica.Valores());
    const L::Resultado r = m_logica.Importa(GetConexoes());
    if (!r.texto.empty()) {
        MostraMensagemTexto(r.tipo, r.texto, this);
    } else if (r.mensagem != 0) {
        MostraMensagem(this, static_cast<int32_t>(r.mensagem),
                       r.fecha ? MB_ICONINFORMATION : MB_ICONWARNING);
    }
    return r.fecha;
}

int CQHImportarRegistrosDlg::Executa(const ContextoTela& contexto) {
    CQHImportarRegistrosDlg dlg(contexto.pai);
    return dialogo_venda::Executa(dlg, contexto);
}

void CQHImportarRegistrosDlg::OnOK() {
    Protegido(this, [&] {
        // When the import doesn't allow closing, the dialog stays open with the ticks as they
        // were.
        if (Importa()) EndModal(IDOK);
    });
}
