/*
 * Answers the calls of a fiscal printer connection without any device. The bool methods end in
 * Falha(), whose result is what the caller gets, and use no device, registry or file of their own.
 * Output arguments are reset before that call, so a caller that overlooks the result reads an
 * empty value and not what its variable held before. Input arguments are left unnamed and have no
 * effect. No method here relies on an earlier one, so the calls need no particular order.
 */
#include "plataforma/ConexaoImpressoraIndisponivel.h"

// The manufacturer asked for is not remembered: GetRegistryFabricante gives FabricanteNenhum
// afterwards as well.
bool ConexaoImpressoraIndisponivel::InstanciarImpressora(QHFabricanteImpressora /*fabricante*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::LiberarImpressora() { return Falha(); }

// The return type has no room for a failure, so a fixed "none" value is given and Falha() is not
// called.
CQHConexaoImpressora::QHFabricanteImpressora
ConexaoImpressoraIndisponivel::GetRegistryFabricante() {
    return FabricanteNenhum;
}

bool ConexaoImpressoraIndisponivel::SetRegistryFabricante(QHFabricanteImpressora /*fabricante*/) {
    return Falha();
}

// As with the manufacturer, a constant is the whole answer. Nothing tells the caller that this 0
// was not read from a stored setting.
int ConexaoImpressoraIndisponivel::GetRegistryConvenioImpressora() { return 0; }

bool ConexaoImpressoraIndisponivel::SetRegistyConvenioImpressora(int /*convenio*/) {
    return Falha();
}

// The serial number is dropped, so GetRegistryNumeroSerie still hands back an empty string after
// this call.
bool ConexaoImpressoraIndisponivel::SetRegistyNumeroSerie(const std::string& /*serie*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::GetRegistryNumeroSerie(std::string& serie) {
    serie.clear();
    return Falha();
}

// For a yes or no question the bool is both the answer and the sign of failure, so the caller
// cannot tell the two apart from the result alone.
bool ConexaoImpressoraIndisponivel::ExisteRegistryPAF_NumeroSerie() { return Falha(); }

bool ConexaoImpressoraIndisponivel::SetRegistyPAF_NumeroSerie(const std::string& /*serie*/) {
    return Falha();
}

// The serial number is not looked at, so the result is the same for a matching, a different or an
// empty one.
bool ConexaoImpressoraIndisponivel::ComparaRegistryPAF_NumeroSerie(const std::string& /*serie*/) {
    return Falha();
}

// The value is discarded, and ComparaRegistryPAF_GT below does not look at its argument either, so
// setting a total and then comparing it proves nothing here.
bool ConexaoImpressoraIndisponivel::SetRegistryPAF_GT(CY /*gt*/) { return Falha(); }

bool ConexaoImpressoraIndisponivel::ComparaRegistryPAF_GT(CY /*gt*/) { return Falha(); }

// The whole structure is replaced by a default one, so no field keeps a setting from an earlier
// use of the same variable.
bool ConexaoImpressoraIndisponivel::GetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA& configuracao) {
    configuracao = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::SetConfiguracao(
    REG_VBDRIVER_CONFIG_IMPRESSORA /*configuracao*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::VerificarImpressoraLigada() { return Falha(); }

bool ConexaoImpressoraIndisponivel::NumeroSerie(std::string& serie) {
    serie.clear();
    return Falha();
}

// All three strings are emptied together, so the caller never sees a mix of old and new names.
bool ConexaoImpressoraIndisponivel::MarcaModeloTipoImpressora(std::string& marca,
                                                              std::string& modelo,
                                                              std::string& tipo) {
    marca.clear();
    modelo.clear();
    tipo.clear();
    return Falha();
}

bool ConexaoImpressoraIndisponivel::VersaoFirmware(std::string& versao) {
    versao.clear();
    return Falha();
}

bool ConexaoImpressoraIndisponivel::DataHoraSoftwareBasico(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Falha();
}

// The indicator becomes the character with code 0, not the digit '0', which matters to a caller
// that compares it with printable characters.
bool ConexaoImpressoraIndisponivel::IndicadorMFAdicional(char& indicador) {
    indicador = {};
    return Falha();
}

// The counter is set to 0, which a caller could take for a real number; only the returned bool
// shows that it was not read.
bool ConexaoImpressoraIndisponivel::NumeroCaixa(unsigned long& numero) {
    numero = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::NumeroLoja(unsigned long& numero) {
    numero = {};
    return Falha();
}

// Here too the mode is the character with code 0, so it equals no printable mode letter.
bool ConexaoImpressoraIndisponivel::VerificaModoOperacao(char& modo) {
    modo = {};
    return Falha();
}

// The amount is reset in the same way in VendaBruta, GetDescontos and GetCancelamentos, so sums
// built from these four start from empty values.
bool ConexaoImpressoraIndisponivel::GrandeTotal(CY& valor) {
    valor = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::VendaBruta(CY& valor) {
    valor = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::GetDescontos(CY& valor) {
    valor = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::GetCancelamentos(CY& valor) {
    valor = {};
    return Falha();
}

// This and the counter methods after it, down to NumeroReducoesZ, follow one pattern: zero the
// output, then fail. A new counter should keep that order, so that the output is set before
// Falha() runs.
bool ConexaoImpressoraIndisponivel::NumeroOrdemOperacao(unsigned long& coo) {
    coo = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::NumeroCupomFiscal(unsigned long& ccf) {
    ccf = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::NumeroOperacoesNaoFiscais(unsigned long& gnf) {
    gnf = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::NumeroComprovanteCredito(unsigned long& cdc) {
    cdc = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::NumeroIntervencoesTecnicas(unsigned long& cro) {
    cro = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::NumeroRelatoriosGerenciais(unsigned long& grg) {
    grg = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::NumeroReducoesZ(unsigned long& crz) {
    crz = {};
    return Falha();
}

// The clock of the computer is not used in place of the printer's: the caller gets an empty date
// and time.
bool ConexaoImpressoraIndisponivel::DataHoraAtualImpressora(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::DataUltimoMovimento(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::DataMovimentoUltimaRDZ(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::DataHoraUltimaReducaoZ(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Falha();
}

// A default status says nothing about paper, drawer or errors. A caller must look at the returned
// bool before it reads any flag in the structure.
bool ConexaoImpressoraIndisponivel::VerificaEstadoImpressora(
    REG_VBDRIVER_STATUS_IMPRESSORA& status) {
    status = {};
    return Falha();
}

// Fills the same structure type as VerificaEstadoImpressora, and resets it whole, so calling one
// after the other on the same variable gathers nothing.
bool ConexaoImpressoraIndisponivel::FlagsFiscais(REG_VBDRIVER_STATUS_IMPRESSORA& status) {
    status = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::VerificaFimPapel() { return Falha(); }

// The result says nothing about a receipt really being open, since no printer is asked.
bool ConexaoImpressoraIndisponivel::ExisteCupomFiscalAberto() { return Falha(); }

// The drawer is reported as closed through the argument, but that value is only a default and not
// a reading.
bool ConexaoImpressoraIndisponivel::VerificaEstadoGaveta(bool& aberta) {
    aberta = false;
    return Falha();
}

bool ConexaoImpressoraIndisponivel::AcionaGaveta() { return Falha(); }

// No receipt state is kept, so VenderItem, SubTotal and FecharCupom behave the same whether or not
// this was called first.
bool ConexaoImpressoraIndisponivel::AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL /*cupom*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::VenderItem(REG_VBDRIVER_CUPOM_FISCAL_ITEM /*item*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::AcrescimoDescontoItem(
    REG_VBDRIVER_ACRESC_DESC_ITEM_CF /*desconto*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::SubTotal(CY& valor) {
    valor = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::GetValorPagoCupomAberto(CY& valor) {
    valor = {};
    return Falha();
}

// The receipt and the payment list are taken by value, so the caller's own copies stay as they
// were and can be used again after the failure.
bool ConexaoImpressoraIndisponivel::FecharCupom(REG_VBDRIVER_CUPOM_FISCAL /*cupom*/,
                                                REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO /*pagamentos*/,
                                                const std::string& /*texto*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::CancelarCupom(REG_VBDRIVER_CUPOM_FISCAL /*cupom*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::CancelarItem(unsigned long /*numeroItem*/) { return Falha(); }

bool ConexaoImpressoraIndisponivel::AbrirComprovanteNaoFiscalVinculado(
    REG_VBDRIVER_COMPROVANTE_NAO_FISCAL /*comprovante*/, const std::string& /*texto*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::UsaComprovanteNaoFiscalVinculadoTEF(
    const std::string& /*texto*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::FecharComprovanteNaoFiscalVinculado(
    REG_VBDRIVER_COMPROVANTE_NAO_FISCAL /*comprovante*/, const std::string& /*texto*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::AbrirRelatorioGerencial(unsigned short /*indice*/) {
    return Falha();
}

// abrirSeFechado has no effect: even when it is true, no report is opened and the text goes
// nowhere.
bool ConexaoImpressoraIndisponivel::UsaRelatorioGerencial(const std::string& /*texto*/,
                                                          unsigned short /*indice*/,
                                                          bool /*abrirSeFechado*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::FecharRelatorioGerencial() { return Falha(); }

// The list is emptied rather than left alone, so entries from an earlier printer cannot be taken
// for the reports of this one.
bool ConexaoImpressoraIndisponivel::VerificaRelatoriosGerenciais(
    REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL& lista) {
    lista = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::ImprimeCheque(REG_VBDRIVER_DADOS_CHEQUE /*cheque*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::AberturaDoDia(CY /*valor*/,
                                                  const std::string& /*formaPagamento*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::FechamentoDoDia() { return Falha(); }

bool ConexaoImpressoraIndisponivel::EfetuaSuprimento(CY /*valor*/,
                                                     const std::string& /*formaPagamento*/,
                                                     const std::string& /*texto*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::EfetuaSangria(CY /*valor*/, const std::string& /*texto*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::LeituraX() { return Falha(); }

// The range is not checked, so a start beyond the end gives the same result as a valid one.
bool ConexaoImpressoraIndisponivel::ImprimirLMF(unsigned long /*inicio*/, unsigned long /*fim*/,
                                                unsigned char /*porCRZ*/, bool /*simplificada*/) {
    return Falha();
}

// Every field is reset, so totals of an earlier reduction do not survive in a structure that the
// caller uses again.
bool ConexaoImpressoraIndisponivel::DadosUltimaReducaoZ(
    REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& dados) {
    dados = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::ProgramaHorarioVerao(bool /*ligar*/) { return Falha(); }

bool ConexaoImpressoraIndisponivel::VerificaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS& lista) {
    lista = {};
    return Falha();
}

// Takes the list by value, unlike VerificaAliquotas, which empties the caller's list. Rates
// prepared for programming are therefore still there after the failure.
bool ConexaoImpressoraIndisponivel::ProgramaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS /*lista*/) {
    return Falha();
}

bool ConexaoImpressoraIndisponivel::VerificarFormasPagamentoMFD(
    REG_VBDRIVER_LISTA_FORMA_PAGAMENTO& lista) {
    lista = {};
    return Falha();
}

bool ConexaoImpressoraIndisponivel::ProgramaFormaPagamento(const std::string& /*nome*/,
                                                           bool /*vinculado*/) {
    return Falha();
}

// Returns a size and not a bool, so 0 is the whole answer and Falha() is not called.
unsigned short ConexaoImpressoraIndisponivel::GetTamanhoInformacaoImpressora(
    unsigned char /*tipo*/) {
    return 0;
}

// No file is written and the path object is not consulted. The emptied arquivo keeps the caller
// from opening a file named by an earlier call.
bool ConexaoImpressoraIndisponivel::GerarArquivoTDMCotepe(const CQHControlePathECF& /*caminho*/,
                                                          std::string& arquivo,
                                                          unsigned long /*inicio*/,
                                                          unsigned long /*fim*/,
                                                          unsigned char /*tipo*/) {
    arquivo.clear();
    return Falha();
}

bool ConexaoImpressoraIndisponivel::GerarArquivoLMFBinarioTotal(
    const CQHControlePathECF& /*caminho*/, std::string& arquivo) {
    arquivo.clear();
    return Falha();
}

// Takes one flag more than the TDM variant, porCRZ, but the range is ignored whichever way it
// would be counted.
bool ConexaoImpressoraIndisponivel::GerarArquivoLMFCotepe(const CQHControlePathECF& /*caminho*/,
                                                          std::string& arquivo,
                                                          unsigned long /*inicio*/,
                                                          unsigned long /*fim*/,
                                                          unsigned char /*tipo*/, bool /*porCRZ*/) {
    arquivo.clear();
    return Falha();
}

bool ConexaoImpressoraIndisponivel::GerarArquivoMFDBinarioTotal(
    const CQHControlePathECF& /*caminho*/, std::string& arquivo) {
    arquivo.clear();
    return Falha();
}

bool ConexaoImpressoraIndisponivel::GerarArquivoMFDCotepe(const CQHControlePathECF& /*caminho*/,
                                                          std::string& arquivo,
                                                          unsigned long /*inicio*/,
                                                          unsigned long /*fim*/,
                                                          unsigned char /*tipo*/) {
    arquivo.clear();
    return Falha();
}

// Like the other file generators, it leaves an empty name, so a caller can test arquivo as well as
// the returned bool before using the file.
bool ConexaoImpressoraIndisponivel::GerarArquivoMFDEspelho(const CQHControlePathECF& /*caminho*/,
                                                           std::string& arquivo,
                                                           unsigned long /*inicio*/,
                                                           unsigned long /*fim*/,
                                                           unsigned char /*tipo*/) {
    arquivo.clear();
    return Falha();
}
