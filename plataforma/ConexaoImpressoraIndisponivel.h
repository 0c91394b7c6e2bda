/*
 * Gives callers a connection object they can use like a real one when no driver library is behind
 * it. DriverImpressora::CriaConexao builds it with a loader error number, and that number stays in
 * the object for GetCodigoUltimoErro to report. A caller therefore follows its ordinary path: make
 * a call, see it fail, ask for the last error. Nothing has to be called first, and no state passes
 * from one call to the next through the interface.
 */
#pragma once
// The printer connection handed out when the driver library cannot be used
// (no library at the configured path, a missing entry point, another
// interface version): every call fails with the loader's message number, so
// the caller shows it as it shows any driver failure.

#include <cstdint>
#include <string>

#include "plataforma/QHConexaoImpressora.h"

// Implements the whole interface because CriaConexao creates it with new: a pure virtual method
// added to CQHConexaoImpressora needs an override here too, or this class becomes abstract and
// that line stops compiling. The override on each method turns a changed signature in the base
// into a compile error instead of a silent new overload.
class ConexaoImpressoraIndisponivel final : public CQHConexaoImpressora {
public:
    // CriaConexao passes 9030 when the library cannot be opened or yields no connection, and 9031
    // when an entry point is missing or the interface version differs.
    explicit ConexaoImpressoraIndisponivel(uint32_t erro) : erro_(erro) {}

    // Returns the constructor's number whether or not a call has been made yet, so it cannot tell
    // which call failed. An object built with 9031 answers 9031 from the start.
    unsigned long GetCodigoUltimoErro() const override { return erro_; }
    // Fails for FabricanteNenhum as well, so a caller learns at this first step that the driver is
    // unusable.
    bool InstanciarImpressora(QHFabricanteImpressora fabricante) override;
    // Returns false like the other operations, so a caller must not wait for a successful release
    // before dropping the connection. The object itself is freed by DestroiConexaoImpressora, not
    // by this call.
    bool LiberarImpressora() override;
    // Has no bool to fail with, so the answer is FabricanteNenhum, the value for no manufacturer.
    QHFabricanteImpressora GetRegistryFabricante() override;
    bool SetRegistryFabricante(QHFabricanteImpressora fabricante) override;
    // The plain int leaves no separate sign of failure; a caller that must tell an error from a
    // value has to ask GetCodigoUltimoErro.
    int GetRegistryConvenioImpressora() override;
    bool SetRegistyConvenioImpressora(int convenio) override;
    bool SetRegistyNumeroSerie(const std::string& serie) override;
    bool GetRegistryNumeroSerie(std::string& serie) override;
    bool ExisteRegistryPAF_NumeroSerie() override;
    bool SetRegistyPAF_NumeroSerie(const std::string& serie) override;
    bool ComparaRegistryPAF_NumeroSerie(const std::string& serie) override;
    bool SetRegistryPAF_GT(CY gt) override;
    // The bool carries both the result of the comparison and a failure, so false alone does not
    // prove that the totals differ.
    bool ComparaRegistryPAF_GT(CY gt) override;
    bool GetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA& configuracao) override;
    bool SetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA configuracao) override;
    bool VerificarImpressoraLigada() override;
    // Empties serie before failing, so text left from an earlier read is not taken for a serial
    // number: a caller passing "lixo" gets back "".
    bool NumeroSerie(std::string& serie) override;
    bool MarcaModeloTipoImpressora(std::string& marca, std::string& modelo,
                                   std::string& tipo) override;
    bool VersaoFirmware(std::string& versao) override;
    bool DataHoraSoftwareBasico(REG_VBDRIVER_DATA_HORA& dataHora) override;
    bool IndicadorMFAdicional(char& indicador) override;
    bool NumeroCaixa(unsigned long& numero) override;
    bool NumeroLoja(unsigned long& numero) override;
    bool VerificaModoOperacao(char& modo) override;
    // Sets valor to zero as well as returning false, so an old amount cannot pass for a fresh
    // reading: an int64 of 7 comes back as 0.
    bool GrandeTotal(CY& valor) override;
    bool VendaBruta(CY& valor) override;
    bool GetDescontos(CY& valor) override;
    bool GetCancelamentos(CY& valor) override;
    bool NumeroOrdemOperacao(unsigned long& coo) override;
    bool NumeroCupomFiscal(unsigned long& ccf) override;
    bool NumeroOperacoesNaoFiscais(unsigned long& gnf) override;
    bool NumeroComprovanteCredito(unsigned long& cdc) override;
    bool NumeroIntervencoesTecnicas(unsigned long& cro) override;
    bool NumeroRelatoriosGerenciais(unsigned long& grg) override;
    bool NumeroReducoesZ(unsigned long& crz) override;
    bool DataHoraAtualImpressora(REG_VBDRIVER_DATA_HORA& dataHora) override;
    bool DataUltimoMovimento(REG_VBDRIVER_DATA_HORA& dataHora) override;
    bool DataMovimentoUltimaRDZ(REG_VBDRIVER_DATA_HORA& dataHora) override;
    bool DataHoraUltimaReducaoZ(REG_VBDRIVER_DATA_HORA& dataHora) override;
    bool VerificaEstadoImpressora(REG_VBDRIVER_STATUS_IMPRESSORA& status) override;
    bool FlagsFiscais(REG_VBDRIVER_STATUS_IMPRESSORA& status) override;
    // Answers through the bool alone: a query that failed and a plain "no" look the same unless
    // GetCodigoUltimoErro is read.
    bool VerificaFimPapel() override;
    bool ExisteCupomFiscalAberto() override;
    bool VerificaEstadoGaveta(bool& aberta) override;
    bool AcionaGaveta() override;
    bool AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL cupom) override;
    bool VenderItem(REG_VBDRIVER_CUPOM_FISCAL_ITEM item) override;
    bool AcrescimoDescontoItem(REG_VBDRIVER_ACRESC_DESC_ITEM_CF desconto) override;
    bool SubTotal(CY& valor) override;
    bool GetValorPagoCupomAberto(CY& valor) override;
    bool FecharCupom(REG_VBDRIVER_CUPOM_FISCAL cupom,
                     REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO pagamentos,
                     const std::string& texto) override;
    bool CancelarCupom(REG_VBDRIVER_CUPOM_FISCAL cupom) override;
    bool CancelarItem(unsigned long numeroItem) override;
    bool AbrirComprovanteNaoFiscalVinculado(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante,
                                            const std::string& texto) override;
    bool UsaComprovanteNaoFiscalVinculadoTEF(const std::string& texto) override;
    bool FecharComprovanteNaoFiscalVinculado(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante,
                                             const std::string& texto) override;
    bool AbrirRelatorioGerencial(unsigned short indice) override;
    bool UsaRelatorioGerencial(const std::string& texto, unsigned short indice,
                               bool abrirSeFechado) override;
    bool FecharRelatorioGerencial() override;
    bool VerificaRelatoriosGerenciais(REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL& lista) override;
    bool ImprimeCheque(REG_VBDRIVER_DADOS_CHEQUE cheque) override;
    bool AberturaDoDia(CY valor, const std::string& formaPagamento) override;
    bool FechamentoDoDia() override;
    bool EfetuaSuprimento(CY valor, const std::string& formaPagamento,
                          const std::string& texto) override;
    bool EfetuaSangria(CY valor, const std::string& texto) override;
    bool LeituraX() override;
    bool ImprimirLMF(unsigned long inicio, unsigned long fim, unsigned char porCRZ,
                     bool simplificada) override;
    bool DadosUltimaReducaoZ(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& dados) override;
    bool ProgramaHorarioVerao(bool ligar) override;
    bool VerificaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS& lista) override;
    bool ProgramaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS lista) override;
    bool VerificarFormasPagamentoMFD(REG_VBDRIVER_LISTA_FORMA_PAGAMENTO& lista) override;
    bool ProgramaFormaPagamento(const std::string& nome, bool vinculado) override;
    unsigned short GetTamanhoInformacaoImpressora(unsigned char tipo) override;
    bool GerarArquivoTDMCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                               unsigned long inicio, unsigned long fim,
                               unsigned char tipo) override;
    bool GerarArquivoLMFBinarioTotal(const CQHControlePathECF& caminho,
                                     std::string& arquivo) override;
    bool GerarArquivoLMFCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                               unsigned long inicio, unsigned long fim, unsigned char tipo,
                               bool porCRZ) override;
    bool GerarArquivoMFDBinarioTotal(const CQHControlePathECF& caminho,
                                     std::string& arquivo) override;
    bool GerarArquivoMFDCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                               unsigned long inicio, unsigned long fim,
                               unsigned char tipo) override;
    bool GerarArquivoMFDEspelho(const CQHControlePathECF& caminho, std::string& arquivo,
                                unsigned long inicio, unsigned long fim,
                                unsigned char tipo) override;

private:
    // Supplies the false of a failing call and leaves erro_ alone: the number is in place since
    // construction, so a failure has nothing to record.
    bool Falha() const { return false; }

    // Same type as the loader's kErro constants; GetCodigoUltimoErro widens or keeps it as
    // unsigned long, with no loss.
    uint32_t erro_;
};
