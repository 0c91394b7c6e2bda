#pragma once
// The fiscal printer configuration dialog (12117) without its window: the
// maker and settings the maker's own library reads. Bematech, Elgin and
// Sweda get a settings file in the installation folder ("BemaFI32.ini",
// "Elgin.ini", "CONVERSOR.ini"); Daruma and Epson a settings record handed
// to the driver. The driver keeps maker, agreement flag and serial number.
// Each refused step shows its warning and keeps the dialog open; what the
// steps before it stored stays stored.

#include <cstdint>
#include <functional>
#include <string>

#include "plataforma/DriverImpressora.h"

class ModeloConfiguraImpressora {
public:
    static constexpr int IDD = 12117;
    static constexpr int IDC_FABRICANTE = 13120;
    static constexpr int IDC_USB = 13121;
    static constexpr int IDC_PORTA = 13122;
    static constexpr int IDC_GAVETA = 13123;
    static constexpr int IDC_LOG = 13124;
    static constexpr int IDC_LIMPAR = 13125;
    static constexpr int IDC_LOG_DIARIO = 13126;
    static constexpr int IDC_MFB = 13936;
    static constexpr int kNenhum = CQHConexaoImpressora::FabricanteNenhum;

    // The fields of the dialog (values after construction).
    struct Dados {
        int fabricante = kNenhum;
        int convenio = 0;
        bool usb = false;
        std::string porta;
        uint8_t gaveta = 0;
        uint8_t log = 0;
        uint8_t logDiario = 0;
    };

    // What the maker change does to the controls. Selections: -2 leaves the
    // list as it is, -1 clears it, 0/1 selects that on/off value; the
    // selected port is Dados::porta unless limpaPorta.
    struct Controles {
        bool mfbHabilitado = false, mfbMarcado = false;
        bool usbHabilitado = false, usbMarcado = false;
        bool portaHabilitada = false, limpaPorta = true;
        bool gavetaHabilitada = false, logHabilitado = false, logDiarioHabilitado = false;
        int gaveta = -1, log = -1, logDiario = -1;
    };

    struct Seams {
        std::function<PtrConexaoImpressora()> conexao = [] {
            return DriverImpressora::CriaConexao();
        };
        // Puts the text on the clipboard; nothing when it cannot open.
        std::function<void(const std::string&)> areaTransferencia;
        // The installation folder, with its trailing "/".
        std::string pasta;
    };

    explicit ModeloConfiguraImpressora(Seams seams);

    // The makers offered, in order of insertion (maker 3 is not offered).
    static const std::vector<std::pair<std::string, int>>& Fabricantes();
    // The maker the driver keeps; kNenhum for Elgin or none, which the list
    // does not show.
    int FabricanteSelecionavel();

    // Loads the maker's settings into the fields.
    void CarregarDados(int fabricante);
    // The controls for the maker selected (kNenhum: none selected).
    Controles MudaFabricante(int fabricante) const;

    // OK with the dialog's fields: true closes the dialog with OK.
    bool Grava(const Dados& dados, void* dono);
    // "Limpar": maker 6 kept by the driver, the fields emptied.
    void Limpar();

    const Dados& GetDados() const { return m_dados; }

    // The 14-byte record of Daruma: port text (or "DEFAULT"), drawer byte.
    static REG_VBDRIVER_CONFIG_IMPRESSORA MontaRegistro(const std::string& porta, uint8_t gaveta);
    // The centred program identification of "CONVERSOR.ini", without a line
    // break (a settings value cannot hold one).
    static std::string TextoAplicativo();

private:
    bool ValidarConfiguracao(void* dono);
    bool GravarBematech();
    bool CarregarBematech();
    bool GravarDaruma();
    bool CarregarDaruma();
    bool GravarElgin();
    bool CarregarElgin();
    bool GravarEpson();
    bool GravarSweda();
    bool CarregarSweda();
    bool Aviso(int32_t numero, void* dono);

    Seams m_seams;
    Dados m_dados;
};
