/*
 * Shows the sections and fields of an export layout as grid rows, with m_logica holding the data.
 * OnLoadCellStyle fetches cell texts from the model, so an edit changes the model first and then
 * calls OnCarregarArray to renew the row count and the bold rows. wxGrid rows count from 0, while
 * the kit's lines and columns count from 1, hence the + 1 and - 1 steps between them.
 */
#include "vbtelas/menufiscal/QHGridCamposExportacaoBase.h"

#include <algorithm>
#include <utility>

CQHGridCamposExportacaoBase::CQHGridCamposExportacaoBase(
    wxWindow* pai, wxWindowID id, std::vector<LogicaCamposExportacao::DefinicaoSessao> tabela)
    : CQHGridConsulta(pai, id), m_logica(std::move(tabela)) {}

CQHGridCamposExportacaoBase::~CQHGridCamposExportacaoBase() = default;

void CQHGridCamposExportacaoBase::OnInitialUpdate() {
    SetGridID("GridCamposExportacaoBase");
    SetNumeroColunas(2);
    SetMostraLinha(0);
    SetPodeMoverColunas(true);
    SetPodeMudarTamanhoColunas(true);
    m_inicializado = true;
    CQHBrowserWnd::OnInitialUpdate();
    // The sections must be in the model before the load, which sizes the grid from the model's
    // total.
    m_logica.AdicionaSessoes();
    OnCarregarArray();
    AtualizaColunas();
}

void CQHGridCamposExportacaoBase::GetInformacaoColuna(unsigned long indice,
                                                      CQHInformacaoColuna& info) {
    if (indice > 1) return;
    info.Titulo = indice == 0 ? "Campo" : "Tamanho";
    info.Alinhamento = indice == 0 ? 0 : 2;
    info.Largura = GetTamanhoInicial(static_cast<int>(indice));
    info.Tipo = 3;
}

bool CQHGridCamposExportacaoBase::OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) {
    if (linha <= 0 || coluna <= 0) return false;
    const long registro = GetIDLinha(static_cast<unsigned long>(linha));
    // Columns can be moved, so the title, not the screen position, tells which value to show.
    const int indice = GetIndiceColuna(GetGridCore()->GetTituloColuna(coluna));
    int sessao = 0, campo = 0;
    // A record the model cannot locate is drawn empty; a located one with campo below 0 is a
    // section row, which has a name but no size.
    if (!m_logica.GetLocalizacaoRegistro(registro, sessao, campo)) {
        estilo.DefineValorCelula({});
        return true;
    }
    const auto& s = m_logica.Sessoes()[static_cast<size_t>(sessao)];
    if (campo < 0) {
        estilo.DefineValorCelula(indice == 0 ? s.nome : std::string());
        return true;
    }
    const CQHDadosExportacaoCampo& c = s.campos[static_cast<size_t>(campo)];
    if (indice == 0)
        estilo.DefineValorCelula(GetNomeCampo(c.GetCampo()));
    else
        estilo.DefineValorNumericoCelula(c.GetTamanho());
    return true;
}

void CQHGridCamposExportacaoBase::SetMostrarColunaTamanho(bool mostrar) {
    m_tamanhoOculto = !mostrar;
    // Before the first update only the flag is stored; OnInitialUpdate applies it through
    // AtualizaColunas.
    if (!m_inicializado) return;
    AtualizaColunas();
    // The default width of "Campo" follows the state.
    if (const int campo = GetPosNaGrid("Campo") + 1; campo > 0)
        GetGridCore()->SetLarguraColuna(campo, GetTamanhoInicial(0));
}

void CQHGridCamposExportacaoBase::AtualizaColunas() {
    // The + 1 turns a position counted from 0 into the core's column number; a missing column (-1)
    // becomes 0 and is skipped.
    if (const int tamanho = GetPosNaGrid("Tamanho") + 1; tamanho > 0)
        GetGridCore()->OcultaColuna(tamanho, m_tamanhoOculto);
}

void CQHGridCamposExportacaoBase::Recarrega() {
    const int topo = GetFirstFullyVisibleRow();
    OnCarregarArray();
    // Clamped because a removal can shorten the grid: with topo = 12 and 10 rows left, row 9 is
    // shown.
    if (topo > 0 && GetNumberRows() > 0) MakeCellVisible(std::min(topo, GetNumberRows() - 1), 0);
}

void CQHGridCamposExportacaoBase::AdicionaCampo(const CQHDadosExportacaoCampo& campo) {
    if (m_logica.AdicionaCampo(campo)) Recarrega();
}

void CQHGridCamposExportacaoBase::ModificaCampo(long registro,
                                                const CQHDadosExportacaoCampo& campo) {
    if (m_logica.ModificaCampo(registro, campo)) Recarrega();
}

bool CQHGridCamposExportacaoBase::RemoveCampo(long registro, CQHDadosExportacaoCampo* campo) {
    if (!m_logica.RemoveCampo(registro, campo)) return false;
    Recarrega();
    return true;
}

void CQHGridCamposExportacaoBase::Limpar() {
    m_logica.Limpar();
    OnCarregarArray();
}

long CQHGridCamposExportacaoBase::GetRegistroAtual() {
    const long linha = GetLinhaAtual();
    return linha > 0 ? GetIDLinha(static_cast<unsigned long>(linha)) : -1;
}

void CQHGridCamposExportacaoBase::MoverLinhaSelecionada(EOperacaoLinha operacao) {
    const long linha = GetLinhaAtual();
    const long registro = GetRegistroAtual();
    const int topo = GetFirstFullyVisibleRow() + 1;
    if (registro < 0 || m_logica.EhSessao(registro)) return;
    const long deslocamento = m_logica.Move(registro, operacao);
    OnCarregarArray();
    SelecionaLinha(static_cast<unsigned long>(linha + deslocamento), false);
    const int novoTopo = std::max<int>(1, topo + static_cast<int>(deslocamento));
    if (GetNumberRows() > 0) MakeCellVisible(std::min(novoTopo, GetNumberRows()) - 1, 0);
    MakeCellVisible(static_cast<int>(linha + deslocamento) - 1, 0);
}

void CQHGridCamposExportacaoBase::OnCarregarArray() {
    ResetGrid(true);
    // The earlier lock state is kept and put back at the end, so a lock set by a caller outlasts
    // the reload.
    const bool trava = GetGridCore()->TravaAtualizacao(true);
    DefineNumeroLinhas(static_cast<int>(GetQtdTotal()));
    // Section rows in bold.
    long registro = 0;
    for (const auto& s : m_logica.Sessoes()) {
        auto* negrito = new wxGridCellAttr;
        wxFont fonte = GetDefaultCellFont();
        fonte.SetWeight(wxFONTWEIGHT_BOLD);
        negrito->SetFont(fonte);
        SetRowAttr(static_cast<int>(registro), negrito);
        // Clears the attribute of field rows, since a row that held a section before could still
        // be bold. Sections with 2 and 3 fields leave bold on rows 0 and 3.
        for (size_t i = 0; i < s.campos.size(); ++i)
            SetRowAttr(static_cast<int>(registro + 1 + i), nullptr);
        registro += 1 + static_cast<long>(s.campos.size());
    }
    GetGridCore()->TravaAtualizacao(trava);
    GetGridCore()->Redesenha();
}
