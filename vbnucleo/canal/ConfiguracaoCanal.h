#pragma once
// Settings of the server channel, machine hive, key
// SOFTWARE\ZV Revevuvo\RE RUR\Servidor:
//   Endereco         listen address (server) or server address (client); 127.0.0.1
//   Porta            TCP port; 7431 (0 on the server: any free port)
//   Certificado      PEM file of the server certificate: the server's own, and
//                    the only one the client trusts; ServidorCertificado.pem
//                    in the settings folder
//   Chave            PEM file of the server's private key (mode 0600);
//                    ServidorChave.pem in the settings folder
//   NomeCertificado  name the certificate is issued to; "vbservidor"
//   PrazoMs          deadline of one call; 30000
//   PrazoServidorMs  the server's own limit on one call's wait for the back
//                    ends (the client's deadline, when sooner, wins); 35000
//   TamanhoMaximo    largest message in bytes; 16 MiB
//   SessaoMinutos    a session unused this long expires; 480
//   TentativasLogin  failed logins of one nickname before the cool-off; 5
//   EsperaLogin      cool-off in seconds; 300
//   ChecagensSimultaneas  password checks (logins, the user search's check)
//                    the server runs at once, 1 to 64; 2

#include <cstdint>
#include <string>

struct ConfiguracaoCanal {
    static constexpr const char* kChave = "SOFTWARE\\ZV Revevuvo\\RE RUR\\Servidor";

    std::string endereco = "127.0.0.1";
    uint32_t porta = 7431;
    std::string arquivoCertificado;
    std::string arquivoChave;
    std::string nomeCertificado = "vbservidor";
    uint32_t prazoMs = 30000;
    uint32_t prazoServidorMs = 35000;
    uint32_t tamanhoMaximo = 16u << 20;
    uint32_t sessaoMinutos = 480;
    uint32_t tentativasLogin = 5;
    uint32_t esperaLoginSegundos = 300;
    uint32_t checagensSimultaneas = 2;

    // The settings of this machine, defaults where a value is missing.
    static ConfiguracaoCanal Le();
};
