#pragma once
// EntradaRemota: what a program with windows reaches of this library when it
// loads it at run time (framework's CBibliotecaRemota) instead of at its
// start, where this library and gRPC's some fifty cost the first window tens
// of milliseconds of the dynamic loader: the remote back end and the calls
// around the server's sessions. Found by name (kNomeEntradaRemota).

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "vbnucleo/canal/ConfiguracaoCanal.h"

class CCanalCliente;
class CQHAcessoBase;
class CQHDadosUsuario;

struct EntradaRemota {
    // The back end of a facade initialised for the server.
    std::unique_ptr<CQHAcessoBase> (*criaBackEnd)();
    // ConfiguracaoCanal::Le.
    ConfiguracaoCanal (*leConfiguracao)();
    // CCanalCliente::Antecipa.
    std::shared_ptr<CCanalCliente> (*antecipaCanal)(const ConfiguracaoCanal& configuracao,
                                                    const std::atomic<bool>& desiste);
    // CSessaoCanal::Define (an empty token clears it).
    void (*defineSessao)(const std::string& token);
    // CCredencialCaixa::Emite and Troca.
    long (*emiteCredencial)(const std::string& numeroSerial);
    long (*trocaCredencial)(const std::string& empresa, const std::string& numeroSerial,
                            uint32_t usuario, CQHDadosUsuario* dados);
    // sessaolancador::Pede.
    long (*pedeSessaoLancador)(std::string* token, int32_t* numero);
};

inline constexpr const char* kNomeEntradaRemota = "VbRemotoEntrada";

extern "C" const EntradaRemota* VbRemotoEntrada();
