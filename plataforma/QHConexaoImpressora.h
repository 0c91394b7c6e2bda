#pragma once
// The fiscal printer connection that the printer driver library publishes.
// The system never links the library: it loads it (plataforma/DriverImpressora.h)
// and reaches a connection only through this interface and the entry points
// below. Every operation returns true when done; after false,
// GetCodigoUltimoErro gives the number of the message to show. Lists are
// arrays allocated by the library and freed by the caller with delete[].

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "plataforma/RegistrosVbDriver.h"

class CQHControlePathECF;

class CQHConexaoImpressora {
public:
    enum QHFabricanteImpressora {
        FabricanteBematech = 1,
        FabricanteDaruma = 2,
        FabricanteElgin = 3,
        FabricanteEpson = 4,
        FabricanteSweda = 5,
        FabricanteNenhum = 6,
    };

    virtual ~CQHConexaoImpressora() = default;
    CQHConexaoImpressora(const CQHConexaoImpressora&) = delete;
    CQHConexaoImpressora& operator=(const CQHConexaoImpressora&) = delete;

    // Life cycle. Maker 6 takes the maker kept in the settings.
    virtual bool InstanciarImpressora(QHFabricanteImpressora fabricante) = 0;
    virtual bool LiberarImpressora() = 0;
    virtual unsigned long GetCodigoUltimoErro() const = 0;

    // Kept settings.
    virtual QHFabricanteImpressora GetRegistryFabricante() = 0;
    virtual bool SetRegistryFabricante(QHFabricanteImpressora fabricante) = 0;
    virtual int GetRegistryConvenioImpressora() = 0;
    virtual bool SetRegistyConvenioImpressora(int convenio) = 0;
    // The serial is stored scrambled; Get gives it back as it was set.
    virtual bool SetRegistyNumeroSerie(const std::string& serie) = 0;
    virtual bool GetRegistryNumeroSerie(std::string& serie) = 0;
    virtual bool ExisteRegistryPAF_NumeroSerie() = 0;
    virtual bool SetRegistyPAF_NumeroSerie(const std::string& serie) = 0;
    virtual bool ComparaRegistryPAF_NumeroSerie(const std::string& serie) = 0;
    virtual bool SetRegistryPAF_GT(CY gt) = 0;
    virtual bool ComparaRegistryPAF_GT(CY gt) = 0;
    virtual bool GetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA& configuracao) = 0;
    virtual bool SetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA configuracao) = 0;

    // Identity, totals, counters.
    virtual bool VerificarImpressoraLigada() = 0;
    virtual bool NumeroSerie(std::string& serie) = 0;
    virtual bool MarcaModeloTipoImpressora(std::string& marca, std::string& modelo,
                                           std::string& tipo) = 0;
    virtual bool VersaoFirmware(std::string& versao) = 0;
    virtual bool DataHoraSoftwareBasico(REG_VBDRIVER_DATA_HORA& dataHora) = 0;
    virtual bool IndicadorMFAdicional(char& indicador) = 0;
    virtual bool NumeroCaixa(unsigned long& numero) = 0;
    virtual bool NumeroLoja(unsigned long& numero) = 0;
    virtual bool VerificaModoOperacao(char& modo) = 0;
    virtual bool GrandeTotal(CY& valor) = 0;
    virtual bool VendaBruta(CY& valor) = 0;
    virtual bool GetDescontos(CY& valor) = 0;
    virtual bool GetCancelamentos(CY& valor) = 0;
    virtual bool NumeroOrdemOperacao(unsigned long& coo) = 0;
    virtual bool NumeroCupomFiscal(unsigned long& ccf) = 0;
    virtual bool NumeroOperacoesNaoFiscais(unsigned long& gnf) = 0;
    virtual bool NumeroComprovanteCredito(unsigned long& cdc) = 0;
    virtual bool NumeroIntervencoesTecnicas(unsigned long& cro) = 0;
    virtual bool NumeroRelatoriosGerenciais(unsigned long& grg) = 0;
    virtual bool NumeroReducoesZ(unsigned long& crz) = 0;

    // Dates.
    virtual bool DataHoraAtualImpressora(REG_VBDRIVER_DATA_HORA& dataHora) = 0;
    virtual bool DataUltimoMovimento(REG_VBDRIVER_DATA_HORA& dataHora) = 0;
    virtual bool DataMovimentoUltimaRDZ(REG_VBDRIVER_DATA_HORA& dataHora) = 0;
    virtual bool DataHoraUltimaReducaoZ(REG_VBDRIVER_DATA_HORA& dataHora) = 0;

    // State.
    virtual bool VerificaEstadoImpressora(REG_VBDRIVER_STATUS_IMPRESSORA& status) = 0;
    virtual bool FlagsFiscais(REG_VBDRIVER_STATUS_IMPRESSORA& status) = 0;
    // True while paper is present (near its end included).
    virtual bool VerificaFimPapel() = 0;
    virtual bool ExisteCupomFiscalAberto() = 0;
    virtual bool VerificaEstadoGaveta(bool& aberta) = 0;
    virtual bool AcionaGaveta() = 0;

    // Coupon.
    virtual bool AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL cupom) = 0;
    virtual bool VenderItem(REG_VBDRIVER_CUPOM_FISCAL_ITEM item) = 0;
    virtual bool AcrescimoDescontoItem(REG_VBDRIVER_ACRESC_DESC_ITEM_CF desconto) = 0;
    virtual bool SubTotal(CY& valor) = 0;
    virtual bool GetValorPagoCupomAberto(CY& valor) = 0;
    // Payments the printer already has are not sent again; short payments
    // stay registered and give false.
    virtual bool FecharCupom(REG_VBDRIVER_CUPOM_FISCAL cupom,
                             REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO pagamentos,
                             const std::string& texto) = 0;
    virtual bool CancelarCupom(REG_VBDRIVER_CUPOM_FISCAL cupom) = 0;
    virtual bool CancelarItem(unsigned long numeroItem) = 0;

    // Linked vouchers, management reports, cheques.
    virtual bool AbrirComprovanteNaoFiscalVinculado(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante,
                                                    const std::string& texto) = 0;
    virtual bool UsaComprovanteNaoFiscalVinculadoTEF(const std::string& texto) = 0;
    virtual bool FecharComprovanteNaoFiscalVinculado(
        REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante, const std::string& texto) = 0;
    virtual bool AbrirRelatorioGerencial(unsigned short indice) = 0;
    // abrirSeFechado: open the report of that index when none is open.
    virtual bool UsaRelatorioGerencial(const std::string& texto, unsigned short indice,
                                       bool abrirSeFechado) = 0;
    // Closes an open report or voucher; true when nothing is open.
    virtual bool FecharRelatorioGerencial() = 0;
    virtual bool VerificaRelatoriosGerenciais(REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL& lista) = 0;
    virtual bool ImprimeCheque(REG_VBDRIVER_DADOS_CHEQUE cheque) = 0;

    // The day.
    virtual bool AberturaDoDia(CY valor, const std::string& formaPagamento) = 0;
    virtual bool FechamentoDoDia() = 0;
    virtual bool EfetuaSuprimento(CY valor, const std::string& formaPagamento,
                                  const std::string& texto) = 0;
    virtual bool EfetuaSangria(CY valor, const std::string& texto) = 0;
    virtual bool LeituraX() = 0;
    // porCRZ 1: start and end are Z counters; 0: yyyymmdd dates.
    virtual bool ImprimirLMF(unsigned long inicio, unsigned long fim, unsigned char porCRZ,
                             bool simplificada) = 0;
    virtual bool DadosUltimaReducaoZ(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& dados) = 0;
    virtual bool ProgramaHorarioVerao(bool ligar) = 0;

    // Programming.
    virtual bool VerificaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS& lista) = 0;
    virtual bool ProgramaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS lista) = 0;
    virtual bool VerificarFormasPagamentoMFD(REG_VBDRIVER_LISTA_FORMA_PAGAMENTO& lista) = 0;
    virtual bool ProgramaFormaPagamento(const std::string& nome, bool vinculado) = 0;
    // Longest text the printer takes: 1 payment form name, 2 management
    // report name, 3 tax-rate code, 4 item description; 0 for other kinds.
    virtual unsigned short GetTamanhoInformacaoImpressora(unsigned char tipo) = 0;

    // Printer-side files, written in the printer's download folder; the path
    // object is the caller's and is not needed here. `arquivo` receives the
    // path of the file written.
    virtual bool GerarArquivoTDMCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                                       unsigned long inicio, unsigned long fim,
                                       unsigned char tipo) = 0;
    virtual bool GerarArquivoLMFBinarioTotal(const CQHControlePathECF& caminho,
                                             std::string& arquivo) = 0;
    virtual bool GerarArquivoLMFCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                                       unsigned long inicio, unsigned long fim, unsigned char tipo,
                                       bool porCRZ) = 0;
    virtual bool GerarArquivoMFDBinarioTotal(const CQHControlePathECF& caminho,
                                             std::string& arquivo) = 0;
    virtual bool GerarArquivoMFDCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                                       unsigned long inicio, unsigned long fim,
                                       unsigned char tipo) = 0;
    // tipo 0: start and end are dates; 2: COO numbers.
    virtual bool GerarArquivoMFDEspelho(const CQHControlePathECF& caminho, std::string& arquivo,
                                        unsigned long inicio, unsigned long fim,
                                        unsigned char tipo) = 0;

protected:
    CQHConexaoImpressora() = default;
};

// Entry points of the library, looked up by name. A loader refuses a library
// whose interface version differs from the one it was built with.
inline constexpr uint32_t kVersaoInterfaceVbDriver = 1;
extern "C" {
uint32_t VbDriver_VersaoInterface();
// A new connection, not yet instantiated; null when none can be made.
CQHConexaoImpressora* VbDriver_CriaConexaoImpressora();
// Destroys a connection made by VbDriver_CriaConexaoImpressora.
void VbDriver_DestroiConexaoImpressora(CQHConexaoImpressora* conexao);
}
