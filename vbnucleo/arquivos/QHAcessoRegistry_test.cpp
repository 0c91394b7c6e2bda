/*
 * Drives the settings access through its public calls and compares the results with the settings
 * file and with a tty class folder built by the test. The cases cover defaults, read-back, refusal
 * of a text with line breaks, the port key and the device listing. Port vectors start with a
 * leftover name, so a list that is appended to rather than replaced fails.
 */
#include "vbnucleo/arquivos/QHAcessoRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/BaseTeste.h"

namespace fs = std::filesystem;

namespace {

class CQHAcessoRegistryTeste : public BaseTeste {
protected:
    std::string Ini() const { return instalacao_ + "/VbPivo.ini"; }
};

}  // namespace

TEST_F(CQHAcessoRegistryTeste, DefaultsWithoutSettingsFile) {
    CQHAcessoRegistry acesso;
    EXPECT_EQ(CQHAcessoRegistry::GetIdentificacaoPAF(), std::string(32, '?'));
    // The installation folder's drive is the root.
    EXPECT_EQ(acesso.GetDiretorioTEFPayGoRequisicao(), "/PAYGO/Req");
    EXPECT_EQ(acesso.GetDiretorioTEFPayGoResposta(), "/PAYGO/Resp");
    EXPECT_EQ(acesso.GetDiretorioTEFTecbanRequisicao(), "/tef_disc/Req");
    EXPECT_EQ(acesso.GetDiretorioTEFTecbanResposta(), "/tef_disc/Resp");
    // Reading a default must not create the settings file.
    EXPECT_FALSE(Existe(Ini()));
}

TEST_F(CQHAcessoRegistryTeste, ValuesAreWrittenAndReadBack) {
    CQHAcessoRegistry acesso;
    ASSERT_TRUE(CQHAcessoRegistry::SetIdentificacaoPAF("0123456789abcdef0123456789abcdef"));
    ASSERT_TRUE(acesso.SetDiretorioTEFPayGoRequisicao("/var/tef/req"));
    ASSERT_TRUE(acesso.SetDiretorioTEFPayGoResposta("/var/tef/resp"));
    ASSERT_TRUE(acesso.SetDiretorioTEFTecbanRequisicao("/var/tecban/req"));
    // Stored as empty, to tell an empty setting from an absent one when it is read back below.
    ASSERT_TRUE(acesso.SetDiretorioTEFTecbanResposta(""));
    EXPECT_EQ(CQHAcessoRegistry::GetIdentificacaoPAF(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(acesso.GetDiretorioTEFPayGoRequisicao(), "/var/tef/req");
    EXPECT_EQ(acesso.GetDiretorioTEFPayGoResposta(), "/var/tef/resp");
    EXPECT_EQ(acesso.GetDiretorioTEFTecbanRequisicao(), "/var/tecban/req");
    // Present but empty: the empty text, not the default.
    EXPECT_EQ(acesso.GetDiretorioTEFTecbanResposta(), "");

    const std::string ini = Le(Ini());
    EXPECT_NE(ini.find("[TEF]"), std::string::npos);
    EXPECT_NE(ini.find("DiretorioTEFPayGoRequisicao=/var/tef/req"), std::string::npos);
    EXPECT_NE(ini.find("[PAF]"), std::string::npos);

    // A text that would add lines to the settings file is refused.
    EXPECT_FALSE(acesso.SetDiretorioTEFPayGoResposta("/x\r\n[PAF]\r\nIdentificacaoPAF=y"));
    // The refused write must leave the earlier value in place.
    EXPECT_EQ(acesso.GetDiretorioTEFPayGoResposta(), "/var/tef/resp");
}

TEST_F(CQHAcessoRegistryTeste, PortsOfTheSettingsKeyLeaveOutEmptyValues) {
    const std::string chave = CQHAcessoRegistry::kChavePortasSerie;
    Registro::GravaTexto(Colmeia::Maquina, chave, "\\Device\\Serial0", "ttyS0");
    // An empty datum names no port and must not become an empty entry in the list.
    Registro::GravaTexto(Colmeia::Maquina, chave, "\\Device\\VCP0", "");
    Registro::GravaTexto(Colmeia::Maquina, chave, "\\Device\\USB0", "ttyUSB0");
    CQHAcessoRegistry acesso;
    std::vector<std::string> portas = {"antiga"};
    acesso.GetPortasCOM(portas);
    EXPECT_EQ(portas, (std::vector<std::string>{"ttyS0", "ttyUSB0"}));
}

TEST_F(CQHAcessoRegistryTeste, DevicePortsAreSerialDevicesInKindAndNumberOrder) {
    const std::string classe = pasta_.Arquivo("tty");
    auto cria = [&](const std::string& nome, const char* tipo) {
        fs::create_directories(classe + "/" + nome);
        // A null tipo leaves the type file out, the case of a device that reports none.
        if (tipo) Grava(classe + "/" + nome + "/type", tipo);
    };
    cria("tty0", nullptr);
    cria("console", nullptr);
    cria("ttyS0", "4\n");
    cria("ttyS1", "0\n");  // reserved, no UART there
    // Made before ttyS2 and sorting before it as text, so the expected order proves that numbers
    // are compared.
    cria("ttyS10", "4\n");
    cria("ttyS2", "4\n");
    cria("ttyACM0", nullptr);
    cria("ttyUSB1", nullptr);
    cria("ttyUSB0", nullptr);
    // Starts with ttyS but goes on with letters; the ttyUSB below has no number at all. Neither is
    // a port.
    cria("ttySAC0", nullptr);
    cria("ttyUSB", nullptr);
    std::vector<std::string> portas = {"antiga"};
    CQHAcessoRegistry::ListaPortasDispositivos(classe, portas);
    EXPECT_EQ(portas, (std::vector<std::string>{"ttyS0", "ttyS2", "ttyS10", "ttyUSB0", "ttyUSB1",
                                                "ttyACM0"}));

    // portas still holds the six names from above, so an empty result shows that a missing folder
    // clears it.
    CQHAcessoRegistry::ListaPortasDispositivos(pasta_.Arquivo("nenhuma"), portas);
    EXPECT_TRUE(portas.empty());
}
