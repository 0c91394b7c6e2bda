/*
 * Dialog that edits the coupon filter: emission dates, COO range, branch, printer, salesperson,
 * client and pending integrations. CriaControles builds the controls, OnInitDialog prepares them
 * and Mostra fills them from the filter held by m_edicao. OnOK goes the other way, gathering the
 * fields into that filter and confirming it before the dialog closes. The printer depends on the
 * branch, so wherever the branch is shown or left, the printer field is updated with it.
 */
#include "vbnotas/telas/DlgFiltro.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "framework/QHZVFCPrograma.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditECF.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHEditVendedor.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {

// Gives a control its place and size after construction and returns it with its own type, so the
// result can go straight into a typed member. Coordinates pass through Pos and Tam like those of
// the other controls.
template <class C>
C* Coloca(C* controle, wxWindow* dlg, int x, int y, int l, int a) {
    controle->SetPosition(Pos(dlg, x, y));
    controle->SetSize(Tam(dlg, l, a));
    return controle;
}

// CURRENCY holds ten-thousandths, so 42 is stored as 420000. The value is widened before the
// multiplication, because a large COO number times 10000 does not fit in 32 bits.
CURRENCY Numero(uint32_t valor) {
    CURRENCY c{};
    c.int64 = static_cast<int64_t>(valor) * 10000;
    return c;
}

}  // namespace

// The connections are only kept here; OnInitDialog hands them to the lookup fields.
CDlgFiltro::CDlgFiltro(FiltroCupons& filtro, CQHBufferDados* conexoes)
    : CQHZVFCDialog(102), m_edicao(filtro), m_conexoes(conexoes) {}

void CDlgFiltro::CriaControles() {
    SetTitle(Wx("Filtro de Cupons Fiscais"));
    // Each box is created before the controls drawn inside it: they are siblings, and a later box
    // could cover them. The windows created with `new` belong to their parent dialog, which
    // destroys them.
    new wxStaticBox(this, wxID_ANY, Wx("Data de Emissão"), Pos(this, 7, 7), Tam(this, 145, 30));
    new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 12, 20), Tam(this, 24, 10));
    m_dataInicial = Coloca(new CQHEditData(this, 1004), this, 38, 18, 44, 12);
    new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 84, 20), Tam(this, 20, 10));
    m_dataFinal = Coloca(new CQHEditData(this, 1007), this, 104, 18, 44, 12);
    new wxStaticBox(this, wxID_ANY, "COO", Pos(this, 160, 7), Tam(this, 145, 30));
    new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 165, 20), Tam(this, 24, 10));
    m_cooInicial = Coloca(new CQHEditValor(this, 1010, wxTE_RIGHT), this, 191, 18, 40, 12);
    new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 235, 20), Tam(this, 20, 10));
    m_cooFinal = Coloca(new CQHEditValor(this, 1013, wxTE_RIGHT), this, 257, 18, 44, 12);

    // One row per lookup field. The y values must match those of the edits created after the loop,
    // and the idRotulo values those passed to SetStatic in OnInitDialog.
    const struct {
        const char* rotulo;
        int id, idRotulo, y;
    } consultas[] = {{"Filial:", 1015, 1073, 45},
                     {"ECF:", 1017, 1074, 62},
                     {"Vendedor:", 1019, 1075, 79},
                     {"Cliente:", 1021, 1076, 96}};
    for (const auto& c : consultas) {
        new wxStaticText(this, wxID_ANY, Wx(c.rotulo), Pos(this, 7, c.y + 2), Tam(this, 34, 10));
        // An empty text to the right of the edit, hidden at first; OnInitDialog ties it to its
        // lookup through the id.
        auto* rotulo =
            new wxStaticText(this, c.idRotulo, "", Pos(this, 110, c.y + 2), Tam(this, 195, 10));
        rotulo->Hide();
    }
    m_filial = Coloca(new CQHEditFilial(this, 1015), this, 44, 45, 60, 12);
    m_ecf = Coloca(new CQHEditECF(this, 1017), this, 44, 62, 60, 12);
    m_vendedor = Coloca(new CQHEditVendedor(this, 1019), this, 44, 79, 60, 12);
    m_cliente = Coloca(new CQHEditCliente(this, 1021), this, 44, 96, 60, 12);

    new wxStaticBox(this, 1100, Wx("Integrações Pendentes"), Pos(this, 7, 115), Tam(this, 298, 28));
    m_estoque = new wxCheckBox(this, 1098, "Estoque", Pos(this, 14, 127), Tam(this, 60, 10));
    m_financeiro = new wxCheckBox(this, 1099, "Financeiro", Pos(this, 90, 127), Tam(this, 60, 10));
    m_manter =
        new wxCheckBox(this, 1072, "Manter filtro ativado", Pos(this, 7, 155), Tam(this, 100, 10));
    new wxButton(this, 1002, "&Limpar", Pos(this, 145, 174), Tam(this, 50, 14));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 200, 174), Tam(this, 50, 14));
    // Makes Enter act as OK.
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 255, 174), Tam(this, 50, 14));
    SetClientSize(Tam(this, 313, 195));

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { Limpa(); }); }, 1002);
    m_filial->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Lets the focus event carry on to the control's own handling. It comes before the work,
        // so it holds even if that work fails.
        e.Skip();
        Protegido(this, [&] { OnKillFocusFilial(); });
    });
}

// The controls must already exist here. Mostra runs last, when the lookups have their connection
// and session data and the COO fields their number format.
bool CDlgFiltro::OnInitDialog() {
    const bool r = CQHZVFCDialog::OnInitDialog();
    SetTitle(Wx("Filtro de Cupons Fiscais"));
    // Plain whole numbers without sign or grouping, since OnOK casts them to unsigned 32-bit
    // values.
    for (CQHEditValor* e : {m_cooInicial, m_cooFinal}) {
        e->SetInteiros(CEdicaoFiltroCupons::kDigitosCOO);
        e->SetDecimais(0);
        e->SetAgrupaMilhar(false);
        e->SetPodeNegativo(false);
    }
    std::string empresa;
    uint32_t usuario = 0;
    int32_t sessao = 0;
    // Without a current program the lookups are initialised with an empty company and zeros.
    if (CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo()) {
        empresa = programa->GetAppInfo()->m_empresa;
        usuario = programa->GetAppInfo()->m_usuario;
        sessao = programa->GetAppInfo()->m_sessao;
    }
    // The ids are those of the hidden texts made in CriaControles; a mismatch would tie a lookup
    // to the wrong text.
    const std::pair<CQHEditConsulta*, uint32_t> consultas[] = {
        {m_filial, 1073}, {m_ecf, 1074}, {m_vendedor, 1075}, {m_cliente, 1076}};
    for (const auto& [edit, rotulo] : consultas) {
        edit->SetConexoes(m_conexoes);
        edit->SetStatic(rotulo);
        edit->Inicializa(empresa, usuario, sessao);
    }
    // A filter may have no branch: Mostra and OnKillFocusFilial both take 0 as none and disable
    // the printer field.
    m_filial->AceitarFilialZero(true);
    Mostra(m_edicao.Edicao());
    return r;
}

// Writes each filter field to its control; used on opening and again after Limpa, so a new filter
// field needs a line here and one in OnOK.
void CDlgFiltro::Mostra(const FiltroCupons& f) {
    m_dataInicial->SetData(f.DataEmissaoInicial);
    m_dataFinal->SetData(f.DataEmissaoFinal);
    m_cooInicial->SetValor(Numero(f.NumeroCOOInicial));
    m_cooFinal->SetValor(Numero(f.NumeroCOOFinal));
    m_filial->SetPosicao(f.PonteiroFilial);
    // The printer field gets its branch before its own pointer, and is enabled only when there is
    // a branch.
    m_ecf->SetPonteiroFilial(f.PonteiroFilial);
    m_ecf->SetPosicao(f.PonteiroEmissorECF);
    m_ecf->Enable(f.PonteiroFilial != 0);
    m_vendedor->SetPosicao(f.PonteiroVendedor);
    m_cliente->SetPosicao(f.PonteiroCliente);
    // Bit 1 is stock and bit 2 is finance, so a value of 3 ticks both boxes. OnOK packs them the
    // same way.
    m_estoque->SetValue((f.IntegracoesPendentes & 1) != 0);
    m_financeiro->SetValue((f.IntegracoesPendentes & 2) != 0);
    m_manter->SetValue(f.ManterFiltro != 0);
}

// Resets the edited filter first and then redraws from it, so the screen and the filter agree. The
// dialog stays open.
void CDlgFiltro::Limpa() {
    m_edicao.Limpa();
    Mostra(m_edicao.Edicao());
}

// The printer is cleared before the branch changes, so a pointer chosen under one branch is not
// kept under another. With branch 0 the field is also disabled.
void CDlgFiltro::OnKillFocusFilial() {
    const uint32_t filial = m_filial->GetPosicao(nullptr);
    m_ecf->SetPosicao(0);
    m_ecf->SetPonteiroFilial(filial);
    m_ecf->Enable(filial != 0);
}

// Confirma comes after the last field is gathered, and EndModal after Confirma: an exception on
// the way skips the closing, so the dialog does not report IDOK for a filter that was not
// confirmed.
void CDlgFiltro::OnOK() {
    Protegido(this, [&] {
        FiltroCupons& f = m_edicao.Edicao();
        f.DataEmissaoInicial = static_cast<uint32_t>(m_dataInicial->GetDataComoNumero());
        f.DataEmissaoFinal = static_cast<uint32_t>(m_dataFinal->GetDataComoNumero());
        f.NumeroCOOInicial = static_cast<uint32_t>(m_cooInicial->GetValorComoNumero());
        f.NumeroCOOFinal = static_cast<uint32_t>(m_cooFinal->GetValorComoNumero());
        f.PonteiroFilial = m_filial->GetPosicao(nullptr);
        f.PonteiroEmissorECF = m_ecf->GetPosicao(nullptr);
        f.PonteiroVendedor = m_vendedor->GetPosicao(nullptr);
        f.PonteiroCliente = m_cliente->GetPosicao(nullptr);
        f.ManterFiltro = m_manter->GetValue() ? 1 : 0;
        // Stock alone gives 1, finance alone 2, both 3 and neither 0.
        f.IntegracoesPendentes = static_cast<uint8_t>((m_estoque->GetValue() ? 1 : 0) |
                                                      (m_financeiro->GetValue() ? 2 : 0));
        m_edicao.Confirma();
        EndModal(IDOK);
    });
}
