/*
 * Edits the general properties kept in the master record, on five tabs. OnInitDialog reads the
 * record into m_mestre, the logic turns it into a set of values and the form pages show them. On a
 * click the pages are read back into the values, a rule of LogicaPropriedades adjusts them and the
 * pages are shown again. Aplica reads the pages once more and hands the record to the logic to
 * check and save. The scale page stands apart: it works on m_mestre directly and not through the
 * shared values.
 */
#include "vbtelas/cadastros/QHPropriedadesDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbtelas/cadastros/PaginaFormulario.h"
#include "vbtelas/impressora/QHPropriedadesTabBalancaDlg.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {

using L = LogicaPropriedades;
using T = PaginaFormulario::Tipo;
using C = PaginaFormulario::Controle;

// The first number of an entry is the control's id, the key that ties the control to the logic:
// clicks arrive with it, and a refusal names the field to focus by it.
std::vector<C> ControlesGeral() {
    return {
        {13045, T::Marca, "Adere ao horário de verão"},
        {13046, T::Data, "Data Inicial:"},
        {13047, T::Data, "Data Final:"},
        {13061, T::MesAno, "Visualização - Data Inicial:"},
        {13062, T::MesAno, "Visualização - Data Final:"},
        {13049, T::TabelaProduto, "Tabela de Preço - Produto:"},
        {13050, T::TabelaServico, "Tabela de Preço - Serviço:"},
        {13048, T::Marca, "Permitir a troca da tabela de preço padrão"},
        {14046, T::Marca, "Permitir múltiplas tabelas de preço na mesma venda"},
        {13053, T::Valor, "Limite de Desconto:"},
        {13054, T::Opcao, "Percentual", 0, true},
        {13055, T::Opcao, "Valor"},
        {13056, T::Marca, "Impressoras fiscais permitem desconto nos itens de serviço"},
        {13064, T::Marca, "Sugerir desconto como porcentagem"},
        {13051, T::CondicaoPagto, "Condição de Pagamento:"},
        {13052, T::FormaPagto, "Forma de Pagamento:"},
    };
}

// Pre-sale and DAV each have a client box and a seller box, so the captions carry a prefix to tell
// them apart.
std::vector<C> ControlesPreVenda() {
    return {
        {13066, T::Marca, "Pré-Venda: Cliente"},
        {13068, T::Marca, "Pré-Venda: Vendedor"},
        {13067, T::Marca, "Alertar quando o estoque estiver negativo"},
        {13916, T::Marca, "Utilizar local/lote"},
        {13070, T::Marca, "DAV: Cliente"},
        {13071, T::Marca, "DAV: Vendedor"},
        {13069, T::Texto, "Descrição Cabeçalho:", 12},
    };
}

// The four initial focus options use the ids 14050 to 14053 in a row, and OnClique recognises them
// by that range. An option added outside it wouldn't reach CliqueFoco.
std::vector<C> ControlesCupom() {
    return {
        {13217, T::Valor, "Limite para Sangria:"},
        {13212, T::Mensagem, "Mensagem de Rodapé:"},
        {13229, T::Mensagem, "Mensagem de nota promissória:"},
        {13220, T::CondicaoPagto, "Cancelamento de Pré-Vendas - Condição de Pagamento:"},
        {13221, T::FormaPagto, "Cancelamento de Pré-Vendas - Forma de Pagamento:"},
        {13213, T::Marca, "Solicitar confirmação na abertura de um novo cupom fiscal"},
        {13219, T::Marca, "Sempre solicitar um cliente cadastrado"},
        {13214, T::Marca, "Sempre solicitar um vendedor cadastrado"},
        {13215, T::Marca, "Alertar quando o saldo em estoque for negativo"},
        {13216, T::Marca, "Solicitar CPF/CNPJ quando não for informado um cliente cadastrado"},
        {13864, T::Marca, "Exigir nome quando informado CPF/CNPJ"},
        {13227, T::Marca, "Habilitar campo de desconto unitário"},
        {13903, T::Marca, "Iniciar com cursor no campo quantidade"},
        {13228, T::Marca, "Efetuar venda do item ao informar campo \"Código\""},
        {13913, T::Marca, "Utilizar local/lote"},
        {14064, T::Marca, "Confirmar antes de finalizar pagamentos"},
        {14050, T::Opcao, "Foco Inicial: Desconto Especial", 0, true},
        {14051, T::Opcao, "Foco Inicial: Condição de Pagamento"},
        {14052, T::Opcao, "Foco Inicial: Forma de Pagamento"},
        {14053, T::Opcao, "Foco Inicial: Recebimento"},
    };
}

// Two fixed controls and then one box per table the logic lists, so a table added there appears on
// the page with no change here.
std::vector<C> ControlesImportacao() {
    std::vector<C> controles = {
        {13888, T::Marca, "Habilitar importação automática de registros"},
        {13889, T::Numero, "Tempo entre importações (min):", 4},
    };
    for (const auto& t : L::TabelasImportacao())
        controles.push_back({t.controle, T::Marca, t.texto});
    return controles;
}

}  // namespace

CQHPropriedadesDlg::CQHPropriedadesDlg(wxWindow* pai) : CQHDialogEx(L::IDD, pai) {}

CQHPropriedadesDlg::~CQHPropriedadesDlg() = default;

// Not a PaginaFormulario, so it is kept in m_balanca and its place in m_paginas isn't filled. For
// that reason the loops over m_paginas test each pointer.
wxWindow* CQHPropriedadesDlg::CriaPaginaBalanca(CQHTabCtrl* tab) {
    m_balanca = new CQHPropriedadesTabBalancaDlg(tab);
    m_balanca->Inicializa();
    return m_balanca;
}

void CQHPropriedadesDlg::CriaControles() {
    SetTitle(Wx("Propriedades Gerais"));
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    m_tab = new CQHTabCtrl(this, L::IDC_TAB);
    SetTabCtrl(m_tab);
    // The empty list keeps the place of the scale page, so that one index serves the controls,
    // L::Pastas() and the tabs alike.
    const std::vector<C> controles[5] = {
        ControlesGeral(), ControlesPreVenda(), ControlesCupom(), {}, ControlesImportacao()};
    for (int i = 0; i < 5; ++i) {
        const L::Pasta& pasta = L::Pastas()[static_cast<size_t>(i)];
        if (i == L::Balanca) {
            m_tab->IncluiPasta(CriaPaginaBalanca(m_tab), pasta.titulo, i);
            continue;
        }
        auto* pagina = new PaginaFormulario(m_tab, pasta.idDialogo, controles[i]);
        pagina->Inicializa();
        // Clicks on the form pages all arrive at OnClique, told apart by the control's id.
        pagina->aoClicar = [this](int id) { OnClique(id); };
        m_paginas[static_cast<size_t>(i)] = pagina;
        m_tab->IncluiPasta(pagina, pasta.titulo, i);
    }
    // Has to follow the loop, as it adds its controls to the sizer of the general page.
    CriaPrioridadePesquisa(m_paginas[L::Geral]);
    raiz->Add(m_tab, 1, wxEXPAND | wxALL, 6);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->Add(new wxButton(this, IDOK, Wx("OK")), 0, wxALL, 4);
    botoes->Add(new wxButton(this, IDCANCEL, Wx("Cancelar")), 0, wxALL, 4);
    botoes->Add(new wxButton(this, L::IDC_APLICAR, Wx("&Aplicar")), 0, wxALL, 4);
    raiz->Add(botoes, 0, wxALIGN_RIGHT);
    SetSizerAndFit(raiz);
    // Apply runs the same checks and saving as OK, but ignores the answer and leaves the dialog
    // open.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { Aplica(); }); },
        L::IDC_APLICAR);
}

// The order matters: the record must be in m_mestre before the logic and the scale page take from
// it, and the values must be in the logic before MostraPaginas puts them on the pages.
bool CQHPropriedadesDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        CQHBufferDados* conexoes = GetConexoes();
        m_regras.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_regras.SetConexoes(conexoes);
        // The record stays in the member because Aplica later changes and saves this same one.
        // Without it there is nothing to edit, so a failed read is fatal.
        if (const long s = conexoes->LeMestre(&m_mestre); s < 0) {
            ReportaErroFatal(static_cast<uint32_t>(s), 369098,
                             static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                             "QHPropriedadesDlg", __LINE__, __DATE__);
        }
        CQHDadosEmpresa empresa;
        if (const long s = conexoes->LeEmpresa(&empresa); s < 0) {
            ReportaErroFatal(static_cast<uint32_t>(s), 402141,
                             static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                             "QHPropriedadesTabImportacaoVelmo", __LINE__, __DATE__);
        }
        m_logica.SetPossuiManuvel(empresa.GetPossuiVelmoManuvel() == 1);
        // The pages get their connection before the first values are shown on them.
        for (PaginaFormulario* p : m_paginas) {
            if (p) p->LigaConsultas(GetEmpresa(), GetUsuario(), GetNumeroSessao(), conexoes);
        }
        m_logica.Mostra(m_mestre);
        // Receives the address of m_mestre, the record that GravarDados fills before the rules
        // run.
        if (m_balanca) m_balanca->CarregarDados(&m_mestre);
        MostraPaginas();
        m_tab->SelecionaPasta(L::Geral);
    });
    return r;
}

void CQHPropriedadesDlg::CriaPrioridadePesquisa(PaginaFormulario* pagina) {
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    m_prioridade = new wxListBox(pagina, L::IDC_PRIORIDADE);
    auto* seta = new wxSpinButton(pagina, L::IDC_PRIORIDADE_SPIN, wxDefaultPosition, wxDefaultSize,
                                  wxSP_VERTICAL);
    // Only the up and down events are used, not the number. The range reaches below zero because
    // the button starts at 0, and at its minimum a down press would give no event.
    seta->SetRange(-1000, 1000);
    linha->Add(m_prioridade, 1, wxEXPAND);
    linha->Add(seta, 0, wxEXPAND);
    pagina->GetSizer()->Add(
        new wxStaticText(pagina, wxID_ANY, Wx("Priorização de Pesquisa Produtos/Serviços")));
    pagina->GetSizer()->Add(linha, 0, wxEXPAND);
    // The up arrow moves the line towards the top.
    auto move = [this](int passo) {
        Protegido(this, [&] {
            LePaginas();
            const int linhaNova = m_logica.MovePesquisa(m_prioridade->GetSelection(), passo);
            MostraPaginas();
            if (linhaNova >= 0) m_prioridade->SetSelection(linhaNova);
        });
    };
    // Each handler keeps its own copy of the lambda, as the local one is gone when this function
    // returns.
    seta->Bind(wxEVT_SPIN_UP, [move](wxSpinEvent&) { move(-1); });
    seta->Bind(wxEVT_SPIN_DOWN, [move](wxSpinEvent&) { move(+1); });
}

// The search order holds positions in L::ChavesPesquisa(): an order of 2, 0, 1 lists the third
// text first. The list is emptied before it is filled, or the lines would pile up with each call.
void CQHPropriedadesDlg::MostraPaginas() {
    for (PaginaFormulario* p : m_paginas) {
        if (p) p->Mostra(m_logica.Valores());
    }
    if (m_prioridade) {
        m_prioridade->Clear();
        for (int chave : m_logica.OrdemPesquisa()) {
            m_prioridade->Append(Wx(L::ChavesPesquisa()[static_cast<size_t>(chave)]));
        }
    }
}

// The scale page isn't read here; Aplica asks it for its fields separately.
void CQHPropriedadesDlg::LePaginas() {
    for (PaginaFormulario* p : m_paginas) {
        if (p) p->Le(m_logica.Valores());
    }
}

// Reads the pages before the rule, so that it works on what is on the screen, and shows them
// afterwards, since a rule may change other controls. An id with no rule just goes through the
// reading and showing.
void CQHPropriedadesDlg::OnClique(int id) {
    Protegido(this, [&] {
        LePaginas();
        switch (id) {
            case L::IDC_ADERE_VERAO:
                m_logica.CliqueHorarioVerao();
                break;
            case L::IDC_TROCA_TABELA:
                m_logica.CliqueTrocaTabela();
                break;
            case L::IDC_SOLICITAR_CPF:
                m_logica.CliqueSolicitarCpf();
                break;
            case L::IDC_IMPORTACAO:
                m_logica.CliqueImportacao();
                break;
            case L::IDC_PERCENTUAL:
            case L::IDC_VALOR:
                // Both options are written on each click so that exactly one stays marked: a click
                // on the amount sets IDC_VALOR to true and IDC_PERCENTUAL to false.
                m_logica.Valores().Marca(L::IDC_VALOR, id == L::IDC_VALOR);
                m_logica.Valores().Marca(L::IDC_PERCENTUAL, id == L::IDC_PERCENTUAL);
                break;
            default:
                if (id >= 14050 && id <= 14053) m_logica.CliqueFoco(id);
        }
        MostraPaginas();
    });
}

// Returns true only when the logic accepted the values, which is what lets OK close the dialog. A
// negative status is a failure of the data access and is fatal, while a refusal is a matter for
// the user to correct.
bool CQHPropriedadesDlg::Aplica() {
    LePaginas();
    // The scale page writes its fields straight into the record the rules check.
    if (m_balanca) m_balanca->GravarDados();
    const ResultadoAplica r = m_logica.Aplica(m_mestre, m_regras, GetConexoes());
    m_recusado = !r.aceito;
    if (r.status < 0) {
        ReportaErroFatal(static_cast<uint32_t>(r.status), 369098,
                         static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                         "QHPropriedadesDlg", __LINE__, __DATE__);
    }
    if (!r.aceito) {
        MostraMensagem(this, static_cast<int32_t>(r.mensagem), MB_ICONWARNING);
        // The tab is changed before the focus is set, because a control on a hidden page can't
        // take it. A negative page or a control of 0 means that the refusal points to none.
        if (r.destino.pagina >= 0) m_tab->SelecionaPasta(r.destino.pagina);
        if (r.destino.controle != 0) {
            if (wxWindow* alvo = FindWindow(r.destino.controle)) alvo->SetFocus();
        }
    }
    // Runs after a refusal too, so the pages show the values as the logic left them.
    MostraPaginas();
    return r.aceito;
}

int CQHPropriedadesDlg::Executa(const ContextoTela& contexto) {
    CQHPropriedadesDlg dlg(contexto.pai);
    return dialogo_venda::Executa(dlg, contexto);
}

void CQHPropriedadesDlg::OnOK() {
    Protegido(this, [&] {
        // A refusal keeps the dialog open, on the field to be corrected when the logic named one.
        if (Aplica()) EndModal(IDOK);
    });
}
