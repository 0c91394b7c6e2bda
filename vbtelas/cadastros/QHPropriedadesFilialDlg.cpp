/*
 * Builds and runs a modal dialog that edits one branch's settings record at a time. Tables of
 * controls become four form pages, and each page exchanges its values with a store: the exceptions
 * page with m_excecoes, the other three with m_logica. A click or an apply first copies the screen
 * into the stores through LePaginas, lets the logic work on them, and paints the result back
 * through MostraPaginas. m_excecoes works on the record held by m_logica, so it is bound again
 * after a load or an apply, before the pages are painted.
 */
#include "vbtelas/cadastros/QHPropriedadesFilialDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdio>
#include <cstdlib>

#include "plataforma/TiposWin.h"
#include "vbtelas/cadastros/PaginaFormulario.h"
#include "vbtelas/cadastros/QHGridUsuarioLimiteDesconto.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHGridFilial.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {

using L = LogicaPropriedadesFilial;
using E = LogicaExcecoesFilial;
using P = LogicaConfiguracaoPAF;
using T = PaginaFormulario::Tipo;
using C = PaginaFormulario::Controle;

constexpr int kAlturaFiliais = 80;
constexpr int kEspacoLinhas = 2;

// OnClique tells controls apart by these ids, so a row whose click must change other controls
// needs a case there as well. Of a pair of options only the first carries the trailing true, as
// "Percentual" does before "Valor".
std::vector<C> ControlesGeral() {
    return {
        {13084, T::Marca3, "Adere ao horário de verão"},
        {13935, T::Marca, "Permite vendas de serviços"},
        {13095, T::Marca, "Tabela de Preço: Utiliza definição diferenciada na filial"},
        {13085, T::TabelaProduto, "Produto:"},
        {13086, T::TabelaServico, "Serviço:"},
        {14048, T::Marca, "Permitir a troca da tabela de preço padrão"},
        {14047, T::Marca, "Permitir múltiplas tabelas de preço na mesma venda"},
        {13092, T::Marca, "Pagamento: Utiliza definição diferenciada na filial"},
        {13091, T::CondicaoPagto, "Condição:"},
        {13093, T::FormaPagto, "Forma:"},
        {13087, T::Marca, "Descontos: Utiliza definição diferenciada na filial"},
        {13088, T::Valor, "Limite Desconto:"},
        {13089, T::Opcao, "Percentual", 0, true},
        {13090, T::Opcao, "Valor"},
        {13094, T::Marca, "Impressoras fiscais permitem desconto nos itens de serviço"},
        {13099, T::Numero, "Nr. do Último Impresso:", 9},
    };
}

std::vector<C> ControlesCupom() {
    return {
        {13243, T::Numero, "Tempo entre sincronizações (min):", 4},
        {13914, T::Marca, "Habilitar atualização automática"},
        {13915, T::Numero, "Tempo entre atualizações (min):", 4},
        {13234, T::Marca, "Utiliza configuração diferenciada na filial"},
        {13240, T::Valor, "Limite para Sangria:"},
        {13235, T::Mensagem, "Mensagem de Rodapé:"},
        {13241, T::Marca, "Solicitar confirmação na abertura de um novo cupom fiscal"},
        {13236, T::Marca, "Sempre solicitar um cliente cadastrado"},
        {13237, T::Marca, "Sempre solicitar um vendedor cadastrado"},
        {13238, T::Marca, "Alertar quando o saldo em estoque for negativo"},
        {13239, T::Marca, "Solicitar CPF/CNPJ quando não for informado um cliente cadastrado"},
        {13865, T::Marca, "Exigir nome quando informado CPF/CNPJ"},
        {13245, T::Marca, "Efetuar venda do item ao informar campo \"Código\""},
        {13244, T::Marca, "Habilitar campo de desconto unitário"},
        {13904, T::Marca, "Iniciar com cursor no campo quantidade"},
        {13912, T::Marca, "Utilizar local/lote"},
        {14065, T::Marca, "Confirmar antes de finalizar pagamentos"},
    };
}

// These ids belong to E and their values live in m_excecoes, not in m_logica. The grid of limits
// is no row of this table: CriaControles adds it below them.
std::vector<C> ControlesExcecoes() {
    return {
        {E::IDC_USUARIO, T::Usuario, "Usuário:"},
        {E::IDC_LIMITE, T::Valor, "Limite de Desconto:"},
        {E::IDC_PERCENTUAL, T::Opcao, "Percentual", 0, true},
        {E::IDC_VALOR, T::Opcao, "Valor"},
        {E::IDC_ADICIONAR, T::Botao, "Adicionar"},
        {E::IDC_ALTERAR, T::Botao, "Alterar"},
        {E::IDC_REMOVER, T::Botao, "Remover"},
    };
}

// The profile choice and the tick boxes come from P's own tables, so an entry added there appears
// on the page without a change here.
std::vector<C> ControlesConfiguracao() {
    std::vector<C> controles = {
        {P::IDC_UF, T::Texto, "UF:", 2},
        {P::IDC_STAND_ALONE, T::Opcao, "Stand Alone", 0, true},
        {P::IDC_ON_LINE, T::Opcao, "On-line"},
        {P::IDC_DAV_ECF, T::Opcao, "ECF", 0, true},
        {P::IDC_DAV_NAO_FISCAL, T::Opcao, "Imp. Não Fiscal"},
    };
    C perfil{P::IDC_PERFIL, T::Escolha, "Perfil:"};
    for (const auto& p : P::Perfis()) perfil.itens.emplace_back(p.valor, p.texto);
    // Placed at index 1, between the UF and "Stand Alone", so that the two option pairs stay
    // together after it.
    controles.insert(controles.begin() + 1, perfil);
    for (const auto& c : P::Caixas()) controles.push_back({c.controle, T::Marca3, c.texto});
    controles.push_back({P::IDC_PADRAO, T::Botao, "Definição Padrão"});
    return controles;
}

}  // namespace

CQHPropriedadesFilialDlg::CQHPropriedadesFilialDlg(wxWindow* pai) : CQHDialogEx(L::IDD, pai) {}

CQHPropriedadesFilialDlg::~CQHPropriedadesFilialDlg() = default;

// Lays out, from top to bottom, the branch grid, the branch field, the tabs and the buttons. The
// windows belong to their wx parents, so the raw member pointers are never deleted here.
// m_soConfiguracao must be set beforehand, because it decides here which pages get a tab.
void CQHPropriedadesFilialDlg::CriaControles() {
    SetTitle(Wx("Propriedades por Filial"));
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    auto* topo = new wxBoxSizer(wxHORIZONTAL);
    m_filiais = new CQHGridFilial(this, L::IDC_GRADE_FILIAIS);
    // Room for the title row and two branches (more scroll): with the
    // pages below, the dialog and a window manager's title bar fit the
    // office screen above a desktop's panel.
    m_filiais->SetMinSize(wxSize(520, kAlturaFiliais));
    topo->Add(m_filiais, 1, wxEXPAND | wxALL, 4);
    raiz->Add(topo, 0, wxEXPAND);
    auto* edicao = new wxBoxSizer(wxHORIZONTAL);
    edicao->Add(new wxStaticText(this, wxID_ANY, Wx("Filial:")), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                4);
    m_filial = new CQHEditFilial(this, L::IDC_FILIAL);
    // Only the id is handed over; the label window with that id is created just below.
    m_filial->SetStatic(L::IDC_ROTULO_FILIAL);
    edicao->Add(m_filial, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    edicao->Add(new wxStaticText(this, L::IDC_ROTULO_FILIAL, wxString()), 1,
                wxLEFT | wxALIGN_CENTER_VERTICAL, 24);
    raiz->Add(edicao, 0, wxEXPAND);
    m_tab = new CQHTabCtrl(this, L::IDC_TAB);
    SetTabCtrl(m_tab);
    // The order must follow L::Pagina: the same index picks the controls, the entry of L::Pastas
    // and the slot in m_paginas, which is later addressed as m_paginas[L::Excecoes].
    const std::vector<C> controles[4] = {ControlesGeral(), ControlesCupom(), ControlesExcecoes(),
                                         ControlesConfiguracao()};
    for (int i = 0; i < 4; ++i) {
        const L::Pasta& pasta = L::Pastas()[static_cast<size_t>(i)];
        auto* pagina = new PaginaFormulario(m_tab, pasta.idDialogo, controles[i]);
        pagina->Inicializa();
        // "Geral" holds sixteen rows, four of them look-ups: its rows close
        // up for the dialog to fit the office screen.
        if (auto* linhas = dynamic_cast<wxFlexGridSizer*>(pagina->GetSizer()))
            linhas->SetVGap(kEspacoLinhas);
        pagina->aoClicar = [this](int id) { OnClique(id); };
        m_paginas[static_cast<size_t>(i)] = pagina;
        // A negative index means the page has no tab in this mode. It is still built and kept in
        // m_paginas, because the loops that read, show and connect the pages go through all four
        // without a null check.
        const int indice = L::IndiceTab(static_cast<L::Pagina>(i), m_soConfiguracao);
        if (indice >= 0) {
            m_tab->IncluiPasta(pagina, pasta.titulo, indice);
        } else {
            // The page is already a child of m_tab and would otherwise stay visible over the
            // chosen one.
            pagina->Hide();
        }
    }
    // Created after the loop because its parent, the exceptions page, must exist first.
    m_limites = new CQHGridUsuarioLimiteDesconto(m_paginas[L::Excecoes], E::IDC_GRADE);
    // The grid's parent is the page, so the dialog is handed over explicitly; m_filiais, a direct
    // child of the dialog, needs no such call.
    m_limites->SetFormParaGrid(this);
    m_limites->SetMinSize(wxSize(420, 120));
    m_paginas[L::Excecoes]->GetSizer()->Add(m_limites, 1, wxEXPAND);
    raiz->Add(m_tab, 1, wxEXPAND | wxALL, 6);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->Add(new wxButton(this, IDOK, Wx("OK")), 0, wxALL, 4);
    botoes->Add(new wxButton(this, IDCANCEL, Wx("Cancelar")), 0, wxALL, 4);
    botoes->Add(new wxButton(this, L::IDC_APLICAR, Wx("&Aplicar")), 0, wxALL, 4);
    raiz->Add(botoes, 0, wxALIGN_RIGHT);
    // Fits the dialog to the minimum sizes of what the sizers hold, so it comes after the last
    // control is added.
    SetSizerAndFit(raiz);
    // The result of Aplica is dropped here since the dialog stays open either way; only OnOK acts
    // on it.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { Aplica(); }); },
        L::IDC_APLICAR);
    m_filial->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Without Skip the edit would not get its own handling of the lost focus.
        e.Skip();
        // After the edit's own validation, which runs once the focus moved.
        CallAfter([this] {
            Protegido(this, [&] {
                // Loading only on a real change keeps typed values when the user merely passes
                // through the field. With branch 3 loaded, leaving the field at 3 does nothing,
                // while 5 loads branch 5.
                if (FilialDoEdit() != m_logica.GetFilial()) AtualizaDadosFilial(FilialDoEdit());
            });
        });
    });
}

// Serves both grids, told apart by id. posicao counts records from 0, unlike SelecionaLinha of the
// grids, which counts from 1.
void CQHPropriedadesFilialDlg::OnLinhaSelecionadaGrid(uint32_t idGrid, long posicao) {
    Protegido(this, [&] {
        if (idGrid == static_cast<uint32_t>(L::IDC_GRADE_FILIAIS)) {
            // Guards GetRef against an empty list or no selection: with three branches only 0 to 2
            // pass.
            if (posicao < 0 || posicao >= m_logica.Filiais().GetQuantidade()) return;
            const uint32_t filial =
                m_logica.Filiais().GetRef(static_cast<int>(posicao)).GetPonteiroFilial();
            // The field must follow the grid, because Aplica takes the branch from the field and
            // the focus handler compares it with the loaded one.
            m_filial->SetPosicao(filial);
            AtualizaDadosFilial(filial);
        } else if (idGrid == static_cast<uint32_t>(E::IDC_GRADE)) {
            m_excecoes.SelecionaLinha(static_cast<int>(posicao));
            // Only this page is repainted, so values typed on the other pages and not yet read are
            // left alone.
            m_paginas[L::Excecoes]->Mostra(m_excecoes.Valores());
        }
    });
}

// The base call comes first: the code below uses the controls, so they must exist when it returns.
// The branch list is then loaded before the grid shows it and before its first entry is chosen.
bool CQHPropriedadesFilialDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        m_regras.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_regras.SetConexoes(GetConexoes());
        m_logica.CarregaFiliais(GetConexoes());
        for (PaginaFormulario* p : m_paginas)
            p->LigaConsultas(GetEmpresa(), GetUsuario(), GetNumeroSessao(), GetConexoes());
        m_filial->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_filial->SetConexoes(GetConexoes());
        // The casts give both pointers one type, without which the braced list could not be
        // deduced.
        for (CQHGridConsulta* grade :
             {static_cast<CQHGridConsulta*>(m_filiais), static_cast<CQHGridConsulta*>(m_limites)}) {
            grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
            grade->SetConexoes(GetConexoes());
        }
        m_filiais->SetLista(&m_logica.Filiais());
        m_filiais->OnInitialUpdate();
        m_filiais->AtualizaLinhas();
        m_limites->OnInitialUpdate();
        // Needed for the case without branches, where no load follows to bind the record before
        // MostraPaginas asks m_excecoes for its values.
        m_excecoes.Associa(&m_logica.Registro());
        if (m_logica.Filiais().GetQuantidade() > 0) {
            // Grid row 1 is list entry 0, as the title takes row 0. The same branch is then put in
            // the field and loaded, so grid, field and pages agree from the start.
            m_filiais->SelecionaLinha(1, false);
            const uint32_t filial = m_logica.Filiais().GetRef(0).GetPonteiroFilial();
            m_filial->SetPosicao(filial);
            AtualizaDadosFilial(filial);
        } else {
            MostraPaginas();
        }
        m_tab->SelecionaPasta(0);
    });
    return r;
}

uint32_t CQHPropriedadesFilialDlg::FilialDoEdit() const { return m_filial->GetPosicao(nullptr); }

// Loads the record, binds the exceptions to it and repaints, in that order, since MostraPaginas
// reads both. Only a negative status counts as a failure; zero and positive values go on.
void CQHPropriedadesFilialDlg::AtualizaDadosFilial(uint32_t filial) {
    if (const long s = m_logica.CarregaFilial(filial, GetConexoes()); s < 0) {
        ReportaErroFatal(static_cast<uint32_t>(s), 369110,
                         static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                         "QHPropriedadesFilialDlg", __LINE__, __DATE__);
    }
    m_excecoes.Associa(&m_logica.Registro());
    MostraPaginas();
}

void CQHPropriedadesFilialDlg::MostraPaginas() {
    for (int i = 0; i < 4; ++i) {
        m_paginas[static_cast<size_t>(i)]->Mostra(i == L::Excecoes ? m_excecoes.Valores()
                                                                   : m_logica.Valores());
    }
    MostraLimites();
}

// Asks the record for its list each time, so the grid follows the branch now loaded. The rows are
// refreshed before one is selected.
void CQHPropriedadesFilialDlg::MostraLimites() {
    m_limites->SetLista(m_logica.Registro().GetPtrListaLimiteDesconto());
    m_limites->AtualizaLinhas();
    if (m_excecoes.GetLinha() >= 0)
        m_limites->SelecionaLinha(static_cast<unsigned long>(m_excecoes.GetLinha() + 1), false);
}

// The reverse of MostraPaginas. It must run before any step that ends in a repaint, or the stored
// values would overwrite what the user typed.
void CQHPropriedadesFilialDlg::LePaginas() {
    for (int i = 0; i < 4; ++i) {
        m_paginas[static_cast<size_t>(i)]->Le(i == L::Excecoes ? m_excecoes.Valores()
                                                               : m_logica.Valores());
    }
}

// One handler for the clicks of all four pages: read the screen, change the stores, repaint. An id
// without a case still goes through the reading and the repaint.
void CQHPropriedadesFilialDlg::OnClique(int id) {
    Protegido(this, [&] {
        LePaginas();
        ValoresControles& v = m_logica.Valores();
        // Starts as accepted without message or focus, so the cases that cannot refuse pass
        // silently through the check at the end.
        LogicaExcecoesFilial::Resultado r{true, 0, 0};
        switch (id) {
            case L::IDC_TABELA_DIFERENCIADA:
                m_logica.CliqueTabelaDiferenciada();
                break;
            case L::IDC_TROCA_TABELA:
                m_logica.CliqueTrocaTabela();
                break;
            case L::IDC_PAGAMENTO_DIFERENCIADO:
                m_logica.CliquePagamentoDiferenciado();
                break;
            case L::IDC_DESCONTO_DIFERENCIADO:
                m_logica.CliqueDescontoDiferenciado();
                break;
            case L::IDC_PARAMETROS_DIFERENCIADOS:
                m_logica.CliqueParametrosDiferenciados();
                break;
            case L::IDC_SOLICITAR_CPF:
                m_logica.CliqueSolicitarCpf();
                break;
            case L::IDC_ATUALIZACAO:
                m_logica.CliqueAtualizacao();
                break;
            // Keeps the pair exclusive in the store: a click on IDC_VALOR marks it true and
            // IDC_PERCENTUAL false. The repaint below would otherwise bring back whatever the
            // store held.
            case L::IDC_PERCENTUAL:
            case L::IDC_VALOR:
                v.Marca(L::IDC_VALOR, id == L::IDC_VALOR);
                v.Marca(L::IDC_PERCENTUAL, id == L::IDC_PERCENTUAL);
                break;
            case P::IDC_STAND_ALONE:
            case P::IDC_ON_LINE:
                v.Marca(P::IDC_STAND_ALONE, id == P::IDC_STAND_ALONE);
                v.Marca(P::IDC_ON_LINE, id == P::IDC_ON_LINE);
                break;
            case P::IDC_DAV_ECF:
            case P::IDC_DAV_NAO_FISCAL:
                v.Marca(P::IDC_DAV_ECF, id == P::IDC_DAV_ECF);
                v.Marca(P::IDC_DAV_NAO_FISCAL, id == P::IDC_DAV_NAO_FISCAL);
                break;
            // Runs after LePaginas, so the defaults replace the values just read and reach the
            // screen with the repaint.
            case P::IDC_PADRAO:
                m_logica.GetConfiguracao().DefinicaoPadrao(v);
                break;
            // The same exclusive pair for the exceptions, written to their own store instead of v.
            case E::IDC_PERCENTUAL:
            case E::IDC_VALOR:
                m_excecoes.Valores().Marca(E::IDC_VALOR, id == E::IDC_VALOR);
                m_excecoes.Valores().Marca(E::IDC_PERCENTUAL, id == E::IDC_PERCENTUAL);
                break;
            case E::IDC_ADICIONAR:
                r = m_excecoes.Adicionar(m_regras);
                break;
            case E::IDC_ALTERAR:
                r = m_excecoes.Alterar(m_regras);
                break;
            case E::IDC_REMOVER:
                r = m_excecoes.Remover();
                break;
            default:
                break;
        }
        MostraPaginas();
        if (r.mensagem != 0) {
            MostraMensagem(this, static_cast<int32_t>(r.mensagem), MB_ICONWARNING);
            if (r.foco != 0) {
                if (wxWindow* alvo = FindWindow(r.foco)) alvo->SetFocus();
            }
        }
    });
}

// Reads the pages, lets the logic check and write, then shows the outcome. The branch is the one
// in the field, and false means refused, with m_recusado holding the opposite of the result.
bool CQHPropriedadesFilialDlg::Aplica() {
    LePaginas();
    const ResultadoAplica r = m_logica.Aplica(FilialDoEdit(), m_regras, GetConexoes());
    m_recusado = !r.aceito;
    if (r.status < 0) {
        // The status is tested apart from the acceptance, so a failure may come with either; the
        // code reported tells the two cases apart.
        ReportaErroFatal(static_cast<uint32_t>(r.status), r.aceito ? 369110 : 369101,
                         static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                         "QHPropriedadesFilialDlg", __LINE__, __DATE__);
    }
    if (!r.aceito) {
        MostraMensagem(this, static_cast<int32_t>(r.mensagem), MB_ICONWARNING);
        // The logic names a page by its L::Pagina number, not by its tab position. With the
        // configuration page alone, page 3 becomes tab 0, and a page without a tab gives a
        // negative index and no switch.
        const int pagina =
            r.destino.pagina >= 0
                ? L::IndiceTab(static_cast<L::Pagina>(r.destino.pagina), m_soConfiguracao)
                : -1;
        // The tab is changed before the focus, as a control on a hidden page could not take it.
        if (pagina >= 0) m_tab->SelecionaPasta(pagina);
        if (r.destino.controle != 0) {
            if (wxWindow* alvo = FindWindow(r.destino.controle)) alvo->SetFocus();
        }
    }
    // Done after a refusal too, so the pages show what m_logica holds now.
    m_excecoes.Associa(&m_logica.Registro());
    MostraPaginas();
    return r.aceito;
}

int CQHPropriedadesFilialDlg::Executa(const ContextoTela& contexto, bool soConfiguracao) {
    CQHPropriedadesFilialDlg dlg(contexto.pai);
    // Must come before the dialog runs, because CriaControles hands out the tabs by this flag.
    dlg.MostraTabConfiguracao(soConfiguracao);
    // The namespace is spelled out because the member Executa hides the function of the same name.
    return dialogo_venda::Executa(dlg, contexto);
}

// Closes only after an accepted apply; a refused one leaves the dialog open on the control at
// fault, when the logic names one.
void CQHPropriedadesFilialDlg::OnOK() {
    Protegido(this, [&] {
        if (Aplica()) EndModal(IDOK);
    });
}
