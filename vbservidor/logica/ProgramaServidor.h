#pragma once
// CProgramaServidor: the server program's start and end. It reads the
// channel's settings from the machine hive (listen address, port,
// certificate, private key, limits), refuses a private key that others may
// read, and serves the channel with one set of server objects per session
// until it is ended.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vbnucleo/canal/ServidorCanal.h"

class CProgramaServidor {
public:
    struct Opcoes {
        std::optional<uint32_t> porta;  // --porta N; 0 takes a free port
        // --revoga EMPRESA SERIE: revokes that till's credential and ends.
        std::string revogaEmpresa;
        std::string revogaSerie;
    };
    // False with the reason for an unknown or malformed argument.
    static bool LeArgumentos(const std::vector<std::string>& argumentos, Opcoes* opcoes,
                             std::string* erro);

    // The server objects of one session (FabricaServidor.cpp).
    static CServidorCanal::FabricaBackEnd FabricaBackEnd();
    // The facades the server objects open: in server mode, the back end of
    // the session whose call runs on the thread; in local mode, the local
    // back end (FabricaServidor.cpp).
    static void RegistraBackEnds();

    // Runs --revoga; false with the reason when there was no live credential.
    static bool Revoga(const Opcoes& opcoes, std::string* motivo);

    bool Inicia(const Opcoes& opcoes, CServidorCanal::FabricaBackEnd fabrica, std::string* motivo);
    int Porta() const;
    void Encerra();

private:
    std::unique_ptr<CServidorCanal> m_servidor;
};
