#pragma once
// CQHAcessoImpNF: the non-fiscal (mini) printer of pre-sale, DAV and DAV-OS
// tickets, over the driver library's non-fiscal printer. Every operation
// makes its own connection and ends it before returning, so no port stays
// open between calls. Warnings go to the data connection's last error record.

#include <string>

#include "plataforma/DriverImpNaoFiscal.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"

class CQHDadosPVDAV;

class CQHAcessoImpNF : public CQHBaseParaRotinas {
public:
    enum eModelo {
        eModeloNenhum = 0,
        eModeloMP20MI = 1,
        eModeloMP20CI = 2,
        eModeloMP2000TH = 3,
        eModeloMP2100TH = 4,
        eModeloMP2500TH = 5,
        eModeloMP4200TH = 6,
        eModeloMP4000TH = 7,
    };

    CQHAcessoImpNF() = default;
    ~CQHAcessoImpNF() override;
    CQHAcessoImpNF(const CQHAcessoImpNF&) = delete;
    CQHAcessoImpNF& operator=(const CQHAcessoImpNF&) = delete;

    // Prints one pre-sale, DAV or DAV-OS; true also with no printer in use.
    bool ImprimirPVDAV(CQHDadosPVDAV* documento);
    bool GetUsaImpressora();
    bool GetImprimirAoGravar();
    std::string GetModeloConfigurado();
    std::string GetPortaConfigurada();
    bool SetConfiguracao(const std::string& modelo, const std::string& porta,
                         bool imprimirAoGravar, bool usaImpressora);
    static const char* GetStringModelo(eModelo modelo);

protected:
    long OnInicializa() override { return 0; }

    bool InicializaAcesso(CQHConexaoImpNaoFiscal& conexao, eModelo modelo);
    bool InicializaPortaComunicacao(CQHConexaoImpNaoFiscal& conexao);
    bool FinalizaAcesso(CQHConexaoImpNaoFiscal& conexao);
    static eModelo GetEnumModelo(const std::string& modelo);
    static int GetNumeroModeloImpressora(const std::string& modelo);
    static int GetNumeroModeloImpressoraEnum(eModelo modelo);
    bool GetRegistryModeloPorta(CQHConexaoImpNaoFiscal& conexao, std::string& modelo,
                                std::string& porta);
    bool GetRegistryUsaImpNaoFiscal(CQHConexaoImpNaoFiscal& conexao);

private:
    bool SetDadosPVDAV(CQHConexaoImpNaoFiscal& conexao, CQHDadosPVDAV* documento);
    bool SetAviso(uint32_t numero);
};
