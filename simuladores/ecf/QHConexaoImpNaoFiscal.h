#pragma once
// The non-fiscal (mini) printer of the driver library: keeps its settings in
// the section "ImpressoraNaoFiscal" of the PAF settings file and prints each
// ticket, as sent, onto a text file per port in a folder named there.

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

    CQHConexaoImpNaoFiscal() = default;
    virtual ~CQHConexaoImpNaoFiscal();
    CQHConexaoImpNaoFiscal(const CQHConexaoImpNaoFiscal&) = delete;
    CQHConexaoImpNaoFiscal& operator=(const CQHConexaoImpNaoFiscal&) = delete;

    // Driver start for a printer family (1 to 3); other families are refused.
    virtual bool InicializaDriver(int familia);
    // Driver end: closes the port and forgets the family.
    virtual void FinalizaDriver();

    // Settings kept by the driver.
    bool GetRegistryUsaImpNaoFiscal();
    bool GetRegistryImprimeAoGravar();
    std::string GetRegistryModelo();
    std::string GetRegistryPorta();
    // False (488) without a settings file or with no model or port stored.
    bool GetRegistryModeloPorta(std::string& modelo, std::string& porta);
    // Stores the four settings in one rewrite of the settings file.
    bool SetRegistryModeloPorta(const std::string& modelo, const std::string& porta,
                                bool imprimeAoGravar, bool usaImpressora);

    // Port: a bare port name ("COM1", "ttyUSB0", "USB"); the driver must be started.
    bool IniciaPorta(const std::string& porta);
    // Closing a port that is not open is not an error.
    bool FechaPorta();
    bool ConfiguraModeloImpressora(int modelo);
    // True while the printer is on and has paper.
    bool Le_Status();

    // Prints the text as it stands; "\n" ends a line.
    bool BematechTX(const std::string& texto);
    // 0 cuts the paper through, 1 leaves a point.
    bool AcionaGuilhotina(int modo);
    // Bar height in dots, bar width (1 to 3), readable text position
    // (0 none, 1 above, 2 below, 3 both), its font (0 or 1), left margin in columns.
    bool ConfiguraCodigoBarras(int altura, int largura, int posicao, int fonte, int margem);
    // CODABAR data: digits and "-$:/.+", optionally between start/stop letters A-D.
    bool ImprimeCodigoBarrasCODABAR(const std::string& codigo);

    // The cash drawer wired to the printer.
    bool AcionaGaveta();
    bool VerificaEstadoGaveta(bool& aberta);

    uint32_t GetCodigoUltimoErro() const { return ultimoErro_; }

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
