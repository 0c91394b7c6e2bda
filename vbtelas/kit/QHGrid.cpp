/*
 * Keeps a grid core's columns in step with a set of column descriptions. The first update tries
 * the layout stored under the program profile and grid id, and falls back to the descriptions' own
 * order; saving writes the present order back. Description numbers start at 0 while their core
 * columns start at 1, so positions shift by one between the two. Since columns can be moved, a
 * core column is traced back to its description by its title. The core and the profile must be set
 * before the layout is read.
 */
#include "vbtelas/kit/QHGrid.h"

#include <cstdio>
#include <set>

#include "plataforma/Registro.h"

namespace {

std::string& Perfil() {
    // One string shared by all grids of the program, so a change of profile changes the key of
    // grids that already exist.
    static std::string perfil;
    return perfil;
}

constexpr const char* kQuantidade = "Quantidade Colunas";

std::string NomeColuna(unsigned long indice) { return "Coluna " + std::to_string(indice); }

}  // namespace

void CQHGrid::SetPerfilPrograma(const std::string& perfil) { Perfil() = perfil; }
const std::string& CQHGrid::GetPerfilPrograma() { return Perfil(); }

std::string CQHGrid::ChaveRegistro() const {
    return "Software\\ZV Revevuvo\\" + Perfil() + "\\" + m_gridID;
}

void CQHGrid::OnLinhaSelecionada(long) {
    if (m_core && m_core->GetNumLinhas() < 2) ResetGrid(false);
}

void CQHGrid::OnLinhaSelecionada(long, bool, const std::vector<uint32_t>*) {
    if (m_core && m_core->GetNumLinhas() < 2) ResetGrid(false);
}

CQHInformacaoColuna CQHGrid::Informacao(unsigned long indice) {
    CQHInformacaoColuna info;
    GetInformacaoColuna(indice, info);
    return info;
}

// A refused stored layout may already have placed some columns; ColocaColunas starts again from
// zero columns, so none of them remain.
void CQHGrid::QHGridInitialUpdate() {
    if (!LeRegistry()) ColocaColunas();
}

void CQHGrid::MostraColuna(int colunaGrade, const CQHInformacaoColuna& info, int largura,
                           bool oculta) {
    m_core->SetTituloColuna(colunaGrade, info.Titulo);
    EstiloColunaGrade estilo;
    estilo.alinhamento = info.Alinhamento;
    estilo.tipo = info.Tipo;
    estilo.casas = info.CasasDecimais;
    m_core->SetEstiloColuna(colunaGrade, estilo);
    m_core->SetLarguraColuna(colunaGrade, largura);
    m_core->OcultaColuna(colunaGrade, oculta);
}

void CQHGrid::ColocaColunas() {
    m_core->SetNumColunas(0);
    m_core->SetNumColunas(static_cast<int>(m_numeroColunas));
    for (long i = static_cast<long>(m_numeroColunas) - 1; i >= 0; --i) {
        const CQHInformacaoColuna info = Informacao(i);
        // Description 0 goes to core column 1. Either flag is enough to hide the column, which
        // still gets its normal width.
        MostraColuna(static_cast<int>(i + 1), info, info.Largura,
                     info.Visivel == 0 || info.Oculta == 1);
    }
}

bool CQHGrid::LeRegistry() {
    const std::string chave = ChaveRegistro();
    const auto quantidade = Registro::LeNumero(Colmeia::Usuario, chave, kQuantidade);
    // The stored number is unsigned; read as signed, 0xFFFFFFFF becomes -1 and is refused just
    // like a missing value.
    const long n = quantidade ? static_cast<long>(static_cast<int32_t>(*quantidade)) : -1;
    // A layout saved for another number of columns is refused whole, before the core is touched.
    if (n < 0 || n != static_cast<long>(m_numeroColunas)) return false;
    m_core->SetNumColunas(0);
    m_core->SetNumColunas(static_cast<int>(n));
    std::set<int> usadas;
    long colocadas = 0;
    for (long i = 0; i < n; ++i) {
        const auto valor = Registro::LeTexto(Colmeia::Usuario, chave, NomeColuna(i));
        int posicao = 0, largura = 0;
        // The scan accepts the blank that GravaRegistry writes after the comma, because %d skips
        // leading white space: "3, 120" gives position 3 and width 120.
        if (!valor || valor->empty() ||
            std::sscanf(valor->c_str(), "%d,%d", &posicao, &largura) != 2)
            return false;
        // A negative position is passed over, but it leaves the placed count below n, so the
        // layout is refused at the end.
        if (posicao < 0) continue;
        // A position past the columns, or taken twice, would place a column
        // outside the grid: such a layout is not used.
        if (posicao >= n || !usadas.insert(posicao).second) return false;
        const CQHInformacaoColuna info = Informacao(i);
        const int coluna = posicao + 1;
        // Width 0 is the mark of a hidden column. Such a column is given its description's width
        // below, so the core never receives the 0 read from the store unless the description has
        // it too.
        bool oculta = largura == 0;
        // The stock-balance column of the item grid: that grid decides.
        if (oculta && info.Titulo == "Saldo Estoque" && info.Alinhamento == 2 &&
            info.Largura == 90 && info.Tipo == 2 && coluna == 22)
            oculta = false;
        MostraColuna(coluna, info, largura ? largura : info.Largura, oculta);
        ++colocadas;
    }
    return colocadas == n;
}

void CQHGrid::GravaRegistry() {
    if (m_gridID.empty() || !m_core) return;
    const std::string chave = ChaveRegistro();
    std::set<int> gravadas;
    int posicao = 0;
    // Walks the columns in screen order but names each value by description. With descriptions A
    // and B shown as B, A, "Coluna 1" gets position 0 and "Coluna 0" gets position 1. Columns with
    // an unknown title take no position.
    for (int c = 1; c <= m_core->GetNumColunas(); ++c) {
        const int indice = GetIndiceColuna(m_core->GetTituloColuna(c));
        if (indice < 0) continue;
        const int aqui = posicao++;
        if (!gravadas.insert(indice).second) continue;
        const int largura = Informacao(indice).Oculta ? 0 : m_core->GetLarguraColuna(c);
        Registro::GravaTexto(Colmeia::Usuario, chave, NomeColuna(indice),
                             std::to_string(aqui) + ", " + std::to_string(largura));
    }
    Registro::GravaNumero(Colmeia::Usuario, chave, kQuantidade,
                          static_cast<uint32_t>(m_numeroColunas));
}

// Titles act as keys: the first description with an equal title wins, and -1 means none has it.
int CQHGrid::GetIndiceColuna(const std::string& titulo) {
    for (unsigned long i = 0; i < m_numeroColunas; ++i)
        if (Informacao(i).Titulo == titulo) return static_cast<int>(i);
    return -1;
}

int CQHGrid::GetPosNaGrid(const std::string& titulo) const {
    if (!m_core) return -1;
    for (int c = 1; c <= m_core->GetNumColunas(); ++c)
        if (m_core->GetTituloColuna(c) == titulo) return c - 1;
    return -1;
}

std::vector<ItemMenuGrade> CQHGrid::ItensMenuConfiguracao(uint32_t primeiroId,
                                                          uint32_t idExibirTudo) {
    std::vector<ItemMenuGrade> itens;
    for (unsigned long i = 0; i < m_numeroColunas; ++i) {
        const CQHInformacaoColuna info = Informacao(i);
        if (info.Oculta || info.Fixa) continue;
        // Ids follow the description index, so skipped descriptions leave gaps. With first id 100
        // and three descriptions, the middle one fixed, the ids are 100 and 102, and "Exibir Tudo"
        // takes 103 when no id was given for it.
        itens.push_back({static_cast<uint32_t>(primeiroId + i), info.Titulo});
    }
    itens.push_back({0, {}});
    itens.push_back({idExibirTudo ? idExibirTudo
                                  : static_cast<uint32_t>(primeiroId + m_numeroColunas),
                     "Exibir Tudo"});
    return itens;
}

bool CQHGrid::OnUpdateCommandLista(const std::string& textoItem, uint32_t id, uint32_t,
                                   uint32_t idExibirTudo) const {
    if (id == idExibirTudo) return false;
    const int pos = GetPosNaGrid(textoItem);
    return pos >= 0 && m_core->GetLarguraColuna(pos + 1) != 0;
}

void CQHGrid::OnColunaLista(uint32_t, uint32_t, uint32_t, const std::string&) {
    // The column commands were never given an effect: nothing is hidden or
    // shown in answer to them.
}

bool CQHGrid::ZVGridOnTrackColWidth(int coluna) {
    // A zero-width column cannot be dragged open. One whose title matches no description may be
    // resized.
    if (m_core->GetLarguraColuna(coluna) == 0) return false;
    const int indice = GetIndiceColuna(m_core->GetTituloColuna(coluna));
    return indice < 0 || !Informacao(indice).Fixa;
}

bool CQHGrid::ZVGridOnTrackColWidthEnd(int coluna, int largura) {
    if (coluna == 0) return true;
    return largura >= Informacao(coluna - 1).LarguraMinima;
}

// Refuses the move if a column in the range is fixed, or if the column now at the destination is.
bool CQHGrid::QHGridMoveCols(int primeira, int ultima, int destino) {
    auto fixa = [this](int c) {
        const int indice = GetIndiceColuna(m_core->GetTituloColuna(c));
        return indice >= 0 && Informacao(indice).Fixa;
    };
    for (int c = primeira; c <= ultima; ++c)
        if (fixa(c)) return false;
    return !fixa(destino);
}

void CQHGrid::ZVGridOnEnable(bool habilitada) {
    m_core->SetAparenciaHabilitada(habilitada);
    // Disabling drops the rows, and enabling does not bring them back: the owner has to fill the
    // grid again.
    if (!habilitada) m_core->SetNumLinhas(0);
}

// Swaps the selection for one single-cell range per visible cell of the selected rows, column 0
// included. The old ranges go to guarda, which must be handed to ZVGridPostCopyCut afterwards, or
// the grid keeps the narrowed selection.
void CQHGrid::ZVGridPreCopyCut(std::vector<FaixaGrade>& guarda) {
    guarda = m_core->Faixas();
    std::vector<uint32_t> linhas;
    GetLinhasSelecionadas(linhas);
    std::vector<FaixaGrade> celulas;
    for (uint32_t l : linhas)
        for (int c = 0; c <= m_core->GetNumColunas(); ++c)
            if (m_core->GetLarguraColuna(c) > 0)
                celulas.push_back({static_cast<int>(l), c, static_cast<int>(l), c});
    m_core->Faixas() = celulas;
}

void CQHGrid::ZVGridPostCopyCut(const std::vector<FaixaGrade>& guarda) {
    m_core->Faixas() = guarda;
    m_core->SelecaoAlterada();
}
