#pragma once
// CPreparaDemo: the steps that make this machine a demo site with one till:
// the settings of the demo company DEMO, its base imported from the ERP
// stand-in into the server's company folder, the demo users' permissions,
// the software printer programmed to match the ERP's rates and payment
// forms, the channel settings for the running server program, and the
// master and branch-master records written through the facade on that
// server. Every step may run again: what is already in place is kept.

#include <cstdint>
#include <string>

class CQHBufferDados;
class CQHConexaoImpressora;

class CPreparaDemo {
public:
    static constexpr const char* kEmpresa = "DEMO";
    static constexpr const char* kSerie = "ZV2026ECF00000000001";

    // Settings of the company, installation, messages and printer (those
    // already set are kept); the company folder imported from the ERP when
    // it has no users yet; the permissions; the printer programmed.
    static bool PreparaBase(const std::string& pastaMensagens, std::string* erro);
    // The till's channel settings for the server listening on porta.
    static bool GravaCanal(uint32_t porta, std::string* erro);
    // Master and branch-master records through the facade on the server,
    // logged in as the demo supervisor (password from a 0600 file: the
    // first line of vberp_demo's password file).
    static bool GravaMestres(const std::string& arquivoSenhas, std::string* erro);
    // A pre-sale and a DAV of two items (the second cancelled in the
    // document) stored through the facade on the server as the pre-sale and
    // DAV programs store them, logged in as the demo supervisor: with
    // `sempre` false only a kind with no pending document of the branch
    // gets one. `chaves` gets "PV <key>" and "DAV <key>" lines of the
    // documents stored.
    static bool GravaPVDAV(const std::string& arquivoSenhas, bool sempre, std::string* chaves,
                           std::string* erro);

private:
    static bool ImportaEmpresa(std::string* erro);
    static bool GravaPermissoes(std::string* erro);
    static bool ProgramaImpressora(std::string* erro);
    static bool RegistraControleImpressora(CQHConexaoImpressora& impressora,
                                           const std::string& serie, std::string* erro);
    // Logs the demo supervisor in on the server and runs the step on that
    // facade.
    template <class Passo>
    static bool ComFachada(const std::string& arquivoSenhas, Passo passo, std::string* erro);
    static bool GravaMestresPelaFachada(CQHBufferDados& fachada, std::string* erro);
    static bool GravaPVDAVPelaFachada(CQHBufferDados& fachada, uint32_t usuario, uint8_t tipo,
                                      bool sempre, std::string* chaves, std::string* erro);
};
