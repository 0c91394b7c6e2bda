#pragma once
// The till's part in the PAF files: the identification generator of every
// start and, for the PAF registers file after the Z, the upload of the day
// to the server the file is made on. Registered once at the program's start.

#include <functional>
#include <string>

class CQHControleSincronizacao;

class CRegistrosPAFCaixa {
public:
    static constexpr int32_t kSemServidor = 801;
    static constexpr int32_t kEnvioPendente = 802;

    // Registers the identification generator (message 480 or 469 at start),
    // the DAV management report the engine prints, and the day closing's PAF
    // registers file, which asks conectado whether the till has a session on
    // the server and uploads through controle.
    static void Registra(CQHControleSincronizacao& controle, std::function<bool()> conectado);

    // Before the file: false with the reason when there is no server or the
    // upload left movements behind.
    static bool PreparaServidor(CQHControleSincronizacao& controle, bool conectado,
                                std::string& motivo);
};
