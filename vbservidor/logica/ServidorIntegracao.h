#pragma once
// CServidorIntegracao: the server program's object that hands coupons, daily
// summaries and pre-sales/DAVs to the ERP, keeps the integration records
// ("QHITG" month files) that tie a local record to the number the ERP knows
// it by, and translates between local positions and ERP codes. It reaches
// the other server objects only through its own data facade and owns one
// ERP binding; it is never copied (the binding and the facade are its own).

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/RegIntegracao.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"
#include "vbnucleo/integracao/RegistrosVelmoIntegracao.h"
#include "vbnucleo/integracao/RegistrosVelmoPVDAV.h"
#include "vbnucleo/registros/QHDadosIntegracaoVelmo.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHIntegracaoMapaResumo.h"
#include "vbnucleo/registros/QHParametrosArquivosFiscais.h"
#include "vbnucleo/servidor/Servidor.h"

class CQHDadosCupom;
class CQHDadosCupomItem;
class CQHDadosCupomItemLote;
class CQHDadosCupomPagamento;
class CQHDadosCupomParcela;
class CQHDadosCupomFormaPagamento;
class CQHDadosCupomIndiceParcelaPagto;
class CQHDadosCupomTEF;
class CQHDadosCupomCheque;
class CQHDadosCupomDadosCliente;
class CQHDadosMapaResumo;
class CQHDadosPVDAV;
class CQHDadosPVDAVItem;
class CQHDadosPVDAVInfoOS;
class CQHTrataDadosPVDAV;
class CQHDadosMapaResumoTotalizador;
class CQHDadosMapaResumoContador;

// The program identification answered to the ERP.
#pragma pack(push, 1)
struct REG_VQ_INFO {
    char Identificacao[34];  // the 32-character MD5 and two zeros
    uint8_t Preenchido;      // 1 when filled in
    uint8_t Reservado35[5];
};
#pragma pack(pop)
static_assert(sizeof(REG_VQ_INFO) == 40);

class CServidorIntegracao : public CServidor {
public:
    // Server code in error records.
    static constexpr uint32_t kCodigoServidor = 1154;
    // OperacaoIntegracaoECF of the integration records.
    static constexpr uint8_t kIntegracaoNotaFiscal = 1;
    static constexpr uint8_t kIntegracaoMapaResumo = 2;
    static constexpr uint8_t kIntegracaoCupomFiscal = 3;
    // Coupon parts read for a hand-over: all but the message, the item
    // complements and the mirror lines.
    static constexpr uint32_t kTipoLeituraCupomFiscal = 0x47FF;

    CServidorIntegracao() = default;
    CServidorIntegracao(const CServidorIntegracao&) = delete;
    CServidorIntegracao& operator=(const CServidorIntegracao&) = delete;
    ~CServidorIntegracao() override;

    CConexaoVelmo* GetConexaoVelmo() { return &m_conexaoVelmo; }

    // The integration record of key chave (as stored, also when void).
    long LeRegistroIntegracao(uint64_t chave, _REG_QH_INTEGRACAO_VELMOPS* registro);

    // Hand-overs; central base only, initialised only.
    long GeraIntegracaoCupomFiscal(_REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido,
                                   _REG_QH_LISTA_INTEGRACAO_ERROPS* erros);
    long GeraIntegracaoMapaResumo(_REG_QH_INTEGRACAO_MAPA_RESUMOPS pedido,
                                  _REG_QH_LISTA_INTEGRACAO_ERROPS* erros);
    long GeraNotaFiscal(uint64_t chaveCupomFiscal);
    // One pre-sale or DAV handed to the ERP; nothing is written back.
    long GeraIntegracaoPVDAV(uint64_t chave, _REG_QH_LISTA_INTEGRACAO_ERROPS* erros);

    // The ERP's pre-sales and service orders, stored through their rules;
    // referencia receives the ERP reference of the stored document.
    long GravaPreVenda(const REG_VQ_PVDAV_V04* reg, uint32_t* referencia);
    long GravaOrdemServico(const REG_VQ_PVDAV_V04* reg, uint32_t* referencia);
    // A PAF document in the ERP's form (all zero when nothing is found); the
    // caller frees it with Libera.
    long LePvDavFromChave(uint32_t referencia, REG_VQ_PVDAV_V04* reg, uint16_t flags);
    long LePvDavFromQuemGerou(REG_VQ_QUEM_GEROU quemGerou, REG_VQ_PVDAV_V04* reg, uint16_t flags);
    // ERP reference of a PV/DAV key: (position << 12) | ERP month number;
    // E_INVALIDARG when the position needs more than 20 bits or the month
    // is outside the window. Key 0 is reference 0, and back.
    static long ReferenciaPVDAV(uint64_t chave, uint32_t* referencia);
    static long ChavePVDAV(uint32_t referencia, uint64_t* chave);

    // Tax files written by the ERP for a period and branch; nome gets the
    // file's name, erro the reason of a refusal.
    long GerarArquivoConvenio5795(const _REG_QH_PARAMETROS_CONVENIO_5795PS& parametros,
                                  std::string* nome, CQHDadosErro* erro);
    long GerarArquivoCotepe0908(const _REG_QH_PARAMETROS_COTEPE_0908PS& parametros,
                                std::string* nome, CQHDadosErro* erro);
    // The ERP's requests: a tax file (kind 1 Sped, 2 Sintegra) or a branch's
    // start date (kind 999), and coupons by an ERP filter or ERP positions.
    long GeradorArquivo(REG_VQ_GERADOR_ARQUIVO_PARAMETROS parametros,
                        REG_VQ_GERADOR_ARQUIVO_NOME_GERADO* nome);
    long BuscaPonteirosCupomFiscal(REG_VQ_FILTRO_CUPOM filtro,
                                   REG_VQ_LISTA_PONTEIROS_CUPOM_FISCAL* lista);
    // The caller frees each coupon with Libera.
    long LePonteirosCupomFiscal(uint32_t quantidade, const REG_VQ_PONTEIRO_CUPOM_FISCAL* ponteiros,
                                REG_VQ_CUPOM_V03* cupons, uint32_t flags);

    // The ERP's own requests: the automatic import of master data and the
    // program identification for a branch's ERP code.
    long ImportarDadosVelmo();
    long BuscaMD5(uint32_t codigoVelmoFilial, REG_VQ_INFO* info);

    // ERP code -> local position: the search's status; position 0 when
    // nothing matches (code 0 searches nothing).
    long GetPonteiroTabelaPrecoQH(uint32_t codigo, uint8_t tipo, uint32_t* ponteiro);
    long GetPonteiroClienteQH(uint32_t codigo, uint32_t* ponteiro);
    long GetPonteiroVendedorQH(uint32_t codigo, uint32_t* ponteiro);
    long GetPonteiroFilialQH(uint32_t codigo, uint32_t* ponteiro);
    long GetPonteiroFormaPagtoQH(uint32_t codigo, uint32_t* ponteiro);
    long GetPonteiroEmissorQH(uint32_t codigo, uint32_t* ponteiro);
    long GetPonteiroCondicaoPagtoQH(uint32_t codigo, uint32_t* ponteiro);
    long GetPonteiroProdutoServicoQH(uint8_t tipo, uint32_t codigo, uint16_t grade1,
                                     uint16_t grade2, uint16_t grade3, uint32_t* ponteiro);
    long GetPonteiroEquipamentoQH(uint32_t codigo, uint32_t* ponteiro);
    long GetPonteiroMarcaModeloQH(uint8_t tipo, uint32_t codigo, uint32_t* ponteiro);

    // Local position -> ERP code: 1 found, 0 not found or failed.
    int GetPonteiroTabelaPrecoVelmo(uint32_t ponteiro, uint32_t* codigo);
    int GetPonteiroClienteVelmo(uint32_t ponteiro, uint32_t* codigo);
    int GetPonteiroVendedorVelmo(uint32_t ponteiro, uint32_t* codigo);
    int GetPonteiroFilialVelmo(uint32_t ponteiro, uint32_t* codigo);
    int GetPonteiroProdutoServicoVelmo(uint32_t ponteiro, uint32_t* codigo, uint16_t* grade1,
                                       uint16_t* grade2, uint16_t* grade3);
    int GetPonteiroCondicaoPagtoVelmo(uint32_t ponteiro, uint32_t* codigo);
    int GetPonteiroFormaPagtoVelmo(uint32_t ponteiro, uint32_t* codigo);
    int GetPonteiroEquipamentoVelmo(uint32_t ponteiro, uint32_t* codigo);
    int GetPonteiroMarcaModeloVelmo(uint32_t ponteiro, uint32_t* codigo);

    // ERP-side records built from local ones (everything they point to is
    // array new; Libera frees it). Negative status on a failed read, a date
    // the ERP's window cannot hold or a lack of memory.
    long DadosToReg(const CQHDadosCupom& cupom, REG_VQ_CUPOM_V03* reg);
    long DadosToReg(const CQHDadosMapaResumo& mapa, REG_VQQH_MAPA_RESUMO_V03* reg);
    static void Libera(REG_VQ_CUPOM_V03* reg);
    static void Libera(REG_VQQH_MAPA_RESUMO_V03* reg);
    long DadosToReg(const CQHDadosPVDAV& documento, REG_VQ_PVDAV_V04* reg);
    static void Libera(REG_VQ_PVDAV_V04* reg);
    // A variable text: length + 1 and an array-new copy; 0 and null when empty.
    static long DadosToReg(const std::string& texto, uint32_t* tamanho, char** dados);
    // ERP day number of a YYYYMMDD date (0 for 0); E_INVALIDARG outside the window.
    static long DiaVelmo(uint32_t data, uint32_t* dia);
    // ERP month number of a YYYYMM month; E_INVALIDARG outside the window.
    static long MesVelmo(uint32_t mes, uint16_t* numero);
    // The integration key of record posicao of month periodo (YYYYMM).
    static uint64_t ChaveIntegracao(uint32_t periodo, uint32_t posicao);

protected:
    long OnInicializa() override;
    long OnFinaliza() override;

private:
    friend class CServidorIntegracaoTeste;

    long GeraRegistroIntegracao(uint8_t operacaoIntegracaoECF, uint64_t chaveCompostaECF,
                                uint8_t operacaoVelmo, uint64_t* chaveIntegracao,
                                REG_QH_INTEGRACAO_VELMO* registro);
    // Fills each element of a hand-over from its record and its integration
    // identity; the first failure ends it.
    template <class Dados, class Elemento>
    long PreencheEnvio(const T_Lista<Dados>& dados, Elemento* elementos,
                       uint8_t operacaoIntegracaoECF, uint8_t operacaoVelmo);
    // The end of a hand-over: a failed write-back after an accepted list wins;
    // otherwise the ERP's error list reaches the caller. Frees erpErros.
    static long ConcluiEnvio(bool aceita, long status, REG_VQQH_PAR_LISTA* erpErros,
                             _REG_QH_LISTA_INTEGRACAO_ERROPS* erros);
    long LeRegistroIntegracao(uint64_t chave, REG_QH_INTEGRACAO_VELMO* registro);
    long ExcluiRegistroIntegracao(uint64_t chave);
    static void RegToPs(const REG_QH_INTEGRACAO_VELMO& reg, _REG_QH_INTEGRACAO_VELMOPS* ps);
    // The ERP's error entries into the caller's list (array new).
    static long RegToPs(const REG_VQQH_PAR_LISTA& erpErros, _REG_QH_LISTA_INTEGRACAO_ERROPS* erros);
    static void LiberaErrosVelmo(REG_VQQH_PAR_LISTA* erros);
    // The status a refused binding call leaves; never 0.
    static long StatusDoErro(const CQHDadosErro& erro);
    long SetSituacaoIntegracaoCupomFiscal(const REG_VQ_LISTA_CUPOM_V03& lista);
    long SetSituacaoIntegracaoMapaResumo(const REG_VQQH_LISTA_MAPA_RESUMO_V03& lista);
    // Finds or creates the integration record of a converted document and
    // puts its key and identity into the ERP-side record.
    long Identifica(uint64_t chaveIntegracaoAtual, uint8_t operacaoIntegracaoECF,
                    uint64_t chaveDocumento, uint8_t operacaoVelmo, uint64_t* chaveIntegracao,
                    REG_QH_INTEGRACAO_VELMO* registro);

    long GeradorArquivoSped(const REG_VQ_GERADOR_ARQUIVO_PARAMETROS& parametros,
                            REG_VQ_GERADOR_ARQUIVO_NOME_GERADO* nome);
    long GeradorArquivoSintegra(const REG_VQ_GERADOR_ARQUIVO_PARAMETROS& parametros,
                                REG_VQ_GERADOR_ARQUIVO_NOME_GERADO* nome);
    // A tax file's period as ERP day numbers and its branch as the ERP's code;
    // the facade's error into erro when the branch has none.
    template <class Pedido, class Parametros>
    long PeriodoFilialVelmo(const Pedido& p, Parametros* parametros, CQHDadosErro* erro);
    // The maps of the filter as ERP-side records; the facade's error into erro.
    long ConverteMapas(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                       REG_VQQH_LISTA_MAPA_RESUMO_V03* lista, CQHDadosErro* erro);

    long DadosToReg(const CQHDadosCupomItem& item, REG_VQ_CUPOM_ITEM_V03* reg);
    long DadosToReg(const CQHDadosCupomItemLote& lote, REG_VQ_CUPOM_ITEM_LOTE_V03* reg);
    long DadosToReg(const CQHDadosCupomPagamento& pagamento, REG_VQ_CUPOM_PAGAMENTO_V03* reg);
    long DadosToReg(const CQHDadosCupomParcela& parcela, REG_VQ_CUPOM_PARCELA_V03* reg);
    long DadosToReg(const CQHDadosCupomFormaPagamento& forma,
                    REG_VQ_CUPOM_FORMA_PAGAMENTO_V03* reg);
    long DadosToReg(const CQHDadosCupomIndiceParcelaPagto& indice,
                    REG_VQ_CUPOM_INDICE_PARCELA_PAGTO_V03* reg);
    long DadosToReg(const CQHDadosCupomTEF& tef, REG_VQ_CUPOM_TEF_V03* reg);
    long DadosToReg(const CQHDadosCupomCheque& cheque, REG_VQ_CUPOM_CHEQUE_V03* reg);
    long DadosToReg(const CQHDadosCupomDadosCliente& cliente, REG_VQ_CUPOM_DADOS_CLIENTE_V03* reg);
    long DadosToReg(const CQHDadosMapaResumoTotalizador& totalizador,
                    REG_VQQH_MAPA_RESUMO_TOTALIZADOR_V03* reg);
    long DadosToReg(const CQHDadosMapaResumoContador& contador,
                    REG_VQQH_MAPA_RESUMO_CONTADOR_V03* reg);

    long GravaPVDAVVelmo(CQHTrataDadosPVDAV* regras, const REG_VQ_PVDAV_V04* reg,
                         uint32_t* referencia);
    long RegToDados(CQHTrataDadosPVDAV* regras, const REG_VQ_PVDAV_V04& reg,
                    CQHDadosPVDAV* documento);
    long RegToDados(const REG_VQ_PVDAV_ITEM_V04& reg, CQHDadosPVDAVItem* item);
    long RegToDados(const REG_VQ_PVDAV_INFO_OS_V04& reg, CQHDadosPVDAVInfoOS* info);
    long DadosToReg(const CQHDadosPVDAVItem& item, REG_VQ_PVDAV_ITEM_V04* reg);
    void ProdutoVelmo(uint32_t ponteiro, void* codigo, void* grade);

    CConexaoVelmo m_conexaoVelmo;
};
