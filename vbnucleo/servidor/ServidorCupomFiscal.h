#pragma once
// CServidorCupomFiscal (server code 1153): the only writer of the coupon
// group of a base, the files of a movement day (vbnucleo/arquivos/RegCupom.h).
// Stores finished coupons with their children, cancels and removes them,
// moves the stock and relates pre-sales through the data facade, reads and
// searches coupons, keeps the cash movement totals and cheque withdrawals,
// and records how far each record travelled (central base, ERP).
//
// Results in lists are array new, freed by the receiver (LiberaListas.h,
// LiberaFuncaoGenerica). Every operation answers 0x800407C6 before its
// object is initialised.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFuncaoGenerica.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/servidor/ServidorDocumentos.h"

class CQHArqBufferCupom;
class CQHArqMarca;

using _REG_QH_LISTA_CUPOM_MOVIMENTO_CAIXAPS = REG_QH_LISTA<_REG_QH_CUPOM_MOVIMENTO_CAIXAPS>;
using _REG_QH_LISTA_CHEQUE_RECEBIDOPS = REG_QH_LISTA<_REG_QH_CHEQUE_RECEBIDOPS>;
using _REG_QH_LISTA_VALOR_FORMA_PAGAMENTOPS = REG_QH_LISTA<_REG_QH_VALOR_FORMA_PAGAMENTOPS>;

class CServidorCupomFiscal : public CServidorDocumentos {
public:
    static constexpr uint32_t kCodigoServidor = 1153;

    // Read flags of LePonteiros, BuscaCupomFiscal and LeUltimoCupomFiscalEmitido;
    // the header is always read, a child only with its parent.
    static constexpr uint32_t kLeItens = 0x0002;
    static constexpr uint32_t kLeLote = 0x0004;  // with kLeItens
    static constexpr uint32_t kLePagamentos = 0x0008;
    static constexpr uint32_t kLeParcelas = 0x0010;         // with kLePagamentos
    static constexpr uint32_t kLeFormasPagamento = 0x0020;  // with kLePagamentos
    static constexpr uint32_t kLeIndicesParcela = 0x0040;   // with kLeFormasPagamento
    static constexpr uint32_t kLeTEF = 0x0080;              // with kLeFormasPagamento
    static constexpr uint32_t kLeCheque = 0x0100;           // with kLeFormasPagamento
    static constexpr uint32_t kLeCliente = 0x0200;
    static constexpr uint32_t kLeNotaFiscal = 0x0400;
    static constexpr uint32_t kLeMensagem = 0x0800;
    static constexpr uint32_t kLeComplemento = 0x1000;  // with kLeItens
    static constexpr uint32_t kLeEspelho = 0x2000;
    static constexpr uint32_t kLeMD5Emissor = 0x4000;
    static constexpr uint32_t kLeTudo = 0x7FFE;

    // A refused store of a stand-alone nota fiscal ("NF Avulsa" given with a
    // position): positive, so callers count it as success, but NOTHING was
    // stored and the result position is zero.
    static constexpr long kNFAvulsaNaoGravada = 2006;

    CServidorCupomFiscal();
    ~CServidorCupomFiscal() override;

    // --- Storage ---
    // Stores one coupon: a zero posicao appends (or finds the same printer
    // and COO stored before, and then cancels it when the coupon comes as
    // cancelled), a given one rewrites that header. resultado receives the
    // stored or found position. On the central base the coupon is then
    // handed to the ERP and the stock files' replication copies are renewed.
    // kNFAvulsaNaoGravada (2006) means NOT stored: a stand-alone nota given
    // with a position.
    long Grava(_REG_QH_POSICAO_CUPOMPS posicao, _REG_QH_CUPOMPS cupom,
               _REG_QH_POSICAO_CUPOMPS* resultado);
    // The upload of a till's coupons, as new ones; central base only.
    // resultados (quantidade elements) receives their positions.
    long GravaLista(uint32_t quantidade, _REG_QH_CUPOMPS* cupons,
                    _REG_QH_POSICAO_CUPOMPS* resultados);
    // Marks a coupon removed; nothing else changes.
    long Remove(_REG_QH_POSICAO_CUPOMPS posicao);
    // Gives an issued coupon its registered client.
    long GravarDadosNotaFiscal(_REG_QH_POSICAO_CUPOMPS posicao, _REG_QH_CUPOMPS cupom);

    // --- Reading and search ---
    long BuscaPonteiros(_REG_QH_FILTRO_CUPOMPS filtro, _REG_QH_LISTA_POSICAO_CUPOMPS* resultado);
    // cupons: caller memory for quantidade records; a position whose day has
    // no files leaves its record as it came.
    long LePonteiros(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                     _REG_QH_CUPOMPS* cupons, uint32_t flags);
    // As LePonteiros, for the positions from the first on, stopping after the
    // coupon whose read brings the bytes read (TamanhoLido) to orcamento,
    // capped at kOrcamentoMaximoLote; at least one. *lidos: the positions
    // consumed, whose records hold what was read (on failure, the failed one
    // included). A day's files are opened once for its run of positions.
    long LeLote(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                _REG_QH_CUPOMPS* cupons, uint32_t flags, uint32_t orcamento, uint32_t* lidos);
    static constexpr uint32_t kOrcamentoMaximoLote = 4u << 20;
    // The most positions a batch of that budget consumes: each coupon read
    // brings at least its own struct's bytes. Room for more is never used.
    static constexpr uint32_t MaximoLote(uint32_t orcamento) {
        const uint32_t limite = orcamento < kOrcamentoMaximoLote ? orcamento : kOrcamentoMaximoLote;
        const uint32_t cabem = (limite + sizeof(_REG_QH_CUPOMPS) - 1) / sizeof(_REG_QH_CUPOMPS);
        return cabem > 0 ? cabem : 1;
    }
    // The bytes of a read coupon's records and texts.
    static uint64_t TamanhoLido(const _REG_QH_CUPOMPS& cupom);
    long BuscaCupomFiscal(_REG_QH_FILTRO_CUPOMPS filtro, _REG_QH_LISTA_CUPOMPS* resultado,
                          uint32_t flags);
    long LeUltimoCupomFiscalEmitido(uint32_t data, uint32_t ecf, _REG_QH_CUPOMPS* cupom,
                                    uint32_t flags);

    // --- Cash movements, cheques and payment totals ---
    long AcumulaMovimentoCaixa(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS movimento);
    long GravaListaMovimentoCaixa(uint32_t quantidade,
                                  const _REG_QH_CUPOM_MOVIMENTO_CAIXAPS* movimentos,
                                  _REG_QH_POSICAO_CUPOMPS* resultados);
    long BuscaListaMovimentoCaixa(_REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtro,
                                  _REG_QH_LISTA_CUPOM_MOVIMENTO_CAIXAPS* resultado);
    // Runs on both kinds of base.
    long GravaListaRetiradaCheque(uint32_t quantidade, const _REG_QH_CHEQUE_RECEBIDOPS* cheques,
                                  _REG_QH_POSICAO_CUPOMPS* resultados);
    long BuscaListaChequeRecebido(_REG_QH_FILTRO_CHEQUE_RECEBIDOPS filtro,
                                  _REG_QH_LISTA_CHEQUE_RECEBIDOPS* resultado);
    long BuscaListaValorFormaPagamento(_REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS filtro,
                                       _REG_QH_LISTA_VALOR_FORMA_PAGAMENTOPS* resultado);

    // --- Integration status ---
    // Local base only: marks the records that the central base took, where
    // they still agree with what was uploaded.
    long SetIntegracaoBaseServidor(T_Lista<CQHDadosCupom>* cupons);
    long SetIntegracaoBaseServidorMovimentoCaixa(T_Lista<CQHDadosCupomMovimentoCaixa>* movimentos);
    long SetIntegracaoBaseServidorCheque(T_Lista<CQHDadosChequeRecebido>* cheques);
    // Function 1 hands the coupons of the data block to the ERP (central
    // base). *saida (array new, LiberaFuncaoGenerica) carries the errors.
    long FuncaoGenerica(uint32_t funcao, _REG_QH_FUNCAO_GENERICAPS entrada,
                        _REG_QH_FUNCAO_GENERICAPS** saida);
    // Central base only: the ERP's answers written back.
    long AtualizaStatusIntegracao(uint32_t quantidade,
                                  const _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS* status);
    long GravaIntegracaoNotaFiscal(_REG_QH_POSICAO_CUPOMPS posicao,
                                   _REG_QH_CUPOM_NOTA_FISCALPS nota);

    // The composite key of a coupon position (0 when both fields are 0).
    static uint64_t ChaveCupom(uint32_t data, uint32_t posicao);

protected:
    // Drops the kept read buffer with the rest of the session.
    long OnFinaliza() override;

private:
    // Storage.
    long GravaCupomFiscal(_REG_QH_POSICAO_CUPOMPS posicao, _REG_QH_CUPOMPS* cupom,
                          _REG_QH_POSICAO_CUPOMPS* resultado, CQHArqBufferCupom* buffer);
    long GravaCompanheiroNotaManual(const _REG_QH_CUPOMPS& cupom, bool novo, uint32_t periodo,
                                    int64_t posicao, CQHArqBufferCupom* buffer);
    long GravaAgregacoes(const _REG_QH_CUPOMPS& cupom, REG_QH_CUPOM* reg,
                         CQHArqBufferCupom* buffer);
    long GravaItemCupomFiscal(const _REG_QH_CUPOMPS& cupom, REG_QH_CUPOM* reg,
                              CQHArqBufferCupom* buffer);
    long GravaPagamentoCupomFiscal(const _REG_QH_CUPOMPS& cupom, REG_QH_CUPOM* reg,
                                   CQHArqBufferCupom* buffer);
    long GravaFormaPagamentoCupomFiscal(const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& forma,
                                        REG_QH_CUPOM_FORMA_PAGAMENTO* reg,
                                        CQHArqBufferCupom* buffer);
    long GravaChequeCupomFiscal(const _REG_QH_CUPOM_CHEQUEPS& cheque, uint32_t* posicao,
                                CQHArqBufferCupom* buffer);
    long GravaClienteCupomFiscal(const _REG_QH_CUPOMPS& cupom, REG_QH_CUPOM* reg,
                                 CQHArqBufferCupom* buffer);
    long GravaNotaFiscalCupomFiscal(const _REG_QH_CUPOMPS& cupom, REG_QH_CUPOM* reg,
                                    CQHArqBufferCupom* buffer);
    long GravaEspelhoFiscalCupomFiscal(const _REG_QH_CUPOMPS& cupom, REG_QH_CUPOM* reg,
                                       CQHArqBufferCupom* buffer);
    // A text of the group: trimmed, not stored when nothing is left (*posicao 0).
    long GravaArquivoDinamicoCupomFiscal(uint32_t tamanho, const char* texto, uint64_t* posicao,
                                         CQHArqBufferCupom* buffer);
    long GravaMovimentacaoEstoque(const REG_QH_CUPOM& reg, bool novo, CQHArqBufferCupom* buffer);
    // The pending stock movement (QHArqBufferCupom.h): kept from just before
    // a header's write until its movement returned. A store that finds one
    // left by a store killed in between runs that movement first, once: when
    // the header it names was written, its movement is made as the killed
    // store would have made it; either way the record is then cleared. A
    // failed movement is returned after the clearing.
    long MarcaEstoquePendente(const REG_QH_CUPOM& reg, bool novo, uint32_t periodo, int64_t posicao,
                              CQHArqBufferCupom* buffer);
    static long LimpaEstoquePendente(CQHArqBufferCupom* buffer);
    long CompletaEstoquePendente(CQHArqBufferCupom* buffer);
    // The buffer that Grava writes through, kept for the session: a till
    // stores its coupons one after another into the same day, so the day's
    // files stay open between two stores (their share locks let go, and
    // taken back under the folder lock only while they are still the files
    // on disk). Made and initialised on first use; 0 or the start's status.
    long BufferGravacao(CQHArqBufferCupom** buffer);
    std::unique_ptr<CQHArqBufferCupom> m_gravacao;
    // Stamps and writes a header at *posicao (0 appends).
    static long GravaCabecalhoCupom(REG_QH_CUPOM* reg, int64_t* posicao, CQHArqBufferCupom* buffer);
    // Opens a stored coupon for a one-header write: prologue, lock, day, header.
    long AbreCupomGravacao(const _REG_QH_POSICAO_CUPOMPS& posicao, CQHArqBufferCupom* buffer,
                           CQHArqMarca* marca, REG_QH_CUPOM* reg);

    // Reading.
    long LeCupomFiscal(const _REG_QH_POSICAO_CUPOMPS& posicao, _REG_QH_CUPOMPS* cupom,
                       uint32_t flags, CQHArqBufferCupom* buffer);
    long LeItemCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom, uint32_t flags,
                           CQHArqBufferCupom* buffer);
    long LePagamentoCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom, uint32_t flags,
                                CQHArqBufferCupom* buffer);
    long LeFormaPagamentoCupomFiscal(const REG_QH_CUPOM_PAGAMENTO& reg,
                                     _REG_QH_CUPOM_PAGAMENTOPS* pagamento, uint32_t flags,
                                     CQHArqBufferCupom* buffer);
    long LeClienteCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom,
                              CQHArqBufferCupom* buffer);
    long LeNotaFiscalCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom,
                                 CQHArqBufferCupom* buffer);
    long LeEspelhoCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom,
                              CQHArqBufferCupom* buffer);
    // A text: none for position 0; array new with its zero, *tamanho = length + 1.
    static long LeArquivoDinamicoCupomFiscal(uint64_t posicao, char** texto, uint32_t* tamanho,
                                             CQHArqBufferCupom* buffer);
    bool VerificaFiltro(const _REG_QH_FILTRO_CUPOMPS& filtro,
                        const _REG_QH_POSICAO_CUPOMPS& posicao, const REG_QH_CUPOM& reg,
                        CQHArqBufferCupom* buffer) const;
    // Opens a day for reading when its header file exists: 1 open, 0 no
    // such day, or a negative status.
    static long AbreDiaLeitura(uint32_t dia, CQHArqBufferCupom* buffer);
    // Coupon i of posicoes through buffer, a walk's own: the day's files are
    // opened when the day changes, not for every coupon. A day without its
    // header file gives 0 and leaves *cupom as it was.
    long LeCupomDoDia(const _REG_QH_LISTA_POSICAO_CUPOMPS& posicoes, uint32_t i,
                      _REG_QH_CUPOMPS* cupom, uint32_t flags, CQHArqBufferCupom* buffer);
    // The buffer that LePonteiros reads through, kept from one call to the
    // next for the session, since callers read coupons one at a time: made
    // and initialised (the settings read) on first use. 0 or the start's status.
    long BufferLeitura(CQHArqBufferCupom** buffer);
    std::unique_ptr<CQHArqBufferCupom> m_leitura;

    // Cash movements and cheques.
    long GravaMovimentoCaixa(const _REG_QH_CUPOM_MOVIMENTO_CAIXAPS& movimento,
                             _REG_QH_POSICAO_CUPOMPS* resultado, CQHArqBufferCupom* buffer,
                             bool acumula);
    long GravaRetiradaCheque(const _REG_QH_CHEQUE_RECEBIDOPS& cheque,
                             _REG_QH_POSICAO_CUPOMPS* resultado, CQHArqBufferCupom* buffer);
    static bool VerificaFiltroMovimentoCaixa(const _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
                                             const T_Lista<CQHDadosEmissorECF>* impressoras,
                                             const REG_QH_CUPOM_MOVIMENTO_CAIXA& reg);
    static bool VerificaFiltroChequeRecebido(const _REG_QH_FILTRO_CHEQUE_RECEBIDOPS& filtro,
                                             const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& forma);

    // Integration.
    long EfetuaIntegracao(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes);
    long PrologoIntegracao(bool baseLocal, CQHArqBufferCupom* buffer, CQHArqMarca* marca) const;
    static bool ConsisteIntegracaoLocalServidor(const CQHDadosCupom& cupom,
                                                const REG_QH_CUPOM& reg);
    static bool ConsisteIntegracaoLocalServidor(const CQHDadosCupomMovimentoCaixa& movimento,
                                                const REG_QH_CUPOM_MOVIMENTO_CAIXA& reg);
    // Renews the replication copies of the stock files among alterados, the
    // files a store wrote (central base).
    long CompactaEstoque(const std::vector<std::string>& alterados);

    // Copies between the interface records and the disk records.
    static void PsToReg(const _REG_QH_CUPOMPS& ps, REG_QH_CUPOM* reg);
    static void RegToPs(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_ITEMPS& ps, REG_QH_CUPOM_ITEM* reg);
    static void RegToPs(const REG_QH_CUPOM_ITEM& reg, _REG_QH_CUPOM_ITEMPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_ITEM_LOTEPS& ps, REG_QH_CUPOM_ITEM_LOTE* reg);
    static void RegToPs(const REG_QH_CUPOM_ITEM_LOTE& reg, _REG_QH_CUPOM_ITEM_LOTEPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_PAGAMENTOPS& ps, REG_QH_CUPOM_PAGAMENTO* reg);
    static void RegToPs(const REG_QH_CUPOM_PAGAMENTO& reg, _REG_QH_CUPOM_PAGAMENTOPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_PARCELAPS& ps, REG_QH_CUPOM_PARCELA* reg);
    static void RegToPs(const REG_QH_CUPOM_PARCELA& reg, _REG_QH_CUPOM_PARCELAPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& ps,
                        REG_QH_CUPOM_FORMA_PAGAMENTO* reg);
    static void RegToPs(const REG_QH_CUPOM_FORMA_PAGAMENTO& reg,
                        _REG_QH_CUPOM_FORMA_PAGAMENTOPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS& ps,
                        REG_QH_CUPOM_INDICE_PARCELA_PAGTO* reg);
    static void RegToPs(const REG_QH_CUPOM_INDICE_PARCELA_PAGTO& reg,
                        _REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_TEFPS& ps, REG_QH_CUPOM_TEF* reg);
    static void RegToPs(const REG_QH_CUPOM_TEF& reg, _REG_QH_CUPOM_TEFPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_CHEQUEPS& ps, REG_QH_CUPOM_CHEQUE* reg);
    static void RegToPs(const REG_QH_CUPOM_CHEQUE& reg, _REG_QH_CUPOM_CHEQUEPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_DADOS_CLIENTEPS& ps, REG_QH_CUPOM_DADOS_CLIENTE* reg);
    static void RegToPs(const REG_QH_CUPOM_DADOS_CLIENTE& reg, _REG_QH_CUPOM_DADOS_CLIENTEPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_NOTA_FISCALPS& ps, REG_QH_CUPOM_NOTA_FISCAL* reg);
    static void RegToPs(const REG_QH_CUPOM_NOTA_FISCAL& reg, _REG_QH_CUPOM_NOTA_FISCALPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_ESPELHOPS& ps, REG_QH_CUPOM_ESPELHO* reg);
    static void RegToPs(const REG_QH_CUPOM_ESPELHO& reg, _REG_QH_CUPOM_ESPELHOPS* ps);
    static void PsToReg(const _REG_QH_CUPOM_MOVIMENTO_CAIXAPS& ps,
                        REG_QH_CUPOM_MOVIMENTO_CAIXA* reg);
    static void RegToPs(const REG_QH_CUPOM_MOVIMENTO_CAIXA& reg,
                        _REG_QH_CUPOM_MOVIMENTO_CAIXAPS* ps);
};
