/*
 * Moves a summary map between the record and the form's pages: general data, taxed totals (ICMS or
 * ISS) and non-fiscal totals. Each De copies the record into plain fields, and the shown Para
 * methods write the edited fields back, so the record does not change while the user types.
 * LinhasTotalizadores holds the lines of one grid and supplies its headings and cell texts; its
 * m_tipo decides how the second column reads.
 */
#include "vbresumo/logica/PaginasMapaResumo.h"

#include "vbnucleo/base/FuncoesValor.h"

// No map at all counts as editable, given an open company and the right to maintain; an existing
// map must also have origin 0, so one with origin 1 stays read-only.
bool MapaEditavel(bool empresaAberta, bool podeManter, const CQHDadosMapaResumo* mapa) {
    return empresaAberta && podeManter && (!mapa || mapa->GetOrigem() == 0);
}

CamposGeralMapa CamposGeralMapa::De(const CQHDadosMapaResumo& m) {
    CamposGeralMapa c;
    c.cooInicial = m.GetCOOCupomInicial();
    c.cooFinal = m.GetCOOCupomFinal();
    c.cooReducaoZ = m.GetCOOReducaoZ();
    c.cro = m.GetCRO();
    c.crz = m.GetCRZ();
    c.dataMovimentacao = m.GetDataMovimentacao();
    c.dataEmissao = m.GetDataEmissao();
    c.horaEmissao = m.GetHoraEmissao();
    c.filial = m.GetPonteiroFilial();
    c.ecf = m.GetPonteiroECF();
    c.grandeTotal = m.GetTotalizadorGeral();
    c.vendaBruta = m.GetVendaBruta();
    c.vendaLiquida = m.GetVendaLiquida();
    // Two separate flags: a mode other than 0 or 1 leaves both false.
    c.automatica = m.GetModoReducao() == 1;
    c.porComando = m.GetModoReducao() == 0;
    return c;
}

void CamposGeralMapa::Para(CQHDadosMapaResumo& m) const {
    m.SetCOOCupomInicial(cooInicial);
    m.SetCOOCupomFinal(cooFinal);
    m.SetCOOReducaoZ(cooReducaoZ);
    m.SetCRO(cro);
    m.SetCRZ(crz);
    m.SetDataMovimentacao(dataMovimentacao);
    m.SetDataEmissao(dataEmissao);
    m.SetHoraEmissao(horaEmissao);
    m.SetPonteiroECF(ecf);
    m.SetPonteiroFilial(filial);
    m.SetTotalizadorGeral(grandeTotal);
    m.SetVendaBruta(vendaBruta);
    m.SetVendaLiquida(vendaLiquida);
    // Only automatica is consulted. With both flags false the mode is written as 0, so a record
    // holding some other mode does not keep it.
    m.SetModoReducao(automatica ? 1 : 0);
}

// Replaces the lines instead of adding to them, so loading twice does not double the grid.
void LinhasTotalizadores::SetLista(const ListaTotalizadoresMapa& lista) {
    m_lista.RemoveTodos();
    for (int i = 0; i < lista.GetQuantidade(); ++i) m_lista.Adiciona(lista.GetRef(i));
}

void LinhasTotalizadores::Adiciona(const std::string& descricao, CY valor) {
    CQHDadosMapaResumoTotalizador t;
    t.Limpar();
    t.SetValor(valor);
    t.SetDescricao(descricao);
    // The line takes the type of its grid, not one given by the caller.
    t.SetTipo(m_tipo);
    m_lista.Adiciona(t);
}

// Changes value and description in place; the line's type, rate and position stay as they were.
// With three lines, positions 0 to 2 are accepted, while -1 or 3 returns false and changes
// nothing.
bool LinhasTotalizadores::Altera(int posicao, const std::string& descricao, CY valor) {
    if (posicao < 0 || posicao >= m_lista.GetQuantidade()) return false;
    CQHDadosMapaResumoTotalizador& t = m_lista.GetRef(posicao);
    t.SetValor(valor);
    t.SetDescricao(descricao);
    return true;
}

// The lines after the removed one move up, so positions held by the caller must be read again.
bool LinhasTotalizadores::Remove(int posicao) {
    if (posicao < 0 || posicao >= m_lista.GetQuantidade()) return false;
    m_lista.Deletar(posicao);
    return true;
}

// Column 0 is the amount; any other number gets the second column's heading.
std::string LinhasTotalizadores::Titulo(int coluna) const {
    const bool naoFiscal = m_tipo == CQHDadosMapaResumoTotalizador::kOperacaoNaoFiscal;
    if (coluna == 0) return naoFiscal ? "Valor Acumulado" : "Base de Cálculo";
    return naoFiscal ? "Descrição" : "Alíquota";
}

std::string LinhasTotalizadores::Texto(int posicao, int coluna) const {
    // A position outside the list gives an empty cell.
    if (posicao < 0 || posicao >= m_lista.GetQuantidade()) return "";
    const CQHDadosMapaResumoTotalizador& t = m_lista.GetRef(posicao);
    if (coluna == 0) return FormataValorMilharDecimaisVariaveis(t.GetValor());
    // Non-fiscal lines are told apart by their description, taxed lines by their rate, matching
    // the headings from Titulo.
    if (m_tipo == CQHDadosMapaResumoTotalizador::kOperacaoNaoFiscal) return t.GetDescricao();
    return FormataValorCasas(2, t.GetAliquota());
}

// Any tipo other than kISS is read as ICMS. Para must get the same tipo, or one tax's totals would
// be written over the other's.
CamposTributadosMapa CamposTributadosMapa::De(const CQHDadosMapaResumo& m, int tipo) {
    CamposTributadosMapa c;
    const bool iss = tipo == kISS;
    c.acrescimo = iss ? m.GetTotalizadorAcrescimoISSQN() : m.GetTotalizadorAcrescimoICMS();
    c.cancelamento = iss ? m.GetTotalizadorCancelamentoISSQN() : m.GetTotalizadorCancelamentoICMS();
    c.desconto = iss ? m.GetTotalizadorDescontoISSQN() : m.GetTotalizadorDescontoICMS();
    c.isencao = iss ? m.GetTotalizadorIsencaoISSQN() : m.GetTotalizadorIsencaoICMS();
    c.naoIncidencia =
        iss ? m.GetTotalizadorNaoIncidenciaISSQN() : m.GetTotalizadorNaoIncidenciaICMS();
    c.substituicao = iss ? m.GetTotalizadorSubstituicaoISSQN() : m.GetTotalizadorSubstituicaoICMS();
    const int n = iss ? m.GetQuantidadeTotalizadorISSQN() : m.GetQuantidadeTotalizadorICMS();
    for (int i = 0; i < n; ++i)
        c.linhas.Adiciona(iss ? m.GetRefTotalizadorISSQN(i) : m.GetRefTotalizadorICMS(i));
    return c;
}

// Writes one tax's totals and lines and leaves the other tax's untouched. The record's old lines
// are removed before the page's are added, so lines deleted on the page disappear and saving twice
// does not repeat them.
void CamposTributadosMapa::Para(CQHDadosMapaResumo& m, int tipo) const {
    const bool iss = tipo == kISS;
    if (iss) {
        m.SetTotalizadorAcrescimoISSQN(acrescimo);
        m.SetTotalizadorCancelamentoISSQN(cancelamento);
        m.SetTotalizadorDescontoISSQN(desconto);
        m.SetTotalizadorIsencaoISSQN(isencao);
        m.SetTotalizadorNaoIncidenciaISSQN(naoIncidencia);
        m.SetTotalizadorSubstituicaoISSQN(substituicao);
        m.RemoveTodosTotalizadorISSQN();
    } else {
        m.SetTotalizadorAcrescimoICMS(acrescimo);
        m.SetTotalizadorCancelamentoICMS(cancelamento);
        m.SetTotalizadorDescontoICMS(desconto);
        m.SetTotalizadorIsencaoICMS(isencao);
        m.SetTotalizadorNaoIncidenciaICMS(naoIncidencia);
        m.SetTotalizadorSubstituicaoICMS(substituicao);
        m.RemoveTodosTotalizadorICMS();
    }
    for (int i = 0; i < linhas.GetQuantidade(); ++i) {
        CQHDadosMapaResumoTotalizador t = linhas.GetRef(i);
        // Numbers follow the page's order from 1, which closes gaps: after the second of three
        // lines is removed, the remaining two are stored as 1 and 2. The number is set on a copy,
        // so linhas keeps its own.
        t.SetSequencia(static_cast<uint8_t>(i + 1));
        if (iss) {
            m.AdicionaTotalizadorISSQN(t);
        } else {
            m.AdicionaTotalizadorICMS(t);
        }
    }
}

// Non-fiscal operations carry just three totals besides their lines, so there is no tax to choose
// here.
CamposNaoFiscaisMapa CamposNaoFiscaisMapa::De(const CQHDadosMapaResumo& m) {
    CamposNaoFiscaisMapa c;
    c.acrescimo = m.GetTotalizadorAcrescimoNF();
    c.cancelamento = m.GetTotalizadorCancelamentoNF();
    c.desconto = m.GetTotalizadorDescontoNF();
    for (int i = 0; i < m.GetQuantidadeTotalizadorNF(); ++i)
        c.linhas.Adiciona(m.GetRefTotalizadorNF(i));
    return c;
}
