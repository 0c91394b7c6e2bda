#pragma once
// CQHGeradorArquivoCotepe0908: the EFD ICMS/IPI file (Ato COTEPE/ICMS 09/08)
// of one branch and period. Reads everything through its data connection
// (SetConexoes, or its own), builds the blocks C, 1, D, E, G, H, 0 and 9 in
// memory, and writes the file once, signed, under its final name. One object
// serves one generation at a time; every GerarArquivo starts from empty
// lists and counts. On false the cause stands in the connection's last error
// and no file was written.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "vbnucleo/acesso/CursorCupomFiscal.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosInventario.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumoTotalizador.h"
#include "vbnucleo/registros/QHDadosNaturezaOperacao.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/sped/AcumuladoresCotepe0908.h"
#include "vbnucleo/sped/LinhasBloco.h"

class CQHBufferDados;
class CQHDadosCupom;
class CQHDadosCupomItem;
class CQHDadosEmissorECF;
struct AcessoCotepe0908;

class CQHGeradorArquivoCotepe0908 : public CQHGeradorArquivo {
public:
#pragma pack(push, 1)
    // The caller zeroes it and fills the five fields.
    struct REG_PARAMETROS {
        uint32_t PonteiroFilial;
        uint32_t DataInicial;  // yyyymmdd
        uint32_t DataFinal;    // yyyymmdd
        uint8_t Perfil;        // 'A' or 'B'
        uint8_t Finalidade;    // 0 original, 1 substitute
        uint8_t Reservado14[34];
    };
#pragma pack(pop)

    // The file cannot be written or signed.
    static constexpr uint32_t kMensagemArquivo = 384;
    // A read of the period answered the local base's "not offered" warning.
    static constexpr uint32_t kMensagemNaoOferecida = 880;

    CQHGeradorArquivoCotepe0908();
    ~CQHGeradorArquivoCotepe0908() override;
    CQHGeradorArquivoCotepe0908(const CQHGeradorArquivoCotepe0908&) = delete;
    CQHGeradorArquivoCotepe0908& operator=(const CQHGeradorArquivoCotepe0908&) = delete;

    // The file's full path: fixed by the last generation, else formed from
    // the current date and time. Empty when the company code is refused.
    std::string GetNomeArquivo() override;
    virtual bool GerarArquivo(REG_PARAMETROS parametros);
    // The reduced file: 0000, the 0190 and 0200 lines of the printers'
    // products and the C400 group, signed; no block frames, no block 9.
    bool GerarArquivoSpedFiscal(REG_PARAMETROS parametros);

    // Places a finished line in its block by the register table; false for
    // an id that names no register (the line is dropped).
    bool AdicionaLinha(const std::string& linha, uint16_t registro);
    // The register's code ("0000", "C100"...), empty for an unknown id.
    static std::string GetNomeRegistro(uint16_t registro);
    // Ascending register id of two (count, id) pairs.
    static int OrdenaReg9900(const void* a, const void* b);
    bool BuscarDados(uint32_t, uint32_t, uint32_t) { return true; }

    // Totaliser codes and kinds of the ECF registers.
    static std::string GetCodigoTotalizador(const CQHDadosMapaResumoTotalizador& totalizador);
    static void AdicionaTotalizador(T_Lista<CQHDadosMapaResumoTotalizador>& lista, CURRENCY valor,
                                    uint8_t tipo);
    static void GetTotalizadoresPernitentes(T_Lista<CQHDadosMapaResumoTotalizador>& lista,
                                            const CQHDadosMapaResumo& mapa);
    static uint8_t GetTipoTotalizador(const CQHDadosCupomItem& item,
                                      const CQHDadosProdutoServico& produto);

protected:
    long OnInicializa() override;

private:
    friend struct AcessoCotepe0908;  // the tests reach the blocks and formatters
    // Each block's lines as a few pieces of text: the file is held about
    // once, and goes to the signed writer as those pieces.
    using Lista = CLinhasBloco;

    // The whole run after the branch was read; false at the first failure.
    bool GeraBlocos();
    // Moves the blocks' lines, in order, to the end of ListaArquivo.
    void JuntaBlocos(std::initializer_list<Lista*> blocos);
    // Writes and signs the lines, which it frees once written.
    bool GravarArquivo(Lista* linhas);
    // Removes from pasta the staging files of this kind that generations
    // stopped before their rename left.
    void RemovePreparosAbandonados(const std::string& pasta);
    void Falha(uint32_t mensagem);
    // A facade status: false when negative or when the error record holds
    // the operation's "not offered" warning (the warning is replaced by
    // kMensagemNaoOferecida, which names the cause).
    bool Confere(long resultado, int operacao);
    Lista* ListaDoBloco(char bloco);
    Leiaute& L(uint16_t registro) { return m_leiautes[registro]; }
    void PreencheLeiaute(Leiaute* lista, uint16_t registro);
    void LimpaLeiautes(std::initializer_list<uint16_t> registros);
    bool Abertura(uint16_t registro, char bloco);
    bool Fechamento(uint16_t registro, char bloco, uint32_t extra);

    // Data gathering and emptying, block by block.
    bool BuscarDadosBloco0();
    bool BuscarDadosBlocoC();
    bool BuscarDadosBlocoH();
    bool BuscarDadosBlocoD();
    bool BuscarDadosBlocoE();
    bool BuscarDadosBlocoG();
    bool BuscarDadosBloco1();
    bool BuscarDadosBloco9();
    bool LimparDadosBloco0();
    bool LimparDadosBlocoC();
    bool LimparDadosBlocoD();
    bool LimparDadosBlocoE();
    bool LimparDadosBlocoG();
    bool LimparDadosBlocoH();
    bool LimparDadosBloco1();
    bool LimparDadosBloco9();

    // Lookups that register what they find for block 0.
    bool GetFornecedor(uint32_t numero, CQHDadosCliente* fornecedor);
    bool GetCliente(uint32_t numero, CQHDadosCliente* cliente, bool registra);
    bool GetProdutoServico(uint32_t numero, CQHDadosProdutoServico* produto);
    bool GetUnidadeMedida(uint32_t numero, CQHDadosUnidadeMedida* unidade);

    // Blocks.
    bool CarregarBloco0();
    bool CarregarBlocoC();
    bool CarregarSubBlocoC1();
    bool CarregarBlocoD();
    bool CarregarBlocoE();
    bool CarregarBlocoG();
    bool CarregarBlocoH();
    bool CarregarBloco1();
    bool CarregarBloco9();

    // Layout builders and formatters of block 0.
    void AdicionaCampos0000(Leiaute* l) { PreencheLeiaute(l, 101); }
    void AdicionaCampos0001(Leiaute* l) { PreencheLeiaute(l, 201); }
    void AdicionaCampos0005(Leiaute* l) { PreencheLeiaute(l, 301); }
    void AdicionaCampos0015(Leiaute* l) { PreencheLeiaute(l, 401); }
    void AdicionaCampos0100(Leiaute* l) { PreencheLeiaute(l, 501); }
    void AdicionaCampos0150(Leiaute* l) { PreencheLeiaute(l, 601); }
    void AdicionaCampos0190(Leiaute* l) { PreencheLeiaute(l, 701); }
    void AdicionaCampos0200(Leiaute* l) { PreencheLeiaute(l, 801); }
    void AdicionaCampos0400(Leiaute* l) { PreencheLeiaute(l, 901); }
    void AdicionaCampos0460(Leiaute* l) { PreencheLeiaute(l, 1001); }
    void AdicionaCampos0990(Leiaute* l) { PreencheLeiaute(l, 1101); }
    bool CarregarCampos0000();
    bool CarregarCampos0001();
    bool CarregarCampos0005();
    bool CarregarCampos0015(int indice);
    bool CarregarCampos0100();
    bool CarregarCampos0150(const CQHDadosCliente* participante);
    bool CarregarCampos0190(const CQHDadosUnidadeMedida* unidade);
    bool CarregarCampos0200(const CQHDadosProdutoServico* produto);
    bool CarregarCampos0400(const std::string& codigo, const std::string& descricao);
    bool CarregarCampos0460(int sequencia, const std::string& texto);
    bool CarregarCampos0990();

    // Block C's frame.
    void AdicionaCamposC001(Leiaute* l) { PreencheLeiaute(l, 1201); }
    void AdicionaCamposC990(Leiaute* l) { PreencheLeiaute(l, 2901); }
    void AdicionaCamposC100(Leiaute* l) { PreencheLeiaute(l, 1301); }
    void AdicionaCamposC170(Leiaute* l) { PreencheLeiaute(l, 1401); }
    void AdicionaCamposC190(Leiaute* l) { PreencheLeiaute(l, 1501); }
    void AdicionaCamposC195(Leiaute* l) { PreencheLeiaute(l, 1551); }
    bool CarregarCamposC001() { return Abertura(1201, 'C'); }
    bool CarregarCamposC100(const CQHDadosNotaFiscal* nota);
    bool CarregarCamposC170(const CQHDadosNotaFiscalItem* item,
                            const CQHDadosProdutoServico* produto, const std::string& cst,
                            int indice);
    bool CarregarCamposC190(const REG_VBNUCLEO_ACUMULADOR_ANALITICO* total);
    bool CarregarCamposC195(int codigo);
    bool CarregarSubBlocoC3_PerfilA();
    bool CarregarSubBlocoC3_PerfilB();
    bool CarregarSubBlocoC4();
    // The coupon at index i of PosicoesCupons, read a batch at a time; false
    // when it cannot be read. *cupom lasts until the next LeCupom.
    bool LeCupom(uint32_t indice, const CQHDadosCupom** cupom);
    // Frees PosicoesCupons with the batch read from them.
    void LiberaPosicoesCupons();
    // The product of a coupon item with its totals record of a group: the
    // record found under the product's number, or a new one.
    static REG_VBNUCLEO_ACUMULADOR_ITENS& ItemDoGrupo(
        T_Mapa<uint32_t, REG_VBNUCLEO_ACUMULADOR_ITENS>& grupo, const CQHDadosProdutoServico& p);
    bool CarregarCamposC300(const REG_VBNUCLEO_ACUMULADOR_DIARIO* dia);
    bool CarregarCamposC310(uint32_t coo);
    bool CarregarCamposC320(const REG_VBNUCLEO_ACUMULADOR_ANALITICO* total) {
        return Analitico(1801, total);
    }
    bool CarregarCamposC321(const REG_VBNUCLEO_ACUMULADOR_ITENS* itens) {
        return Itens(1901, itens);
    }
    bool CarregarCamposC350(const CQHDadosCupom& cupom, CURRENCY mercadorias);
    bool CarregarCamposC370(const CQHDadosCupomItem& item);
    bool CarregarCamposC390(const REG_VBNUCLEO_ACUMULADOR_ANALITICO* total) {
        return Analitico(1961, total);
    }
    bool CarregarCamposC400(const CQHDadosEmissorECF* ecf);
    bool CarregarCamposC405(const CQHDadosMapaResumo* mapa);
    bool CarregarCamposC410(CURRENCY pis, CURRENCY cofins);
    bool CarregarCamposC420(const CQHDadosMapaResumoTotalizador* totalizador);
    bool CarregarCamposC425(const REG_VBNUCLEO_ACUMULADOR_ITENS* itens) {
        return Itens(2401, itens);
    }
    bool CarregarCamposC460(const CQHDadosCupom& cupom);
    bool CarregarCamposC470(const CQHDadosCupomItem& item);
    bool CarregarCamposC490(const REG_VBNUCLEO_ACUMULADOR_ANALITICO* total) {
        return Analitico(2701, total);
    }
    bool CarregarCamposC495(const REG_VBNUCLEO_ACUMULADOR_ITENS* itens) {
        return Itens(2801, itens);
    }
    // C320, C390 and C490 (their VL_ICMS added to ValorTotalICMS); C321,
    // C425 and C495.
    bool Analitico(uint16_t registro, const REG_VBNUCLEO_ACUMULADOR_ANALITICO* total);
    bool Itens(uint16_t registro, const REG_VBNUCLEO_ACUMULADOR_ITENS* itens);
    // The client of a coupon, read when not in MapaClientes and not kept there.
    bool ClienteDoCupom(uint32_t numero, CQHDadosCliente* cliente);

    // The nature of an item's CFOP text: from the map, else read; kept in
    // the map (for 0400) only when registra.
    bool GetNaturezaOperacao(const std::string& cfop, CQHDadosNaturezaOperacao* natureza,
                             bool registra);
    bool CarregarCamposC990() { return Fechamento(2901, 'C', 1); }

    // Layout builders and formatters of blocks D, E, G, H, 1 and 9.
    void AdicionaCamposD001(Leiaute* l) { PreencheLeiaute(l, 3001); }
    void AdicionaCamposD990(Leiaute* l) { PreencheLeiaute(l, 3101); }
    void AdicionaCamposE001(Leiaute* l) { PreencheLeiaute(l, 3201); }
    void AdicionaCamposE100(Leiaute* l) { PreencheLeiaute(l, 3231); }
    void AdicionaCamposE110(Leiaute* l) { PreencheLeiaute(l, 3251); }
    void AdicionaCamposE116(Leiaute* l) { PreencheLeiaute(l, 3281); }
    void AdicionaCamposE990(Leiaute* l) { PreencheLeiaute(l, 3301); }
    void AdicionaCamposG001(Leiaute* l) { PreencheLeiaute(l, 3401); }
    void AdicionaCamposG990(Leiaute* l) { PreencheLeiaute(l, 3501); }
    void AdicionaCamposH001(Leiaute* l) { PreencheLeiaute(l, 3601); }
    void AdicionaCamposH005(Leiaute* l) { PreencheLeiaute(l, 3701); }
    void AdicionaCamposH010(Leiaute* l) { PreencheLeiaute(l, 3801); }
    void AdicionaCamposH990(Leiaute* l) { PreencheLeiaute(l, 3901); }
    void AdicionaCampos1001(Leiaute* l) { PreencheLeiaute(l, 4001); }
    void AdicionaCampos1010(Leiaute* l) { PreencheLeiaute(l, 4101); }
    void AdicionaCampos1600(Leiaute* l) { PreencheLeiaute(l, 4171); }
    void AdicionaCampos1990(Leiaute* l) { PreencheLeiaute(l, 4201); }
    void AdicionaCampos9001(Leiaute* l) { PreencheLeiaute(l, 4301); }
    void AdicionaCampos9900(Leiaute* l) { PreencheLeiaute(l, 4401); }
    void AdicionaCampos9990(Leiaute* l) { PreencheLeiaute(l, 4501); }
    void AdicionaCampos9999(Leiaute* l) { PreencheLeiaute(l, 4601); }
    void AdicionaCamposEAD(Leiaute* l) { PreencheLeiaute(l, 4701); }
    bool CarregarCamposD001() { return Abertura(3001, 'D'); }
    bool CarregarCamposD990() { return Fechamento(3101, 'D', 1); }
    bool CarregarCamposE001() { return Abertura(3201, 'E'); }
    bool CarregarCamposE100();
    bool CarregarCamposE110();
    bool CarregarCamposE116();
    bool CarregarCamposE990() { return Fechamento(3301, 'E', 1); }
    bool CarregarCamposG001() { return Abertura(3401, 'G'); }
    bool CarregarCamposG990() { return Fechamento(3501, 'G', 1); }
    bool CarregarCamposH001() { return Abertura(3601, 'H'); }
    bool CarregarCamposH005(CQHCurrencyEx total);
    bool CarregarCamposH010(const CQHDadosInventario& item, CQHCurrencyEx* valor);
    bool CarregarCamposH990() { return Fechamento(3901, 'H', 1); }
    bool CarregarCampos1001() { return Abertura(4001, '1'); }
    bool CarregarCampos1010(bool comCartoes);
    bool CarregarCampos1600(uint32_t administradora, const REG_REGISTRO_1600& totais);
    bool CarregarCampos1990() { return Fechamento(4201, '1', 1); }
    bool CarregarCampos9001() { return Abertura(4301, '9'); }
    bool CarregarCampos9900(uint16_t registro, uint32_t quantidade);
    bool CarregarCampos9990() { return Fechamento(4501, '9', 2); }
    bool CarregarCampos9999();

    // Parameters of the generation.
    uint32_t DataInicial = 0;
    uint32_t DataFinal = 0;
    uint8_t Perfil = 0;
    uint8_t Finalidade = 0;
    CQHDadosFilial DadosFilial;
    CURRENCY ValorTotalICMS{};

    // Lines.
    Lista ListaArquivo, ListaBloco0, ListaBlocoC, ListaBlocoD, ListaBlocoE, ListaBlocoG,
        ListaBlocoH, ListaBloco1, ListaBloco9;
    T_Mapa<uint16_t, uint32_t> ContagemRegistros;
    std::map<uint16_t, Leiaute> m_leiautes;

    // Data of the generation and the lookups.
    CQHDadosAtoCotepe DadosAtoCotepe;
    T_Lista<CQHDadosNotaFiscal> ListaNotasFiscais;
    _REG_QH_LISTA_POSICAO_CUPOMPS PosicoesCupons{};
    CCursorCupomFiscal m_cursorCupons{0xFFFFFFFF};
    T_Lista<CQHDadosMapaResumo> ListaMapasResumo;
    T_Lista<CQHDadosInventario> ListaInventario;
    T_Lista<std::string> ListaObservacoes;
    T_Mapa<uint32_t, CQHDadosCliente> MapaFornecedores;
    T_Mapa<uint32_t, CQHDadosCliente> MapaClientes;
    T_Mapa<uint32_t, CQHDadosProdutoServico> MapaProdutos;
    T_Mapa<uint32_t, CQHDadosUnidadeMedida> MapaUnidades;
    T_Mapa<ChaveTextoSped, CQHDadosNaturezaOperacao> MapaNaturezas;

    std::string m_nomeArquivo;
    // When this generation began (ns since the epoch): staging files of the
    // kind older than that were left by runs that were stopped.
    int64_t m_inicioExecucao = 0;
};

static_assert(sizeof(CQHGeradorArquivoCotepe0908::REG_PARAMETROS) == 48);
static_assert(offsetof(CQHGeradorArquivoCotepe0908::REG_PARAMETROS, Perfil) == 12);
static_assert(offsetof(CQHGeradorArquivoCotepe0908::REG_PARAMETROS, Finalidade) == 13);
