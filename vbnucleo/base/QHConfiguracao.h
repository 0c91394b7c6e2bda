#pragma once
// The device and PAF settings of the settings file "VbPivo.ini" in the
// installation folder, each addressed by its kind.

#include <cstdint>
#include <string>

enum TipoConfiguracao : int32_t {
    cfgIdentificacaoPAF = 0,
    cfgNumeroSeriePAF = 1,
    cfgGTPAF = 2,
    cfgTEFPayGoRequisicao = 3,
    cfgTEFPayGoResposta = 4,
    cfgTEFTecbanRequisicao = 5,
    cfgTEFTecbanResposta = 6,
    cfgFabricanteImpressoraFiscal = 7,
    cfgNumeroSerieImpressoraFiscal = 8,
    cfgConvenioImpressoraFiscal = 9,
    cfgModeloBalanca = 10,
    cfgBitsPorSegundoBalanca = 11,
    cfgBitsDeDadosBalanca = 12,
    cfgParidadeBalanca = 13,
    cfgBitsDeParadaBalanca = 14,
    cfgTimeoutBalanca = 15,
    cfgTipoComunicacaoBalanca = 16,
    cfgPortaBalanca = 17,
    cfgIPBalanca = 18,
    cfgUtilizaImpressoraNaoFiscal = 19,
    cfgModeloImpressoraNaoFiscal = 20,
    cfgPortaImpressoraNaoFiscal = 21,
    cfgImprimeAoGravarNaoFiscal = 22,
};

// Installation folder joined with "VbPivo.ini".
std::string GetArquivoIniPAF();
// Section and key of a kind; empty for an unknown kind.
std::string GetSecaoConfiguracao(int32_t tipo);
std::string GetChaveConfiguracao(int32_t tipo);

// False when the file cannot be written, the kind is unknown or the text
// holds a line break.
bool GravaConfiguracao(int32_t tipo, const std::string& texto);
bool GravaConfiguracaoNumero(int32_t valor, int32_t tipo);
// Up to 259 characters; the default when the setting is missing.
std::string LeConfiguracao(int32_t tipo, const std::string& padrao = {});

// The default its readers give a kind: 32 "?" for the PAF identification,
// the TEF managers' folders on the drive of the installation folder; else empty.
std::string GetPadraoConfiguracao(int32_t tipo);
