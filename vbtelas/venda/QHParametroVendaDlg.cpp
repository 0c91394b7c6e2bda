/*
 * Lets the operator edit four look-ups whose record keys live in the model. One table, kConsultas,
 * drives the creation, set-up, display and reading of the look-ups. MostraConsulta carries a key
 * from model to screen, and LeConsulta carries it back when a look-up is left or a record is
 * picked. Leaving the customer may change the price tables, so those lines are then redrawn. The
 * engine and first field must be set before the dialog runs, and OK closes it only if the model
 * confirms.
 */
#include "vbtelas/venda/QHParametroVendaDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditVendedor.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
// The design is wider than the till's screen in GTK's units.
constexpr Escala kEscala{78, 100};
using M = ModeloParametroVenda;

// One look-up line: its model field, the label's id and text, the id of its description, and its
// vertical place in the design.
struct Consulta {
    M::Campo campo;
    int rotulo;
    const char* texto;
    int descricao;
    int y;
};
// CriaControles must make a control for each row here, since later loops use m_consultas[campo]
// without a null test.
constexpr Consulta kConsultas[] = {
    {M::CampoVendedor, 13175, "Vendedor:", M::IDC_DESCRICAO_VENDEDOR, 7},
    {M::CampoCliente, 13176, "Cliente:", M::IDC_DESCRICAO_CLIENTE, 30},
    {M::CampoTabelaProduto, 13178, "Produtos:", M::IDC_DESCRICAO_PRODUTO, 70},
    {M::CampoTabelaServico, 13179, "Serviços:", M::IDC_DESCRICAO_SERVICO, 93},
};
}  // namespace

CQHParametroVendaDlg::CQHParametroVendaDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonte(Arial(22)) {}

CQHParametroVendaDlg::~CQHParametroVendaDlg() = default;

void CQHParametroVendaDlg::SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) {
    m_modelo = motor ? std::make_unique<M>(*motor) : nullptr;
}

void CQHParametroVendaDlg::CriaControles() {
    SetTitle(Wx("Parâmetros da Venda"));
    new wxStaticBox(this, 13177, Wx("Tabela de Preços"), Pos(this, 4, 56, kEscala),
                    Tam(this, 480, 62, kEscala));
    for (const Consulta& c : kConsultas) {
        new wxStaticText(this, c.rotulo, Wx(c.texto), Pos(this, 10, c.y + 2, kEscala));
        const int id = M::Controle(c.campo);
        CQHEditConsulta* edit = nullptr;
        // The class made here must match the casts in OnInitDialog and Posicao; the default branch
        // covers both price tables.
        switch (c.campo) {
            case M::CampoVendedor:
                edit = new CQHEditVendedor(this, id);
                break;
            case M::CampoCliente:
                edit = new CQHEditCliente(this, id);
                break;
            default:
                edit = new CQHEditTabelaPreco(this, id);
                break;
        }
        edit->SetSize(wxRect(Pos(this, 80, c.y, kEscala), Tam(this, 70, 20, kEscala)));
        m_consultas[c.campo] = edit;
        // The question marks stand until MostraConsulta or LeConsulta writes the model's
        // description.
        m_descricoes[c.campo] =
            new wxStaticText(this, c.descricao, "???", Pos(this, 168, c.y + 2, kEscala),
                             Tam(this, 312, 16, kEscala));
        edit->Bind(wxEVT_UPDATE_UI,
                   [this, campo = c.campo](wxUpdateUIEvent& e) { OnUpdate(campo, e); });
        // What the look-up holds reaches the model when it is left and when
        // the look-up's window picks a record.
        auto le = [this, campo = c.campo](wxCommandEvent& e) {
            // Skip lets other handlers of the same event run too.
            e.Skip();
            LeConsulta(campo);
            // This must follow LeConsulta, so that SaiCliente works with the customer just stored.
            if (campo == M::CampoCliente) OnKillfocusCliente();
        };
        edit->Bind(EVT_QH_EDIT_SAIU, le);
        edit->Bind(EVT_QH_CONSULTA_ESCOLHIDA, le);
    }
    auto* ok =
        new wxButton(this, IDOK, "OK", Pos(this, 355, 149, kEscala), Tam(this, 60, 20, kEscala));
    new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 422, 149, kEscala),
                 Tam(this, 60, 20, kEscala));
    ok->SetDefault();
    SetClientSize(Tam(this, 489, 173, kEscala));
}

bool CQHParametroVendaDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    for (wxWindow* j : GetChildren()) {
        if (j->GetId() != IDOK && j->GetId() != IDCANCEL) j->SetFont(m_fonte);
    }
    // Without a model the method ends here, before the look-ups are set up or focus is placed.
    if (!m_modelo) return comandos;
    Protegido(this, [&] {
        // The first field is given to the model before Abre, so it is known while opening.
        m_modelo->SetPrimeiroCampo(m_primeiroCampo);
        m_modelo->Abre(static_cast<wxWindow*>(this));
        for (const Consulta& c : kConsultas) {
            CQHEditConsulta* e = m_consultas[c.campo];
            e->SetConexoes(GetConexoes());
            e->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
            e->SetStatic(static_cast<uint32_t>(c.descricao));
        }
        // The seller's filial and the price tables' types are set before any key is shown, so the
        // look-ups are configured when SetPosicao reaches them.
        static_cast<CQHEditVendedor*>(m_consultas[M::CampoVendedor])
            ->SetFilial(m_modelo->GetFilial(), false);
        static_cast<CQHEditTabelaPreco*>(m_consultas[M::CampoTabelaProduto])
            ->SetTipoProdutoServico('P');
        static_cast<CQHEditTabelaPreco*>(m_consultas[M::CampoTabelaServico])
            ->SetTipoProdutoServico('S');
        for (const Consulta& c : kConsultas) MostraConsulta(c.campo);
    });
    // An index outside the look-ups falls back to 0: -1 focuses the seller, while 1 focuses the
    // customer.
    const int primeiro = m_primeiroCampo >= 0 && m_primeiroCampo < M::kCampos ? m_primeiroCampo : 0;
    m_consultas[primeiro]->SetFocus();
    return comandos;
}

// The switch picks the concrete class on which to call GetPosicao, mirroring the one in
// CriaControles.
uint32_t CQHParametroVendaDlg::Posicao(Campo campo) {
    CQHEditConsulta* e = m_consultas[campo];
    switch (campo) {
        case M::CampoVendedor:
            return static_cast<CQHEditVendedor*>(e)->GetPosicao(nullptr);
        case M::CampoCliente:
            return static_cast<CQHEditCliente*>(e)->GetPosicao(nullptr);
        default:
            return static_cast<CQHEditTabelaPreco*>(e)->GetPosicao(nullptr);
    }
}

void CQHParametroVendaDlg::MostraConsulta(Campo campo) {
    const uint32_t chave = m_modelo->GetChave(campo);
    m_consultas[campo]->SetPosicao(chave);
    // Key 0 means no record, so any text left in the edit is cleared explicitly.
    if (chave == 0) m_consultas[campo]->SetText("");
    m_descricoes[campo]->SetLabel(Wx(m_modelo->Descricao(campo)));
}

// Stores the key first, because the description is then asked of the model for that new key. The
// edit's own text is left alone.
void CQHParametroVendaDlg::LeConsulta(Campo campo) {
    if (!m_modelo) return;
    Protegido(this, [&] {
        m_modelo->SetChave(campo, Posicao(campo));
        m_descricoes[campo]->SetLabel(Wx(m_modelo->Descricao(campo)));
    });
}

void CQHParametroVendaDlg::OnUpdate(Campo campo, wxUpdateUIEvent& evento) {
    if (!m_modelo) return;
    Protegido(this, [&] { evento.Enable(m_modelo->Habilitado(campo)); });
}

// Compares the table keys before and after SaiCliente and redraws only what changed. If the
// product key goes from 5 to 8 and the service key stays 2, only the product line is rewritten.
void CQHParametroVendaDlg::OnKillfocusCliente() {
    if (!m_modelo) return;
    Protegido(this, [&] {
        const uint32_t produto = m_modelo->GetChave(M::CampoTabelaProduto);
        const uint32_t servico = m_modelo->GetChave(M::CampoTabelaServico);
        m_modelo->SaiCliente();
        if (m_modelo->GetChave(M::CampoTabelaProduto) != produto)
            MostraConsulta(M::CampoTabelaProduto);
        if (m_modelo->GetChave(M::CampoTabelaServico) != servico)
            MostraConsulta(M::CampoTabelaServico);
    });
}

void CQHParametroVendaDlg::OnOK() {
    Protegido(this, [&] {
        if (!m_modelo) return;
        // All four are read again so that Confirma judges what is on screen, even in a look-up
        // whose leaving event has not fired.
        for (const Consulta& c : kConsultas) LeConsulta(c.campo);
        if (m_modelo->Confirma()) {
            if (IsModal()) EndModal(IDOK);
            return;
        }
        // On refusal the dialog stays open and focus moves to the field the model points to.
        m_consultas[m_modelo->GetFocoRecusa()]->SetFocus();
    });
}

void CQHParametroVendaDlg::OnCancel() {
    // The model is told before the modal loop ends; its answer does not affect the closing.
    if (m_modelo) m_modelo->Cancela();
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHParametroVendaDlg::Executa(CQHControleEmissaoCupomFiscal& motor,
                                  const ContextoTela& contexto, int primeiroCampo) {
    CQHParametroVendaDlg dlg(contexto.pai);
    dlg.SetControleEmissaoCupomFiscal(&motor);
    // Both setters must precede the run, as OnInitDialog uses the model and the first field.
    dlg.SetPrimeiroCampo(primeiroCampo);
    return dialogo_venda::Executa(dlg, contexto);
}
