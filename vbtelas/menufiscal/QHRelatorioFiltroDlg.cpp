/*
 * Builds a report filter window from a table row, reads and checks its values, and runs the
 * report. CriaControles turns the row into controls and records each lookup in m_consultas, which
 * OnInitDialog, LeValores and ConfereConsultas then walk without knowing which report it is. On OK
 * the lookups are confirmed first, then the filter record is built, the values are validated and
 * the report is issued. The branch and printer edits are tied together: a change of branch resets
 * the printer.
 */
#include "vbtelas/menufiscal/QHRelatorioFiltroDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditECF.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHEditVendedor.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {

// Returns the control with its own type, so creating, placing and storing it fit in one
// expression.
template <class C>
C* Coloca(C* controle, wxWindow* dlg, int x, int y, int l, int a) {
    controle->SetPosition(Pos(dlg, x, y));
    controle->SetSize(Tam(dlg, l, a));
    return controle;
}

// Wraps GetPosicao of the concrete edit type, so that m_consultas can hold the reader of every
// lookup under one signature. The function keeps a bare pointer and must not be called after the
// edit is destroyed.
template <class E>
std::function<uint32_t()> Posicao(E* edit) {
    return [edit] { return edit->GetPosicao(nullptr); };
}

// The service field and the service price table give 'S'; any other field gives 'P', so callers
// pass only product, service or price table fields.
uint8_t TipoProdutoServico(CampoFiltro c) {
    return c == CampoFiltro::Servico || c == CampoFiltro::TabelaServico ? 'S' : 'P';
}

}  // namespace

// m_linha is a reference, not a copy, so the row must outlive the dialog.
CQHRelatorioFiltroDlg::CQHRelatorioFiltroDlg(const LinhaFiltroRelatorio& linha)
    : CQHRelatorioBaseDlg(linha.idd), m_linha(linha) {}

CQHRelatorioFiltroDlg::~CQHRelatorioFiltroDlg() = default;

void CQHRelatorioFiltroDlg::CriaControles() {
    using C = CampoFiltro;
    SetTitle(Wx(m_linha.legenda));
    // The row must list both date fields, as their ids are read straight from these pointers.
    const auto* di = LogicaFiltroRelatorio::Controle(m_linha, C::DataInicial);
    const auto* df = LogicaFiltroRelatorio::Controle(m_linha, C::DataFinal);
    // y is the top of the next free row. Dates take it from 7 to 42, a number range to 77, and
    // each lookup adds 16; with a range and three lookups it ends at 125, which makes the client
    // height 148.
    int y = 7;
    new wxStaticBox(this, wxID_ANY, Wx(m_linha.grupoDatas), Pos(this, 7, y), Tam(this, 250, 30));
    new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 14, y + 13), Tam(this, 28, 10));
    m_dataInicial = Coloca(new CQHEditData(this, di->id), this, 44, y + 11, 60, 12);
    new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 130, y + 13), Tam(this, 24, 10));
    m_dataFinal = Coloca(new CQHEditData(this, df->id), this, 156, y + 11, 60, 12);
    y += 35;
    // A row without a number group leaves both number edits null, and later methods test
    // m_numeroInicial for that.
    if (m_linha.grupoNumeros) {
        const auto* ni = LogicaFiltroRelatorio::Controle(m_linha, C::NumeroInicial);
        const auto* nf = LogicaFiltroRelatorio::Controle(m_linha, C::NumeroFinal);
        new wxStaticBox(this, wxID_ANY, Wx(m_linha.grupoNumeros), Pos(this, 7, y),
                        Tam(this, 250, 30));
        new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 14, y + 13), Tam(this, 28, 10));
        m_numeroInicial = Coloca(new CQHEditValor(this, ni->id), this, 44, y + 11, 70, 12);
        new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 130, y + 13), Tam(this, 24, 10));
        m_numeroFinal = Coloca(new CQHEditValor(this, nf->id), this, 156, y + 11, 70, 12);
        y += 35;
    }
    for (const ControleFiltro& c : m_linha.controles) {
        // The common pointer serves placement and set-up, while posicao is taken from the concrete
        // type inside each case.
        CQHEditConsulta* edit = nullptr;
        std::function<uint32_t()> posicao;
        switch (c.campo) {
            // Branch and printer are also kept in members because OnKillFocusFilial needs them by
            // type; the other lookups are reached through m_consultas alone.
            case C::Filial: {
                m_filial = new CQHEditFilial(this, c.id);
                edit = m_filial;
                posicao = Posicao(m_filial);
                break;
            }
            case C::ECF: {
                m_ecf = new CQHEditECF(this, c.id);
                edit = m_ecf;
                posicao = Posicao(m_ecf);
                break;
            }
            case C::Vendedor: {
                auto* e = new CQHEditVendedor(this, c.id);
                edit = e;
                posicao = Posicao(e);
                break;
            }
            case C::Cliente: {
                auto* e = new CQHEditCliente(this, c.id);
                edit = e;
                posicao = Posicao(e);
                break;
            }
            case C::Produto:
            case C::Servico: {
                auto* e = new CQHEditProdutoServico(this, c.id);
                edit = e;
                posicao = Posicao(e);
                break;
            }
            case C::TabelaProduto:
            case C::TabelaServico: {
                auto* e = new CQHEditTabelaPreco(this, c.id);
                edit = e;
                posicao = Posicao(e);
                break;
            }
            // Fields that are not lookups, such as the dates and numbers placed above, go on to
            // the next entry of the row and use up no vertical space.
            default:
                continue;
        }
        new wxStaticText(this, wxID_ANY, Wx(c.texto), Pos(this, 7, y + 2), Tam(this, 44, 10));
        Coloca(edit, this, 54, y, 60, 12);
        // The label starts empty; OnInitDialog gives its id to the edit through SetStatic.
        new wxStaticText(this, c.idRotulo, wxString(), Pos(this, 130, y + 2), Tam(this, 127, 10));
        m_consultas[c.campo] = {edit, std::move(posicao)};
        y += 16;
    }
    m_manter = new wxCheckBox(this, m_linha.idManter, Wx(m_linha.textoManter), Pos(this, 7, y + 4),
                              Tam(this, 120, 10));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 153, y + 2), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 207, y + 2), Tam(this, 50, 14));
    // The buttons end at y + 16, so 23 leaves the same margin of 7 as at the top.
    SetClientSize(Tam(this, 264, y + 23));

    // The choice is stored at each click rather than on OK, so it holds even when the dialog is
    // then cancelled.
    Bind(
        wxEVT_CHECKBOX,
        [this](wxCommandEvent&) {
            Protegido(this, [&] { SetManterFiltroAtivado(m_manter->GetValue() ? 1 : 0); });
        },
        m_linha.idManter);
    if (m_filial)
        m_filial->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
            // Skip lets the native control handle the focus loss too, which wxWidgets needs for
            // focus events.
            e.Skip();
            Protegido(this, [&] { OnKillFocusFilial(); });
        });
}

bool CQHRelatorioFiltroDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    if (GetAlterouTitulo()) AtualizarTitulo();
    m_dataInicial->SetHoje();
    m_dataFinal->SetHoje();
    if (m_numeroInicial) {
        // Coupon-like numbers: whole, not negative, at most digitosNumero digits, shown without
        // thousands separators and starting at zero.
        for (CQHEditValor* e : {m_numeroInicial, m_numeroFinal}) {
            e->SetInteiros(m_linha.digitosNumero);
            e->SetPodeNegativo(false);
            e->SetExcederDecimais(false);
            e->SetDecimais(0);
            e->SetAgrupaMilhar(false);
            e->SetValor(CURRENCY{});
        }
    }
    // Each lookup gets its connections, label and session data, then its kind, and only at the end
    // is it set to no record.
    for (auto& [campo, consulta] : m_consultas) {
        CQHEditConsulta* edit = consulta.first;
        edit->SetConexoes(GetConexoes());
        edit->SetStatic(
            static_cast<uint32_t>(LogicaFiltroRelatorio::Controle(m_linha, campo)->idRotulo));
        edit->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        if (campo == CampoFiltro::Filial) m_filial->AceitarFilialZero(true);
        // These range tests depend on the order of CampoFiltro, and the casts hold because
        // CriaControles made those edit types for those fields. A new lookup value placed inside
        // or after these ranges would be cast to the wrong class.
        if (campo >= CampoFiltro::Produto && campo <= CampoFiltro::Servico)
            static_cast<CQHEditProdutoServico*>(edit)->SetTipoProdutoServico(
                TipoProdutoServico(campo));
        if (campo >= CampoFiltro::TabelaProduto)
            static_cast<CQHEditTabelaPreco*>(edit)->SetTipoProdutoServico(
                TipoProdutoServico(campo));
        edit->SetPosicao(0);
    }
    // SetValue on a wxCheckBox sends no event, so loading the stored choice does not write it
    // back.
    m_manter->SetValue(GetManterFiltroAtivado() > 0);
    return r;
}

// The printer is emptied before its branch changes, so a printer of the former branch is not kept.
// A row with a branch lookup must also have a printer lookup, because m_ecf is used directly.
void CQHRelatorioFiltroDlg::OnKillFocusFilial() {
    const uint32_t filial = m_filial->GetPosicao(nullptr);
    m_ecf->SetPosicao(0);
    m_ecf->SetPonteiroFilial(filial);
    m_ecf->Enable(filial != 0);
}

ValoresFiltro CQHRelatorioFiltroDlg::LeValores() {
    ValoresFiltro v;
    v[CampoFiltro::DataInicial] = static_cast<uint32_t>(m_dataInicial->GetDataComoNumero());
    v[CampoFiltro::DataFinal] = static_cast<uint32_t>(m_dataFinal->GetDataComoNumero());
    if (m_numeroInicial) {
        v.numeroInicial = m_numeroInicial->GetValor();
        v.numeroFinal = m_numeroFinal->GetValor();
    }
    // Each stored function gives the current record pointer of its lookup.
    for (auto& [campo, consulta] : m_consultas) v[campo] = consulta.second();
    return v;
}

// A report without a branch field answers 0, the same value as an empty branch edit.
uint32_t CQHRelatorioFiltroDlg::GetPonteiroFilial() {
    return m_filial ? m_filial->GetPosicao(nullptr) : 0;
}

// A message number of 0 means the values are accepted. Otherwise the refusal says whether the
// message box belongs to this window and which control gets the focus.
bool CQHRelatorioFiltroDlg::ValidaFiltro() {
    const RecusaFiltro recusa = LogicaFiltroRelatorio::Valida(m_linha, LeValores());
    if (recusa.mensagem == 0) return true;
    MostraMensagem(recusa.comDono ? this : nullptr, recusa.mensagem, MB_OK | MB_ICONWARNING);
    if (wxWindow* foco = FindWindow(recusa.idFoco)) foco->SetFocus();
    return false;
}

// Uses the m_filtro that OnOK has just built, but reads the branch again from its edit.
void CQHRelatorioFiltroDlg::EmiteRelatorio() {
    wxBusyCursor espera;
    LogicaFiltroRelatorio::EmiteRelatorio(*this, m_linha, m_filtro, GetPonteiroFilial(),
                                          GetCodigoRelatorio(), GetFlagFabrica());
}

bool CQHRelatorioFiltroDlg::ConfereConsultas() {
    // A code that finds nothing refuses the run in every report alike, as
    // leaving its field does, instead of running the report without it.
    for (auto& [campo, consulta] : m_consultas) {
        CQHEditConsulta* edit = consulta.first;
        if (edit->ValidaValor()) continue;
        edit->Consulta().MandaMensagem();
        edit->SetFocus();
        return false;
    }
    // An empty branch is replaced in the edit itself, so that LeValores and GetPonteiroFilial both
    // see the branch chosen here.
    if (m_filial && m_filial->GetPosicao(nullptr) == 0) {
        CQHDadosUsuario usuario;
        std::vector<uint32_t> filiais;
        // If the user record cannot be read, the list stays empty and FilialDoRelatorio decides
        // without candidates.
        if (GetConexoes()->LeBufferUsuario(GetUsuario(), &usuario) >= 0) {
            for (int i = 0; i < usuario.GetQuantidadeFilialAtiva(); ++i)
                filiais.push_back(usuario.GetRefFilialAtiva(i).GetPonteiroFilial());
        }
        const uint32_t filial = LogicaFiltroRelatorio::FilialDoRelatorio(0, filiais);
        if (filial != 0) {
            m_filial->SetPosicao(filial);
            // Setting the branch by code moves no focus, so the printer edit is brought into line
            // by a direct call.
            OnKillFocusFilial();
        }
    }
    return true;
}

// ConfereConsultas comes first because it may fill in the branch that LeValores then reads.
// ValidaFiltro reads the controls again rather than m_filtro, and a refusal leaves the window
// open.
void CQHRelatorioFiltroDlg::OnOK() {
    Protegido(this, [&] {
        if (!ConfereConsultas()) return;
        m_filtro = LogicaFiltroRelatorio::MontaFiltro(m_linha, LeValores());
        if (!ValidaFiltro()) return;
        EmiteRelatorio();
        // With the keep-filter box ticked the window stays open for another run with the same
        // values.
        if (!m_manter->GetValue()) EndModal(IDOK);
    });
}
