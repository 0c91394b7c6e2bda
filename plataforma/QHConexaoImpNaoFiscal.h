#pragma once
// The non-fiscal (mini) printer connection that the driver library
// publishes; the system loads the library (plataforma/DriverImpNaoFiscal.h)
// and reaches the printer through this interface and the entry points below.

#include <cstdint>
#include <string>

class CQHConexaoImpNaoFiscal {
public:
    // Numbers of GetCodigoUltimoErro (message numbers of the messages file).
    static constexpr uint32_t kErroDriver = 485;             // driver not started / unknown family
    static constexpr uint32_t kErroPorta = 486;              // port refused or not open
    static constexpr uint32_t kErroStatus = 487;             // printer off or out of paper
    static constexpr uint32_t kErroConfiguracao = 488;       // settings missing or unreadable
    static constexpr uint32_t kErroImpressao = 489;          // a text, cut or bar code not printed
    static constexpr uint32_t kErroGravaConfiguracao = 367;  // settings not stored

    virtual ~CQHConexaoImpNaoFiscal() = default;
    CQHConexaoImpNaoFiscal(const CQHConexaoImpNaoFiscal&) = delete;
    CQHConexaoImpNaoFiscal& operator=(const CQHConexaoImpNaoFiscal&) = delete;

    // Driver start for a printer family (1 to 3); other families are refused.
    virtual bool InicializaDriver(int familia) = 0;
    // Driver end: closes the port and forgets the family.
    virtual void FinalizaDriver() = 0;

    // Settings kept by the driver.
    virtual bool GetRegistryUsaImpNaoFiscal() = 0;
    virtual bool GetRegistryImprimeAoGravar() = 0;
    virtual std::string GetRegistryModelo() = 0;
    virtual std::string GetRegistryPorta() = 0;
    // False (488) without a settings file or with no model or port stored.
    virtual bool GetRegistryModeloPorta(std::string& modelo, std::string& porta) = 0;
    // Stores the four settings in one rewrite of the settings file.
    virtual bool SetRegistryModeloPorta(const std::string& modelo, const std::string& porta,
                                        bool imprimeAoGravar, bool usaImpressora) = 0;

    // Port: a bare port name ("COM1", "ttyUSB0", "USB"); the driver must be started.
    virtual bool IniciaPorta(const std::string& porta) = 0;
    // Closing a port that is not open is not an error.
    virtual bool FechaPorta() = 0;
    virtual bool ConfiguraModeloImpressora(int modelo) = 0;
    // True while the printer is on and has paper.
    virtual bool Le_Status() = 0;

    // Prints the text as it stands; "\n" ends a line.
    virtual bool BematechTX(const std::string& texto) = 0;
    // 0 cuts the paper through, 1 leaves a point.
    virtual bool AcionaGuilhotina(int modo) = 0;
    // Bar height in dots, bar width (1 to 3), readable text position
    // (0 none, 1 above, 2 below, 3 both), its font (0 or 1), left margin in columns.
    virtual bool ConfiguraCodigoBarras(int altura, int largura, int posicao, int fonte,
                                       int margem) = 0;
    // CODABAR data: digits and "-$:/.+", optionally between start/stop letters A-D.
    virtual bool ImprimeCodigoBarrasCODABAR(const std::string& codigo) = 0;

    // The cash drawer wired to the printer.
    virtual bool AcionaGaveta() = 0;
    virtual bool VerificaEstadoGaveta(bool& aberta) = 0;

    virtual uint32_t GetCodigoUltimoErro() const = 0;

protected:
    CQHConexaoImpNaoFiscal() = default;
};

// Entry points of the driver library for the non-fiscal printer.
extern "C" {
// A new connection, driver not started; null when none can be made.
CQHConexaoImpNaoFiscal* VbDriver_CriaConexaoImpNaoFiscal();
void VbDriver_DestroiConexaoImpNaoFiscal(CQHConexaoImpNaoFiscal* conexao);
}
