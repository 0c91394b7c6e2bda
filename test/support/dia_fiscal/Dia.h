#pragma once
// What the fixture day's steps share: the folders given on the command line,
// the server program started on loopback, the demo users and the till's
// engine once started. A step is a function over it; its text goes to
// stderr when it fails.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CMotorDia;
class CServidorPrograma;
class CQHAcesso;
class RelogioPeriodo;

struct Dia {
    std::string pasta;     // the settings folder (VB_REGISTRY)
    std::string fontes;    // the source tree (messages, scripts)
    std::string erp;       // folder of the ERP stand-in's library
    std::string servidor;  // the server program

    std::string senhas;  // the demo passwords' file (0600)
    std::shared_ptr<CServidorPrograma> servidorPrograma;  // while it runs
    uint32_t porta = 0;

    std::string serie;  // the till's printer
    uint32_t supervisor = 0, caixa = 0;
    std::shared_ptr<CQHAcesso> login;  // the till's session on the server
    int32_t sessao = 1;
    uint64_t preVenda = 0, dav = 0;  // the pending documents stored on the server
    // The DAV whose items change after it was stored, the service order of
    // an equipment and the car's order that replaced an earlier one.
    uint64_t davAlterado = 0, davOS = 0, davOSCarro = 0;

    std::shared_ptr<CMotorDia> motor;

    // The period's days (yyyymmdd): the first is the day the run starts on,
    // each later one the next calendar day; 0 until the step that starts it.
    uint32_t datas[3] = {0, 0, 0};
    // The clock of a later day, in force from its first step on.
    std::shared_ptr<RelogioPeriodo> relogio;
    // The server's stock at the period's end: ERP product, quantity.
    std::vector<std::pair<uint32_t, int64_t>> estoque;
};

using Passo = bool (*)(Dia& dia, std::string* erro);

struct PassoDia {
    const char* nome;
    Passo passo;
};
