#pragma once
// Device settings of the machine: the serial ports, the PAF identification
// and the request and response folders of the two TEF modules (settings file
// "VbPivo.ini"). Holds no data; every call reads or writes the store at once.

#include <string>
#include <vector>

class CQHAcessoRegistry {
public:
    // Where the serial ports are listed: a key of the machine settings,
    // which when present replaces the devices of the system (tests, and
    // machines whose ports need naming by hand); value data are port names.
    static constexpr const char* kChavePortasSerie = "HARDWARE\\DEVICEMAP\\SERIALCOMM";
    static constexpr const char* kPastaClasseTty = "/sys/class/tty";

    // Port names such as "ttyS0" or "ttyUSB0" (the names the printer and
    // scale libraries take).
    void GetPortasCOM(std::vector<std::string>& portas);
    // The serial devices of a tty class folder: ttyUSB* and ttyACM*, and the
    // ttyS* whose "type" file does not report an absent port (0); ordered by
    // kind, then number.
    static void ListaPortasDispositivos(const std::string& pastaClasse,
                                        std::vector<std::string>& portas);

    // 32 "?" when not set.
    static std::string GetIdentificacaoPAF();
    static bool SetIdentificacaoPAF(const std::string& texto);

    // Defaults: PAYGO/Req, PAYGO/Resp, tef_disc/Req, tef_disc/Resp at the
    // root of the installation folder's drive.
    std::string GetDiretorioTEFPayGoRequisicao();
    std::string GetDiretorioTEFPayGoResposta();
    std::string GetDiretorioTEFTecbanRequisicao();
    std::string GetDiretorioTEFTecbanResposta();
    // False when the settings file refused the write.
    bool SetDiretorioTEFPayGoRequisicao(const std::string& pasta);
    bool SetDiretorioTEFPayGoResposta(const std::string& pasta);
    bool SetDiretorioTEFTecbanRequisicao(const std::string& pasta);
    bool SetDiretorioTEFTecbanResposta(const std::string& pasta);
};
