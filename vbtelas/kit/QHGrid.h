#pragma once
// The grid layer every grid of the system mixes in: column descriptions and
// their layout (default, or kept per user in the settings store under the
// grid's id), the user's column rules, the configuration menu's items, row
// selection, keyboard movement and type-ahead. It has no window: it drives a
// grid core (NucleoGrade, not owned) and is told of the window's events.

#include <cstdint>
#include <string>
#include <vector>

#include "vbtelas/kit/NucleoGrade.h"
#include "vbtelas/kit/QHInformacaoColuna.h"

// One item of the "&Configurar Lista" pop-up; id 0 is the separator.
struct ItemMenuGrade {
    uint32_t id = 0;
    std::string titulo;
};

class CQHGrid {
public:
    enum CQHSelecaoGrid : int32_t { SelecaoUnica = 0, SelecaoMultipla = 1, SemSelecao = 2 };

    // The type-ahead timer and its pause.
    static constexpr int TIMER_DIGITACAO = 10;
    static constexpr int MS_DIGITACAO = 1700;
    // Hit codes and states of the press, drag and release notices.
    static constexpr int HIT_NADA = 1;
    static constexpr int HIT_CELULA = 3;
    static constexpr int HIT_CABECALHO = 4;
    static constexpr uint32_t HIT_INICIO = 0x40;
    static constexpr uint32_t HIT_ARRASTO = 0x144;
    static constexpr uint32_t HIT_FIM = 0x100;

    CQHGrid() = default;
    virtual ~CQHGrid() = default;
    CQHGrid(const CQHGrid&) = delete;
    CQHGrid& operator=(const CQHGrid&) = delete;

    // The settings profile of the program (the key under the product's
    // maker); the application sets it once.
    static void SetPerfilPrograma(const std::string& perfil);
    static const std::string& GetPerfilPrograma();
    // "Software\ZV Revevuvo\<profile>\<grid id>".
    std::string ChaveRegistro() const;

    virtual void OnLinhaSelecionada(long id);
    // Rows as the grid numbers them (1..n).
    virtual void OnLinhaSelecionada(long id, bool selecionada, const std::vector<uint32_t>* linhas);
    virtual void GetInformacaoColuna(unsigned long /*indice*/, CQHInformacaoColuna& /*info*/) {}
    virtual bool LeRegistry();
    virtual void GravaRegistry();
    virtual void SelecionaLinha(unsigned long linha, bool notifica);
    virtual long GetIDLinha(unsigned long linha) { return static_cast<long>(linha); }

    void SetGridCore(NucleoGrade* core) { m_core = core; }
    NucleoGrade* GetGridCore() const { return m_core; }
    void SetNumeroColunas(unsigned long n) { m_numeroColunas = n; }
    unsigned long GetNumeroColunas() const { return m_numeroColunas; }
    void SetTipoSelecao(CQHSelecaoGrid t) { m_tipoSelecao = t; }
    CQHSelecaoGrid GetTipoSelecao() const { return m_tipoSelecao; }
    void SetPodeMoverColunas(bool p) { m_podeMoverColunas = p; }
    bool GetPodeMoverColunas() const { return m_podeMoverColunas; }
    void SetPodeMudarTamanhoColunas(bool p) { m_podeMudarTamanhoColunas = p; }
    bool GetPodeMudarTamanhoColunas() const { return m_podeMudarTamanhoColunas; }
    void SetMostraLinha(char m) { m_mostraLinha = m; }
    void SetGridID(const std::string& id) { m_gridID = id; }
    const std::string& GetGridID() const { return m_gridID; }
    void SetUsaCellTips(bool u) { m_usaCellTips = u; }
    bool GetUsaCellTips() const { return m_usaCellTips; }
    void SetSelecionaAoArrastar(bool s) { m_selecionaAoArrastar = s; }
    bool GetSelecionaAoArrastar() const { return m_selecionaAoArrastar; }
    void SetColunasSelecao(int primeira, int ultima) {
        m_primeiraColunaSelecao = primeira;
        m_ultimaColunaSelecao = ultima;
    }
    long GetLinhaAtual() const { return m_linhaAtual; }
    long GetColunaAtual() const { return m_colunaAtual; }
    long GetLinhaAncora() const { return m_linhaAncora; }
    const std::string& GetTextoDigitado() const { return m_textoDigitado; }

    // Layout.
    void QHGridInitialUpdate();
    void ColocaColunas();
    int GetIndiceColuna(const std::string& titulo);
    int GetPosNaGrid(const std::string& titulo) const;
    CQHInformacaoColuna Informacao(unsigned long indice);

    // The configuration menu's items: one per description that is neither
    // always hidden nor fixed (id first + index), a separator, "Exibir Tudo".
    std::vector<ItemMenuGrade> ItensMenuConfiguracao(uint32_t primeiroId, uint32_t idExibirTudo);
    // Whether the item of that text is checked.
    bool OnUpdateCommandLista(const std::string& textoItem, uint32_t id, uint32_t primeiroId,
                              uint32_t idExibirTudo) const;
    // Finds the column and changes nothing: the commands do nothing.
    void OnColunaLista(uint32_t id, uint32_t primeiroId, uint32_t idExibirTudo,
                       const std::string& textoItem);

    // The user's column rules.
    bool ZVGridOnTrackColWidth(int coluna);
    bool ZVGridOnTrackColWidthEnd(int coluna, int largura);
    bool QHGridMoveCols(int primeira, int ultima, int destino);
    void ZVGridOnEnable(bool habilitada);
    // Around a copy or cut: only the visible columns of the selected rows.
    void ZVGridPreCopyCut(std::vector<FaixaGrade>& guarda);
    void ZVGridPostCopyCut(const std::vector<FaixaGrade>& guarda);

    // Selection (QHGridSelecao.cpp).
    void ChamaOnLinhaSelecionada(long id, bool selecionada);
    unsigned long GetLinhasSelecionadas(std::vector<uint32_t>& linhas);
    bool LinhaEstaSelecionada(unsigned long linha);
    void RemoveSelecaoLinha(unsigned long linha);
    void ResetGrid(bool removeLinhas);
    void Reset(bool removeLinhas) { ResetGrid(removeLinhas); }
    void MoveLinhaSelecionada(int movimento, bool estende);
    bool QHGridProcessKeys(uint32_t tecla, bool shift, bool ctrl);
    bool QHGridOnGridChar(uint32_t caractere);
    bool BuscaDigitacaoNaGrid(long primeira, long parada, const std::string& texto);
    void ResetBuscaDigitacao() { m_textoDigitado.clear(); }
    void ZVGridOnGridTimer(int id);
    void QHGridOnChangedSelection();
    bool QHGridOnLButtonDown(int codigoHit, int linha, int coluna, bool shift, bool ctrl);
    bool QHGridOnLButtonHitRowCol(int linhaHit, int colunaHit, int linhaArrasto,
                                  int colunaArrasto, uint32_t estado, bool shift, bool ctrl);
    bool QHGridOnLButtonClickedRowCol(int linha, int coluna, bool naMesmaLinha);
    bool QHGridOnMButtonClickedRowCol(int linha, int coluna);
    bool QHGridCanSelectCurrentCell(bool seleciona, int novaLinha, int novaColuna);
    // The current row as the window reports it after moving its cell.
    void OnMovedCurrentCell(int linha) { m_linhaAtual = linha; }

protected:
    // The range of one row's highlight.
    FaixaGrade FaixaLinha(int linha) const;
    int ColunaFinalSelecao() const;
    void DesselecionaTudo();
    void DesselecionaCabecalho();
    void DesselecionaLinhas(int primeira, int ultima);
    void SelecionaCelula(int linha, int coluna);
    void MostraColuna(int colunaGrade, const CQHInformacaoColuna& info, int largura, bool oculta);

    NucleoGrade* m_core = nullptr;
    long m_linhaAncora = -1;
    long m_linhaAtual = -1;
    long m_colunaAtual = -1;
    unsigned long m_numeroColunas = 0;
    CQHSelecaoGrid m_tipoSelecao = SelecaoUnica;
    std::string m_gridID = "Lista";
    char m_mostraLinha = 0;
    bool m_podeMoverColunas = true;
    bool m_podeMudarTamanhoColunas = true;
    int m_primeiraColunaSelecao = -1;
    int m_ultimaColunaSelecao = -1;
    int m_selecaoAtiva = 1;
    bool m_usaCellTips = true;
    bool m_selecionaAoArrastar = true;
    bool m_notificacaoPendente = false;
    std::string m_textoDigitado;
    bool m_buscandoDigitacao = false;
};
