/*
 * Declares one class that is used in a fixed order: Inicializa with a company code, then the path
 * getters, then Finaliza or destruction. The initialisation hook stores four folder texts, and the
 * getters are const and derive their answers from those texts, so an object gives the same path
 * for the same flags until it is initialised or finalised again. Names of period files take two
 * steps, a getter for the prefix and a MontaArquivo method for the rest.
 */
#pragma once
// The catalogue of a company's local base: the four folders the base can live
// in and the path of every data file there. It only computes texts; working
// the folders out creates the transfer and replicated folders when missing.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/ZVInicializador.h"

// The company code and the Inicializa and Finaliza calls come from the base class; this class adds
// the folders through the two protected hooks. It holds no open file or lock, only texts, so an
// object is cheap to keep and to copy.
class CQHArquivos : public CZVInicializador {
public:
    // Leaves the four folders empty; until Inicializa has run, the getters give names without a
    // folder.
    CQHArquivos() = default;
    // A copy takes over the folders already worked out and the company code, and needs no
    // Inicializa of its own. Finalising the original later does not touch the texts of the copy.
    CQHArquivos(const CQHArquivos&) = default;
    // Declaring the copy operations and the destructor leaves the class without move operations,
    // so std::move on an object copies it and the source keeps its folders.
    CQHArquivos& operator=(const CQHArquivos&) = default;
    ~CQHArquivos() override;

    // Empty when the company is not registered or its code was refused; since Inicializa returns 0
    // in that case too, this is the text to test.
    std::string GetDiretorioDados() const { return m_diretorioDados; }
    // Empty when there is no installation folder. It does not depend on the company code.
    std::string GetDiretorioLocal() const { return m_diretorioLocal; }
    // Empty whenever the company's data folder is; the two are found or missing together.
    std::string GetDiretorioTransferencia() const { return m_diretorioTransferencia; }
    // Follows the installation folder, like GetDiretorioLocal.
    std::string GetDiretorioTransferenciaReplicado() const {
        return m_diretorioTransferenciaReplicado;
    }
    // Where a writer takes the folder lock of the base: never a transfer
    // folder, so work in a transfer folder locks its base.
    std::string GetDiretorioMarca(bool replicado) const;

    // Period files: the catalogue gives a prefix that these complete with
    // the month (YYYYMM), the day (YYYYMMDD) or a zero-padded number and ".DAT".
    std::string MontaArquivoMA(const std::string& prefixo, uint32_t mes) const;
    // Works on text alone and does not use the folders, so prefixo decides where the file lies. A
    // complete name ending in ".DAT" is not a valid prefix.
    std::string MontaArquivoDMA(const std::string& prefixo, uint32_t dia) const;
    // digitos must stay below 20; a number wider than digitos is cut.
    std::string MontaArquivoSequencia(const std::string& prefixo, int32_t numero,
                                      uint16_t digitos) const;

    // Every data file: its name or period prefix in the folder that the flags
    // choose (replicated base or company data folder; its transfer folder).
    std::string GetArqVersao(bool replicado, bool transferencia) const;
    // The flags keep the order replicado, transferencia in this whole group, which is what lets
    // one member pointer type stand for any of these getters.
    std::string GetArqAtalho(bool replicado, bool transferencia) const;
    std::string GetArqMestre(bool replicado, bool transferencia) const;
    std::string GetArqMestreFilial(bool replicado, bool transferencia) const;
    std::string GetArqLimiteDesconto(bool replicado, bool transferencia) const;
    std::string GetArqControleECF(bool replicado, bool transferencia) const;
    std::string GetArqSincronizacao(bool replicado, bool transferencia) const;
    std::string GetArqTrocaOperador(bool replicado, bool transferencia) const;
    std::string GetArqTrocaOperadorPagto(bool replicado, bool transferencia) const;
    std::string GetArqControleCOO(bool replicado, bool transferencia) const;
    std::string GetArqCtrlAtualizacao(bool replicado, bool transferencia) const;
    std::string GetArqEmpresa(bool replicado, bool transferencia) const;
    std::string GetArqFilial(bool replicado, bool transferencia) const;
    std::string GetArqUsuario(bool replicado, bool transferencia) const;
    std::string GetArqUsuarioFilial(bool replicado, bool transferencia) const;
    std::string GetArqUsuarioPermissao(bool replicado, bool transferencia) const;
    // Password hashes of the users (QHSenhaUsuario.h).
    std::string GetArqUsuarioHash(bool replicado, bool transferencia) const;
    std::string GetArqCliente(bool replicado, bool transferencia) const;
    std::string GetArqVendedor(bool replicado, bool transferencia) const;
    std::string GetArqFormaPagto(bool replicado, bool transferencia) const;
    std::string GetArqCondicaoPagto(bool replicado, bool transferencia) const;
    std::string GetArqCondicaoParcelas(bool replicado, bool transferencia) const;
    std::string GetArqMensagem(bool replicado, bool transferencia) const;
    std::string GetArqTabelaPreco(bool replicado, bool transferencia) const;
    std::string GetArqTabelaPrecoItem(bool replicado, bool transferencia) const;
    std::string GetArqUnidadeMedida(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServico(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServicoChave(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServicoCodigo(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServicoICMS(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServicoISS(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServicoIPI(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServicoPisCofins(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServicoComposicao(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServicoInfoFiscal(bool replicado, bool transferencia) const;
    std::string GetArqProdutoGrade(bool replicado, bool transferencia) const;
    std::string GetArqProdutoGradeItem(bool replicado, bool transferencia) const;
    std::string GetArqProdutoServicoInfoExtra(bool replicado, bool transferencia) const;
    std::string GetArqSaldoEstoque(bool replicado, bool transferencia) const;
    std::string GetArqCtrlEstoque(bool replicado, bool transferencia) const;
    std::string GetArqEmissoraECF(bool replicado, bool transferencia) const;
    std::string GetArqEmissoraECFAliquota(bool replicado, bool transferencia) const;
    std::string GetArqEquipamento(bool replicado, bool transferencia) const;
    std::string GetArqEquipamentoTextos(bool replicado, bool transferencia) const;
    std::string GetArqMarcaModelo(bool replicado, bool transferencia) const;
    std::string GetArqMarcaModeloTextos(bool replicado, bool transferencia) const;
    std::string GetArqCategoria(bool replicado, bool transferencia) const;
    std::string GetArqConfiguracoes(bool replicado, bool transferencia) const;
    std::string GetArqExportacao(bool replicado, bool transferencia) const;
    std::string GetArqExportacaoCampo(bool replicado, bool transferencia) const;
    std::string GetArqExportacaoCategoria(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVCtrl(bool replicado, bool transferencia) const;
    std::string GetArqPVDAV(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVItem(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVLoteItem(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVParcela(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVRelacionamento(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVTextos(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVComposicao(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVInfoOS(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVLog(bool replicado, bool transferencia) const;
    std::string GetArqCupomCupom(bool replicado, bool transferencia) const;
    std::string GetArqCupomItem(bool replicado, bool transferencia) const;
    std::string GetArqCupomItemLote(bool replicado, bool transferencia) const;
    std::string GetArqCupomPagamento(bool replicado, bool transferencia) const;
    std::string GetArqCupomParcela(bool replicado, bool transferencia) const;
    std::string GetArqCupomFormaPagto(bool replicado, bool transferencia) const;
    std::string GetArqCupomMovimentoCaixa(bool replicado, bool transferencia) const;
    std::string GetArqCupomIndiceParcelaPagto(bool replicado, bool transferencia) const;
    std::string GetArqCupomTEF(bool replicado, bool transferencia) const;
    std::string GetArqCupomCheque(bool replicado, bool transferencia) const;
    std::string GetArqCupomDadosCliente(bool replicado, bool transferencia) const;
    std::string GetArqCupomNotaFiscal(bool replicado, bool transferencia) const;
    std::string GetArqCupomTexto(bool replicado, bool transferencia) const;
    std::string GetArqCupomPendenciaEstoque(bool replicado, bool transferencia) const;
    std::string GetArqPVDAVPendenciaEstoque(bool replicado, bool transferencia) const;
    std::string GetArqCupomEspelho(bool replicado, bool transferencia) const;
    std::string GetArqMapaResumo(bool replicado, bool transferencia) const;
    std::string GetArqMapaResumoTotalizador(bool replicado, bool transferencia) const;
    std::string GetArqMapaResumoContador(bool replicado, bool transferencia) const;
    std::string GetArqMapaResumoImpressao(bool replicado, bool transferencia) const;
    std::string GetArqIntegracao(bool replicado, bool transferencia) const;

    // The groups whose files a till's close-down deletes; each empties lista first.
    void GetListaArqMestre(std::vector<std::string>* lista, bool replicado) const;
    // The lists hold paths of the base itself, never of its transfer folder. An entry without
    // ".DAT" is a prefix standing for the files of many periods, so a caller has to expand it
    // before it can delete anything.
    void GetListaArqCOO(std::vector<std::string>* lista, bool replicado) const;
    // Prefixes only. The pending stock file of GetArqCupomPendenciaEstoque is not among them.
    void GetListaArqCupom(std::vector<std::string>* lista, bool replicado) const;
    // Prefixes only, four of them. As in the other lists, lista must point to a real vector,
    // because it is assigned without a check.
    void GetListaArqMapaResumo(std::vector<std::string>* lista, bool replicado) const;

protected:
    // Reads the company code from the base class, so that code must be set before this hook runs.
    // It returns 0 even when no folder was found.
    long OnInicializa() override;
    // Only clears texts, so running it twice, once by an explicit Finaliza and once by the
    // destructor, does no harm here.
    long OnFinaliza() override;

private:
    // Static because the text depends on the number alone: 201507 gives "201507" and 0 gives
    // "000000".
    static std::string ConverteMAToString(uint32_t mes);
    // The counterpart for days, eight digits wide: 0 gives "00000000".
    static std::string ConverteDMAToString(uint32_t dia);
    // The getters go through here, so a change to how a folder is chosen or joined belongs in this
    // method and not in a getter.
    std::string GetPath(const std::string& nome, bool replicado, bool transferencia) const;

    // Data folder of the company. It can end in a separator, unlike the other three, so paths must
    // be joined and not simply added together.
    std::string m_diretorioDados;
    // Root of the replicated base, below the installation folder.
    std::string m_diretorioLocal;
    // The "Transf" folder inside the company's data folder.
    std::string m_diretorioTransferencia;
    // The "Transf" folder inside the replicated base.
    std::string m_diretorioTransferenciaReplicado;
};
