#pragma once
// The non-fiscal (mini) printer of the driver library: keeps its settings in
// the section "ImpressoraNaoFiscal" of the PAF settings file and prints each
// ticket, as sent, onto a text file per port in a folder named there.

#include <cstdint>
#include <string>

#include "plataforma/QHConexaoImpNaoFiscal.h"

class CQHConexaoImpNaoFiscalSimulada : public CQHConexaoImpNaoFiscal {
public:
    CQHConexaoImpNaoFiscalSimulada() = default;
    ~CQHConexaoImpNaoFiscalSimulada() override;

    // Driver start for a printer family (1 to 3); other families are refused.
    bool InicializaDriver(int familia) override;
    // Driver end: closes the port and forgets the family.
    void FinalizaDriver() override;

    // Settings kept by the driver.
    bool GetRegistryUsaImpNaoFiscal() override;
    bool GetRegistryImprimeAoGravar() override;
    std::string GetRegistryModelo() override;
    std::string GetRegistryPorta() override;
    // False (488) without a settings file or with no model or port stored.
    bool GetRegistryModeloPorta(std::string& modelo, std::string& porta) override;
    // Stores the four settings in one rewrite of the settings file.
    bool SetRegistryModeloPorta(const std::string& modelo, const std::string& porta,
                                bool imprimeAoGravar, bool usaImpressora) override;

    // Port: a bare port name ("COM1", "ttyUSB0", "USB"); the driver must be started.
    bool IniciaPorta(const std::string& porta) override;
    // Closing a port that is not open is not an error.
    bool FechaPorta() override;
    bool ConfiguraModeloImpressora(int modelo) override;
    // True while the printer is on and has paper.
    bool Le_Status() override;

    // Prints the text as it stands; "\n" ends a line.
    bool BematechTX(const std::string& texto) override;
    // 0 cuts the paper through, 1 leaves a point.
    bool AcionaGuilhotina(int modo) override;
    // Bar height in dots, bar width (1 to 3), readable text position
    // (0 none, 1 above, 2 below, 3 both), its font (0 or 1), left margin in columns.
    bool ConfiguraCodigoBarras(int altura, int largura, int posicao, int fonte, int margem) override;
    // CODABAR data: digits and "-$:/.+", optionally between start/stop letters A-D.
    bool ImprimeCodigoBarrasCODABAR(const std::string& codigo) override;

    // The cash drawer wired to the printer.
    bool AcionaGaveta() override;
    bool VerificaEstadoGaveta(bool& aberta) override;

    uint32_t GetCodigoUltimoErro() const override { return ultimoErro_; }

    // The settings file, the ticket folder ("PastaTickets", default
    // "ImpressoraNaoFiscal" in the installation folder) and a port's ticket file.
    static std::string ArquivoConfiguracao();
    static std::string PastaTickets();
    static std::string ArquivoTickets(const std::string& porta);

private:
    bool Falha(uint32_t codigo);
    bool Pronta(uint32_t codigo);
    bool Imprime(const std::string& texto);

    int familia_ = 0;
    bool portaAberta_ = false;
    std::string arquivo_;
    int modelo_ = 0;
    int alturaBarras_ = 162;
    int larguraBarras_ = 1;
    int posicaoTexto_ = 2;
    int margem_ = 0;
    uint32_t ultimoErro_ = 0;
};
