// Row selection, keyboard movement and type-ahead of the grid layer.
#include <algorithm>
#include <cctype>

#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbtelas/kit/ModeloEdit.h"
#include "vbtelas/kit/QHGrid.h"
#include "vbtelas/kit/TeclaNavegacao.h"

namespace {

// Both the typed text and the cell go through here, so "joao" finds "João". The cast to unsigned
// char is needed because toupper is undefined for negative values.
std::string Normaliza(const std::string& texto) {
    std::string r = RemoveAcentos(texto.c_str());
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

constexpr int kAcima = 1, kAbaixo = 3, kPaginaAbaixo = 5, kPaginaAcima = 6, kInicio = 7,
              kFim = 8;

}  // namespace

int CQHGrid::ColunaFinalSelecao() const {
    // A negative bound means "up to the last column", worked out on each call so that it follows
    // the present number of columns.
    return m_ultimaColunaSelecao < 0 ? m_core->GetNumColunas() : m_ultimaColunaSelecao;
}

// Gives a range one row high; callers that need several rows widen linha2 afterwards.
FaixaGrade CQHGrid::FaixaLinha(int linha) const {
    return {linha, m_primeiraColunaSelecao < 0 ? 0 : m_primeiraColunaSelecao, linha,
            ColunaFinalSelecao()};
}

void CQHGrid::DesselecionaTudo() {
    m_core->Faixas().clear();
    m_core->SelecaoAlterada();
}

void CQHGrid::DesselecionaCabecalho() { DesselecionaLinhas(0, 0); }

// Rebuilds the range list without the rows from `primeira` to `ultima`, keeping the columns of
// what is left. A range of rows 2 to 8 without 4 to 5 becomes 2 to 3 and 6 to 8.
void CQHGrid::DesselecionaLinhas(int primeira, int ultima) {
    std::vector<FaixaGrade> resto;
    for (const FaixaGrade& f : m_core->Faixas()) {
        if (f.linha2 < primeira || f.linha1 > ultima) {
            resto.push_back(f);
            continue;
        }
        if (f.linha1 < primeira) resto.push_back({f.linha1, f.coluna1, primeira - 1, f.coluna2});
        if (f.linha2 > ultima) resto.push_back({ultima + 1, f.coluna1, f.linha2, f.coluna2});
    }
    m_core->Faixas() = resto;
    m_core->SelecaoAlterada();
}

void CQHGrid::SelecionaCelula(int linha, int coluna) {
    m_core->Faixas().push_back({linha, coluna, linha, coluna});
    m_core->SelecaoAlterada();
}

// Adds the row to the ranges and never clears the others, so callers wanting a single row must
// deselect first. It also makes the row current and drops the anchor of a shift selection.
void CQHGrid::SelecionaLinha(unsigned long linha, bool notifica) {
    if (m_tipoSelecao == SemSelecao) return;
    m_core->Faixas().push_back(FaixaLinha(static_cast<int>(linha)));
    m_core->SelecaoAlterada();
    m_linhaAtual = static_cast<long>(linha);
    m_linhaAncora = -1;
    if (notifica) ChamaOnLinhaSelecionada(GetIDLinha(linha), true);
}

void CQHGrid::ChamaOnLinhaSelecionada(long id, bool selecionada) {
    // Outside multiple selection the listener gets only the id; in multiple selection it also gets
    // the numbers of the selected rows.
    if (m_tipoSelecao != SelecaoMultipla) {
        OnLinhaSelecionada(id);
        return;
    }
    std::vector<uint32_t> linhas;
    GetLinhasSelecionadas(linhas);
    // GetLinhasSelecionadas reports the row of a one-row grid even when no range covers it, so a
    // row just deselected has to be taken out by hand.
    if (!selecionada) {
        auto it = std::find_if(linhas.begin(), linhas.end(),
                               [&](uint32_t l) { return GetIDLinha(l) == id; });
        if (it != linhas.end()) linhas.erase(it);
    }
    OnLinhaSelecionada(id, selecionada, &linhas);
}

unsigned long CQHGrid::GetLinhasSelecionadas(std::vector<uint32_t>& linhas) {
    linhas.clear();
    const int total = m_core->GetNumLinhas();
    // Walking rows and not ranges gives ascending numbers, each once even where ranges overlap,
    // and leaves out header row 0.
    for (int l = 1; l <= total; ++l)
        for (const FaixaGrade& f : m_core->Faixas())
            if (f.ContemLinha(l)) {
                linhas.push_back(static_cast<uint32_t>(l));
                break;
            }
    // A single row counts as selected.
    if (total == 1 && linhas.empty()) linhas.push_back(1);
    return static_cast<unsigned long>(linhas.size());
}

bool CQHGrid::LinhaEstaSelecionada(unsigned long linha) {
    std::vector<uint32_t> linhas;
    GetLinhasSelecionadas(linhas);
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

void CQHGrid::RemoveSelecaoLinha(unsigned long linha) {
    DesselecionaLinhas(static_cast<int>(linha), static_cast<int>(linha));
}

// With `removeLinhas` false the rows stay, but the current cell, the selection and a pending
// notification are still dropped.
void CQHGrid::ResetGrid(bool removeLinhas) {
    if (removeLinhas && m_core->GetNumLinhas() > 0) m_core->SetNumLinhas(0);
    m_linhaAtual = -1;
    m_colunaAtual = -1;
    DesselecionaTudo();
    m_notificacaoPendente = false;
}

bool CQHGrid::QHGridOnLButtonDown(int codigoHit, int linha, int coluna, bool shift, bool ctrl) {
    const int total = m_core->GetNumLinhas();
    if (m_tipoSelecao == SelecaoMultipla && shift) {
        if (codigoHit != HIT_CELULA) return true;
        if (linha > total) return false;
        DesselecionaTudo();
        // The first shift click fixes the anchor at the current row, or at row 1 without one.
        // Later shift clicks keep it, because the range is added directly and not through
        // SelecionaLinha: from row 5, a click on 8 selects 5 to 8, and one on 3 then selects 3 to
        // 5.
        if (m_linhaAncora == -1) m_linhaAncora = m_linhaAtual == -1 ? 1 : m_linhaAtual;
        FaixaGrade f = FaixaLinha(std::min<int>(m_linhaAncora, linha));
        f.linha2 = std::max<int>(m_linhaAncora, linha);
        m_core->Faixas().push_back(f);
        m_core->SelecaoAlterada();
        m_linhaAtual = linha;
        // A span has no single row id, so 0 is passed and the listener goes by the row list.
        if (m_selecionaAoArrastar) ChamaOnLinhaSelecionada(0, true);
        return true;
    }
    if (m_tipoSelecao == SelecaoMultipla && ctrl) {
        if (codigoHit != HIT_CELULA) return true;
        if (LinhaEstaSelecionada(linha)) {
            RemoveSelecaoLinha(linha);
            m_linhaAtual = -1;
            // No row is current after a deselection, so the clicked row becomes the anchor for a
            // following shift click.
            m_linhaAncora = linha;
            ChamaOnLinhaSelecionada(GetIDLinha(linha), false);
            return false;
        }
        RemoveSelecaoLinha(linha);
        return true;
    }
    // With m_selecionaAoArrastar set, plain clicks are left to QHGridOnLButtonHitRowCol, which in
    // turn ignores data rows when it is not set.
    if (m_selecionaAoArrastar || m_tipoSelecao == SemSelecao) return true;
    if (codigoHit == HIT_CELULA) {
        if (linha > total) return false;
        DesselecionaTudo();
        m_core->Faixas().push_back(FaixaLinha(linha));
        m_core->SelecaoAlterada();
        // A click on the current row restores its range but does not tell the listener again.
        if (linha != m_linhaAtual) {
            m_linhaAtual = linha;
            ChamaOnLinhaSelecionada(GetIDLinha(linha), true);
        }
        return false;
    }
    if (codigoHit == HIT_CABECALHO) {
        DesselecionaTudo();
        SelecionaCelula(linha, coluna);
        m_linhaAtual = linha;
        return true;
    }
    return codigoHit == HIT_NADA;
}

bool CQHGrid::QHGridOnLButtonHitRowCol(int linhaHit, int colunaHit, int linhaArrasto,
                                       int colunaArrasto, uint32_t estado, bool shift,
                                       bool ctrl) {
    const uint32_t s = estado & ~1u;
    if (m_selecaoAtiva == 0 || (!m_selecionaAoArrastar && linhaHit >= 1)) return true;
    // The range was already built on button down; here it is only noted that a notification may be
    // due.
    if (shift) {
        m_notificacaoPendente = true;
        return true;
    }
    if ((estado & 0x08) && m_tipoSelecao != SelecaoMultipla) return true;
    if (linhaArrasto > m_core->GetNumLinhas()) return true;
    if (s == HIT_ARRASTO && linhaArrasto >= 1) {
        // Compared before SelecionaLinha overwrites m_linhaAtual; the listener thus hears once per
        // row entered, not on each move within it.
        const bool mudou = linhaArrasto != m_linhaAtual;
        // One row at a time outside multiple selection, as the list mode keeps it.
        if (m_tipoSelecao != SelecaoMultipla && mudou) DesselecionaTudo();
        SelecionaLinha(linhaArrasto, mudou);
        m_colunaAtual = colunaArrasto;
        return true;
    }
    if (!(s & (0x08 | HIT_INICIO | HIT_FIM))) return true;
    if (linhaArrasto == 0) {
        DesselecionaTudo();
        SelecionaCelula(0, colunaHit);
        m_linhaAtual = 0;
        m_colunaAtual = colunaHit;
        return true;
    }
    // In multiple selection the other ranges survive, so a selected header cell has to be removed
    // separately.
    DesselecionaCabecalho();
    const bool mudou = linhaArrasto != m_linhaAtual;
    if (m_tipoSelecao != SelecaoMultipla && mudou) DesselecionaTudo();
    SelecionaLinha(linhaArrasto, false);
    m_colunaAtual = colunaArrasto;
    const bool outra = ctrl || linhaHit != linhaArrasto;
    // A new row is reported at once. In multiple selection, a hit on the same row with ctrl, or
    // one begun on another row, only marks a notification as pending; the next plain hit on that
    // row delivers it and clears the mark.
    if (mudou) {
        ChamaOnLinhaSelecionada(GetIDLinha(linhaArrasto), true);
        m_notificacaoPendente = outra;
    } else if (m_tipoSelecao == SelecaoMultipla) {
        if (outra) {
            m_notificacaoPendente = true;
        } else {
            if (m_notificacaoPendente) ChamaOnLinhaSelecionada(GetIDLinha(linhaArrasto), true);
            m_notificacaoPendente = false;
        }
    } else {
        m_notificacaoPendente = outra;
    }
    return true;
}

bool CQHGrid::QHGridOnLButtonClickedRowCol(int linha, int coluna, bool naMesmaLinha) {
    if (linha >= 1) {
        if (naMesmaLinha) {
            SelecionaLinha(linha, true);
            m_colunaAtual = coluna;
        }
    } else if (linha == 0) {
        DesselecionaTudo();
        SelecionaCelula(0, coluna);
    }
    return true;
}

bool CQHGrid::QHGridOnMButtonClickedRowCol(int linha, int) {
    if (linha > m_core->GetNumLinhas()) return false;
    // The middle button changes the ranges only: the current row stays and no listener is called.
    // On the header it just clears the selection.
    DesselecionaTudo();
    if (linha >= 1) {
        DesselecionaCabecalho();
        m_core->Faixas().push_back(FaixaLinha(linha));
        m_core->SelecaoAlterada();
    }
    return true;
}

bool CQHGrid::QHGridCanSelectCurrentCell(bool seleciona, int novaLinha, int novaColuna) {
    // Every path returns true, so the move itself is never refused; the selection is a side
    // effect. MoveLinhaSelecionada sets m_selecaoAtiva to 0 during a page move to switch this off.
    if (m_selecaoAtiva == 0 || !m_selecionaAoArrastar) return true;
    if (!seleciona || m_tipoSelecao == SemSelecao) return true;
    if (novaLinha == 0) {
        DesselecionaTudo();
        SelecionaCelula(0, novaColuna);
        m_linhaAtual = 0;
        return true;
    }
    if (m_tipoSelecao != SelecaoMultipla && m_linhaAtual >= 0)
        DesselecionaLinhas(m_linhaAtual, m_linhaAtual);
    // In multiple selection, moving onto a selected row deselects it, without a notification.
    if (m_tipoSelecao == SelecaoMultipla && LinhaEstaSelecionada(novaLinha)) {
        RemoveSelecaoLinha(novaLinha);
        m_linhaAtual = novaLinha;
        return true;
    }
    const bool mudou = novaLinha != m_linhaAtual;
    SelecionaLinha(novaLinha, false);
    if (mudou || m_tipoSelecao == SelecaoMultipla) {
        ChamaOnLinhaSelecionada(GetIDLinha(novaLinha), true);
        // The listener may have changed the selection, so the row is selected again; a doubled
        // range is harmless, as rows are counted once.
        SelecionaLinha(novaLinha, false);
    }
    return true;
}

// True means the key belongs to the grid, even when the current row is already at the edge and
// nothing moves. Shift and ctrl both extend, in multiple selection only.
bool CQHGrid::QHGridProcessKeys(uint32_t tecla, bool shift, bool ctrl) {
    const bool estende = m_tipoSelecao == SelecaoMultipla && (shift || ctrl);
    const long total = m_core->GetNumLinhas();
    switch (tecla) {
        case VK_DELETE:
        case VK_LEFT:
        case VK_RIGHT:
            return true;
        case VK_UP:
            if (m_linhaAtual > 1) MoveLinhaSelecionada(kAcima, estende);
            return true;
        case VK_DOWN:
            if (m_linhaAtual < total) MoveLinhaSelecionada(kAbaixo, estende);
            return true;
        case VK_PRIOR:
            if (m_linhaAtual != 1) MoveLinhaSelecionada(kPaginaAcima, estende);
            return true;
        case VK_NEXT:
            if (m_linhaAtual != total) MoveLinhaSelecionada(kPaginaAbaixo, estende);
            return true;
        case VK_HOME:
            if (m_linhaAtual != 1) MoveLinhaSelecionada(kInicio, estende);
            return true;
        case VK_END:
            if (m_linhaAtual != total) MoveLinhaSelecionada(kFim, estende);
            return true;
        default:
            return false;
    }
}

void CQHGrid::MoveLinhaSelecionada(int movimento, bool estende) {
    m_colunaAtual = m_core->GetPrimeiraColunaVisivel();
    const int total = m_core->GetNumLinhas();
    if (total <= 0) return;
    estende = estende && m_tipoSelecao == SelecaoMultipla;
    DesselecionaCabecalho();
    if (!estende) DesselecionaTudo();
    // Kept now because SelecionaLinha replaces m_linhaAtual further down. It can be -1 when no row
    // is current.
    const int antiga = static_cast<int>(m_linhaAtual);
    // Accepts its ends in either order, so 7 and 3 give rows 3 to 7. A start below 1 is raised to
    // 1, as there may be no current row; an end below 1 adds nothing.
    auto faixa = [this](int de, int ate) {
        if (de < 1) de = 1;
        if (ate < 1) return;
        FaixaGrade f = FaixaLinha(std::min(de, ate));
        f.linha2 = std::max(de, ate);
        m_core->Faixas().push_back(f);
        m_core->SelecaoAlterada();
    };
    int nova = antiga;
    int rolar = 0;
    switch (movimento) {
        case kAcima:
            nova = antiga - 1;
            while (nova >= 1 && m_core->LinhaOculta(nova)) --nova;
            // With no visible row above, row 0 becomes current and nothing new is selected.
            if (nova < 1) nova = 0;
            if (nova != 0)
                SelecionaLinha(nova, false);
            else
                m_linhaAtual = 0;
            rolar = nova;
            break;
        case kAbaixo:
            // Without a current row, -1 + 1 is raised to 1 and the search starts at the first row.
            // If only hidden rows follow, the old row is selected again.
            nova = std::max(antiga + 1, 1);
            while (nova <= total && m_core->LinhaOculta(nova)) ++nova;
            if (nova > total) nova = antiga;
            SelecionaLinha(nova, false);
            rolar = nova;
            break;
        case kPaginaAcima:
        case kPaginaAbaixo: {
            const int ativa = m_selecaoAtiva;
            // While this is 0, QHGridCanSelectCurrentCell returns at once, so a cell move during
            // the page calculation cannot alter the selection. The old value is put back straight
            // after.
            m_selecaoAtiva = 0;
            nova = m_core->LinhaAposPagina(std::max(antiga, 1), movimento == kPaginaAcima);
            m_selecaoAtiva = ativa;
            DesselecionaLinhas(antiga, antiga);
            if (!estende) {
                SelecionaLinha(nova, false);
                m_core->RolaPara(static_cast<int>(m_linhaAtual), static_cast<int>(m_colunaAtual));
                ChamaOnLinhaSelecionada(GetIDLinha(m_linhaAtual), true);
            } else {
                faixa(antiga, nova);
                m_core->RolaPara(static_cast<int>(m_linhaAtual), static_cast<int>(m_colunaAtual));
            }
            return;
        }
        case kInicio:
            nova = 1;
            while (nova < total && m_core->LinhaOculta(nova)) ++nova;
            if (estende) faixa(1, antiga);
            SelecionaLinha(nova, false);
            rolar = 1;
            break;
        case kFim:
            nova = total;
            while (nova > 1 && m_core->LinhaOculta(nova)) --nova;
            // The range alone leaves m_linhaAtual as it was; the SelecionaLinha after it makes the
            // last visible row current.
            if (estende) faixa(antiga, nova);
            SelecionaLinha(nova, false);
            rolar = nova;
            break;
        default:
            return;
    }
    m_core->RolaPara(rolar, static_cast<int>(m_colunaAtual));
    ChamaOnLinhaSelecionada(GetIDLinha(m_linhaAtual), true);
}

bool CQHGrid::QHGridOnGridChar(uint32_t caractere) {
    // Each character restarts the wait; when it runs out, ZVGridOnGridTimer drops the typed text
    // and the next character begins a new search.
    m_core->IniciaTimer(TIMER_DIGITACAO, MS_DIGITACAO);
    if (caractere == VK_BACK && !m_textoDigitado.empty()) {
        m_textoDigitado.pop_back();
        return true;
    }
    if (m_linhaAtual == -1) return false;
    const char c = static_cast<char>(caractere);
    // Repeating a single letter steps to the next row beginning with it, and the typed text stays
    // one letter long. If no other row matches, the doubled letter is tried as a prefix below.
    if (m_textoDigitado.size() == 1 && m_textoDigitado[0] == c &&
        BuscaDigitacaoNaGrid(m_linhaAtual + 1, m_linhaAtual, m_textoDigitado))
        return true;
    // The first letter looks beyond the current row, while later ones begin at it: after "M" lands
    // on "Maria", "Ma" may stay there.
    const long inicio = m_textoDigitado.empty() ? m_linhaAtual + 1 : m_linhaAtual;
    // The longer text is stored by the search only when it finds a row, so a letter without a
    // match is not kept.
    return BuscaDigitacaoNaGrid(inicio, inicio, m_textoDigitado + c);
}

bool CQHGrid::BuscaDigitacaoNaGrid(long primeira, long parada, const std::string& texto) {
    const long total = m_core->GetNumLinhas();
    if (total <= 0) return false;
    int coluna = m_core->GetColunaOrdenacao();
    // The search goes by the sorted column, or by the first one when the grid has no sort column.
    if (coluna < 0) coluna = 1;
    const std::string procurado = Normaliza(texto);
    long linha = primeira < 1 ? 1 : primeira;
    bool voltou = false;
    // The step limit ends the loop when `parada` is never met: from the last of 10 rows the search
    // gets 11 for both bounds, wraps to 1 and can never stand on row 11.
    for (long passos = 0; passos <= total + 1; ++passos) {
        if (linha > total) {
            linha = 1;
            voltou = true;
        }
        if (voltou && linha == parada) break;
        const std::string celula =
            Normaliza(m_core->GetTextoCelula(static_cast<int>(linha), coluna));
        // The cell has to begin with the text; one shorter than the text does not match.
        if (celula.compare(0, procurado.size(), procurado) == 0) {
            // Raised around the selection so that QHGridOnChangedSelection does not wipe the text
            // just stored.
            m_buscandoDigitacao = true;
            m_textoDigitado = texto;
            DesselecionaTudo();
            SelecionaLinha(linha, true);
            m_core->RolaPara(static_cast<int>(linha), coluna);
            m_buscandoDigitacao = false;
            return true;
        }
        ++linha;
    }
    return false;
}

void CQHGrid::ZVGridOnGridTimer(int id) {
    if (id != TIMER_DIGITACAO) return;
    // The timer is stopped on its first tick, making it a one-time wait.
    m_core->ParaTimer(TIMER_DIGITACAO);
    m_textoDigitado.clear();
}

void CQHGrid::QHGridOnChangedSelection() {
    // A selection change that does not come from the search ends the typing, so the next letter
    // starts afresh.
    if (m_buscandoDigitacao) return;
    m_core->ParaTimer(TIMER_DIGITACAO);
    m_textoDigitado.clear();
}
