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
//   PrazoTravaMs     the longest one call runs on the back ends (and holds
//                    their lock): a call past it, or past the client's
//                    deadline, is ended with an error; 5000
//   TamanhoMaximo    largest message in bytes; 16 MiB
//   SessaoMinutos    a session unused this long expires; 480
//   TentativasLogin  failed password checks (logins, the user search's
//                    check) of one nickname from one client address before
//                    that address's cool-off; 5
//   TentativasLoginTotal  failed checks of one nickname from every address
//                    before the addresses that have not logged in with it
//                    share one check a minute, until a cool-off without
//                    failures; 100
//   AtrasoLoginMs    after its second failure, an address's next check of
//                    that nickname waits this long, doubled at every further
//                    failure; 1000
//   EsperaLogin      cool-off in seconds; 300
//   ChecagensSimultaneas  password checks the server runs at once, 1 to 64; 2
// The server's limits on connections (a connection past one is closed; a
// limit of 0 takes its default):
//   PrazoConexaoMs   a new connection's TLS handshake and first HTTP/2
//                    settings; 10000
//   OciosidadeMs     a connection without calls; 300000
//   IdadeConexaoMs   any connection (the client opens another); 120000
//   CarenciaConexaoMs  the calls under way on a connection past its age get
//                    this long to end, a call whose request never arrives
//                    included (at least PrazoMs); 40000
//   KeepAliveMs      a connection with calls and no traffic is pinged this
//                    often; 60000
//   KeepAliveEsperaMs  and closed when a ping goes unanswered this long; 20000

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
    uint32_t prazoTravaMs = 5000;
    uint32_t tamanhoMaximo = 16u << 20;
    uint32_t sessaoMinutos = 480;
    uint32_t tentativasLogin = 5;
    uint32_t tentativasLoginTotal = 100;
    uint32_t atrasoLoginMs = 1000;
    uint32_t esperaLoginSegundos = 300;
    uint32_t checagensSimultaneas = 2;
    uint32_t prazoConexaoMs = 10000;
    uint32_t ociosidadeMs = 300000;
    uint32_t idadeConexaoMs = 120000;
    uint32_t carenciaConexaoMs = 40000;
    uint32_t keepAliveMs = 60000;
    uint32_t keepAliveEsperaMs = 20000;

    // The settings of this machine, defaults where a value is missing.
    static ConfiguracaoCanal Le();
};
