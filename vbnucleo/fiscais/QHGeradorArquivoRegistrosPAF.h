#pragma once
// CQHGeradorArquivoRegistrosPAF: the PAF registers file of a branch and a
// period (U1, A2, P2, E2, E3, D2-D4, R01-R07, EAD line), made after every
// Redução Z and from the fiscal menu. Reads through its data connection
// (SetConexoes, or its own), builds every line in memory, sorts each kind by
// its key fields, writes the file and signs it; the lines are freed once
// written. One object serves one file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

class CLinhaRegistroPAF;
class CQHDadosControleEmissorECF;
class CQHDadosCupom;
class CQHDadosCupomFormaPagamento;
class CQHDadosCupomItem;
class CQHDadosCupomPagamento;
class CQHDadosMapaResumo;
class CQHDadosMapaResumoTotalizador;
class CQHDadosPVDAV;
class CQHDadosPVDAVItem;
class CQHDadosPVDAVLog;
class CQHDadosSaldoEstoque;
class CQHDadosTabelaPreco;
class CQHDadosValorFormaPagamento;

#pragma pack(push, 1)
struct REG_QH_PARAMETROS_REGISTROS_PAF {
    uint32_t PonteiroFilial;
    uint32_t PonteiroECF;  // 0: every printer of the branch
    uint32_t DataInicial;  // yyyymmdd
    uint32_t DataFinal;
    uint32_t Reservado[8];  // zero: callers fill the record zeroed
};
#pragma pack(pop)
static_assert(offsetof(REG_QH_PARAMETROS_REGISTROS_PAF, PonteiroFilial) == 0);
static_assert(offsetof(REG_QH_PARAMETROS_REGISTROS_PAF, PonteiroECF) == 4);
static_assert(offsetof(REG_QH_PARAMETROS_REGISTROS_PAF, DataInicial) == 8);
static_assert(offsetof(REG_QH_PARAMETROS_REGISTROS_PAF, DataFinal) == 12);
static_assert(offsetof(REG_QH_PARAMETROS_REGISTROS_PAF, Reservado) == 16);
static_assert(sizeof(REG_QH_PARAMETROS_REGISTROS_PAF) == 48);

class CQHGeradorArquivoRegistrosPAF : public CQHGeradorArquivo {
public:
    // Message when the branch has no printer to name the file.
    static constexpr uint32_t kMensagemSemDados = 385;
    static constexpr uint32_t kMensagemFormaNaoEncontrada = 721;

    CQHGeradorArquivoRegistrosPAF();
    ~CQHGeradorArquivoRegistrosPAF() override;
    CQHGeradorArquivoRegistrosPAF(const CQHGeradorArquivoRegistrosPAF&) = delete;
    CQHGeradorArquivoRegistrosPAF& operator=(const CQHGeradorArquivoRegistrosPAF&) = delete;

    // The file's full path, composed once (after BuscarDados).
    std::string GetNomeArquivo() override;
    // The path GerarArquivo would write for one printer's day, without
    // writing it; empty when the printer cannot be read.
    std::string NomeArquivoDia(uint32_t ecf, uint32_t data);
    // True when the file was written and signed. The record is the caller's
    // and is written into (a given printer replaces the branch). produtos:
    // the products whose balances go into E2, null for every balance. On
    // false the cause stands in the connection's last error and no file
    // (nor the previous one's replacement) was written.
    virtual bool GerarArquivo(REG_QH_PARAMETROS_REGISTROS_PAF& parametros,
                              const T_Lista<uint32_t>* produtos);

    // Code tables of the R records.
    static std::string GetCodigoTotalizador(const CQHDadosMapaResumoTotalizador& totalizador);
    static std::string GetCodigoTotalizador(const CQHDadosCupomItem& item);
    // An item's code as the day's Z printed it: the code of the Z's totaliser
    // of the same tax and rate, which carries the printer's own position;
    // without a Z (or such a totaliser), the code from the item's rate code.
    static std::string GetCodigoTotalizador(const CQHDadosCupomItem& item,
                                            const CQHDadosMapaResumo* mapa);
    // The summary of a movement day in a list (the last one stored), or null.
    static const CQHDadosMapaResumo* MapaDoDia(const T_Lista<CQHDadosMapaResumo>& mapas,
                                               uint32_t dataMovimentacao);
    static void GetTotalizadoresMapaResumo(T_Lista<CQHDadosMapaResumoTotalizador>& lista,
                                           const CQHDadosMapaResumo& mapa);
    static void AdicionaTotalizador(T_Lista<CQHDadosMapaResumoTotalizador>& lista, CY valor,
                                    uint8_t tipo);
    static bool EhLogCOO_CN(uint16_t tipo);
    static bool EhLogCOO_RG(uint16_t tipo);
    static bool EhLogCOO_CC(uint16_t tipo);
    static std::string GetDenominacaoLogCOO(uint16_t tipo);
    static char GetTipoAlteracao(uint8_t tipo);

private:
    using Linhas = CQHGeradorArquivo::Linhas;

    bool BuscarDados();
    bool AdicionaLinhasU1();
    bool AdicionaLinhasA2();
    bool AdicionaLinhasA2(T_Lista<CQHDadosValorFormaPagamento>& lista, uint16_t tipoDocumento);
    bool BuscaDadosNotaFiscal(T_Lista<CQHDadosValorFormaPagamento>& lista);
    bool AdicionaLinhasP2();
    bool AdicionaLinhasP2(const CQHDadosTabelaPreco& tabela);
    bool AdicionaLinhasE2(const T_Lista<uint32_t>* produtos);
    bool AdicionaLinhasE2(const CQHDadosSaldoEstoque& saldo);
    bool AdicionaLinhasE3();
    bool AdicionaLinhasD();
    bool AdicionaLinhasD2(const CQHDadosPVDAV& dav);
    bool AdicionaLinhasD3(const CQHDadosPVDAV& dav, const CQHDadosPVDAVItem& item, int indice);
    bool AdicionaLinhasD4(const CQHDadosPVDAV& dav, const CQHDadosPVDAVLog& log);
    // An item's product and its unit, through the cached reads.
    bool LeProdutoUnidade(uint32_t produtoChave, CQHDadosProdutoServico* produto,
                          CQHDadosUnidadeMedida* unidade);
    bool AdicionaLinhasR();
    bool AdicionaLinhasR01(const CQHDadosEmissorECF& ecf);
    bool AdicionaLinhasR02eR03(const CQHDadosEmissorECF& ecf);
    bool AdicionaLinhasR02(const CQHDadosEmissorECF& ecf, const CQHDadosMapaResumo& mapa);
    bool AdicionaLinhasR03(const CQHDadosEmissorECF& ecf, const CQHDadosMapaResumo& mapa,
                           const CQHDadosMapaResumoTotalizador& totalizador);
    bool AdicionaLinhasR04eR05eR07(const CQHDadosEmissorECF& ecf);
    bool AdicionaLinhasR04(const CQHDadosEmissorECF& ecf, const CQHDadosCupom& cupom);
    bool AdicionaLinhasR05(const CQHDadosEmissorECF& ecf, const CQHDadosCupom& cupom,
                           const CQHDadosCupomItem& item);
    bool AdicionaLinhasR06(const CQHDadosEmissorECF& ecf);
    bool AdicionaLinhasR06(const CQHDadosEmissorECF& ecf, const CQHDadosControleEmissorECF& log);
    bool AdicionaLinhasR07(const CQHDadosEmissorECF& ecf, const CQHDadosCupom& cupom,
                           const CQHDadosCupomPagamento& pagamento,
                           const CQHDadosCupomFormaPagamento& forma);
    bool GravaArquivo();

    // Name and document of a buyer, as R04 and D2 write them: the client
    // record when the reference is set, else the coupon's first consumer
    // entry (R04 only), else blanks and 14 zeros.
    bool LeComprador(uint32_t cliente, const CQHDadosCupom* cupom, std::string& nome,
                     std::string& documento);
    // A facade result: false on failure, and on a success that only carried
    // the warning of a connection that does not offer the operation.
    bool Confere(long resultado, EOperacaoAcesso operacao);
    // Appends the line, or fails with the wide field's message.
    bool Acrescenta(Linhas& linhas, const CLinhaRegistroPAF& linha);
    void Falha(uint32_t mensagem);

    REG_QH_PARAMETROS_REGISTROS_PAF* m_parametros = nullptr;
    T_Lista<CQHDadosEmissorECF> m_emissores;
    CQHDadosFilial m_filial;
    int m_indiceEmissorArquivo = 0;
    std::string m_nomeArquivo;
    // When this generation began: what earlier ones left is older.
    int64_t m_inicioExecucao = 0;
    _REG_QH_LISTA_POSICAO_CUPOMPS m_posicoes{};
    // The summaries of the printer being written, for its items' codes.
    T_Lista<CQHDadosMapaResumo> m_mapasEmissor;

    Linhas m_U1, m_A2, m_P2, m_E2, m_E3, m_D2, m_D3, m_D4;
    Linhas m_R01, m_R02, m_R03, m_R04, m_R05, m_R06, m_R07;

    // Line and sort layouts.
    Leiaute m_leiauteA2, m_ordemA2, m_leiauteP2, m_ordemP2, m_leiauteE2, m_ordemE2;
    Leiaute m_leiauteD2, m_ordemD2, m_leiauteD3, m_ordemD3, m_leiauteD4, m_ordemD4;
    Leiaute m_leiauteR01, m_ordemR01, m_leiauteR02, m_ordemR02, m_leiauteR03, m_ordemR03;
    Leiaute m_leiauteR04, m_ordemR04, m_leiauteR05, m_ordemR05, m_leiauteR06, m_ordemR06;
    Leiaute m_leiauteR07, m_ordemR07;
};
