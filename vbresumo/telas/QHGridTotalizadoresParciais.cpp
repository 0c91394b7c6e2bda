/*
 * Shows a page's partial totalisers as rows of two columns and keeps the page informed of the
 * selected one. Changes go to m_linhas first and then through AtualizaGrid, which redraws and
 * reports the selection; the cell texts are read back from m_linhas by TextoRegistro.
 */
#include "vbresumo/telas/QHGridTotalizadoresParciais.h"

#include "vbresumo/telas/VbResumoTabBase.h"

namespace {

const std::vector<ColunaRegistro> kTributados = {{"Base de Cálculo", 2, 120, 6, 2},
                                                 {"Alíquota", 2, 120, 6, 2}};
const std::vector<ColunaRegistro> kNaoFiscais = {{"Valor Acumulado", 2, 120, 6, 2},
                                                 {"Descrição", 0, 120, 3, 0}};

}  // namespace

CQHGridTotalizadoresParciais::CQHGridTotalizadoresParciais(wxWindow* pai, wxWindowID id,
                                                           uint8_t tipo, IVbResumoTabBase* dono)
    : CQHGridLista(
          pai, id, "GridTotalizadoresParciais",
          tipo == CQHDadosMapaResumoTotalizador::kOperacaoNaoFiscal ? kNaoFiscais : kTributados),
      m_linhas(tipo),
      m_dono(dono) {
    // The base class is constructed before m_linhas, so the list can be handed to it only here, in
    // the body.
    SetLista(m_linhas.GetPtrLista());
}

void CQHGridTotalizadoresParciais::SetListaTotalizadores(const ListaTotalizadoresMapa& lista) {
    m_linhas.SetLista(lista);
    AtualizaGrid();
}

void CQHGridTotalizadoresParciais::AdicionaTotalizador(const std::string& descricao, CY valor) {
    m_linhas.Adiciona(descricao, valor);
    AtualizaGrid();
}

// When Altera refuses the selected position, nothing is redrawn and the page gets no report.
void CQHGridTotalizadoresParciais::AlteraTotalizador(const std::string& descricao, CY valor) {
    if (!m_linhas.Altera(static_cast<int>(GetPosicaoRegistroSelecionado()), descricao, valor))
        return;
    AtualizaGrid();
}

void CQHGridTotalizadoresParciais::RemoveTotalizador() {
    if (!m_linhas.Remove(static_cast<int>(GetPosicaoRegistroSelecionado()))) return;
    AtualizaGrid();
}

// The page is told even while there is no grid core; it then receives a null line.
void CQHGridTotalizadoresParciais::AtualizaGrid() {
    if (GetGridCore()) AtualizaLinhas();
    OnLinhaSelecionada(GetPosicaoRegistroSelecionado());
}

// Ignores the id and asks the grid for its current position, which is checked against the line
// count. With 3 lines, position 2 yields a line, while 3 or -1 yields null. The pointer refers to
// the grid's own entry, not to a copy.
void CQHGridTotalizadoresParciais::OnLinhaSelecionada(long /*id*/) {
    if (!m_dono) return;
    const long posicao = GetGridCore() ? GetPosicaoRegistroSelecionado() : -1;
    m_dono->OnTotalizadorSelecionado(posicao >= 0 && posicao < m_linhas.GetQuantidade()
                                         ? &m_linhas.GetLista().GetRef(static_cast<int>(posicao))
                                         : nullptr);
}

bool CQHGridTotalizadoresParciais::TextoRegistro(long registro, int indice, std::string& texto) {
    texto = m_linhas.Texto(static_cast<int>(registro), indice);
    return true;
}
